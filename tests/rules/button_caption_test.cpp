#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/button_caption.h"

namespace machcalc {
namespace {

using enum Control;

// A measure that fits a caption of up to `limit` bytes, recording the widths asked for.
struct Measure {
    std::size_t limit;
    std::vector<int> widths;
    TextFits fits() {
        return [this](std::string_view text, int width) {
            widths.push_back(width);
            return text.size() <= limit;
        };
    }
};

TEST(ButtonCaptionTest, KeepsACaptionThatFitsOnOneLine) {
    Measure measure{100, {}};
    EXPECT_EQ(button_caption(spec_of(长方体计算按钮), "\n", measure.fits()), "计算");
    // The button's frame takes 8 of its 72 pixels.
    EXPECT_EQ(measure.widths, std::vector<int>{64});
}

// The ramp page's button is 48 pixels wide and 80 high, its caption in a 32-pixel face.
TEST(ButtonCaptionTest, StacksACaptionTooWideOneCharacterALine) {
    Measure measure{0, {}};
    EXPECT_EQ(button_caption(spec_of(按钮2), "\r\n", measure.fits()), "计\r\n算");
    EXPECT_EQ(measure.widths, std::vector<int>{40});
    EXPECT_EQ(button_caption(spec_of(按钮2), "\n", measure.fits()), "计\n算");
}

}  // namespace
}  // namespace machcalc
