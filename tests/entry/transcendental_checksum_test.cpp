// tan, cos and atan give the same bits as the long double versions they replaced (commit
// 7b66ba8), over a million arguments each: checksums of the results, recorded by a
// throwaway program built against that commit with this same argument generator.
//
// MACHCALC_CHECKSUM_ARGUMENTS=10000 checks only the first 10^4 arguments, for slow
// emulators; any other value, or none, checks 10^6.
#include "entry/transcendental.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace machcalc::arith {
namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::int32_t between(std::uint64_t r, std::int32_t low, std::int32_t high) {  // inclusive
    return low + static_cast<std::int32_t>(r % static_cast<std::uint64_t>(high - low + 1));
}

// π/2 to 64 bits, truncated.
constexpr std::uint64_t kHalfPiSignificand = 0xC90FDAA22168C234ULL;

// The i-th argument, made with integers only; `top` is the exponent up to which the
// ordinary arguments reach (past 2^36 for tan and cos, past 2^100 for atan).
Extended argument(std::uint64_t i, std::int32_t top) {
    std::uint64_t state = i * 0x2545F4914F6CDD1DULL + 20261213;
    const std::uint64_t r0 = splitmix64(state), r1 = splitmix64(state), r2 = splitmix64(state);
    const bool negative = (r0 >> 63) != 0;
    const std::uint64_t random_significand = r1 | (1ULL << 63);
    switch (r0 % 16) {
        case 0: case 1: case 2: case 3: case 4:  // a full 64-bit significand
            return Extended::finite(negative, between(r2, -70, top), random_significand);
        case 5: case 6: case 7:  // a double widened
            return Extended::finite(negative, between(r2, -70, top), random_significand & ~0x7FFULL);
        case 8: case 9:  // a single widened
            return Extended::finite(negative, between(r2, -70, top), random_significand & ~0xFFFFFFFFFFULL);
        case 10: case 11: {  // next to a multiple of π/2: k·π/2 with k < 2^36, a few ulps off
            const int bits = between(r2, 1, 36);
            const std::uint64_t k = (r1 >> (64 - bits)) | 1;
            Uint128 p = static_cast<Uint128>(k) * kHalfPiSignificand;
            int exponent = 0;
            while (p >> 64) {
                p >>= 1;
                ++exponent;
            }
            std::uint64_t s = static_cast<std::uint64_t>(p);
            while (!(s >> 63)) {
                s <<= 1;
                --exponent;
            }
            const std::int64_t offset = static_cast<std::int64_t>((r2 >> 8) % 7) - 3;
            s += static_cast<std::uint64_t>(offset);
            if ((r2 >> 16) & 1) s &= ~0x7FFULL;  // as a double
            if (!(s >> 63)) s = 1ULL << 63;
            return Extended::finite(negative, exponent, s);
        }
        case 12:  // tiny, down to the smallest normal extended
            return Extended::finite(negative, between(r2, -16382, -70), random_significand);
        case 13:  // huge, up to the largest extended
            return Extended::finite(negative, between(r2, top, 16383), random_significand);
        case 14:  // special values and the ends of the range
            switch (r2 % 8) {
                case 0: return Extended::zero(negative);
                case 1: return Extended::infinity(negative);
                case 2: return Extended::nan(negative, 0);
                case 3: return Extended::finite(negative, 16383, ~0ULL);
                case 4: return Extended::finite(negative, -16382, 1ULL << 63);
                case 5: return Extended::finite(negative, 36, 1ULL << 63);
                case 6: return Extended::finite(negative, 35, ~0ULL);
                default: return Extended::finite(negative, 100, 1ULL << 63);
            }
        default: {  // small numbers with few bits
            const std::uint64_t bits = r1 >> (64 - between(r2, 1, 12));
            std::uint64_t s = bits | 1;
            int exponent = 63;
            while (!(s >> 63)) {
                s <<= 1;
                --exponent;
            }
            return Extended::finite(negative, exponent - between(r2 >> 32, 0, 16), s);
        }
    }
}

// FNV-1a over each result's kind, sign, exponent and significand.
class Checksum {
public:
    void add(Extended x) {
        const int kind = x.is_zero() ? 1 : x.is_infinity() ? 2 : x.is_nan() ? 3 : 0;
        const bool finite = kind == 0;
        add(static_cast<std::uint64_t>(kind), 1);
        add(x.negative(), 1);
        add(static_cast<std::uint32_t>(finite ? x.exponent() : 0), 4);
        add(finite || kind >= 2 ? x.significand() : 0, 8);
    }
    std::uint64_t value() const { return value_; }

private:
    void add(std::uint64_t bits, int bytes) {
        for (int b = 0; b < bytes; ++b) {
            value_ ^= (bits >> (8 * b)) & 0xFF;
            value_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

struct Recorded {
    const char* name;
    Extended (*function)(Extended);
    std::int32_t top;
    std::uint64_t first_ten_thousand;
    std::uint64_t first_million;
};

// As the program built against 7b66ba8 printed them.
const Recorded kRecorded[] = {
    {"tan", tan_extended, 40, 0xc3e8f6870028f870, 0xbc16c5412c21b0a6},
    {"cos", cos_extended, 40, 0xd4bdc927c72e7924, 0x6abf32ad19a8b580},
    {"atan", atan_extended, 110, 0x107ad624d50769b5, 0x46ff805f9bc0cdea},
};

std::uint64_t argument_count() {
    const char* text = std::getenv("MACHCALC_CHECKSUM_ARGUMENTS");
    return text && std::string(text) == "10000" ? 10000 : 1000000;
}

TEST(TranscendentalChecksum, SameBitsAsBefore) {
    const std::uint64_t count = argument_count();
    for (const Recorded& r : kRecorded) {
        Checksum sum;
        for (std::uint64_t i = 0; i < count; ++i) sum.add(r.function(argument(i, r.top)));
        const std::uint64_t expected = count == 10000 ? r.first_ten_thousand : r.first_million;
        std::printf("%s over %llu arguments: %016llx\n", r.name, static_cast<unsigned long long>(count),
                    static_cast<unsigned long long>(sum.value()));
        EXPECT_EQ(sum.value(), expected) << r.name;
    }
}

}  // namespace
}  // namespace machcalc::arith
