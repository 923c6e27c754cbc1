/* Formats a 1,000-element int array into a buffer with a snprintf loop, N times. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000;
    int v[1000];
    for (int i = 0; i < 1000; ++i)
        v[i] = i * 37 - 5000;
    size_t total = 0;
    static char buf[16384];
    for (long i = 0; i < n; ++i) {
        size_t len = 0;
        buf[len++] = '[';
        for (int k = 0; k < 1000; ++k)
            len += (size_t)snprintf(buf + len, sizeof buf - len, k == 0 ? "%d" : ", %d", v[k]);
        buf[len++] = ']';
        total += len;
    }
    printf("%zu\n", total);
    return 0;
}
