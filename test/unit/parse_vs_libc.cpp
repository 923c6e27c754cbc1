// parse against libc's strtoll, strtoull, strtod and strtof (see
// parse_reference.h) over generated texts, each read as every integer type,
// as a double and as a float: numbers near every type's limits in decimal
// and hex, runs of random digits, decimal and hex floating-point texts with
// exponents far beyond range, the words libc reads ("inf", "nan(...)"), and
// all of these with a character or two put in, changed or taken out. And
// the exact rounding that corrects a libc reader that is not correctly
// rounded, against libc's results, from candidates a few units off. Where
// libc's strtod or strtof is no correctly rounded reference (picolibc,
// newlib), the cases of doubles and floats are skipped by name.
//
// Usage: test_parse_vs_libc [COUNT [LOCALE]] reads COUNT texts (GENERATED_TEXTS
// when none is named), in LOCALE where one is named: parse reads the C
// locale's numbers in any locale, so the references are taken in "C".

#include <parse>

#include <locale.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "harness.h"
#include "parse_reference.h"
#include "random.h"

namespace {

unsigned long total = GENERATED_TEXTS;
const char* locale = nullptr;

char pick(Random& r, const char* chars)
{
    return chars[r.below(strlen(chars))];
}

// A generated text, terminated after its len characters for libc's readers.
struct Text {
    char chars[112];
    size_t len;

    void add(char c)
    {
        if (len < sizeof chars - 1)
            chars[len++] = c;
    }
    void add(const char* s)
    {
        while (*s != '\0')
            add(*s++);
    }
    void add_digits(uint64_t value, unsigned base)
    {
        char reversed[24];
        size_t n = 0;
        do {
            reversed[n++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value > 0);
        while (n > 0)
            add(reversed[--n]);
    }
};

void add_sign(Random& r, Text& t)
{
    size_t kind = r.below(8);
    if (kind == 0)
        t.add('+');
    else if (kind <= 2)
        t.add('-');
}

void add_random_digits(Random& r, Text& t, const char* digits, size_t most)
{
    for (size_t n = r.below(most) + 1; n > 0; --n)
        t.add(pick(r, digits));
}

// Where the integer types end: 2^k near the limits of 8, 16, 32 and 64 bits.
void near_a_limit(Random& r, Text& t)
{
    const unsigned powers[] = {7, 8, 15, 16, 31, 32, 63, 64};
    unsigned k = powers[r.below(8)];
    uint64_t magnitude = k == 64 ? ~uint64_t(0) : uint64_t(1) << k;
    magnitude += static_cast<uint64_t>(r.below(5)) - 2;
    add_sign(r, t);
    if (r.one_in(8))
        t.add("00");
    if (r.one_in(2)) {
        t.add(r.one_in(2) ? "0x" : "0X");
        t.add_digits(magnitude, 16);
    } else {
        t.add_digits(magnitude, 10);
    }
    // One past the largest unsigned long long, and beyond.
    if (k == 64 && r.one_in(4))
        t.add(pick(r, "0123456789"));
}

void random_integer(Random& r, Text& t)
{
    add_sign(r, t);
    if (r.one_in(3)) {
        t.add(r.one_in(2) ? "0x" : "0X");
        add_random_digits(r, t, "0123456789abcdefABCDEF", 20);
    } else {
        add_random_digits(r, t, "0123456789", 24);
    }
}

void add_exponent(Random& r, Text& t, char letter)
{
    t.add(r.one_in(2) ? letter : static_cast<char>(letter - 32));
    add_sign(r, t);
    const size_t digits[] = {1, 2, 3, 4, 6};
    add_random_digits(r, t, "0123456789", digits[r.below(5)]);
}

void decimal_floating(Random& r, Text& t)
{
    add_sign(r, t);
    if (!r.one_in(4))
        add_random_digits(r, t, "0123456789", 20);
    t.add('.');
    if (!r.one_in(4))
        add_random_digits(r, t, "0123456789", 24);
    if (r.one_in(2))
        add_exponent(r, t, 'e');
}

void hex_floating(Random& r, Text& t)
{
    add_sign(r, t);
    t.add(r.one_in(2) ? "0x" : "0X");
    add_random_digits(r, t, "0123456789abcdefABCDEF", 16);
    if (r.one_in(2)) {
        t.add('.');
        add_random_digits(r, t, "0123456789abcdef", 14);
    }
    if (!r.one_in(4))
        add_exponent(r, t, 'p');
}

void word(Random& r, Text& t)
{
    const char* words[] = {"inf", "infinity", "nan", "nan()", "nan(123)", "nan(0x1f)", "nan(a_b9)", "infin"};
    add_sign(r, t);
    for (const char* c = words[r.below(8)]; *c != '\0'; ++c)
        t.add(*c >= 'a' && *c <= 'z' && r.one_in(2) ? static_cast<char>(*c - 'a' + 'A') : *c);
}

// A character or two put in, changed or taken out: stray characters, the
// characters of other numbers, white space, zero characters, ',' and the
// bytes of the Arabic decimal separator.
void mutate(Random& r, Text& t)
{
    const char strays[] = " \t\n,._+-xXeEpP0123456789afAFinINnN()\xd9\xab\xa0\x80";
    for (size_t edits = r.below(2) + 1; edits > 0; --edits) {
        size_t at = r.below(t.len + 1);
        char c = r.one_in(16) ? '\0' : strays[r.below(sizeof strays - 1)];
        size_t kind = r.below(3);
        if (kind == 0 && t.len < sizeof t.chars - 1) {
            memmove(t.chars + at + 1, t.chars + at, t.len - at);
            t.chars[at] = c;
            ++t.len;
        } else if (kind == 1 && at < t.len) {
            t.chars[at] = c;
        } else if (at < t.len) {
            memmove(t.chars + at, t.chars + at + 1, t.len - at - 1);
            --t.len;
        }
    }
}

void generate(Random& r, Text& t)
{
    t.len = 0;
    void (*const families[])(Random&, Text&) = {near_a_limit, random_integer, decimal_floating, hex_floating, word};
    families[r.below(5)](r, t);
    if (r.one_in(3))
        mutate(r, t);
    t.chars[t.len] = '\0';
}

// What every integer type gives for one text, and what double and float do.
struct IntegerAnswers {
    reference::Expected<signed char> sc;
    reference::Expected<short> s;
    reference::Expected<int> i;
    reference::Expected<long> l;
    reference::Expected<long long> ll;
    reference::Expected<unsigned char> uc;
    reference::Expected<unsigned short> us;
    reference::Expected<unsigned> u;
    reference::Expected<unsigned long> ul;
    reference::Expected<unsigned long long> ull;
};

struct FloatingAnswers {
    reference::Expected<double> d;
    reference::Expected<float> f;
};

unsigned long mismatches = 0;

template <typename T>
void compare(const Text& t, const char* type, const reference::Expected<T>& expected)
{
    Result<T, const char*> r = parse<T>(t.chars, t.len);
    bool same = reference::agrees(r, expected);
    if (same || ++mismatches > 20)
        return;
    char label[160];
    size_t n = strlen(type);
    memcpy(label, type, n);
    label[n++] = ':';
    label[n++] = ' ';
    memcpy(label + n, t.chars, t.len + 1);
    harness::Row row(label);
    CHECK_STR(r.is_ok() ? "a number" : r.unwrap_err(), expected.failure == nullptr ? "a number" : expected.failure);
    CHECK(same);
}

struct Integers {
    static IntegerAnswers expected(const Text& t)
    {
        using reference::integer;
        return {integer<signed char>(t.chars, t.len),
                integer<short>(t.chars, t.len),
                integer<int>(t.chars, t.len),
                integer<long>(t.chars, t.len),
                integer<long long>(t.chars, t.len),
                integer<unsigned char>(t.chars, t.len),
                integer<unsigned short>(t.chars, t.len),
                integer<unsigned>(t.chars, t.len),
                integer<unsigned long>(t.chars, t.len),
                integer<unsigned long long>(t.chars, t.len)};
    }

    static bool is_number(const IntegerAnswers& a) { return a.ll.failure == nullptr || a.ull.failure == nullptr; }

    static void compare_all(const Text& t, const IntegerAnswers& a)
    {
        compare(t, "signed char", a.sc);
        compare(t, "short", a.s);
        compare(t, "int", a.i);
        compare(t, "long", a.l);
        compare(t, "long long", a.ll);
        compare(t, "unsigned char", a.uc);
        compare(t, "unsigned short", a.us);
        compare(t, "unsigned", a.u);
        compare(t, "unsigned long", a.ul);
        compare(t, "unsigned long long", a.ull);
    }
};

struct Floating {
    static FloatingAnswers expected(const Text& t)
    {
        return {reference::floating(t.chars, t.len, strtod), reference::floating(t.chars, t.len, strtof)};
    }

    static bool is_number(const FloatingAnswers& a) { return a.d.failure == nullptr; }

    static void compare_all(const Text& t, const FloatingAnswers& a)
    {
        compare(t, "double", a.d);
        compare(t, "float", a.f);
    }
};

// Texts in batches: the references of a batch are taken in the C locale,
// then the batch is read in the locale under test.
constexpr size_t batch = 1024;
Text texts[batch];

template <typename Kind, typename Answers>
void compare_with_libc()
{
    static Answers answers[batch];
    Random r{0x9e3779b97f4a7c15ull};
    unsigned long numbers = 0;
    mismatches = 0;
    for (unsigned long done = 0; done < total; done += batch) {
        size_t n = total - done < batch ? total - done : batch;
        if (locale != nullptr)
            setlocale(LC_ALL, "C");
        for (size_t i = 0; i < n; ++i) {
            generate(r, texts[i]);
            answers[i] = Kind::expected(texts[i]);
            numbers += Kind::is_number(answers[i]);
        }
        if (locale != nullptr)
            setlocale(LC_ALL, locale);
        for (size_t i = 0; i < n; ++i)
            Kind::compare_all(texts[i], answers[i]);
    }
    // A good share of the texts are numbers, so that the comparison is not
    // of failures alone.
    CHECK(numbers > total / 4);
    CHECK_EQ(mismatches, 0ul);
}

// NOTE: picolibc's strtod and strtof, and newlib's strtof, are not correctly
// rounded (parse corrects them), so they are no reference; both libcs
// define _NEWLIB_VERSION.
#ifdef _NEWLIB_VERSION
constexpr const char* no_floating_reference = "this libc's strtod or strtof is not correctly rounded: no reference";
#else
constexpr const char* no_floating_reference = nullptr;
#endif

TEST_CASE(integers_read_as_strtoll_and_strtoull_read_them_in_the_c_locale)
{
    compare_with_libc<Integers, IntegerAnswers>();
}

TEST_CASE(doubles_and_floats_read_as_strtod_and_strtof_read_them_in_the_c_locale)
{
    if (no_floating_reference != nullptr)
        return harness::skip_case(no_floating_reference);
    compare_with_libc<Floating, FloatingAnswers>();
}

template <typename F, typename Bits>
void check_nearest(const Text& text, F (*read)(const char*, char**),
                   F (*nearest)(const freestd::detail::FloatingText&, F), Bits infinity_bits, Random& r)
{
    // Mostly a few units off, as a reader is; now and then from zero or
    // from infinity.
    long long steps = static_cast<long long>(r.below(7)) - 3;
    if (r.one_in(16))
        steps = r.one_in(2) ? -(1ll << 62) : 1ll << 62;
    if (!reference::rounding_agrees(text.chars, text.len, read, nearest, infinity_bits, steps) && ++mismatches <= 20) {
        harness::Row row(text.chars);
        CHECK(false);
    }
}

TEST_CASE(the_exact_rounding_corrects_a_candidate_a_few_units_off)
{
    if (no_floating_reference != nullptr)
        return harness::skip_case(no_floating_reference);
    Random r{7};
    mismatches = 0;
    // libc's readers give the expected values in the C locale.
    if (locale != nullptr)
        setlocale(LC_ALL, "C");
    void (*const families[])(Random&, Text&) = {decimal_floating, hex_floating};
    for (unsigned long done = 0; done < total / 4; ++done) {
        Text& text = texts[0];
        text.len = 0;
        families[r.below(2)](r, text);
        text.chars[text.len] = '\0';
        check_nearest<double, uint64_t>(text, strtod, freestd::detail::nearest_double, 0x7ff0000000000000, r);
        check_nearest<float, uint32_t>(text, strtof, freestd::detail::nearest_float, 0x7f800000, r);
    }
    CHECK_EQ(mismatches, 0ul);
}

} // namespace

int main(int argc, char** argv)
{
    // NOTE: Arguments are read only where a process has them: qemu's
    // semihosting hands a bare-metal program the kernel's path as one.
#ifdef __linux__
    if (argc > 1)
        total = strtoul(argv[1], nullptr, 10);
    if (argc > 2) {
        locale = argv[2];
        if (setlocale(LC_ALL, locale) == nullptr) {
            fprintf(stderr, "no locale %s\n", locale);
            return 2;
        }
    }
#else
    (void)argc;
    (void)argv;
#endif
    return harness::run_enlisted();
}
