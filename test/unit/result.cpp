// Result<void, E>: success, failure, and unwrap.

#include <result>


#include "harness.h"

namespace {

const char message[] = "the message";
const char other_message[] = "another message";

void ok_is_success_with_null_error()
{
    Result<void, const char*> r = Result<void, const char*>::ok();
    CHECK(r.is_ok());
    CHECK(!r.is_err());
    CHECK_EQ(r.unwrap_err(), nullptr);
    r.unwrap();
}

void err_keeps_the_very_pointer()
{
    const char* m = message;
    Result<void, const char*> from_lvalue = Result<void, const char*>::err(m);
    Result<void, const char*> from_rvalue = Result<void, const char*>::err(message);
    Result<void, const char*>* both[] = {&from_lvalue, &from_rvalue};
    for (Result<void, const char*>* r : both) {
        CHECK(r->is_err());
        CHECK(!r->is_ok());
        CHECK_EQ(r->unwrap_err(), message);
    }
}

void set_err_fails_and_replaces()
{
    Result<void, const char*> r = Result<void, const char*>::ok();
    r.set_err(message);
    CHECK(r.is_err());
    CHECK_EQ(r.unwrap_err(), message);
    const char* next = other_message;
    r.set_err(next);
    CHECK(r.is_err());
    CHECK_EQ(r.unwrap_err(), other_message);
}

void copy_is_field_by_field()
{
    Result<void, const char*> r = Result<void, const char*>::err(message);
    Result<void, const char*> copy = r;
    CHECK(copy.is_err());
    CHECK_EQ(copy.unwrap_err(), message);
    CHECK_STR(message, "the message");
}

void unwrap_of_failure_stops_at_once()
{
    CHECK_STOPS_AT_ONCE(Result<void, const char*>::err(message).unwrap());
}

const harness::Case cases[] = {
    {"ok is success with null error", ok_is_success_with_null_error},
    {"err keeps the very pointer", err_keeps_the_very_pointer},
    {"set_err fails and replaces", set_err_fails_and_replaces},
    {"copy is field by field", copy_is_field_by_field},
    {"unwrap of failure stops at once", unwrap_of_failure_stops_at_once},
};

} // namespace

int main()
{
    return harness::run(cases);
}
