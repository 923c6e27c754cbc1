// Formats the demonstration line into a std::ostringstream, N times, and
// writes the last text.
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "hide.h"
#include "line.h"

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    line_values in = demo_line;
    std::string text;
    for (long i = 0; i < n; ++i) {
        hide_in_memory(in);
        std::ostringstream os;
        os << "Hello!!!! " << in.name << ", " << std::fixed << std::setprecision(6) << in.real << ", " << in.count
           << ", [";
        for (int k = 0; k < 4; ++k)
            os << (k == 0 ? "" : ", ") << in.array[k];
        os << "]";
        text = os.str();
    }
    std::cout << text << "\n";
    return 0;
}
