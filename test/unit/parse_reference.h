#pragma once

// What parse<T> must give for a text, from libc's own readers (strtoll,
// strtoull, strtod, strtof, in the C locale and the default rounding mode)
// and the rules that parse adds to them: the whole text is the number,
// leading white space is refused rather than skipped, '-' is no sign for an
// unsigned type, hex needs its "0x", a double or float is out of range where
// a number that is not an infinity reads as one (whether or not libc reports
// ERANGE), and a NaN is a NaN, whatever its sign and payload. The limits
// are the target's own, from <limits.h> and the compiler. Shared by the
// differential test and the fuzz target.

#include <internal/nearest_floating>
#include <result>

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

namespace reference {

template <typename T>
struct Limits;

#define REFERENCE_LIMITS(T, MIN, MAX)                  \
    template <>                                        \
    struct Limits<T> {                                 \
        static constexpr const char* name = #T;        \
        static constexpr bool is_signed = (MIN) < 0;   \
        static constexpr long long min = MIN;          \
        static constexpr unsigned long long max = MAX; \
    }

REFERENCE_LIMITS(signed char, SCHAR_MIN, SCHAR_MAX);
REFERENCE_LIMITS(short, SHRT_MIN, SHRT_MAX);
REFERENCE_LIMITS(int, INT_MIN, INT_MAX);
REFERENCE_LIMITS(long, LONG_MIN, LONG_MAX);
// NOTE: The compiler's limits for long long: picolibc 1.8's <limits.h>
// leaves them out in C++.
REFERENCE_LIMITS(long long, -__LONG_LONG_MAX__ - 1, __LONG_LONG_MAX__);
REFERENCE_LIMITS(unsigned char, 0, UCHAR_MAX);
REFERENCE_LIMITS(unsigned short, 0, USHRT_MAX);
REFERENCE_LIMITS(unsigned, 0, UINT_MAX);
REFERENCE_LIMITS(unsigned long, 0, ULONG_MAX);
REFERENCE_LIMITS(unsigned long long, 0, __LONG_LONG_MAX__ * 2ull + 1);
#undef REFERENCE_LIMITS

const char not_a_number[] = "Not a number";
const char out_of_range[] = "Out of range";

// The failure's text, or null and the value.
template <typename T>
struct Expected {
    const char* failure;
    T value;
};

inline bool is_c_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// text is the len characters to read followed by a terminator, which libc's
// readers need; zero characters before it count as characters.
template <typename T>
Expected<T> integer(const char* text, size_t len)
{
    if (len == 0 || is_c_space(text[0]) || (text[0] == '-' && !Limits<T>::is_signed))
        return {not_a_number, 0};
    const char* digits = text + (text[0] == '+' || text[0] == '-');
    int base = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X') ? 16 : 10;
    char* end = nullptr;
    errno = 0;
    bool beyond = false;
    T value = 0;
    if (Limits<T>::is_signed) {
        long long v = strtoll(text, &end, base);
        beyond = v < Limits<T>::min || v > static_cast<long long>(Limits<T>::max);
        value = static_cast<T>(v);
    } else {
        unsigned long long v = strtoull(text, &end, base);
        beyond = v > Limits<T>::max;
        value = static_cast<T>(v);
    }
    if (end != text + len)
        return {not_a_number, 0};
    if (errno == ERANGE || beyond)
        return {out_of_range, 0};
    return {nullptr, value};
}

// As integer, with strtod or strtof as read.
template <typename F>
Expected<F> floating(const char* text, size_t len, F (*read)(const char*, char**))
{
    if (len == 0 || is_c_space(text[0]))
        return {not_a_number, 0};
    char* end = nullptr;
    F value = read(text, &end);
    if (end != text + len)
        return {not_a_number, 0};
    const char* word = text + (text[0] == '+' || text[0] == '-');
    if (__builtin_isinf(value) && word[0] != 'i' && word[0] != 'I')
        return {out_of_range, 0};
    return {nullptr, value};
}

template <typename T>
bool same_value(T a, T b)
{
    return a == b;
}

// NOTE: Any two NaNs are the same: libcs differ on the sign of "-nan"
// (musl's is positive), as they do on the payload.
template <typename F>
bool same_floating(F a, F b)
{
    if (a != a && b != b)
        return true;
    return memcmp(&a, &b, sizeof(F)) == 0;
}

inline bool same_value(double a, double b)
{
    return same_floating(a, b);
}

inline bool same_value(float a, float b)
{
    return same_floating(a, b);
}

// Whether parse's result is the one expected: the same failure text, or
// the same value to the bit (the sign of a zero included), or a NaN.
template <typename T>
bool agrees(Result<T, const char*> r, const Expected<T>& expected)
{
    if (expected.failure != nullptr)
        return r.is_err() && strcmp(r.unwrap_err(), expected.failure) == 0;
    return r.is_ok() && same_value(r.unwrap(), expected.value);
}

// Whether the exact rounding of parse (see <internal/nearest_floating>),
// started steps units in the last place away from what libc's read gives for
// a text that is a number (or at zero or infinity, for steps beyond them),
// comes back to it. text is terminated after its len characters.
template <typename F, typename Bits>
bool rounding_agrees(const char* text, size_t len, F (*read)(const char*, char**),
                     F (*nearest)(const freestd::detail::FloatingText&, F), Bits infinity_bits, long long steps)
{
    freestd::detail::FloatingText t;
    if (!freestd::detail::read_floating_text(text, len, t) || t.kind != freestd::detail::FloatingText::Kind::number)
        return true;
    F expected = read(text, nullptr);
    if (__builtin_signbit(expected))
        expected = -expected;
    Bits bits;
    memcpy(&bits, &expected, sizeof bits);
    if (steps < 0)
        bits = static_cast<Bits>(-steps) > bits ? 0 : static_cast<Bits>(bits - static_cast<Bits>(-steps));
    else
        bits = static_cast<Bits>(steps) > infinity_bits - bits ? infinity_bits
                                                               : static_cast<Bits>(bits + static_cast<Bits>(steps));
    F candidate;
    memcpy(&candidate, &bits, sizeof candidate);
    F got = nearest(t, candidate);
    return memcmp(&got, &expected, sizeof got) == 0;
}

} // namespace reference
