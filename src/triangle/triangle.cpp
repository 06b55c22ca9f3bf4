/*
 * Turns the triangle input into a request and solves it, or leaves everything unchanged.
 */
#include "triangle/triangle.h"

#include "triangle/classify.h"
#include "triangle/solve.h"

namespace machcalc {

void compute_triangle(Toolkit& toolkit) {
    if (const auto request = classify_triangle_input(toolkit)) solve_triangle(toolkit, *request);
}

}  // namespace machcalc
