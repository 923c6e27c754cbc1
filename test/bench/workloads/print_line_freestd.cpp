// Prints the demonstration line N times: the heap blocks of println.
#include <io/print>

#include <stdlib.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    Vec<int> v;
    for (int i = 1; i <= 4; ++i)
        v.push(i);
    for (long i = 0; i < n; ++i)
        println("Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
    v.clear();
    return 0;
}
