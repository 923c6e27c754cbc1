// Formats the demonstration line into memory and releases it, N times.
#include <io/print>

#include <stdlib.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    Vec<int> v;
    for (int i = 1; i <= 4; ++i)
        v.push(i);
    size_t total = 0;
    for (long i = 0; i < n; ++i) {
        String s = format("Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
        total += s.len();
        s.clear();
    }
    println("{}", total);
    v.clear();
    return 0;
}
