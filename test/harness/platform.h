#pragma once

// What the harness's own sources share: its text helpers, and the routines
// that differ between a hosted target (hosted.cpp) and bare metal
// (bare_metal.cpp).

#include "harness.h"

namespace harness {

Text format_text(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// Appends bytes to b, keeping a terminating zero after them.
void append(Bytes& b, const char* data, size_t len);

// Writes the harness's own report to standard output.
void say(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// The running case and row, quoted, for a report of a crash.
Text running_case();

// Turns on, or back off, the report on standard error that names the running
// case when a signal kills the program.
void name_crashes(bool on);

} // namespace harness
