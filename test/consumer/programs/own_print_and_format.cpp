// A program with its own print and format in the namespace of an argument's
// type: the library's calls never pick them.
#include <io/print>
#include <stdio.h>

namespace app {

struct Point {
    int x, y;
};

template <typename... Types>
void print(const char*, Types...)
{
    puts("app::print was called");
}

template <typename... Types>
String format(const char*, Types...)
{
    return String("app::format was called");
}

} // namespace app

template <>
struct Formatter<app::Point> {
    static String fmt_to_str(const app::Point& p) { return ::format("({}, {})", p.x, p.y); }
};

int main()
{
    app::Point p{1, 2};
    println("{}", p);
    eprintln("{}", p);
    Option<app::Point> some(p);
    Result<void, app::Point> failed = Result<void, app::Point>::err(p);
    println("{} {}", some, failed);
    return 0;
}
