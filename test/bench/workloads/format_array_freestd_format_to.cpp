// Formats a 1,000-element Vec<int> into a buffer with format_to(char*, size,
// ...), N times, and writes the last text.
#include <io/print>

#include <stdlib.h>

#include "array.h"
#include "hide.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000;
    Vec<int> v;
    for (int k = 0; k < ARRAY_LEN; ++k)
        v.push(ARRAY_ELEMENT(k));
    static char text[16384];
    for (long i = 0; i < n; ++i) {
        touch(v.begin());
        format_to(text, sizeof text, "{}", v);
        touch(text);
    }
    println("{}", static_cast<const char*>(text));
    v.clear();
    return 0;
}
