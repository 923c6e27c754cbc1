/* Formats a 1,000-element int array into a buffer with a loop of calls, one
   an element, N times, and writes the last text; built with STB_SPRINTF,
   through stb_sprintf. */
#include <stdlib.h>

#include "array.h"
#include "hide.h"
#include "snprintf.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000;
    int v[ARRAY_LEN];
    for (int k = 0; k < ARRAY_LEN; ++k)
        v[k] = ARRAY_ELEMENT(k);
    static char buf[16384];
    for (long i = 0; i < n; ++i) {
        hide_in_memory(v);
        size_t len = 0;
        buf[len++] = '[';
        for (int k = 0; k < ARRAY_LEN; ++k)
            len += (size_t)format_into(buf + len, sizeof buf - len, k == 0 ? "%d" : ", %d", v[k]);
        buf[len++] = ']';
        buf[len] = '\0';
        touch(buf);
    }
    puts(buf);
    return 0;
}
