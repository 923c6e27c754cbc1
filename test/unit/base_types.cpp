// The Formatter cases for single values.

#include <format/base_types>

#include <float.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "harness.h"

namespace {

template <typename T>
void check_text(T val, const char* expected)
{
    String text = Formatter<T>::fmt_to_str(val);
    CHECK_STR(text.as_cstr(), expected);
    CHECK_EQ(text.len(), strlen(expected));
    text.clear();
}

void int_is_decimal()
{
    struct {
        int val;
        const char* text;
    } const rows[] = {{49, "49"}, {0, "0"}, {-7, "-7"}, {INT_MIN, "-2147483648"}, {INT_MAX, "2147483647"}};
    for (const auto& row : rows) {
        harness::Row label(row.text);
        check_text(row.val, row.text);
    }
}

void double_is_fixed_point_with_six_decimals()
{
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

void longest_doubles_keep_every_digit()
{
    const double rows[] = {DBL_MAX, -DBL_MAX, 1.2345e100};
    for (double val : rows) {
        char expected[400];
        int n = snprintf(expected, sizeof expected, "%f", val);
        harness::Row label(expected);
        CHECK(n > 100);
        CHECK_EQ(strlen(expected), size_t(n));
        check_text(val, expected);
    }
    char longest[400];
    snprintf(longest, sizeof longest, "%f", -DBL_MAX);
    CHECK_EQ(strlen(longest), 317u);
    CHECK_STR(longest + 310, ".000000");
}

void text_is_copied()
{
    check_text<const char*>("meow", "meow");
    check_text<const char*>("", "");
    check_text<const char*>(nullptr, "(null)");

    char source[] = "abc";
    String text = Formatter<const char*>::fmt_to_str(source);
    source[0] = 'X';
    CHECK_STR(text.as_cstr(), "abc");
}

void string_case_has_storage_of_its_own()
{
    String source("seventeen chars..");
    String text = Formatter<String>::fmt_to_str(source);
    CHECK_STR(text.as_cstr(), "seventeen chars..");
    CHECK(text.as_cstr() != source.as_cstr());
    source.clear();
    CHECK_STR(text.as_cstr(), "seventeen chars..");
}

const harness::Case cases[] = {
    {"int is decimal", int_is_decimal},
    {"double is fixed point with six decimals", double_is_fixed_point_with_six_decimals},
    {"longest doubles keep every digit", longest_doubles_keep_every_digit},
    {"text is copied", text_is_copied},
    {"string case has storage of its own", string_case_has_storage_of_its_own},
};

} // namespace

int main()
{
    return harness::run(cases);
}
