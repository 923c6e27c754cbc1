// Option: the empty and holding states, unwrap, unwrap_or, and what stops
// the process.

#include <option>

#include "harness.h"
#include "tracked.h"

namespace {

// An empty Option must not construct a Tracked, nor run a destructor on the unused storage. The
// counts are read after the inner scope, so the end of o is included.
TEST_CASE(empty_option_holds_nothing)
{
    Tracked::reset();
    {
        Option<Tracked> o;
        CHECK(o.is_none());
        CHECK(!o.is_some());
    }
    CHECK_EQ(Tracked::counts.live, 0);
    CHECK_EQ(Tracked::counts.destroyed, 0);
}

// The empty state is kept apart from the value: a null pointer counts as held and does not turn
// into none.
TEST_CASE(null_pointer_is_a_held_value)
{
    Option<int*> o(nullptr);
    CHECK(o.is_some());
    CHECK_EQ(o.unwrap(), nullptr);
}

TEST_CASE(unwrap_gives_the_held_value_itself)
{
    int a = 1, b = 2;
    Option<int*> o(&a);
    // Assigns through the returned reference. Had unwrap returned a copy, the next check would
    // still see &a.
    o.unwrap() = &b;
    CHECK_EQ(o.unwrap(), &b);
    CHECK_EQ(*o, &b);
    const Option<int*>& read_only = o;
    // Compares addresses, not values, so a const overload that returned a copy would fail.
    CHECK_EQ(&read_only.unwrap(), &o.unwrap());
    CHECK_EQ(o.operator->(), &o.unwrap());
}

TEST_CASE(const_access_gives_the_held_value_itself)
{
    const Option<Tracked> o(Tracked(5));
    CHECK_EQ((*o).value, 5);
    CHECK_EQ(o->value, 5);
    CHECK_EQ(&*o, &o.unwrap());
    CHECK_EQ(o.operator->(), &o.unwrap());
}

TEST_CASE(unwrap_or_gives_the_value_or_the_fallback)
{
    int a = 1, b = 2;
    CHECK_EQ(Option<int*>(&a).unwrap_or(&b), &a);
    CHECK_EQ(Option<int*>().unwrap_or(&b), &b);
    CHECK_EQ(Option<int*>(nullptr).unwrap_or(&b), nullptr);
    CHECK_EQ(Option<int*>().unwrap_or(nullptr), nullptr);

    const Option<Tracked> holding(Tracked(3));
    const Option<Tracked> empty;
    // Reset after both Options exist, so the counts cover only the two calls below. At the end of
    // the scope's checks live is 2, for kept and fallback; the value inside holding was made
    // earlier and is not in it.
    Tracked::reset();
    {
        Tracked kept = holding.unwrap_or(Tracked(4));
        Tracked fallback = empty.unwrap_or(Tracked(4));
        CHECK_EQ(kept.value, 3);
        CHECK_EQ(fallback.value, 4);
        // The held value is copied and stays; the fallback is moved out.
        CHECK_EQ(Tracked::counts.copies, 1);
        CHECK_EQ(holding.unwrap().value, 3);
        CHECK_EQ(Tracked::counts.live, 2);
    }
    CHECK_EQ(Tracked::counts.live, 0);
}

TEST_CASE(value_constructors_copy_or_move_once)
{
    Tracked source(5);
    Tracked::reset();
    {
        Option<Tracked> copied(source);
        // Comes after the copy, since source is moved from here.
        Option<Tracked> moved(stl::move(source));
        CHECK_EQ(Tracked::counts.copies, 1);
        CHECK_EQ(Tracked::counts.moves, 1);
        CHECK_EQ(copied.unwrap().value, 5);
        CHECK_EQ(moved.unwrap().value, 5);
        CHECK_EQ(moved->value, 5);
    }
    // The two are the values inside copied and moved; source outlives the scope and is not
    // counted.
    CHECK_EQ(Tracked::counts.destroyed, 2);
    CHECK_EQ(Tracked::counts.live, 0);
}

TEST_CASE(destroying_option_of_pointer_leaves_pointee)
{
    Tracked element(9);
    Tracked::reset();
    {
        Option<Tracked*> holding(&element);
        Option<Tracked*> empty;
    }
    CHECK_EQ(Tracked::counts.destroyed, 0);
    CHECK_EQ(element.value, 9);
}

struct EmptyAccess {
    const char* name;
    void (*access)();
};

// A temporary Option selects the non-const overloads, so the const rows name a const object
// instead. The rows for operator-> hold a Tracked, because they need a member to reach.
const EmptyAccess empty_accesses[] = {
    {"unwrap", [] { Option<int*>().unwrap(); }},
    {"unwrap const",
     [] {
         const Option<int*> o;
         o.unwrap();
     }},
    {"operator*", [] { *Option<int*>(); }},
    {"operator->", [] { Option<Tracked>()->value = 1; }},
    {"operator* const",
     [] {
         const Option<int> o;
         (void)*o;
     }},
    {"operator-> const",
     [] {
         const Option<Tracked> o;
         (void)o->value;
     }},
};

// Each access must end the process at the call itself, before any value is read from or written to
// the empty storage.
TEST_CASE(access_to_empty_option_stops_at_once)
{
    for (const EmptyAccess& row : empty_accesses) {
        harness::Row label(row.name);
        CHECK_STOPS_AT_ONCE(row.access());
    }
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
