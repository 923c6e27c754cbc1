// What <utility> answers: pair's construction, assignment, comparisons
// (<=> in C++20), structured bindings and traits, make_pair, swap,
// exchange, the integer sequences, and in C++20 the safe integer
// comparisons.

#include <utility>

#include "answers.h"

namespace {

// One line per pair type: the label, a run of yes/no digits in the order below, then the size.
// Copy construction and assignment are asked separately because a pair can be trivially copy
// constructible and still not trivially copyable, when its assignment is not trivial.
template <typename P>
void traits_of_pair(const char* label)
{
    put(label);
    put(" ");
    digits(std::is_trivially_copyable_v<P>, std::is_trivially_copy_constructible_v<P>,
           std::is_trivially_destructible_v<P>, std::is_default_constructible_v<P>, std::is_copy_constructible_v<P>,
           std::is_move_constructible_v<P>, std::is_copy_assignable_v<P>, std::is_move_assignable_v<P>,
           std::is_nothrow_move_assignable_v<P>, std::is_swappable_v<P>, std::is_nothrow_swappable_v<P>,
           std::is_aggregate_v<P>, std::is_standard_layout_v<P>);
    put(" ");
    put_unsigned(sizeof(P));
    end_line();
}

template <typename P, typename... Args>
void construction_of_pair(const char* label)
{
    put(label);
    put(" ");
    digits(std::is_constructible_v<P, Args...>);
    // is_convertible takes exactly one source type, so this digit appears for a single argument
    // alone: such lines have three digits, the others two. Constructible but not convertible means
    // that the constructor is explicit.
    if constexpr (sizeof...(Args) == 1)
        digits(std::is_convertible_v<Args..., P>);
    digits(std::is_nothrow_constructible_v<P, Args...>);
    end_line();
}

// Both macros are variadic because the comma in std::pair<int, int> would otherwise split the
// argument.
#define TRAITS_OF_PAIR(...) traits_of_pair<__VA_ARGS__>(#__VA_ARGS__)
#define CONSTRUCTION(...) construction_of_pair<__VA_ARGS__>(#__VA_ARGS__)

// Compares each element with every element, itself included, so n values give n * n lines. The
// diagonal matters: a pair holding a NaN is not equal to itself.
template <typename T>
void comparisons(const char* label, const T* values, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            const T& a = values[i];
            const T& b = values[j];
            cell(label, i, j);
            digits(a == b, a != b, (a < b), (a <= b), (a > b), (a >= b));
#if __cplusplus > 201703L
            // The category's name is printed as well as the outcome, since it depends on the
            // members: strong_ordering for int, partial_ordering once a double takes part.
            auto c = a <=> b;
            put(" ");
            put(name_of<decltype(c)>());
            put(" ");
            // unordered is what remains: such a result compares false with 0 in all three tests.
            put(c < 0 ? "less" : c > 0 ? "greater" : c == 0 ? "equivalent" : "unordered");
#endif
            end_line();
        }
}

// A type with < alone, which pair's <=> synthesises from.
struct OnlyLess {
    int v;
    bool operator<(const OnlyLess& o) const { return v < o.v; }
    // pair's == needs this operator. It does not supply <=>, so in C++20 the order still comes
    // from < and its category is weak_ordering.
    bool operator==(const OnlyLess& o) const { return v == o.v; }
};

// T and the values are deduced from the sequence object. integer_sequence<short, 7, -1, 3> prints
// the name of short, the size 3 and then 7 -1 3; an empty sequence ends after its size 0.
template <typename T, T... Ints>
void sequence_line(const char* label, std::integer_sequence<T, Ints...> s)
{
    put(label);
    put(" ");
    put(name_of<T>());
    put(" ");
    put_unsigned(s.size());
    ((put(" "), put_signed(static_cast<long long>(Ints))), ...);
    end_line();
}

} // namespace

NAMED(OnlyLess, "OnlyLess")

template <typename A, typename B>
struct Name<std::pair<A, B>> {
    // Hands both member types to write_names, so a pair within a pair comes back through this
    // specialisation.
    static void write(TypeText& t)
    {
        t.add("pair(");
        write_names<A, B>(t);
        t.add(")");
    }
};

void print_utility()
{
    TRAITS_OF_PAIR(std::pair<int, int>);
    TRAITS_OF_PAIR(std::pair<int, double>);
    TRAITS_OF_PAIR(std::pair<char, long long>);
    // A reference member rules out default construction but not assignment, which writes through
    // the reference. The const member on the next line rules out assignment.
    TRAITS_OF_PAIR(std::pair<int&, int>);
    TRAITS_OF_PAIR(std::pair<const int, int>);
    TRAITS_OF_PAIR(std::pair<MoveOnly, int>);
    TRAITS_OF_PAIR(std::pair<NonTrivial, int>);
    TRAITS_OF_PAIR(std::pair<NoDefault, int>);
    TRAITS_OF_PAIR(std::pair<ExplicitDefault, int>);
    TRAITS_OF_PAIR(std::pair<ThrowingMove, int>);
    TRAITS_OF_PAIR(std::pair<OwnSwap, int>);
    TRAITS_OF_PAIR(std::pair<Empty, Empty>);

    CONSTRUCTION(std::pair<int, int>, int, int);
    CONSTRUCTION(std::pair<int, int>, long, char);
    CONSTRUCTION(std::pair<int, int>, int*, int);
    // Two arguments, so only direct construction is asked. The same member types come back below
    // with a pair as the single source, where the explicit and implicit cases can differ.
    CONSTRUCTION(std::pair<ExplicitFromInt, int>, int, int);
    CONSTRUCTION(std::pair<ImplicitFromInt, int>, int, int);
    CONSTRUCTION(std::pair<int, int>, std::pair<long, char>);
    CONSTRUCTION(std::pair<int, int>, const std::pair<long, char>&);
    CONSTRUCTION(std::pair<ExplicitFromInt, int>, std::pair<int, int>);
    CONSTRUCTION(std::pair<ImplicitFromInt, int>, std::pair<int, int>);
    CONSTRUCTION(std::pair<MoveOnly, int>, std::pair<MoveOnly, int>);
    CONSTRUCTION(std::pair<MoveOnly, int>, const std::pair<MoveOnly, int>&);
    CONSTRUCTION(std::pair<MoveOnly, int>, MoveOnly, int);
    CONSTRUCTION(std::pair<int&, int>, int&, int);
    // int& cannot bind to an int rvalue, so the answer is no, unlike the line above.
    CONSTRUCTION(std::pair<int&, int>, int, int);
    CONSTRUCTION(std::pair<ExplicitDefault, int>);
    CONSTRUCTION(std::pair<NoDefault, int>);
    CONSTRUCTION(std::pair<int, int>);
    line("implicit default", std::is_convertible_v<std::pair<int, int>, std::pair<long, long>>);

    std::pair<int, double> p(1, 2.5);
    std::pair<int, double> q = p;
    q.first = 7;
    p = q;
    std::pair<long, float> r(p);
    r = std::pair<int, double>(3, 4.0);
    // p took q's 7, and r, first converted from p, was then overwritten with 3 and 4: 700 + 30 + 4
    // gives 734.
    line("assignments", p.first * 100 + r.first * 10 + static_cast<int>(r.second));
    int i = 1;
    int j = 2;
    std::pair<int&, int> refs(i, 5);
    refs = std::pair<int&, int>(j, 6);
    // The assignment copies j's value into i and does not rebind the reference: i becomes 2,
    // giving 22. Rebinding would have left 12.
    line("reference member assigns through", i * 10 + j);
    auto [first, second] = std::make_pair(3, 'x');
    line("structured bindings", first * 1000 + second);
    auto& [rf, rs] = p;
    // rf is another name for p.first, so the sum below is 9 plus 2.5 cut to 2, which is 11.
    rf = 9;
    line("structured binding reference", p.first + static_cast<int>(rs));
    line("tuple_size", std::tuple_size_v<std::pair<int, char>>);
    line("tuple_size const", std::tuple_size<const std::pair<int, char>>::value);
    put(name_of<std::tuple_element_t<0, std::pair<int, char>>>());
    put(" ");
    // The constness of the pair passes to its element: const char.
    put(name_of<std::tuple_element_t<1, const std::pair<int, char>>>());
    put(" ");
    put(name_of<decltype(std::get<0>(p))>());
    put(" ");
    // get follows the value category of the pair, here double&&. The move sits inside decltype, so
    // it is not evaluated and p keeps its value.
    put(name_of<decltype(std::get<1>(std::move(p)))>());
    put(" ");
    put(name_of<decltype(std::get<double>(std::as_const(p)))>());
    end_line();
    int array[2] = {1, 2};
    // make_pair decays its arguments, so the members are int* and const char*, not arrays.
    auto made = std::make_pair(array, "text");
    put(name_of<decltype(made)::first_type>());
    put(" ");
    put(name_of<decltype(made)::second_type>());
    put(" ");
    put(name_of<decltype(std::pair(1, 2.0f))>());
    end_line();
    std::pair<int, int> s1(1, 2);
    std::pair<int, int> s2(3, 4);
    std::swap(s1, s2);
    s1.swap(s2);
    swap(s1, s2);
    // Three swaps, by std::swap, by member and by argument-dependent lookup, act as one: (3, 4)
    // and (1, 2) give 3412. An even number would hide themselves in the result.
    line("swap", s1.first * 1000 + s1.second * 100 + s2.first * 10 + s2.second);
    int old = std::exchange(i, 42);
    // i holds 2 since the assignment through refs; exchange returns that and stores 42, so 2 * 100
    // + 42 gives 242.
    line("exchange", old * 100 + i);
    line("exchange noexcept", noexcept(std::exchange(i, 1)));
    line("swap noexcept", noexcept(std::swap(s1, s2)));
    ThrowingMove t;
    // move_if_noexcept gives a const lvalue only when the move may throw and a copy is possible.
    // MoveOnly has no copy to fall back on, so it must give an rvalue.
    line("move_if_noexcept MoveOnly",
         std::is_same_v<decltype(std::move_if_noexcept(std::declval<MoveOnly&>())), MoveOnly&&>);
    line("move_if_noexcept ThrowingMove", std::is_same_v<decltype(std::move_if_noexcept(t)), const ThrowingMove&>);
    line("as_const", std::is_same_v<decltype(std::as_const(i)), const int&>);
    line("forward", std::is_same_v<decltype(std::forward<int>(i)), int&&>);
    line("move", std::is_same_v<decltype(std::move(i)), int&&>);

    sequence_line("make_index_sequence", std::make_index_sequence<5>{});
    sequence_line("make_integer_sequence", std::make_integer_sequence<int, 3>{});
    sequence_line("make_integer_sequence", std::make_integer_sequence<char, 0>{});
    sequence_line("index_sequence_for", std::index_sequence_for<int, long, char>{});
    sequence_line("integer_sequence", std::integer_sequence<short, 7, -1, 3>{});
    // in_place is a constexpr variable, so its decltype is const and has to be stripped before
    // comparing.
    line("in_place", std::is_same_v<std::remove_const_t<decltype(std::in_place)>, std::in_place_t>);
    line("in_place_type",
         std::is_same_v<std::remove_const_t<decltype(std::in_place_type<int>)>, std::in_place_type_t<int>>);
    line("in_place_index",
         std::is_same_v<std::remove_const_t<decltype(std::in_place_index<3>)>, std::in_place_index_t<3>>);

    // {1, 2} appears twice so that equality is met between different elements, not just on the
    // diagonal. {1, 3} is decided by the second member, {2, 0} by the first.
    const std::pair<int, int> ints[] = {{1, 2}, {1, 3}, {2, 0}, {1, 2}, {0, 9}};
    comparisons("pair<int,int>", ints, sizeof ints / sizeof ints[0]);
    const double nan = __builtin_nan("");
    // With a NaN first, C++20 finds the pairs unordered and <= false. Before that, pair's <= is
    // !(b < a), which is true for {nan, 1} against itself. The two zeros compare equal, so their
    // second members decide.
    const std::pair<double, int> doubles[] = {{1.0, 1}, {nan, 1}, {1.0, 2}, {-0.0, 0}, {0.0, 0}};
    comparisons("pair<double,int>", doubles, sizeof doubles / sizeof doubles[0]);
    // The NaN is second here and counts only when the first members tie: {1, nan} is still less
    // than {2, nan}.
    const std::pair<int, double> with_nan[] = {{1, 1.0}, {1, nan}, {2, nan}};
    comparisons("pair<int,double>", with_nan, sizeof with_nan / sizeof with_nan[0]);
    const std::pair<OnlyLess, int> only_less[] = {{{1}, 1}, {{2}, 0}, {{1}, 2}};
    comparisons("pair<OnlyLess,int>", only_less, sizeof only_less / sizeof only_less[0]);

#if __cplusplus > 201703L
    // The values lie on and around the limits of the narrow types: -129 is just below signed char,
    // 127 and 128 straddle its top, 255 and 256 that of unsigned char.
    constexpr long long signed_values[] = {-129, -1, 0, 1, 127, 128, 255, 256, 65535, 2147483647};
    for (long long a : signed_values)
        for (long long b : signed_values) {
            // narrow keeps each value, while wide and small may wrap: -1 becomes the largest
            // unsigned long long and 255, and 256 becomes 0 in small. The cmp functions compare
            // the resulting numbers mathematically, so -1 is less than any wide value, where the
            // built-in < would convert it to unsigned first.
            auto narrow = static_cast<int>(a);
            auto wide = static_cast<unsigned long long>(b);
            auto small = static_cast<unsigned char>(b);
            put("cmp ");
            digits(std::cmp_equal(narrow, wide), std::cmp_not_equal(narrow, wide), std::cmp_less(narrow, wide),
                   std::cmp_greater(narrow, wide), std::cmp_less_equal(narrow, wide),
                   std::cmp_greater_equal(narrow, wide), std::cmp_less(wide, narrow), std::cmp_less(small, narrow),
                   std::cmp_less(narrow, small), std::cmp_equal(a, b));
            end_line();
        }
    for (long long a : signed_values) {
        put("in_range ");
        // The fifth digit asks about the value after conversion to unsigned: -1 becomes 4294967295
        // with a 32-bit unsigned, which no int of that width holds.
        digits(std::in_range<unsigned char>(a), std::in_range<signed char>(a), std::in_range<short>(a),
               std::in_range<unsigned>(a), std::in_range<int>(static_cast<unsigned>(a)),
               std::in_range<unsigned long long>(a));
        end_line();
    }
#endif
}
