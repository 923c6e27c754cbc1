#pragma once

// A record of the program's calls of malloc and free, for test programs
// linked with -Wl,--wrap=malloc,--wrap=free: every call from the library (and
// from the test itself) passes through here first.

#include <stddef.h>

struct AllocLog {
    size_t mallocs;
    size_t last_malloc_len;
    void* last_malloc_result;
    size_t frees;
    void* last_freed;
    // Blocks handed out less blocks given back (a null free gives nothing
    // back): work that holds the heap flat leaves it as it found it, on every
    // libc.
    long blocks_held;
    // The next malloc returns null without asking libc.
    bool fail_next_malloc;
};

extern AllocLog alloc_log;

// Forgets every call recorded so far.
void reset_alloc_log();
