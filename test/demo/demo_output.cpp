// The demonstration program, run as a user runs it: its exact bytes on both
// streams and its exit status, whatever its command-line arguments.

#include <stdio.h>
#include <unistd.h>

#include "harness.h"

namespace {

const char* demo_path = nullptr;

struct Arguments {
    const char* name;
    const char* argv[4];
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
            const char* argv[5] = {demo_path};
            for (int i = 0; row.argv[i] != nullptr; ++i)
                argv[i + 1] = row.argv[i];
            execv(demo_path, const_cast<char* const*>(argv));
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
    if (argc != 2) {
        dprintf(2, "usage: %s DEMO_PROGRAM\n", argv[0]);
        return 2;
    }
    demo_path = argv[1];
    return harness::run_enlisted();
}
