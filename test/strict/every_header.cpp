// Every header of freestd, with its templates put to use, compiled under the
// stricter warnings that users build with: the headers must stay silent.

#include <collections/sort>
#include <collections/vec>
#include <format/base_types>
#include <format/fmt>
#include <format/style>
#include <initializer_list>
#include <io/print>
#include <new>
#include <option>
#include <owned>
#include <parse>
#include <result>
#include <stl/stl>
#include <stop>
#include <string>

// The alignment pads a single int to 64 bytes, so Vec<Wide> is instantiated for an element with an
// unusually strict alignment.
struct alignas(64) Wide {
    int value;
};

// Declared before its definition because a warning such as -Wmissing-declarations reports an
// external function that has no earlier declaration.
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
    // A const view of the same option, so the dereference in eprint has to work on a const object.
    const Option<int>& read_only = some;
    Result<void, const char*> done = Result<void, const char*>::ok();
    Result<int, const char*> value = Result<int, const char*>::ok(7);
    println("{} {} {} {} {} {} {}", numbers, text, some, done, value, same, static_cast<const void*>(&total));
    eprint("{}", *read_only);

    Owned<Vec<Owned<String>>> owners;
    owners->push(Owned<String>(String("a")));
    sort(numbers);
    total += static_cast<int>(binary_search(numbers, 2).unwrap_or(0));
    total += parse<int>("1", 1).unwrap() + static_cast<int>(parse<float>("1.5", 3).unwrap());
    println("{} {} {} {} {} {} {}", hex(total, 4), fixed(2.5, 1), shortest(2.5f), align_left(text, 8, '.'), owners,
            join(numbers, "-"), sci(1e3, 2));
    // set_stop_handler returns the handler it replaces; passing that back restores it, so the null
    // handler stays in place only between these two calls.
    StopHandler previous = set_stop_handler(nullptr);
    set_stop_handler(previous);

    // forward<int> turns the named total into an rvalue. The nothrow form returns null on failure,
    // and deleting null does nothing.
    int* block = new (std::nothrow) int(stl::forward<int>(total));
    delete block;

    copy.clear();
    numbers.clear();
    wide.clear();
    text.clear();
    part.clear();
    // total has gathered results from the steps above, so returning it keeps them in use.
    return total;
}
