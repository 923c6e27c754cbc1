// The format engine: the placeholder rule, the order of conversions, arrays,
// a program's own Formatter cases, format_to, the blocks a call takes, and
// that format keeps no memory.

#include <format/fmt>

#include <stdio.h>
#include <string.h>

#include "alloc_log.h"
#include "harness.h"
#include "random.h"

// A user type with a case of its own, that records the order of conversions.
struct Probe {
    int id;
};

// Holds one digit per conversion and no terminator, so tests compare it as bytes with an explicit
// count.
static char conversion_order[16];
// The next free slot in both conversion_order and watched_len. Nothing checks it against their 16
// slots, so a test sets it back to 0 before it relies on the record and makes at most 16
// conversions after that.
static size_t conversions = 0;
// When set, each conversion records the length of this String, to show that
// nothing has been written to it yet.
static String* watched = nullptr;
// Shares its index with conversion_order. A slot is written only while watched is set, so the
// others keep what an earlier test left.
static size_t watched_len[16];

template <>
struct Formatter<Probe> {
    static String fmt_to_str(Probe p)
    {
        // Runs before the increment below, so the length and the digit of one conversion land in
        // the same slot.
        if (watched != nullptr)
            watched_len[conversions] = watched->len();
        // One character per id, so only ids 0 to 9 give a digit: Probe{2} is recorded as '2'.
        conversion_order[conversions++] = char('0' + p.id);
        return String("probe");
    }
};

// A program's own case for a type that the library covers generically: it
// is called, for the array itself and for arrays inside other values.
struct Point {
    int x, y;
};

template <>
struct Formatter<Point> {
    static String fmt_to_str(Point p) { return format("({}, {})", p.x, p.y); }
};

// An explicit specialization is preferred over a generic case for Vec, but it must be declared
// before the first use that would instantiate the generic one.
template <>
struct Formatter<Vec<Point>> {
    static String fmt_to_str(Vec<Point>& points) { return format("{} points", points.len()); }
};

// A namespace with a format and a print of its own, which argument-dependent
// lookup would find for its types if the library called them unqualified.
namespace mine {

struct Thing {
    int n;
};

// Accepts the same calls as the library's format and returns a text that no case expects, so a
// wrong pick shows up as "mine::format" in the result.
template <typename... Types>
String format(const char*, Types...)
{
    return String("mine::format");
}

template <typename... Types>
void print(const char*, Types...)
{
}

} // namespace mine

template <>
struct Formatter<mine::Thing> {
    static String fmt_to_str(mine::Thing t) { return ::format("thing {}", t.n); }
};

// A program's type whose case returns the text that String::fmt_to_str
// gives of a member: the engine releases that text once it is written.
struct Named {
    String name;
};

template <>
struct Formatter<Named> {
    // Takes the value by reference, so the conversion runs on the caller's own member and not on a
    // copy of it. The test further down compares block addresses to see that this member survives.
    static String fmt_to_str(Named& n) { return n.name.fmt_to_str(); }
};

namespace {

struct FormatCase {
    const char* name;
    // A plain function pointer, so the row lambdas capture nothing and build their arguments anew
    // at each call. The String returned belongs to the caller, which must clear it.
    String (*make)();
    const char* expected;
};

// A "{}" takes the next argument, "{{" is copied as both braces, and a lone "{" is dropped. In
// "{{{}" the first two braces pair up and stay, then "{}" takes 5, which gives "{{5". Closing
// braces outside a placeholder are ordinary characters.
const FormatCase placeholder_rows[] = {
    {"empty pattern", [] { return format("", 1, "x"); }, ""},
    {"no braces", [] { return format("plain text"); }, "plain text"},
    {"one placeholder", [] { return format("{}", 7); }, "7"},
    {"placeholders in order", [] { return format("{}-{}", 1, 2); }, "1-2"},
    {"doubled opening brace stays doubled", [] { return format("{{"); }, "{{"},
    {"doubled braces both stay", [] { return format("{{}}"); }, "{{}}"},
    {"doubled brace then placeholder", [] { return format("{{{}", 5); }, "{{5"},
    {"closing brace", [] { return format("}"); }, "}"},
    {"doubled closing brace", [] { return format("}}"); }, "}}"},
    {"brace before other character is dropped", [] { return format("{x}"); }, "x}"},
    {"brace at the end is dropped", [] { return format("ab{"); }, "ab"},
    {"fewer placeholders than arguments", [] { return format("{}", 1, 2); }, "1"},
    {"argument texts are not scanned", [] { return format("{}", "{}"); }, "{}"},
    {"text around placeholders", [] { return format("a{}b{}c", "X", 2.5); }, "aXb2.500000c"},
    {"string argument", [] { return format("<{}>", String("s")); }, "<s>"},
    {"every kind of value in one pattern",
     [] {
         // A writable array, not a literal, so that the row also covers text that is not const.
         // The 4 in the expected text is sizeof(int), so the row holds where int has four bytes.
         char text[] = "text";
         return format("{} {} {} {} {} {} {} {} {}", static_cast<signed char>(-5), static_cast<unsigned short>(7), -8L,
                       9ULL, sizeof(int), true, 'c', 1.5f, text);
     },
     "-5 7 -8 9 4 true c 1.500000 text"},
    {"address", [] { return format("at {}", static_cast<const void*>(nullptr)); }, "at 0x0"},
    {"options", [] { return format("{} {} {}", Option<int>(3), Option<int>(), Option<const char*>("x")); },
     "Some(3) None Some(x)"},
    {"results", [] { return format("{} {}", Result<void, const char*>::ok(), Result<void, const char*>::err("bad")); },
     "Ok Err(bad)"},
};

// n may be smaller than the array behind values: the nested row takes two of one_to_four to get
// [1, 2].
Vec<int> ints(const int* values, size_t n)
{
    return Vec<int>::from_ptr(values, n);
}

const int one_to_four[] = {1, 2, 3, 4};
const int seven[] = {7};
const int minus_three_zero[] = {-3, 0};

const FormatCase array_rows[] = {
    {"empty", [] { return format("{}", Vec<int>()); }, "[]"},
    {"one element", [] { return format("{}", ints(seven, 1)); }, "[7]"},
    {"four elements", [] { return format("{}", ints(one_to_four, 4)); }, "[1, 2, 3, 4]"},
    {"negative and zero", [] { return format("{}", ints(minus_three_zero, 2)); }, "[-3, 0]"},
    {"nested",
     [] {
         Vec<Vec<int>> nested;
         nested.push(ints(one_to_four, 2));
         nested.push(Vec<int>());
         nested.push(ints(seven, 1));
         return format("{}", nested);
     },
     "[[1, 2], [], [7]]"},
    {"strings",
     [] {
         Vec<String> words;
         words.push(String("a"));
         // An element whose text looks like a placeholder must come out as it is, since only the
         // pattern is scanned.
         words.push(String("{}"));
         return format("{}", words);
     },
     "[a, {}]"},
    {"nested strings and options",
     [] {
         Vec<String> words;
         words.push(String("x"));
         Vec<Vec<String>> nested;
         nested.push(words);
         nested.push(Vec<String>());
         Vec<Option<String>> options;
         options.push(Option<String>(String("y")));
         options.push(Option<String>());
         return format("{} {}", nested, options);
     },
     "[[x], []] [Some(y), None]"},
    {"size of an array", [] { return format("{} items", ints(one_to_four, 4).len()); }, "4 items"},
};

// Makes, compares and clears one text per row. The clear comes after the comparison because
// as_cstr points into the String.
void check_rows(const FormatCase* rows, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        harness::Row label(rows[i].name);
        String text = rows[i].make();
        CHECK_STR(text.as_cstr(), rows[i].expected);
        text.clear();
    }
}

TEST_CASE(placeholder_rule)
{
    check_rows(placeholder_rows, sizeof placeholder_rows / sizeof placeholder_rows[0]);
}

TEST_CASE(arrays)
{
    check_rows(array_rows, sizeof array_rows / sizeof array_rows[0]);
}

TEST_CASE(caller_array_is_unchanged)
{
    Vec<int> v = ints(one_to_four, 4);
    String text = format("{}", v);
    CHECK_EQ(v.len(), 4u);
    for (int i = 0; i < 4; ++i)
        CHECK_EQ(*v.nth(size_t(i)).unwrap(), i + 1);
    text.clear();
}

TEST_CASE(every_argument_is_converted_left_to_right)
{
    // The counter is shared with other tests, so the count and the order below mean something only
    // after this reset.
    conversions = 0;
    // One placeholder for three arguments: the text uses only the first, yet the record must read
    // "123", because arguments without a placeholder are converted too.
    String text = format("{}", Probe{1}, Probe{2}, Probe{3});
    CHECK_STR(text.as_cstr(), "probe");
    CHECK_EQ(conversions, 3u);
    CHECK_BYTES(conversion_order, 3, "123");
}

TEST_CASE(placeholder_without_argument_stops_at_once)
{
    // A pattern that is not a literal, which is checked only while it is
    // formatted.
    const char* pattern = "{} and {}";
    // Two placeholders for one argument, tried with each destination in turn: a new String, a
    // buffer and an existing String.
    CHECK_STOPS_AT_ONCE(format(pattern, 1));
    char buf[32];
    CHECK_STOPS_AT_ONCE(format_to(buf, sizeof buf, pattern, 1));
    String out("x");
    CHECK_STOPS_AT_ONCE(format_to(out, pattern, Probe{1}));
}

TEST_CASE(format_keeps_no_memory)
{
    Vec<int> v = ints(one_to_four, 4);
    // Longer than the 16 slots a String starts with, so converting or copying it cannot get by on
    // the smallest block.
    String word("a word longer than sixteen");
    auto one_call = [&](int i) {
        String text = format("Hello!!!! {}, {}, {}, {} {} {{}}", "meow", 420.0, i, v, word);
        text.clear();
    };
    // Read after v and word are made, so their blocks are in both readings. Equality then rules
    // out a block kept by any of the 10000 calls as well as one released too many.
    long before = alloc_log.blocks_held;
    for (int i = 0; i < 10000; ++i)
        one_call(i);
    CHECK_EQ(alloc_log.blocks_held, before);
}

TEST_CASE(cases_are_called_before_the_pattern_is_scanned)
{
    String out("ab");
    watched = &out;
    conversions = 0;
    // Both Probes must see the length 2 of "ab". An engine that wrote as it converted would show
    // the second one 8 characters, "abprobe7".
    format_to(out, "{}{}{}", Probe{1}, 7, Probe{2});
    // Must happen before out goes away: a later Probe conversion in another test would otherwise
    // read through a dangling pointer.
    watched = nullptr;
    CHECK_BYTES(conversion_order, 2, "12");
    CHECK_EQ(watched_len[0], 2u);
    CHECK_EQ(watched_len[1], 2u);
    CHECK_STR(out.as_cstr(), "abprobe7probe");
    out.clear();
}

TEST_CASE(own_cases_for_generic_types_are_honoured)
{
    Vec<Point> points;
    points.push(Point{1, 2});
    points.push(Point{3, -4});
    Vec<Vec<Point>> nested;
    nested.push(points);
    Option<Point> one(Point{5, 6});
    Vec<Option<Point>> options;
    options.push(one);
    options.push(Option<Point>());
    String text = format("{} {} {} {} {}", points, nested, Option<Vec<Point>>(points), one, options);
    // The Vec<Point> case answers for the array itself, as an element of nested and inside an
    // Option. The Option and the Vec of Options have no case of their own here, so they use the
    // generic text around the Point case.
    CHECK_STR(text.as_cstr(), "2 points [2 points] Some(2 points) Some((5, 6)) [Some((5, 6)), None]");
    text.clear();
}

TEST_CASE(own_format_of_an_argument_namespace_is_never_picked)
{
    mine::Thing t{5};
    Vec<mine::Thing> things;
    things.push(t);
    // NOTE: Qualified here, as in the library: unqualified, this call would
    // find mine::format through the arguments.
    String text = ::format("{} {} {} {}", t, things, Option<mine::Thing>(t), Result<void, mine::Thing>::err(t));
    CHECK_STR(text.as_cstr(), "thing 5 [thing 5] Some(thing 5) Err(thing 5)");
    text.clear();
    char buf[32];
    // The count leaves out the terminator: "thing 5" has 7 characters and the brackets add 2.
    CHECK_EQ(::format_to(buf, sizeof buf, "{}", things), 9u);
    CHECK_STR(buf, "[thing 5]");
    things.clear();
}

TEST_CASE(a_case_may_return_the_text_of_a_string_member)
{
    struct {
        const char* name;
        void (*write)(Named& named);
    } const rows[] = {
        {"format",
         [](Named& named) {
             String text = format("<{}>", named);
             CHECK_STR(text.as_cstr(), "<a name longer than sixteen>");
             text.clear();
         }},
        {"format_to a buffer",
         [](Named& named) {
             char buf[64];
             // The name has 26 characters and the angle brackets add 2.
             CHECK_EQ(format_to(buf, sizeof buf, "<{}>", named), 28u);
             CHECK_STR(buf, "<a name longer than sixteen>");
         }},
        {"format_to a String",
         [](Named& named) {
             String out("x");
             format_to(out, "<{}>", named);
             CHECK_STR(out.as_cstr(), "x<a name longer than sixteen>");
             out.clear();
         }},
    };
    for (const auto& row : rows) {
        harness::Row label(row.name);
        Named named{String("a name longer than sixteen")};
        // The address of the member's own block, taken before the call so that it can be compared
        // with what the call frees.
        void* storage = named.name.chars().begin();
        long before = alloc_log.blocks_held;
        row.write(named);
        // The engine gave back the text it was handed, and nothing else.
        CHECK_EQ(alloc_log.blocks_held, before);
        // The count alone would also balance if the member's block were released and another one
        // kept, so the address is checked too.
        CHECK(alloc_log.last_freed != storage);
        CHECK_STR(named.name.as_cstr(), "a name longer than sixteen");
        named.name.clear();
    }
}

TEST_CASE(empty_texts_leave_a_cleared_string_as_it_is)
{
    String empty;
    empty.clear();
    struct {
        const char* name;
        void (*append)(String& out, String& empty);
    } const rows[] = {
        {"empty pattern", [](String& out, String&) { format_to(out, ""); }},
        {"empty literal", [](String& out, String&) { format_to(out, "{}", ""); }},
        {"cleared String", [](String& out, String& none) { format_to(out, "{}{}", none, none); }},
    };
    for (const auto& row : rows) {
        harness::Row label(row.name);
        String out("x");
        out.clear();
        // Comes after out is made and cleared, so that only blocks taken by the append are
        // counted.
        reset_alloc_log();
        row.append(out, empty);
        CHECK_EQ(alloc_log.mallocs, 0u);
        CHECK_EQ(out.len(), 0u);
        // Not even a block for a lone terminator may be taken. The next append shows that a String
        // without storage can still grow.
        CHECK_EQ(out.chars().capacity(), 0u);
        format_to(out, "{}", 42);
        CHECK_STR(out.as_cstr(), "42");
        out.clear();
    }
}

TEST_CASE(options_and_results_take_no_heap_block)
{
    struct {
        const char* name;
        size_t (*write)(char* buf, size_t size);
        const char* expected;
    } const rows[] = {
        {"Option", [](char* buf, size_t size) { return format_to(buf, size, "{} {}", Option<int>(3), Option<int>()); },
         "Some(3) None"},
        {"Result with a value",
         [](char* buf, size_t size) {
             return format_to(buf, size, "{} {}", Result<int, const char*>::ok(5),
                              Result<int, const char*>::err("bad"));
         },
         "Ok(5) Err(bad)"},
        {"Result of a text with an error code",
         [](char* buf, size_t size) {
             return format_to(buf, size, "{} {}", Result<const char*, int>::ok("yes"),
                              Result<const char*, int>::err(-2));
         },
         "Ok(yes) Err(-2)"},
        {"Result without a value",
         [](char* buf, size_t size) {
             return format_to(buf, size, "{} {}", Result<void, const char*>::ok(), Result<void, int>::err(7));
         },
         "Ok Err(7)"},
        {"nested",
         [](char* buf, size_t size) {
             return format_to(buf, size, "{} {}", Option<Result<double, char>>(Result<double, char>::ok(0.5)),
                              Result<Option<bool>, const char*>::ok(Option<bool>()));
         },
         "Some(Ok(0.500000)) Ok(None)"},
    };
    for (const auto& row : rows) {
        harness::Row label(row.name);
        char buf[64];
        reset_alloc_log();
        size_t len = row.write(buf, sizeof buf);
        // Wrapping text such as "Some(" and ")" has to go straight to the buffer: a String made
        // for any inner value would count here.
        CHECK_EQ(alloc_log.mallocs, 0u);
        CHECK_EQ(len, strlen(row.expected));
        CHECK_STR(buf, row.expected);
    }
}

// The capacity that pushing n characters one by one onto a new String
// leaves.
size_t pushed_capacity(size_t n)
{
    // Doubles from 16 until n fits, with no slot counted for a terminator: 0 and 16 give 16, 17
    // gives 32, 257 gives 512.
    size_t slots = 16;
    while (slots < n)
        slots *= 2;
    return slots;
}

// A String of n letters, cycling through the alphabet.
String letters(size_t n)
{
    String s;
    for (size_t i = 0; i < n; ++i)
        s.push(static_cast<char>('a' + i % 26));
    return s;
}

// Runs check with each length of text, around the String's growth points
// and the engine's first pass, and a word of that many letters.
template <typename F>
void for_each_text_length(F check)
{
    // 15, 16 and 17 lie around the first growth, 255 to 257 around the first pass of 256
    // characters, and 44 is the length of the demonstration line.
    const size_t lengths[] = {0, 1, 15, 16, 17, 44, 255, 256, 257, 300, 1000, 5000};
    for (size_t len : lengths) {
        char label[32];
        snprintf(label, sizeof label, "%zu characters", len);
        harness::Row row(label);
        String word = letters(len);
        // The word is passed by reference and cleared right after, so check must neither clear it
        // nor change it.
        check(len, word);
        word.clear();
    }
}

TEST_CASE(format_takes_one_block_of_the_pushed_capacity)
{
    for_each_text_length([](size_t len, String& word) {
        // The word already exists here, so the counts cover the call to format alone. They are
        // read before the text is used or cleared.
        reset_alloc_log();
        String text = format("{}", word);
        CHECK_EQ(alloc_log.mallocs, 1u);
        CHECK_EQ(alloc_log.frees, 0u);
        CHECK_EQ(alloc_log.last_malloc_len, pushed_capacity(len));
        CHECK_RANGE(text.as_cstr(), text.len(), word.as_cstr(), len);
        text.clear();
    });
    Vec<int> v = ints(one_to_four, 4);
    reset_alloc_log();
    String line = format("Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
    CHECK_EQ(alloc_log.mallocs, 1u);
    // The line has 44 characters, so the capacity doubles from 16 through 32 to 64.
    CHECK_EQ(alloc_log.last_malloc_len, 64u);
    CHECK_STR(line.as_cstr(), "Hello!!!! meow, 420.000000, 49, [1, 2, 3, 4]");
    line.clear();
    v.clear();
}

TEST_CASE(format_to_a_buffer_cuts_and_counts)
{
    const char full[] = "Hello!!!! meow, 420.000000, 49, [1, 2, 3, 4]";
    const size_t n = sizeof full - 1;
    Vec<int> v = ints(one_to_four, 4);
    // From size 0, which allows no write at all, through 1, which leaves room only for the
    // terminator, and 45, the exact fit for 44 characters, to 46 with a byte to spare.
    for (size_t size = 0; size <= n + 2; ++size) {
        char label[32];
        snprintf(label, sizeof label, "size %zu", size);
        harness::Row row(label);
        char buf[64];
        // The fill makes a write at or past the given size visible in the loop below.
        memset(buf, '#', sizeof buf);
        reset_alloc_log();
        size_t len = format_to(buf, size, "Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
        CHECK_EQ(alloc_log.mallocs, 0u);
        CHECK_EQ(len, n);
        // One byte of the size goes to the terminator: size 10 keeps 9 characters, size 45 or more
        // keeps all 44.
        size_t kept = size == 0 ? 0 : (size - 1 < n ? size - 1 : n);
        CHECK_RANGE(buf, kept, full, kept);
        size_t untouched = size == 0 ? 0 : kept + 1;
        if (size > 0)
            CHECK_EQ(buf[kept], '\0');
        for (size_t i = untouched; i < sizeof buf; ++i)
            CHECK_EQ(buf[i], '#');
    }
    // With size 0 the pointer may be null, which makes the call a pure measurement: 3 characters
    // and 2 digits.
    CHECK_EQ(format_to(nullptr, 0, "{}{}", "abc", 12), 5u);
    v.clear();

    // A text longer than the engine's own first pass.
    String word = letters(1000);
    char big[1001];
    CHECK_EQ(format_to(big, sizeof big, "{}", word), 1000u);
    CHECK_RANGE(big, strlen(big), word.as_cstr(), 1000);
    char small[100];
    // The count is that of the whole text, 1000 letters and 2 brackets, although only 99
    // characters and the terminator fit.
    CHECK_EQ(format_to(small, sizeof small, "<{}>", word), 1002u);
    CHECK_EQ(strlen(small), 99u);
    CHECK_EQ(small[0], '<');
    CHECK_RANGE(small + 1, 98, word.as_cstr(), 98);
    // The same text as a terminated one, beyond the window and cut.
    const char* terminated = word.as_cstr();
    String whole = format("<{}>", terminated);
    CHECK_EQ(whole.len(), 1002u);
    CHECK_RANGE(whole.as_cstr() + 1, 1000, terminated, 1000);
    // The buffer still holds the text expected next, so without this fill a call that wrote
    // nothing would pass the checks on its contents.
    memset(small, '#', sizeof small);
    CHECK_EQ(format_to(small, sizeof small, "<{}>", terminated), 1002u);
    CHECK_EQ(strlen(small), 99u);
    CHECK_RANGE(small + 1, 98, terminated, 98);
    whole.clear();
    word.clear();
}

TEST_CASE(format_to_a_string_appends_and_grows_once)
{
    for_each_text_length([](size_t len, String& word) {
        String out("abc");
        reset_alloc_log();
        format_to(out, "{}", word);
        // "abc" leaves 13 of the 16 starting slots: a word of 1 fits, one of 15 makes 18
        // characters and grows.
        bool grows = 3 + len > 16;
        // A text beyond the first pass is made apart first: one more block.
        CHECK_EQ(alloc_log.mallocs, grows ? (len > 256 ? 2u : 1u) : 0u);
        // The last block taken is the one out moves to, even when the text was made apart first.
        // For 300 letters, 303 characters need 512 slots.
        if (grows)
            CHECK_EQ(alloc_log.last_malloc_len, pushed_capacity(3 + len));
        CHECK_EQ(out.len(), 3 + len);
        const char* text = out.as_cstr();
        CHECK_RANGE(text, 3, "abc", 3);
        CHECK_RANGE(text + 3, len, word.as_cstr(), len);
        out.clear();
    });
}

TEST_CASE(format_to_a_string_may_read_that_string)
{
    struct {
        // 16 characters fill the starting slots exactly, so the append must move the String while
        // its arguments still refer to it. With 200 the new text has 401 characters, more than the
        // 256 of the first pass.
        size_t len;
        const char* name;
    } const rows[] = {{16, "short"}, {200, "longer than the first pass"}};
    for (const auto& row : rows) {
        harness::Row label(row.name);
        String s = letters(row.len);
        String original = letters(row.len);
        format_to(s, "{}+{}", s, s);
        CHECK_EQ(s.len(), 3 * row.len + 1);
        const char* text = s.as_cstr();
        CHECK_RANGE(text, row.len, original.as_cstr(), row.len);
        CHECK_RANGE(text + row.len, row.len, original.as_cstr(), row.len);
        CHECK_EQ(text[2 * row.len], '+');
        CHECK_RANGE(text + 2 * row.len + 1, row.len, original.as_cstr(), row.len);
        s.clear();
        original.clear();
    }
    String p("{}!");
    // Here the pattern itself lies in the destination. It must be read as it stood at the call, so
    // "{}!" with 1 adds "1!" once.
    format_to(p, p.as_cstr(), 1);
    CHECK_STR(p.as_cstr(), "{}!1!");
    p.clear();
}

// The inner TEN is expanded first, as an argument, so TEN(TEN(x)) gives 100 arguments.
#define TEN(x) x, x, x, x, x, x, x, x, x, x

// An int of one to ten digits, a third of them negative, now and then the
// smallest.
int random_int(Random& random)
{
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int constant either.
    if (random.one_in(50))
        return -2147483647 - 1;
    // Wider than 32 bits because top can reach 10 to the power of 10.
    unsigned long long top = 10;
    for (size_t digits = random.below(10); digits > 0; --digits)
        top *= 10;
    // The cap keeps x at or below 2147483647, so both the conversion to int and the negation below
    // stay in range.
    int x = static_cast<int>(random.next() % (top < 2147483648ull ? top : 2147483648ull));
    return random.one_in(3) ? -x : x;
}

// An int array's text against snprintf's elements, through a new String, a
// String's end and buffers of every size around the text: arrays long and
// short, of values of every length and sign, between other characters, so
// that each element meets the window's end and the cut in each place.
TEST_CASE(int_arrays_match_snprintf_through_every_destination)
{
    // A fixed seed, so each run checks the same arrays and a failing round can be repeated.
    Random random{0x9e3779b97f4a7c15ull};
    // Room for the longest case: 1199 elements of at most 13 characters, as in ", -2147483648",
    // come to less than 15600 with the brackets, and buf needs 9 bytes more.
    static char expected[16000];
    static char buf[16000];
    for (int round = 0; round < 300; ++round) {
        size_t n = random.one_in(4) ? random.below(4) : random.below(1200);
        Vec<int> v;
        size_t len = static_cast<size_t>(snprintf(expected, sizeof expected, "<["));
        for (size_t i = 0; i < n; ++i) {
            int x = random_int(random);
            v.push(x);
            len += static_cast<size_t>(snprintf(expected + len, sizeof expected - len, i == 0 ? "%d" : ", %d", x));
        }
        len += static_cast<size_t>(snprintf(expected + len, sizeof expected - len, "]>"));
        char label[48];
        snprintf(label, sizeof label, "round %d, %zu elements", round, n);
        harness::Row row(label);

        String text = format("<{}>", v);
        CHECK_RANGE(text.as_cstr(), text.len(), expected, len);
        String appended("ab");
        format_to(appended, "<{}>", v);
        CHECK_EQ(appended.len(), len + 2);
        CHECK_RANGE(appended.as_cstr() + 2, appended.len() - 2, expected, len);
        for (int k = 0; k < 4; ++k) {
            // The first size is the exact fit with the terminator. The others are random, from 0
            // up to that fit, so the cut falls anywhere, even inside a number.
            size_t size = k == 0 ? len + 1 : random.below(len + 2);
            // Eight bytes beyond the size are filled as well, to catch a write past the end.
            memset(buf, '#', size + 8);
            CHECK_EQ(format_to(buf, size, "<{}>", v), len);
            size_t kept = size == 0 ? 0 : (size - 1 < len ? size - 1 : len);
            CHECK_RANGE(buf, kept, expected, kept);
            if (size > 0)
                CHECK_EQ(buf[kept], '\0');
            // Starts after the terminator, or at 0 when the size is 0 and not even a terminator
            // may be written.
            for (size_t i = size == 0 ? 0 : kept + 1; i < size + 8; ++i)
                CHECK_EQ(buf[i], '#');
        }
        text.clear();
        appended.clear();
        v.clear();
    }
}

TEST_CASE(three_hundred_arguments)
{
    // 300 placeholders of two characters and the terminator, which memcpy does not write.
    char pattern[601];
    for (size_t i = 0; i < 300; ++i)
        memcpy(pattern + 2 * i, "{}", 2);
    pattern[600] = '\0';
    // Each argument gives one character, and each hundred has its own type and character, so an
    // argument lost or out of place shifts a boundary that the strspn checks look at.
    String text = format(pattern, TEN(TEN(1)), TEN(TEN('b')), TEN(TEN(3u)));
    CHECK_EQ(text.len(), 300u);
    const char* t = text.as_cstr();
    CHECK_EQ(strspn(t, "1"), 100u);
    CHECK_EQ(strspn(t + 100, "b"), 100u);
    CHECK_EQ(strspn(t + 200, "3"), 100u);
    text.clear();
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
