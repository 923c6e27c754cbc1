// A program that brings its own global operators new and delete: they take
// the library's place everywhere, Vec and String included.
#include <collections/vec>
#include <io/print>
#include <stdlib.h>

static int taken = 0;
static int given_back = 0;

void* operator new(size_t len)
{
    ++taken;
    void* p = malloc(len);
    if (p == nullptr)
        abort();
    return p;
}

void operator delete(void* p) noexcept
{
    if (p != nullptr)
        ++given_back;
    free(p);
}

void operator delete(void* p, size_t) noexcept
{
    operator delete(p);
}

int main()
{
    Vec<int> v;
    for (int i = 0; i < 17; ++i)
        v.push(i);
    v.clear();
    // NOTE: Called by name: a new-expression and its delete may be left out
    // by the optimiser (Clang does at -O2), replaced operators or not.
    void* one = operator new(sizeof(int));
    operator delete(one);
    int counted_taken = taken;
    int counted_given_back = given_back;
    println("taken {}, given back {}", counted_taken, counted_given_back);
    return 0;
}
