/*
 * Logs the program's heap calls in one shared record, then hands them on to the real allocator. An
 * allocation told to fail returns null instead, clears that order and adds nothing to the blocks
 * held.
 */
#include "alloc_log.h"

AllocLog alloc_log;

void reset_alloc_log()
{
    alloc_log = AllocLog();
}

extern "C" {

void* __real_malloc(size_t len);
void __real_free(void* p);

void* __wrap_malloc(size_t len)
{
    ++alloc_log.mallocs;
    alloc_log.last_malloc_len = len;
    void* block = nullptr;
    if (alloc_log.fail_next_malloc)
        alloc_log.fail_next_malloc = false;
    else
        block = __real_malloc(len);
    if (block != nullptr)
        ++alloc_log.blocks_held;
    alloc_log.last_malloc_result = block;
    return block;
}

void __wrap_free(void* p)
{
    ++alloc_log.frees;
    alloc_log.last_freed = p;
    if (p != nullptr)
        --alloc_log.blocks_held;
    __real_free(p);
}

} // extern "C"
