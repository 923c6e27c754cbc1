#pragma once

// A small test harness built, like the library, without the C++ standard
// library. A test program defines each case once with TEST_CASE(name) and
// runs them all, in the order they are written, with run_enlisted(); checks
// report file, line, expected and actual, and the run ends with the line
// "N passed, N failed" (", N skipped" follows when a case was skipped). A
// case that crashes the program is named on standard error before the
// program dies of the same signal. Death tests run code in a forked child and
// report how it ended and every byte it wrote to standard output and standard
// error; on a target without processes (bare metal) each case that asks for a
// child is skipped, by name.

#include <inttypes.h>
#include <limits.h>
#include <signal.h>
#include <stddef.h>

// NOTE: arm-none-eabi GCC brings its own <stdint.h>, so newlib's <inttypes.h>
// never learns that int64_t exists and leaves out PRId64; newlib's int64_t is
// long long.
#if defined(_NEWLIB_VERSION) && !defined(PRId64)
#define PRId64 "lld"
#endif

// NOTE: picolibc 1.8's <limits.h> leaves out the long long limits in C++
// (its include_next of GCC's own file does not bring them); they are the
// compiler's.
#ifndef LLONG_MAX
#define LLONG_MAX __LONG_LONG_MAX__
#define LLONG_MIN (-LLONG_MAX - 1)
#define ULLONG_MAX (LLONG_MAX * 2ULL + 1)
#endif

namespace harness {

// The signal that ends a process at a trap instruction (__builtin_trap).
#if defined(__aarch64__)
constexpr int trap_signal = SIGTRAP;
#elif defined(__x86_64__) || defined(__i386__) || defined(__arm__)
constexpr int trap_signal = SIGILL;
#else
#error "name the signal of this architecture's trap instruction"
#endif

struct Case {
    const char* name;
    void (*body)();
};

// Runs every case and prints the closing line; the result is the exit status.
int run(const Case* cases, size_t n);

template <size_t N>
int run(const Case (&cases)[N])
{
    return run(cases, N);
}

// Adds a case to the program's list; TEST_CASE calls it. The result is only
// there to be kept in a variable, which makes the call happen before main.
bool enlist(const Case& c);

// Runs every case that TEST_CASE defined, as run() does.
int run_enlisted();

// Text of a value for a failure message.
struct Text {
    char chars[160];
};
Text describe(bool v);
Text describe(char v);
Text describe(int v);
Text describe(unsigned v);
Text describe(long v);
Text describe(unsigned long v);
Text describe(long long v);
Text describe(unsigned long long v);
Text describe(double v);
Text describe(const char* v);
Text describe(const void* v);

// Records a failed check of the running case.
void fail(const char* file, int line, const char* check, const Text& expected, const Text& actual);

// Marks the running case as skipped for reason, a fixed text: it is reported
// by name, counted apart from passed and failed, and its checks from here on
// record nothing.
void skip_case(const char* reason);

// A label shown with every failure while it is alive: the row of a table.
class Row {
    const char* previous;

public:
    explicit Row(const char* label);
    ~Row();
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
};

template <typename A, typename B>
bool check_eq(const char* file, int line, const char* check, const A& actual, const B& expected)
{
    if (actual == static_cast<A>(expected))
        return true;
    fail(file, line, check, describe(static_cast<A>(expected)), describe(actual));
    return false;
}

// Compares terminated strings by their characters (null equals only null).
bool check_str(const char* file, int line, const char* check, const char* actual, const char* expected);

// Compares byte ranges, zero bytes included.
bool check_bytes(const char* file, int line, const char* check, const char* actual, size_t actual_len,
                 const char* expected, size_t expected_len);

// Bytes a child wrote to one of its streams.
struct Bytes {
    char* data;
    size_t len;
};

// How a child ended: its wait status and everything it wrote, each stream
// with a terminating zero after its bytes.
struct Outcome {
    int status;
    Bytes out;
    Bytes err;

    Outcome();
    Outcome(Outcome&& other);
    ~Outcome();
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
};

// Runs body in a forked child whose standard output and standard error are
// pipes; a child whose body returns ends with exit(0), flushing stdio. On a
// target without processes body does not run: the case is skipped and the
// outcome is empty.
Outcome in_child(void (*body)(void*), void* context);

template <typename F>
Outcome in_child(F body)
{
    return in_child([](void* f) { (*static_cast<F*>(f))(); }, &body);
}

bool check_exit(const char* file, int line, const char* check, const Outcome& o, int code);

// For CHECK_STOPS_AT_ONCE: leaves output waiting in stdout's buffer, and
// reports on standard error that the process went on.
void hold_output();
void report_going_on();

// Whether the child stopped as unwrap of an empty Option stops a process: at
// once, by trap_signal, writing nothing, not even the output that stdio held.
bool check_stops_at_once(const char* file, int line, const char* check, const Outcome& o);
bool check_signal(const char* file, int line, const char* check, const Outcome& o, int signal);

} // namespace harness

// Defines the case `name` (its words joined by underscores) and enlists it.
#define TEST_CASE(name)                                            \
    void name();                                                   \
    const bool name##_enlisted = ::harness::enlist({#name, name}); \
    void name()

#define CHECK(cond) ::harness::check_eq(__FILE__, __LINE__, "CHECK(" #cond ")", static_cast<bool>(cond), true)
#define CHECK_EQ(actual, expected) \
    ::harness::check_eq(__FILE__, __LINE__, "CHECK_EQ(" #actual ", " #expected ")", actual, expected)
#define CHECK_STR(actual, expected) \
    ::harness::check_str(__FILE__, __LINE__, "CHECK_STR(" #actual ", " #expected ")", actual, expected)
// expected is a string literal; its zero bytes count, its terminator does not.
#define CHECK_BYTES(actual, actual_len, expected)                                                             \
    ::harness::check_bytes(__FILE__, __LINE__, "CHECK_BYTES(" #actual ", " #expected ")", actual, actual_len, \
                           expected, sizeof(expected) - 1)
#define CHECK_RANGE(actual, actual_len, expected, expected_len)                                               \
    ::harness::check_bytes(__FILE__, __LINE__, "CHECK_RANGE(" #actual ", " #expected ")", actual, actual_len, \
                           expected, expected_len)
#define CHECK_OUTPUT(bytes, expected) CHECK_BYTES((bytes).data, (bytes).len, expected)
#define CHECK_EXIT(outcome, code) \
    ::harness::check_exit(__FILE__, __LINE__, "CHECK_EXIT(" #outcome ", " #code ")", outcome, code)
#define CHECK_STOPS_AT_ONCE(...)                                                                \
    ::harness::check_stops_at_once(__FILE__, __LINE__, "CHECK_STOPS_AT_ONCE(" #__VA_ARGS__ ")", \
                                   ::harness::in_child([&] {                                    \
                                       ::harness::hold_output();                                \
                                       __VA_ARGS__;                                             \
                                       ::harness::report_going_on();                            \
                                   }))
#define CHECK_SIGNAL(outcome, sig) \
    ::harness::check_signal(__FILE__, __LINE__, "CHECK_SIGNAL(" #outcome ", " #sig ")", outcome, sig)
