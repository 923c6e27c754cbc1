// Pushes N ints into a new Vec<int>, then sums them through nth.
#include <io/print>

#include <stdlib.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 10000000;
    Vec<int> v;
    for (long i = 0; i < n; ++i)
        v.push(static_cast<int>(i));
    long long sum = 0;
    for (size_t i = 0; i < v.len(); ++i)
        sum += *v.nth(i).unwrap();
    println("{}", sum);
    v.clear();
    return 0;
}
