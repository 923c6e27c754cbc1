// Formats a line of eight varied doubles into a buffer with fmt::format_to,
// N times, and writes the last text; the pattern compiled when built with
// COMPILED.
#include <cstdio>
#include <cstdlib>

#include "doubles.h"
#include "fmt_pattern.h"
#include "hide.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    double d[] = {DOUBLES};
    char buf[512] = "";
    for (long i = 0; i < n; ++i) {
        hide_in_memory(d);
        *fmt::format_to(buf, PATTERN(DOUBLES_FMT), DOUBLES_OF(d)) = '\0';
        touch(buf);
    }
    std::puts(buf);
    return 0;
}
