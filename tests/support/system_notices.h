#pragma once
// Every notice text the program can show, each with the calculations whose compute
// button can show it. Written out rather than taken from the sources, so that a notice
// that changes or appears anywhere is noticed by the checks that use this list.
#include <algorithm>
#include <string_view>

namespace machcalc::testing {

// The calculations behind the five compute buttons, as bits.
enum Calculation : unsigned {
    kCylinder = 1u << 0,
    kBlock = 1u << 1,
    kHexagon = 1u << 2,
    kRamp = 1u << 3,
    kTriangle = 1u << 4,
};

inline constexpr std::string_view kSystemNoticeCaption = "信息提示";

struct SystemNotice {
    std::string_view text;
    unsigned shown_by;
};

inline constexpr unsigned kWeights = kCylinder | kBlock | kHexagon;

inline constexpr SystemNotice kSystemNotices[] = {
    {"计算结果超出范围", kWeights | kRamp | kTriangle},
    {"必要参数不能为空", kWeights | kRamp},
    {"长度≤ 0或输入含有非数字字符", kWeights},
    {"材料比重≤ 0或输入含有非数字字符或参数为空", kWeights},
    {"直径≤ 0或输入含有非数字字符", kCylinder},
    {"空心直径≤ 0或输入含有非数字字符", kCylinder},
    {"空心直径≤ 直径或输入含有非数字字符", kCylinder},
    {"长方形宽度≤ 0或输入含有非数字字符", kBlock},
    {"长方形料厚≤ 0或输入含有非数字字符", kBlock},
    {"宽度< 料厚", kBlock},
    {"圆弧半径超出范围", kBlock},
    {"对边≤ 0或输入含有非数字字符", kHexagon},
    {"加工直径≤ 0或输入含有非数字字符", kRamp},
    {"刀具直径≤ 0或输入含有非数字字符", kRamp},
    {"下刀深度≤ 0或输入含有非数字字符或参数为空", kRamp},
    {"加工直径< 刀具直径", kRamp},
    {"请输入参数", kTriangle},
    {"你输入的参数有误", kTriangle},
    {"请选择你要求的数", kTriangle},
    {"直角边长α≤ 0或输入含有非数字字符", kTriangle},
    {"直角边长b≤ 0或输入含有非数字字符", kTriangle},
    {"直角边长c≤ 0或输入含有非数字字符", kTriangle},
    {"角度α≤ 0或输入含有非数字字符", kTriangle},
    {"角度β≤ 0或输入含有非数字字符", kTriangle},
    {"角度α≥ 90", kTriangle},
    {"角度β≥ 90", kTriangle},
    {"直角边长c ≤直角边长α", kTriangle},
    {"直角边长c ≤ 直角边长b", kTriangle},
};

// True when the calculation (one of the bits) can show the text.
inline bool is_system_notice(std::string_view text, unsigned calculation) {
    return std::ranges::any_of(kSystemNotices, [&](const SystemNotice& notice) {
        return notice.text == text && (notice.shown_by & calculation) != 0;
    });
}

}  // namespace machcalc::testing
