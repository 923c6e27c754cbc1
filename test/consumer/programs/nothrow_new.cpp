// new (std::nothrow) gives a block, or null instead of stopping the process.
#include <io/print>
#include <new>

struct alignas(32) Wide {
    int v;
};

int main()
{
    int* p = new (std::nothrow) int(5);
    println("nothrow new: {}", p != nullptr ? *p : -1);
    delete p;
    Wide* w = new (std::nothrow) Wide{6};
    println("aligned nothrow new: {}", w != nullptr ? w->v : -1);
    delete w;
    // More than any address space holds, 32-bit ones included.
    size_t huge = static_cast<size_t>(-1) - 4095;
    void* none = operator new(huge, std::nothrow);
    void* none_aligned = operator new(huge, std::align_val_t(64), std::nothrow);
    println("too much: {} {}", none == nullptr ? "null" : "a block", none_aligned == nullptr ? "null" : "a block");
    return 0;
}
