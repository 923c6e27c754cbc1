// fixed_text against libc's snprintf "%f", byte for byte, over families of
// doubles chosen where a conversion goes wrong: random bit patterns, values
// with fractions, subnormals, exact ties at the sixth decimal and their
// neighbours, values whose decimals are exact but for their lowest bits,
// values beside powers of ten and beside the points where the decimals carry
// into the integer part, and whole numbers to 2^64 and far beyond.
//
// Usage: test_fixed_point_vs_snprintf COUNT MODE [LOCALE] compares COUNT
// doubles, all families together, in the rounding mode MODE, and in LOCALE
// where one is named (for its decimal point).

#include <fenv.h>
#include <float.h>
#include <locale.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <internal/fixed_point>

#include "harness.h"
#include "rounding_modes.h"

namespace {

unsigned long total = 0;

// xorshift64*: a fixed, reproducible stream of 64-bit values.
struct Random {
    uint64_t state;

    uint64_t next()
    {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545f4914f6cdd1dull;
    }
    uint64_t below(uint64_t n) { return next() % n; }
};

double from_bits(uint64_t bits)
{
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

uint64_t to_bits(double d)
{
    uint64_t bits;
    memcpy(&bits, &d, sizeof bits);
    return bits;
}

// The double steps doubles from d, away from zero for positive steps and
// towards it for negative ones: its bit pattern moved by steps.
double step(double d, int steps)
{
    return from_bits(to_bits(d) + static_cast<uint64_t>(static_cast<int64_t>(steps)));
}

// A finite double of random sign, with the given biased exponent and a
// random mantissa.
double with_exponent(Random& r, uint64_t biased)
{
    return from_bits((r.next() & 0x800fffffffffffffull) | biased << 52);
}

double random_bits(Random& r)
{
    return from_bits(r.next());
}

// Magnitudes from 2^-30 to 2^70: the decimals and the integer part both
// carry digits.
double with_fraction(Random& r)
{
    return with_exponent(r, 1023 - 30 + r.below(100));
}

double subnormal(Random& r)
{
    return with_exponent(r, 0);
}

// t / 2^7 with t odd lies exactly half way between two sixth decimals; its
// neighbours a few steps away lie just beside the half.
double tie_or_beside(Random& r)
{
    uint64_t t = (r.next() >> (11 + r.below(53))) | 1;
    double tie = static_cast<double>(t) / 128.0;
    if (r.next() & 1)
        tie = -tie;
    return step(tie, static_cast<int>(r.below(7)) - 3);
}

// f / 2^k, whose six decimals are f * 15625 / 2^(k - 6), lies a few units of
// its lowest bits beside a sixth decimal, or beside the half between two,
// when f * 15625 = c (mod 2^(k - 6)) for a small c: there only the lowest
// bits of the product say which way it rounds.
double beside_exact_decimal(Random& r)
{
    // 15625's inverse modulo 2^64, by Newton's iteration.
    uint64_t inverse = 15625;
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - 15625 * inverse;
    for (;;) {
        int k = 45 + static_cast<int>(r.below(26));
        uint64_t target = r.below(33) - 16;
        if (r.next() & 1)
            target += uint64_t{1} << (k - 7);
        uint64_t f = target * inverse & ~uint64_t{0} >> (70 - k);
        if (f == 0 || f >> 53 != 0)
            continue;
        double d = static_cast<double>(f) * from_bits(static_cast<uint64_t>(1023 - k) << 52);
        return r.next() & 1 ? -d : d;
    }
}

// Beside 10^k and beside 10^k - 5e-7, where the decimals carry into the
// integer part, for k from low to high.
double beside_power_of_ten(Random& r, int low, int high)
{
    char text[32];
    snprintf(text, sizeof text, "1e%d", low + static_cast<int>(r.below(static_cast<uint64_t>(high - low + 1))));
    double power = strtod(text, nullptr);
    if (r.next() & 1)
        power -= 5e-7;
    double d = step(power, static_cast<int>(r.below(9)) - 4);
    return r.next() & 1 ? -d : d;
}

double beside_small_power_of_ten(Random& r)
{
    return beside_power_of_ten(r, -7, 22);
}

double beside_large_power_of_ten(Random& r)
{
    return beside_power_of_ten(r, 23, 308);
}

// Integers of 1 to 64 bits, and powers of two beside which they carry.
double whole_number_to_2_64(Random& r)
{
    if (r.next() & 1)
        return static_cast<double>(r.next() >> r.below(64));
    return step(static_cast<double>(uint64_t{1} << r.below(64)), static_cast<int>(r.below(5)) - 2);
}

// m * 2^e for every e from 64 on, and the largest double.
double whole_number_beyond_2_64(Random& r)
{
    if (r.below(8) == 0)
        return r.next() & 1 ? DBL_MAX : -DBL_MAX;
    return with_exponent(r, 1023 + 64 + r.below(960));
}

// Huge numbers cost libc far more than the rest, so they take a small share.
struct Family {
    const char* name;
    double (*make)(Random&);
    // The family's share of the count, in parts of 1000.
    unsigned long share;
};

const Family families[] = {
    {"random bit patterns", random_bits, 10},
    {"values with fractions", with_fraction, 410},
    {"a few bits beside an exact sixth decimal or half", beside_exact_decimal, 30},
    {"subnormals", subnormal, 50},
    {"ties at the sixth decimal and beside them", tie_or_beside, 300},
    {"beside powers of ten to 10^22", beside_small_power_of_ten, 100},
    {"beside powers of ten from 10^23", beside_large_power_of_ten, 10},
    {"whole numbers to 2^64", whole_number_to_2_64, 80},
    {"whole numbers beyond 2^64", whole_number_beyond_2_64, 10},
};

const RoundingMode* mode = nullptr;

// Compares count doubles of one family; reports the first few that differ.
void compare_family(const Family& family, unsigned long count, Random& r)
{
    int reported = 0;
    for (unsigned long i = 0; i < count && reported < 5; ++i) {
        double d = family.make(r);
        char actual[freestd::detail::fixed_text_max];
        char expected[freestd::detail::fixed_text_max + 1];
        size_t len = freestd::detail::fixed_text(d, actual);
        int expected_len = snprintf(expected, sizeof expected, "%f", d);
        if (len == static_cast<size_t>(expected_len) && memcmp(actual, expected, len) == 0)
            continue;
        char label[100];
        snprintf(label, sizeof label, "%s, %s, %a", family.name, mode->name, d);
        harness::Row row(label);
        CHECK_RANGE(actual, len, expected, static_cast<size_t>(expected_len));
        ++reported;
    }
}

TEST_CASE(same_as_snprintf)
{
    CHECK_EQ(fesetround(mode->mode), 0);
    Random r{0x9e3779b97f4a7c15ull + static_cast<uint64_t>(mode->mode)};
    for (const Family& family : families)
        compare_family(family, total * family.share / 1000, r);
    fesetround(FE_TONEAREST);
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
