// Formats the demonstration line into a new String with format, N times, and
// writes the last text.
#include <io/print>

#include <stdlib.h>

#include "hide.h"
#include "line.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    line_values in = demo_line;
    Vec<int> v = Vec<int>::from_ptr(in.array, 4);
    String text;
    for (long i = 0; i < n; ++i) {
        hide_in_memory(in);
        touch(v.begin());
        text.clear();
        text = format("Hello!!!! {}, {}, {}, {}", in.name, in.real, in.count, v);
    }
    println("{}", text);
    text.clear();
    v.clear();
    return 0;
}
