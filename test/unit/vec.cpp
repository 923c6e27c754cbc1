// Vec: growth points, reserve, nth bounds, to_ptr, from_ptr, clone and copy
// sharing, clear and reuse, and the element lifetimes across all of them.

#include <collections/vec>

#include <signal.h>
#include <stdint.h>
#include <string.h>

#include "alloc_log.h"
#include "harness.h"
#include "tracked.h"

namespace {

const char refusal[] = "New capacity is lower than current capacity";

void new_vec_is_empty_with_16_slots()
{
    reset_alloc_log();
    Vec<int> v;
    CHECK_EQ(alloc_log.mallocs, 1u);
    CHECK_EQ(alloc_log.last_malloc_len, 16 * sizeof(int));
    CHECK_EQ(v.len(), 0u);
    CHECK(v.nth(0).is_none());
    CHECK(v.reserve(16).is_err());
}

void capacity_doubles_at_the_17th_33rd_and_65th_push()
{
    Vec<int> v;
    int* first = v.to_ptr();
    for (int i = 1; i <= 65; ++i) {
        reset_alloc_log();
        void* before = first;
        v.push(i * 10);
        first = *v.nth(0);
        bool grows = i == 17 || i == 33 || i == 65;
        harness::Row row(grows ? "a push that grows" : "a push into a free slot");
        CHECK_EQ(alloc_log.mallocs, grows ? 1u : 0u);
        if (grows) {
            CHECK_EQ(alloc_log.last_malloc_len, 2 * (i - 1) * sizeof(int));
            CHECK_EQ(alloc_log.frees, 1u);
            CHECK_EQ(alloc_log.last_freed, before);
        }
        CHECK_EQ(first == before, !grows);
        CHECK_EQ(v.len(), size_t(i));
        for (int k = 0; k < i; ++k)
            CHECK_EQ(*v.nth(size_t(k)).unwrap(), (k + 1) * 10);
    }
    CHECK(v.reserve(128).is_err());
    CHECK(v.reserve(129).is_ok());
}

void refused_reserve_changes_nothing()
{
    Vec<int> v;
    for (int i = 0; i < 5; ++i)
        v.push(i);
    int* items = *v.nth(0);
    const size_t refused[] = {0, 5, 15, 16};
    for (size_t cap : refused) {
        reset_alloc_log();
        Result<void, const char*> r = v.reserve(cap);
        CHECK(r.is_err());
        CHECK_STR(r.unwrap_err(), refusal);
        CHECK_EQ(alloc_log.mallocs, 0u);
        CHECK_EQ(*v.nth(0), items);
        CHECK_EQ(v.len(), 5u);
    }
    CHECK_EQ(v.reserve(1).unwrap_err(), v.reserve(2).unwrap_err());
}

void reserve_one_more_keeps_every_element()
{
    Vec<int> v;
    for (int i = 0; i < 16; ++i)
        v.push(i);
    reset_alloc_log();
    Result<void, const char*> r = v.reserve(17);
    CHECK(r.is_ok());
    CHECK_EQ(r.unwrap_err(), nullptr);
    CHECK_EQ(alloc_log.last_malloc_len, 17 * sizeof(int));
    CHECK_EQ(v.len(), 16u);
    for (int i = 0; i < 16; ++i)
        CHECK_EQ(*v.nth(size_t(i)).unwrap(), i);
    reset_alloc_log();
    v.push(16);
    CHECK_EQ(alloc_log.mallocs, 0u);
    v.push(17);
    CHECK_EQ(alloc_log.last_malloc_len, 34 * sizeof(int));
}

struct HugeReserve {
    const char* name;
    void (*run)();
};

const HugeReserve huge_reserves[] = {
    {"bytes overflow size_t", [] { (void)Vec<int>().reserve(SIZE_MAX / sizeof(int) + 1); }},
    {"largest count of ints", [] { (void)Vec<int>().reserve(SIZE_MAX); }},
    {"more bytes than memory", [] { (void)Vec<char>().reserve(SIZE_MAX); }},
};

void huge_reserve_is_out_of_memory()
{
    for (const HugeReserve& row : huge_reserves) {
        harness::Row label(row.name);
        harness::Outcome o = harness::in_child(row.run);
        CHECK_SIGNAL(o, SIGABRT);
        CHECK_OUTPUT(o.err, "out of memory\n");
        CHECK_OUTPUT(o.out, "");
    }
}

void nth_is_bounded_by_count()
{
    Vec<int> v;
    for (int i = 0; i < 3; ++i)
        v.push(i + 100);
    CHECK_EQ(*v.nth(2).unwrap(), 102);
    const size_t outside[] = {3, 4, 15, 16, SIZE_MAX};
    for (size_t n : outside) {
        CHECK(v.nth(n).is_none());
        CHECK(static_cast<const Vec<int>&>(v).nth(n).is_none());
    }
    const Vec<int>& read_only = v;
    CHECK_EQ(read_only.nth(1).unwrap(), v.nth(1).unwrap());
}

void to_ptr_writes_a_zero_that_is_no_element()
{
    Vec<char> v;
    v.push('a');
    v.push('b');
    v.push('c');
    CHECK_BYTES(v.to_ptr(), 4, "abc\0");
    CHECK_EQ(v.len(), 3u);
    CHECK(v.nth(3).is_none());
    v.push('d');
    CHECK_BYTES(v.to_ptr(), 5, "abcd\0");
}

void to_ptr_on_a_full_vec_grows_first()
{
    Vec<char> v;
    for (int i = 0; i < 16; ++i)
        v.push(char('a' + i));
    reset_alloc_log();
    char* p = v.to_ptr();
    CHECK_EQ(alloc_log.last_malloc_len, 32u);
    CHECK_BYTES(p, 17, "abcdefghijklmnop\0");
    CHECK_EQ(v.len(), 16u);
}

void from_ptr_copies_the_elements()
{
    reset_alloc_log();
    Vec<int> none = Vec<int>::from_ptr(nullptr, 0);
    CHECK_EQ(none.len(), 0u);
    CHECK_EQ(alloc_log.last_malloc_len, 16 * sizeof(int));

    int source[20];
    for (int i = 0; i < 20; ++i)
        source[i] = i * i;
    reset_alloc_log();
    Vec<int> twenty = Vec<int>::from_ptr(source, 20);
    CHECK_EQ(alloc_log.last_malloc_len, 32 * sizeof(int));
    CHECK_EQ(twenty.len(), 20u);
    for (int i = 0; i < 20; ++i) {
        CHECK_EQ(*twenty.nth(size_t(i)).unwrap(), i * i);
        CHECK(twenty.nth(size_t(i)).unwrap() != &source[i]);
    }
}

void clone_shares_the_storage()
{
    Vec<int> v;
    v.push(1);
    v.push(2);
    Vec<int> c = v.clone();
    CHECK_EQ(c.len(), 2u);
    CHECK_EQ(c.nth(0).unwrap(), v.nth(0).unwrap());
    CHECK_EQ(c.nth(1).unwrap(), v.nth(1).unwrap());
    *c.nth(1).unwrap() = 20;
    CHECK_EQ(*v.nth(1).unwrap(), 20);
}

void copy_keeps_its_own_count()
{
    Vec<int> v;
    v.push(1);
    Vec<int> copy = v;
    copy.push(2);
    CHECK_EQ(copy.len(), 2u);
    CHECK_EQ(v.len(), 1u);
    CHECK(v.nth(1).is_none());
    // The slot is shared: the source sees the element once it pushes there.
    v.push(3);
    CHECK_EQ(*copy.nth(1).unwrap(), 3);
}

void clear_releases_and_vec_is_reusable()
{
    Vec<int> v;
    v.push(1);
    uintptr_t storage = reinterpret_cast<uintptr_t>(*v.nth(0));
    reset_alloc_log();
    v.clear();
    CHECK_EQ(alloc_log.frees, 1u);
    CHECK_EQ(reinterpret_cast<uintptr_t>(alloc_log.last_freed), storage);
    CHECK_EQ(v.len(), 0u);
    CHECK(v.nth(0).is_none());

    reset_alloc_log();
    v.clear();
    CHECK_EQ(alloc_log.frees, 0u);
    CHECK_EQ(v.len(), 0u);

    reset_alloc_log();
    v.push(42);
    CHECK_EQ(alloc_log.last_malloc_len, 16 * sizeof(int));
    CHECK_EQ(*v.nth(0).unwrap(), 42);
    for (int i = 1; i < 17; ++i)
        v.push(i);
    CHECK_EQ(alloc_log.last_malloc_len, 32 * sizeof(int));
}

void to_ptr_and_reserve_after_clear()
{
    Vec<char> v;
    v.clear();
    reset_alloc_log();
    CHECK_BYTES(v.to_ptr(), 1, "\0");
    CHECK_EQ(alloc_log.last_malloc_len, 16u);

    Vec<char> w;
    w.clear();
    CHECK(w.reserve(0).is_err());
    reset_alloc_log();
    CHECK(w.reserve(5).is_ok());
    CHECK_EQ(alloc_log.last_malloc_len, 5u);
}

void pop_takes_the_last_element()
{
    Vec<int> v;
    v.push(1);
    v.push(2);
    CHECK_EQ(v.pop().unwrap(), 2);
    CHECK_EQ(v.len(), 1u);
    CHECK_EQ(v.pop().unwrap(), 1);
    CHECK(v.pop().is_none());
    CHECK_EQ(v.len(), 0u);
}

void elements_are_never_lost_or_doubled()
{
    Tracked::reset();
    Vec<Tracked> v;
    CHECK_EQ(Tracked::counts.live, 0);
    Tracked kept(7);
    v.push(kept);
    CHECK_EQ(Tracked::counts.copies, 1);
    for (int i = 1; i < 16; ++i)
        v.push(Tracked(i));
    CHECK_EQ(Tracked::counts.copies, 1);
    CHECK_EQ(Tracked::counts.live, 17);

    // Growth moves each of the 16 elements once and destroys the old ones.
    Tracked::reset();
    v.push(Tracked(16));
    CHECK_EQ(Tracked::counts.copies, 0);
    CHECK_EQ(Tracked::counts.live, 1);
    CHECK_EQ(v.len(), 17u);
    CHECK_EQ(v.nth(0).unwrap()->value, 7);
    CHECK_EQ(v.nth(16).unwrap()->value, 16);

    Tracked::reset();
    {
        Option<Tracked> last = v.pop();
        CHECK_EQ(last.unwrap().value, 16);
        CHECK_EQ(Tracked::counts.copies, 0);
        CHECK_EQ(Tracked::counts.live, 0);
    }
    CHECK_EQ(Tracked::counts.live, -1);

    Tracked::reset();
    v.clear();
    CHECK_EQ(Tracked::counts.destroyed, 16);
    CHECK_EQ(Tracked::counts.live, -16);
}

void push_of_own_element_survives_growth()
{
    Vec<Tracked> v;
    for (int i = 0; i < 16; ++i)
        v.push(Tracked(i + 1000));
    v.push(*v.nth(0).unwrap());
    CHECK_EQ(v.nth(16).unwrap()->value, 1000);
    for (int i = 17; i < 32; ++i)
        v.push(Tracked(i));
    v.push(stl::move(*v.nth(5).unwrap()));
    CHECK_EQ(v.nth(32).unwrap()->value, 1005);
}

const harness::Case cases[] = {
    {"new vec is empty with 16 slots", new_vec_is_empty_with_16_slots},
    {"capacity doubles at the 17th, 33rd and 65th push", capacity_doubles_at_the_17th_33rd_and_65th_push},
    {"refused reserve changes nothing", refused_reserve_changes_nothing},
    {"reserve one more keeps every element", reserve_one_more_keeps_every_element},
    {"huge reserve is out of memory", huge_reserve_is_out_of_memory},
    {"nth is bounded by count", nth_is_bounded_by_count},
    {"to_ptr writes a zero that is no element", to_ptr_writes_a_zero_that_is_no_element},
    {"to_ptr on a full vec grows first", to_ptr_on_a_full_vec_grows_first},
    {"from_ptr copies the elements", from_ptr_copies_the_elements},
    {"clone shares the storage", clone_shares_the_storage},
    {"copy keeps its own count", copy_keeps_its_own_count},
    {"clear releases and vec is reusable", clear_releases_and_vec_is_reusable},
    {"to_ptr and reserve after clear", to_ptr_and_reserve_after_clear},
    {"pop takes the last element", pop_takes_the_last_element},
    {"elements are never lost or doubled", elements_are_never_lost_or_doubled},
    {"push of own element survives growth", push_of_own_element_survives_growth},
};

} // namespace

int main()
{
    return harness::run(cases);
}
