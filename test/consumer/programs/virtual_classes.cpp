// Classes with virtual functions, with RTTI on: an abstract base with a pure
// virtual, overrides, virtual destructors, single and multiple inheritance,
// new and delete through the base.
#include <collections/vec>
#include <io/print>

struct Shape {
    virtual ~Shape() { println("~Shape"); }
    virtual int area() const = 0;
    virtual const char* name() const { return "shape"; }
};

struct Square : Shape {
    int side;
    explicit Square(int s) : side(s) {}
    ~Square() override { println("~Square"); }
    int area() const override { return side * side; }
    const char* name() const override { return "square"; }
};

struct Named {
    virtual ~Named() = default;
    virtual const char* label() const = 0;
};

struct Tile final : Square, Named {
    Tile() : Square(2) {}
    ~Tile() override { println("~Tile"); }
    const char* label() const override { return "tile"; }
};

int main()
{
    Vec<Shape*> shapes;
    shapes.push(new Square(3));
    shapes.push(new Tile());
    for (size_t i = 0; i < shapes.len(); ++i) {
        Shape* s = *shapes.nth(i).unwrap();
        println("{} {}", s->name(), s->area());
    }
    Named* named = new Tile();
    println("{}", named->label());
    delete named;
    for (size_t i = 0; i < shapes.len(); ++i)
        delete *shapes.nth(i).unwrap();
    shapes.clear();
    return 0;
}
