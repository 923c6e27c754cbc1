// The demonstration line from a C++ program with iostream.
#include <iomanip>
#include <iostream>
#include <vector>

int main()
{
    std::vector<int> v = {1, 2, 3, 4};
    std::cout << "Hello!!!! "
              << "meow"
              << ", " << std::fixed << std::setprecision(6) << 420.0 << ", " << 49 << ", [";
    for (size_t k = 0; k < v.size(); ++k)
        std::cout << (k == 0 ? "" : ", ") << v[k];
    std::cout << "]\n";
    return 0;
}
