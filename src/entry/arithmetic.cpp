#include "entry/arithmetic.h"

#include <cstdint>

namespace machcalc::arith {

void set_extended_precision_mode() {
    // 64-bit significand, round to nearest, every exception masked. Loaded directly
    // into the x87 unit, so that the Linux and the Windows build start alike.
    const std::uint16_t word = 0x037F;
    asm volatile("fldcw %0" : : "m"(word));
}

}  // namespace machcalc::arith
