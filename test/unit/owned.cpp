// Owned: storage released at the end of the owner's scope, on every way out
// of it, exactly once across moves, release, nesting in a Vec and early
// returns (the allocation log counts the blocks; valgrind and the sanitizers
// see a double release); what a moved-from owner holds; and its text.

#include <format/fmt>
#include <owned>

#include "alloc_log.h"
#include "harness.h"

namespace {

// A type of the program's own with a clear(): each id counts the clear()
// calls that released it, and clear() of an empty value (id 0) releases
// nothing.
int releases[8];

// It has no destructor, so copies and scope ends count nothing by themselves: only clear() does.
// Ids must stay within 1 to 7 to fit releases.
struct Handle {
    int id = 0;

    void clear()
    {
        if (id != 0)
            ++releases[id];
        id = 0;
    }
};

struct Point {
    int x, y;

    // There is nothing to release, but Owned calls clear() on the value it holds, so the type
    // needs one.
    void clear() {}
};

} // namespace

// A specialization must stand in a namespace that encloses the template, so the unnamed namespace
// is closed before it and opened again after it.
template <>
struct Formatter<Point> {
    static String fmt_to_str(const Point& p) { return format("({}, {})", p.x, p.y); }
};

namespace {

struct Scope {
    const char* name;
    void (*body)();
};

// Each body must allocate at least once and leave nothing behind when it returns, because the test
// checks both.
const Scope scopes[] = {
    {"a text from format", [] { Owned<String> s(format("{} and {}", "this", 12)); }},
    {"a default String grown",
     [] {
         Owned<String> s;
         for (int i = 0; i < 40; ++i)
             s->push('x');
     }},
    {"a default Vec grown",
     [] {
         Owned<Vec<int>> v;
         for (int i = 0; i < 100; ++i)
             v->push(i);
     }},
    {"a Vec made from a braced list",
     [] {
         Owned<Vec<int>> v(Vec<int>{1, 2, 3});
     }},
    {"an owner moved twice",
     [] {
         Owned<String> a(String("moved"));
         Owned<String> b(stl::move(a));
         Owned<String> c(stl::move(b));
     }},
    {"an owner assigned over another",
     [] {
         Owned<String> a(String("first"));
         Owned<String> b(String("second"));
         // The text "first" has to be released here, as a takes over "second". That leaves b
         // empty, and the next line assigns to it in that state.
         a = stl::move(b);
         b = Owned<String>(String("third"));
     }},
    {"an owner moved into itself",
     [] {
         Owned<String> a(String("self"));
         Owned<String>& same = a;
         // Both names mean one object. An assignment that cleared its target before taking the
         // source would lose the text, and one that kept two handles to it would release it twice.
         a = stl::move(same);
     }},
    {"texts in a Vec that grows",
     [] {
         // The Vec outgrows its block several times while it holds owners, and each text must
         // still be released once.
         Owned<Vec<Owned<String>>> lines;
         for (int i = 0; i < 70; ++i)
             lines->push(Owned<String>(format("line {}", i)));
     }},
    {"owned Vecs in an owned Vec",
     [] {
         // Releasing the outer Vec has to end each inner owner, which in turn releases its own
         // block.
         Owned<Vec<Owned<Vec<int>>>> rows;
         for (int i = 0; i < 20; ++i)
             rows->push(Owned<Vec<int>>(Vec<int>{i, i + 1}));
     }},
};

TEST_CASE(storage_is_released_at_the_end_of_the_scope_exactly_once)
{
    for (const Scope& scope : scopes) {
        harness::Row row(scope.name);
        reset_alloc_log();
        scope.body();
        // Without this, a body that allocated nothing would pass the next check and prove nothing.
        CHECK(alloc_log.mallocs > 0);
        // The count is signed: a block left over makes it positive, and one free too many makes it
        // negative.
        CHECK_EQ(alloc_log.blocks_held, 0L);
    }
}

TEST_CASE(a_moved_from_owner_holds_an_empty_value_without_storage)
{
    Owned<String> a(String("abc"));
    // Kept to show that the moves hand on this very block instead of copying the characters.
    char* chars = a->as_cstr();
    reset_alloc_log();
    Owned<String> b(stl::move(a));
    CHECK_EQ(alloc_log.mallocs, 0u);
    CHECK_EQ(a->len(), 0u);
    CHECK_EQ(a->chars().capacity(), 0u);
    CHECK_EQ(b->as_cstr(), chars);
    CHECK_STR(b->as_cstr(), "abc");

    Owned<String> c;
    reset_alloc_log();
    c = stl::move(b);
    CHECK_EQ(alloc_log.mallocs, 0u);
    // The default String in c already had a block, made before the reset. The assignment frees it
    // and allocates nothing, so the count goes from 0 to -1.
    CHECK_EQ(alloc_log.blocks_held, -1L);
    CHECK_EQ(b->chars().capacity(), 0u);
    CHECK_EQ(c->as_cstr(), chars);
}

TEST_CASE(the_handle_an_owner_is_made_from_is_left_empty)
{
    String text("handed over");
    char* chars = text.as_cstr();
    // The block of text is already held at this point, so its release at the end of the owner's
    // scope shows as -1.
    reset_alloc_log();
    {
        Owned<String> owner(stl::move(text));
        CHECK_EQ(owner->as_cstr(), chars);
        CHECK_EQ(text.len(), 0u);
        CHECK_EQ(text.chars().capacity(), 0u);
    }
    CHECK_EQ(alloc_log.blocks_held, -1L);
    CHECK_EQ(alloc_log.last_freed, static_cast<void*>(chars));
    // Clearing the emptied handle releases nothing a second time.
    text.clear();
    CHECK_EQ(alloc_log.blocks_held, -1L);
}

TEST_CASE(release_gives_the_storage_back_without_clearing_it)
{
    reset_alloc_log();
    // The owner ends with the lambda, while the String it released is returned. The text must
    // outlive its owner, so one block is still held afterwards.
    String kept = [] {
        Owned<String> owner(format("{}", "kept"));
        String released = owner.release();
        CHECK_EQ(owner->len(), 0u);
        CHECK_EQ(owner->chars().capacity(), 0u);
        return released;
    }();
    CHECK_EQ(alloc_log.blocks_held, 1L);
    CHECK(kept == "kept");
    // After release() no owner is left to do this, so the caller has to clear the text.
    kept.clear();
    CHECK_EQ(alloc_log.blocks_held, 0L);
}

// Makes three owned texts and leaves at step stop, or at the end.
int make_and_leave(int stop)
{
    Owned<String> first(format("{}", 1));
    if (stop == 0)
        return 0;
    Owned<Vec<Owned<String>>> many;
    for (int i = 0; i < 20; ++i) {
        Owned<String> line(format("line {}", i));
        // At i == 10 there are ten texts in many, plus first and a line that has not been pushed.
        // The return must release them all, along with the block of the Vec.
        if (stop == 1 && i == 10)
            return 1;
        // The move leaves line empty, so its end at the close of each pass releases nothing.
        many->push(stl::move(line));
    }
    if (stop == 2)
        return 2;
    Owned<String> last(format("{}", 3));
    return 3;
}

struct Exit {
    int stop;
    const char* name;
};

const Exit exits[] = {
    {0, "after the first text"},
    {1, "inside the loop"},
    {2, "after the loop"},
    {3, "at the end"},
};

TEST_CASE(every_early_return_releases_what_was_made)
{
    for (const Exit& exit : exits) {
        harness::Row row(exit.name);
        reset_alloc_log();
        // Returning the stop value proves that the function left at the step the row names.
        CHECK_EQ(make_and_leave(exit.stop), exit.stop);
        CHECK(alloc_log.mallocs > 0);
        CHECK_EQ(alloc_log.blocks_held, 0L);
    }
}

TEST_CASE(clearing_a_vec_of_owned_texts_releases_every_text)
{
    reset_alloc_log();
    {
        // A bare Vec, not an Owned one: its end releases nothing, so the clear() below is needed.
        Vec<Owned<String>> names;
        const char* given[] = {"ada", "grace", "edsger"};
        for (const char* name : given)
            names.push(Owned<String>(String(name)));
        Option<Owned<String>> removed = names.remove(1);
        // The first star reaches the owner inside the Option, the second the String inside the
        // owner.
        CHECK(**removed == "grace");
        CHECK_EQ(names.len(), 2u);
        CHECK(*names[0] == "ada" && *names[1] == "edsger");
        names.clear();
        // The removed text alone is left, for the Option's owner to release.
        CHECK_EQ(alloc_log.blocks_held, 1L);
    }
    // The Option's end destroyed the owner it held, and with it the last text.
    CHECK_EQ(alloc_log.blocks_held, 0L);
}

TEST_CASE(a_type_of_the_programs_own_is_cleared_once_per_value)
{
    // The counters are global, so they are set back before the values are made.
    for (int& r : releases)
        r = 0;
    {
        Owned<Handle> one(Handle{1});
        Owned<Handle> two(Handle{2});
        Owned<Handle> moved(stl::move(one));
        // Releases handle 2, which two held, and takes over handle 1. From here one and moved hold
        // id 0, and only two will release handle 1.
        two = stl::move(moved);
        Owned<Handle> three(Handle{3});
        Handle back = three.release();
        CHECK_EQ(back.id, 3);
        CHECK_EQ(three->id, 0);
        CHECK_EQ(releases[2], 1);
        CHECK_EQ(releases[1], 0);
    }
    // Handle 1 passed through three owners and was cleared once, at the end of the last. Handle 3
    // was released to back, a plain Handle that clears nothing, so its count stays 0.
    CHECK_EQ(releases[1], 1);
    CHECK_EQ(releases[2], 1);
    CHECK_EQ(releases[3], 0);
}

TEST_CASE(get_star_and_arrow_give_the_value_held)
{
    Owned<Vec<int>> v(Vec<int>{4, 5});
    const Owned<Vec<int>>& read_only = v;
    CHECK_EQ(&v.get(), &*v);
    CHECK_EQ(&read_only.get(), &*read_only);
    CHECK_EQ(v.operator->(), &v.get());
    CHECK_EQ(read_only.operator->(), &read_only.get());
    v->push(6);
    CHECK_EQ(read_only->len(), 3u);
    CHECK_EQ((*read_only)[2], 6);
}

// make returns a String that the caller has to release. The owners made inside it are gone by
// then, so the text must not share their storage.
struct Text {
    const char* name;
    String (*make)();
    const char* expected;
};

const Text texts[] = {
    {"a String", [] { return format("{}", Owned<String>(String("text"))); }, "text"},
    {"a Vec of ints",
     [] {
         return format("{}", Owned<Vec<int>>(Vec<int>{1, 2}));
     },
     "[1, 2]"},
    {"a program's own case",
     [] {
         return format("{}", Owned<Point>(Point{3, -4}));
     },
     "(3, -4)"},
    {"a Vec of owned texts",
     [] {
         Owned<Vec<Owned<String>>> v;
         v->push(Owned<String>(String("a")));
         v->push(Owned<String>(String("b")));
         return format("{}", v);
     },
     "[a, b]"},
    {"a Vec of owners of a program's own type",
     [] {
         Owned<Vec<Owned<Point>>> v;
         v->push(Owned<Point>(Point{1, 2}));
         return format("{} {}", v, Option<int>(7));
     },
     "[(1, 2)] Some(7)"},
    {"the case called itself",
     [] {
         Owned<String> s(String("direct"));
         return Formatter<Owned<String>>::fmt_to_str(s);
     },
     "direct"},
};

TEST_CASE(an_owner_formats_as_the_value_it_holds)
{
    for (const Text& t : texts) {
        harness::Row row(t.name);
        reset_alloc_log();
        {
            // Takes over the text, so that the zero below also covers what formatting allocated on
            // the way.
            Owned<String> text(t.make());
            CHECK_STR(text->as_cstr(), t.expected);
        }
        CHECK_EQ(alloc_log.blocks_held, 0L);
    }
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
