// Pushes N ints into a std::vector<int> without reserve, then sums them.
#include <cstdlib>
#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 10000000;
    std::vector<int> v;
    for (long i = 0; i < n; ++i)
        v.push_back(static_cast<int>(i));
    long long sum = 0;
    for (size_t i = 0; i < v.size(); ++i)
        sum += v[i];
    std::cout << sum << "\n";
    return 0;
}
