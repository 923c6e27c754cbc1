// Sorts N ints (100,000 by default) ROUNDS times, each round from the same
// input of the named pattern: random, organ_pipe, all_equal, sorted or
// reversed. Each round first copies the input into the Vec, the same work
// for every pattern. Prints a checksum of the last round's order.
#include <collections/sort>
#include <io/print>

#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv)
{
    const char* pattern = argc > 1 ? argv[1] : "random";
    long rounds = argc > 2 ? atol(argv[2]) : 1;
    size_t n = argc > 3 ? static_cast<size_t>(atol(argv[3])) : 100000;
    Vec<int> input;
    unsigned state = 12345;
    for (size_t i = 0; i < n; ++i) {
        int value;
        if (strcmp(pattern, "organ_pipe") == 0)
            value = static_cast<int>(i < n / 2 ? i : n - i);
        else if (strcmp(pattern, "all_equal") == 0)
            value = 7;
        else if (strcmp(pattern, "sorted") == 0)
            value = static_cast<int>(i);
        else if (strcmp(pattern, "reversed") == 0)
            value = static_cast<int>(n - i);
        else
            value = static_cast<int>((state = state * 1103515245u + 12345u) >> 1);
        input.push(value);
    }
    Vec<int> v;
    long long checksum = 0;
    for (long r = 0; r < rounds; ++r) {
        v.clear();
        for (int value : input)
            v.push(value);
        sort(v);
    }
    for (size_t i = 0; i < v.len(); ++i)
        checksum += static_cast<long long>(i % 7) * v[i];
    println("{} {}", pattern, checksum);
    v.clear();
    input.clear();
    return 0;
}
