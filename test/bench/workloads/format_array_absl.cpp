// Formats a 1,000-element std::vector<int> into a std::string with abseil,
// one call an element, N times, and writes the last text: with
// absl::StrAppend, or, built with STRFORMAT, with absl::StrAppendFormat. The
// string keeps its storage from one round to the next.
#include <absl/strings/str_cat.h>
#include <absl/strings/str_format.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "array.h"
#include "hide.h"

// The first element, and each other one after its separator.
#ifdef STRFORMAT
#define append_first(out, element) absl::StrAppendFormat(out, "%d", element)
#define append_next(out, element) absl::StrAppendFormat(out, ", %d", element)
#else
#define append_first(out, element) absl::StrAppend(out, element)
#define append_next(out, element) absl::StrAppend(out, ", ", element)
#endif

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000;
    std::vector<int> v;
    for (int k = 0; k < ARRAY_LEN; ++k)
        v.push_back(ARRAY_ELEMENT(k));
    std::string out;
    for (long i = 0; i < n; ++i) {
        touch(v.data());
        out.assign("[");
        append_first(&out, v[0]);
        for (size_t k = 1; k < v.size(); ++k)
            append_next(&out, v[k]);
        out += ']';
    }
    std::puts(out.c_str());
    return 0;
}
