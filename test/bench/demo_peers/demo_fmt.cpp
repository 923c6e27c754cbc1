// The demonstration line from a C++ program with fmt::print.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

int main()
{
    std::vector<int> v = {1, 2, 3, 4};
    fmt::print("Hello!!!! {}, {:f}, {}, [{}]\n", "meow", 420.0, 49, fmt::join(v, ", "));
    return 0;
}
