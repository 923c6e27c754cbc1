// Formats the demonstration line into a std::ostringstream, N times.
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    std::vector<int> v = {1, 2, 3, 4};
    size_t total = 0;
    for (long i = 0; i < n; ++i) {
        // A new stream each round starts empty and with default flags, so fixed and setprecision
        // must be set again.
        std::ostringstream os;
        os << "Hello!!!! "
           << "meow"
           << ", " << std::fixed << std::setprecision(6) << 420.0 << ", " << 49 << ", [";
        for (size_t k = 0; k < v.size(); ++k)
            os << (k == 0 ? "" : ", ") << v[k];
        os << "]";
        // str() returns a copy of the text, so each round builds that string too.
        total += os.str().size();
    }
    std::cout << total << "\n";
    return 0;
}
