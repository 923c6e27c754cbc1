// Fuzz target for the wrappers of <format/style>. The input chooses a run of
// wrapped values (an integer in a base with a digit count, a double with a
// number of decimals, its shortest text, a padded integer or a few joined),
// each padded to a width; each text is compared with snprintf's (the
// shortest one with reading it back, a float's too),
// the padding with a model, and the whole line through format_to into a
// buffer of the input's size with the same line made by format. Any
// difference, crash or sanitizer report is a finding.

#include <format/style>

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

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

[[noreturn]] void finding(const char* what, const char* actual, const char* expected)
{
    fprintf(stderr, "%s:\n  actual:   \"%s\"\n  expected: \"%s\"\n", what, actual, expected);
    abort();
}

// The reference text of one wrapped value, and the wrapped value's own.
void one_value(Input& in, char* expected, size_t room, String& actual)
{
    uint8_t choice = in.byte();
    int digits = in.byte() % 40;
    switch (choice % 9) {
    case 0: {
        auto v = in.value<unsigned long long>();
        snprintf(expected, room, "%.*llx", digits, v);
        format_to(actual, "{}", hex(v, static_cast<size_t>(digits)));
        break;
    }
    case 1: {
        auto v = in.value<int>();
        snprintf(expected, room, "%.*X", digits, static_cast<unsigned>(v));
        format_to(actual, "{}", upper_hex(v, static_cast<size_t>(digits)));
        break;
    }
    case 2: {
        auto v = in.value<short>();
        snprintf(expected, room, "%.*ho", digits, static_cast<unsigned short>(v));
        format_to(actual, "{}", oct(v, static_cast<size_t>(digits)));
        break;
    }
    case 3: {
        auto v = in.value<long long>();
        snprintf(expected, room, "%.*lld", digits, v);
        format_to(actual, "{}", dec(v, static_cast<size_t>(digits)));
        break;
    }
    case 4: {
        auto d = in.value<double>();
        bool scientific = in.byte() & 1;
        snprintf(expected, room, scientific ? "%.*e" : "%.*f", digits, d);
        format_to(actual, "{}",
                  scientific ? sci(d, static_cast<size_t>(digits)) : fixed(d, static_cast<size_t>(digits)));
        break;
    }
    case 5: {
        auto v = in.value<long long>();
        snprintf(expected, room, "%*lld", digits, v);
        format_to(actual, "{}", align_right(v, static_cast<size_t>(digits)));
        break;
    }
    case 6: {
        Vec<int> items;
        size_t len = 0;
        for (int i = digits % 5; i > 0; --i) {
            auto item = in.value<int>();
            items.push(item);
            len += static_cast<size_t>(snprintf(expected + len, room - len, "%s%d", len == 0 ? "" : ", ", item));
        }
        expected[len] = '\0';
        format_to(actual, "{}", join(items, ", "));
        items.clear();
        break;
    }
    default: {
        // A float or a double, and its text read back as one.
        bool single = choice % 9 == 7;
        float f = single ? in.value<float>() : 0.0f;
        double d = single ? static_cast<double>(f) : in.value<double>();
        String text = single ? format("{}", shortest(f)) : format("{}", shortest(d));
        double back = single ? static_cast<double>(strtof(text.as_cstr(), nullptr)) : strtod(text.as_cstr(), nullptr);
        if (isfinite(d) && back != d)
            finding("shortest does not read back", text.as_cstr(), "");
        snprintf(expected, room, "%s", text.as_cstr());
        actual.push_str(text);
        text.clear();
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in{data, size};
    size_t buffer_size = in.byte();
    String line;
    String model;
    while (in.size > 0) {
        char expected[1200];
        String actual;
        one_value(in, expected, sizeof expected, actual);
        if (strcmp(actual.as_cstr(), expected) != 0)
            finding("a wrapped value", actual.as_cstr(), expected);
        size_t width = in.byte();
        char fill = static_cast<char>(in.byte() % 94 + 33);
        uint8_t side = in.byte() % 3;
        size_t len = actual.len();
        size_t pad = width > len ? width - len : 0;
        size_t before = side == 0 ? 0 : side == 1 ? pad : pad / 2;
        for (size_t i = 0; i < before; ++i)
            model.push(fill);
        model.push_str(actual);
        for (size_t i = before; i < pad; ++i)
            model.push(fill);
        if (side == 0)
            format_to(line, "{}", align_left(actual, width, fill));
        else if (side == 1)
            format_to(line, "{}", align_right(actual, width, fill));
        else
            format_to(line, "{}", align_center(actual, width, fill));
        actual.clear();
    }
    if (!(line == model))
        finding("the padded line", line.as_cstr(), model.as_cstr());
    char* buffer = static_cast<char*>(malloc(buffer_size + 1));
    size_t whole = format_to(buffer, buffer_size, "{}", align_right(line, line.len() / 2));
    if (whole != line.len())
        finding("format_to's count", "", "");
    if (buffer_size > 0 && strncmp(buffer, line.as_cstr(), buffer_size - 1) != 0)
        finding("format_to's cut text", buffer, line.as_cstr());
    free(buffer);
    line.clear();
    model.clear();
    return 0;
}
