/*
 * Runs test cases one after another, prints a report for a failed check and counts the results.
 * The running case, its row and its failed and skipped marks are variables shared by the whole
 * file: run resets the marks before a body, fail and skip_case set them during it, and run reads
 * them once the body returns. A failed check does not end the body; it only returns false. Cases
 * are passed straight to run or gathered by enlist, which must happen before run_enlisted.
 */
#include "harness.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform.h"

namespace harness {

namespace {

// Label of the innermost live Row, or null outside any. Only the pointer is kept, so the label
// must outlive its Row.
const char* current_row = nullptr;
const char* current_case = nullptr;
bool current_failed = false;
// Why the running case is skipped, or null while it runs.
const char* current_skip = nullptr;

constexpr size_t max_enlisted = 256;
Case enlisted[max_enlisted];
size_t enlisted_count = 0;

// Quotes bytes with C escapes, cut to fit a Text.
Text quote(const char* data, size_t len)
{
    Text t;
    size_t at = 0;
    // The 8 spare bytes are just enough. The last pass starts at room - 1 at most and adds up to 4
    // characters (\x07), reaching size - 5, where the 4-character cut mark and its terminator
    // still fit.
    const size_t room = sizeof t.chars - 8;
    t.chars[at++] = '"';
    for (size_t i = 0; i < len && at < room; ++i) {
        unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == '\n')
            at += snprintf(t.chars + at, sizeof t.chars - at, "\\n");
        else if (c == '"' || c == '\\')
            at += snprintf(t.chars + at, sizeof t.chars - at, "\\%c", c);
        else if (c < 32 || c > 126)
            at += snprintf(t.chars + at, sizeof t.chars - at, "\\x%02x", c);
        else
            t.chars[at++] = static_cast<char>(c);
    }
    snprintf(t.chars + at, sizeof t.chars - at, at >= room ? "...\"" : "\"");
    return t;
}

} // namespace

Text format_text(const char* pattern, ...)
{
    Text t;
    va_list args;
    va_start(args, pattern);
    vsnprintf(t.chars, sizeof t.chars, pattern, args);
    va_end(args);
    return t;
}

void append(Bytes& b, const char* data, size_t len)
{
    // A null buffer works, since realloc then allocates. The extra byte holds a terminator that
    // len leaves out. The source must not lie inside b, because realloc may move the block.
    b.data = static_cast<char*>(realloc(b.data, b.len + len + 1));
    memcpy(b.data + b.len, data, len);
    b.len += len;
    b.data[b.len] = '\0';
}

Text describe(bool v)
{
    return format_text("%s", v ? "true" : "false");
}
Text describe(char v)
{
    return quote(&v, 1);
}
Text describe(int v)
{
    return format_text("%d", v);
}
Text describe(unsigned v)
{
    return format_text("%u", v);
}
Text describe(long v)
{
    return format_text("%ld", v);
}
Text describe(unsigned long v)
{
    return format_text("%lu", v);
}
Text describe(long long v)
{
    return format_text("%lld", v);
}
Text describe(unsigned long long v)
{
    return format_text("%llu", v);
}
Text describe(double v)
{
    // Seventeen significant digits tell any two doubles apart: 0.1 shows as 0.10000000000000001.
    return format_text("%.17g", v);
}
Text describe(const char* v)
{
    return v ? quote(v, strlen(v)) : format_text("(null)");
}
Text describe(const void* v)
{
    return format_text("%p", v);
}

Text running_case()
{
    return format_text("'%s'%s%s", current_case ? current_case : "(none)", current_row ? ", row " : "",
                       current_row ? current_row : "");
}

void fail(const char* file, int line, const char* check, const Text& expected, const Text& actual)
{
    // Failures after a skip are dropped. One recorded before the skip stands, and run then counts
    // the case as failed.
    if (current_skip != nullptr)
        return;
    current_failed = true;
    say("%s:%d: %s failed in case '%s'%s%s\n  expected: %s\n  actual:   %s\n", file, line, check, current_case,
        current_row ? ", row " : "", current_row ? current_row : "", expected.chars, actual.chars);
}

Row::Row(const char* label) : previous(current_row)
{
    current_row = label;
}
Row::~Row()
{
    current_row = previous;
}

bool check_str(const char* file, int line, const char* check, const char* actual, const char* expected)
{
    // Equal pointers cover two nulls; a single null is a mismatch and never reaches strcmp.
    if (actual == expected || (actual && expected && strcmp(actual, expected) == 0))
        return true;
    fail(file, line, check, describe(expected), describe(actual));
    return false;
}

bool check_bytes(const char* file, int line, const char* check, const char* actual, size_t actual_len,
                 const char* expected, size_t expected_len)
{
    if (actual_len == expected_len && (expected_len == 0 || memcmp(actual, expected, expected_len) == 0))
        return true;
    Text e = quote(expected, expected_len);
    Text a = quote(actual, actual_len);
    fail(file, line, check, format_text("%lu bytes %s", static_cast<unsigned long>(expected_len), e.chars),
         format_text("%lu bytes %s", static_cast<unsigned long>(actual_len), a.chars));
    return false;
}

Outcome::Outcome() : status(0), out{nullptr, 0}, err{nullptr, 0}
{
    // Appending nothing still allocates, which makes both outputs terminated empty strings rather
    // than null.
    append(out, "", 0);
    append(err, "", 0);
}

Outcome::Outcome(Outcome&& other) : status(other.status), out(other.out), err(other.err)
{
    // The buffers now belong to the new object; without this both destructors would free them.
    other.out = Bytes{nullptr, 0};
    other.err = Bytes{nullptr, 0};
}

Outcome::~Outcome()
{
    free(out.data);
    free(err.data);
}

void hold_output()
{
    // Not flushed: a normal exit writes out buffered text, while death by a signal loses it.
    fputs("held", stdout);
}

void report_going_on()
{
    fputs("went on", stderr);
}

void skip_case(const char* reason)
{
    // The first reason wins. The body keeps running, and run prints the reason afterwards, so the
    // string must still exist then.
    if (current_skip == nullptr)
        current_skip = reason;
}

bool check_stops_at_once(const char* file, int line, const char* check, const Outcome& o)
{
    // All three checks run before they are combined, so one failure does not hide the others.
    bool stopped = check_signal(file, line, check, o, trap_signal);
    bool silent_out = check_bytes(file, line, check, o.out.data, o.out.len, "", 0);
    bool silent_err = check_bytes(file, line, check, o.err.data, o.err.len, "", 0);
    return stopped && silent_out && silent_err;
}

bool enlist(const Case& c)
{
    if (enlisted_count == max_enlisted) {
        fprintf(stderr, "harness: more than %lu cases\n", static_cast<unsigned long>(max_enlisted));
        abort();
    }
    enlisted[enlisted_count++] = c;
    return true;
}

int run_enlisted()
{
    return run(enlisted, enlisted_count);
}

int run(const Case* cases, size_t n)
{
    // NOTE: Counted in unsigned long, not size_t: newlib's printf has no %zu.
    unsigned long passed = 0, failed = 0, skipped = 0;
    name_crashes(true);
    for (size_t i = 0; i < n; ++i) {
        current_case = cases[i].name;
        current_failed = false;
        current_skip = nullptr;
        cases[i].body();
        if (current_failed) {
            ++failed;
        } else if (current_skip != nullptr) {
            ++skipped;
            say("skipped case '%s': %s\n", current_case, current_skip);
        } else {
            ++passed;
        }
    }
    name_crashes(false);
    current_case = nullptr;
    if (skipped == 0)
        say("%lu passed, %lu failed\n", passed, failed);
    else
        say("%lu passed, %lu failed, %lu skipped\n", passed, failed, skipped);
    return failed == 0 ? 0 : 1;
}

} // namespace harness
