// An Option of a pointer (what nth gives) is refused, since the element was
// meant, not its address; unwrapped, the element formats. An Option of a
// character string or of an address still formats.

#include <format/fmt>

int main()
{
    Vec<int> v;
    v.push(7);
#ifdef REFUSED
    String s = format("{}", v.nth(0));
#else
    String s = format("{} {} {}", *v.nth(0).unwrap(), Option<const char*>("text"),
                      Option<const void*>(static_cast<const void*>(nullptr)));
#endif
    s.clear();
    v.clear();
    return 0;
}
