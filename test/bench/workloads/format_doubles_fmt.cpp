// Formats a line of eight varied doubles into a fmt::memory_buffer, N times.
#include <fmt/format.h>

#include <cstdlib>
#include <iterator>

#include "doubles.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    size_t total = 0;
    for (long i = 0; i < n; ++i) {
        fmt::memory_buffer buf;
        fmt::format_to(std::back_inserter(buf), DOUBLES_FMT, DOUBLES);
        total += buf.size();
    }
    fmt::print("{}\n", total);
    return 0;
}
