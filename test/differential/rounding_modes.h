#pragma once

// The four rounding modes of <fenv.h>, by the names that the tests give them
// on their command lines and in their reports.

#include <fenv.h>

struct RoundingMode {
    const char* name;
    int mode;
};

inline const RoundingMode rounding_modes[] = {
    {"to-nearest", FE_TONEAREST},
    {"upward", FE_UPWARD},
    {"downward", FE_DOWNWARD},
    {"toward-zero", FE_TOWARDZERO},
};
