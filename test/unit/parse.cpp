// parse: for every integer type, its boundaries (min, max, one past each) in
// decimal and hex, and every failure; doubles and floats at the points where
// rounding, overflow and underflow are decided, against their exact bit
// patterns; a String's characters; and that parse reads nothing past the
// length it is given and leaves errno alone.

#include <parse>
#include <string>

#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "harness.h"
#include "parse_reference.h"

namespace {

using reference::Limits;

const char nan_text[] = "Not a number";
const char range_text[] = "Out of range";

// A text built for a row.
struct Text {
    char chars[128];
    size_t len;

    Text() : chars{}, len(0) {}
    explicit Text(const char* s) : Text() { add(s); }

    Text& add(const char* s)
    {
        size_t n = strlen(s);
        memcpy(chars + len, s, n);
        len += n;
        return *this;
    }

    // The digits of magnitude in base 10 or 16 (lower or upper case).
    Text& add_digits(unsigned long long magnitude, unsigned base, bool upper = false)
    {
        const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
        char reversed[64];
        size_t n = 0;
        do {
            reversed[n++] = digits[magnitude % base];
            magnitude /= base;
        } while (magnitude > 0);
        while (n > 0)
            chars[len++] = reversed[--n];
        return *this;
    }

    // Adds one to the number its last digits spell in base: the text of one
    // past a limit, even one past the largest unsigned long long.
    Text& plus_one(unsigned base)
    {
        size_t i = len;
        for (; i > 0 && digit_in(chars[i - 1]) < base; --i) {
            char& c = chars[i - 1];
            if (digit_in(c) + 1 < base) {
                c = c == '9' ? 'a' : static_cast<char>(c + 1);
                return *this;
            }
            c = '0';
        }
        // Every digit carried: a 1 goes before them.
        memmove(chars + i + 1, chars + i, len - i);
        chars[i] = '1';
        ++len;
        return *this;
    }

    static unsigned digit_in(char c)
    {
        if (c >= '0' && c <= '9')
            return static_cast<unsigned>(c - '0');
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            return static_cast<unsigned>((c | 0x20) - 'a' + 10);
        return 99;
    }
};

// The text of a value in base, with its sign.
Text text_of(unsigned long long magnitude, bool negative, unsigned base, bool upper)
{
    Text t;
    if (negative)
        t.add("-");
    if (base == 16)
        t.add(upper ? "0X" : "0x");
    return t.add_digits(magnitude, base, upper);
}

template <typename T>
const char* name_of()
{
    return Limits<T>::name;
}
template <>
const char* name_of<double>()
{
    return "double";
}
template <>
const char* name_of<float>()
{
    return "float";
}

// The label of a row: the type and the text.
template <typename T>
Text label_of(const Text& text)
{
    Text label(name_of<T>());
    label.add(": ");
    memcpy(label.chars + label.len, text.chars, text.len);
    return label;
}

template <typename T>
void check_value(const Text& text, T expected)
{
    Text label = label_of<T>(text);
    harness::Row row(label.chars);
    Result<T, const char*> r = parse<T>(text.chars, text.len);
    if (CHECK(r.is_ok()))
        CHECK_EQ(r.unwrap(), expected);
}

template <typename T>
void check_failure(const Text& text, const char* expected)
{
    Text label = label_of<T>(text);
    harness::Row row(label.chars);
    Result<T, const char*> r = parse<T>(text.chars, text.len);
    if (CHECK(r.is_err()))
        CHECK_STR(r.unwrap_err(), expected);
}

// Texts that are no number of any type.
const char* const not_numbers[] = {
    "",   "+",   "-",   "--1",   "+-1",   "-+1",      " 1",    "1 ",  "\t1",  "1\n", "1x",
    "x1", "12a", "0x",  "0X",    "0xg",   "0x-1",     "0x+1",  "-0x", "0x 1", "1e3", "1.0",
    ".1", "1.",  "0b1", "1,000", "1_000", "\xd9\xa3", "0x1p3", "inf", "nan",  "one",
};

template <typename T>
void check_integer_type()
{
    constexpr bool is_signed = Limits<T>::is_signed;
    constexpr unsigned long long max = Limits<T>::max;
    constexpr unsigned long long min_magnitude = 0 - static_cast<unsigned long long>(Limits<T>::min);
    const T lowest = static_cast<T>(Limits<T>::min);
    const T highest = static_cast<T>(max);

    // The limits and one past them, in decimal and in hex of either case.
    for (unsigned base : {10u, 16u}) {
        for (bool upper : {false, true}) {
            check_value(text_of(max, false, base, upper), highest);
            check_failure<T>(text_of(max, false, base, upper).plus_one(base), range_text);
            if (is_signed) {
                check_value(text_of(min_magnitude, true, base, upper), lowest);
                check_failure<T>(text_of(min_magnitude, true, base, upper).plus_one(base), range_text);
            }
        }
    }
    check_value(Text("+").add_digits(max, 10), highest);
    check_value(Text("0000000000000000000000000000").add_digits(max, 10), highest);
    check_value(Text("0x0000000000000000000000000000").add_digits(max, 16), highest);
    check_value(Text("0"), T(0));
    check_value(Text("+0"), T(0));
    check_value(Text("0x0"), T(0));
    check_value(Text("007"), T(7));
    check_value(Text("0x7f"), T(127));
    check_value(Text("0X5a"), T(90));
    check_failure<T>(Text("99999999999999999999999999999999999999999999999999"), range_text);
    check_failure<T>(Text("0xffffffffffffffffffffffffffffffffffffffff"), range_text);
    // The text must be a number before its size counts.
    check_failure<T>(Text("99999999999999999999999999999999999999999999999999x"), nan_text);
    if (is_signed) {
        check_value(Text("-0"), T(0));
        check_value(Text("-1"), T(-1));
        check_value(Text("-0x7f"), T(-127));
    } else {
        check_failure<T>(Text("-0"), nan_text);
        check_failure<T>(Text("-1"), nan_text);
    }
    for (const char* text : not_numbers)
        check_failure<T>(Text(text), nan_text);
    // A zero character is a character like any other.
    Text zero;
    zero.chars[0] = '1';
    zero.len = 3;
    check_failure<T>(zero, nan_text);
}

TEST_CASE(every_integer_type_reads_to_its_limits_and_no_further)
{
    check_integer_type<signed char>();
    check_integer_type<short>();
    check_integer_type<int>();
    check_integer_type<long>();
    check_integer_type<long long>();
    check_integer_type<unsigned char>();
    check_integer_type<unsigned short>();
    check_integer_type<unsigned>();
    check_integer_type<unsigned long>();
    check_integer_type<unsigned long long>();
}

TEST_CASE(the_fixed_width_types_read_as_the_types_they_name)
{
    CHECK_EQ(parse<uint8_t>("255", 3).unwrap(), 255);
    CHECK_STR(parse<uint8_t>("256", 3).unwrap_err(), range_text);
    CHECK_EQ(parse<int8_t>("-128", 4).unwrap(), -128);
    CHECK_STR(parse<int8_t>("-129", 4).unwrap_err(), range_text);
    CHECK_STR(parse<uint64_t>("18446744073709551616", 20).unwrap_err(), range_text);
    CHECK_EQ(parse<uint64_t>("18446744073709551615", 20).unwrap(), UINT64_MAX);
    CHECK_EQ(parse<int64_t>("-9223372036854775808", 20).unwrap(), INT64_MIN);
    CHECK_EQ(parse<size_t>("0x10", 4).unwrap(), 16u);
}

// The bits of a double or float, to compare it exactly.
template <typename Bits, typename F>
Bits bits_of(F value)
{
    static_assert(sizeof(Bits) == sizeof(F), "the bits of the whole value");
    Bits bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A text and the bits of its correctly rounded double or float.
template <typename Bits>
struct BitsRow {
    const char* text;
    Bits bits;
};

template <typename F, typename Bits, size_t N>
void check_bits(const BitsRow<Bits> (&rows)[N])
{
    for (const BitsRow<Bits>& row : rows) {
        Text label = label_of<F>(Text(row.text));
        harness::Row labelled(label.chars);
        Result<F, const char*> r = parse<F>(row.text, strlen(row.text));
        if (CHECK(r.is_ok()))
            CHECK_EQ(bits_of<Bits>(r.unwrap()), row.bits);
    }
}

const BitsRow<uint64_t> doubles[] = {
    {"0", 0},
    {"-0", 0x8000000000000000},
    {"+1.5", 0x3ff8000000000000},
    {".5", 0x3fe0000000000000},
    {"5.", 0x4014000000000000},
    {"1e10", 0x4202a05f20000000},
    {"1E+10", 0x4202a05f20000000},
    {"0.1", 0x3fb999999999999a},
    {"0x1.8p3", 0x4028000000000000},
    {"0X1P-2", 0x3fd0000000000000},
    {"0x.8", 0x3fe0000000000000},
    {"0x1.p1", 0x4000000000000000},
    {"-0x0p5", 0x8000000000000000},
    {"1.e1", 0x4024000000000000},
    {"1e-99999999999999999999", 0},
    {"inf", 0x7ff0000000000000},
    {"-INFINITY", 0xfff0000000000000},
    {"+InF", 0x7ff0000000000000},
    // Ties to even, and just past the tie.
    {"9007199254740993", 0x4340000000000000},
    {"9007199254740995", 0x4340000000000002},
    {"9007199254740993.0000000000000000000001", 0x4340000000000001},
    {"1e23", 0x44b52d02c7e14af6},
    // The largest subnormal and the smallest normal, written to the digit
    // that decides between them.
    {"2.2250738585072011e-308", 0x000fffffffffffff},
    {"2.2250738585072012e-308", 0x0010000000000000},
    // The largest double, and the last text below the tie with infinity.
    {"1.7976931348623157e308", 0x7fefffffffffffff},
    {"1.7976931348623158e308", 0x7fefffffffffffff},
    // Underflow is no failure: the nearest subnormal, or a zero of the sign.
    {"4.9e-324", 0x0000000000000001},
    {"2.4703282292062328e-324", 0x0000000000000001},
    {"2.4703282292062327e-324", 0},
    {"1e-400", 0},
    {"-1e-400", 0x8000000000000000},
    {"1e-310", 0x000012688b70e62b},
    // Long texts, read through a block of their own.
    {"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
     0x2bcb5733cb32b111},
    {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
     0x547d42aea2879f2e},
};

const char* const double_failures[] = {
    "",      " 1",     "1 ",    "\t1",  "1,5",      "1.5.",          "..5",  ".",       "e5",        "1e",
    "1e+",   "+",      "-",     "--1",  "0x",       "0xg",           "in",   "infinit", "infinityy", "nan(",
    "nan(1", "nanx",   "1f",    "1.5d", "\xd9\xab", "1\xd9\xab\x35", "0x1p", "1e5x",    ".e1",       "0x.p1",
    "1e+-5", "nan()x", "0x1p+",
};

TEST_CASE(doubles_read_correctly_rounded)
{
    check_bits<double>(doubles);
    // A quiet NaN of the text's sign, whatever is in parentheses.
    const char* nans[] = {"nan", "NaN", "-nan", "+nan()", "nan(123)", "-NAN(0xff)", "nan(a_b)"};
    for (const char* text : nans) {
        harness::Row label(text);
        Result<double, const char*> r = parse<double>(text, strlen(text));
        if (CHECK(r.is_ok()))
            CHECK_EQ(bits_of<uint64_t>(r.unwrap()), text[0] == '-' ? 0xfff8000000000000 : 0x7ff8000000000000);
    }
}

TEST_CASE(doubles_too_large_are_out_of_range_and_non_numbers_are_refused)
{
    const char* too_large[] = {"1e309", "-1e309", "1.7976931348623159e308", "1e99999999999999999999", "0x1p1024"};
    for (const char* text : too_large)
        check_failure<double>(Text(text), range_text);
    for (const char* text : double_failures) {
        check_failure<double>(Text(text), nan_text);
        check_failure<float>(Text(text), nan_text);
    }
}

const BitsRow<uint32_t> floats[] = {
    {"0.1", 0x3dcccccd},
    {"-2.5", 0xc0200000},
    {"16777217", 0x4b800000},
    {"3.4028235e38", 0x7f7fffff},
    // Past the float tie just above 1, by less than a double can tell: read
    // through a double, it would round to 1.
    {"1.000000059604644775390626", 0x3f800001},
    {"1.4e-45", 0x00000001},
    {"1e-46", 0},
    {"inf", 0x7f800000},
};

TEST_CASE(floats_read_correctly_rounded_not_through_a_double)
{
    check_bits<float>(floats);
    const char* too_large[] = {"3.4028236e38", "1e39", "-1e39"};
    for (const char* text : too_large)
        check_failure<float>(Text(text), range_text);
}

// The bits of the double that the len characters at text read as.
uint64_t parsed_bits(const char* text, size_t len)
{
    Result<double, const char*> r = parse<double>(text, len);
    return CHECK(r.is_ok()) ? bits_of<uint64_t>(r.unwrap()) : 0;
}

// 9007199254740993 lies on the tie between two doubles; a 1 after 900
// zeros puts it above, beyond the digits that parse keeps of a text.
TEST_CASE(texts_longer_than_the_digits_kept_round_as_the_whole_text)
{
    static char text[1000];
    const char tie[] = "9007199254740993.";
    memcpy(text, tie, sizeof tie - 1);
    memset(text + sizeof tie - 1, '0', 900);
    size_t len = sizeof tie - 1 + 900;
    CHECK_EQ(parsed_bits(text, len), 0x4340000000000000u);
    text[len] = '1';
    CHECK_EQ(parsed_bits(text, len + 1), 0x4340000000000001u);
    // The same in hex: 2^53 + 1, then a 1 far below.
    const char hex_tie[] = "0x20000000000001.";
    memcpy(text, hex_tie, sizeof hex_tie - 1);
    memset(text + sizeof hex_tie - 1, '0', 900);
    len = sizeof hex_tie - 1 + 900;
    memcpy(text + len, "p0", 2);
    CHECK_EQ(parsed_bits(text, len + 2), 0x4340000000000000u);
    memcpy(text + len, "1p0", 3);
    CHECK_EQ(parsed_bits(text, len + 3), 0x4340000000000001u);
}

TEST_CASE(a_string_reads_as_its_characters)
{
    String number("-42");
    CHECK_EQ(parse<int>(number).unwrap(), -42);
    CHECK_EQ(parse<double>(number).unwrap(), -42.0);
    String with_zero = String::from_chars("4\0"
                                          "2",
                                          3);
    CHECK_STR(parse<int>(with_zero).unwrap_err(), nan_text);
    number.clear();
    CHECK_STR(parse<int>(number).unwrap_err(), nan_text);
    with_zero.clear();
}

// The text in a heap block of its own length, without a terminator, so that
// valgrind and the sanitizers see a read past it.
template <typename T>
Result<T, const char*> parse_exactly(const char* text, size_t len)
{
    char* block = static_cast<char*>(malloc(len));
    memcpy(block, text, len);
    Result<T, const char*> r = parse<T>(block, len);
    free(block);
    return r;
}

TEST_CASE(nothing_past_the_length_is_read)
{
    CHECK_EQ(parse_exactly<int>("123", 3).unwrap(), 123);
    CHECK_EQ(parse_exactly<unsigned>("0x1f", 4).unwrap(), 31u);
    CHECK_EQ(parse_exactly<double>("2.5", 3).unwrap(), 2.5);
    CHECK_EQ(parse_exactly<double>("1e5", 3).unwrap(), 1e5);
    CHECK_STR(parse_exactly<double>("1e", 2).unwrap_err(), nan_text);
    CHECK_EQ(parse<int>("12345", 2).unwrap(), 12);
    CHECK_EQ(parse<double>("1.25e3", 4).unwrap(), 1.25);
    CHECK_STR(parse<int>(nullptr, 0).unwrap_err(), nan_text);
    CHECK_STR(parse<double>(nullptr, 0).unwrap_err(), nan_text);
}

TEST_CASE(errno_is_left_as_it_was)
{
    const char* texts[] = {"1e999", "1e-999", "99999999999999999999", "12", "x"};
    for (const char* text : texts) {
        harness::Row row(text);
        errno = 1234;
        (void)parse<double>(text, strlen(text));
        (void)parse<float>(text, strlen(text));
        (void)parse<long long>(text, strlen(text));
        CHECK_EQ(errno, 1234);
    }
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
