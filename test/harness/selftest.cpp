// The harness itself: a failing check must be reported with its place,
// expected and actual values, and must fail the program; a case that crashes
// must be named.

// strsignal is POSIX; picolibc declares it only when asked.
#define _POSIX_C_SOURCE 200809L

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "harness.h"

namespace {

// The line of the first check of failing_case, four lines down, for the
// expected report.
constexpr int failing_line = __LINE__ + 4;
void failing_case()
{
    harness::Row row("row one");
    CHECK_EQ(1 + 1, 3);
    CHECK_STR("abc", "abd");
    CHECK_BYTES("a\0b", 3, "a\0c");
    CHECK_STOPS_AT_ONCE((void)0);
}

void passing_case()
{
    CHECK_EQ(2, 2);
}

void crashing_case()
{
    harness::Row row("row two");
    raise(SIGSEGV);
}

TEST_CASE(failures_are_reported_and_counted)
{
    harness::Outcome o = harness::in_child([] {
        const harness::Case inner[] = {{"failing", failing_case}, {"passing", passing_case}};
        exit(harness::run(inner));
    });
    CHECK_EXIT(o, 1);
    char first[160];
    snprintf(first, sizeof first,
             "selftest.cpp:%d: CHECK_EQ(1 + 1, 3) failed in case 'failing', row row one\n"
             "  expected: 3\n  actual:   2\n",
             failing_line);
    CHECK(strstr(o.out.data, first));
    CHECK(strstr(o.out.data, "  expected: \"abd\"\n  actual:   \"abc\"\n"));
    CHECK(strstr(o.out.data, "  expected: 3 bytes \"a\\x00c\"\n  actual:   3 bytes \"a\\x00b\"\n"));
    char stop_report[200];
    snprintf(stop_report, sizeof stop_report,
             "CHECK_STOPS_AT_ONCE((void)0) failed in case 'failing', row row one\n"
             "  expected: signal %d (%s)\n  actual:   exit status 0\n",
             harness::trap_signal, strsignal(harness::trap_signal));
    CHECK(strstr(o.out.data, stop_report));
    CHECK(strstr(o.out.data, "  expected: 0 bytes \"\"\n  actual:   4 bytes \"held\"\n"));
    CHECK(strstr(o.out.data, "  expected: 0 bytes \"\"\n  actual:   7 bytes \"went on\"\n"));
    CHECK(strstr(o.out.data, "\n1 passed, 1 failed\n"));
}

TEST_CASE(a_crashing_case_is_named)
{
    harness::Outcome o = harness::in_child([] {
        const harness::Case inner[] = {{"passing", passing_case}, {"crashing", crashing_case}};
        exit(harness::run(inner));
    });
    CHECK_SIGNAL(o, SIGSEGV);
    CHECK_OUTPUT(o.err, "crashed in case 'crashing', row row two: signal 11 (Segmentation fault)\n");
}

TEST_CASE(child_outcome_is_captured)
{
    harness::Outcome o = harness::in_child([] {
        fputs("to out", stdout);
        fflush(stdout);
        fputs("to err", stderr);
        raise(SIGTERM);
    });
    CHECK_SIGNAL(o, SIGTERM);
    CHECK_OUTPUT(o.out, "to out");
    CHECK_OUTPUT(o.err, "to err");
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
