/* Formats the demonstration line into a buffer with one call, N times, and
   writes the last text; built with STB_SPRINTF, through stb_sprintf. */
#include <stdlib.h>

#include "hide.h"
#include "line.h"
#include "snprintf.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    struct line_values in = demo_line;
    char buf[128] = "";
    for (long i = 0; i < n; ++i) {
        hide_in_memory(in);
        format_into(buf, sizeof buf, LINE_PRINTF, in.name, in.real, in.count, LINE_ARRAY(in));
        touch(buf);
    }
    puts(buf);
    return 0;
}
