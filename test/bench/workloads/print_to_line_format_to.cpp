// Formats the demonstration line, with the line end that println_to adds,
// into a buffer on the stack through format_to(char*, size, ...), N times:
// the peer of print_to_line_freestd.cpp, writing the same text.
#include <io/print>

#include <stdlib.h>

#include "hide.h"
#include "line.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    line_values in = demo_line;
    Vec<int> v = Vec<int>::from_ptr(in.array, 4);
    size_t total = 0;
    char buffer[256];
    for (long i = 0; i < n; ++i) {
        hide_in_memory(in);
        touch(v.begin());
        total += format_to(buffer, sizeof buffer, "Hello!!!! {}, {}, {}, {}\n", in.name, in.real, in.count, v);
    }
    println("{}", total);
    v.clear();
    return 0;
}
