#pragma once

// The doubles and floats that shortest(d) is checked on, from a seed: every
// kind of value, the hard ones for a shortest-digits conversion among them.
// Shared by shortest_oracle, built with the ordinary toolchain and libfmt,
// and test_shortest_vs_fmt, built on freestd: C headers only.

#include <float.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "../unit/random.h"

struct ShortestValues {
    Random random;

    uint64_t next() { return random.next(); }

    // 1 in 4 of the values are floats.
    bool next_is_float() { return next() % 4 == 0; }

    // The bits of a double: random bit patterns; every exponent with few or
    // many mantissa bits; subnormals, tiny ones among them; short decimals
    // read back; integers, large and small; beside powers of ten; powers of
    // two and beside them, where the lower neighbour is closer; the largest
    // and smallest values and their neighbours.
    uint64_t next_double()
    {
        switch (next() % 9) {
        case 0:
            return next();
        case 1:
            return (next() & 0x800fffffffffffffull & ~(~0ull >> (12 + next() % 52))) | (next() % 2047) << 52;
        case 2:
            return next() % 2 == 0 ? next() & 0x800fffffffffffffull : next() % 2000;
        case 3: {
            char text[40];
            snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(next() % 10000000),
                     static_cast<int>(next() % 640) - 330);
            return bits_of(strtod(text, nullptr));
        }
        case 4:
            return bits_of(static_cast<double>(next() >> (next() % 64)));
        case 5: {
            char text[16];
            snprintf(text, sizeof text, "1e%d", static_cast<int>(next() % 640) - 323);
            return bits_of(strtod(text, nullptr)) + next() % 5 - 2;
        }
        case 6:
            return ((next() % 2046 + 1) << 52) + next() % 3 - 1;
        case 7: {
            const double extremes[] = {DBL_MAX, DBL_MIN, 5e-324};
            return bits_of(extremes[next() % 3]) + next() % 5 - 2;
        }
        default:
            return (next() % 2 == 0 ? 0x8000000000000000ull : 0) | bits_of(static_cast<double>(next() % 100000));
        }
    }

    // The bits of a float: random bit patterns, subnormals, powers of two and
    // beside them, beside powers of ten, the largest and their neighbours.
    uint32_t next_float()
    {
        switch (next() % 5) {
        case 0:
            return static_cast<uint32_t>(next());
        case 1:
            return static_cast<uint32_t>(next() % 0x800000);
        case 2:
            return static_cast<uint32_t>(((next() % 254 + 1) << 23) + next() % 3 - 1);
        case 3: {
            char text[16];
            snprintf(text, sizeof text, "1e%d", static_cast<int>(next() % 84) - 45);
            float f = strtof(text, nullptr);
            uint32_t bits;
            memcpy(&bits, &f, sizeof bits);
            return bits + static_cast<uint32_t>(next() % 5) - 2;
        }
        default:
            return 0x7f7fffff - static_cast<uint32_t>(next() % 3);
        }
    }

    static uint64_t bits_of(double d)
    {
        uint64_t bits;
        memcpy(&bits, &d, sizeof bits);
        return bits;
    }
};
