// shortest(d) against {fmt}'s "{}", byte for byte, over the lines that
// shortest_oracle writes on standard input ("d BITS TEXT" or "f BITS TEXT"),
// and against the read-back property: strtod (strtof for a float) of the
// text gives the same value again, and no text one digit shorter does.
// Where the oracle cannot run, the same values are made here from the seed
// and checked against the property alone.
//
// Usage: test_shortest_vs_fmt             compares the oracle's lines
//        test_shortest_vs_fmt COUNT SEED  checks COUNT values of the seed

#include <math.h>

#include <format/style>

#include "harness.h"
#include "shortest_values.h"

namespace {

unsigned long count = 0;
uint64_t seed = 0;

// The digits of a text without its sign, point, exponent and the zeros that
// lead or end them.
size_t significant_digits(const char* text)
{
    const char* first = text;
    while (*first != '\0' && (*first < '1' || *first > '9') && *first != 'e')
        ++first;
    size_t n = 0;
    size_t last = 0;
    for (const char* p = first; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            ++n;
            if (*p != '0')
                last = n;
        }
    }
    return last;
}

double read_back(const char* text, bool single)
{
    return single ? static_cast<double>(strtof(text, nullptr)) : strtod(text, nullptr);
}

// Whether some text of digits - 1 significant digits reads back as d: its
// "%.*e" in each direction of the last digit.
bool shorter_reads_back(double d, size_t digits, bool single)
{
    if (digits <= 1)
        return false;
    char text[64];
    snprintf(text, sizeof text, "%.*e", static_cast<int>(digits - 2), d);
    return read_back(text, single) == d;
}

int reported = 0;

// Checks the text of the value with these bits, and {fmt}'s text of it
// where expected is not null.
void check(uint64_t bits, bool single, const char* expected)
{
    double d;
    char actual[64];
    size_t len;
    if (single) {
        auto fbits = static_cast<uint32_t>(bits);
        float f;
        memcpy(&f, &fbits, sizeof f);
        d = static_cast<double>(f);
        len = format_to(actual, sizeof actual, "{}", shortest(f));
    } else {
        memcpy(&d, &bits, sizeof d);
        len = format_to(actual, sizeof actual, "{}", shortest(d));
    }
    bool same = expected == nullptr || (len == strlen(expected) && memcmp(actual, expected, len) == 0);
    bool reads_back = true;
    bool shortest_text = true;
    if (isfinite(d)) {
        double back = read_back(actual, single);
        reads_back = back == d && signbit(back) == signbit(d);
        shortest_text = d == 0 || !shorter_reads_back(d, significant_digits(actual), single);
    }
    if ((same && reads_back && shortest_text) || ++reported > 10)
        return;
    char label[48];
    snprintf(label, sizeof label, "%c %llx", single ? 'f' : 'd', static_cast<unsigned long long>(bits));
    harness::Row row(label);
    if (expected != nullptr)
        CHECK_STR(actual, expected);
    CHECK(reads_back);
    CHECK(shortest_text);
}

TEST_CASE(same_as_fmt_and_reads_back)
{
    if (count > 0) {
        ShortestValues values{{seed}};
        for (unsigned long i = 0; i < count; ++i) {
            bool single = values.next_is_float();
            check(single ? values.next_float() : values.next_double(), single, nullptr);
        }
        return;
    }
    char line[128];
    unsigned long lines = 0;
    while (fgets(line, sizeof line, stdin) != nullptr) {
        ++lines;
        char kind;
        unsigned long long bits;
        char expected[64];
        if (sscanf(line, "%c %llx %63s", &kind, &bits, expected) != 3) {
            CHECK_STR(line, "a line of the oracle");
            break;
        }
        check(bits, kind == 'f', expected);
    }
    CHECK(lines > 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3) {
        count = strtoul(argv[1], nullptr, 10);
        seed = strtoull(argv[2], nullptr, 10);
    }
    return harness::run_enlisted();
}
