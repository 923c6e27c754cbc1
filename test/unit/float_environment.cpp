// The text of a double leaves the floating-point environment exactly as it
// found it: no status flag raised or cleared and nothing trapped, in every
// rounding mode, while the mode is still honoured.

#include <io/print>

#include <float.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "harness.h"

#if !defined(__SOFTFP__)
#include <fenv.h>

#include "../differential/rounding_modes.h"
#endif

namespace {

#if defined(__SOFTFP__)

TEST_CASE(no_flag_changes_while_doubles_are_written)
{
    harness::skip_case("soft float has no floating-point environment");
}

TEST_CASE(no_trap_fires_while_doubles_are_written)
{
    harness::skip_case("soft float has no floating-point environment");
}

#else

// Doubles of every kind (fractions that round, ties, whole numbers, huge and
// subnormal ones, infinities, NaNs) made from their bits, so that making them
// computes nothing. NaNs are quiet: an x87 unit (i686) raises "invalid" as
// it merely loads a signaling one.
constexpr size_t count = 3000;

struct Doubles {
    double values[count];

    Doubles()
    {
        const double chosen[] = {0.1, 0.5, 2.5, 420.0, 1e-7, 5e-7, 0.0000015, -0.0000025, 1e22, 1e300, 4.9e-324, -0.0};
        size_t n = sizeof chosen / sizeof chosen[0];
        memcpy(values, chosen, sizeof chosen);
        uint64_t state = 0x9e3779b97f4a7c15ull;
        for (size_t i = n; i < count; ++i) {
            state ^= state >> 12;
            state ^= state << 25;
            state ^= state >> 27;
            uint64_t bits = state * 0x2545f4914f6cdd1dull;
            // Most with a magnitude from 2^-30 to 2^70, the rest of any.
            if (i % 4 != 0)
                bits = (bits & 0x800fffffffffffffull) | (1023 - 30 + bits % 100) << 52;
            if ((bits >> 52 & 0x7ff) == 0x7ff)
                bits |= uint64_t{1} << 51;
            memcpy(&values[i], &bits, sizeof bits);
        }
    }
};

const Doubles doubles;

// The environment's flags, none raised or all that arithmetic raises
// (invalid, division by zero, overflow, underflow, inexact), raised here once.
// NOTE: Not through feraiseexcept, whose static form in AArch64's glibc
// refers to the stack guard of the dynamic loader, which a program built on
// freestd must not need.
struct Flags {
    fexcept_t none;
    fexcept_t all;
    int all_raised;

    Flags()
    {
        feclearexcept(FE_ALL_EXCEPT);
        fegetexceptflag(&none, FE_ALL_EXCEPT);
        volatile double zero = 0.0;
        volatile double one = 1.0;
        volatile double big = DBL_MAX;
        volatile double small = DBL_MIN;
        volatile double result = zero / zero;
        result = one / zero;
        result = big * big;
        result = small * small;
        (void)result;
        all_raised = fetestexcept(FE_ALL_EXCEPT);
        fegetexceptflag(&all, FE_ALL_EXCEPT);
        feclearexcept(FE_ALL_EXCEPT);
    }
};

TEST_CASE(no_flag_changes_while_doubles_are_written)
{
    Flags flags;
    if (flags.all_raised == 0)
        harness::skip_case("this floating-point unit keeps no status flags");
    // No flag raised, and flags raised before are kept.
    const struct {
        const fexcept_t* state;
        int raised;
    } before[] = {{&flags.none, 0}, {&flags.all, flags.all_raised}};
    for (const RoundingMode& mode : rounding_modes) {
        harness::Row label(mode.name);
        CHECK_EQ(fesetround(mode.mode), 0);
        for (const auto& start : before) {
            size_t changed = 0;
            size_t differ = 0;
            for (double d : doubles.values) {
                // NOTE: Made first: musl's snprintf computes in floating point.
                char expected[400];
                snprintf(expected, sizeof expected, "%f %f", d, d);
                fesetexceptflag(start.state, FE_ALL_EXCEPT);
                String text = Formatter<double>::fmt_to_str(d);
                char buf[400];
                format_to(buf, sizeof buf, "{} {}", d, text);
                changed += fetestexcept(FE_ALL_EXCEPT) != start.raised;
                differ += strcmp(buf, expected) != 0;
                text.clear();
            }
            CHECK_EQ(changed, 0u);
            CHECK_EQ(differ, 0u);
        }
    }
    fesetround(FE_TONEAREST);
    feclearexcept(FE_ALL_EXCEPT);
}

TEST_CASE(no_trap_fires_while_doubles_are_written)
{
#if !defined(__GLIBC__)
    harness::skip_case("only glibc has feenableexcept, which turns traps on");
#else
    // Every trap but, on an x87 unit (i686), underflow, which it signals as
    // it merely stores a subnormal double while that trap is on, as any copy
    // of one does (a caller's argument to printf included).
#if defined(__i386__) && !defined(__SSE2_MATH__)
    const int traps = FE_ALL_EXCEPT & ~FE_UNDERFLOW;
#else
    const int traps = FE_ALL_EXCEPT;
#endif
    if (feenableexcept(traps) == -1)
        harness::skip_case("this floating-point unit does not trap");
    fedisableexcept(traps);
    for (const RoundingMode& mode : rounding_modes) {
        harness::Row label(mode.name);
        fesetround(mode.mode);
        String expected;
        for (double d : doubles.values) {
            char line[400];
            snprintf(line, sizeof line, "%f\n", d);
            expected.push_str(line);
        }
        fesetround(FE_TONEAREST);
        harness::Outcome o = harness::in_child([&] {
            fesetround(mode.mode);
            feenableexcept(traps);
            for (double d : doubles.values)
                println("{}", d);
        });
        CHECK_EXIT(o, 0);
        CHECK_RANGE(o.out.data, o.out.len, expected.as_cstr(), expected.len());
        expected.clear();
    }
#endif
}

#endif

} // namespace

int main()
{
    return harness::run_enlisted();
}
