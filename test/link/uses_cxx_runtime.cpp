// An ordinary C++ program, linked the usual way: the C++ runtime check must
// reject it.
#include <string>

int main(int argc, char**)
{
    std::string s(static_cast<size_t>(argc) * 40, 'x');
    return s.size() == 0 ? 1 : 0;
}
