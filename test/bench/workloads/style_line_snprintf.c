/* The conversions of style_line_freestd.cpp with snprintf, N times; WHAT as
   there. shortest has no snprintf form and is left to {fmt}. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    const char* what = argc > 2 ? argv[2] : "line";
    size_t total = 0;
    char buf[128];
    for (long i = 0; i < n; ++i) {
        unsigned x = (unsigned)i * 2654435761u;
        double d = (double)x / 7919.0;
        if (strcmp(what, "hex") == 0)
            total += (size_t)snprintf(buf, sizeof buf, "%08x", x);
        else if (strcmp(what, "align") == 0)
            total += (size_t)snprintf(buf, sizeof buf, "%10u", x);
        else if (strcmp(what, "fixed") == 0)
            total += (size_t)snprintf(buf, sizeof buf, "%.2f", d);
        else if (strcmp(what, "sci") == 0)
            total += (size_t)snprintf(buf, sizeof buf, "%.3e", d);
        else
            total += (size_t)snprintf(buf, sizeof buf, "reg %08x id %10u took %.2f ms, rate %.3e, last %.17g", x, x, d,
                                      d, d);
    }
    printf("%zu\n", total);
    return 0;
}
