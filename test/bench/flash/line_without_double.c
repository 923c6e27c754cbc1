/* The demonstration line without its double, from a C program. */
#include <stdio.h>

int main(void)
{
    int v[] = {1, 2, 3, 4};
    printf("Hello!!!! %s, %d, [%d, %d, %d, %d]\n", "meow", 49, v[0], v[1], v[2], v[3]);
    return 0;
}
