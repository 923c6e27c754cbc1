// Formats the demonstration line into a std::string with abseil, N times,
// and writes the last text: with absl::StrAppend into a string that keeps its
// storage from one round to the next, the double with absl::StrAppendFormat
// (StrAppend's is not "%f"), or, built with STRFORMAT, into a new string from
// absl::StrFormat.
#include <absl/strings/str_cat.h>
#include <absl/strings/str_format.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "hide.h"
#include "line.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    line_values in = demo_line;
    std::string out;
    for (long i = 0; i < n; ++i) {
        hide_in_memory(in);
#ifdef STRFORMAT
        out = absl::StrFormat(LINE_PRINTF, in.name, in.real, in.count, LINE_ARRAY(in));
#else
        out.clear();
        absl::StrAppend(&out, "Hello!!!! ", in.name, ", ");
        absl::StrAppendFormat(&out, "%f", in.real);
        absl::StrAppend(&out, ", ", in.count, ", [", in.array[0], ", ", in.array[1], ", ", in.array[2], ", ",
                        in.array[3], "]");
#endif
    }
    std::puts(out.c_str());
    return 0;
}
