// Formats a 1,000-element std::vector<int> into a buffer with fmt::format_to,
// one call an element, N times, and writes the last text; the patterns
// compiled when built with COMPILED.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "array.h"
#include "fmt_pattern.h"
#include "hide.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000;
    std::vector<int> v;
    for (int k = 0; k < ARRAY_LEN; ++k)
        v.push_back(ARRAY_ELEMENT(k));
    static char buf[16384];
    for (long i = 0; i < n; ++i) {
        touch(v.data());
        char* end = fmt::format_to(buf, PATTERN("[{}"), v[0]);
        for (size_t k = 1; k < v.size(); ++k)
            end = fmt::format_to(end, PATTERN(", {}"), v[k]);
        end[0] = ']';
        end[1] = '\0';
        touch(buf);
    }
    std::puts(buf);
    return 0;
}
