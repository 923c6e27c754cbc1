// Formatting a type without a Formatter case is refused when the program is
// built. Without REFUSED the type has its case, and the same use compiles.

#include <format/fmt>

struct Thing {
    int x;
};

#ifndef REFUSED
template <>
struct Formatter<Thing> {
    static String fmt_to_str(Thing t) { return format("thing {}", t.x); }
};
#endif

int main()
{
    String s = format("{}", Thing{1});
    s.clear();
    return 0;
}
