// A source that includes <type_traits> and <limits> and uses one name of
// each: what existing code pays for the two headers, compiled once on
// freestd's and once on the C++ library's.
#include <limits>
#include <type_traits>

static_assert(std::is_unsigned_v<unsigned>, "unsigned is unsigned");

int main()
{
    return std::numeric_limits<int>::max() == 0;
}
