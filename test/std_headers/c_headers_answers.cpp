// What the C library's headers answer through their C++ names: std::byte,
// the types of <cstdint> and <cstddef>, <climits>'s limits, and <cmath>'s
// overloads (the type each call gives, and the value of those whose result
// every libc rounds exactly).

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "answers.h"

namespace {

// Calls the C library through its std:: names and prints the results, with most attention to which
// overload of a <cmath> function is chosen. The byte, type, limit and string answers come first as
// labelled values. The math answers then go through two macros: one prints the expression, its
// type and its value, the other only the expression and its type. Operands of evaluated math calls
// pass through a volatile copy, so the compiler cannot fold the calls away.
struct WithMembers {
    char c;
    double d;
    int i;
};

// The operands come through a volatile, so that each call is made when the
// program runs, in libc's libm.
template <typename T>
T at_run_time(T v)
{
    volatile T kept = v;
    return kept;
}

// R is deduced from the call's result, so the printed type name shows which overload was picked: a
// float operand that widened to double would show here. Floating results are printed as bytes,
// which keeps the sign of zero and every last bit.
template <typename R>
void math_line(const char* label, R result)
{
    put(label);
    put(" ");
    put(name_of<R>());
    put(" ");
    // Must be tested first: is_signed_v is true for floating types as well, and the signed branch
    // would cut off their fraction. bool is not signed, so it ends in the last branch as 0 or 1.
    if constexpr (std::is_floating_point_v<R>)
        put_bytes(&result, value_bytes<R>());
    else if constexpr (std::is_signed_v<R>)
        put_signed(static_cast<long long>(result));
    else
        put_unsigned(static_cast<unsigned long long>(result));
    end_line();
}

// The argument is turned into text unexpanded, so the label shows FP_ZERO and not its number. The
// wording of a call is therefore part of the output.
#define MATH(...) math_line(#__VA_ARGS__, __VA_ARGS__)

// The type alone, for the functions that glibc's static libm chooses the
// code of through _dl_x86_cpu_features, which a program linked dynamically
// does not have (floor, ceil, trunc, fma and the like).
#define MATH_TYPE(...)                         \
    do {                                       \
        put(#__VA_ARGS__);                     \
        put(" ");                              \
        put(name_of<decltype(__VA_ARGS__)>()); \
        end_line();                            \
    } while (false)

} // namespace

void print_c_headers()
{
    // The steps give 0xb4, 0xb5, 0xb1 and 0xa1, so the first line prints 161. The shift by 2 then
    // gives 40 and the complement 0x5e, which is 94.
    std::byte b{0x5a};
    b <<= 1;
    b |= std::byte{0x01};
    b &= std::byte{0xf3};
    b ^= std::byte{0x10};
    line("byte", std::to_integer<int>(b));
    line("byte shifted", std::to_integer<unsigned>(b >> 2));
    line("byte not", std::to_integer<unsigned char>(~b));
    line("byte sizeof", sizeof(std::byte));
    line("byte is_enum", std::is_enum_v<std::byte>);
    line("byte underlying", std::is_same_v<std::underlying_type_t<std::byte>, unsigned char>);
    line("size_t", std::is_same_v<std::size_t, decltype(sizeof 0)>);
    line("ptrdiff_t", std::is_same_v<std::ptrdiff_t, decltype(&b - &b)>);
    line("nullptr_t", std::is_same_v<std::nullptr_t, decltype(nullptr)>);
    line("max_align_t alignof", alignof(std::max_align_t));
    line("max_align_t sizeof", sizeof(std::max_align_t));
    // The offset includes the padding before d: 16 where double is aligned to 8, 12 where it is
    // aligned to 4.
    line("offsetof", offsetof(WithMembers, i));

    // Size times ten plus one if signed: int8_t gives 11, uint16_t 20, int32_t 41 and uint64_t 80.
    line("int8_t", sizeof(std::int8_t) * 10 + std::is_signed_v<std::int8_t>);
    line("uint16_t", sizeof(std::uint16_t) * 10 + std::is_signed_v<std::uint16_t>);
    line("int32_t", sizeof(std::int32_t) * 10 + std::is_signed_v<std::int32_t>);
    line("uint64_t", sizeof(std::uint64_t) * 10 + std::is_signed_v<std::uint64_t>);
    line("int_least8_t", sizeof(std::int_least8_t));
    line("intptr_t", sizeof(std::intptr_t) == sizeof(void*));
    line("intmax_t", sizeof(std::intmax_t));
    line("UINT32_MAX", UINT32_MAX);
    line("INT64_MIN", INT64_MIN);
    line("CHAR_BIT", CHAR_BIT);
    line("INT_MAX", INT_MAX);
    line("LONG_MIN", LONG_MIN);
    line("LLONG_MAX", LLONG_MAX);
    line("ULLONG_MAX", ULLONG_MAX);
    line("FLT_MANT_DIG", FLT_MANT_DIG);
    line("DBL_DIG", DBL_DIG);

    char text[16];
    std::strcpy(text, "freestd");
    line("strlen", std::strlen(text));
    // A pointer difference, so the index of the character: 4 in "freestd".
    line("strchr", std::strchr(text, 's') - text);
    line("memcmp", std::memcmp(text, "free", 4));
    // isdigit promises only a nonzero value for a digit, so it is reduced to true or false; the
    // raw number could differ between C libraries.
    line("isdigit", std::isdigit('7') != 0);
    line("toupper", std::toupper('q'));
    // Three operand types for three overloads: narrowing to the int version would go unseen with
    // values this small, but the long and long long calls must at least be unambiguous.
    line("abs int", std::abs(at_run_time(-3)));
    line("abs long", std::abs(at_run_time(-4L)));
    line("abs long long", std::abs(at_run_time(-5LL)));
    line("div long", std::div(at_run_time(17L), 5L).rem);
    line("strtol", std::strtol("-42", nullptr, 10));

    MATH(std::sqrt(at_run_time(2.0f)));
    MATH(std::sqrt(at_run_time(2.0)));
    MATH(std::sqrt(at_run_time(2.0L)));
    // An integer operand counts as double, so this has type double and value 3.
    MATH(std::sqrt(at_run_time(9)));
    MATH(std::abs(at_run_time(-2.5f)));
    MATH(std::fabs(at_run_time(-2)));
    // decltype does not evaluate its operand, so nothing is called and no volatile copy is needed.
    // An integer operand, as in ceil(2), still has to give double.
    MATH_TYPE(std::floor(-2.5f));
    MATH_TYPE(std::ceil(2.25L));
    MATH_TYPE(std::ceil(2));
    // Halves round away from zero whatever the rounding mode: 3 here, 3 for lround and -3 for
    // llround(-2.5).
    MATH(std::round(at_run_time(2.5)));
    MATH_TYPE(std::trunc(-2.75f));
    MATH(std::lround(at_run_time(2.5f)));
    MATH(std::llround(at_run_time(-2.5)));
    // float with int gives double, while the next line, float with float, stays float; both values
    // are 1.5.
    MATH(std::fmod(at_run_time(7.5f), 2));
    MATH(std::fmod(at_run_time(7.5f), 2.0f));
    // The quotient 3.5 is rounded to the even 4, so the result is 7 - 8 = -1, where fmod would
    // give 1. int with long double gives long double.
    MATH(std::remainder(at_run_time(7), 2.0L));
    MATH_TYPE(std::fma(2.0f, 3.0f, 1.0f));
    MATH_TYPE(std::fma(2, 3.0f, 1.0));
    MATH_TYPE(std::fma(2.0f, 3.0f, 1.0L));
    MATH(std::fmax(at_run_time(1.0f), 2));
    MATH(std::fmin(at_run_time(1.0f), -0.5f));
    // The sign comes from a negative zero, so the result is -3; a version that tested for less
    // than 0 would give 3.
    MATH(std::copysign(at_run_time(3.0), -0.0f));
    MATH(std::nextafter(at_run_time(1.0f), 2.0f));
    MATH(std::ldexp(at_run_time(1.5f), 4));
    MATH(std::scalbn(at_run_time(3), 2));
    MATH(std::ilogb(at_run_time(1024.0f)));
    int exponent = 0;
    // 48 is 0.75 times 2^6, so 6 is left in exponent. The next line reads it and has to stay after
    // this call.
    MATH(std::frexp(at_run_time(48.0f), &exponent));
    line("frexp exponent", exponent);
    float whole = 0;
    // Returns 0.25 and stores 3 through the pointer, for the line after it.
    MATH(std::modf(at_run_time(3.25f), &whole));
    line_bytes("modf whole", whole);
    MATH(std::fpclassify(at_run_time(0.0f)) == FP_ZERO);
    MATH(std::fpclassify(at_run_time(1)) == FP_NORMAL);
    MATH(std::isnan(at_run_time(__builtin_nanf(""))));
    MATH(std::isinf(at_run_time(-__builtin_inf())));
    MATH(std::isfinite(at_run_time(1)));
    // Half of FLT_MIN is subnormal: not zero, yet not normal either, so the answer is false.
    MATH(std::isnormal(at_run_time(FLT_MIN / 2)));
    MATH(std::signbit(at_run_time(-0.0)));
    MATH(std::signbit(at_run_time(-3)));
    // The mixed operands are brought to a common type before comparing, so 2 against 1.5f is true.
    // The two calls after it take a NaN, which is unordered with anything, and equal values, which
    // are not lessgreater.
    MATH(std::isgreater(at_run_time(2), 1.5f));
    MATH(std::isunordered(at_run_time(__builtin_nan("")), 1.0f));
    MATH(std::islessgreater(at_run_time(1.0L), 1));
}
