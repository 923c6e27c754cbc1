// Formats the demonstration line into a fmt::memory_buffer, N times.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    std::vector<int> v = {1, 2, 3, 4};
    size_t total = 0;
    for (long i = 0; i < n; ++i) {
        fmt::memory_buffer buf;
        // fmt::join puts the separator between elements but adds no brackets, so the pattern
        // supplies them. With {:f} giving 420.000000, each round adds 44 chars to total.
        fmt::format_to(std::back_inserter(buf), "Hello!!!! {}, {:f}, {}, [{}]", "meow", 420.0, 49, fmt::join(v, ", "));
        total += buf.size();
    }
    fmt::print("{}\n", total);
    return 0;
}
