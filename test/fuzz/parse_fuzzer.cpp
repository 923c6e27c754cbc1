// Fuzz target for parse: the input is one text, read as every integer type,
// as a double and as a float, and each reading is compared with what libc's
// own readers give for it (see test/unit/parse_reference.h), as is the exact
// rounding that corrects a libc reader which is not correctly rounded. libFuzzer hands
// the text over in a block of exactly its length, so that a read past it is
// a sanitizer report. Any difference, crash or report is a finding.

#include <parse>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "../unit/parse_reference.h"

namespace {

[[noreturn]] void finding(const char* type)
{
    fprintf(stderr, "finding: %s differs from libc\n", type);
    abort();
}

template <typename T>
void compare(const char* text, size_t len, const char* terminated, const char* type,
             reference::Expected<T> (*expected_of)(const char*, size_t))
{
    if (!reference::agrees(parse<T>(text, len), expected_of(terminated, len)))
        finding(type);
}

reference::Expected<double> expected_double(const char* text, size_t len)
{
    return reference::floating(text, len, strtod);
}

reference::Expected<float> expected_float(const char* text, size_t len)
{
    return reference::floating(text, len, strtof);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    char* terminated = static_cast<char*>(malloc(size + 1));
    memcpy(terminated, text, size);
    terminated[size] = '\0';
    using reference::integer;
    compare(text, size, terminated, "parse<signed char>", integer<signed char>);
    compare(text, size, terminated, "parse<short>", integer<short>);
    compare(text, size, terminated, "parse<int>", integer<int>);
    compare(text, size, terminated, "parse<long>", integer<long>);
    compare(text, size, terminated, "parse<long long>", integer<long long>);
    compare(text, size, terminated, "parse<unsigned char>", integer<unsigned char>);
    compare(text, size, terminated, "parse<unsigned short>", integer<unsigned short>);
    compare(text, size, terminated, "parse<unsigned>", integer<unsigned>);
    compare(text, size, terminated, "parse<unsigned long>", integer<unsigned long>);
    compare(text, size, terminated, "parse<unsigned long long>", integer<unsigned long long>);
    compare(text, size, terminated, "parse<double>", expected_double);
    compare(text, size, terminated, "parse<float>", expected_float);
    // The exact rounding, from a candidate a few units off or from
    // infinity, the distance taken from the text's first character.
    long long steps = size > 0 ? static_cast<long long>(data[0] % 9) - 4 : 0;
    if (steps == 4)
        steps = 1ll << 62;
    if (!reference::rounding_agrees(terminated, size, strtod, freestd::detail::nearest_double,
                                    uint64_t(0x7ff0000000000000), steps) ||
        !reference::rounding_agrees(terminated, size, strtof, freestd::detail::nearest_float, uint32_t(0x7f800000),
                                    steps))
        finding("the exact rounding");
    free(terminated);
    return 0;
}
