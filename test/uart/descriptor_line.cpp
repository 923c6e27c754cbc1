// The demonstration line through println_to to file descriptor 1, with
// write(): the hosted twin of uart_line.cpp, which links nothing of libc's
// stdio either.

#include <collections/vec>
#include <io/print>

#include <unistd.h>

int main()
{
    Vec<int> v;
    v.push(1);
    v.push(2);
    v.push(3);
    v.push(4);
    auto standard_output = [](const char* chars, size_t n) {
        while (n > 0) {
            ssize_t written = write(1, chars, n);
            if (written <= 0)
                return;
            chars += written;
            n -= static_cast<size_t>(written);
        }
    };
    println_to(standard_output, "Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
    v.clear();
    return 0;
}
