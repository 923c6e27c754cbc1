// thread_local objects with destructors in two threads: the other thread's
// object is destroyed when that thread ends, before pthread_join returns; the
// main thread's at exit.
#include <io/print>
#include <pthread.h>

struct Noisy {
    const char* name;
    Noisy() : name("an object") {}
    ~Noisy() { println("{} destroyed", name); }
};

thread_local Noisy object;

void* use(void* name)
{
    object.name = static_cast<const char*>(name);
    println("the thread uses {}", object.name);
    return nullptr;
}

int main()
{
    object.name = "the main thread's object";
    pthread_t thread;
    if (pthread_create(&thread, nullptr, use, const_cast<char*>("the thread's object")) != 0)
        return 1;
    pthread_join(thread, nullptr);
    println("joined; main uses {}", object.name);
    return 0;
}
