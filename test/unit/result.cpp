// Result<void, E> and Result<T, E>: success, failure, unwrap, the value's
// lifetime, and the texts of the Formatter cases.

#include <format/fmt>
#include <result>

#include "harness.h"
#include "tracked.h"

namespace {

// Named arrays give each error one address to compare with. Equal literals written in several
// places need not share one.
const char message[] = "the message";
const char other_message[] = "another message";

TEST_CASE(ok_is_success_with_null_error)
{
    Result<void, const char*> r = Result<void, const char*>::ok();
    CHECK(r.is_ok());
    CHECK(!r.is_err());
    // Asking a success for its error does not stop the program as unwrap of a failure does: with a
    // pointer as the error type it gives null.
    CHECK_EQ(r.unwrap_err(), nullptr);
    r.unwrap();
}

TEST_CASE(err_keeps_the_very_pointer)
{
    const char* m = message;
    // err is given a named pointer here and, on the next line, an array that decays to a temporary
    // pointer, so both kinds of argument must bind and keep the address.
    Result<void, const char*> from_lvalue = Result<void, const char*>::err(m);
    Result<void, const char*> from_rvalue = Result<void, const char*>::err(message);
    Result<void, const char*>* both[] = {&from_lvalue, &from_rvalue};
    for (Result<void, const char*>* r : both) {
        CHECK(r->is_err());
        CHECK(!r->is_ok());
        CHECK_EQ(r->unwrap_err(), message);
    }
}

TEST_CASE(set_err_fails_and_replaces)
{
    Result<void, const char*> r = Result<void, const char*>::ok();
    r.set_err(message);
    CHECK(r.is_err());
    CHECK_EQ(r.unwrap_err(), message);
    const char* next = other_message;
    // The result has already failed, so this call must replace the stored pointer and leave the
    // state as it is.
    r.set_err(next);
    CHECK(r.is_err());
    CHECK_EQ(r.unwrap_err(), other_message);
}

TEST_CASE(copy_is_field_by_field)
{
    Result<void, const char*> r = Result<void, const char*>::err(message);
    Result<void, const char*> copy = r;
    CHECK(copy.is_err());
    CHECK_EQ(copy.unwrap_err(), message);
    CHECK_STR(message, "the message");
}

using Parsed = Result<int, const char*>;

// A parser of the kind Result with a value is for: a digit, or an error.
Parsed parse_digit(char c)
{
    if (c < '0' || c > '9')
        return Parsed::err(message);
    // The digits are contiguous in every C++ character set, so '7' - '0' is 7.
    return Parsed::ok(c - '0');
}

TEST_CASE(ok_holds_the_value_itself)
{
    Parsed r = parse_digit('7');
    CHECK(r.is_ok());
    CHECK(!r.is_err());
    CHECK_EQ(r.unwrap(), 7);
    CHECK_EQ(r.unwrap_err(), nullptr);
    // unwrap returns a reference: the 8 written here is read back through the const overload,
    // which must refer to the same object inside r.
    r.unwrap() = 8;
    const Parsed& read_only = r;
    CHECK_EQ(read_only.unwrap(), 8);
    CHECK_EQ(&read_only.unwrap(), &r.unwrap());
    // A const lvalue has to be accepted by ok as well as a temporary such as c - '0'.
    const int nine = 9;
    CHECK_EQ(Parsed::ok(nine).unwrap(), 9);
}

TEST_CASE(err_with_a_value_type_keeps_the_very_pointer)
{
    const char* m = message;
    Parsed from_parser = parse_digit('x');
    Parsed from_lvalue = Parsed::err(m);
    Parsed* both[] = {&from_parser, &from_lvalue};
    for (Parsed* r : both) {
        CHECK(r->is_err());
        CHECK(!r->is_ok());
        CHECK_EQ(r->unwrap_err(), message);
    }
}

TEST_CASE(the_value_is_made_once_and_destroyed_once)
{
    // Made before the reset and destroyed after the last check, so the counts cover only the
    // objects inside the results.
    Tracked source(5);
    Tracked::reset();
    {
        // The copy comes before the move, since a moved-from source need no longer hold 5.
        Result<Tracked, const char*> copied = Result<Tracked, const char*>::ok(source);
        Result<Tracked, const char*> moved = Result<Tracked, const char*>::ok(stl::move(source));
        // A failure makes no Tracked: three results exist, yet two values are live, and two are
        // destroyed when the block ends.
        Result<Tracked, const char*> failed = Result<Tracked, const char*>::err(message);
        CHECK_EQ(Tracked::counts.copies, 1);
        CHECK_EQ(Tracked::counts.moves, 1);
        CHECK_EQ(Tracked::counts.live, 2);
        CHECK_EQ(copied.unwrap().value, 5);
        CHECK_EQ(moved.unwrap().value, 5);
        CHECK(failed.is_err());
    }
    CHECK_EQ(Tracked::counts.destroyed, 2);
    CHECK_EQ(Tracked::counts.live, 0);
}

struct FailedUnwrap {
    const char* name;
    void (*unwrap)();
};

const FailedUnwrap failed_unwraps[] = {
    {"without a value", [] { Result<void, const char*>::err(message).unwrap(); }},
    {"with a value", [] { (void)Parsed::err(message).unwrap(); }},
    {"with a value, read-only",
     [] {
         // The const object selects the read-only overload of unwrap, while the row above calls
         // the other one on a temporary.
         const Parsed r = Parsed::err(message);
         (void)r.unwrap();
     }},
};

TEST_CASE(unwrap_of_failure_stops_at_once)
{
    for (const FailedUnwrap& row : failed_unwraps) {
        harness::Row label(row.name);
        CHECK_STOPS_AT_ONCE(row.unwrap());
    }
}

TEST_CASE(formatter_texts)
{
    struct {
        const char* name;
        String text;
        const char* expected;
    } rows[] = {
        {"success with a value", format("{}", Parsed::ok(42)), "Ok(42)"},
        {"failure with a value type", format("{}", Parsed::err(message)), "Err(the message)"},
        {"a text value", format("{}", Result<const char*, int>::ok("yes")), "Ok(yes)"},
        {"an error code", format("{}", Result<const char*, int>::err(-2)), "Err(-2)"},
        {"success without a value", format("{}", Result<void, const char*>::ok()), "Ok"},
        {"failure without a value", format("{}", Result<void, const char*>::err(message)), "Err(the message)"},
    };
    // Taken by reference, so that clear below acts on the row's own String and not on a copy.
    for (auto& row : rows) {
        harness::Row label(row.name);
        CHECK_STR(row.text.as_cstr(), row.expected);
        row.text.clear();
    }
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
