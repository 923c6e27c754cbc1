// String: construction, growth points, as_cstr, appends (self-appends
// included), clone sharing, clear and reuse.

#include <string>

#include <string.h>

#include "alloc_log.h"
#include "harness.h"

namespace {

const char sixteen[] = "abcdefghijklmnop";
const char seventeen[] = "abcdefghijklmnopq";

void built_from_text_copies_it()
{
    struct {
        const char* text;
        size_t slots;
    } const rows[] = {{"", 16}, {"abc", 16}, {sixteen, 16}, {seventeen, 32}, {"0123456789012345678901234567890123", 64}};
    for (const auto& row : rows) {
        harness::Row label(row.text);
        reset_alloc_log();
        String s(row.text);
        CHECK_EQ(alloc_log.last_malloc_len, row.slots);
        CHECK_EQ(s.len(), strlen(row.text));
        CHECK_STR(s.as_cstr(), row.text);
        CHECK(s.as_cstr() != row.text);
        CHECK_EQ(s.len(), strlen(row.text));
    }
}

void as_cstr_of_a_full_string_grows_first()
{
    String s(sixteen);
    reset_alloc_log();
    char* text = s.as_cstr();
    CHECK_EQ(alloc_log.mallocs, 1u);
    CHECK_EQ(alloc_log.last_malloc_len, 32u);
    CHECK_BYTES(text, 17, "abcdefghijklmnop\0");
    CHECK_EQ(s.len(), 16u);
}

void next_push_overwrites_the_zero()
{
    String s("abc");
    char* text = s.as_cstr();
    s.push('d');
    CHECK_EQ(text[3], 'd');
    CHECK_STR(s.as_cstr(), "abcd");
    CHECK_EQ(s.as_cstr(), text);
}

void zero_character_is_counted()
{
    String s("ab");
    s.push('\0');
    s.push('c');
    CHECK_EQ(s.len(), 4u);
    CHECK_EQ(strlen(s.as_cstr()), 2u);
    CHECK_BYTES(s.as_cstr(), 5, "ab\0c\0");
}

void pushes_grow_at_the_17th()
{
    String s;
    for (int i = 0; i < 20; ++i) {
        reset_alloc_log();
        s.push(char('a' + i));
        CHECK_EQ(alloc_log.mallocs, i == 16 ? 1u : 0u);
    }
    CHECK_EQ(alloc_log.mallocs, 0u);
    CHECK_STR(s.as_cstr(), "abcdefghijklmnopqrst");
}

void empty_appends_change_nothing()
{
    String s("xy");
    String empty;
    reset_alloc_log();
    s.push_str(empty);
    s.push_str("");
    CHECK_EQ(alloc_log.mallocs, 0u);
    CHECK_EQ(s.len(), 2u);
    CHECK_STR(s.as_cstr(), "xy");
}

void push_str_appends_in_order_and_leaves_the_source()
{
    String s("ab");
    String other(seventeen);
    s.push_str(other);
    s.push_str("XYZ");
    CHECK_STR(s.as_cstr(), "ababcdefghijklmnopqXYZ");
    CHECK_EQ(other.len(), 17u);
    CHECK_STR(other.as_cstr(), seventeen);
}

// Appends whose source lies in the String's own storage, each across a growth
// that releases that storage, and each without one.
struct SelfAppend {
    const char* name;
    const char* start;
    void (*append)(String& s);
    const char* expected;
};

const SelfAppend self_appends[] = {
    {"itself, growing", sixteen, [](String& s) { s.push_str(s); }, "abcdefghijklmnopabcdefghijklmnop"},
    {"itself, in room", "abc", [](String& s) { s.push_str(s); }, "abcabc"},
    {"a clone, growing", sixteen,
     [](String& s) {
         String c = s.clone();
         s.push_str(c);
     },
     "abcdefghijklmnopabcdefghijklmnop"},
    {"its own as_cstr, growing", "abcdefghijklmno",
     [](String& s) { s.push_str(s.as_cstr()); },
     "abcdefghijklmnoabcdefghijklmno"},
    {"its own tail", "abcdef", [](String& s) { s.push_str(s.as_cstr() + 3); }, "abcdefdef"},
};

void self_appends_take_the_characters_on_entry()
{
    for (const SelfAppend& row : self_appends) {
        harness::Row label(row.name);
        String s(row.start);
        row.append(s);
        CHECK_EQ(s.len(), strlen(row.expected));
        CHECK_STR(s.as_cstr(), row.expected);
    }
}

void chars_is_the_storage_itself()
{
    String s("abc");
    *s.chars().nth(1).unwrap() = 'X';
    s.chars().push('d');
    CHECK_STR(s.as_cstr(), "aXcd");
    CHECK_EQ(s.len(), 4u);
}

void clone_shares_until_lengths_diverge()
{
    String s("abc");
    String c = s.clone();
    String f = s.fmt_to_str();
    CHECK_EQ(c.len(), 3u);
    CHECK_EQ(f.len(), 3u);
    CHECK_EQ(c.as_cstr(), s.as_cstr());
    CHECK_EQ(f.as_cstr(), s.as_cstr());

    c.push('d');
    CHECK_EQ(s.len(), 3u);
    CHECK_EQ(c.len(), 4u);
    s.push('e');
    CHECK_STR(c.as_cstr(), "abce");
}

void clear_empties_and_string_is_reusable()
{
    String s(seventeen);
    s.clear();
    CHECK_EQ(s.len(), 0u);
    s.clear();
    CHECK_EQ(s.len(), 0u);
    CHECK_STR(s.as_cstr(), "");
    s.push('a');
    s.push_str("bc");
    String more("de");
    s.push_str(more);
    CHECK_STR(s.as_cstr(), "abcde");
}

const harness::Case cases[] = {
    {"built from text copies it", built_from_text_copies_it},
    {"as_cstr of a full string grows first", as_cstr_of_a_full_string_grows_first},
    {"next push overwrites the zero", next_push_overwrites_the_zero},
    {"zero character is counted", zero_character_is_counted},
    {"pushes grow at the 17th", pushes_grow_at_the_17th},
    {"empty appends change nothing", empty_appends_change_nothing},
    {"push_str appends in order and leaves the source", push_str_appends_in_order_and_leaves_the_source},
    {"self-appends take the characters on entry", self_appends_take_the_characters_on_entry},
    {"chars is the storage itself", chars_is_the_storage_itself},
    {"clone shares until lengths diverge", clone_shares_until_lengths_diverge},
    {"clear empties and string is reusable", clear_empties_and_string_is_reusable},
};

} // namespace

int main()
{
    return harness::run(cases);
}
