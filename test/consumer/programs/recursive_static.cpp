// A function-local static whose constructor reaches its own declaration
// again: a defined stop, which the program's stop handler sees, where waiting
// for the construction to finish would wait for ever.
#include "say_stop.h"

int settings();

struct Settings {
    int value;
    Settings() : value(settings() + 1) {}
};

int settings()
{
    println("settings asked for");
    static Settings s;
    return s.value;
}

int main()
{
    set_stop_handler(say_stop);
    println("{}", settings());
    return 0;
}
