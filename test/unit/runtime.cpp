// The run-time support that compiled C++ calls into: the terminate path, the
// stops of broken programs and the guards of function-local statics.

#if defined(__unix__)
#include <pthread.h>
#include <sched.h>
#endif
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stop>

#include "harness.h"

namespace std {
[[noreturn]] void terminate() noexcept;
}

extern "C" {
void* __cxa_begin_catch(void*) noexcept;
void __cxa_end_catch();
void __cxa_call_terminate(void*) noexcept;
void __cxa_deleted_virtual();
int __cxa_guard_acquire(uint64_t*);
void __cxa_guard_release(uint64_t*);
void __cxa_guard_abort(uint64_t*);
}

// The type information of some fundamental types and pointers to them, by
// their mangled names, as the Itanium C++ ABI lays it out: std::type_info's
// virtual table pointer and name, then a pointer's flags and pointee.
struct TypeInfo {
    void* const* vptr;
    const char* name;
    unsigned flags;
    const TypeInfo* pointee;
};

extern "C" {
extern void* const fundamental_type_info_table[] __asm__("_ZTVN10__cxxabiv123__fundamental_type_infoE");
extern void* const pointer_type_info_table[] __asm__("_ZTVN10__cxxabiv119__pointer_type_infoE");
extern const TypeInfo int_info __asm__("_ZTIi");
extern const TypeInfo char_info __asm__("_ZTIc");
extern const TypeInfo void_info __asm__("_ZTIv");
extern const TypeInfo nullptr_info __asm__("_ZTIDn");
extern const TypeInfo void_pointer_info __asm__("_ZTIPv");
extern const TypeInfo const_char_pointer_info __asm__("_ZTIPKc");
extern const TypeInfo const_int_pointer_info __asm__("_ZTIPKi");
}

// The broken programs that the run time stops: a call of a pure virtual
// function (from a constructor), of a deleted virtual function's slot, and a
// function-local static whose constructor reaches its declaration again.
struct Shape;
int sides_of(const Shape& s);

// NOTE: Outside the anonymous namespace, and called through a volatile
// pointer, so that the compiler cannot see whose virtual function is called:
// GCC at -O3 takes it for the only derived class's, since a call of a pure
// virtual one is undefined.
int (*volatile sides_through)(const Shape&) = sides_of;
volatile int sides_seen;

struct Shape {
    Shape() { sides_seen = sides_through(*this); }
    virtual ~Shape() = default;
    virtual int sides() const = 0;
};

int sides_of(const Shape& s)
{
    return s.sides();
}

struct Square : Shape {
    int sides() const override { return 4; }
};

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

int recursive_value();

struct Recursive {
    int value = recursive_value();
};

int recursive_value()
{
    static Recursive r;
    return r.value;
}

struct CauseRow {
    const char* cause;
    void (*reach)();
};

const CauseRow broken_programs[] = {
    {"pure virtual function called", [] { Square s; }},
    {"deleted virtual function called", [] { __cxa_deleted_virtual(); }},
    {"recursive initialisation of a static", [] { (void)recursive_value(); }},
    {"recursive initialisation of a static",
     [] {
         uint64_t guard = 0;
         if (__cxa_guard_acquire(&guard) == 1)
             (void)__cxa_guard_acquire(&guard);
     }},
};

TEST_CASE(broken_program_stops_with_its_cause)
{
    for (const CauseRow& row : broken_programs) {
        harness::Row label(row.cause);
        harness::Outcome o = harness::in_child([&] {
            set_stop_handler([](const char* cause) {
                fputs(cause, stdout);
                fflush(stdout);
            });
            row.reach();
            harness::report_going_on();
        });
        CHECK_SIGNAL(o, SIGABRT);
        CHECK_RANGE(o.out.data, o.out.len, row.cause, __builtin_strlen(row.cause));
        CHECK_OUTPUT(o.err, "");
    }
}

struct PointerRow {
    const char* type;
    const TypeInfo& info;
    const char* name;
    unsigned flags;
    const TypeInfo& pointee;
};

const PointerRow pointer_types[] = {
    {"void*", void_pointer_info, "Pv", 0, void_info},
    {"const char*", const_char_pointer_info, "PKc", 1, char_info},
    {"const int*", const_int_pointer_info, "PKi", 1, int_info},
};

TEST_CASE(type_information_is_laid_out_as_the_abi_says)
{
    CHECK(int_info.vptr == fundamental_type_info_table + 2);
    CHECK_STR(int_info.name, "i");
    CHECK(nullptr_info.vptr == fundamental_type_info_table + 2);
    CHECK_STR(nullptr_info.name, "Dn");
    for (const PointerRow& row : pointer_types) {
        harness::Row label(row.type);
        CHECK(row.info.vptr == pointer_type_info_table + 2);
        CHECK_STR(row.info.name, row.name);
        CHECK_EQ(row.info.flags, row.flags);
        CHECK(row.info.pointee == &row.pointee);
        CHECK(row.pointee.vptr == fundamental_type_info_table + 2);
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
// A thread that finds another constructing waits for it, however long the
// construction takes, and is not taken for a recursive initialisation.
struct Waiter {
    uint64_t* guard;
    int acquired;
};

void* wait_for_construction(void* arg)
{
    Waiter* waiter = static_cast<Waiter*>(arg);
    __atomic_store_n(&waiter->acquired, __cxa_guard_acquire(waiter->guard), __ATOMIC_RELEASE);
    return nullptr;
}

TEST_CASE(another_threads_construction_is_waited_for)
{
    uint64_t guard = 0;
    CHECK_EQ(__cxa_guard_acquire(&guard), 1);
    Waiter waiter{&guard, -1};
    pthread_t thread;
    CHECK_EQ(pthread_create(&thread, nullptr, wait_for_construction, &waiter), 0);
    for (int i = 0; i < 1000; ++i)
        sched_yield();
    CHECK_EQ(__atomic_load_n(&waiter.acquired, __ATOMIC_ACQUIRE), -1);
    __cxa_guard_release(&guard);
    pthread_join(thread, nullptr);
    CHECK_EQ(waiter.acquired, 0);
}
#else
TEST_CASE(racing_threads_construct_a_static_once)
{
    harness::skip_case("it needs threads, which bare metal does not have");
}

TEST_CASE(another_threads_construction_is_waited_for)
{
    harness::skip_case("it needs threads, which bare metal does not have");
}
#endif

// thread_local objects with initial values and destructors, over-aligned and
// not, and zeroed ones beside plain statics: each holds its own value where
// the compiler's code finds it through the thread pointer. The zeroed array
// is large, so that it would cover this file's statics wherever the block of
// thread_local objects overlapped them.
struct Counter {
    int value;
    constexpr explicit Counter(int v) : value(v) {}
    ~Counter() { value = -1; }
};

constexpr int zeroed_count = 64;
thread_local Counter counter{7};
alignas(16) thread_local Counter aligned_counter{16};
thread_local int zeroed_locals[zeroed_count];
int plain_statics[zeroed_count];

TEST_CASE(thread_local_objects_hold_their_own_values)
{
    CHECK_EQ(counter.value, 7);
    CHECK_EQ(aligned_counter.value, 16);
    CHECK_EQ(reinterpret_cast<uintptr_t>(&aligned_counter) % 16, 0u);
    for (int i = 0; i < zeroed_count; ++i) {
        CHECK_EQ(zeroed_locals[i], 0);
        zeroed_locals[i] = i + 1;
        plain_statics[i] = -(i + 1);
    }
    counter.value += 1;
    CHECK_EQ(counter.value, 8);
    CHECK_EQ(aligned_counter.value, 16);
    for (int i = 0; i < zeroed_count; ++i) {
        CHECK_EQ(zeroed_locals[i], i + 1);
        CHECK_EQ(plain_statics[i], -(i + 1));
    }
}

// The compiler's code keeps r1-r3 and ip live across its call of
// __aeabi_read_tp, which ARM's run-time ABI lets change r0 alone (besides lr
// and the flags).
TEST_CASE(reading_the_thread_pointer_keeps_the_other_registers)
{
#if defined(__arm__)
    register uintptr_t r1 __asm__("r1") = 0x11111111;
    register uintptr_t r2 __asm__("r2") = 0x22222222;
    register uintptr_t r3 __asm__("r3") = 0x33333333;
    register uintptr_t ip __asm__("ip") = 0xcccccccc;
    register void* tp __asm__("r0");
    __asm__ volatile("bl __aeabi_read_tp" : "=r"(tp), "+r"(r1), "+r"(r2), "+r"(r3), "+r"(ip) : : "lr", "cc", "memory");
    const void* pointer = tp;
    const uintptr_t kept[] = {r1, r2, r3, ip};
    CHECK(pointer != nullptr);
    CHECK_EQ(kept[0], 0x11111111u);
    CHECK_EQ(kept[1], 0x22222222u);
    CHECK_EQ(kept[2], 0x33333333u);
    CHECK_EQ(kept[3], 0xccccccccu);
#else
    harness::skip_case("__aeabi_read_tp is ARM's");
#endif
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
