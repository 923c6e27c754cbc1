// What <compare> answers (C++20), with <source_location> and the feature
// macros of <version>: the ordering types' comparisons with 0 and their
// conversions, the named comparisons, <=> of the built-in types and of a
// defaulted operator, common_comparison_category, compare_three_way and
// three_way_comparable. The macros are those that freestd defines; each
// must have GCC's library's value.

#include <compare>
#include <source_location>
#include <version>

#include "answers.h"

namespace {

// A feature macro's value, or "-" where it is not defined: an undefined
// macro stays its own name when it is turned into text.
#define STRINGIFY(x) #x
// The extra level lets the argument expand before # is applied; STRINGIFY used directly would give
// the macro's name even when it is defined.
#define VALUE(x) STRINGIFY(x)
// Compares the two texts to tell an undefined macro from a defined one. If both end together the
// name never expanded, and "-" is printed. A value starting with a digit differs at the first
// character and is printed itself. The loop also stops at the end of a shorter value, since n is
// not at its end there.
void macro_line(const char* name, const char* value)
{
    put(name);
    put(" ");
    const char* n = name;
    const char* v = value;
    while (*n != '\0' && *n == *v) {
        ++n;
        ++v;
    }
    put(*n == '\0' && *v == '\0' ? "-" : value);
    end_line();
}
// #name keeps the name as written while VALUE(name) expands it, which gives macro_line the pair it
// compares.
#define FEATURE(name) macro_line(#name, VALUE(name))

// Runs under C++17 too, where a macro that needs C++20 comes out as "-" if the header leaves it
// undefined.
void print_version()
{
    FEATURE(__cpp_lib_as_const);
    FEATURE(__cpp_lib_atomic_is_always_lock_free);
    FEATURE(__cpp_lib_bool_constant);
    FEATURE(__cpp_lib_byte);
    FEATURE(__cpp_lib_exchange_function);
    FEATURE(__cpp_lib_has_unique_object_representations);
    FEATURE(__cpp_lib_integer_sequence);
    FEATURE(__cpp_lib_integral_constant_callable);
    FEATURE(__cpp_lib_is_aggregate);
    FEATURE(__cpp_lib_is_final);
    FEATURE(__cpp_lib_is_invocable);
    FEATURE(__cpp_lib_is_null_pointer);
    FEATURE(__cpp_lib_is_swappable);
    FEATURE(__cpp_lib_logical_traits);
    FEATURE(__cpp_lib_result_of_sfinae);
    FEATURE(__cpp_lib_transformation_trait_aliases);
    FEATURE(__cpp_lib_tuple_element_t);
    FEATURE(__cpp_lib_tuples_by_type);
    FEATURE(__cpp_lib_type_trait_variable_templates);
    FEATURE(__cpp_lib_void_t);
    FEATURE(__cpp_lib_atomic_flag_test);
    FEATURE(__cpp_lib_atomic_value_initialization);
    FEATURE(__cpp_lib_bit_cast);
    FEATURE(__cpp_lib_bitops);
    FEATURE(__cpp_lib_bounded_array_traits);
    FEATURE(__cpp_lib_concepts);
    FEATURE(__cpp_lib_constexpr_utility);
    FEATURE(__cpp_lib_endian);
    FEATURE(__cpp_lib_int_pow2);
    FEATURE(__cpp_lib_integer_comparison_functions);
    FEATURE(__cpp_lib_is_constant_evaluated);
    FEATURE(__cpp_lib_is_nothrow_convertible);
    FEATURE(__cpp_lib_remove_cvref);
    FEATURE(__cpp_lib_type_identity);
    FEATURE(__cpp_lib_unwrap_ref);
    FEATURE(__cpp_lib_is_layout_compatible);
    FEATURE(__cpp_lib_is_pointer_interconvertible);
    // NOTE: GCC's library has source_location only where the compiler has
    // __builtin_source_location (GCC, not Clang 14); freestd has it with
    // both, so the two agree only there.
#if __has_builtin(__builtin_source_location)
    FEATURE(__cpp_lib_source_location);
#endif
}

#if __cplusplus > 201703L

// Asks one ordering value every comparison with 0, in three groups of six: the value on the left,
// 0 on the left, and the named functions. strong_ordering::less answers 0 1 1 1 0 0 in the first
// group. partial_ordering::unordered is true only for !=, there and in the other two groups.
template <typename Ordering>
void ordering_line(const char* label, Ordering v)
{
    put(label);
    put(" ");
    digits(v == 0, v != 0, (v < 0), (v <= 0), (v > 0), (v >= 0), 0 == v, 0 != v, 0 < v, 0 <= v, 0 > v, 0 >= v,
           std::is_eq(v), std::is_neq(v), std::is_lt(v), std::is_lteq(v), std::is_gt(v), std::is_gteq(v));
    put(" ");
    // Comparing an ordering with 0 by <=> gives back the same ordering type, so this names the
    // category of v.
    put(name_of<decltype(v <=> 0)>());
    put(" ");
    // With 0 on the left the ordering is reversed: less answers 1 0 1 0, and unordered answers 0
    // to all four.
    digits((v <=> 0) < 0, (0 <=> v) < 0, (0 <=> v) > 0, (0 <=> v) == 0);
    end_line();
}

// The defaulted operator compares the members in declaration order, x before y, and also brings a
// defaulted ==. Reordering the members would change the answers.
struct Point {
    int x;
    int y;
    auto operator<=>(const Point&) const = default;
};
// The double makes the deduced category partial_ordering. A NaN in value settles the result as
// unordered before id is looked at.
struct Measured {
    double value;
    int id;
    auto operator<=>(const Measured&) const = default;
    bool operator==(const Measured&) const = default;
};
// Compares only the tens, so 11 and 19 are equivalent without being the same. A <=> that is not
// defaulted brings no ==, so that is written out and must use the same grouping.
struct Weak {
    int v;
    std::weak_ordering operator<=>(const Weak& o) const { return v / 10 <=> o.v / 10; }
    bool operator==(const Weak& o) const { return v / 10 == o.v / 10; }
};
// Its deduced category is the weaker of its members' two: Point is strong and Weak is weak, so
// this is weak_ordering.
struct Mixed {
    Point p;
    Weak w;
    auto operator<=>(const Mixed&) const = default;
};

// Compares every element with every element, itself included, so both directions of a pair are
// printed and a NaN meets itself. For n elements that makes n * n lines.
template <typename T>
void three_way_lines(const char* label, const T* values, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            auto c = values[i] <=> values[j];
            cell(label, i, j);
            put(name_of<decltype(c)>());
            put(" ");
            // "unordered" is what remains when all three tests are false, which only a
            // partial_ordering can reach.
            put(c < 0 ? "less" : c > 0 ? "greater" : c == 0 ? "equivalent" : "unordered");
            put(" ");
            // The operators are asked directly as well, and must agree with the word before them:
            // for a NaN all three are false.
            digits(values[i] == values[j], values[i] < values[j], values[i] >= values[j]);
            end_line();
        }
}

// Fixes the second parameter to its default, T again, which leaves a template of one type.
template <typename T>
using three_way_result_of = std::compare_three_way_result<T>;

// A concept cannot be passed as a template argument, so these structures wrap each one as a static
// value that the tables can read.
template <typename T>
struct three_way_comparable_trait {
    static constexpr bool value = std::three_way_comparable<T>;
};
// Asks for the strong category, so a type whose <=> gives a weak or partial ordering, such as Weak
// or double, is false here but true above.
template <typename T>
struct strongly_comparable_trait {
    static constexpr bool value = std::three_way_comparable<T, std::strong_ordering>;
};
template <typename T, typename U>
struct three_way_comparable_with_trait {
    static constexpr bool value = std::three_way_comparable_with<T, U>;
};

void print_source_location()
{
#if __has_builtin(__builtin_source_location)
    // current() reports the place of this call, so adding or removing lines above it changes the
    // printed line number.
    constexpr std::source_location here = std::source_location::current();
    line("source_location line", here.line());
    line("source_location column", here.column());
    put(here.file_name());
    end_line();
    put(here.function_name());
    end_line();
    std::source_location empty;
    line("source_location default line", empty.line());
    put(empty.file_name());
    // Keeps the two names apart, and shows the boundary even if both are empty.
    put("|");
    put(empty.function_name());
    end_line();
#endif
}

#endif

} // namespace

#if __cplusplus > 201703L
// Under the same condition as the structures, which do not exist in C++17.
NAMED(Point, "Point")
NAMED(Measured, "Measured")
NAMED(Weak, "Weak")
NAMED(Mixed, "Mixed")
#endif

void print_compare()
{
    print_version();
#if __cplusplus > 201703L
    ordering_line("strong less", std::strong_ordering::less);
    ordering_line("strong equal", std::strong_ordering::equal);
    ordering_line("strong equivalent", std::strong_ordering::equivalent);
    ordering_line("strong greater", std::strong_ordering::greater);
    ordering_line("weak less", std::weak_ordering::less);
    ordering_line("weak equivalent", std::weak_ordering::equivalent);
    ordering_line("weak greater", std::weak_ordering::greater);
    ordering_line("partial less", std::partial_ordering::less);
    ordering_line("partial equivalent", std::partial_ordering::equivalent);
    ordering_line("partial greater", std::partial_ordering::greater);
    ordering_line("partial unordered", std::partial_ordering::unordered);
    // Conversions go only from a stronger category to a weaker one, so these three are all there
    // are.
    ordering_line("strong as weak", static_cast<std::weak_ordering>(std::strong_ordering::less));
    ordering_line("strong as partial", static_cast<std::partial_ordering>(std::strong_ordering::greater));
    ordering_line("weak as partial", static_cast<std::partial_ordering>(std::weak_ordering::equivalent));
    // One bit per question: equal and equivalent are the same value (1), less is not unordered
    // (0), less differs from greater (4), so 5 in all.
    line("ordering equality",
         (std::strong_ordering::equal == std::strong_ordering::equivalent) +
             (std::partial_ordering::less == std::partial_ordering::unordered) * 2 +
             (std::weak_ordering::less != std::weak_ordering::greater) * 4);
    // One decimal digit per type, so three one-byte types print 111.
    line("ordering sizes",
         sizeof(std::strong_ordering) + sizeof(std::weak_ordering) * 10 + sizeof(std::partial_ordering) * 100);

    // The two zeros, at 1 and 3, give an equal result between different elements.
    const int ints[] = {-1, 0, 1, 0};
    three_way_lines("int", ints, 4);
    // -0.0 and 0.0 are equivalent though their bits differ, and the NaN is unordered with every
    // element, infinity included.
    const double doubles[] = {-0.0, 0.0, 1.5, __builtin_nan(""), __builtin_inf()};
    three_way_lines("double", doubles, 5);
    // 200 must stay above 0; read as a signed char it would be negative and come out less.
    const unsigned char chars[] = {0, 200};
    three_way_lines("uchar", chars, 2);
    // Covers a tie on x settled by y, a smaller x that outweighs a larger y, and two equal points.
    const Point points[] = {{1, 2}, {1, 3}, {0, 9}, {1, 2}};
    three_way_lines("Point", points, 4);
    // Elements 0 and 1 are unordered although their ids match; 0 and 2 tie on value and are
    // settled by id.
    const Measured measured[] = {{1.0, 1}, {__builtin_nan(""), 1}, {1.0, 2}};
    three_way_lines("Measured", measured, 3);
    const Weak weak[] = {{11}, {19}, {21}};
    three_way_lines("Weak", weak, 3);
    // The first two are equivalent, since 11 and 15 share their tens. The third is greater through
    // p.y, before its smaller w is reached.
    const Mixed mixed[] = {{{1, 1}, {11}}, {{1, 1}, {15}}, {{1, 2}, {0}}};
    three_way_lines("Mixed", mixed, 3);

    // The addresses lie in one array, so their order is defined. One cmp object takes pointers,
    // ints and doubles, as its call operator is a template.
    int array[3] = {};
    std::compare_three_way cmp;
    put(name_of<decltype(cmp(&array[0], &array[2]))>());
    put(" ");
    put(cmp(&array[0], &array[2]) < 0 ? "less" : "not less");
    put(" ");
    put(cmp(2, 1) > 0 ? "greater" : "not greater");
    put(" ");
    put(cmp(1.0, 1.0) == 0 ? "equivalent" : "not equivalent");
    end_line();

    // An empty list gives strong_ordering. Otherwise the weakest category listed wins wherever it
    // stands, so partial_ordering in the fourth call, and a type that is no category, such as int,
    // gives void.
    type_line<std::common_comparison_category>("common_comparison_category");
    type_line<std::common_comparison_category, std::strong_ordering>("common_comparison_category");
    type_line<std::common_comparison_category, std::strong_ordering, std::weak_ordering>("common_comparison_category");
    type_line<std::common_comparison_category, std::weak_ordering, std::partial_ordering, std::strong_ordering>(
        "common_comparison_category");
    type_line<std::common_comparison_category, std::strong_ordering, int>("common_comparison_category");
    type_row<three_way_result_of>(
        "compare_three_way_result",
        Types<int, double, int*, bool, Point, Measured, Weak, Mixed, Empty, const int&, decltype(nullptr)>{});
    row<three_way_comparable_trait>("three_way_comparable", Every{});
    row<strongly_comparable_trait>("three_way_comparable strong", Every{});
    matrix<three_way_comparable_with_trait>("three_way_comparable_with", Pairs{});

    print_source_location();
#endif
}
