// Array new-expressions with a count known only at run time, which check the
// count's byte size when exceptions are on: every form links and works, and
// a count whose byte size does not fit stops as out of memory.
#include <new>

#include "say_stop.h"

struct Counted {
    int value;
    Counted() : value(7) {}
    ~Counted() {}
};

volatile size_t count = 3;
volatile size_t too_many = static_cast<size_t>(-1) / 2;
// NOTE: Kept in a volatile, since Clang at -O2 leaves out a new whose block
// is never used.
int* volatile kept;

int main()
{
    set_stop_handler(say_stop);
    size_t n = count;
    int* plain = new int[n];
    plain[n - 1] = 1;
    Counted* constructed = new Counted[n]();
    int* listed = new int[n]{1, 2, 3};
    int* nothrow = new (std::nothrow) int[n];
    println("{} {} {} {}", plain[n - 1], constructed[n - 1].value, listed[n - 1], nothrow != nullptr);
    delete[] plain;
    delete[] constructed;
    delete[] listed;
    delete[] nothrow;
    kept = new int[too_many];
    println("went on");
    return 0;
}
