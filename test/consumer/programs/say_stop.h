// A stop handler that says which stop came: the cause on standard output,
// flushed, so that it comes out before the process ends.
#pragma once

#include <io/print>
#include <stdio.h>
#include <stop>

inline void say_stop(const char* cause)
{
    println("stopped: {}", cause);
    fflush(stdout);
}
