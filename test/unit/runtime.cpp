// The run-time support that compiled C++ calls into: the terminate path and
// the guards of function-local statics.

#if defined(__unix__)
#include <pthread.h>
#endif
#include <signal.h>
#include <stdint.h>

#include "harness.h"

namespace std {
[[noreturn]] void terminate() noexcept;
}

extern "C" {
void* __cxa_begin_catch(void*) noexcept;
void __cxa_end_catch();
void __cxa_call_terminate(void*) noexcept;
int __cxa_guard_acquire(uint64_t*);
void __cxa_guard_release(uint64_t*);
void __cxa_guard_abort(uint64_t*);
}

namespace {

struct StopRow {
    const char* name;
    void (*reach)();
};

const StopRow terminate_path[] = {
    {"std::terminate", [] { std::terminate(); }},
    {"__cxa_begin_catch", [] { __cxa_begin_catch(nullptr); }},
    {"__cxa_end_catch", [] { __cxa_end_catch(); }},
    {"__cxa_call_terminate", [] { __cxa_call_terminate(nullptr); }},
};

TEST_CASE(terminate_path_aborts_without_a_word)
{
    for (const StopRow& row : terminate_path) {
        harness::Row label(row.name);
        harness::Outcome o = harness::in_child([&] {
            row.reach();
            harness::report_going_on();
        });
        CHECK_SIGNAL(o, SIGABRT);
        CHECK_OUTPUT(o.out, "");
        CHECK_OUTPUT(o.err, "");
    }
}

TEST_CASE(guard_lets_one_caller_construct)
{
    uint64_t guard = 0;
    CHECK_EQ(__cxa_guard_acquire(&guard), 1);
    __cxa_guard_release(&guard);
    // The compiler's inline test reads the first byte.
    CHECK_EQ(*reinterpret_cast<unsigned char*>(&guard), 1);
    CHECK_EQ(__cxa_guard_acquire(&guard), 0);
    CHECK_EQ(__cxa_guard_acquire(&guard), 0);
}

TEST_CASE(aborted_construction_leaves_the_guard_usable)
{
    uint64_t guard = 0;
    CHECK_EQ(__cxa_guard_acquire(&guard), 1);
    __cxa_guard_abort(&guard);
    CHECK_EQ(*reinterpret_cast<unsigned char*>(&guard), 0);
    CHECK_EQ(__cxa_guard_acquire(&guard), 1);
    __cxa_guard_release(&guard);
    CHECK_EQ(__cxa_guard_acquire(&guard), 0);
}

// Threads that race into the first call of a function with a static.
constexpr int racers = 4;
constexpr int rounds = 200;

int constructions[rounds];
volatile bool start;

struct Slow {
    int value;
    explicit Slow(int round) : value(round)
    {
        // Long enough for the other racers to arrive and wait.
        for (int i = 0; i < 20000; ++i)
            __asm__ volatile("" ::: "memory");
        __atomic_add_fetch(&constructions[round], 1, __ATOMIC_RELAXED);
    }
};

template <int Round>
int first_call()
{
    static Slow slow(Round);
    return slow.value;
}

template <int... Rounds>
struct RoundTable {
    static constexpr int (*calls[sizeof...(Rounds)])() = {first_call<Rounds>...};
};

template <int... Rounds>
constexpr int (*RoundTable<Rounds...>::calls[sizeof...(Rounds)])();

template <int N, int... Rounds>
struct MakeRounds : MakeRounds<N - 1, N - 1, Rounds...> {
};

template <int... Rounds>
struct MakeRounds<0, Rounds...> : RoundTable<Rounds...> {
};

using Rounds = MakeRounds<rounds>;

struct Racer {
    int round;
    int seen;
};

#if defined(__unix__)

void* race(void* arg)
{
    Racer* racer = static_cast<Racer*>(arg);
    while (!__atomic_load_n(&start, __ATOMIC_ACQUIRE)) {}
    racer->seen = Rounds::calls[racer->round]();
    return nullptr;
}

TEST_CASE(racing_threads_construct_a_static_once)
{
    for (int round = 0; round < rounds; ++round) {
        pthread_t threads[racers];
        Racer seen[racers];
        __atomic_store_n(&start, false, __ATOMIC_RELEASE);
        for (int t = 0; t < racers; ++t) {
            seen[t] = Racer{round, -1};
            CHECK_EQ(pthread_create(&threads[t], nullptr, race, &seen[t]), 0);
        }
        __atomic_store_n(&start, true, __ATOMIC_RELEASE);
        for (int t = 0; t < racers; ++t) {
            pthread_join(threads[t], nullptr);
            CHECK_EQ(seen[t].seen, round);
        }
        CHECK_EQ(constructions[round], 1);
    }
}
#else
TEST_CASE(racing_threads_construct_a_static_once)
{
    harness::skip_case("it needs threads, which bare metal does not have");
}
#endif

} // namespace

int main()
{
    return harness::run_enlisted();
}
