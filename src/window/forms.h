#pragma once
// The window's calculations as forms: each one's name, page, shape button, keys, compute
// button and result label. A key names a box, a radio group or the material, in the
// words the command line's requests and the web page's address use, which do not change.
#include <optional>
#include <span>
#include <string_view>

#include "window/catalogue.h"

namespace machcalc {

// What a key's text does in the window.
enum class KeyRole {
    Box,       // typed into the box
    Bore,      // typed into the bore box, which shows with 空心
    Material,  // an item picked from the material box's list, by its name
    Density,   // typed into the material box
    Arc,       // one of the arc type's radio buttons, by its choice's text
    Target,    // one of the triangle's target radio buttons, by its choice's text
};

struct FormKey {
    std::string_view name;
    KeyRole role;
    Control box = Control::选择夹;  // for the roles that type or pick
};

// A radio button by the text that chooses it.
struct Choice {
    std::string_view text;
    Control radio;
};

// The radio button the text chooses among the choices, or none.
constexpr std::optional<Control> chosen(std::span<const Choice> choices, std::string_view text) {
    for (const Choice& choice : choices)
        if (choice.text == text) return choice.radio;
    return std::nullopt;
}

struct Form {
    std::string_view name;
    int page;
    std::optional<Control> shape;  // the radio button that shows the form, where one does
    std::span<const FormKey> keys;
    Control compute_button, result_label;
};

namespace forms {
using enum Control;

inline constexpr Choice kArcTypes[] = {{"none", 圆弧类型单选框无}, {"2R", 圆弧类型单选框2R}, {"4R", 圆弧类型单选框4R}};
inline constexpr Choice kTargets[] = {
    {"a", 直角边长a单选框}, {"b", 直角边长b单选框}, {"c", 直角边长c单选框}, {"alpha", 角度a单选框}, {"beta", 角度b单选框}};
inline constexpr Choice kCores[] = {{"solid", 圆柱实心单选框}, {"hollow", 圆柱空心单选框}};

inline constexpr FormKey kCylinderKeys[] = {{"diameter", KeyRole::Box, 圆柱直径编辑框},
                                            {"bore", KeyRole::Bore, 圆柱空心直径编辑框},
                                            {"length", KeyRole::Box, 圆柱长度编辑框},
                                            {"material", KeyRole::Material, 圆柱比重组合框},
                                            {"density", KeyRole::Density, 圆柱比重组合框}};
inline constexpr FormKey kBlockKeys[] = {{"length", KeyRole::Box, 长方形长度编辑框},
                                         {"width", KeyRole::Box, 长方形宽度编辑框},
                                         {"thickness", KeyRole::Box, 长方形料厚编辑框},
                                         {"arc", KeyRole::Arc},
                                         {"radius", KeyRole::Box, 长方形圆弧编辑框},
                                         {"material", KeyRole::Material, 长方形比重组合框},
                                         {"density", KeyRole::Density, 长方形比重组合框}};
inline constexpr FormKey kHexagonKeys[] = {{"across_flats", KeyRole::Box, 六角对边编辑框},
                                           {"length", KeyRole::Box, 六角长度编辑框},
                                           {"material", KeyRole::Material, 六角比重组合框},
                                           {"density", KeyRole::Density, 六角比重组合框}};
inline constexpr FormKey kRampKeys[] = {{"hole", KeyRole::Box, 直径编辑框},
                                        {"tool", KeyRole::Box, 刀具直径编辑框},
                                        {"depth", KeyRole::Box, 下刀深度编辑框}};
inline constexpr FormKey kTriangleKeys[] = {
    {"a", KeyRole::Box, 直角边长a编辑框},     {"b", KeyRole::Box, 直角边长b编辑框}, {"c", KeyRole::Box, 直角边长c编辑框},
    {"alpha", KeyRole::Box, 角度a编辑框},     {"beta", KeyRole::Box, 角度b编辑框},  {"find", KeyRole::Target}};

inline constexpr Form kWeightForms[] = {
    {"cylinder", 0, 圆柱形单选框, kCylinderKeys, 圆柱体计算按钮, 圆柱体重量标签},
    {"block", 0, 长方形单选框, kBlockKeys, 长方体计算按钮, 长方体重量标签},
    {"hexagon", 0, 六角形单选框, kHexagonKeys, 六角体计算按钮, 六角体重量标签},
};
inline constexpr Form kRampForm{"ramp", 1, std::nullopt, kRampKeys, 按钮2, 倾斜角度标签};
inline constexpr Form kTriangleForm{"triangle", 2, std::nullopt, kTriangleKeys, 三角函数计算按钮, 三角函数计算标签};
inline constexpr const Form* kForms[] = {&kWeightForms[0], &kWeightForms[1], &kWeightForms[2], &kRampForm,
                                         &kTriangleForm};

}  // namespace forms
}  // namespace machcalc
