#pragma once
// tan, cos and atan of extended numbers, each result the extended number nearest the
// true value.
//
// The C runtimes the program is built against disagree in the last bits of tanl, cosl
// and atanl, often enough that a result rounded to a double differs between builds. So
// the formulas use these instead: one implementation for every build, made only of
// binary128 additions, multiplications, divisions, comparisons and conversions, which
// are correctly rounded in software and give the same bits everywhere.
#include "entry/extended.h"

//
// NaN and ±∞ give NaN for tan and cos; atan(±∞) is ±π/2. tan and cos reduce angles
// exactly up to 2^36 rad (6.9 × 10^10); beyond that they give NaN rather than a value
// they cannot vouch for.

namespace machcalc::arith {

Extended tan_extended(Extended radians);
Extended cos_extended(Extended radians);
Extended atan_extended(Extended x);

// The slower, doubled-binary128 evaluations the functions above fall back on when
// their first result lies too close to a rounding boundary to be sure of. They give
// the same results for every argument; public so the tests can run them on any
// argument, not only on the few that need them.
Extended tan_extended_careful(Extended radians);
Extended cos_extended_careful(Extended radians);
Extended atan_extended_careful(Extended x);

}  // namespace machcalc::arith
