// A thread_local object with a destructor in the main thread: constructed on
// its first use, destroyed when the thread ends, which for the main thread is
// at exit.
#include <io/print>

struct Noisy {
    const char* name;
    explicit Noisy(const char* n) : name(n) { println("{} constructed", name); }
    ~Noisy() { println("{} destroyed", name); }
};

thread_local Noisy object("the main thread's object");

int main()
{
    println("main uses {}", object.name);
    println("main returns");
    return 0;
}
