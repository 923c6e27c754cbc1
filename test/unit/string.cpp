// String: construction, growth points, as_cstr, appends (self-appends and
// temporaries included), clone sharing, clear and reuse, comparison, search,
// substring and deep_copy.

#include <format/fmt>
#include <string>

#include <stdint.h>

#include <string.h>

#include "alloc_log.h"
#include "harness.h"

namespace {

// These two sit on either side of the first growth point: sixteen characters fill the smallest
// block of 16 slots, and the seventeenth needs 32.
const char sixteen[] = "abcdefghijklmnop";
const char seventeen[] = "abcdefghijklmnopq";

TEST_CASE(built_from_text_copies_it)
{
    // Slots double from 16, so 17 characters take 32 and 34 take 64. The terminating zero is not
    // reserved for: sixteen characters still take 16 slots.
    struct {
        const char* text;
        size_t slots;
    } const rows[] = {
        {"", 16}, {"abc", 16}, {sixteen, 16}, {seventeen, 32}, {"0123456789012345678901234567890123", 64}};
    for (const auto& row : rows) {
        harness::Row label(row.text);
        reset_alloc_log();
        String s(row.text);
        // Read before as_cstr is called, since that call grows a full String and would replace the
        // logged length.
        CHECK_EQ(alloc_log.last_malloc_len, row.slots);
        CHECK_EQ(s.len(), strlen(row.text));
        CHECK_STR(s.as_cstr(), row.text);
        CHECK(s.as_cstr() != row.text);
        // Asked again because as_cstr has written a zero after the characters, which must not be
        // counted in the length.
        CHECK_EQ(s.len(), strlen(row.text));
    }
}

TEST_CASE(as_cstr_of_a_full_string_grows_first)
{
    String s(sixteen);
    reset_alloc_log();
    char* text = s.as_cstr();
    CHECK_EQ(alloc_log.mallocs, 1u);
    CHECK_EQ(alloc_log.last_malloc_len, 32u);
    // Sixteen characters and the zero, which is what the 17th slot was needed for.
    CHECK_BYTES(text, 17, "abcdefghijklmnop\0");
    CHECK_EQ(s.len(), 16u);
}

// as_cstr puts its zero just past the counted characters, in the slot the next push fills. Four
// characters and a zero fit in 16 slots, so the storage does not move and the earlier pointer
// stays good.
TEST_CASE(next_push_overwrites_the_zero)
{
    String s("abc");
    char* text = s.as_cstr();
    s.push('d');
    CHECK_EQ(text[3], 'd');
    CHECK_STR(s.as_cstr(), "abcd");
    CHECK_EQ(s.as_cstr(), text);
}

TEST_CASE(zero_character_is_counted)
{
    String s("ab");
    s.push('\0');
    s.push('c');
    CHECK_EQ(s.len(), 4u);
    CHECK_EQ(strlen(s.as_cstr()), 2u);
    // Five bytes: the four counted characters, one of them zero, and the terminating zero from
    // as_cstr.
    CHECK_BYTES(s.as_cstr(), 5, "ab\0c\0");
}

TEST_CASE(pushes_grow_at_the_17th)
{
    String s;
    for (int i = 0; i < 20; ++i) {
        // Reset in each round so that the count covers a single push. No malloc at i = 0 means
        // that an empty String already holds its block of 16; i = 16 is the 17th push.
        reset_alloc_log();
        s.push(char('a' + i));
        CHECK_EQ(alloc_log.mallocs, i == 16 ? 1u : 0u);
    }
    CHECK_EQ(alloc_log.mallocs, 0u);
    CHECK_STR(s.as_cstr(), "abcdefghijklmnopqrst");
}

TEST_CASE(empty_appends_change_nothing)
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

TEST_CASE(push_str_appends_in_order_and_leaves_the_source)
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

// The growing rows need more than 16 slots: 16 + 16 characters, or 15 + 15. The as_cstr row starts
// with 15 so that the zero still fits and the block moves during push_str, not before it. In the
// tail row the first character appended lands on the zero that ends the source, so its length has
// to be taken before anything is written.
const SelfAppend self_appends[] = {
    {"itself, growing", sixteen, [](String& s) { s.push_str(s); }, "abcdefghijklmnopabcdefghijklmnop"},
    {"itself, in room", "abc", [](String& s) { s.push_str(s); }, "abcabc"},
    {"a clone, growing", sixteen,
     [](String& s) {
         // c is another String object on the same block, so comparing the addresses of the two
         // objects would not reveal this self-append.
         String c = s.clone();
         s.push_str(c);
     },
     "abcdefghijklmnopabcdefghijklmnop"},
    {"its own as_cstr, growing", "abcdefghijklmno", [](String& s) { s.push_str(s.as_cstr()); },
     "abcdefghijklmnoabcdefghijklmno"},
    {"its own tail", "abcdef", [](String& s) { s.push_str(s.as_cstr() + 3); }, "abcdefdef"},
};

TEST_CASE(self_appends_take_the_characters_on_entry)
{
    for (const SelfAppend& row : self_appends) {
        harness::Row label(row.name);
        String s(row.start);
        row.append(s);
        CHECK_EQ(s.len(), strlen(row.expected));
        CHECK_STR(s.as_cstr(), row.expected);
    }
}

TEST_CASE(chars_is_the_storage_itself)
{
    String s("abc");
    *s.chars().nth(1).unwrap() = 'X';
    // A push through chars() shows in s.len(), so the String keeps no separate length that could
    // fall out of step.
    s.chars().push('d');
    CHECK_STR(s.as_cstr(), "aXcd");
    CHECK_EQ(s.len(), 4u);
}

// A clone shares the block but has a length of its own. Both lengths are 3 at first, so
// c.push('d') and then s.push('e') write the same slot, and c reads "abce". Code that needs
// independent characters has to use deep_copy.
TEST_CASE(clone_shares_until_lengths_diverge)
{
    String s("abc");
    String c = s.clone();
    CHECK_EQ(c.len(), 3u);
    CHECK_EQ(c.as_cstr(), s.as_cstr());

    c.push('d');
    CHECK_EQ(s.len(), 3u);
    CHECK_EQ(c.len(), 4u);
    s.push('e');
    CHECK_STR(c.as_cstr(), "abce");
}

TEST_CASE(fmt_to_str_has_storage_of_its_own)
{
    const char* const texts[] = {"", "abc", sixteen, seventeen};
    for (const char* start : texts) {
        harness::Row label(start);
        String s(start);
        String text = s.fmt_to_str();
        // Compares the start of the storage and not as_cstr, which would move a full
        // sixteen-character text to a new block and so hide sharing.
        CHECK(!s.chars().in_storage(text.chars().begin()));
        // The text stays as it was while the String changes and goes.
        if (s.len() > 0)
            s.chars()[0] = 'X';
        s.push('!');
        s.clear();
        CHECK_EQ(text.len(), strlen(start));
        CHECK_STR(text.as_cstr(), start);
        text.clear();
    }
}

TEST_CASE(clear_empties_and_string_is_reusable)
{
    String s(seventeen);
    s.clear();
    CHECK_EQ(s.len(), 0u);
    // Clearing twice must do no harm, and a cleared String must still give an empty text and
    // accept pushes.
    s.clear();
    CHECK_EQ(s.len(), 0u);
    CHECK_STR(s.as_cstr(), "");
    s.push('a');
    s.push_str("bc");
    String more("de");
    s.push_str(more);
    CHECK_STR(s.as_cstr(), "abcde");
}

TEST_CASE(from_chars_copies_exactly_n_characters)
{
    reset_alloc_log();
    // A null pointer is accepted with a count of 0, and the result still gets the smallest block.
    String none = String::from_chars(nullptr, 0);
    CHECK_EQ(none.len(), 0u);
    CHECK_EQ(alloc_log.last_malloc_len, 16u);

    const char with_zero[] = "ab\0cd";
    // The count decides and not the zero inside: four of the five characters are taken, so 'd'
    // stays out.
    String s = String::from_chars(with_zero, 4);
    CHECK_EQ(s.len(), 4u);
    CHECK_BYTES(s.as_cstr(), 5, "ab\0c\0");
    CHECK(s.as_cstr() != with_zero);

    reset_alloc_log();
    String long_one = String::from_chars(seventeen, 17);
    CHECK_EQ(alloc_log.last_malloc_len, 32u);
    CHECK_STR(long_one.as_cstr(), seventeen);
}

// Builds a String from a literal, zero characters included.
template <size_t N>
String text(const char (&chars)[N])
{
    // N includes the zero that closes the literal, so "ab\0c" has N = 5 and gives four characters.
    // Building from a plain text would stop after "ab".
    return String::from_chars(chars, N - 1);
}

TEST_CASE(comparisons_see_every_character)
{
    struct {
        const char* name;
        String a;
        String b;
        bool equal;
    } rows[] = {
        {"same text", text("abc"), text("abc"), true},
        {"last character differs", text("abc"), text("abd"), false},
        {"first character differs", text("xbc"), text("abc"), false},
        {"a prefix", text("abc"), text("ab"), false},
        {"both empty", text(""), text(""), true},
        {"one empty", text(""), text("a"), false},
        {"a zero character inside", text("ab\0c"), text("ab\0c"), true},
        {"after a zero character", text("ab\0c"), text("ab\0d"), false},
    };
    for (auto& row : rows) {
        harness::Row label(row.name);
        CHECK_EQ(row.a == row.b, row.equal);
        CHECK_EQ(row.b == row.a, row.equal);
        CHECK_EQ(row.a != row.b, !row.equal);
        // A text ends at its first zero, so it matches only Strings without one.
        bool has_zero = strlen(row.b.as_cstr()) != row.b.len();
        // For "ab\0c" the String has four characters, but its as_cstr reads as the two-character
        // text "ab", so the two differ although the Strings a and b are equal.
        CHECK_EQ(row.a == row.b.as_cstr(), row.equal && !has_zero);
        CHECK_EQ(row.a != row.b.as_cstr(), !row.equal || has_zero);
    }
    CHECK(text("ab\0c") != "ab");

    String cleared("abc");
    cleared.clear();
    CHECK(cleared == "");
    CHECK(cleared == String());
    CHECK(cleared != "abc");
}

// An empty affix fits both ends of any text here. An affix longer than the text, six characters
// against five, must give false; subtracting such lengths in size_t would wrap.
TEST_CASE(starts_with_and_ends_with)
{
    struct {
        const char* text;
        const char* affix;
        bool starts;
        bool ends;
    } const rows[] = {
        {"hello", "he", true, false},   {"hello", "lo", false, true},      {"hello", "", true, true},
        {"hello", "hello", true, true}, {"hello", "hello!", false, false}, {"hello", "!hello", false, false},
        {"hello", "hex", false, false}, {"abab", "ab", true, true},        {"", "", true, true},
        {"", "a", false, false},
    };
    for (const auto& row : rows) {
        harness::Row label(row.affix);
        String s(row.text);
        CHECK_EQ(s.starts_with(row.affix), row.starts);
        CHECK_EQ(s.ends_with(row.affix), row.ends);
    }
}

TEST_CASE(find_gives_the_first_occurrence)
{
    // Marks the rows without a match; no index in these short texts can reach it.
    const size_t none = SIZE_MAX;
    struct {
        String haystack;
        const char* needle;
        size_t at;
    } rows[] = {
        {text("hello"), "l", 2},
        {text("hello"), "lo", 3},
        {text("hello"), "o", 4},
        {text("hello"), "h", 0},
        {text("hello"), "", 0},
        {text("hello"), "hello", 0},
        {text("hello"), "x", none},
        {text("hello"), "hello!", none},
        {text("hello"), "lox", none},
        {text("aaab"), "aab", 1},
        {text(""), "", 0},
        {text(""), "a", none},
        {text("a\0b"), "b", 2},
    };
    // In "aaab" the needle "aab" fails at index 0 on its third character, so the search has to
    // resume at 1 and not past the characters already compared. "lox" matches up to the end of
    // "hello" and then runs out of text. "b" is found at 2, behind a zero character.
    for (auto& row : rows) {
        harness::Row label(row.needle);
        Option<size_t> found = row.haystack.find(row.needle);
        CHECK_EQ(found.is_some(), row.at != none);
        if (row.at != none)
            CHECK_EQ(found.unwrap(), row.at);
    }
}

TEST_CASE(substring_takes_the_characters_that_exist)
{
    // The count is limited to what follows from: with from = 3 only 5 - 3 = 2 characters remain.
    // Adding SIZE_MAX to 3 would wrap to 2 and lose them, so the rows with huge values guard the
    // arithmetic. A start at the end or beyond it gives an empty String.
    struct {
        size_t from;
        size_t count;
        const char* expected;
    } const rows[] = {
        {0, 5, "hello"}, {1, 3, "ell"}, {3, 100, "lo"}, {3, SIZE_MAX, "lo"},      {4, 1, "o"},
        {0, 0, ""},      {5, 1, ""},    {6, 1, ""},     {SIZE_MAX, SIZE_MAX, ""},
    };
    String source("hello");
    for (const auto& row : rows) {
        harness::Row label(row.expected);
        String sub = source.substring(row.from, row.count);
        CHECK_EQ(sub.len(), strlen(row.expected));
        CHECK_STR(sub.as_cstr(), row.expected);
        CHECK(!source.chars().in_storage(sub.as_cstr()));
        sub.clear();
    }
    CHECK_STR(source.as_cstr(), "hello");
}

TEST_CASE(substring_and_deep_copy_outlive_a_clear_of_the_source)
{
    String source(seventeen);
    reset_alloc_log();
    String copy = source.deep_copy();
    CHECK_EQ(alloc_log.last_malloc_len, 32u);
    // Indexes 10 to 16 exist, so the 20 asked for become the seven characters "klmnopq".
    String sub = source.substring(10, 20);
    // Kept as an integer because a pointer to a freed block must not be used any more, not even
    // compared.
    uintptr_t storage = reinterpret_cast<uintptr_t>(source.as_cstr());
    reset_alloc_log();
    source.clear();
    CHECK_EQ(reinterpret_cast<uintptr_t>(alloc_log.last_freed), storage);
    CHECK_STR(copy.as_cstr(), seventeen);
    CHECK_EQ(copy.len(), 17u);
    CHECK_STR(sub.as_cstr(), "klmnopq");
    CHECK(copy == seventeen);

    String of_cleared = source.deep_copy();
    CHECK_EQ(of_cleared.len(), 0u);
    copy.clear();
    sub.clear();
    of_cleared.clear();
}

TEST_CASE(push_str_of_a_temporary_releases_it)
{
    String s("ab");
    String owned("cd");
    uintptr_t storage = reinterpret_cast<uintptr_t>(owned.as_cstr());
    reset_alloc_log();
    // The move selects the append for temporaries. Four characters fit in the block of s, so
    // nothing is allocated, and the one free is the block of owned, which is left empty.
    s.push_str(stl::move(owned));
    CHECK_EQ(alloc_log.mallocs, 0u);
    CHECK_EQ(alloc_log.frees, 1u);
    CHECK_EQ(reinterpret_cast<uintptr_t>(alloc_log.last_freed), storage);
    CHECK_EQ(owned.len(), 0u);
    CHECK_STR(s.as_cstr(), "abcd");

    // Every block that format takes is given back: its own, and the text.
    reset_alloc_log();
    s.push_str(format("-{}-", 42));
    CHECK(alloc_log.mallocs > 0);
    CHECK_EQ(alloc_log.frees, alloc_log.mallocs);
    CHECK_STR(s.as_cstr(), "abcd-42-");

    reset_alloc_log();
    // The argument is built from s before the append starts: characters 1 and 2 of "abcd-42-" are
    // "bc", in a block of their own that the append releases.
    s.push_str(s.substring(1, 2));
    CHECK_EQ(alloc_log.frees, alloc_log.mallocs);
    CHECK_STR(s.as_cstr(), "abcd-42-bc");
}

// A temporary clone looks like a String to be released, but its block is the one s still uses.
// Freeing it would leave s on freed storage.
TEST_CASE(push_str_of_a_shared_temporary_keeps_the_storage)
{
    const char* const starts[] = {"abc", sixteen};
    for (const char* start : starts) {
        harness::Row label(start);
        String s(start);
        // Taken from chars() because as_cstr would already grow the full sixteen-character String
        // and move its storage before the append.
        uintptr_t storage = reinterpret_cast<uintptr_t>(s.chars().begin());
        reset_alloc_log();
        s.push_str(s.clone());
        // Only blocks taken during the append are released (a growth's old
        // block is replaced by a new one): never the shared storage itself.
        CHECK_EQ(alloc_log.frees, alloc_log.mallocs);
        // "abc" doubles to 6 characters and stays in its 16 slots, with no malloc and no free.
        // Sixteen doubles to 32, so the storage moves, with one of each.
        CHECK_EQ(reinterpret_cast<uintptr_t>(s.chars().begin()) == storage, strlen(start) < 16);
        CHECK_EQ(s.len(), 2 * strlen(start));
        CHECK(s.starts_with(start));
        CHECK(s.ends_with(start));
        // One more push shows that s can still write to its storage after the temporary is gone.
        s.push('!');
        CHECK(s.ends_with("!"));
    }
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
