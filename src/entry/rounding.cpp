#include "entry/rounding.h"

#include <cmath>

#include "entry/arithmetic.h"

namespace machcalc {

double round_to(double value, int places) {
    if (value == 0.0) return value;
    double p = 1.0;
    for (int k = 0; k < places; ++k) p *= 10.0;
    const double y = arith::product(std::fabs(value), p);
    // The nudge is added in double precision; for a single and 3 or 4 places it
    // never changes the outcome, but it belongs to the rule.
    double integer_part = 0.0;
    const double fraction = std::modf(y + 1e-12, &integer_part);
    if (fraction >= 0.5) integer_part += 1.0;
    return std::copysign(arith::quotient(integer_part, p), value);
}

}  // namespace machcalc
