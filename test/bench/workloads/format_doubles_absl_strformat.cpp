// Formats a line of eight varied doubles into a new std::string with
// absl::StrFormat, N times, and writes the last text.
#include <absl/strings/str_format.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "doubles.h"
#include "hide.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    double d[] = {DOUBLES};
    std::string out;
    for (long i = 0; i < n; ++i) {
        hide_in_memory(d);
        out = absl::StrFormat(DOUBLES_PRINTF, DOUBLES_OF(d));
    }
    std::puts(out.c_str());
    return 0;
}
