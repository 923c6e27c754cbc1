// Formats a line of eight varied doubles into a buffer with
// double-conversion's ToFixed, six decimals each, N times, and writes the
// last text.
#include <double-conversion/double-conversion.h>

#include <cstdio>
#include <cstdlib>

#include "doubles.h"
#include "hide.h"

int main(int argc, char** argv)
{
    using double_conversion::DoubleToStringConverter;
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    const DoubleToStringConverter converter(DoubleToStringConverter::NO_FLAGS, "inf", "nan", 'e', 0, 0, 0, 0);
    double d[] = {DOUBLES};
    char buf[512] = "";
    for (long i = 0; i < n; ++i) {
        hide_in_memory(d);
        double_conversion::StringBuilder text(buf, sizeof buf);
        for (double element : d) {
            if (text.position() > 0)
                text.AddCharacter(' ');
            converter.ToFixed(element, 6, &text);
        }
        text.Finalize();
        touch(buf);
    }
    std::puts(buf);
    return 0;
}
