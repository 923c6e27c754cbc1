// The wrappers of <format/style> against libc's snprintf, byte for byte,
// through format_to: hex, upper_hex, oct and dec of every integer width
// against "%.*x", "%.*X", "%.*o" and "%.*d", bin against the same rule in
// base 2, the alignments of texts and integers against "%*s", "%-*s",
// "%*lld" and "%-*lld" (centring by its rule), join against the elements'
// texts with the separator between them (as fmt::join writes them), fixed
// against "%.*f" and sci against "%.*e" over families of doubles where a
// conversion goes wrong, with every decimal count from 0 to 17 and samples
// up to 1,100.
//
// Usage: test_style_vs_snprintf COUNT MODE [LOCALE] compares COUNT values of
// each wrapper in the rounding mode MODE, and in LOCALE where one is named;
// each mode takes values of its own, so that the modes' runs add up.

#include <fenv.h>
#include <float.h>
#include <locale.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <format/style>

#include "double_bits.h"
#include "harness.h"
#include "rounding_modes.h"

namespace {

unsigned long total = 0;

// The rounding mode of the run, which also picks its values.
const RoundingMode* mode = nullptr;

uint64_t seed_of(uint64_t base)
{
    return base + 0x9e3779b97f4a7c15ull * static_cast<uint64_t>(mode - rounding_modes);
}

// A digit count, decimal count or width: mostly 0 to 17, now and then up to
// limit.
size_t count_to(Random& r, size_t limit)
{
    return r.below(8) == 0 ? static_cast<size_t>(r.below(limit + 1)) : static_cast<size_t>(r.below(18));
}

// The text and length a wrapper gives, and snprintf's.
constexpr size_t text_room = 1600;

struct Texts {
    char actual[text_room];
    size_t actual_len;
    char expected[text_room];
    size_t expected_len;
};

int reported = 0;

// Reports a difference, the first few of a case.
void compare(const Texts& t, const char* label)
{
    if (t.actual_len == t.expected_len && memcmp(t.actual, t.expected, t.actual_len) == 0)
        return;
    if (++reported > 5)
        return;
    harness::Row row(label);
    CHECK_RANGE(t.actual, t.actual_len, t.expected, t.expected_len);
}

template <typename W>
void format_wrapper(Texts& t, W wrapper)
{
    t.actual_len = format_to(t.actual, sizeof t.actual, "{}", wrapper);
}

void snprintf_into(Texts& t, const char* pattern, int a, unsigned long long v)
{
    t.expected_len = static_cast<size_t>(snprintf(t.expected, sizeof t.expected, pattern, a, v));
}

// Base 2 by printf's rule for precision: at least digits digits, none for 0
// with 0 digits.
void binary_into(Texts& t, size_t digits, unsigned long long bits)
{
    char reversed[64];
    size_t n = 0;
    for (; bits != 0; bits >>= 1)
        reversed[n++] = static_cast<char>('0' + (bits & 1));
    size_t len = 0;
    for (; len + n < digits; ++len)
        t.expected[len] = '0';
    while (n > 0)
        t.expected[len++] = reversed[--n];
    t.expected_len = len;
}

// A random integer of T, its magnitude spread over every width.
template <typename T>
T random_integer(Random& r)
{
    return static_cast<T>(r.next() >> r.below(64));
}

template <typename T>
void compare_integers(Random& r, unsigned long count, const char* type)
{
    char label[80];
    Texts t;
    for (unsigned long i = 0; i < count; ++i) {
        T v = random_integer<T>(r);
        size_t digits = count_to(r, 70);
        int p = static_cast<int>(digits);
        auto bits = static_cast<unsigned long long>(v) & (~0ull >> (64 - 8 * sizeof(T)));
        snprintf(label, sizeof label, "%s %llu, %zu digits", type, bits, digits);
        format_wrapper(t, hex(v, digits));
        snprintf_into(t, "%.*llx", p, bits);
        compare(t, label);
        format_wrapper(t, upper_hex(v, digits));
        snprintf_into(t, "%.*llX", p, bits);
        compare(t, label);
        format_wrapper(t, oct(v, digits));
        snprintf_into(t, "%.*llo", p, bits);
        compare(t, label);
        format_wrapper(t, bin(v, digits));
        binary_into(t, digits, bits);
        compare(t, label);
        format_wrapper(t, dec(v, digits));
        if (static_cast<T>(-1) < static_cast<T>(0))
            t.expected_len =
                static_cast<size_t>(snprintf(t.expected, sizeof t.expected, "%.*lld", p, static_cast<long long>(v)));
        else
            snprintf_into(t, "%.*llu", p, bits);
        compare(t, label);
    }
}

TEST_CASE(integers_as_printf_writes_them)
{
    Random r{seed_of(0x243f6a8885a308d3ull)};
    reported = 0;
    unsigned long each = total / 10 + 1;
    compare_integers<char>(r, each, "char");
    compare_integers<signed char>(r, each, "signed char");
    compare_integers<unsigned char>(r, each, "unsigned char");
    compare_integers<short>(r, each, "short");
    compare_integers<unsigned short>(r, each, "unsigned short");
    compare_integers<int>(r, each, "int");
    compare_integers<unsigned>(r, each, "unsigned");
    compare_integers<long>(r, each, "long");
    compare_integers<unsigned long>(r, each, "unsigned long");
    compare_integers<long long>(r, each, "long long");
    compare_integers<unsigned long long>(r, each, "unsigned long long");
}

// The centred text by its rule: the odd fill on the right.
void centred_into(Texts& t, const char* text, size_t width, char fill)
{
    size_t len = strlen(text);
    size_t pad = width > len ? width - len : 0;
    memset(t.expected, fill, pad / 2);
    memcpy(t.expected + pad / 2, text, len);
    memset(t.expected + pad / 2 + len, fill, pad - pad / 2);
    t.expected_len = pad + len;
}

TEST_CASE(alignments_as_printf_pads_texts)
{
    Random r{seed_of(0x13198a2e03707344ull)};
    reported = 0;
    char label[120];
    char text[40];
    Texts t;
    for (unsigned long i = 0; i < total; ++i) {
        // A text, or an integer in hex whose text snprintf makes alike.
        unsigned long long v = random_integer<unsigned long long>(r);
        size_t digits = count_to(r, 20);
        size_t width = count_to(r, 300);
        int w = static_cast<int>(width);
        snprintf(text, sizeof text, "%.*llx", static_cast<int>(digits), v);
        snprintf(label, sizeof label, "\"%s\", width %zu", text, width);
        const char* plain = text;
        format_wrapper(t, align_right(plain, width));
        t.expected_len = static_cast<size_t>(snprintf(t.expected, sizeof t.expected, "%*s", w, text));
        compare(t, label);
        format_wrapper(t, align_right(hex(v, digits), width));
        compare(t, label);
        format_wrapper(t, align_left(hex(v, digits), width));
        t.expected_len = static_cast<size_t>(snprintf(t.expected, sizeof t.expected, "%-*s", w, text));
        compare(t, label);
        char fill = static_cast<char>('!' + r.below(90));
        format_wrapper(t, align_center(plain, width, fill));
        centred_into(t, text, width, fill);
        compare(t, label);
        // An integer, written behind its fill.
        auto n = static_cast<long long>(v) >> r.below(64);
        snprintf(label, sizeof label, "%lld, width %zu", n, width);
        format_wrapper(t, align_right(n, width));
        t.expected_len = static_cast<size_t>(snprintf(t.expected, sizeof t.expected, "%*lld", w, n));
        compare(t, label);
        format_wrapper(t, align_left(static_cast<unsigned long long>(n), width));
        t.expected_len = static_cast<size_t>(
            snprintf(t.expected, sizeof t.expected, "%-*llu", w, static_cast<unsigned long long>(n)));
        compare(t, label);
        format_wrapper(t, align_center(static_cast<int>(n), width, fill));
        snprintf(text, sizeof text, "%d", static_cast<int>(n));
        centred_into(t, text, width, fill);
        compare(t, label);
    }
}

// The elements' texts with the separator between them.
TEST_CASE(joins_as_fmt_join_writes_them)
{
    Random r{seed_of(0xbe5466cf34e90c6cull)};
    reported = 0;
    const char* separators[] = {", ", "", "-", " | "};
    Vec<long long> items;
    Texts t;
    for (unsigned long i = 0; i < total; ++i) {
        size_t n = static_cast<size_t>(r.below(8));
        const char* separator = separators[r.below(4)];
        t.expected_len = 0;
        for (size_t j = 0; j < n; ++j) {
            auto item = static_cast<long long>(r.next()) >> r.below(64);
            items.push(item);
            t.expected_len +=
                static_cast<size_t>(snprintf(t.expected + t.expected_len, sizeof t.expected - t.expected_len, "%s%lld",
                                             j == 0 ? "" : separator, item));
        }
        format_wrapper(t, join(items, separator));
        compare(t, separator);
        items.clear();
    }
}

// Magnitudes from 2^-60 to 2^70: decimals and whole digits both.
double with_fraction(Random& r)
{
    return with_exponent(r, 1023 - 60 + r.below(130));
}

// t / 2^k with t odd and k small lies exactly half way between two decimals
// of some place; its neighbours lie just beside it.
double tie_or_beside(Random& r)
{
    uint64_t t = (r.next() >> (11 + r.below(53))) | 1;
    double tie = static_cast<double>(t) / static_cast<double>(uint64_t{1} << r.below(20));
    if (r.next() & 1)
        tie = -tie;
    return step(tie, static_cast<int>(r.below(7)) - 3);
}

// Beside 10^k, where rounding carries into a new leading digit.
double beside_power_of_ten(Random& r)
{
    char text[32];
    snprintf(text, sizeof text, "1e%d", static_cast<int>(r.below(640)) - 320);
    double d = step(strtod(text, nullptr), static_cast<int>(r.below(9)) - 4);
    return r.next() & 1 ? -d : d;
}

// Short decimals (0.125, 2.5, 9.95), which land on or beside ties.
double short_decimal(Random& r)
{
    char text[32];
    snprintf(text, sizeof text, "%llue-%d", static_cast<unsigned long long>(r.below(100000)),
             static_cast<int>(r.below(8)));
    double d = strtod(text, nullptr);
    return r.next() & 1 ? -d : d;
}

double special(Random& r)
{
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             DBL_MAX,
                             DBL_MIN,
                             5e-324,
                             0.5,
                             9.5,
                             0.05,
                             1e22,
                             1e23,
                             __builtin_inf(),
                             -__builtin_inf(),
                             __builtin_nan(""),
                             -__builtin_nan("")};
    return values[r.below(sizeof values / sizeof values[0])];
}

struct Family {
    const char* name;
    double (*make)(Random&);
    // The family's share of the count, in parts of 1000.
    unsigned long share;
};

const Family families[] = {
    {"random bit patterns", random_bits, 100},
    {"values with fractions", with_fraction, 350},
    {"subnormals", subnormal, 30},
    {"ties and beside them", tie_or_beside, 250},
    {"beside powers of ten", beside_power_of_ten, 100},
    {"short decimals", short_decimal, 150},
    {"special values", special, 20},
};

void compare_doubles(const Family& family, unsigned long count, Random& r)
{
    char label[120];
    Texts t;
    for (unsigned long i = 0; i < count; ++i) {
        double d = family.make(r);
        // NOTE: Long texts cost snprintf far more: the largest counts are rare.
        size_t decimals = r.below(64) == 0 ? static_cast<size_t>(r.below(1101)) : count_to(r, 40);
        int p = static_cast<int>(decimals);
        snprintf(label, sizeof label, "%s, %a, %zu decimals", family.name, d, decimals);
        format_wrapper(t, sci(d, decimals));
        t.expected_len = static_cast<size_t>(snprintf(t.expected, sizeof t.expected, "%.*e", p, d));
        compare(t, label);
        format_wrapper(t, fixed(d, decimals));
        t.expected_len = static_cast<size_t>(snprintf(t.expected, sizeof t.expected, "%.*f", p, d));
        compare(t, label);
    }
}

TEST_CASE(fixed_and_sci_as_printf_writes_them)
{
    CHECK_EQ(fesetround(mode->mode), 0);
    Random r{seed_of(0xa4093822299f31d0ull)};
    for (const Family& family : families) {
        reported = 0;
        compare_doubles(family, total * family.share / 1000, r);
    }
    fesetround(FE_TONEAREST);
}

// A text longer than the buffer is cut and counted as snprintf cuts it.
TEST_CASE(cut_as_snprintf_cuts)
{
    Random r{seed_of(0x082efa98ec4e6c89ull)};
    reported = 0;
    for (unsigned long i = 0; i < total / 10 + 1; ++i) {
        double d = with_fraction(r);
        size_t decimals = count_to(r, 60);
        size_t size = static_cast<size_t>(r.below(40));
        char actual[64];
        char expected[64];
        size_t actual_len = format_to(actual, size, "<{}|{}>", fixed(d, decimals), align_left(hex(i, 3), 9));
        int expected_len = snprintf(expected, size, "<%.*f|%-9.3lx>", static_cast<int>(decimals), d, i);
        char label[80];
        snprintf(label, sizeof label, "%a, %zu decimals, size %zu", d, decimals, size);
        harness::Row row(label);
        CHECK_EQ(actual_len, static_cast<size_t>(expected_len));
        if (size > 0)
            CHECK_STR(actual, expected);
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (const RoundingMode& m : rounding_modes) {
        if ((argc == 3 || argc == 4) && strcmp(argv[2], m.name) == 0)
            mode = &m;
    }
    if (mode == nullptr) {
        fprintf(stderr, "usage: %s COUNT to-nearest|upward|downward|toward-zero [LOCALE]\n", argv[0]);
        return 2;
    }
    if (argc == 4 && setlocale(LC_ALL, argv[3]) == nullptr) {
        fprintf(stderr, "no locale %s\n", argv[3]);
        return 2;
    }
    total = strtoul(argv[1], nullptr, 10);
    return harness::run_enlisted();
}
