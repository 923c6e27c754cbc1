// What <atomic> answers: the results of every operation on atomics of each
// integer type, of pointers, bool, an enumeration and a small structure,
// atomic_flag, the free functions, the lock-free macros and the sizes. A
// type that the target cannot do lock-free (64 bits on Cortex-M3) is left
// out: freestd refuses it when the program is built.

#include <atomic>
#include <limits>

#include "answers.h"

namespace {

// Runs one fixed script of atomic operations per type and prints what each returns, so a wrong
// result shows either at once or in the next line that reads the object. The integer template
// carries a single atomic through the whole script, which makes every step depend on the ones
// before it. print_atomic first prints the lock-free macros, then runs that script for the integer
// types, and then follows shorter scripts for bool, pointers, an enumeration, a structure and
// flags. Everything happens on one thread: results and types are checked here, not ordering
// between threads.
template <typename T>
void integer_atomic()
{
    put("atomic ");
    put(name_of<T>());
    end_line();
    std::atomic<T> a(static_cast<T>(5));
    line("sizeof", sizeof a);
    line("alignof", alignof(std::atomic<T>));
    line("is_always_lock_free", std::atomic<T>::is_always_lock_free);
    line("is_lock_free", a.is_lock_free());
    line("load", a.load());
    // The fetch_ functions return the value from before the operation: this prints 5 and leaves 8.
    line("fetch_add", a.fetch_add(static_cast<T>(3)));
    // Prints 8 and leaves -2, which an unsigned type holds as its maximum less 1 (254 for unsigned
    // char).
    line("fetch_sub", a.fetch_sub(static_cast<T>(10), std::memory_order_relaxed));
    line("after fetch_sub", a.load(std::memory_order_acquire));
    a.store(static_cast<T>(0x5a), std::memory_order_release);
    // Prints 0x5a and leaves 0x0a; the or then leaves 0x3a and the xor 0x2b, which is 43.
    line("fetch_and", a.fetch_and(static_cast<T>(0x0f)));
    line("fetch_or", a.fetch_or(static_cast<T>(0x30)));
    line("fetch_xor", a.fetch_xor(static_cast<T>(0x11)));
    // The prefix forms return the new value and the postfix forms the old one, so these four lines
    // all print 44 and leave 43.
    line("pre increment", ++a);
    line("post increment", a++);
    line("pre decrement", --a);
    line("post decrement", a--);
    // Compound assignment returns the new value: 50, 48, 48, 113, 126. None exceeds 127, so signed
    // char gives the same numbers as the wider types.
    line("plus assign", a += static_cast<T>(7));
    line("minus assign", a -= static_cast<T>(2));
    line("and assign", a &= static_cast<T>(0x3c));
    line("or assign", a |= static_cast<T>(0x41));
    line("xor assign", a ^= static_cast<T>(0x0f));
    line("assign", a = static_cast<T>(9));
    line("exchange", a.exchange(static_cast<T>(12)));
    // 1 is deliberately not the stored value 12: the exchange fails, leaves the atomic alone and
    // writes 12 into expected. The next call relies on that and succeeds, storing 20.
    T expected = static_cast<T>(1);
    line("compare_exchange_strong fails", a.compare_exchange_strong(expected, static_cast<T>(2)));
    line("expected now", expected);
    line("compare_exchange_strong", a.compare_exchange_strong(expected, static_cast<T>(20), std::memory_order_acq_rel));
    line("value", static_cast<T>(a));
    expected = static_cast<T>(20);
    // The weak form may fail even when the values match, hence the loop. A failure reloads
    // expected, so the new value is worked out again from what is stored; here it ends at 21.
    while (!a.compare_exchange_weak(expected, static_cast<T>(expected + 1), std::memory_order_seq_cst,
                                    std::memory_order_relaxed)) {}
    line("compare_exchange_weak", a.load());
    // The free functions also return the old value: 21, then 22, then 20. The or leaves 0x54, so
    // the exchange prints 84.
    line("atomic_fetch_add", std::atomic_fetch_add(&a, static_cast<T>(1)));
    line("atomic_fetch_sub_explicit", std::atomic_fetch_sub_explicit(&a, static_cast<T>(2), std::memory_order_relaxed));
    line("atomic_fetch_or", std::atomic_fetch_or(&a, static_cast<T>(0x40)));
    line("atomic_exchange", std::atomic_exchange(&a, static_cast<T>(3)));
    std::atomic_store(&a, static_cast<T>(4));
    line("atomic_load", std::atomic_load(&a));
    expected = static_cast<T>(4);
    line("atomic_compare_exchange_strong", std::atomic_compare_exchange_strong(&a, &expected, static_cast<T>(8)));
    line("atomic_is_lock_free", std::atomic_is_lock_free(&a));
    // Wrapping at the ends of the type.
    a.store(std::numeric_limits<T>::max());
    // Atomic arithmetic wraps for signed types too, with no undefined behaviour: signed char goes
    // from 127 to -128, unsigned char from 255 to 0.
    line("fetch_add at max", a.fetch_add(static_cast<T>(1)));
    line("wrapped", a.load());
    // A volatile object selects the volatile overloads of the members, which the calls on a never
    // reach.
    volatile std::atomic<T> v(static_cast<T>(2));
    line("volatile fetch_add", v.fetch_add(static_cast<T>(2)));
    line("volatile load", v.load());
}

// The fold over the comma operator runs the types from left to right, so the output follows the
// order of the list.
template <typename... T>
void integer_atomics()
{
    (integer_atomic<T>(), ...);
}

enum class Mode : unsigned char { off, on, broken };
// Two shorts leave no padding between or after them, which matters because compare_exchange
// compares the object's bytes and not its members.
struct Pair16 {
    short low;
    short high;
};

} // namespace

NAMED(Mode, "Mode")

void print_atomic()
{
    line("ATOMIC_BOOL_LOCK_FREE", ATOMIC_BOOL_LOCK_FREE);
    line("ATOMIC_CHAR_LOCK_FREE", ATOMIC_CHAR_LOCK_FREE);
    line("ATOMIC_CHAR16_T_LOCK_FREE", ATOMIC_CHAR16_T_LOCK_FREE);
    line("ATOMIC_CHAR32_T_LOCK_FREE", ATOMIC_CHAR32_T_LOCK_FREE);
    line("ATOMIC_WCHAR_T_LOCK_FREE", ATOMIC_WCHAR_T_LOCK_FREE);
    line("ATOMIC_SHORT_LOCK_FREE", ATOMIC_SHORT_LOCK_FREE);
    line("ATOMIC_INT_LOCK_FREE", ATOMIC_INT_LOCK_FREE);
    line("ATOMIC_LONG_LOCK_FREE", ATOMIC_LONG_LOCK_FREE);
    line("ATOMIC_LLONG_LOCK_FREE", ATOMIC_LLONG_LOCK_FREE);
    line("ATOMIC_POINTER_LOCK_FREE", ATOMIC_POINTER_LOCK_FREE);
    // Puts each enumerator in its own decimal digit, relaxed lowest. Numbered from 0 in the order
    // written here, they give 543210. The casts are needed because memory_order is a scoped
    // enumeration in C++20.
    line("memory_order",
         static_cast<int>(std::memory_order_relaxed) + static_cast<int>(std::memory_order_consume) * 10 +
             static_cast<int>(std::memory_order_acquire) * 100 + static_cast<int>(std::memory_order_release) * 1000 +
             static_cast<int>(std::memory_order_acq_rel) * 10000 +
             static_cast<int>(std::memory_order_seq_cst) * 100000);

    // bool is not in the list, as std::atomic<bool> has no arithmetic or bitwise operations; it
    // has its own lines below.
    integer_atomics<char, signed char, unsigned char, short, unsigned short, int, unsigned, char16_t, char32_t,
                    wchar_t>();
#if __GCC_ATOMIC_LONG_LOCK_FREE == 2
    integer_atomics<long, unsigned long>();
#endif
#if __GCC_ATOMIC_LLONG_LOCK_FREE == 2
    integer_atomics<long long, unsigned long long>();
#endif

    std::atomic<bool> b(false);
    line("bool sizeof", sizeof b);
    line("bool exchange", b.exchange(true));
    line("bool load", b.load());
    bool expected_bool = false;
    // b holds true, so this fails and writes true into expected_bool.
    line("bool compare_exchange_strong", b.compare_exchange_strong(expected_bool, false));
    line("bool expected", expected_bool);
    b = false;
    line("bool assigned", static_cast<bool>(b));

    // Each element equals its index, so a dereferenced result tells where the pointer stood.
    int items[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    std::atomic<int*> p(items);
    line("pointer sizeof", sizeof p);
    // Steps count elements, not bytes. The pointer moves to 3, 2, 3, 2, 5, 0, 2 and at last 7,
    // never leaving the array, so each dereference is valid.
    line("pointer fetch_add", *p.fetch_add(3));
    line("pointer now", *p.load());
    line("pointer fetch_sub", *p.fetch_sub(1));
    line("pointer pre increment", *++p);
    line("pointer post decrement", *p--);
    line("pointer plus assign", *(p += 3));
    line("pointer minus assign", *(p -= 5));
    line("pointer atomic_fetch_add", *std::atomic_fetch_add(&p, 2));
    line("pointer exchange", *p.exchange(items + 7));
    line("pointer index", p.load() - items);
    std::atomic<void*> untyped(nullptr);
    line("void pointer", untyped.load() == nullptr);

    std::atomic<Mode> mode(Mode::off);
    line("enum sizeof", sizeof mode);
    line("enum exchange", static_cast<int>(mode.exchange(Mode::on)));
    // The stored value is on by now, so the exchange fails and expected_mode becomes on, printed
    // as 1.
    Mode expected_mode = Mode::broken;
    line("enum compare_exchange_strong", mode.compare_exchange_strong(expected_mode, Mode::off));
    line("enum expected", static_cast<int>(expected_mode));

    std::atomic<Pair16> pair(Pair16{1, 2});
    line("struct sizeof", sizeof pair);
    line("struct alignof", alignof(std::atomic<Pair16>));
    line("struct is_always_lock_free", std::atomic<Pair16>::is_always_lock_free);
    Pair16 old = pair.exchange(Pair16{3, 4});
    // Packs both members into one number: the old {1, 2} prints 12, and the load after the
    // successful exchange prints 56.
    line("struct exchange", old.low * 10 + old.high);
    Pair16 expected_pair{3, 4};
    line("struct compare_exchange_strong", pair.compare_exchange_strong(expected_pair, Pair16{5, 6}));
    line("struct load", pair.load().low * 10 + pair.load().high);

    // Before C++20 a default-constructed flag has an unspecified state, so the macro is what makes
    // the first test_and_set return false.
    std::atomic_flag flag = ATOMIC_FLAG_INIT;
    line("flag sizeof", sizeof flag);
    line("flag test_and_set", flag.test_and_set());
    line("flag test_and_set again", flag.test_and_set(std::memory_order_acquire));
    flag.clear(std::memory_order_release);
    line("flag after clear", std::atomic_flag_test_and_set(&flag));
    std::atomic_flag_clear_explicit(&flag, std::memory_order_relaxed);
#if __cplusplus > 201703L
    line("flag test", flag.test());
    // From C++20 the default constructors clear the flag and value-initialise the atomic, so both
    // can be read without a store.
    std::atomic_flag cleared;
    line("flag default", cleared.test());
    std::atomic<int> zero;
    line("value initialised", zero.load());
#endif
    // The fences return nothing to print; these lines only require that they compile and run.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    std::atomic_signal_fence(std::memory_order_acq_rel);
    line("kill_dependency", std::kill_dependency(5));
    std::atomic_uint32_t counter(0);
    for (int i = 0; i < 1000; ++i)
        counter.fetch_add(1, std::memory_order_relaxed);
    line("counter", counter.load());
    line("atomic_size_t sizeof", sizeof(std::atomic_size_t));
    line("atomic_uintptr_t sizeof", sizeof(std::atomic_uintptr_t));
}
