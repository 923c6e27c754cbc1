/* Formats a line of eight varied doubles into a buffer with one call, N times. */
#include <stdio.h>
#include <stdlib.h>

#include "doubles.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    size_t total = 0;
    for (long i = 0; i < n; ++i) {
        char buf[512];
        total += (size_t)snprintf(buf, sizeof buf, DOUBLES_PRINTF, DOUBLES);
    }
    printf("%zu\n", total);
    return 0;
}
