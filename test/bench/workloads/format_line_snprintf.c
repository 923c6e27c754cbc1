/* Formats the demonstration line into a buffer with one call, N times. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    int v[] = {1, 2, 3, 4};
    size_t total = 0;
    for (long i = 0; i < n; ++i) {
        char buf[128];
        total += (size_t)snprintf(buf, sizeof buf, "Hello!!!! %s, %f, %d, [%d, %d, %d, %d]", "meow", 420.0, 49, v[0],
                                  v[1], v[2], v[3]);
    }
    printf("%zu\n", total);
    return 0;
}
