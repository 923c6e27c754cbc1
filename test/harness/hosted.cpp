// The harness on a target with processes: death tests in forked children,
// and reports written straight to descriptor 1, never through the stdout
// stream, so that a forked child inherits no buffered output.

#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform.h"

namespace harness {

namespace {

Text describe_status(int status)
{
    if (WIFEXITED(status))
        return format_text("exit status %d", WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return format_text("signal %d (%s)", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return format_text("wait status 0x%x", status);
}

// NOTE: qemu-user reports a program that a signal ended with a line of its
// own on standard error ("qemu: uncaught target signal 5 ..."), which is not
// the program's output. A test run under an emulator names how that line
// begins in FREESTD_EMULATOR_DEATH_NOTE, and the line is dropped when it ends
// the child's standard error.
void drop_emulator_note(Bytes& err)
{
    const char* note = getenv("FREESTD_EMULATOR_DEATH_NOTE");
    if (note == nullptr || *note == '\0' || err.len == 0 || err.data[err.len - 1] != '\n')
        return;
    size_t start = err.len - 1;
    while (start > 0 && err.data[start - 1] != '\n')
        --start;
    if (strncmp(err.data + start, note, strlen(note)) == 0) {
        err.len = start;
        err.data[start] = '\0';
    }
}

// The signals by which a faulty case kills its program.
const int crash_signals[] = {SIGSEGV, SIGBUS, SIGILL, SIGTRAP, SIGFPE, SIGABRT};

// Names the running case (and row) on standard error, then lets the signal
// end the program as it would have: the handler is reset before it runs.
void report_crash(int signal)
{
    dprintf(2, "crashed in case %s: signal %d (%s)\n", running_case().chars, signal, strsignal(signal));
    raise(signal);
}

} // namespace

// Each signal's default action when off, as a forked child needs, whose death
// is what its test looks at.
void name_crashes(bool on)
{
    struct sigaction action = {};
    action.sa_handler = on ? report_crash : SIG_DFL;
    action.sa_flags = on ? SA_RESETHAND : 0;
    sigemptyset(&action.sa_mask);
    for (int signal : crash_signals)
        sigaction(signal, &action, nullptr);
}

void say(const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    vdprintf(1, pattern, args);
    va_end(args);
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
    if (WIFSIGNALED(o.status))
        drop_emulator_note(o.err);
    return o;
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

} // namespace harness
