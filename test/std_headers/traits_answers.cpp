// What <type_traits> answers: every trait over the tables of answers.h.

// NOTE: is_pod, is_literal_type and result_of are deprecated (in C++20, and
// since C++17), and still asked about, from answers.h's templates too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include <type_traits>

#include "answers.h"

// A program's own specialisations, which common_type must take.
template <>
struct std::common_type<Empty, Aggregate> {
    using type = Base;
};
// The swapped order needs its own specialisation, because common_type<Aggregate, Empty> does not
// look at common_type<Empty, Aggregate>.
template <>
struct std::common_type<Aggregate, Empty> {
    using type = Base;
};

namespace {

// std::extent has a second, non-type parameter for the dimension. These aliases fix it, leaving a
// template over one type that can be handed to row. For int[3], extent_0 is 3 and extent_1 is 0,
// as there is no second dimension.
template <typename T>
using extent_0 = std::extent<T>;
template <typename T>
using extent_1 = std::extent<T, 1>;
// is_constructible and its two variants take any number of argument types; the aliases narrow them
// to one target and one source, the two-type shape that matrix is given below.
template <typename T, typename U>
using constructible = std::is_constructible<T, U>;
template <typename T, typename U>
using trivially_constructible = std::is_trivially_constructible<T, U>;
template <typename T, typename U>
using nothrow_constructible = std::is_nothrow_constructible<T, U>;

// The types whose alignment is asked: objects and references.
using Aligned = Types<int, const int, char, long long, double, long double, int*, int&, int[3], int[], Color, Scoped,
                      Wide, Empty, Aggregate, Padded, Poly, decltype(nullptr), std::max_align_t>;

// What make_signed and make_unsigned take: integers but bool, and
// enumerations.
using Signable =
    Types<char, signed char, unsigned char, wchar_t,
#ifdef __cpp_char8_t
          char8_t,
#endif
          char16_t, char32_t, short, unsigned short, int, unsigned, long, unsigned long, long long, unsigned long long,
          const int, volatile unsigned long, const volatile char, Color, Scoped, Wide, Small>;

// The types of common_type's and common_reference's pairs.
using Common = Types<void, int, const int, long, double, bool, int&, const int&, int&&, const int&&, int*, const int*,
                     void*, decltype(nullptr), int[3], int(int), Color, Base, Derived, Derived&, const Base&, Derived*,
                     Empty, Aggregate, const Empty&, ImplicitFromInt>;

// T is named by the caller and U... is deduced from the Types argument. The folds run left to
// right, so the common_type lines for T come first, then in C++20 the common_reference lines.
template <typename T, typename... U>
void common_rows(Types<U...>)
{
    (type_line<std::common_type, T, U>("common_type"), ...);
#if __cplusplus > 201703L
    (type_line<std::common_reference, T, U>("common_reference"), ...);
#endif
}

// The fold walks T while passing the whole list on, so each type meets every type, itself
// included, in both orders. Common's 26 types make 676 pairs.
template <typename... T>
void common_matrix(Types<T...> all)
{
    (common_rows<T>(all), ...);
}

// One line per question about calling F with Args.
template <typename F, typename... Args>
void invocation(const char* label)
{
    put(label);
    put(" ");
    // The order of these digits is the meaning of the line: callable, callable without throwing,
    // then result convertible to void, long, int&, const int& and NonMovable, and last the
    // non-throwing forms for long and void. A void target accepts any result, while int& needs one
    // that an int& can bind to.
    digits(std::is_invocable_v<F, Args...>, std::is_nothrow_invocable_v<F, Args...>,
           std::is_invocable_r_v<void, F, Args...>, std::is_invocable_r_v<long, F, Args...>,
           std::is_invocable_r_v<int&, F, Args...>, std::is_invocable_r_v<const int&, F, Args...>,
           std::is_invocable_r_v<NonMovable, F, Args...>, std::is_nothrow_invocable_r_v<long, F, Args...>,
           std::is_nothrow_invocable_r_v<void, F, Args...>);
    end_line();
    // The trait goes over as a template with its arguments, without naming ::type here, so that a
    // call that is not possible can still be asked about; invoke_result has no type member then.
    type_line<std::invoke_result, F, Args...>("invoke_result");
}

// Variadic because the type lists contain commas. The same tokens serve as template arguments and,
// stringised, as the label, so the two cannot drift apart.
#define INVOKE(...) invocation<__VA_ARGS__>(#__VA_ARGS__)

void print_invocations()
{
    // Plain functions by pointer, reference and function type. long and char convert to the int
    // parameter; int* does not, and the call without an argument fails too.
    INVOKE(int (*)(int), int);
    INVOKE(int (*)(int), long);
    INVOKE(int (*)(int), int*);
    INVOKE(int (&)(int), char);
    INVOKE(int(int), int);
    INVOKE(int (*)(int));
    INVOKE(void (*)() noexcept);
    INVOKE(NonMovable(*)(int), int);
    INVOKE(Callable, int);
    INVOKE(const Callable&, int&, int);
    INVOKE(Callable, int, int);
    INVOKE(Callable);
    // For a pointer to member function the first argument is the object, given as a reference or
    // as a pointer to be dereferenced; the remaining arguments go to the function.
    INVOKE(int(Member::*)(int) const noexcept, Member&, int);
    INVOKE(int(Member::*)(int) const noexcept, const Member*, int);
    INVOKE(int(Member::*)(int) const noexcept, DerivedMember&&, int);
    // The function is not const, so a const Member& cannot be its object; the next line passes a
    // pointer to a non-const Member, which can.
    INVOKE(int(Member::*)(int), const Member&, int);
    INVOKE(int(Member::*)(int), Member*, int);
    INVOKE(int(Member::*)(int), Member*);
    // The && qualifier accepts the object only as an rvalue: Member works here and Member& on the
    // next line does not.
    INVOKE(long(Member::*)()&&, Member);
    INVOKE(long(Member::*)()&&, Member&);
    // A pointer to data member is called with the object alone and yields a reference that follows
    // it: int& for Member&, const int& for const Member&, int&& for Member&&.
    INVOKE(int Member::*, Member&);
    INVOKE(int Member::*, const Member&);
    INVOKE(int Member::*, Member&&);
    INVOKE(int Member::*, Member*);
    INVOKE(int Member::*, const DerivedMember*);
    // Must answer no: access to a data member takes no further argument.
    INVOKE(int Member::*, Member&, int);
    INVOKE(int Member::*, int*);
    // Types that cannot be called at all, void among them, must give a negative answer and not a
    // compile error.
    INVOKE(int, int);
    INVOKE(void, int);
}

// Which operand a logical trait derives from.
template <typename Logic, typename... Operands>
void logic_line(const char* label)
{
    put(label);
    put(" ");
    // The first digit is the value, then comes one digit per operand, 1 where Logic derives from
    // it. A conjunction derives from its first false operand, or from the last if none is false:
    // <One, Zero, Two> gives 0, then 0, 1, 0.
    digits(Logic::value, std::is_base_of_v<Operands, Logic>...);
    end_line();
}

// Separate types, not true_type and false_type themselves, so that is_base_of can tell which of
// two true operands was chosen.
struct One : std::true_type {};
struct Two : std::true_type {};
struct Zero : std::false_type {};

// With Align empty, aligned_storage's default alignment applies; one value replaces it. sizeof is
// a multiple of the alignment, so a length of 3 with alignment 2 takes at least 4 bytes.
template <size_t Len, size_t... Align>
void storage_line(const char* label)
{
    using S = typename std::aligned_storage<Len, Align...>::type;
    put(label);
    put(" ");
    put_unsigned(sizeof(S));
    put(" ");
    put_unsigned(alignof(S));
    end_line();
}

} // namespace

void print_type_traits()
{
    // A row puts one trait to a whole list of types. Every{} is an empty tag object whose type
    // carries the list.
    row<std::is_void>("is_void", Every{});
    row<std::is_null_pointer>("is_null_pointer", Every{});
    row<std::is_integral>("is_integral", Every{});
    row<std::is_floating_point>("is_floating_point", Every{});
    row<std::is_array>("is_array", Every{});
    row<std::is_enum>("is_enum", Every{});
    row<std::is_union>("is_union", Every{});
    row<std::is_class>("is_class", Every{});
    row<std::is_function>("is_function", Every{});
    row<std::is_pointer>("is_pointer", Every{});
    row<std::is_lvalue_reference>("is_lvalue_reference", Every{});
    row<std::is_rvalue_reference>("is_rvalue_reference", Every{});
    row<std::is_member_object_pointer>("is_member_object_pointer", Every{});
    row<std::is_member_function_pointer>("is_member_function_pointer", Every{});
    row<std::is_fundamental>("is_fundamental", Every{});
    row<std::is_arithmetic>("is_arithmetic", Every{});
    row<std::is_scalar>("is_scalar", Every{});
    row<std::is_object>("is_object", Every{});
    row<std::is_compound>("is_compound", Every{});
    row<std::is_reference>("is_reference", Every{});
    row<std::is_member_pointer>("is_member_pointer", Every{});
    row<std::is_const>("is_const", Every{});
    row<std::is_volatile>("is_volatile", Every{});
    row<std::is_trivial>("is_trivial", Every{});
    row<std::is_trivially_copyable>("is_trivially_copyable", Every{});
    row<std::is_standard_layout>("is_standard_layout", Every{});
    row<std::is_pod>("is_pod", Every{});
    row<std::is_literal_type>("is_literal_type", Every{});
    row<std::is_empty>("is_empty", Every{});
    row<std::is_polymorphic>("is_polymorphic", Every{});
    row<std::is_abstract>("is_abstract", Every{});
    row<std::is_final>("is_final", Every{});
    row<std::is_aggregate>("is_aggregate", Every{});
    row<std::is_signed>("is_signed", Every{});
    row<std::is_unsigned>("is_unsigned", Every{});
    row<std::is_default_constructible>("is_default_constructible", Every{});
    row<std::is_trivially_default_constructible>("is_trivially_default_constructible", Every{});
    row<std::is_nothrow_default_constructible>("is_nothrow_default_constructible", Every{});
    row<std::is_copy_constructible>("is_copy_constructible", Every{});
    row<std::is_trivially_copy_constructible>("is_trivially_copy_constructible", Every{});
    row<std::is_nothrow_copy_constructible>("is_nothrow_copy_constructible", Every{});
    row<std::is_move_constructible>("is_move_constructible", Every{});
    row<std::is_trivially_move_constructible>("is_trivially_move_constructible", Every{});
    row<std::is_nothrow_move_constructible>("is_nothrow_move_constructible", Every{});
    row<std::is_copy_assignable>("is_copy_assignable", Every{});
    row<std::is_trivially_copy_assignable>("is_trivially_copy_assignable", Every{});
    row<std::is_nothrow_copy_assignable>("is_nothrow_copy_assignable", Every{});
    row<std::is_move_assignable>("is_move_assignable", Every{});
    row<std::is_trivially_move_assignable>("is_trivially_move_assignable", Every{});
    row<std::is_nothrow_move_assignable>("is_nothrow_move_assignable", Every{});
    row<std::is_destructible>("is_destructible", Every{});
    row<std::is_trivially_destructible>("is_trivially_destructible", Every{});
    row<std::is_nothrow_destructible>("is_nothrow_destructible", Every{});
    row<std::is_swappable>("is_swappable", Every{});
    row<std::is_nothrow_swappable>("is_nothrow_swappable", Every{});
    row<std::has_virtual_destructor>("has_virtual_destructor", Every{});
    row<std::has_unique_object_representations>("has_unique_object_representations", Every{});
    // From here to alignment_of the answers are numbers, not yes or no: int[3] has rank 1.
    row<std::rank>("rank", Every{});
    row<extent_0>("extent", Every{});
    row<extent_1>("extent_1", Every{});
    // Uses the narrower Aligned list because alignof is ill-formed for void and for function
    // types. For a reference the answer is the alignment of the type referred to, for an array
    // that of its element.
    row<std::alignment_of>("alignment_of", Aligned{});
#if __cplusplus > 201703L
    row<std::is_bounded_array>("is_bounded_array", Every{});
    row<std::is_unbounded_array>("is_unbounded_array", Every{});
#endif

    // A matrix asks about ordered pairs. Order matters for nearly all of these traits: is_base_of
    // takes the base first, is_convertible the source first, is_constructible the target first.
    matrix<std::is_same>("is_same", Pairs{});
    matrix<std::is_base_of>("is_base_of", Pairs{});
    matrix<std::is_convertible>("is_convertible", Pairs{});
    matrix<constructible>("is_constructible", Pairs{});
    matrix<trivially_constructible>("is_trivially_constructible", Pairs{});
    matrix<nothrow_constructible>("is_nothrow_constructible", Pairs{});
    // The left operand's value category counts: is_assignable<int, int> is false, since a scalar
    // rvalue cannot be assigned to, while is_assignable<int&, int> is true.
    matrix<std::is_assignable>("is_assignable", Pairs{});
    matrix<std::is_trivially_assignable>("is_trivially_assignable", Pairs{});
    matrix<std::is_nothrow_assignable>("is_nothrow_assignable", Pairs{});
    matrix<std::is_swappable_with>("is_swappable_with", Pairs{});
    matrix<std::is_nothrow_swappable_with>("is_nothrow_swappable_with", Pairs{});
#if __cplusplus > 201703L
    matrix<std::is_nothrow_convertible>("is_nothrow_convertible", Pairs{});
#endif
#ifdef __cpp_lib_is_layout_compatible
    // Guarded by a feature macro of its own, not by the language version, because a library can be
    // in C++20 mode and not provide it.
    matrix<std::is_layout_compatible>("is_layout_compatible", Pairs{});
    // This is a function taking member pointers, not a trait over types, so it gets one line in
    // place of a matrix.
    line("is_corresponding_member", std::is_corresponding_member(&Base::b, &Derived::b));
#endif
#ifdef __cpp_lib_is_pointer_interconvertible
    matrix<std::is_pointer_interconvertible_base_of>("is_pointer_interconvertible_base_of", Pairs{});
    line("is_pointer_interconvertible_with_class", std::is_pointer_interconvertible_with_class(&Aggregate::a));
#endif

    // type_row is for traits whose answer is a type. Where a qualifier or reference cannot be
    // added the type comes back unchanged: add_lvalue_reference<void> is void.
    type_row<std::remove_cv>("remove_cv", Every{});
    type_row<std::remove_const>("remove_const", Every{});
    type_row<std::remove_volatile>("remove_volatile", Every{});
    type_row<std::add_cv>("add_cv", Every{});
    type_row<std::add_const>("add_const", Every{});
    type_row<std::add_volatile>("add_volatile", Every{});
    type_row<std::remove_reference>("remove_reference", Every{});
    type_row<std::add_lvalue_reference>("add_lvalue_reference", Every{});
    type_row<std::add_rvalue_reference>("add_rvalue_reference", Every{});
    type_row<std::remove_pointer>("remove_pointer", Every{});
    type_row<std::add_pointer>("add_pointer", Every{});
    type_row<std::remove_extent>("remove_extent", Every{});
    type_row<std::remove_all_extents>("remove_all_extents", Every{});
    type_row<std::decay>("decay", Every{});
    // Limited to Signable because bool and non-integral types other than enumerations are not
    // allowed here. An enumeration maps to an integer type of its own size.
    type_row<std::make_signed>("make_signed", Signable{});
    type_row<std::make_unsigned>("make_unsigned", Signable{});
    // int is in the list as a type that is no enumeration, for which the trait has no type member
    // in C++20.
    type_row<std::underlying_type>("underlying_type", Types<Color, Scoped, Wide, Small, int, Empty>{});
#if __cplusplus > 201703L
    type_row<std::remove_cvref>("remove_cvref", Every{});
    type_row<std::type_identity>("type_identity", Every{});
    // unwrap_reference changes only std::reference_wrapper<T>, to T&; unwrap_ref_decay decays its
    // argument first.
    type_row<std::unwrap_reference>("unwrap_reference", Every{});
    type_row<std::unwrap_ref_decay>("unwrap_ref_decay", Every{});
#endif

    common_matrix(Common{});
    // With no types there is no type member. Longer lists fold from the left: int and long give
    // long, which with char stays long.
    type_line<std::common_type>("common_type");
    type_line<std::common_type, int, long, char>("common_type");
    type_line<std::common_type, int, double, float>("common_type");
    // Both arguments decay before the lookup, so this must reach the program's own specialisation
    // for Empty and Aggregate and answer Base.
    type_line<std::common_type, const Empty&, Aggregate&&>("common_type");
    type_line<std::common_type, int, long, Empty>("common_type");
#if __cplusplus > 201703L
    type_line<std::common_reference>("common_reference");
    // Folds to const int&: the first two give const int&, to which the int&& can also bind.
    type_line<std::common_reference, int&, const int&, int&&>("common_reference");
    type_line<std::common_reference, Derived&, Base&, const Base&>("common_reference");
#endif

    print_invocations();
    // result_of takes a function type F(Args...). This one reads as F = int (*)(int) with the
    // argument int, so the result is int.
    type_line<std::result_of, int (*(int))(int)>("result_of");
    type_line<std::result_of, Callable(int&, int)>("result_of");
    type_line<std::result_of, int Member::*(Member*)>("result_of");
    type_line<std::result_of, Callable(int*)>("result_of");

    // With no operands a conjunction is true; an empty disjunction, below, is false.
    logic_line<std::conjunction<>>("conjunction");
    logic_line<std::conjunction<One, Two>, One, Two>("conjunction");
    logic_line<std::conjunction<One, Zero, Two>, One, Zero, Two>("conjunction");
    logic_line<std::disjunction<>>("disjunction");
    // A disjunction derives from its first true operand, or from the last if none is true: value
    // 1, then 0, 1, 0.
    logic_line<std::disjunction<Zero, One, Two>, Zero, One, Two>("disjunction");
    // Zero is asked about once, as both operands are the same type.
    logic_line<std::disjunction<Zero, Zero>, Zero>("disjunction");
    // A negation derives from bool_constant, not from its operand, so the second digit is 0.
    logic_line<std::negation<One>, One>("negation");
    logic_line<std::negation<Zero>, Zero>("negation");

    storage_line<1>("aligned_storage 1");
    storage_line<3>("aligned_storage 3");
    storage_line<8>("aligned_storage 8");
    storage_line<17>("aligned_storage 17");
    storage_line<3, 2>("aligned_storage 3 2");
    storage_line<32, 16>("aligned_storage 32 16");
    using U = std::aligned_union<0, char, int, double>;
    // The length 0 is only a minimum: the storage still has to hold the largest listed type at the
    // strictest alignment among them.
    line("aligned_union size", sizeof(U::type));
    line("aligned_union align", alignof(U::type));
    line("aligned_union alignment_value", U::alignment_value);
    using V = std::aligned_union<24, char, Padded>;
    // Here the minimum of 24 applies unless a listed type is larger.
    line("aligned_union 24 size", sizeof(V::type));
    line("aligned_union 24 align", alignof(V::type));

    constexpr std::integral_constant<int, 7> seven;
    // Reads the value by call operator, by conversion and by static member: 7 + 7 + 7 gives 21.
    line("integral_constant", seven() + static_cast<int>(seven) + decltype(seven)::value);
    line("bool_constant", std::bool_constant<true>::value);
    line("enable_if_t", std::is_same_v<std::enable_if_t<true, int>, int>);
    line("conditional_t", std::is_same_v<std::conditional_t<false, int, long>, long>);
    line("void_t", std::is_same_v<std::void_t<int, long>, void>);
    line("declval", std::is_same_v<decltype(std::declval<int>()), int&&>);
    // No reference to void exists, so declval<void> returns void itself. declval may appear only
    // in unevaluated operands such as decltype.
    line("declval void", std::is_same_v<decltype(std::declval<void>()), void>);
#if __cplusplus > 201703L
    // An ordinary function argument is not a constant-evaluated context, so the answer is false.
    line("is_constant_evaluated", std::is_constant_evaluated());
#endif
}
