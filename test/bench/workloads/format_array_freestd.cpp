// Formats a 1,000-element Vec<int> into memory and releases it, N times.
#include <io/print>

#include <stdlib.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000;
    Vec<int> v;
    for (int i = 0; i < 1000; ++i)
        v.push(i * 37 - 5000);
    size_t total = 0;
    for (long i = 0; i < n; ++i) {
        String s = format("{}", v);
        total += s.len();
        s.clear();
    }
    println("{}", total);
    v.clear();
    return 0;
}
