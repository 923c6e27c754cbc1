// A soak: the demonstration line printed a million times to /dev/null holds
// the heap flat, and the run's peak resident memory stays within 1 MiB of a
// run of a thousand lines.

#include <io/print>

#include <fcntl.h>
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include "harness.h"

namespace {

struct Figures {
    long heap_growth;
    long peak_kib;
};

// Runs `lines` printlns in a child and reads back its figures.
Figures run(long lines)
{
    harness::Outcome o = harness::in_child([lines] {
        dup2(open("/dev/null", O_WRONLY), 1);
        Vec<int> v;
        for (int i = 1; i <= 4; ++i)
            v.push(i);
        println("Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
        size_t before = mallinfo2().uordblks;
        for (long i = 0; i < lines; ++i)
            println("Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
        size_t after = mallinfo2().uordblks;
        rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        dprintf(2, "%ld %ld", static_cast<long>(after - before), usage.ru_maxrss);
    });
    CHECK_EXIT(o, 0);
    Figures f = {-1, -1};
    CHECK_EQ(sscanf(o.err.data, "%ld %ld", &f.heap_growth, &f.peak_kib), 2);
    return f;
}

TEST_CASE(a_million_lines_hold_memory_flat)
{
    Figures short_run = run(1000);
    Figures long_run = run(1000000);
    dprintf(1, "1,000 lines: heap growth %ld bytes, peak %ld KiB; 1,000,000 lines: heap growth %ld bytes, peak %ld KiB\n",
            short_run.heap_growth, short_run.peak_kib, long_run.heap_growth, long_run.peak_kib);
    CHECK_EQ(short_run.heap_growth, 0L);
    CHECK_EQ(long_run.heap_growth, 0L);
    CHECK(long_run.peak_kib - short_run.peak_kib <= 1024);
}

} // namespace

int main()
{
    return harness::run_enlisted();
}
