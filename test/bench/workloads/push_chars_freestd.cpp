// Pushes N chars into a String, then takes its terminated text.
#include <io/print>

#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    String s;
    for (long i = 0; i < n; ++i)
        s.push(static_cast<char>('a' + i % 26));
    const char* text = s.as_cstr();
    println("{} {}", strlen(text), text[n / 2]);
    s.clear();
    return 0;
}
