// The move utilities.

#include <stl/stl>

#include "harness.h"
#include "tracked.h"

// Names an lvalue of T in unevaluated operands.
template <typename T>
T& an_lvalue() noexcept;

namespace {

template <typename A, typename B>
constexpr bool same = false;
template <typename A>
constexpr bool same<A, A> = true;

struct Thing {};

static_assert(same<stl::remove_reference<const char&>::type, const char>);
static_assert(same<stl::remove_reference<Thing*&>::type, Thing*>);
static_assert(same<stl::remove_reference_t<int&>, int>);
static_assert(same<stl::remove_reference_t<int&&>, int>);
static_assert(same<stl::remove_reference_t<int>, int>);
static_assert(same<stl::remove_reference_t<const volatile int&>, const volatile int>);

static_assert(same<decltype(stl::move(an_lvalue<int>())), int&&>);
static_assert(same<decltype(stl::move(an_lvalue<const char>())), const char&&>);
static_assert(same<decltype(stl::move(1)), int&&>);
static_assert(noexcept(stl::move(an_lvalue<int>())));

void move_yields_the_object_itself()
{
    Tracked x(7);
    Tracked::reset();
    Tracked&& r = stl::move(x);
    CHECK_EQ(&r, &x);
    CHECK_EQ(x.value, 7);
    CHECK_EQ(Tracked::counts.copies + Tracked::counts.moves, 0);
}

void receiving_side_moves_or_copies()
{
    Tracked x(7);
    const Tracked c(8);
    Tracked::reset();
    Tracked moved(stl::move(x));
    Tracked copied(stl::move(c));
    CHECK_EQ(Tracked::counts.moves, 1);
    CHECK_EQ(Tracked::counts.copies, 1);
    CHECK_EQ(moved.value, 7);
    CHECK_EQ(copied.value, 8);
    CHECK_EQ(c.value, 8);
}

const harness::Case cases[] = {
    {"move yields the object itself", move_yields_the_object_itself},
    {"receiving side moves or copies", receiving_side_moves_or_copies},
};

} // namespace

int main()
{
    return harness::run(cases);
}
