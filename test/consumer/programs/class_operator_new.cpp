// An element type with operators new and delete of its own: a Vec still
// constructs its elements in its own storage, and new of the type uses the
// type's operators.
#include <collections/vec>
#include <io/print>

struct Pooled {
    int value;
    static int allocations;
    static void* operator new(size_t len)
    {
        ++allocations;
        return ::operator new(len);
    }
    static void operator delete(void* p) { ::operator delete(p); }
};

int Pooled::allocations = 0;

int main()
{
    Vec<Pooled> v;
    for (int i = 0; i < 20; ++i)
        v.push(Pooled{i});
    println("{} elements, last {}, class allocations {}", v.len(), (*v.nth(19).unwrap()).value, Pooled::allocations);
    Pooled* p = new Pooled{3};
    println("new Pooled: {}, class allocations {}", p->value, Pooled::allocations);
    delete p;
    v.clear();
    return 0;
}
