// What <concepts> answers (C++20): every concept over the tables of
// answers.h. Compiled as C++17 it prints nothing, as the header is empty.

#include <concepts>

#include "answers.h"

#if __cplusplus > 201703L

namespace {

// Each concept as a trait, so that the tables can ask it.
#define AS_TRAIT(name)                              \
    template <typename T>                           \
    struct name##_trait {                           \
        static constexpr bool value = std::name<T>; \
    };
// The form for concepts of two types. The name is both pasted into the structure's name and looked
// up in std, so same_as gives same_as_trait.
#define AS_TRAIT_2(name)                               \
    template <typename T, typename U>                  \
    struct name##_trait {                              \
        static constexpr bool value = std::name<T, U>; \
    };

// Several of these concepts take further argument types, which are left empty here:
// constructible_from asks for construction from nothing, and invocable, regular_invocable and
// predicate ask for a call without arguments.
AS_TRAIT(integral)
AS_TRAIT(signed_integral)
AS_TRAIT(unsigned_integral)
AS_TRAIT(floating_point)
AS_TRAIT(destructible)
AS_TRAIT(constructible_from)
AS_TRAIT(default_initializable)
AS_TRAIT(move_constructible)
AS_TRAIT(copy_constructible)
AS_TRAIT(swappable)
AS_TRAIT(equality_comparable)
AS_TRAIT(totally_ordered)
AS_TRAIT(movable)
AS_TRAIT(copyable)
AS_TRAIT(semiregular)
AS_TRAIT(regular)
AS_TRAIT(invocable)
AS_TRAIT(regular_invocable)
AS_TRAIT(predicate)
AS_TRAIT_2(same_as)
AS_TRAIT_2(derived_from)
AS_TRAIT_2(convertible_to)
AS_TRAIT_2(common_reference_with)
AS_TRAIT_2(common_with)
AS_TRAIT_2(assignable_from)
AS_TRAIT_2(swappable_with)
AS_TRAIT_2(equality_comparable_with)
AS_TRAIT_2(totally_ordered_with)

template <typename T, typename U>
struct relation_trait {
    // T is the callable and U the type of both operands. The last two concepts add only rules of
    // meaning that the compiler cannot check, so all three should agree, and the value is false if
    // any one refuses.
    static constexpr bool value =
        std::relation<T, U, U> && std::equivalence_relation<T, U, U> && std::strict_weak_order<T, U, U>;
};

// The call operator needs no body: the concepts look only at its type and it is never called.
struct Less {
    bool operator()(int, int) const;
};

} // namespace

NAMED(Less, "Less")

void print_concepts()
{
    row<integral_trait>("integral", Every{});
    row<signed_integral_trait>("signed_integral", Every{});
    row<unsigned_integral_trait>("unsigned_integral", Every{});
    row<floating_point_trait>("floating_point", Every{});
    row<destructible_trait>("destructible", Every{});
    row<constructible_from_trait>("constructible_from", Every{});
    row<default_initializable_trait>("default_initializable", Every{});
    row<move_constructible_trait>("move_constructible", Every{});
    row<copy_constructible_trait>("copy_constructible", Every{});
    row<swappable_trait>("swappable", Every{});
    row<equality_comparable_trait>("equality_comparable", Every{});
    row<totally_ordered_trait>("totally_ordered", Every{});
    row<movable_trait>("movable", Every{});
    row<copyable_trait>("copyable", Every{});
    row<semiregular_trait>("semiregular", Every{});
    row<regular_trait>("regular", Every{});
    row<invocable_trait>("invocable", Every{});
    row<regular_invocable_trait>("regular_invocable", Every{});
    // A list of callables in place of Every. bool and int results both work as conditions, while
    // void does not; Less fails because the call passes no arguments and it needs two.
    row<predicate_trait>("predicate", Types<bool (*)(), int (*)(), void (*)(), Callable, Less>{});
    matrix<same_as_trait>("same_as", Pairs{});
    matrix<derived_from_trait>("derived_from", Pairs{});
    matrix<convertible_to_trait>("convertible_to", Pairs{});
    matrix<common_reference_with_trait>("common_reference_with", Pairs{});
    matrix<common_with_trait>("common_with", Pairs{});
    matrix<assignable_from_trait>("assignable_from", Pairs{});
    matrix<swappable_with_trait>("swappable_with", Pairs{});
    matrix<equality_comparable_with_trait>("equality_comparable_with", Pairs{});
    matrix<totally_ordered_with_trait>("totally_ordered_with", Pairs{});
    // The list mixes callables with the operand type int. Less with int holds, and so does the
    // function taking long, as int converts to it; int in the callable's place does not.
    matrix<relation_trait>("relation", Types<Less, Callable, int (*)(int, int), bool (*)(long, long), int>{});

    int a[2] = {1, 2};
    int b[2] = {3, 4};
    // Arrays are swapped element by element, so a becomes {3, 4} and b {1, 2}, and the line below
    // prints 3412.
    std::ranges::swap(a, b);
    OwnSwap o1, o2;
    line("ranges::swap", a[0] * 1000 + a[1] * 100 + b[0] * 10 + b[1]);
    // noexcept does not evaluate its operand: o1 and o2 are not swapped here, nor are the array
    // elements in the next line, so only the promise not to throw is printed.
    line("ranges::swap noexcept", noexcept(std::ranges::swap(o1, o2)));
    line("ranges::swap int noexcept", noexcept(std::ranges::swap(a[0], b[0])));
}

#else

// main calls this under C++17 as well, so an empty definition has to exist for the program to
// link.
void print_concepts()
{
}

#endif
