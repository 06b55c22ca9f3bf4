#pragma once
// What the three weight calculations share: their texts and the last steps of every
// weight formula.
#include <string_view>

#include "window/result.h"
#include "window/toolkit.h"

namespace machcalc::weight {

inline constexpr std::string_view kBlankNotice = "必要参数不能为空";
inline constexpr std::string_view kLengthNotice = "长度≤ 0或输入含有非数字字符";
inline constexpr std::string_view kDensityNotice = "材料比重≤ 0或输入含有非数字字符或参数为空";

// The weight line: prefix, the weight as number_text writes it, suffix.
inline constexpr std::string_view kLinePrefix = "材料重量= ";
inline constexpr std::string_view kLineSuffix = " (kg)";

// π as the weight formulas use it.
inline constexpr double kPi = 3.1415926;

// Grams of a volume in mm³ times g/cm³, as kilograms: to_single(product / 1000000).
float kilograms(double product);

// The weight line into a shape's result label, three places.
void write_weight(Toolkit& toolkit, Control label, float weight);

}  // namespace machcalc::weight
