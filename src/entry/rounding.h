#pragma once
// Singles, the positivity test and rounding to decimal places.

namespace machcalc {

// The double nearest to 1e-07: a value must be greater to count as positive.
inline constexpr double POSITIVE_MIN = 1e-07;

// The nearest single, ties to even; out-of-range magnitudes become infinity or zero.
inline float to_single(double value) { return static_cast<float>(value); }

// True when the single, widened exactly, is greater than POSITIVE_MIN.
inline bool is_positive(float value) { return static_cast<double>(value) > POSITIVE_MIN; }

// The value rounded to the given number of decimal places, halves away from zero.
double round_to(double value, int places);

}  // namespace machcalc
