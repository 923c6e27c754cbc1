#include "harness.h"

#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

namespace harness {

namespace {

// The harness writes with dprintf, straight to the descriptor, and never
// through the stdout stream: a forked child must not inherit buffered output.
const char* current_row = nullptr;
const char* current_case = nullptr;
bool current_failed = false;

Text format_text(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

Text format_text(const char* pattern, ...)
{
    Text t;
    va_list args;
    va_start(args, pattern);
    vsnprintf(t.chars, sizeof t.chars, pattern, args);
    va_end(args);
    return t;
}

// Quotes bytes with C escapes, cut to fit a Text.
Text quote(const char* data, size_t len)
{
    Text t;
    size_t at = 0;
    const size_t room = sizeof t.chars - 8;
    t.chars[at++] = '"';
    for (size_t i = 0; i < len && at < room; ++i) {
        unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == '\n')
            at += snprintf(t.chars + at, sizeof t.chars - at, "\\n");
        else if (c == '"' || c == '\\')
            at += snprintf(t.chars + at, sizeof t.chars - at, "\\%c", c);
        else if (c < 32 || c > 126)
            at += snprintf(t.chars + at, sizeof t.chars - at, "\\x%02x", c);
        else
            t.chars[at++] = static_cast<char>(c);
    }
    snprintf(t.chars + at, sizeof t.chars - at, at >= room ? "...\"" : "\"");
    return t;
}

void append(Bytes& b, const char* data, size_t len)
{
    b.data = static_cast<char*>(realloc(b.data, b.len + len + 1));
    memcpy(b.data + b.len, data, len);
    b.len += len;
    b.data[b.len] = '\0';
}

constexpr size_t max_enlisted = 256;
Case enlisted[max_enlisted];
size_t enlisted_count = 0;

// The signals by which a faulty case kills its program.
const int crash_signals[] = {SIGSEGV, SIGBUS, SIGILL, SIGTRAP, SIGFPE, SIGABRT};

// Names the running case (and row) on standard error, then lets the signal
// end the program as it would have: the handler is reset before it runs.
void report_crash(int signal)
{
    dprintf(2, "crashed in case '%s'%s%s: signal %d (%s)\n", current_case ? current_case : "(none)",
            current_row ? ", row " : "", current_row ? current_row : "", signal, strsignal(signal));
    raise(signal);
}

// Turns the crash report on, or back to each signal's default action (as a
// forked child needs, whose death is what its test looks at).
void name_crashes(bool on)
{
    struct sigaction action = {};
    action.sa_handler = on ? report_crash : SIG_DFL;
    action.sa_flags = on ? SA_RESETHAND : 0;
    sigemptyset(&action.sa_mask);
    for (int signal : crash_signals)
        sigaction(signal, &action, nullptr);
}

Text describe_status(int status)
{
    if (WIFEXITED(status))
        return format_text("exit status %d", WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return format_text("signal %d (%s)", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return format_text("wait status 0x%x", status);
}

} // namespace

Text describe(bool v) { return format_text("%s", v ? "true" : "false"); }
Text describe(char v) { return quote(&v, 1); }
Text describe(int v) { return format_text("%d", v); }
Text describe(unsigned v) { return format_text("%u", v); }
Text describe(long v) { return format_text("%ld", v); }
Text describe(unsigned long v) { return format_text("%lu", v); }
Text describe(long long v) { return format_text("%lld", v); }
Text describe(unsigned long long v) { return format_text("%llu", v); }
Text describe(double v) { return format_text("%.17g", v); }
Text describe(const char* v) { return v ? quote(v, strlen(v)) : format_text("(null)"); }
Text describe(const void* v) { return format_text("%p", v); }

void fail(const char* file, int line, const char* check, const Text& expected, const Text& actual)
{
    current_failed = true;
    dprintf(1, "%s:%d: %s failed in case '%s'%s%s\n  expected: %s\n  actual:   %s\n", file, line, check,
            current_case, current_row ? ", row " : "", current_row ? current_row : "", expected.chars,
            actual.chars);
}

Row::Row(const char* label) : previous(current_row) { current_row = label; }
Row::~Row() { current_row = previous; }

bool check_str(const char* file, int line, const char* check, const char* actual, const char* expected)
{
    if (actual == expected || (actual && expected && strcmp(actual, expected) == 0))
        return true;
    fail(file, line, check, describe(expected), describe(actual));
    return false;
}

bool check_bytes(const char* file, int line, const char* check, const char* actual, size_t actual_len,
                 const char* expected, size_t expected_len)
{
    if (actual_len == expected_len && (expected_len == 0 || memcmp(actual, expected, expected_len) == 0))
        return true;
    Text e = quote(expected, expected_len);
    Text a = quote(actual, actual_len);
    fail(file, line, check, format_text("%zu bytes %s", expected_len, e.chars),
         format_text("%zu bytes %s", actual_len, a.chars));
    return false;
}

Outcome in_child(void (*body)(void*), void* context)
{
    int out_pipe[2], err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) {
        dprintf(2, "harness: pipe failed\n");
        abort();
    }
    fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        dprintf(2, "harness: fork failed\n");
        abort();
    }
    if (pid == 0) {
        name_crashes(false);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        close(out_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[0]);
        close(err_pipe[1]);
        body(context);
        exit(0);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);

    Outcome o;
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    Bytes* sinks[2] = {&o.out, &o.err};
    int open_fds = 2;
    while (open_fds > 0) {
        if (poll(fds, 2, -1) < 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char chunk[4096];
            ssize_t got = read(fds[i].fd, chunk, sizeof chunk);
            if (got > 0) {
                append(*sinks[i], chunk, static_cast<size_t>(got));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_fds;
            }
        }
    }
    waitpid(pid, &o.status, 0);
    return o;
}

Outcome::Outcome() : status(0), out{nullptr, 0}, err{nullptr, 0}
{
    append(out, "", 0);
    append(err, "", 0);
}

Outcome::Outcome(Outcome&& other) : status(other.status), out(other.out), err(other.err)
{
    other.out = Bytes{nullptr, 0};
    other.err = Bytes{nullptr, 0};
}

Outcome::~Outcome()
{
    free(out.data);
    free(err.data);
}

bool check_exit(const char* file, int line, const char* check, const Outcome& o, int code)
{
    if (WIFEXITED(o.status) && WEXITSTATUS(o.status) == code)
        return true;
    fail(file, line, check, format_text("exit status %d", code), describe_status(o.status));
    return false;
}

bool check_signal(const char* file, int line, const char* check, const Outcome& o, int signal)
{
    if (WIFSIGNALED(o.status) && WTERMSIG(o.status) == signal)
        return true;
    fail(file, line, check, format_text("signal %d (%s)", signal, strsignal(signal)), describe_status(o.status));
    return false;
}

void hold_output()
{
    fputs("held", stdout);
}

void report_going_on()
{
    dprintf(2, "went on");
}

bool check_stops_at_once(const char* file, int line, const char* check, const Outcome& o)
{
    bool stopped = check_signal(file, line, check, o, SIGILL);
    bool silent_out = check_bytes(file, line, check, o.out.data, o.out.len, "", 0);
    bool silent_err = check_bytes(file, line, check, o.err.data, o.err.len, "", 0);
    return stopped && silent_out && silent_err;
}

bool enlist(const Case& c)
{
    if (enlisted_count == max_enlisted) {
        dprintf(2, "harness: more than %zu cases\n", max_enlisted);
        abort();
    }
    enlisted[enlisted_count++] = c;
    return true;
}

int run_enlisted()
{
    return run(enlisted, enlisted_count);
}

int run(const Case* cases, size_t n)
{
    size_t passed = 0, failed = 0;
    name_crashes(true);
    for (size_t i = 0; i < n; ++i) {
        current_case = cases[i].name;
        current_failed = false;
        cases[i].body();
        if (current_failed)
            ++failed;
        else
            ++passed;
    }
    name_crashes(false);
    current_case = nullptr;
    dprintf(1, "%zu passed, %zu failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

} // namespace harness
