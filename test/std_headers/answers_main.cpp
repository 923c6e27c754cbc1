// Prints every section's answers. See answers.h.

#include <stdio.h>

#include "answers.h"

// Writes to stdout through small text, number and byte helpers that the sections share, while main
// calls one printer per section in a fixed order.
void put(const char* text)
{
    fputs(text, stdout);
}

void put_unsigned(unsigned long long v)
{
    // Room for the 20 digits of 2^64 - 1 and the NUL, filled from the end because the lowest digit
    // comes out first.
    char digits[24];
    char* p = digits + sizeof digits;
    *--p = '\0';
    // The body runs once even for 0, which prints "0".
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    put(p);
}

void put_signed(long long v)
{
    if (v < 0) {
        put("-");
        // Negated as unsigned, because the lowest long long has no positive counterpart.
        put_unsigned(0 - static_cast<unsigned long long>(v));
    } else {
        put_unsigned(static_cast<unsigned long long>(v));
    }
}

// Bytes go out in memory order, so 1.0f prints as 0000803f on a little-endian target.
void put_bytes(const void* p, size_t n)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
        putchar("0123456789abcdef"[bytes[i] >> 4]);
        putchar("0123456789abcdef"[bytes[i] & 15]);
    }
}

void cell(const char* label, size_t i, size_t j)
{
    put(label);
    put(" ");
    put_unsigned(i);
    put(" ");
    put_unsigned(j);
    put(" ");
}

void end_line()
{
    putchar('\n');
}

int main()
{
    print_type_traits();
    print_concepts();
    print_limits();
    print_bit();
    print_utility();
    print_atomic();
    print_compare();
    print_c_headers();
    return 0;
}
