// Pushes N chars into a std::string, then takes its terminated text.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    std::string s;
    for (long i = 0; i < n; ++i)
        s.push_back(static_cast<char>('a' + i % 26));
    const char* text = s.c_str();
    std::cout << std::strlen(text) << " " << text[n / 2] << "\n";
    return 0;
}
