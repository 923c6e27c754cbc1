// A function-local static object with a constructor is constructed once, on
// the first call.
#include <io/print>

struct Counter {
    int calls = 0;
    Counter() { println("constructed"); }
};

int next()
{
    static Counter counter;
    return ++counter.calls;
}

int main()
{
    println("before");
    int a = next();
    int b = next();
    int c = next();
    println("{} {} {}", a, b, c);
    return 0;
}
