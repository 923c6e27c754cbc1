// A program that only formats and prints, releasing every handle of its own:
// a leak checker must find nothing left behind. Built with LEAK_ON_PURPOSE,
// it keeps one formatted text, which the checker must find.

#include <io/print>

int main()
{
    Vec<int> v;
    for (int i = 0; i < 40; ++i)
        v.push(i);
    Vec<String> words;
    words.push(String("seventeen letters"));
    words.push(String("{}"));
    String name("a name longer than sixteen");
    for (int i = 0; i < 100; ++i) {
        println("Hello!!!! {}, {}, {}, {}", "meow", 420.0, i, v);
        print("{} {} {} {{}} {}", words, name, Option<int>(i), 1e300);
        eprintln("{}", Result<void, const char*>::err("on standard error"));
        String text = format("{}-{}", v, name);
        text.clear();
    }
#ifdef LEAK_ON_PURPOSE
    String kept = format("{}", v);
    print("{}", kept.len());
#endif
    v.clear();
    name.clear();
    for (size_t i = 0; i < words.len(); ++i)
        words.nth(i).unwrap()->clear();
    words.clear();
    return 0;
}
