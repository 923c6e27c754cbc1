// What <limits> answers: every member of numeric_limits for every
// arithmetic type, their cv-qualified forms and a type that is none.

#include <limits>

#include "answers.h"

namespace {

// A value of the type: an integer as its number, a floating value as its
// bytes (a NaN's payload and the sign of a zero count).
template <typename T>
void value_line(const char* member, T value)
{
    if constexpr (std::is_floating_point_v<T>)
        line_bytes(member, value);
    else
        line(member, value);
}

// Prints one block for T, headed by its name. T goes to numeric_limits with its const or volatile
// still on, so the block shows what the specialisation for that exact type answers. A type without
// a specialisation gets the primary template: false or 0 for the constants and T() for the values.
template <typename T>
void limits_of()
{
    using L = std::numeric_limits<T>;
    put("numeric_limits ");
    put(name_of<T>());
    end_line();
    line("is_specialized", L::is_specialized);
    line("digits", L::digits);
    line("digits10", L::digits10);
    line("max_digits10", L::max_digits10);
    line("is_signed", L::is_signed);
    line("is_integer", L::is_integer);
    line("is_exact", L::is_exact);
    line("radix", L::radix);
    line("min_exponent", L::min_exponent);
    line("min_exponent10", L::min_exponent10);
    line("max_exponent", L::max_exponent);
    line("max_exponent10", L::max_exponent10);
    line("has_infinity", L::has_infinity);
    line("has_quiet_NaN", L::has_quiet_NaN);
    line("has_signaling_NaN", L::has_signaling_NaN);
    // has_denorm here and round_style below are enumerations, so a cast turns them into plain
    // numbers for line.
    line("has_denorm", static_cast<int>(L::has_denorm));
    line("has_denorm_loss", L::has_denorm_loss);
    line("is_iec559", L::is_iec559);
    line("is_bounded", L::is_bounded);
    line("is_modulo", L::is_modulo);
    line("traps", L::traps);
    line("tinyness_before", L::tinyness_before);
    line("round_style", static_cast<int>(L::round_style));
    using V = std::remove_cv_t<T>;
    // The functions return the value without cv-qualifiers, and V is named explicitly so that
    // value_line is instantiated for the plain type even when T is, say, const volatile double.
    value_line<V>("min", L::min());
    value_line<V>("max", L::max());
    value_line<V>("lowest", L::lowest());
    value_line<V>("epsilon", L::epsilon());
    value_line<V>("round_error", L::round_error());
    value_line<V>("infinity", L::infinity());
    value_line<V>("quiet_NaN", L::quiet_NaN());
    value_line<V>("signaling_NaN", L::signaling_NaN());
    value_line<V>("denorm_min", L::denorm_min());
    // The members are constant expressions.
    constexpr V max = L::max();
    // Reaching this line at all proves max() usable in a constant expression; the number must
    // equal the max line above.
    value_line<V>("constexpr max", max);
}

template <typename... T>
void limits_of_each()
{
    (limits_of<T>(), ...);
}

} // namespace

void print_limits()
{
    limits_of_each<bool, char, signed char, unsigned char, wchar_t,
#ifdef __cpp_char8_t
                   char8_t,
#endif
                   char16_t, char32_t, short, unsigned short, int, unsigned, long, unsigned long, long long,
                   unsigned long long, float, double, long double, const int, volatile unsigned char,
                   const volatile double, const long double, Color>();
    // The weights pack five enumerators into one number: -1 * 1000 + 0 * 100 + 1 * 10 + 2 + 3
    // gives -985.
    line("float_round_style",
         std::round_indeterminate * 1000 + std::round_toward_zero * 100 + std::round_to_nearest * 10 +
             std::round_toward_infinity + std::round_toward_neg_infinity);
    // In the same way, -1 * 100 + 0 * 10 + 1 gives -99.
    line("float_denorm_style", std::denorm_indeterminate * 100 + std::denorm_absent * 10 + std::denorm_present);
}
