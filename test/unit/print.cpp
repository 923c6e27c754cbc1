// print and println: exact bytes, order, long texts, and no heap memory.

#include <io/print>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(__unix__)
#include <pthread.h>
#endif

#include "alloc_log.h"
#include "harness.h"
#include "tracked.h"

// A type with copy operations of its own, and a case that takes it by
// reference.
template <>
struct Formatter<Tracked> {
    static String fmt_to_str(const Tracked& t) { return format("t{}", t.value); }
};

namespace {

struct PrintCase {
    const char* name;
    void (*write)();
    const char* expected;
    size_t expected_len;
};

#define ROW(name, body, expected)                          \
    {                                                      \
        name, [] { body; }, expected, sizeof(expected) - 1 \
    }

const PrintCase rows[] = {
    ROW("print adds nothing", print("a{}", 1); print("b"), "a1b"),
    ROW("println of an empty pattern", println(""), "\n"),
    ROW("println with arguments", println("{} {}", 1, 2), "1 2\n"),
    ROW("pattern ending in a line end", println("x\n"), "x\n\n"),
    ROW("calls keep their order", print("a"); println("b{}", 1); print("c"); println(""); print("d"), "ab1\nc\nd"),
    ROW("zero characters are written",
        print("{}|{}", String("a\0b"),
              [] {
                  String s("a");
                  s.push('\0');
                  s.push('b');
                  return s;
              }()),
        "a|a\0b"),
};

TEST_CASE(writes_exactly_the_text)
{
    for (const PrintCase& row : rows) {
        harness::Row label(row.name);
        harness::Outcome o = harness::in_child(row.write);
        CHECK_EXIT(o, 0);
        CHECK_RANGE(o.out.data, o.out.len, row.expected, row.expected_len);
        CHECK_OUTPUT(o.err, "");
    }
}

TEST_CASE(eprint_writes_to_standard_error_only)
{
    harness::Outcome o = harness::in_child([] {
        eprint("{}-", 1);
        eprintln("{} {}", "two", 3.0);
        eprintln("");
    });
    CHECK_EXIT(o, 0);
    CHECK_OUTPUT(o.err, "1-two 3.000000\n\n");
    CHECK_OUTPUT(o.out, "");
}

TEST_CASE(nothing_is_written_when_formatting_stops)
{
    // Patterns that are not literals, which are checked only while they are
    // formatted; the second is longer than print's buffer on the stack.
    const char* pattern = "{} {}";
    CHECK_STOPS_AT_ONCE(print("a"); println(pattern, 1));
    char long_pattern[1003];
    memset(long_pattern, 'x', 1000);
    memcpy(long_pattern + 1000, "{}", 3);
    harness::Outcome o = harness::in_child([&] {
        setvbuf(stdout, nullptr, _IONBF, 0);
        print(static_cast<const char*>(long_pattern));
    });
    CHECK_SIGNAL(o, harness::trap_signal);
    CHECK_OUTPUT(o.out, "");
}

// A String of n letters, cycling through the alphabet.
String letters(size_t n)
{
    String s;
    for (size_t i = 0; i < n; ++i)
        s.push(static_cast<char>('a' + i % 26));
    return s;
}

TEST_CASE(long_texts_are_written_whole)
{
    // Pieces below, at and beyond the size of print's buffer, in one line.
    const size_t lengths[] = {100, 255, 256, 257, 1000, 5000};
    for (size_t len : lengths) {
        char label[32];
        snprintf(label, sizeof label, "%zu letters", len);
        harness::Row row(label);
        String word = letters(len);
        harness::Outcome o = harness::in_child([&] { println("<{}|{}>", word, word); });
        CHECK_EXIT(o, 0);
        CHECK_EQ(o.out.len, 2 * len + 4);
        CHECK_EQ(o.out.data[0], '<');
        CHECK_RANGE(o.out.data + 1, len, word.as_cstr(), len);
        CHECK_EQ(o.out.data[len + 1], '|');
        CHECK_RANGE(o.out.data + len + 2, len, word.as_cstr(), len);
        CHECK_RANGE(o.out.data + 2 * len + 2, 2, ">\n", 2);
        word.clear();
    }
}

TEST_CASE(print_takes_no_heap_memory)
{
    // The child reports its figures after everything it printed.
    harness::Outcome o = harness::in_child([] {
        Vec<int> v;
        v.push(1);
        String word = letters(1000);
        // NOTE: The first calls let stdio take its buffers.
        println("{}", 1);
        eprintln("{}", 1);
        reset_alloc_log();
        println("Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
        print("{} {} {}", word, Option<int>(3), 'c');
        eprint("{}", word);
        eprintln("{} {} {}", Result<void, const char*>::err("bad"), Result<int, const char*>::ok(5),
                 Result<const char*, int>::err(-2));
        AllocLog seen = alloc_log;
        printf("|%lu %lu", static_cast<unsigned long>(seen.mallocs), static_cast<unsigned long>(seen.frees));
    });
    CHECK_EXIT(o, 0);
    const char figures[] = "|0 0";
    const size_t n = sizeof figures - 1;
    CHECK(o.out.len >= n);
    if (o.out.len >= n)
        CHECK_RANGE(o.out.data + o.out.len - n, n, figures, n);
}

// An Option and a Result of a type with copy operations of its own, which
// they cannot be copied with.
struct Uncopyable {
    Vec<Tracked> v;
    Option<Tracked> o;
    const Result<Tracked, const char*> r;

    Uncopyable() : v{Tracked(1), Tracked(2)}, o(v.remove(0)), r(Result<Tracked, const char*>::ok(Tracked(3)))
    {
        Tracked::reset();
    }
    ~Uncopyable() { v.clear(); }
    Uncopyable(const Uncopyable&) = delete;
    Uncopyable& operator=(const Uncopyable&) = delete;
};

TEST_CASE(format_takes_what_cannot_be_copied)
{
    // From a variable, a constant and a temporary: taken as they are, and
    // nothing copied.
    Uncopyable values;
    Vec<Tracked>& v = values.v;
    Option<Tracked>& o = values.o;
    const Result<Tracked, const char*>& r = values.r;
    const char expected[] = "Some(t1) Ok(t3) Some(t2) Err(bad)";
    String text = format("{} {} {} {}", o, r, v.remove(0), Result<Tracked, const char*>::err("bad"));
    CHECK_STR(text.as_cstr(), expected);
    char buf[64];
    CHECK_EQ(format_to(buf, sizeof buf, "{} {} {}", o, r, Result<Tracked, const char*>::err("bad")), 24u);
    CHECK_STR(buf, "Some(t1) Ok(t3) Err(bad)");
    String appended("+");
    format_to(appended, "{} {}", o, r);
    CHECK_STR(appended.as_cstr(), "+Some(t1) Ok(t3)");
    CHECK_EQ(Tracked::counts.copies, 0);
    text.clear();
    appended.clear();
}

TEST_CASE(print_takes_what_cannot_be_copied)
{
    harness::Outcome out = harness::in_child([] {
        Uncopyable values;
        print("{} ", values.o);
        println("{}", values.r);
        eprint("{} ", values.r);
        eprintln("{}", values.o);
        println("{}", Tracked::counts.copies);
    });
    CHECK_EXIT(out, 0);
    CHECK_OUTPUT(out.out, "Some(t1) Ok(t3)\n0\n");
    CHECK_OUTPUT(out.err, "Ok(t3) Some(t1)\n");
}

#if defined(__unix__)

// Prints 2,000 lines of 600 copies of the letter it is given.
void* print_lines(void* letter)
{
    String line;
    for (int i = 0; i < 600; ++i)
        line.push(*static_cast<char*>(letter));
    for (int i = 0; i < 2000; ++i)
        println("{}", line);
    line.clear();
    return nullptr;
}

TEST_CASE(lines_of_threads_come_out_whole)
{
    // Four threads print to one pipe, each line longer than print's buffer
    // on the stack, so that it leaves in several pieces.
    harness::Outcome o = harness::in_child([] {
        char letters[] = "abcd";
        pthread_t threads[4];
        for (int t = 0; t < 4; ++t)
            CHECK_EQ(pthread_create(&threads[t], nullptr, print_lines, &letters[t]), 0);
        for (pthread_t thread : threads)
            pthread_join(thread, nullptr);
    });
    CHECK_EXIT(o, 0);
    CHECK_OUTPUT(o.err, "");
    // Each line is 600 copies of one letter; any other is spliced.
    size_t whole[4] = {};
    size_t spliced = 0;
    for (size_t at = 0; at < o.out.len;) {
        const char* line = o.out.data + at;
        const char* end = static_cast<const char*>(memchr(line, '\n', o.out.len - at));
        size_t len = end != nullptr ? static_cast<size_t>(end - line) : o.out.len - at;
        size_t same = 0;
        while (same < len && line[same] == line[0])
            ++same;
        if (len == 600 && same == len && line[0] >= 'a' && line[0] <= 'd')
            ++whole[line[0] - 'a'];
        else
            ++spliced;
        at += len + 1;
    }
    CHECK_EQ(spliced, 0u);
    for (size_t count : whole)
        CHECK_EQ(count, 2000u);
}
#else
TEST_CASE(lines_of_threads_come_out_whole)
{
    harness::skip_case("it needs threads, which bare metal does not have");
}
#endif

TEST_CASE(heap_stays_flat_across_100000_lines)
{
    // The child reports the blocks it gained on standard error.
    harness::Outcome o = harness::in_child([] {
        if (freopen("/dev/null", "w", stdout) == nullptr)
            abort();
        Vec<int> v;
        v.push(1);
        println("Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
        long before = alloc_log.blocks_held;
        for (int i = 0; i < 100000; ++i)
            println("Hello!!!! {}, {}, {}, {}", "meow", 420.0, i, v);
        fprintf(stderr, "%ld", alloc_log.blocks_held - before);
    });
    CHECK_EXIT(o, 0);
    CHECK_OUTPUT(o.err, "0");
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
