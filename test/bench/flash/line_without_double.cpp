// The demonstration line without its double, on freestd: what a program that
// formats no double costs in flash.

#include <collections/vec>
#include <io/print>

int main()
{
    Vec<int> v;
    v.push(1);
    v.push(2);
    v.push(3);
    v.push(4);
    println("Hello!!!! {}, {}, {}", "meow", 49, v);
    return 0;
}
