#pragma once
// What the real window must do, as tables that the widget tests of every window system
// (Qt on Linux, Win32 on Windows) run against their own controls. Texts are UTF-8.
#include <span>
#include <string_view>

#include "window/catalogue.h"

namespace machcalc::testing {

// Typed key by key into a decimal entry box, then the focus moves on.
struct DecimalTypingCase {
    std::string_view name;
    std::string_view typed;
    std::string_view after_focus_loss;
};

inline constexpr DecimalTypingCase kDecimalTypingCases[] = {
    {"letters dropped", "1a2b.5c", "12.5"},
    {"six significant digits", "123.45678", "123.457"},
    {"zero empties", "0", ""},
    {"lone minus empties", "-", ""},
    {"spaces dropped", "1 0", "10"},
    {"exponent letter dropped", "1e3", "13"},
    {"trailing point", "7.", "7"},
    {"Chinese decimal point", "12。5", "12.5"},
    {"full-width forms", "－１２．５", "-12.5"},
};

// Committed by an input method into a decimal entry box: the same rule as typing.
inline constexpr DecimalTypingCase kDecimalInputMethodCases[] = {
    {"letters dropped, full-width digits kept", "1２a3", "123"},
    {"Chinese decimal point", "12。5", "12.5"},
};

// A key the box's filter drops, typed with part of the text selected or the caret in it:
// nothing changes, neither the text nor the selection nor the caret (in UTF-16 units).
struct RejectedKeyCase {
    std::string_view name;
    std::string_view text;
    int selection_start, selection_end;
    char key;
};

inline constexpr RejectedKeyCase kRejectedKeyCases[] = {
    {"a letter over the whole text", "123.5", 0, 5, 'x'},
    {"a space over part of it", "123.5", 1, 3, ' '},
    {"an exponent letter at the caret", "123.5", 2, 2, 'e'},
};

// Pasted (not typed) into a decimal entry box: kept as pasted until the focus moves on.
inline constexpr DecimalTypingCase kDecimalPasteCases[] = {
    {"trailing letters cut", "25mm", "25"},
    {"a value beyond a single is kept", "1e39", "1e39"},
};

// The radio buttons clicked on the material page (diagram windows closed at once),
// then a click on the about page's tab and one on the page's tab: the window's outer size.
struct PageSizeCase {
    std::string_view name;
    std::span<const Control> radios;
    int page;
    int width, height;
};

namespace page_size_clicks {
using enum Control;
inline constexpr Control kNone[] = {圆弧类型单选框无};
inline constexpr Control k2R[] = {圆弧类型单选框2R};
inline constexpr Control k4R[] = {圆弧类型单选框4R};
inline constexpr Control kCylinder[] = {圆柱形单选框};
inline constexpr Control kHollow[] = {圆柱形单选框, 圆柱空心单选框};
inline constexpr Control kHexagon[] = {六角形单选框};
}  // namespace page_size_clicks

inline constexpr PageSizeCase kPageSizeCases[] = {
    {"ramp page", {}, 1, 370, 230},
    {"triangle page", {}, 2, 615, 580},
    {"about page", {}, 3, 560, 250},
    {"block none again", page_size_clicks::kNone, 0, 340, 335},
    {"block 2R", page_size_clicks::k2R, 0, 340, 335},
    {"block 4R", page_size_clicks::k4R, 0, 360, 370},
    {"cylinder solid", page_size_clicks::kCylinder, 0, 370, 325},
    {"cylinder hollow", page_size_clicks::kHollow, 0, 370, 350},
    {"hexagon", page_size_clicks::kHexagon, 0, 370, 308},
};

// A user's steps through the window, ending with a click on a compute button.
enum class Step { ClickTab, Click, Type, TypeThroughInputMethod, Pick };

struct UserStep {
    Step step;
    Control control = Control::选择夹;
    std::string_view text = {};
    int number = 0;  // the page of ClickTab, the item of Pick
};

// After the steps: the result label's text, and the one notice shown (empty for none).
struct EndToEndCase {
    std::string_view name;
    std::span<const UserStep> steps;
    Control label;
    std::string_view line;
    std::string_view notice;
};

namespace end_to_end_steps {
using enum Control;
inline constexpr UserStep kCylinder[] = {
    {Step::Click, 圆柱形单选框},
    {Step::Type, 圆柱直径编辑框, "1x00"},
    {Step::Type, 圆柱长度编辑框, "1000"},
    {Step::Click, 圆柱空心单选框},
    {Step::Type, 圆柱空心直径编辑框, "50"},
    {Step::Pick, 圆柱比重组合框, {}, 1},
    {Step::Click, 圆柱体计算按钮},
};
inline constexpr UserStep kBlock[] = {
    {Step::Type, 长方形长度编辑框, "100"},
    {Step::Type, 长方形宽度编辑框, "50"},
    {Step::Type, 长方形料厚编辑框, "10"},
    {Step::Pick, 长方形比重组合框, {}, 2},
    {Step::Click, 长方体计算按钮},
};
inline constexpr UserStep kRamp[] = {
    {Step::ClickTab, 选择夹, {}, 1},
    {Step::TypeThroughInputMethod, 直径编辑框, "２ ０"},
    {Step::Type, 刀具直径编辑框, "10"},
    {Step::Type, 下刀深度编辑框, "1"},
    {Step::Click, 按钮2},
};
inline constexpr UserStep kTriangleNoTarget[] = {
    {Step::ClickTab, 选择夹, {}, 2},
    {Step::Type, 直角边长a编辑框, "3"},
    {Step::Type, 直角边长b编辑框, "4"},
    {Step::Click, 三角函数计算按钮},
};
inline constexpr UserStep kTriangleHypotenuse[] = {
    {Step::ClickTab, 选择夹, {}, 2},
    {Step::Type, 直角边长a编辑框, "3"},
    {Step::Type, 直角边长b编辑框, "4"},
    {Step::Click, 直角边长c单选框},
    {Step::Click, 三角函数计算按钮},
};
inline constexpr UserStep kTriangleAngle[] = {
    {Step::ClickTab, 选择夹, {}, 2},
    {Step::Type, 直角边长a编辑框, "3"},
    {Step::Type, 直角边长b编辑框, "4"},
    {Step::Click, 角度a单选框},
    {Step::Click, 三角函数计算按钮},
};
// "。", the "." of a Chinese input method in Chinese punctuation mode, typed into a
// decimal entry box and into the plain boxes: the bore, the ramp's and the triangle's.
inline constexpr UserStep kBlockChinesePoint[] = {
    {Step::Type, 长方形长度编辑框, "12。5"},
    {Step::Type, 长方形宽度编辑框, "100"},
    {Step::Type, 长方形料厚编辑框, "100"},
    {Step::Pick, 长方形比重组合框, {}, 2},
    {Step::Click, 长方体计算按钮},
};
inline constexpr UserStep kBoreChinesePoint[] = {
    {Step::Click, 圆柱形单选框},
    {Step::Type, 圆柱直径编辑框, "100"},
    {Step::Type, 圆柱长度编辑框, "1000"},
    {Step::Click, 圆柱空心单选框},
    {Step::Type, 圆柱空心直径编辑框, "12。5"},
    {Step::Pick, 圆柱比重组合框, {}, 0},
    {Step::Click, 圆柱体计算按钮},
};
inline constexpr UserStep kRampChinesePoint[] = {
    {Step::ClickTab, 选择夹, {}, 1},
    {Step::Type, 直径编辑框, "12。5"},
    {Step::Type, 刀具直径编辑框, "10"},
    {Step::Type, 下刀深度编辑框, "1"},
    {Step::Click, 按钮2},
};
inline constexpr UserStep kTriangleChinesePoint[] = {
    {Step::ClickTab, 选择夹, {}, 2},
    {Step::Type, 直角边长a编辑框, "12。5"},
    {Step::Type, 直角边长b编辑框, "30"},
    {Step::Click, 直角边长c单选框},
    {Step::Click, 三角函数计算按钮},
};
// A typed 0 empties the box when the click takes the focus, so the box counts as blank.
inline constexpr UserStep kZeroTyped[] = {
    {Step::Click, 圆柱形单选框},
    {Step::Type, 圆柱直径编辑框, "0"},
    {Step::Type, 圆柱长度编辑框, "1000"},
    {Step::Click, 圆柱体计算按钮},
};
}  // namespace end_to_end_steps

inline constexpr EndToEndCase kEndToEndCases[] = {
    {"cylinder", end_to_end_steps::kCylinder, Control::圆柱体重量标签, "材料重量= 46.358 (kg)", ""},
    {"block", end_to_end_steps::kBlock, Control::长方体重量标签, "材料重量= 0.135 (kg)", ""},
    {"ramp angle", end_to_end_steps::kRamp, Control::倾斜角度标签, "倾斜角度 = 1.8232 °", ""},
    {"triangle without target", end_to_end_steps::kTriangleNoTarget, Control::三角函数计算标签, "计算结果：",
     "请选择你要求的数"},
    {"triangle hypotenuse", end_to_end_steps::kTriangleHypotenuse, Control::三角函数计算标签, "直角边长c= 5 (mm)", ""},
    {"triangle angle", end_to_end_steps::kTriangleAngle, Control::三角函数计算标签, "角度α= 36.87 °", ""},
    {"Chinese decimal point in the block", end_to_end_steps::kBlockChinesePoint, Control::长方体重量标签,
     "材料重量= 0.338 (kg)", ""},
    {"Chinese decimal point in the bore", end_to_end_steps::kBoreChinesePoint, Control::圆柱体重量标签,
     "材料重量= 68.808 (kg)", ""},
    {"Chinese decimal point in the ramp", end_to_end_steps::kRampChinesePoint, Control::倾斜角度标签,
     "倾斜角度 = 7.2561 °", ""},
    {"Chinese decimal point in the triangle", end_to_end_steps::kTriangleChinesePoint, Control::三角函数计算标签,
     "直角边长c= 32.5 (mm)", ""},
    {"zero typed is blank", end_to_end_steps::kZeroTyped, Control::圆柱体重量标签, "材料重量：（kg）",
     "必要参数不能为空"},
};

}  // namespace machcalc::testing
