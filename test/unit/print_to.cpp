// print_to and println_to: the text that each form of writer is handed, its
// pieces, what stops before any piece leaves, and no heap memory.

#include <io/print>

#include <stdio.h>
#include <string.h>

#include "alloc_log.h"
#include "harness.h"

namespace {

// The size of print's buffer on the stack, which no piece exceeds.
constexpr size_t window = 256;

// Everything a writer was handed, joined, with the count and sizes of the
// pieces. Neither copied nor moved: a writer is taken by reference.
struct Pieces {
    char text[24000];
    size_t len;
    size_t calls;
    size_t longest;
    size_t empty;
    bool overran;

    Pieces() { reset(); }
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    void reset()
    {
        len = calls = longest = empty = 0;
        overran = false;
    }

    void write(const char* chars, size_t n)
    {
        ++calls;
        empty += n == 0;
        longest = n > longest ? n : longest;
        if (n > sizeof text - len) {
            overran = true;
            return;
        }
        memcpy(text + len, chars, n);
        len += n;
    }
};

Pieces seen;

// The row of the table being checked, named with each form of writer.
const char* checked_row = "";

void write_seen(const char* chars, size_t n)
{
    seen.write(chars, n);
}

// Checks what print, which calls print_to or println_to with the writer it
// is given, hands to each form of writer: an object with a member write, a
// lambda, a function and a pointer to one. The pieces join to the n bytes
// at expected, none is empty or longer than the window, and a text that
// fits in the window is one piece.
template <typename Print>
void check_each_writer(Print print, const char* expected, size_t n)
{
    const char* forms[] = {"object", "lambda", "function", "function pointer"};
    for (int form = 0; form < 4; ++form) {
        char label[96];
        snprintf(label, sizeof label, "%s, %s", checked_row, forms[form]);
        harness::Row row(label);
        seen.reset();
        if (form == 0)
            print(seen);
        else if (form == 1)
            print([](const char* chars, size_t len) { seen.write(chars, len); });
        else if (form == 2)
            print(write_seen);
        else
            print(&write_seen);
        CHECK(!seen.overran);
        CHECK_RANGE(seen.text, seen.len, expected, n);
        CHECK_EQ(seen.empty, 0u);
        CHECK(seen.longest <= window);
        if (n <= window)
            CHECK_EQ(seen.calls, n == 0 ? 0u : 1u);
    }
}

// A String of n letters, cycling through the alphabet.
String letters(size_t n)
{
    String s;
    for (size_t i = 0; i < n; ++i)
        s.push(static_cast<char>('a' + i % 26));
    return s;
}

struct Point {
    int x, y;
};

} // namespace

template <>
struct Formatter<Point> {
    static String fmt_to_str(const Point& p) { return format("({}, {})", p.x, p.y); }
};

namespace {

struct PrintToCase {
    const char* name;
    void (*check)();
};

// A row that prints through print_to, or println_to when line_end is set,
// and compares with the text that format makes of the same pattern and
// arguments (and a line end).
#define SAME_AS_FORMAT(line_end, ...)                  \
    [] {                                               \
        String expected = format(__VA_ARGS__);         \
        if (line_end)                                  \
            expected.push('\n');                       \
        check_each_writer(                             \
            [&](auto&& writer) {                       \
                if (line_end)                          \
                    println_to(writer, __VA_ARGS__);   \
                else                                   \
                    print_to(writer, __VA_ARGS__);     \
            },                                         \
            expected.chars().begin(), expected.len()); \
        expected.clear();                              \
    }

String word = letters(10000);
String half = word.substring(0, 5000);
String fits = word.substring(0, window);
String fits_with_line_end = word.substring(0, window - 1);
String one_over = word.substring(0, window + 1);
String nothing;
String zero_inside = [] {
    String s("a");
    s.push('\0');
    s.push('b');
    return s;
}();
Vec<int> ints = {1, 2, 3, 4};
// 1,000 ints of one to eleven characters, so that elements meet the
// window's end at every offset.
Vec<int> long_ints = [] {
    Vec<int> v;
    unsigned bits = 1;
    for (unsigned i = 0; i < 1000; ++i) {
        bits = bits * 1103515245u + 12345u;
        v.push(static_cast<int>(bits) >> i % 32);
    }
    return v;
}();
Vec<Vec<int>> nested = {{1, 2}, {}, {3}};
Vec<Option<int>> options = {Option<int>(7), Option<int>()};
Vec<Point> points = {Point{1, -2}, Point{0, 0}};

const PrintToCase rows[] = {
    {"the demonstration line",
     [] {
         const char line[] = "Hello!!!! meow, 420.000000, 49, [1, 2, 3, 4]\n";
         check_each_writer(
             [](auto&& writer) { println_to(writer, "Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, ints); }, line,
             sizeof line - 1);
     }},
    {"print_to adds nothing", SAME_AS_FORMAT(false, "{} and {}", 1, 'c')},
    {"a pattern ending in a line end", SAME_AS_FORMAT(true, "x\n")},
    {"10,000 bytes of an argument", SAME_AS_FORMAT(false, "{}", word)},
    {"10,000 bytes in two arguments and a line end", SAME_AS_FORMAT(true, "<{}|{}>", half, half)},
    {"10,000 bytes of a pattern", SAME_AS_FORMAT(false, word.as_cstr())},
    {"10,000 bytes of a terminated text", SAME_AS_FORMAT(true, "<{}>", word.as_cstr())},
    {"a text of the window's size", SAME_AS_FORMAT(false, "{}", fits)},
    {"the window's size with the line end", SAME_AS_FORMAT(true, "{}", fits_with_line_end)},
    {"one more than the window's size", SAME_AS_FORMAT(false, "{}", one_over)},
    {"one more with the line end", SAME_AS_FORMAT(true, "{}", fits)},
    {"an empty pattern", SAME_AS_FORMAT(false, "")},
    {"an empty argument", SAME_AS_FORMAT(false, "{}{}", "", nothing)},
    {"println_to of an empty pattern", SAME_AS_FORMAT(true, "")},
    {"zero characters are handed on", SAME_AS_FORMAT(false, "{}|", zero_inside)},
    {"1,000 ints across many windows", SAME_AS_FORMAT(true, "<{}>", long_ints)},
    {"nested containers", SAME_AS_FORMAT(true, "{} {} {}", nested, options, Option<Vec<int>>(ints))},
    {"Option and Result",
     SAME_AS_FORMAT(false, "{} {} {} {} {}", Option<int>(3), Option<const char*>(), Result<int, const char*>::ok(5),
                    Result<void, const char*>::err("bad"), Result<Vec<int>, int>::ok(ints))},
    {"a program's own Formatter", SAME_AS_FORMAT(true, "{} in {}", Point{3, -4}, points)},
};

TEST_CASE(each_writer_is_handed_the_text)
{
    CHECK_EQ(word.len(), 10000u);
    for (const PrintToCase& row : rows) {
        checked_row = row.name;
        row.check();
    }
}

// A writer that is const, whose write is const and returns a status, as a
// device's transmit routine may.
struct ConstWriter {
    Pieces* to;

    int write(const char* chars, size_t n) const
    {
        to->write(chars, n);
        return 0;
    }
};

// A writer that is an object and a callable at once: its member write is
// the one called.
struct BothForms {
    bool called_as_function = false;

    void write(const char* chars, size_t n) { seen.write(chars, n); }
    void operator()(const char*, size_t) { called_as_function = true; }
};

TEST_CASE(every_form_of_writer_is_taken_as_it_is)
{
    seen.reset();
    const ConstWriter constant{&seen};
    println_to(constant, "{}", 1);
    void (*pointer)(const char*, size_t) = write_seen;
    print_to(pointer, "{}", 2);
    BothForms both;
    print_to(both, "{}", 3);
    CHECK(!both.called_as_function);
    print_to(ConstWriter{&seen}, "{}", 4);
    int calls = 0;
    auto counting = [&calls](const char* chars, size_t n) {
        ++calls;
        seen.write(chars, n);
    };
    print_to(counting, "{}", 5);
    CHECK_EQ(calls, 1);
    CHECK_RANGE(seen.text, seen.len, "1\n2345", 6);
    CHECK_EQ(seen.calls, 5u);
}

TEST_CASE(a_writer_may_print_to_another)
{
    // The writer frames each piece and prints it through println_to itself:
    // print_to keeps no state of its own between calls.
    seen.reset();
    auto framed = [](const char* chars, size_t n) {
        String piece = String::from_chars(chars, n);
        println_to(seen, "[{}]", piece);
        piece.clear();
    };
    print_to(framed, "{}", word);
    CHECK(!seen.overran);
    // "[piece]\n" for each piece: the pieces join to the word.
    String joined;
    bool framed_well = true;
    for (size_t at = 0; at < seen.len && framed_well;) {
        const char* piece = seen.text + at + 1;
        const char* close = static_cast<const char*>(memchr(piece, ']', seen.len - at - 1));
        framed_well =
            seen.text[at] == '[' && close != nullptr && close > piece && close - piece <= 256 && close[1] == '\n';
        if (framed_well)
            joined.push_str(String::from_chars(piece, static_cast<size_t>(close - piece)));
        at = framed_well ? static_cast<size_t>(close + 2 - seen.text) : seen.len;
    }
    CHECK(framed_well);
    CHECK_RANGE(joined.chars().begin(), joined.len(), word.chars().begin(), word.len());
    joined.clear();
}

// The pieces that the child's writer is handed go straight to its standard
// output, so that any piece handed on before a stop would be seen.
void write_out(const char* chars, size_t n)
{
    fwrite(chars, 1, n, stdout);
    fflush(stdout);
}

struct StopCase {
    const char* name;
    // Prints with a placeholder short of its argument, or with it (the
    // twin).
    void (*print)(bool with_argument);
};

// Patterns that are not literals, which are checked only while they are
// formatted.
const char* pair = "{} {}";
String long_prefix = [] {
    String s = letters(1000);
    s.push_str("{}");
    return s;
}();

const StopCase stops[] = {
    {"a short pattern",
     [](bool with_argument) { with_argument ? println_to(write_out, pair, 1, 2) : println_to(write_out, pair, 1); }},
    {"a pattern longer than the window before its placeholder",
     [](bool with_argument) {
         with_argument ? print_to(write_out, long_prefix.as_cstr(), 'x') : print_to(write_out, long_prefix.as_cstr());
     }},
    {"an argument longer than the window before the missing one",
     [](bool with_argument) {
         auto writer = [](const char* chars, size_t n) { write_out(chars, n); };
         const char* pattern = "{}{}";
         with_argument ? println_to(writer, pattern, word, 'x') : println_to(writer, pattern, word);
     }},
};

TEST_CASE(nothing_reaches_the_writer_when_formatting_stops)
{
    for (const StopCase& row : stops) {
        harness::Row label(row.name);
        harness::Outcome stopped = harness::in_child([&] { row.print(false); });
        CHECK_SIGNAL(stopped, harness::trap_signal);
        CHECK_OUTPUT(stopped.out, "");
        CHECK_OUTPUT(stopped.err, "");
        // The twin, with the argument, hands on the whole text.
        harness::Outcome whole = harness::in_child([&] { row.print(true); });
        CHECK_EXIT(whole, 0);
        CHECK(whole.out.len > 0);
        CHECK_OUTPUT(whole.err, "");
    }
}

TEST_CASE(print_to_takes_no_heap_memory)
{
    seen.reset();
    reset_alloc_log();
    println_to(seen, "Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, ints);
    print_to([](const char* chars, size_t n) { seen.write(chars, n); }, "{} {} {} {}", word, nested, options,
             Result<const char*, int>::err(-2));
    print_to(write_seen, "{} {}", Option<Vec<int>>(ints), 'c');
    AllocLog library = alloc_log;
    CHECK_EQ(library.mallocs, 0u);
    CHECK_EQ(library.frees, 0u);
    // A program's own case takes what its fmt_to_str takes, released once
    // written.
    long held = alloc_log.blocks_held;
    println_to(seen, "{} {}", Point{1, 2}, points);
    CHECK(alloc_log.mallocs > 0);
    CHECK_EQ(alloc_log.blocks_held, held);
    CHECK(!seen.overran);
}

} // namespace

int main()
{
    int status = harness::run_enlisted();
    word.clear();
    half.clear();
    fits.clear();
    fits_with_line_end.clear();
    one_over.clear();
    nothing.clear();
    zero_inside.clear();
    long_prefix.clear();
    ints.clear();
    for (Vec<int>& inner : nested)
        inner.clear();
    nested.clear();
    options.clear();
    points.clear();
    return status;
}
