// Formats a 1,000-element Vec<int> into a new String with format, N times,
// and writes the last text.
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
    String text;
    for (long i = 0; i < n; ++i) {
        touch(v.begin());
        text.clear();
        text = format("{}", v);
    }
    println("{}", text);
    text.clear();
    v.clear();
    return 0;
}
