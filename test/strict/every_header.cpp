// Every header of freestd, with its templates put to use, compiled under the
// stricter warnings that users build with: the headers must stay silent.

#include <collections/vec>
#include <format/base_types>
#include <format/fmt>
#include <initializer_list>
#include <io/print>
#include <new>
#include <option>
#include <result>
#include <stl/stl>
#include <string>

struct alignas(64) Wide {
    int value;
};

int use_every_header();

int use_every_header()
{
    Vec<int> numbers = {1, 2, 3};
    numbers.push(4);
    (void)numbers.insert(0, 0);
    Option<int> removed = numbers.remove(1);
    int total = removed.unwrap_or(0);
    for (int n : numbers)
        total += n;
    total += numbers[0] + *numbers.last().unwrap();
    Vec<int> copy = numbers.deep_copy();
    (void)copy.reserve(64);

    Vec<Wide> wide;
    wide.push(Wide{1});

    String text("text");
    text.push_str(format("{} {} {} {} {}", 1u, -2L, 3.5, 2.5f, 'c'));
    String part = text.substring(1, 2);
    bool same = part == "ex" && text.starts_with("te") && text.find("x").is_some();

    Option<int> some(5);
    const Option<int>& read_only = some;
    Result<void, const char*> done = Result<void, const char*>::ok();
    Result<int, const char*> value = Result<int, const char*>::ok(7);
    println("{} {} {} {} {} {} {}", numbers, text, some, done, value, same, static_cast<const void*>(&total));
    eprint("{}", *read_only);

    int* block = new (std::nothrow) int(stl::forward<int>(total));
    delete block;

    copy.clear();
    numbers.clear();
    wide.clear();
    text.clear();
    part.clear();
    return total;
}
