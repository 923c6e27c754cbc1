// C++ beside a C source in one target: freestd's compile flags reach the
// C++ alone.
#include <io/print>

extern "C" int c_twice(int x);

int main()
{
    println("from C: {}", c_twice(21));
    return 0;
}
