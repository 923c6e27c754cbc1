// A literal pattern with more placeholders than arguments is refused when the
// program is built, at the entry point that ENTRY_name names. Without
// REFUSED the literal has an argument for each placeholder, and patterns
// that are not literals compile whatever they hold: they are checked while
// they are formatted.

#include <io/print>

#ifdef REFUSED
#define PATTERN "{} and {}"
#else
#define PATTERN "{} and {{}}"
#endif

int main(int argc, char** argv)
{
    String out;
    char buf[32];
#if defined(ENTRY_format)
    out = format(PATTERN, 1);
#elif defined(ENTRY_format_to_buffer)
    (void)format_to(buf, sizeof buf, PATTERN, 1);
#elif defined(ENTRY_format_to_string)
    format_to(out, PATTERN, 1);
#elif defined(ENTRY_print)
    print(PATTERN, 1);
#elif defined(ENTRY_println)
    println(PATTERN, 1);
#elif defined(ENTRY_eprint)
    eprint(PATTERN, 1);
#elif defined(ENTRY_eprintln)
    eprintln(PATTERN, 1);
#elif defined(ENTRY_print_to)
    print_to([](const char*, size_t) {}, PATTERN, 1);
#elif defined(ENTRY_println_to)
    println_to([](const char*, size_t) {}, PATTERN, 1);
#endif
    if (argc > 2) {
        const char* pattern = "{} {} {}";
        char writable[] = "{} {}";
        println(argv[1], 1);
        println(pattern);
        println(writable, 2);
        println(out.as_cstr());
        (void)format_to(buf, sizeof buf, argv[2]);
    }
    out.clear();
    return 0;
}
