#pragma once
// The number types of transcendental.cpp, shared with its generated constant tables
// (transcendental_constants.h).

namespace machcalc::arith::binary128 {

// Binary128, done in software by the compiler's support library: every operation is
// correctly rounded, so it gives the same bits on every build.
__extension__ typedef __float128 quad;

// A binary128 constant as the exact sum of its leading 64 bits and the rest: no rounding,
// at compile time or at run time, can enter it.
constexpr quad q(long double high, double low) { return static_cast<quad>(high) + static_cast<quad>(low); }

// An unevaluated sum hi + lo with |lo| ≤ half an ulp of hi: about 226 bits, for the
// careful evaluations.
struct Wide {
    quad hi;
    quad lo;
};

}  // namespace machcalc::arith::binary128
