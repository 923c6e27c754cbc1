#pragma once

// What the answer programs share. Each section prints what one standard
// header answers, one line per question; the program is built once on
// freestd and once on the compiler's own library, and the two outputs must
// be equal byte for byte. It prints through libc's stdio alone, with digits
// of its own (newlib-nano's printf has no long long), so that it needs
// nothing that either build lacks.

#include <cstddef>
#include <type_traits>
#if __cplusplus > 201703L
#include <compare>
#endif

// Output.
void put(const char* text);
void put_signed(long long v);
void put_unsigned(unsigned long long v);
// The n bytes at p in hex, lowest address first.
void put_bytes(const void* p, size_t n);
void end_line();

// "label value\n" for a value of any integer type or bool.
template <typename T>
void line(const char* label, T value)
{
    put(label);
    put(" ");
    if constexpr (std::is_signed_v<T>)
        put_signed(static_cast<long long>(value));
    else
        put_unsigned(static_cast<unsigned long long>(value));
    end_line();
}

// The bytes of a floating value that carry it: x87's 80-bit long double has
// padding after its ten bytes.
template <typename T>
constexpr size_t value_bytes()
{
    if constexpr (std::is_same_v<T, long double> && __LDBL_MANT_DIG__ == 64)
        return 10;
    else
        return sizeof(T);
}

// Each answer a digit, 1 for true, with no space between.
template <typename... B>
void digits(B... answers)
{
    ((put(answers ? "1" : "0")), ...);
}

// "label i j ", the start of the line of a table's cell.
void cell(const char* label, size_t i, size_t j);

template <typename T>
void line_bytes(const char* label, T value)
{
    put(label);
    put(" ");
    put_bytes(&value, value_bytes<T>());
    end_line();
}

// The sections, one per header.
void print_type_traits();
void print_concepts();
void print_limits();
void print_bit();
void print_utility();
void print_atomic();
void print_compare();
void print_c_headers();

// A type's name, in a notation of this program's own: const(int),
// ptr(int), lref(int), array3(int), fn(int;long,char), memptr(Empty;int).
// Every type that a question can give must have a name here; one without
// fails to compile rather than printing something vague.
struct TypeText {
    char text[512] = {};
    size_t len = 0;

    void add(const char* s)
    {
        while (*s != '\0' && len + 1 < sizeof text)
            text[len++] = *s++;
        text[len] = '\0';
    }
};

template <typename T>
struct Name;

template <typename T>
const char* name_of()
{
    static TypeText t;
    t.len = 0;
    Name<T>::write(t);
    return t.text;
}

template <typename T>
void write_name(TypeText& t)
{
    Name<T>::write(t);
}

#define NAMED(type, text)                               \
    template <>                                         \
    struct Name<type> {                                 \
        static void write(TypeText& t) { t.add(text); } \
    };

#define WRAPPED(pattern, prefix, ...)  \
    template <__VA_ARGS__>             \
    struct Name<pattern> {             \
        static void write(TypeText& t) \
        {                              \
            t.add(prefix "(");         \
            write_name<T>(t);          \
            t.add(")");                \
        }                              \
    };

WRAPPED(const T, "const", typename T)
WRAPPED(volatile T, "volatile", typename T)
WRAPPED(const volatile T, "cv", typename T)
WRAPPED(T*, "ptr", typename T)
WRAPPED(T&, "lref", typename T)
WRAPPED(T&&, "rref", typename T)
WRAPPED(T[], "array", typename T)

template <typename T, size_t N>
struct Name<T[N]> {
    static void write(TypeText& t)
    {
        t.add("array");
        char digits[2] = {static_cast<char>('0' + N % 10), '\0'};
        t.add(digits);
        t.add("(");
        write_name<T>(t);
        t.add(")");
    }
};
// NOTE: A cv-qualified array matches both the qualified and the array
// forms above; these, more specialised than either, settle which.
#define QUALIFIED_ARRAY(cv, prefix)    \
    template <typename T, size_t N>    \
    struct Name<cv T[N]> {             \
        static void write(TypeText& t) \
        {                              \
            t.add(prefix "(");         \
            write_name<T[N]>(t);       \
            t.add(")");                \
        }                              \
    };                                 \
    template <typename T>              \
    struct Name<cv T[]> {              \
        static void write(TypeText& t) \
        {                              \
            t.add(prefix "(");         \
            write_name<T[]>(t);        \
            t.add(")");                \
        }                              \
    };
QUALIFIED_ARRAY(const, "const")
QUALIFIED_ARRAY(volatile, "volatile")
QUALIFIED_ARRAY(const volatile, "cv")

template <typename... Args>
void write_names(TypeText& t)
{
    [[maybe_unused]] const char* separator = "";
    ((t.add(separator), write_name<Args>(t), separator = ","), ...);
}

#define FUNCTION_NAME(qualifiers, text)     \
    template <typename R, typename... Args> \
    struct Name<R(Args...) qualifiers> {    \
        static void write(TypeText& t)      \
        {                                   \
            t.add("fn" text "(");           \
            write_name<R>(t);               \
            t.add(";");                     \
            write_names<Args...>(t);        \
            t.add(")");                     \
        }                                   \
    };
FUNCTION_NAME(, "")
FUNCTION_NAME(const, "_const")
FUNCTION_NAME(&, "_lref")
FUNCTION_NAME(&&, "_rref")
FUNCTION_NAME(noexcept, "_noexcept")
FUNCTION_NAME(const noexcept, "_const_noexcept")

template <typename M, typename C>
struct Name<M C::*> {
    static void write(TypeText& t)
    {
        t.add("memptr(");
        write_name<C>(t);
        t.add(";");
        write_name<M>(t);
        t.add(")");
    }
};

NAMED(void, "void")
NAMED(bool, "bool")
NAMED(char, "char")
NAMED(signed char, "schar")
NAMED(unsigned char, "uchar")
NAMED(wchar_t, "wchar_t")
#ifdef __cpp_char8_t
NAMED(char8_t, "char8_t")
#endif
NAMED(char16_t, "char16_t")
NAMED(char32_t, "char32_t")
NAMED(short, "short")
NAMED(unsigned short, "ushort")
NAMED(int, "int")
NAMED(unsigned, "uint")
NAMED(long, "long")
NAMED(unsigned long, "ulong")
NAMED(long long, "llong")
NAMED(unsigned long long, "ullong")
NAMED(float, "float")
NAMED(double, "double")
NAMED(long double, "ldouble")
NAMED(decltype(nullptr), "nullptr_t")
#if __cplusplus > 201703L
NAMED(std::strong_ordering, "strong_ordering")
NAMED(std::weak_ordering, "weak_ordering")
NAMED(std::partial_ordering, "partial_ordering")
#endif

template <typename... T>
struct Types {
};

template <template <typename...> class Result, typename... Args>
constexpr auto has_type(int) -> decltype(static_cast<Types<typename Result<Args...>::type>*>(nullptr), true)
{
    return true;
}
template <template <typename...> class Result, typename... Args>
constexpr bool has_type(...)
{
    return false;
}

// "label args: result", the result being the name of the member type of
// Result<Args...>, or "none" where it has none.
template <template <typename...> class Result, typename... Args>
void type_line(const char* label)
{
    static TypeText args;
    args.len = 0;
    args.add(label);
    args.add(" ");
    write_names<Args...>(args);
    put(args.text);
    put(": ");
    if constexpr (has_type<Result, Args...>(0))
        put(name_of<typename Result<Args...>::type>());
    else
        put("none");
    end_line();
}

// The classes of the tables.

struct Empty {};
struct Aggregate {
    int a;
    char b;
};
struct Padded {
    char c;
    int i;
};
union Union {
    int i;
    float f;
};
enum Color { red, green };
enum class Scoped : unsigned char { one = 1 };
enum class Wide : long { big = 1L << 20 };
enum Small : short { small };
struct Base {
    int b;
};
struct Derived : Base {
    int d;
};
struct Poly {
    virtual ~Poly();
};
struct Abstract {
    virtual void f() = 0;
};
struct Final final {
    int x;
};
struct NonTrivial {
    NonTrivial();
    NonTrivial(const NonTrivial&);
    NonTrivial& operator=(const NonTrivial&);
    ~NonTrivial();
};
struct MoveOnly {
    MoveOnly() = default;
    MoveOnly(MoveOnly&&) noexcept = default;
    MoveOnly& operator=(MoveOnly&&) noexcept = default;
};
struct ThrowingMove {
    ThrowingMove() noexcept {}
    ThrowingMove(const ThrowingMove&) noexcept(false);
    ThrowingMove(ThrowingMove&&) noexcept(false);
    ThrowingMove& operator=(ThrowingMove&&) noexcept(false);
};
struct NoDefault {
    explicit NoDefault(int);
};
struct ExplicitDefault {
    explicit ExplicitDefault() = default;
};
struct ImplicitFromInt {
    ImplicitFromInt(int);
};
struct ExplicitFromInt {
    explicit ExplicitFromInt(int);
};
struct ThrowingDestructor {
    ~ThrowingDestructor() noexcept(false);
};
struct PrivateDestructor {
private:
    ~PrivateDestructor();
};
struct ConstMember {
    const int c;
};
struct ReferenceMember {
    int& r;
};
struct NonMovable {
    NonMovable(int);
    NonMovable(NonMovable&&) = delete;
};
struct Callable {
    int operator()(int) const noexcept;
    long operator()(int&, int) const;
};
struct Member {
    int data;
    int get(int) const noexcept;
    int set(int);
    long rvalue_only() &&;
};
struct DerivedMember : Member {};
struct OwnSwap {};
void swap(OwnSwap&, OwnSwap&) noexcept;
struct SwapsWithInt {};
void swap(SwapsWithInt&, int&);
void swap(int&, SwapsWithInt&);

NAMED(Empty, "Empty")
NAMED(Aggregate, "Aggregate")
NAMED(Padded, "Padded")
NAMED(Union, "Union")
NAMED(Color, "Color")
NAMED(Scoped, "Scoped")
NAMED(Wide, "Wide")
NAMED(Small, "Small")
NAMED(Base, "Base")
NAMED(Derived, "Derived")
NAMED(Poly, "Poly")
NAMED(Abstract, "Abstract")
NAMED(Final, "Final")
NAMED(NonTrivial, "NonTrivial")
NAMED(MoveOnly, "MoveOnly")
NAMED(ThrowingMove, "ThrowingMove")
NAMED(NoDefault, "NoDefault")
NAMED(ExplicitDefault, "ExplicitDefault")
NAMED(ImplicitFromInt, "ImplicitFromInt")
NAMED(ExplicitFromInt, "ExplicitFromInt")
NAMED(ThrowingDestructor, "ThrowingDestructor")
NAMED(PrivateDestructor, "PrivateDestructor")
NAMED(ConstMember, "ConstMember")
NAMED(ReferenceMember, "ReferenceMember")
NAMED(NonMovable, "NonMovable")
NAMED(Callable, "Callable")
NAMED(Member, "Member")
NAMED(DerivedMember, "DerivedMember")
NAMED(OwnSwap, "OwnSwap")
NAMED(SwapsWithInt, "SwapsWithInt")

// The types that the one-type questions are asked of.
using Every =
    Types<void, const void, int, const int, volatile int, const volatile int, bool, char, signed char, unsigned char,
          wchar_t, char16_t, char32_t, short, unsigned short, unsigned, long, unsigned long, long long,
          unsigned long long, float, double, long double, decltype(nullptr), int*, const int*, int* const, void*, int&,
          const int&, int&&, const int&&, int[3], int[2][3], int[], const int[3], int(int), int(int) const,
          int (&)(int), int (*)(int), int Member::*, int (Member::*)(int) const noexcept, long (Member::*)()&&, Color,
          Scoped, Wide, Small, Union, Empty, Aggregate, Padded, Base, Derived, Poly, Abstract, Final, NonTrivial,
          MoveOnly, ThrowingMove, NoDefault, ExplicitDefault, ImplicitFromInt, ExplicitFromInt, ThrowingDestructor,
          PrivateDestructor, ConstMember, ReferenceMember, NonMovable, Callable, OwnSwap, SwapsWithInt>;

// The types that the two-type questions pair.
using Pairs = Types<void, int, const int, long, unsigned, double, bool, int&, const int&, int&&, int*, const int*,
                    void*, decltype(nullptr), int[3], int (*)(int), int(int), Color, Scoped, Base, Derived, Derived&,
                    Base&, const Derived&, Derived*, Base*, ImplicitFromInt, ExplicitFromInt, MoveOnly, NonMovable,
                    OwnSwap, SwapsWithInt>;

// A row of answers: the label, then the answer for each type, each a digit.
template <template <typename> class Q, typename... T>
void row(const char* label, Types<T...>)
{
    put(label);
    put(" ");
    ((put_unsigned(static_cast<unsigned long long>(Q<T>::value)), put(" ")), ...);
    end_line();
}

// The answers for each pair of the types, one row per first type.
template <template <typename, typename> class Q, typename T, typename... U>
void pair_row(const char* label, Types<U...>)
{
    put(label);
    put(" ");
    put(name_of<T>());
    put(" ");
    ((put_unsigned(static_cast<unsigned long long>(Q<T, U>::value))), ...);
    end_line();
}

template <template <typename, typename> class Q, typename... T>
void matrix(const char* label, Types<T...> all)
{
    (pair_row<Q, T>(label, all), ...);
}

// The name of what a transformation gives for each type.
template <template <typename> class Q, typename... T>
void type_row(const char* label, Types<T...>)
{
    (type_line<Q, T>(label), ...);
}
