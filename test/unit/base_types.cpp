// The Formatter cases for single values.

#include <format/base_types>

#include <float.h>
#include <inttypes.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "harness.h"

namespace {

// Compares the text that Formatter gives for a single value with an expected one: a literal where
// the text can be written down beforehand, or snprintf's output where it depends on a type's
// limits or on the run. Ordinary values go through check_text, which makes the String, compares
// its characters and length, and clears it; check_integer_type feeds it the limits of one type.
// The null character and the storage tests call fmt_to_str directly, because check_text measures
// with strlen and keeps no String to look at afterwards.
template <typename T>
void check_text(T val, const char* expected)
{
    String text = Formatter<T>::fmt_to_str(val);
    CHECK_STR(text.as_cstr(), expected);
    // strlen stops at the first null, so comparing lengths also catches extra characters that lie
    // beyond one.
    CHECK_EQ(text.len(), strlen(expected));
    text.clear();
}

TEST_CASE(int_is_decimal)
{
    // INT_MIN is the hard row: its magnitude, 2147483648, is one more than INT_MAX and has no int
    // of its own.
    struct {
        int val;
        const char* text;
    } const rows[] = {{49, "49"}, {0, "0"}, {-7, "-7"}, {INT_MIN, "-2147483648"}, {INT_MAX, "2147483647"}};
    for (const auto& row : rows) {
        harness::Row label(row.text);
        check_text(row.val, row.text);
    }
}

// Both ends of an integer type, and the values around zero, against what
// libc writes for them with the type's own conversion.
template <typename I>
void check_integer_type(const char* conversion, I smallest, I largest)
{
    // The third value is -1 for a signed type and 1 for an unsigned one, where -1 would wrap to
    // the largest value. signed char gives -128, -127, -1, 0, 1, 126, 127; unsigned char gives 0,
    // 1, 1, 0, 1, 254, 255. The casts undo the promotion of narrow types to int.
    const I values[] = {smallest,
                        static_cast<I>(smallest + 1),
                        static_cast<I>(-1 < 0 && smallest < 0 ? -1 : 1),
                        0,
                        1,
                        static_cast<I>(largest - 1),
                        largest};
    for (I val : values) {
        char expected[32];
        snprintf(expected, sizeof expected, conversion, val);
        harness::Row label(expected);
        check_text(val, expected);
    }
}

TEST_CASE(every_integer_type_is_decimal)
{
#if defined(_NEWLIB_VERSION) && !defined(__PICOLIBC__)
    // The expected texts come from libc's printf.
    harness::skip_case("newlib's printf lacks the z length modifier, and newlib-nano's hh and ll as well");
#endif
    // The lambdas capture nothing and so convert to plain function pointers, which lets one table
    // hold instantiations for different types.
    struct {
        const char* type;
        void (*check)();
    } const rows[] = {
        {"signed char", [] { check_integer_type<signed char>("%hhd", SCHAR_MIN, SCHAR_MAX); }},
        {"unsigned char", [] { check_integer_type<unsigned char>("%hhu", 0, UCHAR_MAX); }},
        {"short", [] { check_integer_type<short>("%hd", SHRT_MIN, SHRT_MAX); }},
        {"unsigned short", [] { check_integer_type<unsigned short>("%hu", 0, USHRT_MAX); }},
        {"int", [] { check_integer_type<int>("%d", INT_MIN, INT_MAX); }},
        {"unsigned", [] { check_integer_type<unsigned>("%u", 0, UINT_MAX); }},
        {"long", [] { check_integer_type<long>("%ld", LONG_MIN, LONG_MAX); }},
        {"unsigned long", [] { check_integer_type<unsigned long>("%lu", 0, ULONG_MAX); }},
        {"long long", [] { check_integer_type<long long>("%lld", LLONG_MIN, LLONG_MAX); }},
        {"unsigned long long", [] { check_integer_type<unsigned long long>("%llu", 0, ULLONG_MAX); }},
        {"size_t", [] { check_integer_type<size_t>("%zu", 0, SIZE_MAX); }},
        {"int64_t", [] { check_integer_type<int64_t>("%" PRId64, INT64_MIN, INT64_MAX); }},
        {"uint8_t", [] { check_integer_type<uint8_t>("%" PRIu8, 0, UINT8_MAX); }},
    };
    for (const auto& row : rows) {
        harness::Row label(row.type);
        row.check();
    }
    // Written out by hand, so that both 64-bit extremes are also checked without relying on libc.
    check_text<long long>(LLONG_MIN, "-9223372036854775808");
    check_text<unsigned long long>(ULLONG_MAX, "18446744073709551615");
}

// The numbers around every power of ten, where the count of digits changes.
TEST_CASE(every_count_of_digits)
{
#if defined(_NEWLIB_VERSION) && !defined(__PICOLIBC__)
    // The expected texts come from libc's printf.
    harness::skip_case("newlib-nano's printf lacks the ll length modifier");
#endif
    unsigned long long power = 1;
    for (int digits = 1; digits <= 20; ++digits) {
        // In the first pass these are 0, 1, 2 and 1. In the last, power is 10^19 and power * 2 - 1
        // wraps around modulo 2^64 to 1553255926290448383, which is still a valid value to check.
        const unsigned long long values[] = {power - 1, power, power + 1, power * 2 - 1};
        for (unsigned long long val : values) {
            char expected[32];
            snprintf(expected, sizeof expected, "%llu", val);
            harness::Row label(expected);
            check_text(val, expected);
            // Only a value that fits in long long may be cast and negated. That leaves out 10^19
            // and its neighbours; zero comes out as "0", without a sign.
            if (val <= static_cast<unsigned long long>(LLONG_MAX)) {
                snprintf(expected, sizeof expected, "%lld", -static_cast<long long>(val));
                check_text(-static_cast<long long>(val), expected);
            }
        }
        // 10^19 is the largest power of ten below 2^64, so the multiplication stops there.
        if (digits < 20)
            power *= 10;
    }
}

TEST_CASE(bool_char_and_float)
{
    check_text(true, "true");
    check_text(false, "false");
    check_text('x', "x");
    check_text('{', "{");
    check_text(2.5f, "2.500000");
    check_text(-0.1f, "-0.100000");
    check_text(3e38f, "300000000549775575777803994281145270272.000000");
    // check_text cannot take this one: strlen would give 0, while the text is one character long.
    String zero = Formatter<char>::fmt_to_str('\0');
    CHECK_EQ(zero.len(), 1u);
    // Two bytes are compared: the null that is the text itself and the terminator after it.
    CHECK_BYTES(zero.as_cstr(), 2, "\0\0");
    zero.clear();
}

TEST_CASE(addresses_are_hex)
{
    check_text<const void*>(nullptr, "0x0");
    check_text<void*>(nullptr, "0x0");
    check_text<const void*>(reinterpret_cast<const void*>(uintptr_t(0xdeadbeef)), "0xdeadbeef");
    // The highest address of this target's pointers, every digit kept.
    check_text<void*>(reinterpret_cast<void*>(UINTPTR_MAX), sizeof(void*) == 8 ? "0xffffffffffffffff" : "0xffffffff");
    // The address of a live object is known only at run time, so libc supplies the expected text.
    // Null is spelled out above because libcs differ on it: glibc's %p writes "(nil)".
    int x = 0;
    char expected[32];
    snprintf(expected, sizeof expected, "%p", static_cast<void*>(&x));
    check_text<const void*>(&x, expected);
}

TEST_CASE(double_is_fixed_point_with_six_decimals)
{
    // The long rows show the double's exact value, not the literal's: the double nearest to 1e24
    // lies slightly below it. 1e-7 rounds away to zeros, and negative zero keeps its sign.
    struct {
        double val;
        const char* text;
    } const rows[] = {
        {420.0, "420.000000"},
        {-1.5, "-1.500000"},
        {0.1, "0.100000"},
        {1e-7, "0.000000"},
        {-0.0, "-0.000000"},
        {1e24, "999999999999999983222784.000000"},
        {-1e24, "-999999999999999983222784.000000"},
        {1e30, "1000000000000000019884624838656.000000"},
        {HUGE_VAL, "inf"},
        {-HUGE_VAL, "-inf"},
        {__builtin_nan(""), "nan"},
    };
    for (const auto& row : rows) {
        harness::Row label(row.text);
        check_text(row.val, row.text);
    }
}

TEST_CASE(longest_doubles_keep_every_digit)
{
#ifdef __PICOLIBC__
    // The expected texts come from libc's snprintf.
    harness::skip_case("picolibc's \"%f\" keeps 17 significant digits and writes zeros after them");
#endif
    const double rows[] = {DBL_MAX, -DBL_MAX, 1.2345e100};
    for (double val : rows) {
        char expected[400];
        int n = snprintf(expected, sizeof expected, "%f", val);
        harness::Row label(expected);
        CHECK(n > 100);
        // snprintf returns the length it needed, so equality shows that the expected text was not
        // cut.
        CHECK_EQ(strlen(expected), size_t(n));
        check_text(val, expected);
    }
    char longest[400];
    snprintf(longest, sizeof longest, "%f", -DBL_MAX);
    // A sign, 309 digits, the point and six decimals make 317 characters, which puts the point at
    // index 310.
    CHECK_EQ(strlen(longest), 317u);
    CHECK_STR(longest + 310, ".000000");
}

TEST_CASE(text_is_copied)
{
    check_text<const char*>("meow", "meow");
    check_text<const char*>("", "");
    check_text<const char*>(nullptr, "(null)");
    char writable[] = "mutable";
    check_text<char*>(writable, "mutable");
    check_text<char*>(nullptr, "(null)");

    char source[] = "abc";
    String text = Formatter<const char*>::fmt_to_str(source);
    // Changing the source after the conversion shows that the text holds a copy of the characters.
    source[0] = 'X';
    CHECK_STR(text.as_cstr(), "abc");
}

TEST_CASE(string_case_has_storage_of_its_own)
{
    String source("seventeen chars..");
    String text = Formatter<String>::fmt_to_str(source);
    CHECK_STR(text.as_cstr(), "seventeen chars..");
    CHECK(text.as_cstr() != source.as_cstr());
    // Once the source has given up its storage, the text must still read the same.
    source.clear();
    CHECK_STR(text.as_cstr(), "seventeen chars..");
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
