// Formats a line of eight varied doubles into a new String with format, N
// times, and writes the last text.
#include <io/print>

#include <stdlib.h>

#include "doubles.h"
#include "hide.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    double d[] = {DOUBLES};
    String text;
    for (long i = 0; i < n; ++i) {
        hide_in_memory(d);
        text.clear();
        text = format(DOUBLES_PATTERN, DOUBLES_OF(d));
    }
    println("{}", text);
    text.clear();
    return 0;
}
