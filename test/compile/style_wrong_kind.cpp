// A wrapper of <format/style> given a value of the wrong kind is refused when
// the program is built, with a message that names the wrapper and what it
// takes. CASE picks the wrapper's use; without REFUSED it is given the kind it
// takes, and the same use compiles.

#include <format/style>

#ifdef REFUSED
#define PICK(refused, compiles) refused
#else
#define PICK(refused, compiles) compiles
#endif

int main()
{
    int x = 1;
    (void)x;
#if CASE == 1
    String s = format("{}", hex(PICK(1.5, 15)));
#elif CASE == 2
    String s = format("{}", hex(PICK(&x, x)));
#elif CASE == 3
    String s = format("{}", hex(PICK(true, 1), 2));
#elif CASE == 4
    String s = format("{}", upper_hex(PICK(1.5f, 15)));
#elif CASE == 5
    String s = format("{}", oct(PICK(2.0, 2)));
#elif CASE == 6
    String s = format("{}", bin(PICK(false, 0)));
#elif CASE == 7
    String s = format("{}", dec(PICK(1.5, 15), 3));
#elif CASE == 8
    String s = format("{}", PICK(fixed(3), fixed(3.0, 2)));
#elif CASE == 9
    String s = format("{}", fixed(PICK(3, 3.0), 2));
#elif CASE == 10
    String s = format("{}", sci(PICK(&x, 1.0), 2));
#elif CASE == 11
    String s = format("{}", shortest(PICK(1, 1.0)));
#endif
    s.clear();
    return 0;
}
