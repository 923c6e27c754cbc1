// A downcast with CAST: static_cast must build, and dynamic_cast must be
// refused when the program is built, naming the cause.
#include <io/print>

struct Base {
    virtual ~Base() = default;
};

struct Derived : Base {
    int value = 7;
};

int main()
{
    Derived d;
    Base* b = &d;
    println("{}", CAST<Derived*>(b)->value);
    return 0;
}
