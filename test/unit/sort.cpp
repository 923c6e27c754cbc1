// sort and binary_search: the order against libc's qsort over random inputs
// and the inputs that make a quicksort quadratic (sorted, reversed, all
// equal, organ pipes, and McIlroy's adversary, which makes up the input as
// the sort compares), with the comparisons counted against n log2 n; moves
// only, never a copy, and no storage taken; move-only elements; comparisons
// that are no ordering; and the index binary_search finds.

#include <collections/sort>
#include <owned>

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "alloc_log.h"
#include "harness.h"
#include "random.h"
#include "tracked.h"

namespace {

int compare_ints(const void* a, const void* b)
{
    int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
    return (x > y) - (x < y);
}

struct Input {
    const char* name;
    int (*value)(int i, int n, Random& r);
};

const Input inputs[] = {
    {"random", [](int, int, Random& r) { return static_cast<int>(r.below(1u << 30)); }},
    {"random, few distinct", [](int, int, Random& r) { return static_cast<int>(r.below(4)); }},
    {"sorted", [](int i, int, Random&) { return i; }},
    {"reversed", [](int i, int n, Random&) { return n - i; }},
    {"all equal", [](int, int, Random&) { return 7; }},
    {"organ pipe", [](int i, int n, Random&) { return i < n / 2 ? i : n - i; }},
    {"sawtooth", [](int i, int, Random&) { return i % 64; }},
    {"sorted, then one small", [](int i, int n, Random&) { return i == n - 1 ? -1 : i; }},
};

// n log2 n, for the bound on comparisons.
long n_log_n(int n)
{
    long log = 0;
    for (int i = n; i > 1; i /= 2)
        ++log;
    return static_cast<long>(n) * (log + 1);
}

TEST_CASE(every_input_sorts_as_qsort_sorts_within_n_log_n_comparisons)
{
    const int sizes[] = {0, 1, 2, 3, 16, 17, 18, 100, 1000, 10000};
    for (const Input& input : inputs) {
        harness::Row row(input.name);
        for (int n : sizes) {
            Random r{static_cast<uint64_t>(n) * 7919 + 1};
            Vec<Tracked> v;
            int* expected = static_cast<int*>(malloc(sizeof(int) * static_cast<size_t>(n + 1)));
            for (int i = 0; i < n; ++i) {
                expected[i] = input.value(i, n, r);
                v.push(Tracked(expected[i]));
            }
            qsort(expected, static_cast<size_t>(n), sizeof(int), compare_ints);
            long comparisons = 0;
            Tracked::reset();
            reset_alloc_log();
            sort(v, [&](const Tracked& a, const Tracked& b) {
                ++comparisons;
                return a.value < b.value;
            });
            CHECK_EQ(Tracked::counts.copies, 0);
            CHECK_EQ(Tracked::counts.live, 0);
            CHECK_EQ(alloc_log.mallocs, 0u);
            CHECK(comparisons <= 3 * n_log_n(n));
            bool same = v.len() == static_cast<size_t>(n);
            for (int i = 0; same && i < n; ++i)
                same = v[static_cast<size_t>(i)].value == expected[i];
            CHECK(same);
            free(expected);
            v.clear();
        }
    }
}

TEST_CASE(random_inputs_of_every_length_sort_as_qsort_sorts)
{
    Random r{42};
    for (int round = 0; round < 300; ++round) {
        size_t n = r.below(600);
        int range = round % 3 == 0 ? 8 : 1 << 30;
        Vec<int> v;
        int* expected = static_cast<int*>(malloc(sizeof(int) * (n + 1)));
        for (size_t i = 0; i < n; ++i) {
            expected[i] = static_cast<int>(r.below(static_cast<size_t>(range))) - range / 2;
            v.push(expected[i]);
        }
        qsort(expected, n, sizeof(int), compare_ints);
        sort(v);
        CHECK(n == 0 || memcmp(v.begin(), expected, n * sizeof(int)) == 0);
        free(expected);
        v.clear();
    }
}

// McIlroy's adversary ("A killer adversary for quicksort", 1999): every
// element starts as "gas", above every value; when a comparison involves
// gas, one gas element is frozen to the next smallest value, chosen so that
// a quicksort's pivot comes out smallest. The input is made up as the sort
// runs, and is a fixed one once it has run.
struct Adversary {
    int* values;
    int gas;
    int solid = 0;
    int candidate = 0;
    long comparisons = 0;

    bool less(int x, int y)
    {
        ++comparisons;
        if (values[x] == gas && values[y] == gas)
            values[x == candidate ? x : y] = solid++;
        if (values[x] == gas)
            candidate = x;
        else if (values[y] == gas)
            candidate = y;
        return values[x] < values[y];
    }
};

TEST_CASE(mcilroys_adversary_gets_no_more_than_n_log_n_comparisons)
{
    const int sizes[] = {100, 1000, 10000};
    for (int n : sizes) {
        Adversary adversary{static_cast<int*>(malloc(sizeof(int) * static_cast<size_t>(n))), n};
        Vec<int> order;
        for (int i = 0; i < n; ++i) {
            adversary.values[i] = n;
            order.push(i);
        }
        sort(order, [&](int a, int b) { return adversary.less(a, b); });
        // It drives the quicksort to its depth limit and into heapsort, which
        // costs more than a random input's comparisons, but not more than
        // n log n of them.
        CHECK(adversary.comparisons <= 4 * n_log_n(n));
        bool ordered = true;
        for (int i = 1; i < n; ++i)
            ordered = ordered &&
                adversary.values[order[static_cast<size_t>(i - 1)]] <= adversary.values[order[static_cast<size_t>(i)]];
        CHECK(ordered);
        free(adversary.values);
        order.clear();
    }
}

struct MoveOnly {
    int value;

    explicit MoveOnly(int v) : value(v) {}
    MoveOnly(MoveOnly&& other) : value(other.value) { other.value = -1; }
    MoveOnly& operator=(MoveOnly&& other)
    {
        value = other.value;
        other.value = -1;
        return *this;
    }
    MoveOnly(const MoveOnly&) = delete;
    MoveOnly& operator=(const MoveOnly&) = delete;

    bool operator<(const MoveOnly& other) const { return value < other.value; }
};

TEST_CASE(move_only_elements_sort)
{
    Vec<MoveOnly> v;
    for (int i = 0; i < 50; ++i)
        v.push(MoveOnly((i * 37) % 50));
    sort(v);
    for (int i = 0; i < 50; ++i)
        CHECK_EQ(v[static_cast<size_t>(i)].value, i);
    v.clear();

    // Owned texts, by their characters: no text is copied or released.
    const char* words[] = {"pear",  "fig",   "apple", "kiwi",  "date",  "banana", "cherry", "grape",  "lime",
                           "mango", "melon", "nut",   "olive", "peach", "plum",   "quince", "raisin", "sloe"};
    Vec<Owned<String>> texts;
    for (const char* w : words)
        texts.push(Owned<String>(String(w)));
    auto before = [](Owned<String>& a, Owned<String>& b) { return strcmp(a->as_cstr(), b->as_cstr()) < 0; };
    reset_alloc_log();
    sort(texts, before);
    CHECK_EQ(alloc_log.mallocs, 0u);
    CHECK_EQ(alloc_log.blocks_held, 0L);
    const char* in_order[] = {"apple", "banana", "cherry", "date",  "fig",  "grape", "kiwi",   "lime",   "mango",
                              "melon", "nut",    "olive",  "peach", "pear", "plum",  "quince", "raisin", "sloe"};
    for (size_t i = 0; i < texts.len(); ++i)
        CHECK_STR(texts[i]->as_cstr(), in_order[i]);
    texts.clear();
}

struct Broken {
    const char* name;
    bool (*less)(int a, int b, Random& r);
};

const Broken broken[] = {
    {"<= for <", [](int a, int b, Random&) { return a <= b; }},
    {"always true", [](int, int, Random&) { return true; }},
    {"a coin", [](int, int, Random& r) { return r.below(2) == 0; }},
};

TEST_CASE(a_comparison_that_is_no_ordering_keeps_every_element)
{
    for (const Broken& b : broken) {
        harness::Row row(b.name);
        Random r{3};
        for (size_t n : {17u, 100u, 5000u}) {
            Vec<Tracked> v;
            int* expected = static_cast<int*>(malloc(sizeof(int) * n));
            for (size_t i = 0; i < n; ++i) {
                expected[i] = static_cast<int>(r.below(5));
                v.push(Tracked(expected[i]));
            }
            Tracked::reset();
            sort(v, [&](const Tracked& x, const Tracked& y) { return b.less(x.value, y.value, r); });
            CHECK_EQ(Tracked::counts.live, 0);
            // The same elements, in some order.
            int* got = static_cast<int*>(malloc(sizeof(int) * n));
            for (size_t i = 0; i < n; ++i)
                got[i] = v[i].value;
            qsort(expected, n, sizeof(int), compare_ints);
            qsort(got, n, sizeof(int), compare_ints);
            CHECK(memcmp(got, expected, n * sizeof(int)) == 0);
            free(got);
            free(expected);
            v.clear();
        }
    }

    // Doubles with NaN under <: the numbers are still all there.
    Vec<double> d = {3.0,
                     __builtin_nan(""),
                     1.0,
                     2.0,
                     __builtin_nan(""),
                     0.5,
                     4.0,
                     1.5,
                     2.5,
                     3.5,
                     5.0,
                     6.0,
                     7.0,
                     __builtin_nan(""),
                     8.0,
                     9.0,
                     10.0,
                     11.0,
                     12.0,
                     13.0};
    sort(d);
    double sum = 0;
    int nans = 0;
    for (double x : d) {
        if (x != x)
            ++nans;
        else
            sum += x;
    }
    CHECK_EQ(nans, 3);
    CHECK_EQ(sum, 99.0);
    d.clear();
}

struct Search {
    int value;
    bool found;
    size_t index;
};

TEST_CASE(binary_search_finds_the_first_equal_element)
{
    Vec<int> v = {1, 3, 3, 3, 5, 8, 8, 13};
    const Search searches[] = {
        {1, true, 0},  {3, true, 1},  {5, true, 4},  {8, true, 5},  {13, true, 7},
        {0, false, 0}, {2, false, 0}, {4, false, 0}, {9, false, 0}, {14, false, 0},
    };
    for (const Search& s : searches) {
        Option<size_t> at = binary_search(v, s.value);
        CHECK_EQ(at.is_some(), s.found);
        if (s.found && at.is_some())
            CHECK_EQ(at.unwrap(), s.index);
    }

    // By the order of a comparison of the caller's: descending.
    Vec<int> down = {9, 7, 7, 2};
    auto greater = [](int a, int b) { return a > b; };
    CHECK_EQ(binary_search(down, 7, greater).unwrap(), 1u);
    CHECK(binary_search(down, 8, greater).is_none());

    // The value converts to the element type.
    Vec<size_t> sizes = {2, 4, 8};
    CHECK_EQ(binary_search(sizes, 4).unwrap(), 1u);
    sizes.clear();

    const Vec<int>& read_only = v;
    CHECK_EQ(binary_search(read_only, 13).unwrap(), 7u);
    Vec<int> empty;
    CHECK(binary_search(empty, 1).is_none());
    empty.clear();
    CHECK(binary_search(empty, 1).is_none());
    sort(empty);
    down.clear();
    v.clear();
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
