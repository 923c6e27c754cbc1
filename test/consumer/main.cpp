/*
 * Fills a Vec and prints it beside a string with println.
 */
#include <collections/vec>
#include <io/print>

int main()
{
    Vec<int> v;
    v.push(3);
    v.push(4);
    println("{} from a consumer: {}", "hello", v);
    return 0;
}
