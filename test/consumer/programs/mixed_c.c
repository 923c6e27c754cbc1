/* A C source in the same target as C++ built on freestd. */
int c_twice(int x)
{
    return 2 * x;
}
