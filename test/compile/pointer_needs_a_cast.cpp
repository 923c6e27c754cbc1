// A pointer other than a character string is refused where its value may
// have been meant; cast to const void*, it formats as an address.

#include <format/fmt>

int main()
{
    int x = 1;
#ifdef REFUSED
    String s = format("{}", &x);
#else
    String s = format("{}", static_cast<const void*>(&x));
#endif
    s.clear();
    return 0;
}
