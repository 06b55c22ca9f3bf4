/*
 * Tables of clicks on the triangle page's 计算 button, each row holding the five box texts, the
 * checked target if any, and the notice and result label expected afterwards. The three constexpr
 * builders let a row state only what differs: a notice row or a silent row keeps the label at
 * kInitialLabel, and a line row has no notice and carries the full result line. The classification
 * table covers which notice the count of filled boxes and the target give, and the order in which
 * the boxes are checked. The right-angle table covers the 90° check, and the solution table takes
 * every known pair of a 3-4-5 triangle to each other target.
 */
#pragma once
// The triangle's case tables: the five boxes and the target, and the line or notice a
// click on 计算 gives, or neither. The core tests run them on the in-memory window, the
// command line's runner through machcalc-cli.
#include <array>
#include <optional>

#include "window/catalogue.h"

namespace machcalc::testing::triangle_table {

using enum Control;

// The label text the rows expect whenever no result line is written, that is, after a notice or
// after a click that shows nothing.
inline constexpr const char* kInitialLabel = "计算结果：";
// The notice for a count of filled boxes that cannot be solved, or for a target whose box is
// already filled: ThreeBoxes, FiveBoxes and TargetIsKnown all expect it.
inline constexpr const char* kWrongInput = "你输入的参数有误";

// Side a, side b, side c, angle α, angle β.
using BoxTexts = std::array<const char*, 5>;

// One click's inputs and its expected outcome. At most one of notice and line applies: a row built
// by notice() or silent() keeps the label at kInitialLabel.
struct ClickCase {
    const char* name;
    BoxTexts boxes;
    // std::nullopt leaves every target unchecked, which is when one or two filled boxes give
    // "请选择你要求的数" instead of a line.
    std::optional<Control> target;  // none checked yet
    const char* notice;             // nullptr: no notice
    const char* label;              // the result label afterwards
};

// A row expecting the given notice. The label stays at kInitialLabel, because a click that shows a
// notice writes no line.
constexpr ClickCase notice(const char* name, BoxTexts boxes, std::optional<Control> target, const char* text) {
    return {name, boxes, target, text, kInitialLabel};
}
// A row expecting neither a notice nor a line. For example, OneBoxWithTarget fills only side c and
// checks side a, and the click leaves everything as it was.
constexpr ClickCase silent(const char* name, BoxTexts boxes, std::optional<Control> target) {
    return {name, boxes, target, nullptr, kInitialLabel};
}
// The target is a plain Control here, because a line's form depends on which target is checked.
// The text is the whole expected label, for example "直角边长c= 5 (mm)" from sides 3 and 4.
constexpr ClickCase line(const char* name, BoxTexts boxes, Control target, const char* text) {
    return {name, boxes, target, nullptr, text};
}

// The rows fix the order of the value checks: side a before side b, while side c comes before side
// b (SideCBeforeSideB reports c's "abc" over b's "-1"). A valid c lets b's own notice through
// (SideBAfterSideC), and the c ≤ a and c ≤ b comparisons come after positivity. A box of only
// spaces counts as filled and reads as zero. An angle of 0.0000001 passes but 0.00000009 fails, so
// the positivity check has a threshold between those two values. A Chinese 。 and spaces inside a
// number read as an ordinary number, as in 1 000 and 2 000 giving 2236.07.
inline constexpr ClickCase kTriangleClassificationCases[] = {
    notice("AllEmpty", {"", "", "", "", ""}, std::nullopt, "请输入参数"),
    notice("AllEmptyWithTarget", {"", "", "", "", ""}, 直角边长c单选框, "请输入参数"),
    notice("OnlyAngles", {"", "", "", "30", "60"}, std::nullopt, kWrongInput),
    notice("OnlyAnglesWithTarget", {"", "", "", "30", "60"}, 直角边长a单选框, kWrongInput),
    notice("ThreeSidesBeforeTarget", {"3", "4", "5", "", ""}, std::nullopt, kWrongInput),
    notice("ThreeBoxes", {"3", "", "5", "", "53.13"}, 角度a单选框, kWrongInput),
    notice("FiveBoxes", {"3", "4", "5", "36.87", "53.13"}, 角度a单选框, kWrongInput),
    notice("ThreeBoxesOneOfSpaces", {"  ", "4", "5", "", ""}, 角度a单选框, kWrongInput),
    notice("TwoSidesBeforeTarget", {"3", "4", "", "", ""}, std::nullopt, "请选择你要求的数"),
    notice("OneBoxBeforeTarget", {"3", "", "", "", ""}, std::nullopt, "请选择你要求的数"),
    silent("OneBoxWithTarget", {"", "", "5", "", ""}, 直角边长a单选框),
    silent("OneBoxWithItsOwnTarget", {"", "", "5", "", ""}, 直角边长c单选框),
    silent("OneBadBoxWithTarget", {"", "abc", "", "", ""}, 角度b单选框),
    notice("TargetIsKnown", {"3", "4", "", "", ""}, 直角边长a单选框, kWrongInput),
    notice("TargetIsKnownAndValuesBad", {"0", "x", "", "", ""}, 直角边长b单选框, kWrongInput),
    notice("SideAFirst", {"0", "x", "", "", ""}, 直角边长c单选框, "直角边长α≤ 0或输入含有非数字字符"),
    notice("SideBAfterSideA", {"3", "x", "", "", ""}, 直角边长c单选框, "直角边长b≤ 0或输入含有非数字字符"),
    notice("SideCBeforeSideB", {"", "-1", "abc", "", ""}, 角度a单选框, "直角边长c≤ 0或输入含有非数字字符"),
    notice("SideBAfterSideC", {"", "-1", "5", "", ""}, 角度a单选框, "直角边长b≤ 0或输入含有非数字字符"),
    notice("SideCPositiveBeforeComparison", {"3", "", "-5", "", ""}, 直角边长b单选框,
           "直角边长c≤ 0或输入含有非数字字符"),
    notice("AlphaBeforeSideB", {"", "3", "", "0", ""}, 直角边长c单选框, "角度α≤ 0或输入含有非数字字符"),
    notice("BetaBeforeSideC", {"", "", "abc", "", "-2"}, 直角边长a单选框, "角度β≤ 0或输入含有非数字字符"),
    notice("SideABeforeBeta", {"x", "", "", "", "0"}, 直角边长c单选框, "直角边长α≤ 0或输入含有非数字字符"),
    notice("SideCEqualsSideA", {"5", "", "5", "", ""}, 直角边长b单选框, "直角边长c ≤直角边长α"),
    notice("SideCBelowSideA", {"6", "", "5", "", ""}, 角度b单选框, "直角边长c ≤直角边长α"),
    notice("SideCBelowSideB", {"", "5", "4", "", ""}, 直角边长a单选框, "直角边长c ≤ 直角边长b"),
    notice("SideCEqualsSideB", {"", "5", "5", "", ""}, 角度a单选框, "直角边长c ≤ 直角边长b"),
    notice("SpacesAreFilledAndZero", {"  ", "4", "", "", ""}, 直角边长c单选框, "直角边长α≤ 0或输入含有非数字字符"),
    notice("IdeographicSpaceIsFilledAndZero", {"", "4", "", "\u3000", ""}, 直角边长c单选框,
           "角度α≤ 0或输入含有非数字字符"),
    line("SmallestPositiveAnglePasses", {"", "1", "", "0.0000001", ""}, 直角边长c单选框, "直角边长c= 1 (mm)"),
    notice("AngleBelowThresholdFails", {"", "1", "", "0.00000009", ""}, 直角边长c单选框,
           "角度α≤ 0或输入含有非数字字符"),
    line("ChineseDecimalPoint", {"12。5", "30", "", "", ""}, 直角边长c单选框, "直角边长c= 32.5 (mm)"),
    line("SpacesInsideANumberAreRemoved", {"1 000", "2 000", "", "", ""}, 直角边长c单选框,
         "直角边长c= 2236.07 (mm)"),
};

// No right triangle has a second angle of 90° or more; the angle's own positivity
// check still comes first, and the range check runs right after it.
inline constexpr ClickCase kTriangleRightAngleCases[] = {
    notice("AlphaNinety", {"1", "", "", "90", ""}, 直角边长b单选框, "角度α≥ 90"),
    notice("AlphaObtuse", {"1", "", "", "120", ""}, 直角边长b单选框, "角度α≥ 90"),
    notice("AlphaInfinite", {"", "", "10", "1e39", ""}, 直角边长a单选框, "角度α≥ 90"),
    notice("BetaNinety", {"", "", "10", "", "90"}, 直角边长a单选框, "角度β≥ 90"),
    notice("BetaObtuseWithSideA", {"1", "", "", "", "100"}, 直角边长c单选框, "角度β≥ 90"),
    notice("BetaObtuseWithSideB", {"", "1", "", "", "90.5"}, 角度a单选框, "角度β≥ 90"),
    notice("SideABeforeAlphaRange", {"-1", "", "", "120", ""}, 直角边长b单选框, "直角边长α≤ 0或输入含有非数字字符"),
    notice("AlphaRangeBeforeSideB", {"", "-1", "", "120", ""}, 直角边长c单选框, "角度α≥ 90"),
    notice("BetaRangeBeforeSideC", {"", "", "0", "", "95"}, 直角边长b单选框, "角度β≥ 90"),
    notice("AlphaPositiveBeforeRange", {"", "", "10", "-120", ""}, 直角边长a单选框, "角度α≤ 0或输入含有非数字字符"),
    line("AlphaJustBelowNinety", {"1", "", "", "89.99", ""}, 角度b单选框, "角度β= 0.01 °"),
};

// Every target from every pair, one line each: a 3, b 4, c 5, α 36.87, β 53.13.
inline constexpr ClickCase kTriangleSolutionCases[] = {
    line("SidesABToC", {"3", "4", "", "", ""}, 直角边长c单选框, "直角边长c= 5 (mm)"),
    line("SidesABToAlpha", {"3", "4", "", "", ""}, 角度a单选框, "角度α= 36.87 °"),
    line("SidesABToBeta", {"3", "4", "", "", ""}, 角度b单选框, "角度β= 53.13 °"),
    line("SidesACToB", {"3", "", "5", "", ""}, 直角边长b单选框, "直角边长b= 4 (mm)"),
    line("SidesACToAlpha", {"3", "", "5", "", ""}, 角度a单选框, "角度α= 36.87 °"),
    line("SidesACToBeta", {"3", "", "5", "", ""}, 角度b单选框, "角度β= 53.13 °"),
    line("SidesBCToA", {"", "4", "5", "", ""}, 直角边长a单选框, "直角边长α= 3 (mm)"),
    line("SidesBCToAlpha", {"", "4", "5", "", ""}, 角度a单选框, "角度α= 36.87 °"),
    line("SidesBCToBeta", {"", "4", "5", "", ""}, 角度b单选框, "角度β= 53.13 °"),
    line("SideAAlphaToB", {"3", "", "", "36.87", ""}, 直角边长b单选框, "直角边长b= 4 (mm)"),
    line("SideAAlphaToC", {"3", "", "", "36.87", ""}, 直角边长c单选框, "直角边长c= 5 (mm)"),
    line("SideAAlphaToBeta", {"3", "", "", "36.87", ""}, 角度b单选框, "角度β= 53.13 °"),
    line("SideABetaToB", {"3", "", "", "", "53.13"}, 直角边长b单选框, "直角边长b= 4 (mm)"),
    line("SideABetaToC", {"3", "", "", "", "53.13"}, 直角边长c单选框, "直角边长c= 5 (mm)"),
    line("SideABetaToAlpha", {"3", "", "", "", "53.13"}, 角度a单选框, "角度α= 36.87 °"),
    line("SideBAlphaToA", {"", "4", "", "36.87", ""}, 直角边长a单选框, "直角边长α= 3 (mm)"),
    line("SideBAlphaToC", {"", "4", "", "36.87", ""}, 直角边长c单选框, "直角边长c= 5 (mm)"),
    line("SideBAlphaToBeta", {"", "4", "", "36.87", ""}, 角度b单选框, "角度β= 53.13 °"),
    line("SideBBetaToA", {"", "4", "", "", "53.13"}, 直角边长a单选框, "直角边长α= 3 (mm)"),
    line("SideBBetaToC", {"", "4", "", "", "53.13"}, 直角边长c单选框, "直角边长c= 5 (mm)"),
    line("SideBBetaToAlpha", {"", "4", "", "", "53.13"}, 角度a单选框, "角度α= 36.87 °"),
    line("SideCAlphaToA", {"", "", "10", "30", ""}, 直角边长a单选框, "直角边长α= 5 (mm)"),
    line("SideCAlphaToB", {"", "", "10", "30", ""}, 直角边长b单选框, "直角边长b= 8.66 (mm)"),
    line("SideCAlphaToBeta", {"", "", "10", "30", ""}, 角度b单选框, "角度β= 60 °"),
    line("SideCBetaToA", {"", "", "10", "", "60"}, 直角边长a单选框, "直角边长α= 5 (mm)"),
    line("SideCBetaToB", {"", "", "10", "", "60"}, 直角边长b单选框, "直角边长b= 8.66 (mm)"),
    line("SideCBetaToAlpha", {"", "", "10", "", "60"}, 角度a单选框, "角度α= 30 °"),
    line("IsoscelesToA", {"", "1", "", "45", ""}, 直角边长a单选框, "直角边长α= 1 (mm)"),
    line("IsoscelesToC", {"", "1", "", "45", ""}, 直角边长c单选框, "直角边长c= 1.414 (mm)"),
    line("IsoscelesToBeta", {"", "1", "", "45", ""}, 角度b单选框, "角度β= 45 °"),
    line("TenPlacePiNearlyRight", {"", "1", "", "89.999", ""}, 直角边长a单选框, "直角边长α= 57327.1 (mm)"),
    line("SixDigitsShown", {"1000", "2000", "", "", ""}, 直角边长c单选框, "直角边长c= 2236.07 (mm)"),
};

}  // namespace machcalc::testing::triangle_table
