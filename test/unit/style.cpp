// The wrappers of <format/style>: each one's text, through every entry
// point, inside arrays, options, results and each other, with a program's own
// cases, at widths and digit counts of any size, the heap they take, and the
// floating-point flags they leave alone.

#include <format/style>
#include <io/print>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "alloc_log.h"
#include "harness.h"

#if !defined(__SOFTFP__)
#include <fenv.h>

#include "../differential/rounding_modes.h"
#endif

// A program's own case, which records the order of its conversions.
struct Probe {
    // One digit, 0 to 9, since the conversion is recorded as the character '0' + id.
    int id;
};

// Shared by all tests of this program. A test that reads the record has to set conversions back to
// 0 first.
static char conversion_order[16];
static size_t conversions = 0;

template <>
struct Formatter<Probe> {
    static String fmt_to_str(const Probe& p)
    {
        // Past 16 conversions neither the record nor the count goes on. The thousand rounds of
        // format_takes_one_block_and_keeps_none convert 3000 probes and rely on this bound.
        if (conversions < sizeof conversion_order)
            conversion_order[conversions++] = static_cast<char>('0' + p.id);
        return format("p{}", p.id);
    }
};

namespace {

// The text is made by a function, so nothing is formatted before the row's turn comes. The lambdas
// capture nothing and therefore convert to a plain function pointer; the String they return is the
// caller's to clear.
struct StyleCase {
    const char* name;
    String (*make)();
    const char* expected;
};

// The digit count is a minimum and never cuts: hex(0x12345, 2) keeps five digits. It leaves out
// the sign, so dec(-42, 4) is five characters long. Only a value of zero with zero digits gives no
// text. The smallest int is spelled -2147483647 - 1 because 2147483648 does not fit in an int.
const StyleCase integer_rows[] = {
    {"hex", [] { return format("{} {} {}", hex(255), hex(0), hex(0xdeadbeefu)); }, "ff 0 deadbeef"},
    {"hex of a negative value is its own width's bits",
     [] { return format("{} {} {} {}", hex(-1), hex(int8_t{-1}), hex(int16_t{-2}), hex(int64_t{-1})); },
     "ffffffff ff fffe ffffffffffffffff"},
    {"digits fill with zeros", [] { return format("{} {} {}", hex(0xab, 4), upper_hex(0xab, 4), hex(0x12345, 2)); },
     "00ab 00AB 12345"},
    {"no digit for zero with zero digits",
     [] { return format("[{}] [{}] [{}] [{}]", hex(0, 0), oct(0, 0), bin(0, 0), dec(0, 0)); }, "[] [] [] []"},
    {"oct and bin", [] { return format("{} {} {} {}", oct(8), oct(8, 4), bin(5), bin(5, 8)); }, "10 0010 101 00000101"},
    {"bin of the widest value", [] { return format("{}", bin(~0ull)); },
     "1111111111111111111111111111111111111111111111111111111111111111"},
    {"dec with digits after the sign",
     [] { return format("{} {} {} {}", dec(-42, 4), dec(42, 4), dec(7), dec(-2147483647 - 1, 12)); },
     "-0042 0042 7 -002147483648"},
    {"dec of the extremes", [] { return format("{} {}", dec(INT64_MIN), dec(UINT64_MAX, 21)); },
     "-9223372036854775808 018446744073709551615"},
    {"char and unsigned char", [] { return format("{} {}", hex('A'), hex(static_cast<unsigned char>(200))); }, "41 c8"},
    {"hex of more than eight digits",
     [] {
         // A negative value is not extended beyond its type: int64_t{-1} is sixteen f digits, and
         // the four more that are asked for are zeros.
         return format("{} {} {} {}", hex(0x123456789ull, 12), upper_hex(0xabcdef0123456789ull), hex(int64_t{-1}, 20),
                       hex(0x80000000u, 9));
     },
     "000123456789 ABCDEF0123456789 0000ffffffffffffffff 080000000"},
};

// The fill is the width less the text's length. A centred text gets half of it on the left,
// rounded down: "ab" in 7 leaves 5, so 2 go left and 3 right. A width below the text's length adds
// nothing and cuts nothing.
const StyleCase alignment_rows[] = {
    {"right, left and centre",
     [] { return format("[{}] [{}] [{}]", align_right(7, 4), align_left(7, 4), align_center(7, 4)); },
     "[   7] [7   ] [ 7  ]"},
    {"odd fill of a centre goes right", [] { return format("[{}]", align_center("ab", 7, '*')); }, "[**ab***]"},
    {"a longer text is written whole",
     [] { return format("[{}] [{}]", align_right("abcdef", 3), align_center(12345, 0)); }, "[abcdef] [12345]"},
    {"fill", [] { return format("{} {}", align_right(hex(0xab, 4), 8, '.'), align_left(String("s"), 3, '-')); },
     "....00ab s--"},
    {"every kind of value",
     [] {
         // Each value gets its ordinary text first and is padded afterwards: 1.5 becomes the eight
         // characters 1.500000 and then two spaces. The cast makes the null a const void*, which
         // is written 0x0.
         return format("[{}|{}|{}|{}|{}|{}]", align_right(true, 6), align_right('c', 3), align_right(1.5, 10),
                       align_right(static_cast<const void*>(nullptr), 5), align_left(-3L, 3), align_left(9ULL, 2));
     },
     "[  true|  c|  1.500000|  0x0|-3 |9 ]"},
    {"nested", [] { return format("[{}]", align_left(align_right(hex(10, 2), 4, '0'), 6, '|')); }, "[000a||]"},
    {"integers behind their fill",
     [] {
         // The fill goes in front of the whole text, sign included, so -42 filled with '0' reads
         // 000-42, whereas dec puts its zeros after the sign.
         return format("[{}|{}|{}|{}|{}]", align_right(-42, 6, '0'), align_center(INT64_MIN, 23, '*'),
                       align_left(0u, 2), align_right(UINT64_MAX, 21), align_center(static_cast<short>(-5), 4));
     },
     "[000-42|*-9223372036854775808**|0 | 18446744073709551615| -5 ]"},
    {"the wrappers' own types, by their names",
     [] {
         // The wrappers are values that arrays and options can hold. The width belongs to the
         // element, so the array's brackets and commas stay outside the padding.
         return format("{} {} {} {}", Vec<Aligned<int>>{align_right(7, 3), align_right(10, 3)},
                       Vec<StyledInteger>{hex(10), dec(-3, 2)}, Option<StyledFloat>(shortest(0.25)),
                       Vec<Joined<int>>{join(Vec<int>{1, 2}, "+")});
     },
     "[  7,  10] [a, -03] Some(0.25) [1+2]"},
    {"arrays, options and results",
     [] {
         // Here the width covers the whole text of the container: "[1, 2]" has six characters and
         // gets two spaces to reach 8.
         return format("[{}] [{}] [{}]", align_right(Vec<int>{1, 2}, 8), align_center(Option<int>(3), 9),
                       align_left(Result<void, const char*>::err("x"), 8));
     },
     "[  [1, 2]] [ Some(3) ] [Err(x)  ]"},
};

// The separator stands between elements only, so an empty array gives no text and a single element
// gives no separator. A null separator works as an empty one.
const StyleCase join_rows[] = {
    {"ints",
     [] {
         return format("{}", join(Vec<int>{1, 2, 3}, ", "));
     },
     "1, 2, 3"},
    {"empty and one", [] { return format("[{}] [{}]", join(Vec<int>(), "-"), join(Vec<int>{4}, "-")); }, "[] [4]"},
    {"empty and null separators",
     [] {
         return format("{} {}", join(Vec<int>{1, 2}, ""), join(Vec<int>{1, 2}, nullptr));
     },
     "12 12"},
    {"wrapped elements",
     [] {
         return format("{}", join(Vec<StyledInteger>{hex(1, 2), hex(255, 2), hex(4096, 2)}, ":"));
     },
     "01:ff:1000"},
    {"strings and arrays",
     [] {
         Vec<Vec<int>> rows;
         rows.push(Vec<int>{1});
         rows.push(Vec<int>());
         return format("{} {}", join(Vec<const char*>{"a", "b"}, "/"), join(rows, "; "));
     },
     "a/b [1]; []"},
    {"joined inside others",
     [] {
         return format("{} {}", align_center(join(Vec<int>{1, 2}, "+"), 7, '_'),
                       Option<Joined<int>>(join(Vec<int>{3, 4}, "")));
     },
     "__1+2__ Some(34)"},
};

const StyleCase float_rows[] = {
    {"fixed", [] { return format("{} {} {} {}", fixed(3.14159, 2), fixed(-1.5, 0), fixed(2.5, 0), fixed(1e21, 1)); },
     "3.14 -2 2 1000000000000000000000.0"},
    {"fixed of zeros", [] { return format("{} {} {}", fixed(0.0, 0), fixed(-0.0, 3), fixed(-0.0001, 2)); },
     "0 -0.000 -0.00"},
    {"fixed carries into the whole part", [] { return format("{} {}", fixed(9.996, 2), fixed(0.96, 1)); }, "10.00 1.0"},
    {"fixed exact to the last decimal", [] { return format("{}", fixed(0.1, 30)); },
     "0.100000000000000005551115123126"},
    {"fixed of a float", [] { return format("{}", fixed(0.1f, 10)); }, "0.1000000015"},
    {"sci", [] { return format("{} {} {} {}", sci(3.14159, 2), sci(0.0, 3), sci(9.99, 1), sci(-1e-300, 0)); },
     "3.14e+00 0.000e+00 1.0e+01 -1e-300"},
    {"sci of the extremes", [] { return format("{} {}", sci(5e-324, 3), sci(1.7976931348623157e308, 4)); },
     "4.941e-324 1.7977e+308"},
    {"infinities and NaN",
     [] {
         // The decimals have no effect on infinities and NaN, and the sign is written for NaN too.
         return format("{} {} {} {}", fixed(__builtin_inf(), 2), sci(-__builtin_inf(), 2), fixed(__builtin_nan(""), 1),
                       sci(-__builtin_nan(""), 1));
     },
     "inf -inf nan -nan"},
    {"inside others", [] { return format("{} {}", align_right(fixed(1.25, 1), 6), Vec<StyledFloat>{sci(1.0, 1)}); },
     "   1.2 [1.0e+00]"},
};

// Where the shorter way of fixed and sci ends and the exact one takes over:
// 18 decimals and 19, whole numbers below 2^64 and above, carries into a new
// leading digit, ties, values below 1 and subnormals.
const StyleCase fast_and_exact_rows[] = {
    {"decimals at the shorter way's end", [] { return format("{} {}", fixed(0.1, 18), fixed(0.1, 19)); },
     "0.100000000000000006 0.1000000000000000056"},
    {"whole numbers beside 2^64",
     [] { return format("{} {}", fixed(18446744073709549568.0, 1), fixed(18446744073709551616.0, 1)); },
     "18446744073709549568.0 18446744073709551616.0"},
    {"ties to even",
     [] { return format("{} {} {} {}", fixed(0.125, 2), fixed(0.375, 2), fixed(2.5, 0), sci(125.0, 1)); },
     "0.12 0.38 2 1.2e+02"},
    {"carries into a new leading digit",
     [] { return format("{} {} {}", sci(9.9996, 3), sci(0.00099996, 3), fixed(99.996, 2)); },
     "1.000e+01 1.000e-03 100.00"},
    {"below 1", [] { return format("{} {} {}", sci(0.5, 3), sci(0.01, 2), fixed(0.000123, 5)); },
     "5.000e-01 1.00e-02 0.00012"},
    {"subnormals", [] { return format("{} {}", sci(5e-324, 2), fixed(-5e-324, 3)); }, "4.94e-324 -0.000"},
    {"sci of whole numbers", [] { return format("{} {}", sci(123456.0, 2), sci(1e18, 18)); },
     "1.23e+05 1.000000000000000000e+18"},
    {"floats", [] { return format("{} {}", fixed(16777217.0f, 1), sci(1e-40f, 3)); }, "16777216.0 1.000e-40"},
};

// shortest(d) of the hard cases, as libfmt 9 writes "{}" of them: the
// smallest, largest and boundary values, powers of two and of ten, where the
// lower neighbour is closer (a power of two above the smallest normal
// value), a shorter decimal just on the midpoint to the upper neighbour
// (which reads back as the value when its mantissa is even only), where
// {fmt} changes notation, and floats.
struct ShortestRow {
    // The bits of a double, or those of a float in the low 32 when single is true. Bits name a
    // value exactly, without depending on how a decimal literal is read.
    uint64_t bits;
    bool single;
    const char* expected;
};

// 0x4350000000000001 is 18014398509481988, and its upper neighbour is 4 above. The shorter
// 1.801439850948199e+16 lies on the midpoint and would read back as that neighbour, since this
// mantissa is odd, so all 17 digits stay. For 0x4350000000000006, which is 18014398509482008, the
// midpoint 1.801439850948201e+16 reads back as the value itself, because the mantissa is even.
const ShortestRow shortest_rows[] = {
    {0x0000000000000001, false, "5e-324"},
    {0x0000000000000002, false, "1e-323"},
    {0x000fffffffffffff, false, "2.225073858507201e-308"},
    {0x0010000000000000, false, "2.2250738585072014e-308"},
    {0x0020000000000000, false, "4.450147717014403e-308"},
    {0x7fefffffffffffff, false, "1.7976931348623157e+308"},
    {0x7feffffffffffffe, false, "1.7976931348623155e+308"},
    {0x7fe0000000000000, false, "8.98846567431158e+307"},
    {0x0170000000000000, false, "9.332636185032189e-302"},
    {0x4340000000000000, false, "9007199254740992"},
    {0x4350000000000001, false, "1.8014398509481988e+16"},
    {0x4350000000000006, false, "1.801439850948201e+16"},
    {0x43e0000000000000, false, "9.223372036854776e+18"},
    {0x43f0000000000000, false, "1.8446744073709552e+19"},
    {0x4480f0cf064dd592, false, "1e+22"},
    {0x44b52d02c7e14af6, false, "1e+23"},
    {0x3ee4f8b588e368f1, false, "1e-05"},
    {0x3f1a36e2eb1c432d, false, "0.0001"},
    {0x430c6bf526340000, false, "1000000000000000"},
    {0x4341c37937e08000, false, "1e+16"},
    {0x4341c37937e07fff, false, "9999999999999998"},
    {0x437b69b4ba630f35, false, "1.2345678901234568e+17"},
    {0x3e7ad7f29abcaf48, false, "1e-07"},
    {0x01a56e1fc2f8f359, false, "1e-300"},
    {0x3fb999999999999a, false, "0.1"},
    {0x3fd5555555555555, false, "0.3333333333333333"},
    {0x40fe240c9fbe76c9, false, "123456.789"},
    {0x4011666666666666, false, "4.35"},
    {0x4059000000000000, false, "100"},
    {0x3fe0000000000000, false, "0.5"},
    {0x8000000000000000, false, "-0"},
    {0xbff8000000000000, false, "-1.5"},
    {0x3dcccccd, true, "0.1"},
    {0x7f7fffff, true, "3.4028235e+38"},
    {0x00800000, true, "1.1754944e-38"},
    {0x00000001, true, "1e-45"},
    {0x00000005, true, "7e-45"},
    {0x007fffff, true, "1.1754942e-38"},
    {0x01000000, true, "2.3509887e-38"},
    {0x4b800000, true, "16777216"},
    {0x501502f9, true, "10000000000"},
    {0x3eaaaaab, true, "0.33333334"},
    {0x0d800000, true, "7.888609e-31"},
    {0x80000000, true, "-0"},
};

// Its text through format_to into a buffer of room characters, and the
// length of the whole text.
size_t shortest_into(const ShortestRow& row, char* buf, size_t room)
{
    if (row.single) {
        // Narrowed by value before the copy, so the low 32 bits are taken on a machine of either
        // byte order. The memcpy then reads them as a float without breaking the aliasing rules.
        auto fbits = static_cast<uint32_t>(row.bits);
        float f;
        memcpy(&f, &fbits, sizeof f);
        return format_to(buf, room, "{}", shortest(f));
    }
    double d;
    memcpy(&d, &row.bits, sizeof d);
    return format_to(buf, room, "{}", shortest(d));
}

void check_rows(const StyleCase* rows, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        harness::Row label(rows[i].name);
        String text = rows[i].make();
        CHECK_STR(text.as_cstr(), rows[i].expected);
        text.clear();
    }
}

// Deduces the row count from the table, so adding a row needs no change elsewhere. The call inside
// has two arguments and therefore reaches the other overload.
template <size_t N>
void check_rows(const StyleCase (&rows)[N])
{
    check_rows(rows, N);
}

TEST_CASE(integers)
{
    check_rows(integer_rows);
}

TEST_CASE(alignments)
{
    check_rows(alignment_rows);
}

TEST_CASE(joins)
{
    check_rows(join_rows);
}

TEST_CASE(fixed_and_sci)
{
    check_rows(float_rows);
    check_rows(fast_and_exact_rows);
}

// Whole, and cut short: the text is made apart when the window has no room
// for the longest text.
TEST_CASE(shortest_of_the_hard_cases)
{
    for (const ShortestRow& row : shortest_rows) {
        harness::Row label(row.expected);
        size_t whole = strlen(row.expected);
        char buf[32];
        CHECK_EQ(shortest_into(row, buf, sizeof buf), whole);
        CHECK_STR(buf, row.expected);
        char cut[4];
        CHECK_EQ(shortest_into(row, cut, sizeof cut), whole);
        // Four bytes hold three characters and the zero: "5e-324" is cut to "5e-" while 6 is still
        // returned. "-0" is shorter than that and must arrive whole.
        CHECK_RANGE(cut, strlen(cut), row.expected, whole < 3 ? whole : 3);
    }
}

// One line that mixes the wrappers, as every entry point writes it, with
// the array pair of 1 and 2.
#define LINE_ARGS "{}|{}|{}|{}", hex(0xbeef, 8), align_left(dec(-7, 3), 6, '.'), fixed(2.0 / 3, 3), join(pair, "+")
// Eight hex digits, then -007 with two dots to reach width 6, then 2/3 rounded to three decimals,
// then the pair. LINE_ARGS has to give exactly this text, and it needs a variable named pair in
// scope wherever it is used.
const char line[] = "0000beef|-007..|0.667|1+2";

TEST_CASE(every_entry_point)
{
    // Static so that the lambda below, which captures nothing, can still name it.
    static Vec<int> pair{1, 2};
    String made = format(LINE_ARGS);
    CHECK_STR(made.as_cstr(), line);
    made.clear();
    char buf[64];
    CHECK_EQ(format_to(buf, sizeof buf, LINE_ARGS), sizeof line - 1);
    CHECK_STR(buf, line);
    String appended("x");
    // Given a String, format_to appends: the "x" already there has to stay in front.
    format_to(appended, LINE_ARGS);
    CHECK_STR(appended.as_cstr(), "x0000beef|-007..|0.667|1+2");
    appended.clear();

    harness::Outcome o = harness::in_child([] {
        print(LINE_ARGS);
        println(LINE_ARGS);
        eprint(LINE_ARGS);
        eprintln(LINE_ARGS);
    });
    CHECK_EXIT(o, 0);
    // print adds no newline, so the line from println follows directly on the first one.
    CHECK_OUTPUT(o.out, "0000beef|-007..|0.667|1+20000beef|-007..|0.667|1+2\n");
    CHECK_OUTPUT(o.err, "0000beef|-007..|0.667|1+20000beef|-007..|0.667|1+2\n");
}

TEST_CASE(own_cases_are_called_before_the_pattern_is_scanned)
{
    conversions = 0;
    // Probes stand inside an alignment, a join, an array of alignments and on their own. The
    // digits 12345 show that they are converted from left to right and once each, although padding
    // must know the length of a text before writing it.
    String text = format("{} {} {} {}", align_right(Probe{1}, 4), join(Vec<Probe>{Probe{2}, Probe{3}}, ","),
                         Vec<Aligned<Probe>>{align_left(Probe{4}, 3, '.')}, Probe{5});
    CHECK_STR(text.as_cstr(), "  p1 p2,p3 [p4.] p5");
    CHECK_EQ(conversions, 5u);
    CHECK_BYTES(conversion_order, 5, "12345");
    text.clear();
}

TEST_CASE(format_takes_one_block_and_keeps_none)
{
    Vec<int> pair{1, 2};
    reset_alloc_log();
    String text = format(LINE_ARGS);
    // The single block is that of the returned String; the wrappers take none while they are
    // written.
    CHECK_EQ(alloc_log.mallocs, 1u);
    text.clear();
    Vec<Probe> probes{Probe{2}, Probe{3}};
    // Taken once probes holds its storage, so the difference after the loop can come only from the
    // formatting. A block kept in each round would add up to a thousand.
    long before = alloc_log.blocks_held;
    for (int i = 0; i < 1000; ++i) {
        String own = format("{} {}", align_right(Probe{1}, 5), join(probes, ","));
        own.clear();
    }
    CHECK_EQ(alloc_log.blocks_held, before);
    probes.clear();
    pair.clear();
}

// Widths, digit counts and decimals far beyond any buffer: their characters
// are written in runs, and only counted once the text is cut.
TEST_CASE(sizes_of_any_size)
{
    const size_t million = 1000000;
    char small[8];
    reset_alloc_log();
    // The result is the length of the whole text: a million characters of padding and number, and
    // the two brackets. The buffer holds seven characters and the zero, so "<" and six spaces
    // remain.
    CHECK_EQ(format_to(small, sizeof small, "<{}>", align_right(1, million)), million + 2);
    CHECK_STR(small, "<      ");
    CHECK_EQ(format_to(small, sizeof small, "{}", hex(1, million)), million);
    CHECK_STR(small, "0000000");
    CHECK_EQ(format_to(small, sizeof small, "{}", fixed(0.5, million)), million + 2);
    CHECK_STR(small, "0.50000");
    // "5." is two characters, then come a million decimals, then the four of "e-01".
    CHECK_EQ(format_to(small, sizeof small, "{}", sci(0.5, million)), million + 6);
    // The whole text is "*ff**", five characters, of which room for three bytes leaves two and the
    // zero.
    CHECK_EQ(format_to(small, 3, "{}", align_center(hex(255), 5, '*')), 5u);
    CHECK_STR(small, "*f");
    CHECK_EQ(alloc_log.mallocs, 0u);

    // A million bytes through print, and no heap block for them.
    harness::Outcome o = harness::in_child([] {
        println("{}", 1);
        // Reset after a first println, so that only the two long writes are counted.
        reset_alloc_log();
        print("{}", align_left(hex(255), million, '.'));
        println("{}", dec(3, million));
        // Copied before printf runs, since printf may itself allocate and change the count it is
        // about to report.
        AllocLog seen = alloc_log;
        printf("|%lu", static_cast<unsigned long>(seen.mallocs));
    });
    CHECK_EXIT(o, 0);
    // "1\n" is 2 bytes, then come two runs of a million, one newline, and "|0".
    CHECK_EQ(o.out.len, 2 + million + million + 1 + 2);
    // The offsets below hold only for this exact length; with shorter output they would read past
    // its end.
    if (o.out.len == 2 + 2 * million + 3) {
        const char* text = o.out.data + 2;
        CHECK_RANGE(text, 2, "ff", 2);
        CHECK_EQ(strspn(text + 2, "."), million - 2);
        // After the first million characters come the zeros of dec(3, million), one fewer than a
        // million because the last digit is the 3. Each strspn stops at the first other character,
        // so it stays inside the output.
        CHECK_EQ(strspn(text + million, "0"), million - 1);
        CHECK_RANGE(text + 2 * million - 1, 4, "3\n|0", 4);
    }
}

#if defined(__SOFTFP__)

// Carries the same name as the test of the other branch, so the list of tests is the same on every
// target.
TEST_CASE(no_flag_changes_while_the_wrappers_write)
{
    harness::skip_case("soft float has no floating-point environment");
}

#else

// Doubles and floats of every kind, by their bits: fractions, ties, the
// largest, subnormals, infinities and NaNs, signaling ones where loading
// one raises nothing (an x87 unit, i686's, raises "invalid" as it merely
// loads one).
const uint64_t flag_doubles[] = {
    0x3fb999999999999a, 0x3fc0000000000000, 0x4340000000000001, 0x44b52d02c7e14af6, 0x7fefffffffffffff,
    0x0000000000000001, 0x800fffffffffffff, 0x8000000000000000, 0x7ff0000000000000, 0x7ff8000000000000,
#if !defined(__i386__) || defined(__SSE2_MATH__)
    0x7ff4000000000000,
#endif
};

const uint32_t flag_floats[] = {
    0x3dcccccd, 0x00000001, 0x7f7fffff, 0xff800000, 0x7fc00000,
#if !defined(__i386__) || defined(__SSE2_MATH__)
    0x7fa00000,
#endif
};

// Every wrapper of a double and of a float, in every rounding mode, neither
// raises a flag nor clears one raised before.
TEST_CASE(no_flag_changes_while_the_wrappers_write)
{
    for (const RoundingMode& mode : rounding_modes) {
        harness::Row label(mode.name);
        CHECK_EQ(fesetround(mode.mode), 0);
        // Too small on purpose for a finite double: fixed and sci with 1100 decimals need more
        // than 2200 characters together, so both writing and mere counting are run under the flag
        // check.
        char buf[1200];
        // With 0 the test sees a flag that gets raised; with FE_INEXACT already set it sees one
        // that gets cleared.
        for (int raised : {0, FE_INEXACT}) {
            feclearexcept(FE_ALL_EXCEPT);
            if (raised != 0) {
                // volatile makes the division happen at run time. 1/3 has no exact binary value,
                // so it raises FE_INEXACT; a quotient worked out by the compiler would raise
                // nothing.
                volatile double one = 1.0;
                volatile double three = 3.0;
                volatile double third = one / three;
                (void)third;
            }
            int before = fetestexcept(FE_ALL_EXCEPT);
            for (uint64_t bits : flag_doubles) {
                double d;
                memcpy(&d, &bits, sizeof d);
                format_to(buf, sizeof buf, "{}{}{}{}{}", fixed(d, 2), fixed(d, 1100), sci(d, 3), sci(d, 1100),
                          shortest(d));
            }
            for (uint32_t bits : flag_floats) {
                float f;
                memcpy(&f, &bits, sizeof f);
                format_to(buf, sizeof buf, "{}{}{}", fixed(f, 2), sci(f, 30), shortest(f));
            }
            format_to(buf, sizeof buf, "{}{}", hex(-1), align_center(dec(7, 3), 9));
            // One check is enough after all the calls for raised flags, because a flag stays set
            // until something clears it.
            CHECK_EQ(fetestexcept(FE_ALL_EXCEPT), before);
        }
    }
    // The rounding mode and the flags belong to the running thread, so they are put back for
    // whatever test comes next.
    fesetround(FE_TONEAREST);
    feclearexcept(FE_ALL_EXCEPT);
}

#endif

} // namespace

int main()
{
    return harness::run_enlisted();
}
