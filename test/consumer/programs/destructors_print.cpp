// Destructors, a noexcept function and a global object's destructor that
// print: with exceptions on, Clang wraps such calls in a terminate landing pad.
#include <io/print>
#include <string>

struct Noisy {
    const char* name;
    explicit Noisy(const char* n) : name(n) { println("{} constructed", name); }
    ~Noisy() { println("{} destroyed", name); }
};

Noisy global("global");

void say(const char* what) noexcept
{
    String s(what);
    println("{}", s);
    s.clear();
}

int main()
{
    {
        Noisy local("local");
        say("noexcept says hi");
    }
    println("main returns");
    return 0;
}
