// A program's own Formatter case for Vec<int>, the array type whose writer
// the library compiles once for itself: every way of formatting calls the
// program's case instead, for the array alone and inside other values, and
// the texts it makes are given back. A program of its own, since the case
// changes how every Vec<int> of the program formats.

#include <io/print>

#include "alloc_log.h"
#include "harness.h"

template <>
struct Formatter<Vec<int>> {
    static String fmt_to_str(Vec<int>& ints)
    {
        int sum = 0;
        for (int i : ints)
            sum += i;
        return format("{} ints summing to {}", ints.len(), sum);
    }
};

namespace {

Vec<int> one_two_three()
{
    Vec<int> ints;
    for (int i = 1; i <= 3; ++i)
        ints.push(i);
    return ints;
}

TEST_CASE(format_calls_the_programs_case)
{
    Vec<int> ints = one_two_three();
    Vec<Vec<int>> nested;
    nested.push(ints);
    long before = alloc_log.blocks_held;
    String text = format("{}; {}; {}", ints, nested, Option<Vec<int>>(ints));
    CHECK_STR(text.as_cstr(), "3 ints summing to 6; [3 ints summing to 6]; Some(3 ints summing to 6)");
    text.clear();
    CHECK_EQ(alloc_log.blocks_held, before);
    nested.clear();
    ints.clear();
}

TEST_CASE(format_to_calls_the_programs_case)
{
    Vec<int> ints = one_two_three();
    char buffer[32];
    long before = alloc_log.blocks_held;
    size_t len = format_to(buffer, sizeof buffer, "[{}]", ints);
    CHECK_STR(buffer, "[3 ints summing to 6]");
    CHECK_EQ(len, size_t{21});
    CHECK_EQ(alloc_log.blocks_held, before);
    ints.clear();
}

TEST_CASE(println_calls_the_programs_case)
{
    harness::Outcome o = harness::in_child([] {
        Vec<int> ints = one_two_three();
        long before = alloc_log.blocks_held;
        println("{}", ints);
        eprintln("{}", alloc_log.blocks_held - before);
    });
    CHECK_EXIT(o, 0);
    CHECK_OUTPUT(o.out, "3 ints summing to 6\n");
    CHECK_OUTPUT(o.err, "0\n");
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
