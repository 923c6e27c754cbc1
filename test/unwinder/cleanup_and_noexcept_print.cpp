// A program that never throws but, built with exceptions, names the
// unwinder: the clean-up of main's object on the paths that may throw ends in
// _Unwind_Resume, and on 32-bit ARM the unwind tables name the personality
// routines, among them the long form's for the frame of 4 KiB.
#include <io/print>

struct Closer {
    const char* name;
    ~Closer() { println("{} closed", name); }
};

__attribute__((noinline)) void print_from_big_frame(int n)
{
    char line[4096];
    format_to(line, sizeof line, "report {}", n);
    println("{}", static_cast<const char*>(line));
}

void report(int n) noexcept
{
    print_from_big_frame(n);
}

int main()
{
    Closer file{"file"};
    println("start");
    report(1);
    return 0;
}
