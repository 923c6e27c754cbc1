// Formats a 1,000-element std::vector<int> with fmt::join into a
// fmt::memory_buffer, N times.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000;
    std::vector<int> v;
    // The values run from -5000 to 999 * 37 - 5000 = 31963, so signs and lengths mix.
    for (int i = 0; i < 1000; ++i)
        v.push_back(i * 37 - 5000);
    size_t total = 0;
    for (long i = 0; i < n; ++i) {
        // Made anew each round, so size() below counts this round's text alone.
        fmt::memory_buffer buf;
        fmt::format_to(std::back_inserter(buf), "[{}]", fmt::join(v, ", "));
        total += buf.size();
    }
    fmt::print("{}\n", total);
    return 0;
}
