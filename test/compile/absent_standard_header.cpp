// The standard headers that freestd does not give stay absent: including
// one is refused when built ("No such file"), rather than finding
// something that is not there. The twin includes one that freestd gives.
// ABSENT_header names the header.

#ifdef REFUSED
#if defined(ABSENT_vector)
#include <vector>
#elif defined(ABSENT_memory)
#include <memory>
#elif defined(ABSENT_functional)
#include <functional>
#elif defined(ABSENT_tuple)
#include <tuple>
#elif defined(ABSENT_optional)
#include <optional>
#elif defined(ABSENT_array)
#include <array>
#elif defined(ABSENT_exception)
#include <exception>
#elif defined(ABSENT_iostream)
#include <iostream>
#endif
#else
#include <utility>
#endif

int main()
{
    return 0;
}
