// The conversions of style_line_freestd.cpp with fmt::format_to_n and the
// equivalent specs, N times; WHAT as there.
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    const char* what = argc > 2 ? argv[2] : "line";
    size_t total = 0;
    // Reused by every round: format_to_n writes at most these 128 chars, adds no terminator, and
    // returns in size the length of the whole text, even if cut.
    char buf[128];
    for (long i = 0; i < n; ++i) {
        // Unsigned multiplication wraps modulo 2^32, which scatters the values: i = 1 gives
        // 2654435761, i = 2 gives 1013904226.
        unsigned x = static_cast<unsigned>(i) * 2654435761u;
        double d = static_cast<double>(x) / 7919.0;
        // The name is compared again in each round, and one that matches no branch formats the
        // whole line.
        if (std::strcmp(what, "hex") == 0)
            total += fmt::format_to_n(buf, sizeof buf, "{:08x}", x).size;
        else if (std::strcmp(what, "align") == 0)
            total += fmt::format_to_n(buf, sizeof buf, "{:>10}", x).size;
        else if (std::strcmp(what, "fixed") == 0)
            total += fmt::format_to_n(buf, sizeof buf, "{:.2f}", d).size;
        else if (std::strcmp(what, "sci") == 0)
            total += fmt::format_to_n(buf, sizeof buf, "{:.3e}", d).size;
        else if (std::strcmp(what, "shortest") == 0)
            total += fmt::format_to_n(buf, sizeof buf, "{}", d).size;
        else
            total += fmt::format_to_n(buf, sizeof buf, "reg {:08x} id {:>10} took {:.2f} ms, rate {:.3e}, last {}", x,
                                      x, d, d, d)
                         .size;
    }
    fmt::print("{}\n", total);
    return 0;
}
