// The move and forwarding utilities.

#include <stl/stl>

#include "harness.h"
#include "tracked.h"

// Names an lvalue of T in unevaluated operands.
template <typename T>
T& an_lvalue() noexcept;

namespace {

// True only when both arguments are one type, const and reference included: the general case is
// false, and the partial specialization for two equal arguments overrides it.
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

// an_lvalue has no definition and needs none here, because decltype and noexcept leave their
// operand unevaluated.
static_assert(same<decltype(stl::move(an_lvalue<int>())), int&&>);
static_assert(same<decltype(stl::move(an_lvalue<const char>())), const char&&>);
static_assert(same<decltype(stl::move(1)), int&&>);
static_assert(noexcept(stl::move(an_lvalue<int>())));

static_assert(same<decltype(stl::forward<int&>(an_lvalue<int>())), int&>);
static_assert(same<decltype(stl::forward<const int&>(an_lvalue<int>())), const int&>);
static_assert(same<decltype(stl::forward<int>(an_lvalue<int>())), int&&>);
static_assert(same<decltype(stl::forward<int>(1)), int&&>);
static_assert(noexcept(stl::forward<int&>(an_lvalue<int>())));
// Evaluated while compiling, so this also requires forward to be constexpr.
static_assert(stl::forward<int>(3) == 3);

// Hands its argument on as it came: copied when an lvalue, moved when not.
template <typename U>
Tracked pass_on(U&& val)
{
    // U is deduced as Tracked& for an lvalue and as Tracked for an rvalue, so forward<U> restores
    // the argument's kind and overload resolution picks the copy or the move constructor.
    return Tracked(stl::forward<U>(val));
}

TEST_CASE(move_yields_the_object_itself)
{
    Tracked x(7);
    // Reset after x is built: binding r must then construct nothing.
    Tracked::reset();
    Tracked&& r = stl::move(x);
    CHECK_EQ(&r, &x);
    CHECK_EQ(x.value, 7);
    CHECK_EQ(Tracked::counts.copies + Tracked::counts.moves, 0);
}

TEST_CASE(receiving_side_moves_or_copies)
{
    Tracked x(7);
    const Tracked c(8);
    Tracked::reset();
    Tracked moved(stl::move(x));
    // Moving from a const object gives const Tracked&&, which a constructor taking Tracked&&
    // cannot bind, so this copies and c keeps its 8.
    Tracked copied(stl::move(c));
    CHECK_EQ(Tracked::counts.moves, 1);
    CHECK_EQ(Tracked::counts.copies, 1);
    CHECK_EQ(moved.value, 7);
    CHECK_EQ(copied.value, 8);
    CHECK_EQ(c.value, 8);
}

TEST_CASE(forward_keeps_lvalues_and_rvalues_apart)
{
    Tracked x(7);
    const Tracked c(8);
    Tracked::reset();
    Tracked from_lvalue = pass_on(x);
    Tracked from_const = pass_on(c);
    CHECK_EQ(Tracked::counts.copies, 2);
    CHECK_EQ(Tracked::counts.moves, 0);
    CHECK_EQ(x.value, 7);
    Tracked from_rvalue = pass_on(stl::move(x));
    CHECK_EQ(Tracked::counts.moves, 1);
    CHECK_EQ(x.value, -1);
    // 7 copied from x before the move, 8 from c, and 7 moved out of x.
    CHECK_EQ(from_lvalue.value + from_const.value + from_rvalue.value, 22);
    Tracked& same_object = stl::forward<Tracked&>(x);
    CHECK_EQ(&same_object, &x);
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
