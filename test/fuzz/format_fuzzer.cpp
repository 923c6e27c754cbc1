// Fuzz target for the format engine and String. The input chooses either a
// pattern with a list of arguments, whose format() result is compared with a
// separate model of the placeholder rule written here (and format_to's
// results with format's), or a run of String operations, compared with a
// plain character buffer, or a run of doubles, whose "%f" text is compared
// with snprintf's. Any difference, crash or sanitizer report (leaks included)
// is a finding.

#include <internal/fixed_point>
#include <format/fmt>

#include <fenv.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// Reads the input from the front; past its end every read gives zeros.
struct Input {
    const uint8_t* data;
    size_t size;

    uint8_t byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }

    template <typename T>
    T value()
    {
        T v;
        unsigned char raw[sizeof(T)];
        for (unsigned char& r : raw)
            r = byte();
        memcpy(&v, raw, sizeof v);
        return v;
    }
};

[[noreturn]] void finding(const char* what)
{
    fprintf(stderr, "finding: %s\n", what);
    abort();
}

// A plain growable byte buffer for the models.
struct Bytes {
    char* data = nullptr;
    size_t len = 0;

    void add(const char* chars, size_t n)
    {
        data = static_cast<char*>(realloc(data, len + n + 1));
        memcpy(data + len, chars, n);
        len += n;
    }
    void add(const char* text) { add(text, strlen(text)); }
    void release() { free(data); }
};

void expect_same(String& actual, const Bytes& expected)
{
    if (actual.len() != expected.len || memcmp(actual.as_cstr(), expected.data, expected.len) != 0)
        finding("format differs from the model");
}

// The placeholder rule, as the model reads it: false when the pattern needs
// more arguments than there are.
bool model_format(const char* pattern, Bytes* texts, size_t n, Bytes& out)
{
    size_t next = 0;
    const char* p = pattern;
    while (*p != '\0') {
        if (p[0] == '{' && p[1] == '{') {
            out.add("{{");
            p += 2;
        } else if (p[0] == '{' && p[1] == '}') {
            if (next == n)
                return false;
            out.add(texts[next].data, texts[next].len);
            ++next;
            p += 2;
        } else if (p[0] == '{') {
            p += 1;
        } else {
            out.add(p, 1);
            p += 1;
        }
    }
    return true;
}

enum class Kind { integer, real, text, array };

struct Argument {
    Kind kind;
    int integer;
    double real;
    char text[32];
    int array[8];
    size_t array_len;
};

Argument read_argument(Input& in)
{
    Argument a = {};
    a.kind = static_cast<Kind>(in.byte() % 4);
    switch (a.kind) {
    case Kind::integer:
        a.integer = in.value<int>();
        break;
    case Kind::real:
        a.real = in.value<double>();
        break;
    case Kind::text: {
        size_t len = in.byte() % sizeof a.text;
        for (size_t i = 0; i < len; ++i)
            a.text[i] = static_cast<char>(in.byte() | 1);
        break;
    }
    case Kind::array:
        a.array_len = in.byte() % 8;
        for (size_t i = 0; i < a.array_len; ++i)
            a.array[i] = in.value<int>();
        break;
    }
    return a;
}

// The model's text of an argument, made independently of the Formatter cases.
Bytes model_text(const Argument& a)
{
    Bytes b;
    char buf[400];
    switch (a.kind) {
    case Kind::integer:
        snprintf(buf, sizeof buf, "%d", a.integer);
        b.add(buf);
        break;
    case Kind::real:
        snprintf(buf, sizeof buf, "%f", a.real);
        b.add(buf);
        break;
    case Kind::text:
        b.add(a.text);
        break;
    case Kind::array:
        b.add("[");
        for (size_t i = 0; i < a.array_len; ++i) {
            snprintf(buf, sizeof buf, i == 0 ? "%d" : ", %d", a.array[i]);
            b.add(buf);
        }
        b.add("]");
        break;
    }
    b.add("", 0);
    return b;
}

// format's text, after checking that format_to gives the same: into a
// buffer of cut bytes (cut, with the whole length told) and appended to a
// String.
template <typename... Types>
String format_every_way(size_t cut, const char* pattern, Types... args)
{
    String text = format(pattern, args...);
    const char* t = text.as_cstr();
    char* buf = static_cast<char*>(malloc(cut + 1));
    size_t len = format_to(buf, cut, pattern, args...);
    size_t kept = cut == 0 ? 0 : (cut - 1 < text.len() ? cut - 1 : text.len());
    if (len != text.len() || memcmp(buf, t, kept) != 0 || (cut > 0 && buf[kept] != '\0'))
        finding("format_to a buffer differs from format");
    free(buf);
    String appended("prefix");
    format_to(appended, pattern, args...);
    if (appended.len() != 6 + text.len() || memcmp(appended.as_cstr() + 6, t, text.len()) != 0)
        finding("format_to a String differs from format");
    appended.clear();
    return text;
}

// Formats with the arguments as their own types, peeling one per step.
template <typename... Done>
String format_with(size_t cut, const char* pattern, const Argument* args, size_t n, Done... done)
{
    if constexpr (sizeof...(Done) == 4) {
        (void)args;
        (void)n;
        return format_every_way(cut, pattern, done...);
    } else {
        if (n == 0)
            return format_every_way(cut, pattern, done...);
        switch (args->kind) {
        case Kind::integer:
            return format_with(cut, pattern, args + 1, n - 1, done..., args->integer);
        case Kind::real:
            return format_with(cut, pattern, args + 1, n - 1, done..., args->real);
        case Kind::text:
            return format_with(cut, pattern, args + 1, n - 1, done..., static_cast<const char*>(args->text));
        case Kind::array:
        default: {
            Vec<int> v = Vec<int>::from_ptr(args->array, args->array_len);
            String s = format_with(cut, pattern, args + 1, n - 1, done..., v);
            v.clear();
            return s;
        }
        }
    }
}

void fuzz_format(Input& in)
{
    Argument args[4];
    Bytes texts[4];
    size_t n = in.byte() % 5;
    for (size_t i = 0; i < n; ++i) {
        args[i] = read_argument(in);
        texts[i] = model_text(args[i]);
    }
    size_t cut = in.byte();
    Bytes pattern;
    pattern.add(reinterpret_cast<const char*>(in.data), in.size);
    pattern.add("", 1);

    Bytes expected;
    expected.add("", 0);
    if (model_format(pattern.data, texts, n, expected)) {
        String actual = format_with(cut, pattern.data, args, n);
        expect_same(actual, expected);
        actual.clear();
    }
    for (size_t i = 0; i < n; ++i)
        texts[i].release();
    pattern.release();
    expected.release();
}

void fuzz_string(Input& in)
{
    const size_t most = 4096;
    String s;
    Bytes model;
    model.add("", 0);
    while (in.size > 0) {
        uint8_t op = in.byte() % 6;
        Bytes before;
        before.add(model.data, model.len);
        switch (op) {
        case 0: {
            char c = static_cast<char>(in.byte());
            s.push(c);
            model.add(&c, 1);
            break;
        }
        case 1: {
            char text[20] = {};
            size_t len = in.byte() % sizeof text;
            for (size_t i = 0; i + 1 < len; ++i)
                text[i] = static_cast<char>(in.byte() | 1);
            s.push_str(text);
            model.add(text);
            break;
        }
        case 2:
            s.push_str(s);
            model.add(before.data, before.len);
            break;
        case 3: {
            String c = s.clone();
            s.push_str(c);
            model.add(before.data, before.len);
            break;
        }
        case 4: {
            // A tail of its own terminated text; zero characters end it early.
            size_t from = in.byte() % (s.len() + 1);
            const char* tail = s.as_cstr() + from;
            size_t tail_len = strlen(tail);
            s.push_str(tail);
            model.add(before.data + from, tail_len);
            break;
        }
        case 5:
            s.clear();
            model.len = 0;
            break;
        }
        before.release();
        if (s.len() != model.len || memcmp(s.as_cstr(), model.data, model.len) != 0)
            finding("String differs from the model");
        if (s.len() > most) {
            s.clear();
            model.len = 0;
        }
    }
    s.clear();
    model.release();
}

// A rounding mode, then doubles, eight bytes each, until the input ends.
void fuzz_fixed_text(Input& in)
{
    const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    fesetround(modes[in.byte() % 4]);
    while (in.size > 0) {
        double d = in.value<double>();
        char actual[freestd::detail::fixed_text_max];
        char expected[freestd::detail::fixed_text_max + 1];
        size_t len = freestd::detail::fixed_text(d, actual);
        int expected_len = snprintf(expected, sizeof expected, "%f", d);
        if (len != static_cast<size_t>(expected_len) || memcmp(actual, expected, len) != 0)
            finding("fixed_text differs from snprintf");
    }
    fesetround(FE_TONEAREST);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in{data, size};
    uint8_t mode = in.byte() % 3;
    if (mode == 0)
        fuzz_format(in);
    else if (mode == 1)
        fuzz_string(in);
    else
        fuzz_fixed_text(in);
    return 0;
}
