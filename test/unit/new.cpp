// The allocation functions, the global operators and the run-time support
// objects.

#include <new>

#include <signal.h>
#include <stdint.h>

#include "alloc_log.h"
#include "harness.h"

// Each case calls an allocation or release function and compares what happened with alloc_log,
// which records the malloc and free calls beneath it. The ways of calling that should behave alike
// stand in tables of a name and captureless lambdas, and a case walks its table with a
// harness::Row naming the current entry. Calls expected to end the process run through
// harness::in_child, so the test survives and checks the child's signal or exit status and its
// output. Where counts are compared, reset_alloc_log has to come directly before the call being
// measured.
extern "C" void* __gxx_personality_v0;
extern "C" [[noreturn]] void __cxa_throw_bad_array_new_length();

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

// The blocks released through this table are 24 bytes long, so the counts 99999, 1 and 0 do not
// match them. The size handed to a sized form must make no difference to the pointer that free
// gets.
const ReleaseForm release_forms[] = {
    {"emulate_cc_delete", [](void* p) { emulate_cc_delete(p); }},
    {"emulate_cc_delete_sized, right count", [](void* p) { emulate_cc_delete_sized(p, 24); }},
    {"emulate_cc_delete_sized, wrong count", [](void* p) { emulate_cc_delete_sized(p, 99999); }},
    {"operator delete", [](void* p) { operator delete(p); }},
    {"operator delete[]", [](void* p) { operator delete[](p); }},
    {"sized operator delete", [](void* p) { operator delete(p, 1); }},
    {"sized operator delete[]", [](void* p) { operator delete[](p, 0); }},
};

TEST_CASE(allocation_hands_over_the_malloc_block)
{
    for (const AllocForm& form : alloc_forms) {
        const size_t lens[] = {0, 1, 100};
        for (size_t len : lens) {
            harness::Row row(form.name);
            // Reset for each length, not once per form: otherwise the second pass would find two
            // mallocs where one is expected.
            reset_alloc_log();
            void* p = form.allocate(len);
            CHECK_EQ(alloc_log.mallocs, 1u);
            // For length 0 this demands that malloc is asked for 0 bytes, not for a count raised
            // to 1.
            CHECK_EQ(alloc_log.last_malloc_len, len);
            CHECK_EQ(p, alloc_log.last_malloc_result);
            CHECK(p != nullptr);
            emulate_cc_delete(p);
        }
    }
}

TEST_CASE(release_frees_exactly_the_block)
{
    for (const ReleaseForm& form : release_forms) {
        harness::Row row(form.name);
        void* p = emulate_cc_new(24);
        // Comes after the allocation, so that the log holds only what the release does.
        reset_alloc_log();
        form.release(p);
        CHECK_EQ(alloc_log.frees, 1u);
        CHECK_EQ(alloc_log.last_freed, p);
    }
}

TEST_CASE(release_of_null_calls_no_free)
{
    for (const ReleaseForm& form : release_forms) {
        harness::Row row(form.name);
        reset_alloc_log();
        form.release(nullptr);
        // free(nullptr) would do nothing, yet even that call is ruled out here.
        CHECK_EQ(alloc_log.frees, 0u);
    }
}

TEST_CASE(out_of_memory_writes_message_and_aborts)
{
    for (const AllocForm& form : alloc_forms) {
        harness::Row row(form.name);
        harness::Outcome o = harness::in_child([&] { form.allocate(SIZE_MAX); });
        CHECK_SIGNAL(o, SIGABRT);
        CHECK_OUTPUT(o.err, "out of memory\n");
        CHECK_OUTPUT(o.out, "");
    }
}

TEST_CASE(null_from_malloc_for_zero_bytes_is_out_of_memory)
{
    harness::Outcome o = harness::in_child([] {
        // The C standard lets malloc(0) return null without having failed. The flag brings about
        // that null, and emulate_cc_new must still treat it as out of memory.
        alloc_log.fail_next_malloc = true;
        emulate_cc_new(0);
    });
    CHECK_SIGNAL(o, SIGABRT);
    CHECK_OUTPUT(o.err, "out of memory\n");
}

// Pairs an allocation with a release, since a block from an aligned new must go back through an
// aligned delete given the same alignment.
struct AlignedForm {
    const char* name;
    void* (*allocate)(size_t, std::align_val_t);
    void (*release)(void*, std::align_val_t);
};

const AlignedForm aligned_forms[] = {
    {"aligned new, aligned delete", [](size_t n, std::align_val_t al) { return operator new(n, al); },
     [](void* p, std::align_val_t al) { operator delete(p, al); }},
    {"aligned new[], sized aligned delete[]", [](size_t n, std::align_val_t al) { return operator new[](n, al); },
     [](void* p, std::align_val_t al) { operator delete[](p, 1, al); }},
    {"aligned nothrow new, nothrow delete",
     [](size_t n, std::align_val_t al) { return operator new(n, al, std::nothrow); },
     [](void* p, std::align_val_t al) { operator delete(p, al, std::nothrow); }},
};

TEST_CASE(aligned_forms_give_aligned_blocks)
{
    for (const AlignedForm& form : aligned_forms) {
        const size_t alignments[] = {32, 64, 4096};
        // Length 0 must still give a non-null, aligned pointer, while 5000 reaches past even the
        // largest alignment.
        const size_t lens[] = {0, 1, 100, 5000};
        for (size_t alignment : alignments) {
            for (size_t len : lens) {
                harness::Row row(form.name);
                unsigned char* p = static_cast<unsigned char*>(form.allocate(len, std::align_val_t(alignment)));
                CHECK(p != nullptr);
                CHECK_EQ(reinterpret_cast<uintptr_t>(p) % alignment, 0u);
                // The whole block is there to write.
                for (size_t i = 0; i < len; ++i)
                    p[i] = static_cast<unsigned char>(i);
                form.release(p, std::align_val_t(alignment));
            }
        }
    }
}

// The volatile follows the star, so the pointer itself is volatile and the store to it has to
// happen.
void* volatile aligned_sink;

TEST_CASE(aligned_out_of_memory_writes_message_and_aborts)
{
    // Rounding either length up to a multiple of 64 wraps: SIZE_MAX - 10 + 63 comes to 52, which
    // rounds down to 0. A size worked out without regard to this would ask malloc for next to
    // nothing and succeed.
    const size_t lens[] = {SIZE_MAX, SIZE_MAX - 10};
    for (size_t len : lens) {
        // NOTE: Kept in a volatile, since GCC at -O2 leaves out a new whose
        // block is never used.
        harness::Outcome o = harness::in_child([&] { aligned_sink = operator new(len, std::align_val_t(64)); });
        CHECK_SIGNAL(o, SIGABRT);
        CHECK_OUTPUT(o.err, "out of memory\n");
        CHECK_OUTPUT(o.out, "");
    }
}

TEST_CASE(nothrow_forms_hand_over_the_malloc_block_or_null)
{
    using Nothrow = void* (*)(size_t);
    const Nothrow forms[] = {
        [](size_t n) { return operator new(n, std::nothrow); },
        [](size_t n) { return operator new[](n, std::nothrow); },
    };
    for (Nothrow form : forms) {
        reset_alloc_log();
        void* p = form(24);
        CHECK_EQ(alloc_log.mallocs, 1u);
        CHECK_EQ(p, alloc_log.last_malloc_result);
        // NOTE: Compared as an integer: GCC 12 warns (-Wuse-after-free) of
        // any use of a pointer after its delete, a comparison included.
        uintptr_t address = reinterpret_cast<uintptr_t>(p);
        operator delete(p, std::nothrow);
        CHECK_EQ(reinterpret_cast<uintptr_t>(alloc_log.last_freed), address);

        harness::Outcome o = harness::in_child([&] {
            alloc_log.fail_next_malloc = true;
            // Only a null result writes "went on", so the output check below fails if a block
            // comes back, and the exit check fails if the call aborts.
            if (form(24) == nullptr)
                harness::report_going_on();
        });
        CHECK_EXIT(o, 0);
        CHECK_OUTPUT(o.err, "went on");
    }
    // These run without a child, because a nothrow form has to return null here and not abort.
    CHECK_EQ(operator new(SIZE_MAX, std::align_val_t(64), std::nothrow), nullptr);
    CHECK_EQ(operator new[](SIZE_MAX - 10, std::align_val_t(64), std::nothrow), nullptr);
}

// A count known only at run time, whose byte size does not fit in size_t.
volatile size_t too_many = SIZE_MAX / 2;
int* volatile array_sink;

// The member initializer makes construction non-trivial, so new Counted[n]() has a constructor to
// run for each element, unlike new int[n].
struct Counted {
    int value = 1;
};

struct ArrayRow {
    const char* name;
    void (*reach)();
};

// With a 4-byte int, SIZE_MAX / 2 elements need about twice SIZE_MAX bytes, so the multiplication
// overflows before any allocation. The first row calls directly the function that the new
// expressions reach through the compiler's check.
const ArrayRow overflowing_arrays[] = {
    {"__cxa_throw_bad_array_new_length", [] { __cxa_throw_bad_array_new_length(); }},
    {"new int[n]", [] { array_sink = new int[too_many]; }},
    {"new T[n]()", [] { array_sink = &(new Counted[too_many]())->value; }},
    {"new int[n]{1, 2, 3}",
     [] {
         // A run-time count must also cover the three listed values. This one does, so it is the
         // byte size alone that fails.
         array_sink = new int[too_many]{1, 2, 3};
     }},
};

TEST_CASE(array_of_an_overflowing_count_is_out_of_memory)
{
    for (const ArrayRow& row : overflowing_arrays) {
        harness::Row label(row.name);
        harness::Outcome o = harness::in_child([&] {
            // Should this return, "went on" would appear in stderr, where only the out of memory
            // message is accepted.
            row.reach();
            harness::report_going_on();
        });
        CHECK_SIGNAL(o, SIGABRT);
        CHECK_OUTPUT(o.err, "out of memory\n");
        CHECK_OUTPUT(o.out, "");
    }
}

TEST_CASE(nothrow_array_of_an_overflowing_count)
{
    harness::Outcome o = harness::in_child([] {
        array_sink = new (std::nothrow) int[too_many];
        if (array_sink == nullptr)
            harness::report_going_on();
    });
#if defined(__cpp_exceptions) && !defined(__clang__)
    // NOTE: GCC checks the count of a nothrow array new as of any other and
    // calls __cxa_throw_bad_array_new_length, which cannot return null.
    CHECK_SIGNAL(o, SIGABRT);
    CHECK_OUTPUT(o.err, "out of memory\n");
#else
    // In this branch the overflowing count makes the new expression yield null, and the child ends
    // normally.
    CHECK_EXIT(o, 0);
    CHECK_OUTPUT(o.err, "went on");
#endif
}

// NOTE: In a program, __cxa_pure_virtual names the pure virtual stop (the
// link's --defsym); pure_virtual_object_is_null checks the library's object.
TEST_CASE(runtime_support_objects_are_null)
{
    // The name usually belongs to the C++ exception personality routine, a function. Here it is
    // declared as a pointer object, and its stored value is what must be null.
    CHECK_EQ(__gxx_personality_v0, nullptr);
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
