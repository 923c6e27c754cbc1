// Formats the demonstration line into a buffer with fmt::format_to, N times,
// and writes the last text; the pattern compiled when built with COMPILED.
#include <fmt/ranges.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fmt_pattern.h"
#include "hide.h"
#include "line.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    line_values in = demo_line;
    std::vector<int> v(std::begin(in.array), std::end(in.array));
    char buf[128] = "";
    for (long i = 0; i < n; ++i) {
        hide_in_memory(in);
        touch(v.data());
        *fmt::format_to(buf, PATTERN("Hello!!!! {}, {:f}, {}, [{}]"), in.name, in.real, in.count, fmt::join(v, ", ")) =
            '\0';
        touch(buf);
    }
    std::puts(buf);
    return 0;
}
