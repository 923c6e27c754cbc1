/* Pushes N ints into a C array that doubles with realloc, then sums them. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 10000000;
    size_t count = 0, capacity = 16;
    int* items = malloc(capacity * sizeof *items);
    for (long i = 0; i < n; ++i) {
        if (count == capacity) {
            capacity *= 2;
            items = realloc(items, capacity * sizeof *items);
        }
        items[count++] = (int)i;
    }
    long long sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += items[i];
    printf("%lld\n", sum);
    free(items);
    return 0;
}
