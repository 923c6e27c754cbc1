// The format engine: the placeholder rule, the argument recursion, arrays,
// a user's own Formatter case, and that format keeps no memory.

#include <format/fmt>

#include "alloc_log.h"
#include "harness.h"

// A user type with a case of its own, that records the order of conversions.
struct Probe {
    int id;
};

static char conversion_order[16];
static size_t conversions = 0;

template <>
struct Formatter<Probe> {
    static String fmt_to_str(Probe p)
    {
        conversion_order[conversions++] = char('0' + p.id);
        return String("probe");
    }
};

namespace {

struct Row {
    const char* name;
    String (*make)();
    const char* expected;
};

const Row placeholder_rows[] = {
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
         char text[] = "text";
         return format("{} {} {} {} {} {} {} {} {}", static_cast<signed char>(-5), static_cast<unsigned short>(7),
                       -8L, 9ULL, sizeof(int), true, 'c', 1.5f, text);
     },
     "-5 7 -8 9 4 true c 1.500000 text"},
    {"address", [] { return format("at {}", static_cast<const void*>(nullptr)); }, "at 0x0"},
    {"options", [] { return format("{} {} {}", Option<int>(3), Option<int>(), Option<const char*>("x")); },
     "Some(3) None Some(x)"},
    {"results",
     [] {
         return format("{} {}", Result<void, const char*>::ok(), Result<void, const char*>::err("bad"));
     },
     "Ok Err(bad)"},
};

Vec<int> ints(const int* values, size_t n)
{
    return Vec<int>::from_ptr(values, n);
}

const int one_to_four[] = {1, 2, 3, 4};
const int seven[] = {7};
const int minus_three_zero[] = {-3, 0};

const Row array_rows[] = {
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

void check_rows(const Row* rows, size_t n)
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
    conversions = 0;
    String text = format("{}", Probe{1}, Probe{2}, Probe{3});
    CHECK_STR(text.as_cstr(), "probe");
    CHECK_EQ(conversions, 3u);
    CHECK_BYTES(conversion_order, 3, "123");
}

TEST_CASE(placeholder_without_argument_stops_at_once)
{
    CHECK_STOPS_AT_ONCE(format("{} and {}", 1));
}

TEST_CASE(format_keeps_no_memory)
{
    Vec<int> v = ints(one_to_four, 4);
    String word("a word longer than sixteen");
    auto one_call = [&](int i) {
        String text = format("Hello!!!! {}, {}, {}, {} {} {{}}", "meow", 420.0, i, v, word);
        text.clear();
    };
    long before = alloc_log.blocks_held;
    for (int i = 0; i < 10000; ++i)
        one_call(i);
    CHECK_EQ(alloc_log.blocks_held, before);
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
