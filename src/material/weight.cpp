/*
 * Turns a weight formula's product into kilograms and writes the weight line, three decimal
 * places, into a result label.
 */
#include "material/weight.h"

#include "entry/arithmetic.h"
#include "entry/rounding.h"

namespace machcalc::weight {

float kilograms(double product) { return to_single(arith::quotient(product, 1000000.0)); }

void write_weight(Toolkit& toolkit, Control label, float weight) {
    write_result(toolkit, {label, kLinePrefix, kLineSuffix, 3}, weight);
}

}  // namespace machcalc::weight
