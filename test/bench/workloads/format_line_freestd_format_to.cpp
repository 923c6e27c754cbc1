// Formats the demonstration line into a buffer on the stack with
// format_to(char*, size, ...), N times, and writes the last text.
#include <io/print>

#include <stdlib.h>

#include "hide.h"
#include "line.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    line_values in = demo_line;
    Vec<int> v = Vec<int>::from_ptr(in.array, 4);
    char text[128] = "";
    for (long i = 0; i < n; ++i) {
        hide_in_memory(in);
        touch(v.begin());
        format_to(text, sizeof text, "Hello!!!! {}, {}, {}, {}", in.name, in.real, in.count, v);
        touch(text);
    }
    println("{}", static_cast<const char*>(text));
    v.clear();
    return 0;
}
