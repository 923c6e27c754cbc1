// The reference for shortest(d): {fmt}'s "{}" of the doubles and floats of
// shortest_values.h, one a line as "d BITS TEXT" or "f BITS TEXT", BITS in
// hex. Built with the ordinary toolchain and libfmt, as a test oracle only;
// its lines are read by test_shortest_vs_fmt, which is built on freestd.
//
// Usage: shortest_oracle COUNT SEED

#include <fmt/format.h>

#include "shortest_values.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s COUNT SEED\n", argv[0]);
        return 2;
    }
    unsigned long count = strtoul(argv[1], nullptr, 10);
    ShortestValues values{{strtoull(argv[2], nullptr, 10)}};
    for (unsigned long i = 0; i < count; ++i) {
        if (values.next_is_float()) {
            uint32_t bits = values.next_float();
            float f;
            memcpy(&f, &bits, sizeof f);
            fmt::print("f {:x} {}\n", bits, f);
        } else {
            uint64_t bits = values.next_double();
            double d;
            memcpy(&d, &bits, sizeof d);
            fmt::print("d {:x} {}\n", bits, d);
        }
    }
    return 0;
}
