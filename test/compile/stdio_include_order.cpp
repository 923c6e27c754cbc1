// A program may include <stdio.h> before or after freestd's headers
// (STDIO_FIRST) and use both without a warning: the headers declare nothing
// of libc's stdio.

#ifdef STDIO_FIRST
#include <stdio.h>
#endif

#include <io/print>

#ifndef STDIO_FIRST
#include <stdio.h>
#endif

int main()
{
    char buf[8];
    snprintf(buf, sizeof buf, "%d", 1);
    String s = format("{} {}", static_cast<const char*>(buf), 2.0);
    fwrite(s.as_cstr(), 1, s.len(), stdout);
    putchar('\n');
    s.clear();
    println("{}", 3);
    return 0;
}
