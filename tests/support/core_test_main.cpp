#include <gtest/gtest.h>

#include "entry/arithmetic.h"

// The calculations run in the floating-point mode the program sets at start-up.
int main(int argc, char** argv) {
    machcalc::arith::set_extended_precision_mode();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
