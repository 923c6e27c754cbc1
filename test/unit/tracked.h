#pragma once

// An element type that counts its copies, moves and destructions, so that a
// container that loses, doubles or leaks an element shows it.

struct TrackedCounts {
    int copies;
    int moves;
    int destroyed;
    int live;
};

struct Tracked {
    static inline TrackedCounts counts = {0, 0, 0, 0};

    int value;

    static void reset() { counts = TrackedCounts{0, 0, 0, 0}; }

    explicit Tracked(int v) : value(v) { ++counts.live; }
    Tracked() : Tracked(0) {}
    Tracked(const Tracked& other) : value(other.value)
    {
        ++counts.copies;
        ++counts.live;
    }
    Tracked(Tracked&& other) : value(other.value)
    {
        other.value = -1;
        ++counts.moves;
        ++counts.live;
    }
    Tracked& operator=(const Tracked& other)
    {
        value = other.value;
        ++counts.copies;
        return *this;
    }
    Tracked& operator=(Tracked&& other)
    {
        value = other.value;
        other.value = -1;
        ++counts.moves;
        return *this;
    }
    ~Tracked()
    {
        ++counts.destroyed;
        --counts.live;
    }
};
