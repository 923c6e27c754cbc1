// The harness on bare metal: there are no processes, so a case that asks for
// a child is skipped, and reports go through the stdout stream, flushed at
// once.

#include <stdarg.h>
#include <stdio.h>

#include "platform.h"

namespace harness {

void say(const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    vprintf(pattern, args);
    va_end(args);
    fflush(stdout);
}

// A fault on bare metal stops the processor: there is no signal to catch, and
// the run's output so far shows the case that was running.
void name_crashes(bool)
{
}

Outcome in_child(void (*)(void*), void*)
{
    skip_case("it needs a child process, which bare metal does not have");
    return Outcome();
}

// Only a skipped case holds an outcome here, and a skipped case records no
// failure; anywhere else the check fails, since no child ran.
bool check_exit(const char* file, int line, const char* check, const Outcome&, int code)
{
    fail(file, line, check, format_text("exit status %d", code), format_text("no child process"));
    return false;
}

bool check_signal(const char* file, int line, const char* check, const Outcome&, int signal)
{
    fail(file, line, check, format_text("signal %d", signal), format_text("no child process"));
    return false;
}

} // namespace harness
