// print and println: exact bytes, order, and memory held flat.

#include <io/print>

#include <stdio.h>
#include <stdlib.h>

#include "alloc_log.h"
#include "harness.h"

namespace {

struct Row {
    const char* name;
    void (*write)();
    const char* expected;
    size_t expected_len;
};

#define ROW(name, body, expected) {name, [] { body; }, expected, sizeof(expected) - 1}

const Row rows[] = {
    ROW("print adds nothing", print("a{}", 1); print("b"), "a1b"),
    ROW("println of an empty pattern", println(""), "\n"),
    ROW("println with arguments", println("{} {}", 1, 2), "1 2\n"),
    ROW("pattern ending in a line end", println("x\n"), "x\n\n"),
    ROW("calls keep their order", print("a"); println("b{}", 1); print("c"); println(""); print("d"), "ab1\nc\nd"),
    ROW("zero characters are written", print("{}|{}", String("a\0b"), [] {
            String s("a");
            s.push('\0');
            s.push('b');
            return s;
        }()), "a|a\0b"),
};

TEST_CASE(writes_exactly_the_text)
{
    for (const Row& row : rows) {
        harness::Row label(row.name);
        harness::Outcome o = harness::in_child(row.write);
        CHECK_EXIT(o, 0);
        CHECK_RANGE(o.out.data, o.out.len, row.expected, row.expected_len);
        CHECK_OUTPUT(o.err, "");
    }
}

TEST_CASE(eprint_writes_to_standard_error_only)
{
    harness::Outcome o = harness::in_child([] {
        eprint("{}-", 1);
        eprintln("{} {}", "two", 3.0);
        eprintln("");
    });
    CHECK_EXIT(o, 0);
    CHECK_OUTPUT(o.err, "1-two 3.000000\n\n");
    CHECK_OUTPUT(o.out, "");
}

TEST_CASE(nothing_is_written_when_formatting_stops)
{
    CHECK_STOPS_AT_ONCE(print("a"); println("{} {}", 1));
}

TEST_CASE(heap_stays_flat_across_100000_lines)
{
    // The child reports the blocks it gained on standard error.
    harness::Outcome o = harness::in_child([] {
        if (freopen("/dev/null", "w", stdout) == nullptr)
            abort();
        Vec<int> v;
        v.push(1);
        println("Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
        long before = alloc_log.blocks_held;
        for (int i = 0; i < 100000; ++i)
            println("Hello!!!! {}, {}, {}, {}", "meow", 420.0, i, v);
        fprintf(stderr, "%ld", alloc_log.blocks_held - before);
    });
    CHECK_EXIT(o, 0);
    CHECK_OUTPUT(o.err, "0");
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
