// Formats the demonstration line, with the line end that println_to adds,
// into a buffer on the stack through format_to(char*, size, ...), N times:
// the peer of print_to_line_freestd.cpp, writing the same text.
#include <io/print>

#include <stdlib.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    Vec<int> v;
    for (int i = 1; i <= 4; ++i)
        v.push(i);
    size_t total = 0;
    char buffer[256];
    for (long i = 0; i < n; ++i)
        total += format_to(buffer, sizeof buffer, "Hello!!!! {}, {}, {}, {}\n", "meow", 420.0, 49, v);
    println("{}", total);
    v.clear();
    return 0;
}
