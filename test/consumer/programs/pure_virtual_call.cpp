// A constructor that calls a pure virtual function of its own class (through
// another function, so that the compiler cannot see it): a defined stop,
// which the program's stop handler sees.
#include "say_stop.h"

struct Shape {
    Shape()
    {
        println("constructing");
        describe();
    }
    virtual ~Shape() = default;
    void describe() const { println("{}", name()); }
    virtual const char* name() const = 0;
};

struct Circle : Shape {
    const char* name() const override { return "circle"; }
};

int main()
{
    set_stop_handler(say_stop);
    Circle c;
    println("went on");
    return 0;
}
