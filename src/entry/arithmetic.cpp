#include "entry/arithmetic.h"

#include <fpu_control.h>

namespace machcalc::arith {

void set_extended_precision_mode() {
    fpu_control_t word = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM |
                         _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(word);
}

}  // namespace machcalc::arith
