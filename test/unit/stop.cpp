// The stop handler: called once, with the cause, before every kind of stop;
// the stop then goes on as it does without one.

#include <io/print>
#include <stop>

#include <signal.h>
#include <stdint.h>
#include <stdio.h>

#include "harness.h"

namespace std {
[[noreturn]] void terminate() noexcept;
}

namespace {

// The handler a user would write: what stdio holds reaches its stream, then
// the cause goes to standard error.
void flush_and_tell(const char* cause)
{
    fflush(stdout);
    eprintln("stopped: {}", cause);
}

// A pattern that is not a literal, checked only while it is formatted.
const char* two_placeholders = "{} and {}";

struct StopRow {
    const char* cause;
    void (*reach)();
    int signal;
    // What the stop itself writes after the handler's line.
    const char* own_bytes;
};

const StopRow every_stop[] = {
    {"out of memory", [] { (void)Vec<int>().reserve(SIZE_MAX / sizeof(int)); }, SIGABRT, "out of memory\n"},
    {"unwrap of an empty Option", [] { (void)Option<int>().unwrap(); }, harness::trap_signal, ""},
    {"unwrap of an empty Option", [] { (void)*Option<int>(); }, harness::trap_signal, ""},
    {"unwrap of an empty Option", [] { (void)Option<String>()->len(); }, harness::trap_signal, ""},
    {"unwrap of a failed Result", [] { (void)Result<int, const char*>::err("no").unwrap(); }, harness::trap_signal, ""},
    {"unwrap of a failed Result", [] { Result<void, const char*>::err("no").unwrap(); }, harness::trap_signal, ""},
    {"index out of range", [] { (void)Vec<int>()[0]; }, harness::trap_signal, ""},
    {"placeholder without an argument", [] { println(two_placeholders, 1); }, harness::trap_signal, ""},
    {"placeholder without an argument", [] { format(two_placeholders, 1).clear(); }, harness::trap_signal, ""},
    {"terminate called", [] { std::terminate(); }, SIGABRT, ""},
};

TEST_CASE(handler_sees_every_stop_then_the_stop_goes_on)
{
    for (const StopRow& row : every_stop) {
        harness::Row label(row.cause);
        harness::Outcome o = harness::in_child([&] {
            set_stop_handler(flush_and_tell);
            harness::hold_output();
            row.reach();
            harness::report_going_on();
        });
        CHECK_SIGNAL(o, row.signal);
        CHECK_OUTPUT(o.out, "held");
        String expected = format("stopped: {}\n{}", row.cause, row.own_bytes);
        CHECK_RANGE(o.err.data, o.err.len, expected.as_cstr(), expected.len());
        expected.clear();
    }
}

TEST_CASE(handler_replaced_and_removed)
{
    CHECK(set_stop_handler(flush_and_tell) == nullptr);
    CHECK(set_stop_handler(nullptr) == flush_and_tell);
    CHECK(set_stop_handler(nullptr) == nullptr);
    harness::Outcome o = harness::in_child([] {
        set_stop_handler(flush_and_tell);
        set_stop_handler(nullptr);
        harness::hold_output();
        (void)Option<int>().unwrap();
        harness::report_going_on();
    });
    // Without a handler the stop is silent again, and stdio's output is lost.
    CHECK_SIGNAL(o, harness::trap_signal);
    CHECK_OUTPUT(o.out, "");
    CHECK_OUTPUT(o.err, "");
}

TEST_CASE(stop_inside_the_handler_does_not_call_it_again)
{
    harness::Outcome o = harness::in_child([] {
        set_stop_handler([](const char* cause) {
            eprintln("stopped: {}", cause);
            (void)Vec<int>()[1];
        });
        (void)Option<int>().unwrap();
    });
    // The handler's own stop ends the process, as that stop does.
    CHECK_SIGNAL(o, harness::trap_signal);
    CHECK_OUTPUT(o.err, "stopped: unwrap of an empty Option\n");
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
