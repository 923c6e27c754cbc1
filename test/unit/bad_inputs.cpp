// Bad inputs from end to end, each with its whole outcome: how the process
// ends and every byte it writes.

#include <io/print>

#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "harness.h"

namespace {

// A pattern that is not a literal, checked only while it is formatted.
const char* two_placeholders = "{} and {}";

struct BadInput {
    const char* name;
    void (*run)();
    int signal; // 0: the run must exit with status 0
    const char* out;
    const char* err;
};

const BadInput bad_inputs[] = {
    {"more placeholders than arguments", [] { println(two_placeholders, 1); }, harness::trap_signal, "", ""},
    // The largest request whose byte count still fits in size_t.
    {"huge reserve", [] { (void)Vec<int>().reserve(SIZE_MAX / sizeof(int)); }, SIGABRT, "", "out of memory\n"},
    {"reserve whose byte count overflows", [] { (void)Vec<String>().reserve(SIZE_MAX / 2); }, SIGABRT, "",
     "out of memory\n"},
    {"null character string", [] { println("[{}]", static_cast<const char*>(nullptr)); }, 0, "[(null)]\n", ""},
    {"push after clear",
     [] {
         Vec<int> v;
         v.push(1);
         v.clear();
         v.push(2);
         println("{}", v);
     },
     0, "[2]\n", ""},
    {"string appended to itself",
     [] {
         String s("sixteen letters!");
         s.push_str(s);
         println("{}", s);
     },
     0, "sixteen letters!sixteen letters!\n", ""},
};

TEST_CASE(each_bad_input_has_its_outcome)
{
    for (const BadInput& row : bad_inputs) {
        harness::Row label(row.name);
        harness::Outcome o = harness::in_child(row.run);
        if (row.signal == 0)
            CHECK_EXIT(o, 0);
        else
            CHECK_SIGNAL(o, row.signal);
        CHECK_RANGE(o.out.data, o.out.len, row.out, strlen(row.out));
        CHECK_RANGE(o.err.data, o.err.len, row.err, strlen(row.err));
    }
}

TEST_CASE(pattern_of_100000_characters)
{
    const size_t n = 100000;
    char* pattern = static_cast<char*>(malloc(n + 1));
    memset(pattern, 'a', n);
    memcpy(pattern + n / 2, "{}", 2);
    pattern[n] = '\0';
    String text = format(pattern, 7);
    CHECK_EQ(text.len(), n - 1);
    const char* t = text.as_cstr();
    CHECK_EQ(t[n / 2], '7');
    CHECK_EQ(t[n / 2 - 1], 'a');
    CHECK_EQ(strspn(t, "a"), n / 2);
    CHECK_EQ(strspn(t + n / 2 + 1, "a"), n - n / 2 - 2);
    text.clear();
    free(pattern);
}

TEST_CASE(array_of_100000_elements)
{
    const int n = 100000;
    Vec<int> v;
    for (int i = 0; i < n; ++i)
        v.push(i - n / 2);
    String text = format("{}", v);
    // The text libc gives for the same elements.
    char* expected = static_cast<char*>(malloc(size_t(n) * 9 + 3));
    size_t at = 0;
    expected[at++] = '[';
    for (int i = 0; i < n; ++i)
        at += size_t(sprintf(expected + at, i == 0 ? "%d" : ", %d", i - n / 2));
    expected[at++] = ']';
    CHECK_RANGE(text.as_cstr(), text.len(), expected, at);
    free(expected);
    text.clear();
    v.clear();
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
