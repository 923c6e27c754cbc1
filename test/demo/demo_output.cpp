// The demonstration program, run as a user runs it: its exact bytes on both
// streams and its exit status, whatever its command-line arguments. A cross
// build names the emulator that runs it (and the emulator's own arguments)
// before the program.

#include <stdio.h>
#include <unistd.h>

#include "harness.h"

namespace {

// The emulator's command line, if any, then the program.
char** demo_command = nullptr;
int demo_command_len = 0;

struct Arguments {
    const char* name;
    const char* args[4];
};

const Arguments argument_rows[] = {
    {"no arguments", {nullptr}},
    {"one argument", {"--help", nullptr}},
    {"several arguments", {"a", "{}", "420", nullptr}},
};

TEST_CASE(prints_one_line_and_exits_0)
{
    for (const Arguments& row : argument_rows) {
        harness::Row label(row.name);
        harness::Outcome o = harness::in_child([&] {
            const char* argv[16] = {};
            int n = 0;
            for (int i = 0; i < demo_command_len; ++i)
                argv[n++] = demo_command[i];
            for (int i = 0; row.args[i] != nullptr; ++i)
                argv[n++] = row.args[i];
            execvp(argv[0], const_cast<char* const*>(argv));
            dprintf(2, "exec failed");
        });
        CHECK_EXIT(o, 0);
        CHECK_OUTPUT(o.out, "Hello!!!! meow, 420.000000, 49, [1, 2, 3, 4]\n");
        CHECK_EQ(o.out.len, 45u);
        CHECK_OUTPUT(o.err, "");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 12) {
        dprintf(2, "usage: %s [EMULATOR ARGUMENT...] DEMO_PROGRAM\n", argv[0]);
        return 2;
    }
    demo_command = argv + 1;
    demo_command_len = argc - 1;
    return harness::run_enlisted();
}
