#include "triangle/solve.h"

#include <iterator>
#include <utility>

#include "entry/arithmetic.h"
#include "window/result.h"
#include "entry/rounding.h"

namespace machcalc {
namespace {

using enum TriangleQuantity;

// (x × π) ÷ 180: multiplied first.
double radians(float degrees) { return arith::quotient(arith::product(degrees, arith::kTenDecimalPi), 180.0); }

// (r ÷ π) × 180: divided first.
float degrees(float radians) { return to_single(arith::product(arith::quotient(radians, arith::kTenDecimalPi), 180.0)); }

float complement(float angle) { return to_single(arith::difference(90.0, angle)); }

float tangent(float angle) { return to_single(arith::tan(radians(angle))); }

// The leg next to an angle, from the hypotenuse: the cosine enters the product unnarrowed.
float adjacent_leg(float angle, float hypotenuse) {
    return to_single(arith::product(arith::cos(radians(angle)), hypotenuse));
}

// √(a × a + b × b), the sum narrowed before the root.
float hypotenuse(float a, float b) {
    const float s = to_single(arith::sum(arith::product(a, a), arith::product(b, b)));
    return to_single(arith::sqrt(s));
}

// √(c × c − leg × leg), the difference narrowed before the root.
float other_leg(float hypotenuse, float leg) {
    const float s = to_single(arith::difference(arith::product(hypotenuse, hypotenuse), arith::product(leg, leg)));
    return to_single(arith::sqrt(s));
}

// α, whose tangent is a ÷ b; the arctangent is narrowed in radians first.
float alpha_from_legs(float a, float b) {
    const float r = to_single(arith::atan(arith::quotient(a, b)));
    return degrees(r);
}

void from_sides_a_b(TriangleValues& v) {
    v[SideC] = hypotenuse(v[SideA], v[SideB]);
    v[Alpha] = alpha_from_legs(v[SideA], v[SideB]);
    v[Beta] = complement(v[Alpha]);
}

void from_sides_a_c(TriangleValues& v) {
    v[SideB] = other_leg(v[SideC], v[SideA]);
    v[Alpha] = alpha_from_legs(v[SideA], v[SideB]);
    v[Beta] = complement(v[Alpha]);
}

void from_side_a_alpha(TriangleValues& v) {
    const float t = tangent(v[Alpha]);
    v[SideB] = to_single(arith::quotient(v[SideA], t));
    v[SideC] = hypotenuse(v[SideA], v[SideB]);
    v[Beta] = complement(v[Alpha]);
}

void from_side_a_beta(TriangleValues& v) {
    v[Alpha] = complement(v[Beta]);
    const float t = tangent(v[Alpha]);
    v[SideB] = to_single(arith::quotient(v[SideA], t));
    v[SideC] = hypotenuse(v[SideA], v[SideB]);
}

void from_sides_b_c(TriangleValues& v) {
    v[SideA] = other_leg(v[SideC], v[SideB]);
    v[Alpha] = alpha_from_legs(v[SideA], v[SideB]);
    v[Beta] = complement(v[Alpha]);
}

// The one conversion that divides by 180 before multiplying by π, and the tangent
// enters the product unnarrowed.
void from_side_b_alpha(TriangleValues& v) {
    const double alpha_radians = arith::product(arith::quotient(v[Alpha], 180.0), arith::kTenDecimalPi);
    v[SideA] = to_single(arith::product(arith::tan(alpha_radians), v[SideB]));
    v[SideC] = hypotenuse(v[SideA], v[SideB]);
    v[Beta] = complement(v[Alpha]);
}

void from_side_b_beta(TriangleValues& v) {
    const float t = tangent(v[Beta]);
    v[SideA] = to_single(arith::quotient(v[SideB], t));
    v[SideC] = hypotenuse(v[SideA], v[SideB]);
    v[Alpha] = complement(v[Beta]);
}

void from_side_c_alpha(TriangleValues& v) {
    v[SideB] = adjacent_leg(v[Alpha], v[SideC]);
    v[SideA] = other_leg(v[SideC], v[SideB]);
    v[Beta] = complement(v[Alpha]);
}

void from_side_c_beta(TriangleValues& v) {
    v[Alpha] = complement(v[Beta]);
    v[SideB] = adjacent_leg(v[Alpha], v[SideC]);
    v[SideA] = other_leg(v[SideC], v[SideB]);
}

using Chain = void (*)(TriangleValues&);

constexpr std::pair<KnownPair, Chain> kChains[] = {
    {KnownPair::SideASideB, from_sides_a_b},   {KnownPair::SideASideC, from_sides_a_c},
    {KnownPair::SideAAlpha, from_side_a_alpha}, {KnownPair::SideABeta, from_side_a_beta},
    {KnownPair::SideBSideC, from_sides_b_c},   {KnownPair::SideBAlpha, from_side_b_alpha},
    {KnownPair::SideBBeta, from_side_b_beta},  {KnownPair::SideCAlpha, from_side_c_alpha},
    {KnownPair::SideCBeta, from_side_c_beta},
};

// One line per target, in the page's order of the quantities; leg a is written with
// the Greek letter, as the page's captions do.
constexpr ResultFormat kResultFormats[] = {
    {Control::三角函数计算标签, "直角边长α= ", " (mm)", 3},
    {Control::三角函数计算标签, "直角边长b= ", " (mm)", 3},
    {Control::三角函数计算标签, "直角边长c= ", " (mm)", 3},
    {Control::三角函数计算标签, "角度α= ", " °", 3},
    {Control::三角函数计算标签, "角度β= ", " °", 3},
};
static_assert(std::size(kResultFormats) == kTriangleQuantityCount);

}  // namespace

TriangleValues complete_triangle(KnownPair pair, TriangleValues values) {
    for (const auto& [known, chain] : kChains)
        if (known == pair) chain(values);
    return values;
}

void solve_triangle(Toolkit& toolkit, const SolveRequest& request) {
    const TriangleValues solved = complete_triangle(request.pair, request.values);
    write_result(toolkit, kResultFormats[index_of(request.target)], solved[request.target]);
}

}  // namespace machcalc
