/* Formats a line of eight varied doubles into a buffer with one call, N
   times, and writes the last text; built with STB_SPRINTF, through
   stb_sprintf. */
#include <stdlib.h>

#include "doubles.h"
#include "hide.h"
#include "snprintf.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    double d[] = {DOUBLES};
    char buf[512] = "";
    for (long i = 0; i < n; ++i) {
        hide_in_memory(d);
        format_into(buf, sizeof buf, DOUBLES_PRINTF, DOUBLES_OF(d));
        touch(buf);
    }
    puts(buf);
    return 0;
}
