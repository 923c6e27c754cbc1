#pragma once

// Doubles made from their bits, for the tests that compare texts of doubles
// over many generated ones.

#include <stdint.h>
#include <string.h>

#include "../unit/random.h"

inline double from_bits(uint64_t bits)
{
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

inline uint64_t to_bits(double d)
{
    uint64_t bits;
    memcpy(&bits, &d, sizeof bits);
    return bits;
}

// The double steps doubles from d, away from zero for positive steps and
// towards it for negative ones: its bit pattern moved by steps.
inline double step(double d, int steps)
{
    return from_bits(to_bits(d) + static_cast<uint64_t>(static_cast<int64_t>(steps)));
}

// A double of random sign, with the given biased exponent and a random
// mantissa.
inline double with_exponent(Random& r, uint64_t biased)
{
    return from_bits((r.next() & 0x800fffffffffffffull) | biased << 52);
}

inline double random_bits(Random& r)
{
    return from_bits(r.next());
}

inline double subnormal(Random& r)
{
    return with_exponent(r, 0);
}
