// A class with a deleted virtual function: its virtual table's slot names the
// run time's routine for it, and the program links and runs.
#include <io/print>

struct Shape {
    virtual ~Shape() = default;
    virtual int corners() const { return 0; }
    virtual void resize() = delete;
};

struct Triangle : Shape {
    int corners() const override { return 3; }
};

int main()
{
    Triangle t;
    const Shape& s = t;
    println("corners: {}", s.corners());
    return 0;
}
