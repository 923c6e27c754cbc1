// What <bit> answers (C++20): every function over a table of values of
// each unsigned type, bit_cast and endian. Compiled as C++17 it prints
// nothing, as the header is empty.

#include <bit>

#include "answers.h"

#if __cplusplus > 201703L

#include <cstdint>
#include <limits>

namespace {

// Applies each <bit> function to a table of edge values, narrowed to each unsigned type in turn,
// and prints the results. The inner loop rotates each value by every count in the second table.
// print_bit runs the template for the five standard unsigned types and then prints bit_cast and
// endian answers once, as they do not depend on that type.
constexpr unsigned long long values[] = {0,
                                         1,
                                         2,
                                         3,
                                         5,
                                         0x7f,
                                         0x80,
                                         0xff,
                                         0x100,
                                         0x1234,
                                         0x7fff,
                                         0x8000,
                                         0xffff,
                                         0x12345678,
                                         0x7fffffff,
                                         0x80000000,
                                         0xffffffff,
                                         0x123456789abcdef0,
                                         0x8000000000000000,
                                         0xfffffffffffffffe,
                                         0xffffffffffffffff};
// A negative count rotates the other way and a count is taken modulo the width: for 8 bits, rotl
// by -9 equals rotr by 1, and by 100 equals rotl by 4.
constexpr int shifts[] = {-100, -9, -1, 0, 1, 3, 7, 8, 15, 16, 31, 32, 63, 64, 65, 100};

template <typename T>
void bits_of()
{
    // Also gives the bound for bit_ceil below: for 8 bits 0x80 is the highest power of two, so
    // 0x80 is asked and 0xff is not, its result being undefined.
    constexpr int digits = std::numeric_limits<T>::digits;
    put("bits of ");
    put(name_of<T>());
    end_line();
    for (unsigned long long v : values) {
        // Narrowing keeps the low bits, so entries can repeat: 0x100 becomes 0 for unsigned char,
        // and then countl_zero gives 8 and bit_floor 0.
        T x = static_cast<T>(v);
        line("x", x);
        line("popcount", std::popcount(x));
        line("countl_zero", std::countl_zero(x));
        line("countl_one", std::countl_one(x));
        line("countr_zero", std::countr_zero(x));
        line("countr_one", std::countr_one(x));
        line("has_single_bit", std::has_single_bit(x));
        line("bit_width", std::bit_width(x));
        line("bit_floor", std::bit_floor(x));
        // bit_ceil only where the result fits in T.
        if (x <= (T(1) << (digits - 1)))
            line("bit_ceil", std::bit_ceil(x));
        for (int s : shifts) {
            line("rotl", std::rotl(x, s));
            line("rotr", std::rotr(x, s));
        }
    }
    // Fails the build unless these functions also work in constant expressions.
    static_assert(std::popcount(T(0xff)) == 8 && std::rotl(T(1), 1) == 2 && std::bit_ceil(T(3)) == 4);
}

// Two 16-bit halves make 4 bytes, the size of std::uint32_t, as bit_cast demands equal sizes.
struct Halves {
    std::uint16_t low;
    std::uint16_t high;
};

} // namespace

void print_bit()
{
    bits_of<unsigned char>();
    bits_of<unsigned short>();
    bits_of<unsigned>();
    bits_of<unsigned long>();
    bits_of<unsigned long long>();
    line("bit_cast float", std::bit_cast<std::uint32_t>(1.5f));
    line("bit_cast double", std::bit_cast<std::uint64_t>(-0.0));
    // The pattern is a NaN with a payload bit set. It is printed as bytes, because a NaN equals
    // nothing and its payload would not show as a number.
    line_bytes("bit_cast to float", std::bit_cast<float>(std::uint32_t{0x7fc00001}));
    Halves h = std::bit_cast<Halves>(std::uint32_t{0x12345678});
    // Little-endian targets give 0x5678 here and 0x1234 for high; big-endian ones swap the two.
    line("bit_cast struct low", h.low);
    line("bit_cast struct high", h.high);
    constexpr std::uint32_t at_build = std::bit_cast<std::uint32_t>(2.0f);
    line("bit_cast constexpr", at_build);
    line("endian little", static_cast<int>(std::endian::little));
    line("endian big", static_cast<int>(std::endian::big));
    line("endian native", static_cast<int>(std::endian::native));
    line("endian native is little", std::endian::native == std::endian::little);
}

#else

// main calls print_bit under either standard, so C++17 needs this empty definition to link.
void print_bit()
{
}

#endif
