// Formats a line of eight varied doubles into a buffer on the stack with
// format_to(char*, size, ...), N times, and writes the last text.
#include <io/print>

#include <stdlib.h>

#include "doubles.h"
#include "hide.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    double d[] = {DOUBLES};
    char text[512] = "";
    for (long i = 0; i < n; ++i) {
        hide_in_memory(d);
        format_to(text, sizeof text, DOUBLES_PATTERN, DOUBLES_OF(d));
        touch(text);
    }
    println("{}", static_cast<const char*>(text));
    return 0;
}
