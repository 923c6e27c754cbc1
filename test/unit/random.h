#pragma once

// xorshift64*: a fixed, reproducible stream of 64-bit values, from which the
// tests that compare over many generated inputs make them.

#include <stddef.h>
#include <stdint.h>

struct Random {
    uint64_t state;

    uint64_t next()
    {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545f4914f6cdd1dull;
    }

    // A value below n, which is not 0.
    size_t below(size_t n) { return static_cast<size_t>(next() % n); }

    bool one_in(size_t n) { return below(n) == 0; }
};
