// A program that uses the unwinder: it walks its own stack with
// _Unwind_Backtrace from a frame of 4 KiB (on 32-bit ARM a long compact
// entry, whose personality routine is freestd's) and must get through that
// frame to its caller. Its clean-up and noexcept function name what freestd
// stands in for, so the unwinder's own definitions must take their place.
#include <io/print>
#include <unwind.h>

namespace {

// The functions whose frames the walk looks for, and whether it saw them.
struct Walk {
    _Unwind_Ptr wanted[2];
    bool seen[2];
};

_Unwind_Reason_Code look(_Unwind_Context* context, void* argument)
{
    Walk* walk = static_cast<Walk*>(argument);
    _Unwind_Ptr start = _Unwind_GetRegionStart(context);
    for (int i = 0; i < 2; ++i)
        walk->seen[i] = walk->seen[i] || start == walk->wanted[i];
    // NOTE: The walk ends at the caller. On 32-bit ARM, going on would call
    // the caller's personality routine (the clean-up makes it
    // __gxx_personality_v0, which freestd has only as a null object).
    return walk->seen[1] ? _URC_END_OF_STACK : _URC_NO_REASON;
}

// A function's address as the unwinder gives a region's start: for Thumb
// code without the lowest bit, which marks the instruction set.
_Unwind_Ptr start_of(void (*function)(Walk&))
{
    _Unwind_Ptr address = reinterpret_cast<_Unwind_Ptr>(function);
#if defined(__thumb__)
    address &= ~static_cast<_Unwind_Ptr>(1);
#endif
    return address;
}

struct Closer {
    const char* name;
    ~Closer() { println("{} closed", name); }
};

} // namespace

// Neither noexcept nor with a clean-up, so that on 32-bit ARM its entry is a
// compact one, not __gxx_personality_v0's.
__attribute__((noinline)) void walk_from_big_frame(Walk& walk)
{
    char line[4096];
    format_to(line, sizeof line, "walking");
    _Unwind_Backtrace(look, &walk);
    println("{}", static_cast<const char*>(line));
}

__attribute__((noinline)) void caller(Walk& walk)
{
    Closer file{"file"};
    println("calling");
    walk_from_big_frame(walk);
}

void report(const Walk& walk) noexcept
{
    println("frames seen: {} {}", walk.seen[0], walk.seen[1]);
}

int main()
{
    Walk walk{{start_of(walk_from_big_frame), start_of(caller)}, {false, false}};
    caller(walk);
    report(walk);
    return 0;
}
