// The allocation functions, the global operators and the run-time support
// objects.

#include <new>

#include <signal.h>
#include <stdint.h>

#include "alloc_log.h"
#include "harness.h"

extern "C" void* __cxa_pure_virtual;
extern "C" void* __gxx_personality_v0;

namespace {

struct AllocForm {
    const char* name;
    void* (*allocate)(size_t);
};

const AllocForm alloc_forms[] = {
    {"emulate_cc_new", [](size_t n) { return emulate_cc_new(n); }},
    {"operator new", [](size_t n) { return operator new(n); }},
    {"operator new[]", [](size_t n) { return operator new[](n); }},
};

struct ReleaseForm {
    const char* name;
    void (*release)(void*);
};

const ReleaseForm release_forms[] = {
    {"emulate_cc_delete", [](void* p) { emulate_cc_delete(p); }},
    {"emulate_cc_delete_sized, right count", [](void* p) { emulate_cc_delete_sized(p, 24); }},
    {"emulate_cc_delete_sized, wrong count", [](void* p) { emulate_cc_delete_sized(p, 99999); }},
    {"operator delete", [](void* p) { operator delete(p); }},
    {"operator delete[]", [](void* p) { operator delete[](p); }},
    {"sized operator delete", [](void* p) { operator delete(p, 1); }},
    {"sized operator delete[]", [](void* p) { operator delete[](p, 0); }},
};

void allocation_hands_over_the_malloc_block()
{
    for (const AllocForm& form : alloc_forms) {
        const size_t lens[] = {0, 1, 100};
        for (size_t len : lens) {
            harness::Row row(form.name);
            reset_alloc_log();
            void* p = form.allocate(len);
            CHECK_EQ(alloc_log.mallocs, 1u);
            CHECK_EQ(alloc_log.last_malloc_len, len);
            CHECK_EQ(p, alloc_log.last_malloc_result);
            CHECK(p != nullptr);
            emulate_cc_delete(p);
        }
    }
}

void release_frees_exactly_the_block()
{
    for (const ReleaseForm& form : release_forms) {
        harness::Row row(form.name);
        void* p = emulate_cc_new(24);
        reset_alloc_log();
        form.release(p);
        CHECK_EQ(alloc_log.frees, 1u);
        CHECK_EQ(alloc_log.last_freed, p);
    }
}

void release_of_null_calls_no_free()
{
    for (const ReleaseForm& form : release_forms) {
        harness::Row row(form.name);
        reset_alloc_log();
        form.release(nullptr);
        CHECK_EQ(alloc_log.frees, 0u);
    }
}

void out_of_memory_writes_message_and_aborts()
{
    for (const AllocForm& form : alloc_forms) {
        harness::Row row(form.name);
        harness::Outcome o = harness::in_child([&] { form.allocate(SIZE_MAX); });
        CHECK_SIGNAL(o, SIGABRT);
        CHECK_OUTPUT(o.err, "out of memory\n");
        CHECK_OUTPUT(o.out, "");
    }
}

void null_from_malloc_for_zero_bytes_is_out_of_memory()
{
    harness::Outcome o = harness::in_child([] {
        alloc_log.fail_next_malloc = true;
        emulate_cc_new(0);
    });
    CHECK_SIGNAL(o, SIGABRT);
    CHECK_OUTPUT(o.err, "out of memory\n");
}

void runtime_support_objects_are_null()
{
    CHECK_EQ(__cxa_pure_virtual, nullptr);
    CHECK_EQ(__gxx_personality_v0, nullptr);
}

const harness::Case cases[] = {
    {"allocation hands over the malloc block", allocation_hands_over_the_malloc_block},
    {"release frees exactly the block", release_frees_exactly_the_block},
    {"release of null calls no free", release_of_null_calls_no_free},
    {"out of memory writes message and aborts", out_of_memory_writes_message_and_aborts},
    {"null from malloc for zero bytes is out of memory", null_from_malloc_for_zero_bytes_is_out_of_memory},
    {"run-time support objects are null", runtime_support_objects_are_null},
};

} // namespace

int main()
{
    return harness::run(cases);
}
