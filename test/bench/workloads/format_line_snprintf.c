/* Formats the demonstration line into a buffer, N times. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    int v[] = {1, 2, 3, 4};
    size_t total = 0;
    for (long i = 0; i < n; ++i) {
        char buf[128];
        int len = snprintf(buf, sizeof buf, "Hello!!!! %s, %f, %d, [", "meow", 420.0, 49);
        for (int k = 0; k < 4; ++k)
            len += snprintf(buf + len, sizeof buf - len, k == 0 ? "%d" : ", %d", v[k]);
        len += snprintf(buf + len, sizeof buf - len, "]");
        total += (size_t)len;
    }
    printf("%zu\n", total);
    return 0;
}
