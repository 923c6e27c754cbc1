// Formats a line of eight varied doubles into memory and releases it, N
// times, after checking once that the text is exactly what "%f" gives.
#include <io/print>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "doubles.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    char expected[512];
    snprintf(expected, sizeof expected, DOUBLES_PRINTF, DOUBLES);
    String first = format(DOUBLES_PATTERN, DOUBLES);
    if (strcmp(first.as_cstr(), expected) != 0) {
        eprintln("differs from snprintf: {} against {}", first, static_cast<const char*>(expected));
        return 1;
    }
    first.clear();
    size_t total = 0;
    for (long i = 0; i < n; ++i) {
        String s = format(DOUBLES_PATTERN, DOUBLES);
        total += s.len();
        s.clear();
    }
    println("{}", total);
    return 0;
}
