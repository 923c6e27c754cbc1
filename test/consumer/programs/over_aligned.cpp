// Over-aligned types: Vec elements keep their alignment across growth and
// after clear, and new and new[] give aligned blocks.
#include <collections/vec>
#include <io/print>

// Takes each element's address modulo its type's alignment, for a 64-byte struct and a 32-byte
// vector, and reports only through the printed text: main returns 0 either way.
struct alignas(64) Line {
    int value;
};

typedef float Lanes __attribute__((vector_size(32)));

template <typename T>
bool aligned(const T* p)
{
    return reinterpret_cast<__UINTPTR_TYPE__>(p) % alignof(T) == 0;
}

// True for an empty Vec, so callers push before they ask.
template <typename T>
bool all_aligned(Vec<T>& v)
{
    bool ok = true;
    for (size_t i = 0; i < v.len(); ++i)
        ok = ok && aligned(v.nth(i).unwrap());
    return ok;
}

int main()
{
    Vec<Line> lines;
    bool ok = true;
    for (int i = 0; i < 40; ++i) {
        lines.push(Line{i});
        // Checked after every push: a later growth could move the elements to an aligned block and
        // hide an earlier misaligned one.
        ok = ok && all_aligned(lines);
    }
    println("Vec<Line> of {}: aligned {}, last {}", lines.len(), ok, (*lines.nth(39).unwrap()).value);
    lines.clear();
    lines.push(Line{7});
    println("after clear: aligned {}", all_aligned(lines));
    lines.clear();

    Vec<Lanes> lanes;
    for (int i = 0; i < 20; ++i)
        lanes.push(Lanes{1, 2, 3, 4, 5, 6, 7, static_cast<float>(i)});
    println("Vec<Lanes> of {}: aligned {}", lanes.len(), all_aligned(lanes));
    lanes.clear();

    Line* one = new Line{1};
    Line* some = new Line[3];
    // Checking some[0] is enough: sizeof(Line) is padded to 64, so the others follow at multiples
    // of 64.
    println("new: aligned {}, new[]: aligned {}", aligned(one), aligned(some));
    delete one;
    delete[] some;
    return 0;
}
