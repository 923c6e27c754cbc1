// The pattern of a {fmt} workload: parsed when the program runs, or with
// COMPILED defined, compiled by FMT_COMPILE of <fmt/compile.h> when it is
// built, so that one source makes both contenders.
#include <fmt/compile.h>

#ifdef COMPILED
#define PATTERN(text) FMT_COMPILE(text)
#else
#define PATTERN(text) text
#endif
