// typeid is refused when the program is built: there is no <typeinfo> (and
// with -fno-rtti no type information at all). The twin names the type
// statically and compiles.

#include <io/print>

struct Base {
    virtual ~Base() = default;
};

int main()
{
    Base b;
#ifdef REFUSED
    (void)typeid(b);
#else
    (void)sizeof(b);
#endif
    return 0;
}
