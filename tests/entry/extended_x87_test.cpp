// The extended arithmetic against the x87 unit, which computes the same format in
// hardware: every operation, bit for bit, over operands as the formulas see them and over
// the cases that break a software arithmetic.
//
// MACHCALC_DIFFERENTIAL_PAIRS sets the operand pairs per operation (default 200000).
#if defined(__x86_64__)

#include "entry/binary128.h"
#include "entry/extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace machcalc::arith {
namespace {

std::uint64_t pairs_per_operation() {
    const char* text = std::getenv("MACHCALC_DIFFERENTIAL_PAIRS");
    return text ? std::strtoull(text, nullptr, 10) : 200000;
}

// ---- The x87 side.

std::uint16_t x87_control_word() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}
void set_x87_control_word(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

long double x87_square_root(long double x) {
    asm("fsqrt" : "+t"(x));
    return x;
}

// The x87 number's fields, as an Extended holds them.
Extended from_x87(long double x) {
    std::uint64_t significand = 0;
    std::uint16_t sign_and_exponent = 0;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&sign_and_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    const bool negative = sign_and_exponent >> 15;
    const int biased = sign_and_exponent & 0x7FFF;
    if (biased == 0x7FFF) {
        return significand == 1ULL << 63 ? Extended::infinity(negative) : Extended::nan(negative, significand);
    }
    if (significand == 0) return Extended::zero(negative);
    std::int32_t exponent = (biased == 0 ? 1 : biased) - 16383;  // a subnormal's exponent is the smallest
    const int leading = std::countl_zero(significand);
    return Extended::finite(negative, exponent - leading, significand << leading);
}

std::string describe(Extended x) {
    char text[96];
    std::snprintf(text, sizeof text, "%s%s exponent %d significand %016llx", x.negative() ? "-" : "+",
                  x.is_nan() ? "NaN" : x.is_infinity() ? "inf" : x.is_zero() ? "0" : "", x.exponent(),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

std::string describe(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%a (%016llx)", x, static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
    return text;
}

// ---- Operands: each number as both sides hold it.

struct Number {
    Extended ours;
    long double x87;
};

Number number(double d) { return {d, static_cast<long double>(d)}; }
Number number(float f) { return {f, static_cast<long double>(f)}; }

// An x87 number from its fields (exponent of the normalised value, 64-bit significand
// with its top bit set). Below the normal range the x87 holds it as a subnormal, which
// has fewer bits: those it cannot hold are cleared, so that both sides hold one number.
Number number(bool negative, int exponent, std::uint64_t significand) {
    const int lost = std::clamp(Extended::kMinExponent - exponent, 0, 63);
    significand &= ~0ULL << lost;
    const std::uint64_t x87_significand = significand >> lost;
    const int biased = lost ? 0 : exponent + 16383;
    long double x = 0;
    const std::uint16_t sign_and_exponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased);
    std::memcpy(&x, &x87_significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &sign_and_exponent, 2);
    return {Extended::finite(negative, exponent, significand), x};
}

class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t bits() { return random_(); }
    int between(int low, int high) { return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1)); }
    bool coin() { return random_() & 1; }

    double make_double(bool negative, int exponent, std::uint64_t fraction) {
        return std::bit_cast<double>((negative ? 1ULL << 63 : 0) | static_cast<std::uint64_t>(exponent + 1023) << 52 |
                                     (fraction & ((1ULL << 52) - 1)));
    }
    // A double of the magnitudes the formulas see.
    double ordinary() { return make_double(coin(), between(-30, 30), bits()); }
    float ordinary_single() { return static_cast<float>(ordinary()); }

    // Special values and the ends of the double range.
    double special() {
        switch (between(0, 9)) {
            case 0: return 0.0;
            case 1: return -0.0;
            case 2: return std::bit_cast<double>(0x7FF0000000000000ULL | (coin() ? 1ULL << 63 : 0));
            case 3: return std::bit_cast<double>(0x7FF8000000000000ULL | (coin() ? 1ULL << 63 : 0));
            case 4: return std::bit_cast<double>(0x7FF0000000000000ULL | (bits() & 0x800FFFFFFFFFFFFFULL) | 1);  // any NaN
            case 5: return make_double(coin(), 1023, bits() | 0xFFFFFFFFFFF00ULL);  // near the largest
            case 6: return std::bit_cast<double>((coin() ? 1ULL << 63 : 0) | (bits() >> between(12, 63)));  // subnormal
            case 7: return make_double(coin(), -1022, bits() >> between(40, 63));  // smallest normals
            case 8: return static_cast<double>(between(-3, 3));
            default: return make_double(coin(), between(-1022, 1023), bits());
        }
    }

    // An extended number with all 64 bits, which no double reaches: near the x87's
    // smallest numbers (its subnormals included), or with an exponent whose double or
    // half lands there or past the largest.
    Number extended_near_underflow() {
        return number(coin(), Extended::kMinExponent + between(-63, 64), bits() | 1ULL << 63);
    }
    Number extended_half_range() {
        const int exponent = between(8120, 8260);
        return number(coin(), coin() ? exponent : -exponent, bits() | 1ULL << 63);
    }

    // A pair from one of the classes, chosen by i.
    void pair(std::uint64_t i, Number& a, Number& b) {
        switch (i % 13) {
            case 0: {  // any doubles
                a = number(std::bit_cast<double>(bits()));
                b = number(std::bit_cast<double>(bits()));
                return;
            }
            case 1: {  // any singles
                a = number(std::bit_cast<float>(static_cast<std::uint32_t>(bits())));
                b = number(std::bit_cast<float>(static_cast<std::uint32_t>(bits())));
                return;
            }
            case 2: a = number(ordinary()); b = number(ordinary()); return;
            case 3: a = number(ordinary_single()); b = number(coin() ? ordinary() : ordinary_single()); return;
            case 4: {  // the second a shifted copy, or 1 ± 2^-k: halfway cases, ties, lost bits
                const double x = ordinary();
                a = number(x);
                if (coin()) {
                    const int exponent = std::max(-1074, std::ilogb(x) - between(0, 130));
                    b = number(make_double(coin(), std::max(exponent, -1022), bits()));
                } else {
                    const double k = std::ldexp(1.0, -between(8, 16));
                    b = number(std::ldexp(coin() ? 1.0 + k : 1.0 - k, between(-2, 2)) * (coin() ? 1 : -1));
                }
                return;
            }
            case 5: {  // significands near all ones and near one: carries out of the significand
                const std::uint64_t top = (1ULL << 52) - 1 - (bits() % 4);
                a = number(make_double(coin(), between(-4, 4), coin() ? top : bits() % 4));
                b = number(make_double(coin(), between(-4, 4), coin() ? top : bits() % 4));
                return;
            }
            case 6: {  // nearly or exactly equal: cancellation
                const double x = ordinary();
                const std::uint64_t nudge = bits() % 5;
                a = number(x);
                b = number(std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) + nudge - 2));
                return;
            }
            case 7: {  // tiny and subnormal doubles, with each other or with ordinary ones
                a = number(std::bit_cast<double>((coin() ? 1ULL << 63 : 0) | (bits() >> between(1, 63)) % (1ULL << 60)));
                b = number(coin() ? ordinary() : std::bit_cast<double>(bits() >> between(2, 12)));
                return;
            }
            case 8: {  // large: products and quotients past the double range
                a = number(make_double(coin(), between(900, 1023), bits()));
                b = number(coin() ? make_double(coin(), between(-1022, 1023), bits()) : ordinary());
                return;
            }
            case 10: {  // sums and differences into the subnormals, products and quotients by ordinary numbers
                a = extended_near_underflow();
                b = coin() ? extended_near_underflow() : number(make_double(coin(), between(-70, 70), bits()));
                return;
            }
            case 11: {  // nearly equal near the smallest normal: cancellation into the subnormals
                a = extended_near_underflow();
                const Extended& x = a.ours;
                b = number(coin(), x.exponent(),
                           (x.significand() + static_cast<std::uint64_t>(between(-3, 3)) * 1024) | 1ULL << 63);
                return;
            }
            case 12: a = extended_half_range(); b = extended_half_range(); return;  // products past either end
            default: a = number(special()); b = number(coin() ? special() : ordinary()); return;
        }
    }

private:
    std::mt19937_64 random_;
};

// ---- The comparison.

class ExtendedVersusX87 : public ::testing::Test {
protected:
    // 64-bit significand, round to nearest, every exception masked.
    void SetUp() override {
        saved_ = x87_control_word();
        set_x87_control_word(0x037F);
    }
    void TearDown() override { set_x87_control_word(saved_); }

    struct Tally {
        const char* operation;
        std::uint64_t pairs = 0;
        std::uint64_t differences = 0;
    };

    // Our result against the x87's, and both narrowed to double and to single.
    static void compare(Tally& tally, const Extended& ours, long double x87, const std::string& operands) {
        const Extended expected = from_x87(x87);
        const double ours_double = ours.to_double(), x87_double = static_cast<double>(x87);
        const float ours_single = ours.to_single(), x87_single = static_cast<float>(x87);
        const bool same = ours == expected &&
                          std::bit_cast<std::uint64_t>(ours_double) == std::bit_cast<std::uint64_t>(x87_double) &&
                          std::bit_cast<std::uint32_t>(ours_single) == std::bit_cast<std::uint32_t>(x87_single);
        if (!same && ++tally.differences <= 10)
            ADD_FAILURE() << tally.operation << " of " << operands << ": ours " << describe(ours) << ", x87 "
                          << describe(expected) << "; as doubles " << describe(ours_double) << " and "
                          << describe(x87_double);
    }

    static void report(const Tally& tally) {
        std::printf("x87 differential: %-16s %llu pairs, %llu differences\n", tally.operation,
                    static_cast<unsigned long long>(tally.pairs), static_cast<unsigned long long>(tally.differences));
        EXPECT_EQ(tally.differences, 0u) << tally.operation;
    }

    template <class Ours, class X87>
    static void binary(const char* operation, std::uint64_t seed, Ours ours, X87 x87) {
        Tally tally{operation};
        Operands operands(seed);
        const std::uint64_t count = pairs_per_operation();
        for (std::uint64_t i = 0; i < count; ++i) {
            Number a, b;
            operands.pair(i, a, b);
            if (i % 20 == 19) std::swap(a, b);
            compare(tally, ours(a.ours, b.ours), x87(a.x87, b.x87), describe(a.ours) + " and " + describe(b.ours));
            ++tally.pairs;
        }
        report(tally);
    }

private:
    std::uint16_t saved_ = 0;
};

TEST_F(ExtendedVersusX87, Sum) {
    binary("sum", 1, [](Extended a, Extended b) { return a + b; },
           [](long double a, long double b) { return a + b; });
}

TEST_F(ExtendedVersusX87, Difference) {
    binary("difference", 2, [](Extended a, Extended b) { return a - b; },
           [](long double a, long double b) { return a - b; });
}

TEST_F(ExtendedVersusX87, Product) {
    binary("product", 3, [](Extended a, Extended b) { return a * b; },
           [](long double a, long double b) { return a * b; });
}

TEST_F(ExtendedVersusX87, Quotient) {
    binary("quotient", 4, [](Extended a, Extended b) { return a / b; },
           [](long double a, long double b) { return a / b; });
}

// As arith::product multiplies several factors: every partial product rounded to 64 bits.
TEST_F(ExtendedVersusX87, ProductOfFourFactors) {
    Tally tally{"four factors"};
    Operands operands(5);
    const std::uint64_t count = pairs_per_operation();
    for (std::uint64_t i = 0; i < count; ++i) {
        Number a, b, c, d;
        operands.pair(i, a, b);
        operands.pair(i + 3, c, d);
        long double x87 = a.x87;
        x87 = x87 * b.x87;
        x87 = x87 * c.x87;
        x87 = x87 * d.x87;
        compare(tally, a.ours * b.ours * c.ours * d.ours, x87,
                describe(a.ours) + ", " + describe(b.ours) + ", " + describe(c.ours) + ", " + describe(d.ours));
        ++tally.pairs;
    }
    report(tally);
}

// Of doubles and singles, of the sums of squares the formulas take roots of, of exact
// squares and their neighbours.
TEST_F(ExtendedVersusX87, SquareRoot) {
    Tally tally{"square root"};
    Operands operands(6);
    const std::uint64_t count = pairs_per_operation();
    for (std::uint64_t i = 0; i < count; ++i) {
        Number a, b;
        operands.pair(i, a, b);
        Number x = a;
        switch (i % 4) {
            case 1: x = {a.ours * a.ours + b.ours * b.ours, a.x87 * a.x87 + b.x87 * b.x87}; break;
            case 2: {
                const std::uint64_t root = operands.bits() >> operands.between(32, 63);
                const std::uint64_t square = root * root + static_cast<std::uint64_t>(operands.between(-1, 1));
                if (square == 0 || square == ~0ULL) break;
                const int leading = std::countl_zero(square);
                x = number(false, 63 - leading, square << leading);
                break;
            }
            case 3: x = {a.ours * b.ours, a.x87 * b.x87}; break;
            default: break;
        }
        compare(tally, square_root(x.ours), x87_square_root(x.x87), describe(x.ours));
        ++tally.pairs;
    }
    report(tally);
}

// Narrowing of extended numbers with all 64 bits, about the double and single ranges'
// ends and with the bits below the cut a half, just under or just over it.
TEST_F(ExtendedVersusX87, Narrowing) {
    Tally tally{"narrowing"};
    Operands operands(7);
    const std::uint64_t count = pairs_per_operation();
    for (std::uint64_t i = 0; i < count; ++i) {
        int exponent = 0;
        switch (i % 6) {
            case 0: exponent = operands.between(-1100, 1100); break;
            case 1: exponent = operands.between(-1080, -1018); break;
            case 2: exponent = operands.between(1020, 1024); break;
            case 3: exponent = operands.between(-155, -122); break;
            case 4: exponent = operands.between(124, 128); break;
            default: exponent = operands.between(-40, 40); break;
        }
        std::uint64_t significand = operands.bits() | 1ULL << 63;
        if (operands.coin()) {
            const int cut = operands.between(1, 63);  // the bits below `cut` are a half, ± 1
            const std::uint64_t half = 1ULL << (cut - 1);
            significand = (significand & ~((half << 1) - 1)) | half;
            significand += static_cast<std::uint64_t>(operands.between(-1, 1));
            if (operands.coin()) significand |= ~((half << 1) - 1);  // all ones above: the carry
            significand |= 1ULL << 63;
        }
        const Number x = number(operands.coin(), exponent, significand);
        compare(tally, x.ours, x.x87, describe(x.ours));
        ++tally.pairs;
    }
    report(tally);
}

// Binary128 rounded to the extended format, against libgcc's conversion of __float128 to
// long double, which rounds correctly, subnormals included: binary128 numbers of every
// exponent, those about the x87's smallest and largest most, with the 49 bits below the
// cut a half, just under or just over it.
TEST_F(ExtendedVersusX87, RoundingFromBinary128) {
    Tally tally{"from binary128"};
    Operands operands(8);
    const std::uint64_t count = pairs_per_operation();
    constexpr int kCut = binary128::kFractionBits - 63;
    for (std::uint64_t i = 0; i < count; ++i) {
        int biased = 0;
        switch (i % 5) {
            case 0: biased = operands.between(0, binary128::kBiasedLimit); break;
            case 1: biased = 0; break;
            case 2: biased = operands.between(1, 3); break;
            case 3: biased = operands.between(binary128::kBiasedLimit - 3, binary128::kBiasedLimit - 1); break;
            default: biased = operands.between(16383 - 40, 16383 + 40); break;
        }
        Uint128 fraction = (static_cast<Uint128>(operands.bits()) << 64 | operands.bits()) &
                           ((static_cast<Uint128>(1) << binary128::kFractionBits) - 1);
        if (biased == 0) fraction >>= operands.between(0, 111);
        if (operands.coin()) {
            const Uint128 half = static_cast<Uint128>(1) << (kCut - 1);
            fraction = (fraction & ~((half << 1) - 1)) | half;
            fraction += static_cast<Uint128>(static_cast<std::int64_t>(operands.between(-1, 1)));
            fraction &= (static_cast<Uint128>(1) << binary128::kFractionBits) - 1;
        }
        const Uint128 bits = static_cast<Uint128>(operands.coin()) << 127 |
                             static_cast<Uint128>(biased) << binary128::kFractionBits | fraction;
        const binary128::quad y = std::bit_cast<binary128::quad>(bits);
        char operand[48];
        std::snprintf(operand, sizeof operand, "binary128 %016llx%016llx",
                      static_cast<unsigned long long>(bits >> 64), static_cast<unsigned long long>(bits));
        compare(tally, binary128::nearest_extended(y), static_cast<long double>(y), operand);
        ++tally.pairs;
    }
    report(tally);
}

}  // namespace
}  // namespace machcalc::arith

#endif
