// Vec: growth points, reserve, nth bounds, to_ptr, from_ptr, clone and copy
// sharing, clear and reuse, indexing and iteration, insert and remove,
// deep_copy, braced lists, and the element lifetimes across all of them.

#include <collections/vec>

#include <signal.h>
#include <stdint.h>
#include <string.h>

#include "alloc_log.h"
#include "harness.h"
#include "tracked.h"

namespace {

// The text reserve gives back for a request at or below the present capacity; a request equal to
// it is refused too.
const char refusal[] = "New capacity is lower than current capacity";

TEST_CASE(new_vec_is_empty_with_16_slots)
{
    reset_alloc_log();
    Vec<int> v;
    CHECK_EQ(alloc_log.mallocs, 1u);
    CHECK_EQ(alloc_log.last_malloc_len, 16 * sizeof(int));
    CHECK_EQ(v.len(), 0u);
    CHECK(v.nth(0).is_none());
    // Being refused at 16 shows the capacity is already 16, as reserve accepts only a larger
    // number.
    CHECK(v.reserve(16).is_err());
}

TEST_CASE(capacity_doubles_at_the_17th_33rd_and_65th_push)
{
    Vec<int> v;
    // nth(0) has no element to point at yet, so to_ptr supplies the first storage address. The
    // zero it writes goes into slot 0, which the first push overwrites.
    int* first = v.to_ptr();
    for (int i = 1; i <= 65; ++i) {
        reset_alloc_log();
        void* before = first;
        v.push(i * 10);
        first = *v.nth(0);
        // Push i finds i - 1 elements in place, so it grows when i - 1 is a full capacity: 16, 32
        // or 64. At i = 17 the request is 2 * 16 = 32 ints.
        bool grows = i == 17 || i == 33 || i == 65;
        harness::Row row(grows ? "a push that grows" : "a push into a free slot");
        CHECK_EQ(alloc_log.mallocs, grows ? 1u : 0u);
        if (grows) {
            CHECK_EQ(alloc_log.last_malloc_len, 2 * (i - 1) * sizeof(int));
            CHECK_EQ(alloc_log.frees, 1u);
            CHECK_EQ(alloc_log.last_freed, before);
        }
        // The old block must still be held while the new one is filled, so a push that grows gives
        // a different address, and any other push must leave the elements where they are.
        CHECK_EQ(first == before, !grows);
        CHECK_EQ(v.len(), size_t(i));
        for (int k = 0; k < i; ++k)
            CHECK_EQ(*v.nth(size_t(k)).unwrap(), (k + 1) * 10);
    }
    // The 65th push took the capacity from 64 to 128, so 128 is refused as equal and 129 is the
    // smallest request that succeeds.
    CHECK(v.reserve(128).is_err());
    CHECK(v.reserve(129).is_ok());
}

TEST_CASE(refused_reserve_changes_nothing)
{
    Vec<int> v;
    for (int i = 0; i < 5; ++i)
        v.push(i);
    int* items = *v.nth(0);
    // Zero, the length, one below the capacity and the capacity itself: the limit is the 16 slots,
    // not the 5 elements.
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

TEST_CASE(reserve_one_more_keeps_every_element)
{
    Vec<int> v;
    for (int i = 0; i < 16; ++i)
        v.push(i);
    reset_alloc_log();
    Result<void, const char*> r = v.reserve(17);
    CHECK(r.is_ok());
    // Asking a successful result for its error gives null and does not stop the program.
    CHECK_EQ(r.unwrap_err(), nullptr);
    // reserve allocates exactly what was asked, with no rounding up to a doubling: 17 slots, not
    // 32.
    CHECK_EQ(alloc_log.last_malloc_len, 17 * sizeof(int));
    CHECK_EQ(v.len(), 16u);
    for (int i = 0; i < 16; ++i)
        CHECK_EQ(*v.nth(size_t(i)).unwrap(), i);
    reset_alloc_log();
    // This takes the one free slot, the 17th. The next push finds the storage full and doubles the
    // reserved capacity, 17 to 34, so capacities need not be powers of two.
    v.push(16);
    CHECK_EQ(alloc_log.mallocs, 0u);
    v.push(17);
    CHECK_EQ(alloc_log.last_malloc_len, 34 * sizeof(int));
}

// One request that must end the process. The lambdas in the table capture nothing, so they convert
// to this plain function pointer.
struct HugeReserve {
    const char* name;
    void (*run)();
};

// With a 4-byte int, SIZE_MAX / 4 + 1 ints come to a byte count that wraps to 0, and SIZE_MAX ints
// wrap to SIZE_MAX - 3. An unchecked product could thus turn the first row into a tiny allocation
// that succeeds. The char row cannot wrap, so there the allocation itself has to fail.
const HugeReserve huge_reserves[] = {
    {"bytes overflow size_t", [] { (void)Vec<int>().reserve(SIZE_MAX / sizeof(int) + 1); }},
    {"largest count of ints", [] { (void)Vec<int>().reserve(SIZE_MAX); }},
    {"more bytes than memory", [] { (void)Vec<char>().reserve(SIZE_MAX); }},
};

TEST_CASE(huge_reserve_is_out_of_memory)
{
    for (const HugeReserve& row : huge_reserves) {
        harness::Row label(row.name);
        // The request aborts, so it runs in a child process and the parent examines the signal and
        // both output streams.
        harness::Outcome o = harness::in_child(row.run);
        CHECK_SIGNAL(o, SIGABRT);
        CHECK_OUTPUT(o.err, "out of memory\n");
        CHECK_OUTPUT(o.out, "");
    }
}

TEST_CASE(nth_is_bounded_by_count)
{
    Vec<int> v;
    for (int i = 0; i < 3; ++i)
        v.push(i + 100);
    CHECK_EQ(*v.nth(2).unwrap(), 102);
    // Index 3 is the length; 4 and 15 lie inside the 16 allocated slots but hold no element; 16 is
    // the first slot outside the storage. SIZE_MAX would wrap to 0 in a bound check that added
    // one.
    const size_t outside[] = {3, 4, 15, 16, SIZE_MAX};
    for (size_t n : outside) {
        CHECK(v.nth(n).is_none());
        CHECK(static_cast<const Vec<int>&>(v).nth(n).is_none());
    }
    const Vec<int>& read_only = v;
    CHECK_EQ(read_only.nth(1).unwrap(), v.nth(1).unwrap());
}

TEST_CASE(to_ptr_writes_a_zero_that_is_no_element)
{
    Vec<char> v;
    v.push('a');
    v.push('b');
    v.push('c');
    // The four bytes compared include the zero, which to_ptr puts in the slot just after the last
    // element without counting it.
    CHECK_BYTES(v.to_ptr(), 4, "abc\0");
    CHECK_EQ(v.len(), 3u);
    CHECK(v.nth(3).is_none());
    // The new element lands in slot 3, on top of the zero, so to_ptr has to be called again to end
    // the text at slot 4.
    v.push('d');
    CHECK_BYTES(v.to_ptr(), 5, "abcd\0");
}

TEST_CASE(to_ptr_on_a_full_vec_grows_first)
{
    Vec<char> v;
    for (int i = 0; i < 16; ++i)
        v.push(char('a' + i));
    reset_alloc_log();
    char* p = v.to_ptr();
    // Sixteen elements leave no slot for the zero, so to_ptr doubles the storage to 32 chars.
    // Pointers taken before such a call no longer point at the elements.
    CHECK_EQ(alloc_log.last_malloc_len, 32u);
    CHECK_BYTES(p, 17, "abcdefghijklmnop\0");
    CHECK_EQ(v.len(), 16u);
}

TEST_CASE(from_ptr_copies_the_elements)
{
    reset_alloc_log();
    // A null source is accepted with a count of 0 and yields an ordinary empty vec with its 16
    // slots.
    Vec<int> none = Vec<int>::from_ptr(nullptr, 0);
    CHECK_EQ(none.len(), 0u);
    CHECK_EQ(alloc_log.last_malloc_len, 16 * sizeof(int));

    int source[20];
    for (int i = 0; i < 20; ++i)
        source[i] = i * i;
    reset_alloc_log();
    Vec<int> twenty = Vec<int>::from_ptr(source, 20);
    // The capacity is the first doubling of 16 that holds the count: 20 elements need 32 slots.
    CHECK_EQ(alloc_log.last_malloc_len, 32 * sizeof(int));
    CHECK_EQ(twenty.len(), 20u);
    for (int i = 0; i < 20; ++i) {
        CHECK_EQ(*twenty.nth(size_t(i)).unwrap(), i * i);
        CHECK(twenty.nth(size_t(i)).unwrap() != &source[i]);
    }
}

TEST_CASE(clone_shares_the_storage)
{
    Vec<int> v;
    v.push(1);
    v.push(2);
    Vec<int> c = v.clone();
    CHECK_EQ(c.len(), 2u);
    // Equal addresses, not just equal values: a write through either vec shows in the other.
    CHECK_EQ(c.nth(0).unwrap(), v.nth(0).unwrap());
    CHECK_EQ(c.nth(1).unwrap(), v.nth(1).unwrap());
    *c.nth(1).unwrap() = 20;
    CHECK_EQ(*v.nth(1).unwrap(), 20);
}

TEST_CASE(copy_keeps_its_own_count)
{
    Vec<int> v;
    v.push(1);
    Vec<int> copy = v;
    // One of 16 slots is used, so this push does not grow and both vecs stay on the same storage.
    // It writes 2 into shared slot 1 but raises only the count of copy.
    copy.push(2);
    CHECK_EQ(copy.len(), 2u);
    CHECK_EQ(v.len(), 1u);
    CHECK(v.nth(1).is_none());
    // The slot is shared: the source sees the element once it pushes there.
    v.push(3);
    CHECK_EQ(*copy.nth(1).unwrap(), 3);
}

TEST_CASE(clear_releases_and_vec_is_reusable)
{
    Vec<int> v;
    v.push(1);
    // The address is kept as an integer because a pointer's value may not be relied on once its
    // block has been freed.
    uintptr_t storage = reinterpret_cast<uintptr_t>(*v.nth(0));
    reset_alloc_log();
    v.clear();
    CHECK_EQ(alloc_log.frees, 1u);
    CHECK_EQ(reinterpret_cast<uintptr_t>(alloc_log.last_freed), storage);
    CHECK_EQ(v.len(), 0u);
    CHECK(v.nth(0).is_none());

    // The storage is already gone, so a second clear must not free it again.
    reset_alloc_log();
    v.clear();
    CHECK_EQ(alloc_log.frees, 0u);
    CHECK_EQ(v.len(), 0u);

    reset_alloc_log();
    // A cleared vec has no storage; the first push allocates the usual 16 slots. With 42 in place,
    // the 16 pushes below make 17 elements and so force one doubling to 32.
    v.push(42);
    CHECK_EQ(alloc_log.last_malloc_len, 16 * sizeof(int));
    CHECK_EQ(*v.nth(0).unwrap(), 42);
    for (int i = 1; i < 17; ++i)
        v.push(i);
    CHECK_EQ(alloc_log.last_malloc_len, 32 * sizeof(int));
}

TEST_CASE(to_ptr_and_reserve_after_clear)
{
    Vec<char> v;
    v.clear();
    reset_alloc_log();
    CHECK_BYTES(v.to_ptr(), 1, "\0");
    CHECK_EQ(alloc_log.last_malloc_len, 16u);

    Vec<char> w;
    w.clear();
    // The capacity after clear is 0, so even reserve(0) is refused as not larger, while 5 is
    // granted as exactly five slots.
    CHECK(w.reserve(0).is_err());
    reset_alloc_log();
    CHECK(w.reserve(5).is_ok());
    CHECK_EQ(alloc_log.last_malloc_len, 5u);
}

TEST_CASE(pop_takes_the_last_element)
{
    Vec<int> v;
    v.push(1);
    v.push(2);
    CHECK_EQ(v.pop().unwrap(), 2);
    CHECK_EQ(v.len(), 1u);
    CHECK_EQ(v.pop().unwrap(), 1);
    // On an empty vec pop gives none and leaves the count at 0, where an unguarded decrement would
    // wrap to SIZE_MAX.
    CHECK(v.pop().is_none());
    CHECK_EQ(v.len(), 0u);
}

TEST_CASE(elements_are_never_lost_or_doubled)
{
    Tracked::reset();
    Vec<Tracked> v;
    // The 16 slots of a new vec are raw storage: no element is constructed until one is pushed.
    CHECK_EQ(Tracked::counts.live, 0);
    Tracked kept(7);
    v.push(kept);
    CHECK_EQ(Tracked::counts.copies, 1);
    for (int i = 1; i < 16; ++i)
        v.push(Tracked(i));
    CHECK_EQ(Tracked::counts.copies, 1);
    // Sixteen elements in the vec and kept itself. Each temporary that was pushed has been moved
    // from and destroyed, which cancels out.
    CHECK_EQ(Tracked::counts.live, 17);

    // Growth moves each of the 16 elements once and destroys the old ones.
    Tracked::reset();
    v.push(Tracked(16));
    CHECK_EQ(Tracked::counts.copies, 0);
    // Counts are relative to the reset. Moving 16 elements adds 16 and destroying the old ones
    // takes 16 away; the temporary cancels itself, leaving only the new element.
    CHECK_EQ(Tracked::counts.live, 1);
    CHECK_EQ(v.len(), 17u);
    CHECK_EQ(v.nth(0).unwrap()->value, 7);
    CHECK_EQ(v.nth(16).unwrap()->value, 16);

    Tracked::reset();
    {
        Option<Tracked> last = v.pop();
        CHECK_EQ(last.unwrap().value, 16);
        CHECK_EQ(Tracked::counts.copies, 0);
        // The popped element is now held by the Option: its construction there and its destruction
        // in the slot balance to 0. Leaving the block destroys it, giving -1.
        CHECK_EQ(Tracked::counts.live, 0);
    }
    CHECK_EQ(Tracked::counts.live, -1);

    Tracked::reset();
    v.clear();
    CHECK_EQ(Tracked::counts.destroyed, 16);
    CHECK_EQ(Tracked::counts.live, -16);
}

TEST_CASE(push_of_own_element_survives_growth)
{
    Vec<Tracked> v;
    for (int i = 0; i < 16; ++i)
        v.push(Tracked(i + 1000));
    // The argument refers into the storage this push replaces, so push must take its value before
    // the old block is destroyed and freed.
    v.push(*v.nth(0).unwrap());
    CHECK_EQ(v.nth(16).unwrap()->value, 1000);
    for (int i = 17; i < 32; ++i)
        v.push(Tracked(i));
    // The same hazard with the moving form: 32 elements fill 32 slots, so this push grows as well.
    v.push(stl::move(*v.nth(5).unwrap()));
    CHECK_EQ(v.nth(32).unwrap()->value, 1005);
}

// A trivially copyable element that cannot be assigned: push copies its
// bytes into the new slot, by either form, across growth.
struct Fixed {
    // A const member removes assignment but leaves copying by construction, so code that assigns
    // into a slot would not compile for this type.
    const int value;
};

TEST_CASE(push_of_an_element_without_assignment)
{
    Vec<Fixed> v;
    const Fixed first{7};
    v.push(first);
    for (int i = 1; i < 20; ++i)
        v.push(Fixed{7 + i});
    CHECK_EQ(v.len(), size_t{20});
    for (size_t i = 0; i < v.len(); ++i)
        CHECK_EQ(v[i].value, 7 + static_cast<int>(i));
    v.clear();
}

// The elements of v, in order, against expected.
void check_elements(const Vec<int>& v, const int* expected, size_t n)
{
    CHECK_EQ(v.len(), n);
    // The second bound matters when v is shorter than expected: v[i] at or past len stops the
    // program.
    for (size_t i = 0; i < n && i < v.len(); ++i)
        CHECK_EQ(v[i], expected[i]);
}

TEST_CASE(indexing_reaches_each_element_itself)
{
    Vec<int> v = {10, 20, 30};
    // Comparing addresses shows that indexing gives the element in the storage, not a copy.
    for (size_t i = 0; i < v.len(); ++i)
        CHECK_EQ(&v[i], v.nth(i).unwrap());
    v[2] = 33;
    const Vec<int>& read_only = v;
    CHECK_EQ(read_only[2], 33);
    CHECK_EQ(&read_only[0], &v[0]);
}

struct BadIndex {
    const char* name;
    void (*access)();
};

// Here the limit is the length, not the storage: a new vec has 16 slots, yet index 0 is already
// out of range. After clear there is no storage to reach at all.
const BadIndex bad_indices[] = {
    {"a new vec at 0", [] { (void)Vec<int>()[0]; }},
    {"one past the last",
     [] {
         Vec<int>{1, 2, 3}[3] = 0;
     }},
    {"the largest index", [] { (void)Vec<int>{1}[SIZE_MAX]; }},
    {"read-only, one past the last",
     [] {
         const Vec<int> v = {1, 2};
         (void)v[2];
     }},
    {"a cleared vec at 0",
     [] {
         Vec<int> v = {1};
         v.clear();
         (void)v[0];
     }},
};

TEST_CASE(index_not_below_len_stops_at_once)
{
    for (const BadIndex& row : bad_indices) {
        harness::Row label(row.name);
        CHECK_STOPS_AT_ONCE(row.access());
    }
}

TEST_CASE(range_for_visits_every_element_in_order)
{
    Vec<int> v;
    for (int i = 0; i < 20; ++i)
        v.push(i * 3);
    int next = 0;
    for (int& x : v) {
        CHECK_EQ(x, next * 3);
        x = -x;
        ++next;
    }
    CHECK_EQ(next, 20);
    const Vec<int>& read_only = v;
    int sum = 0;
    for (const int& x : read_only)
        sum += x;
    // The first loop negated the elements in place through its reference, so the sum is -3 * (0 +
    // 1 + ... + 19) = -3 * 190 = -570.
    CHECK_EQ(sum, -3 * (19 * 20 / 2));

    Vec<int> empty;
    CHECK(empty.begin() == empty.end());
    empty.clear();
    CHECK(empty.begin() == empty.end());
    int visits = 0;
    // x | 1 is never 0, so a single stray visit would show even if the slot held 0.
    for (int x : empty)
        visits += x | 1;
    CHECK_EQ(visits, 0);
}

TEST_CASE(capacity_and_is_empty_follow_the_storage)
{
    Vec<int> v;
    CHECK_EQ(v.capacity(), 16u);
    CHECK(v.is_empty());
    v.push(1);
    CHECK(!v.is_empty());
    for (int i = 0; i < 16; ++i)
        v.push(i);
    CHECK_EQ(v.capacity(), 32u);
    // A reservation that cannot be refused, asked only when it is larger.
    size_t wanted = 40;
    if (v.capacity() < wanted)
        CHECK(v.reserve(wanted).is_ok());
    CHECK_EQ(v.capacity(), 40u);
    v.clear();
    CHECK_EQ(v.capacity(), 0u);
    CHECK(v.is_empty());
}

TEST_CASE(last_is_the_last_element_or_none)
{
    Vec<int> v;
    CHECK(v.last().is_none());
    CHECK(static_cast<const Vec<int>&>(v).last().is_none());
    v.push(1);
    v.push(2);
    CHECK_EQ(v.last().unwrap(), v.nth(1).unwrap());
    *v.last().unwrap() = 5;
    CHECK_EQ(v[1], 5);
    const Vec<int>& read_only = v;
    CHECK_EQ(read_only.last().unwrap(), v.nth(1).unwrap());
    CHECK_EQ(v.len(), 2u);
    v.clear();
    CHECK(v.last().is_none());
}

TEST_CASE(insert_moves_the_later_elements_up)
{
    struct {
        const char* name;
        size_t at;
        int expected[4];
    } const rows[] = {
        {"at the front", 0, {9, 1, 2, 3}},
        {"in the middle", 1, {1, 9, 2, 3}},
        {"before the last", 2, {1, 2, 9, 3}},
        {"at len, appending", 3, {1, 2, 3, 9}},
    };
    for (const auto& row : rows) {
        harness::Row label(row.name);
        Vec<int> v = {1, 2, 3};
        // An index equal to the length is allowed and appends; the first index refused is len + 1.
        CHECK(v.insert(row.at, 9).is_ok());
        check_elements(v, row.expected, 4);
    }

    Vec<int> empty;
    CHECK(empty.insert(0, 4).is_ok());
    CHECK_EQ(empty[0], 4);
}

TEST_CASE(insert_past_len_is_refused)
{
    const size_t refused[] = {4, 16, SIZE_MAX};
    for (size_t at : refused) {
        Vec<int> v = {1, 2, 3};
        reset_alloc_log();
        Result<void, const char*> r = v.insert(at, 9);
        CHECK(r.is_err());
        CHECK_STR(r.unwrap_err(), "Index is greater than length");
        // The index is checked before any growth, so a refusal allocates nothing.
        CHECK_EQ(alloc_log.mallocs, 0u);
        const int unchanged[] = {1, 2, 3};
        check_elements(v, unchanged, 3);
    }
    Tracked::reset();
    Vec<Tracked> v;
    Tracked kept(7);
    CHECK(v.insert(1, stl::move(kept)).is_err());
    // A refused insert leaves its argument alone even when given by move; a moved-from Tracked
    // would hold -1.
    CHECK_EQ(kept.value, 7);
    CHECK_EQ(Tracked::counts.live, 1);
}

TEST_CASE(insert_grows_as_push_grows)
{
    Vec<int> v;
    for (int i = 1; i <= 33; ++i) {
        reset_alloc_log();
        CHECK(v.insert(0, i).is_ok());
        bool grows = i == 17 || i == 33;
        harness::Row row(grows ? "an insert that grows" : "an insert into a free slot");
        CHECK_EQ(alloc_log.mallocs, grows ? 1u : 0u);
        if (grows)
            CHECK_EQ(alloc_log.last_malloc_len, 2 * (i - 1) * sizeof(int));
    }
    // Each insert at the front pushes earlier values up, so the newest comes first: v[0] is 33 and
    // v[32] is 1.
    for (size_t k = 0; k < v.len(); ++k)
        CHECK_EQ(v[k], 33 - int(k));
}

TEST_CASE(insert_of_own_element_survives_shift_and_growth)
{
    Vec<Tracked> v;
    for (int i = 0; i < 16; ++i)
        v.push(Tracked(i));
    // The last element moves up and the storage grows under it.
    CHECK(v.insert(0, v[15]).is_ok());
    CHECK_EQ(v[0].value, 15);
    CHECK_EQ(v[16].value, 15);
    // After the first insert v[1] holds the old first element, value 0. Its moved-from remainder
    // still occupies a slot and counts in the length, hence 18.
    CHECK(v.insert(3, stl::move(v[1])).is_ok());
    CHECK_EQ(v[3].value, 0);
    CHECK_EQ(v.len(), 18u);
}

TEST_CASE(remove_takes_the_element_out)
{
    struct {
        const char* name;
        size_t at;
        int removed;
        int rest[3];
    } const rows[] = {
        {"the first", 0, 1, {2, 3, 4}},
        {"in the middle", 2, 3, {1, 2, 4}},
        {"the last", 3, 4, {1, 2, 3}},
    };
    for (const auto& row : rows) {
        harness::Row label(row.name);
        Vec<int> v = {1, 2, 3, 4};
        CHECK_EQ(v.remove(row.at).unwrap(), row.removed);
        check_elements(v, row.rest, 3);
    }

    const size_t outside[] = {4, 5, SIZE_MAX};
    for (size_t at : outside) {
        Vec<int> v = {1, 2, 3, 4};
        CHECK(v.remove(at).is_none());
        const int unchanged[] = {1, 2, 3, 4};
        check_elements(v, unchanged, 4);
    }
    Vec<int> empty;
    CHECK(empty.remove(0).is_none());
}

TEST_CASE(insert_and_remove_neither_lose_nor_double_elements)
{
    Vec<Tracked> v;
    for (int i = 0; i < 4; ++i)
        v.push(Tracked(i));
    Tracked::reset();
    Tracked outside(9);
    CHECK(v.insert(1, outside).is_ok());
    CHECK_EQ(Tracked::counts.copies, 1);
    // The two are outside and its copy in the vec; shifting the later elements up must not change
    // the balance.
    CHECK_EQ(Tracked::counts.live, 2);
    CHECK_EQ(v.len(), 5u);

    Tracked::reset();
    {
        Option<Tracked> taken = v.remove(0);
        CHECK_EQ(taken.unwrap().value, 0);
        CHECK_EQ(Tracked::counts.copies, 0);
        CHECK_EQ(Tracked::counts.live, 0);
    }
    CHECK_EQ(Tracked::counts.live, -1);
    const int rest[] = {9, 1, 2, 3};
    for (size_t i = 0; i < 4; ++i)
        CHECK_EQ(v[i].value, rest[i]);

    Tracked::reset();
    v.clear();
    CHECK_EQ(Tracked::counts.destroyed, 4);
}

TEST_CASE(deep_copy_owns_its_storage)
{
    Vec<int> source;
    for (int i = 0; i < 20; ++i)
        source.push(i);
    reset_alloc_log();
    Vec<int> copy = source.deep_copy();
    CHECK_EQ(alloc_log.last_malloc_len, 32 * sizeof(int));
    CHECK_EQ(copy.len(), 20u);
    // The copy's first element must lie outside the source's block, or clearing the source below
    // would take it away.
    CHECK(!source.in_storage(&copy[0]));
    uintptr_t source_storage = reinterpret_cast<uintptr_t>(&source[0]);
    reset_alloc_log();
    source.clear();
    CHECK_EQ(reinterpret_cast<uintptr_t>(alloc_log.last_freed), source_storage);
    for (int i = 0; i < 20; ++i)
        CHECK_EQ(copy[size_t(i)], i);

    reset_alloc_log();
    // Copying a vec without storage still gives one with the usual 16 slots.
    Vec<int> of_cleared = source.deep_copy();
    CHECK_EQ(of_cleared.len(), 0u);
    CHECK_EQ(alloc_log.last_malloc_len, 16 * sizeof(int));
    copy.clear();
    of_cleared.clear();
}

TEST_CASE(braced_list_grows_as_pushes_would)
{
    reset_alloc_log();
    Vec<int> three = {1, 2, 3};
    CHECK_EQ(alloc_log.mallocs, 1u);
    CHECK_EQ(three.capacity(), 16u);
    const int expected[] = {1, 2, 3};
    check_elements(three, expected, 3);

    reset_alloc_log();
    Vec<int> seventeen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    // The list's length is not used to size the storage up front: 16 slots come first, then 32 for
    // the 17th element.
    CHECK_EQ(alloc_log.mallocs, 2u);
    CHECK_EQ(alloc_log.last_malloc_len, 32 * sizeof(int));
    CHECK_EQ(seventeen.len(), 17u);
    CHECK_EQ(seventeen[16], 17);

    Vec<int> none = {};
    CHECK_EQ(none.len(), 0u);
    CHECK_EQ(none.capacity(), 16u);

    Tracked::reset();
    {
        Vec<Tracked> v = {Tracked(1), Tracked(2)};
        CHECK_EQ(v[1].value, 2);
        // The two temporaries behind the braced list are destroyed at the end of the declaration,
        // leaving only the vec's own copies.
        CHECK_EQ(Tracked::counts.live, 2);
        v.clear();
    }
    CHECK_EQ(Tracked::counts.live, 0);
}

TEST_CASE(braced_lists_work_without_the_cxx_library)
{
    int sum = 0;
    for (int x : {1, 2, 3})
        sum += x;
    CHECK_EQ(sum, 6);
    // The language itself ties braced lists to the name std::initializer_list, so that exact type
    // has to exist in namespace std.
    std::initializer_list<int> list = {4, 5};
    CHECK_EQ(list.size(), 2u);
    CHECK_EQ(list.end() - list.begin(), 2);
    CHECK_EQ(*list.begin(), 4);
    std::initializer_list<int> empty;
    CHECK_EQ(empty.size(), 0u);
    CHECK(empty.begin() == empty.end());
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
