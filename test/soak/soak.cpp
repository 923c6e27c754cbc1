// A soak: the demonstration line printed many times to /dev/null holds the
// heap flat (every block taken is given back), and the run's peak resident
// memory stays within 1 MiB of a run of a thousand lines. The long run is a
// million lines, or the count its argument gives (fewer under an emulator);
// the case's output says how many ran.

#include <io/print>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include "alloc_log.h"
#include "harness.h"

namespace {

long long_run_lines = 1000000;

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
        long before = alloc_log.blocks_held;
        for (long i = 0; i < lines; ++i)
            println("Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
        rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        dprintf(2, "%ld %ld", alloc_log.blocks_held - before, static_cast<long>(usage.ru_maxrss));
    });
    CHECK_EXIT(o, 0);
    Figures f = {-1, -1};
    CHECK_EQ(sscanf(o.err.data, "%ld %ld", &f.heap_growth, &f.peak_kib), 2);
    return f;
}

TEST_CASE(a_long_run_of_lines_holds_memory_flat)
{
    Figures short_run = run(1000);
    Figures long_run = run(long_run_lines);
    dprintf(1, "1000 lines: blocks gained %ld, peak %ld KiB; %ld lines: blocks gained %ld, peak %ld KiB\n",
            short_run.heap_growth, short_run.peak_kib, long_run_lines, long_run.heap_growth, long_run.peak_kib);
    CHECK_EQ(short_run.heap_growth, 0L);
    CHECK_EQ(long_run.heap_growth, 0L);
    CHECK(long_run.peak_kib - short_run.peak_kib <= 1024);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        long_run_lines = atol(argv[1]);
    return harness::run_enlisted();
}
