// Prints the demonstration line N times through println_to into a writer
// that copies it into a large buffer, as a log in memory would.
#include <io/print>

#include <stdlib.h>
#include <string.h>

#include "hide.h"
#include "line.h"

namespace {

// Copies each piece after the last one, and starts again from the front
// when the next piece does not fit.
struct Memory {
    char bytes[1 << 20];
    size_t used;
    size_t total;

    void write(const char* chars, size_t n)
    {
        if (n > sizeof bytes - used)
            used = 0;
        memcpy(bytes + used, chars, n);
        used += n;
        total += n;
    }
};

Memory memory;

} // namespace

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    line_values in = demo_line;
    Vec<int> v = Vec<int>::from_ptr(in.array, 4);
    for (long i = 0; i < n; ++i) {
        hide_in_memory(in);
        touch(v.begin());
        println_to(memory, "Hello!!!! {}, {}, {}, {}", in.name, in.real, in.count, v);
    }
    println("{}", memory.total);
    v.clear();
    return 0;
}
