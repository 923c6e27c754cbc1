// Formats values through the wrappers of <format/style> into a buffer, N
// times: WHAT is "line" (a log line that mixes them) or one wrapper alone
// ("hex", "align", "fixed", "sci", "shortest").
#include <format/style>
#include <io/print>

#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv)
{
    long n = argc > 1 ? atol(argv[1]) : 1000000;
    const char* what = argc > 2 ? argv[2] : "line";
    size_t total = 0;
    char buf[128];
    for (long i = 0; i < n; ++i) {
        unsigned x = static_cast<unsigned>(i) * 2654435761u;
        double d = static_cast<double>(x) / 7919.0;
        if (strcmp(what, "hex") == 0)
            total += format_to(buf, sizeof buf, "{}", hex(x, 8));
        else if (strcmp(what, "align") == 0)
            total += format_to(buf, sizeof buf, "{}", align_right(x, 10));
        else if (strcmp(what, "fixed") == 0)
            total += format_to(buf, sizeof buf, "{}", fixed(d, 2));
        else if (strcmp(what, "sci") == 0)
            total += format_to(buf, sizeof buf, "{}", sci(d, 3));
        else if (strcmp(what, "shortest") == 0)
            total += format_to(buf, sizeof buf, "{}", shortest(d));
        else
            total += format_to(buf, sizeof buf, "reg {} id {} took {} ms, rate {}, last {}", hex(x, 8),
                               align_right(x, 10), fixed(d, 2), sci(d, 3), shortest(d));
    }
    println("{}", total);
    return 0;
}
