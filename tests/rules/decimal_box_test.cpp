/*
 * Checks decimal_box_made_whole, which turns a box's text into its normalised form and moves the
 * selection with it, or returns none when the text needs no change.
 */
#include "rules/decimal_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace machcalc {
namespace {

struct WholeCase {
    std::string_view text;
    TextSelection before;
    std::optional<std::string_view> whole;  // none: the text is already whole
    TextSelection after;
};

TEST(DecimalBoxMadeWholeTest, NormalisesTheTextAndClampsTheSelectionToItsLength) {
    // Traced: "123.45678" becomes "123.457", seven characters, so a selection of {2, 9} clamps to
    // {2, 7}. "0" becomes "", so a caret at 1 clamps to {0, 0}.
    const WholeCase cases[] = {
        {"123.45678", {2, 9}, "123.457", {2, 7}},
        {"123.45678", {9, 9}, "123.457", {7, 7}},
        {"12.50", {0, 2}, "12.5", {0, 2}},
        {"0", {1, 1}, "", {0, 0}},
        {"100", {0, 3}, std::nullopt, {}},
        {"1e39", {4, 4}, std::nullopt, {}},
    };
    for (const WholeCase& c : cases) {
        const std::optional<WholeText> made = decimal_box_made_whole(c.text, c.before);
        ASSERT_EQ(made.has_value(), c.whole.has_value()) << c.text;
        if (!made) continue;
        EXPECT_EQ(made->text, *c.whole) << c.text;
        EXPECT_EQ(made->selection, c.after) << c.text;
    }
}

}  // namespace
}  // namespace machcalc
