#include "ramp/ramp_angle.h"

#include <initializer_list>

#include "entry/arithmetic.h"
#include "window/entry_box.h"
#include "entry/number_reading.h"
#include "window/result.h"
#include "entry/rounding.h"

namespace machcalc {

void compute_ramp_angle(Toolkit& toolkit) {
    using enum Control;
    for (const Control box : {直径编辑框, 刀具直径编辑框, 下刀深度编辑框}) {
        if (is_blank(toolkit.text(box))) return show_notice(toolkit, "必要参数不能为空");
    }
    const float hole = read_entry(toolkit, 直径编辑框);
    const float tool = read_entry(toolkit, 刀具直径编辑框);
    const float depth = read_entry(toolkit, 下刀深度编辑框);

    if (!is_positive(hole)) return show_notice(toolkit, "加工直径≤ 0或输入含有非数字字符");
    if (!is_positive(tool)) return show_notice(toolkit, "刀具直径≤ 0或输入含有非数字字符");
    if (!is_positive(depth)) return show_notice(toolkit, "下刀深度≤ 0或输入含有非数字字符或参数为空");
    // A tool wider than the hole cannot spiral into it; an equal one plunges straight down.
    if (hole < tool) return show_notice(toolkit, "加工直径< 刀具直径");

    // The tool centre runs on a circle of diameter hole − tool and descends the depth per turn.
    const float centre_diameter = to_single(arith::difference(hole, tool));
    const float circumference = to_single(arith::product(centre_diameter, arith::kTenDecimalPi));
    // Stays a double; a zero circumference makes it +∞ and the angle 90°.
    const double slope = arith::quotient(depth, circumference);
    const float radians = to_single(arith::atan(slope));
    const float degrees = to_single(arith::product(arith::quotient(radians, arith::kTenDecimalPi), 180.0));

    write_result(toolkit, {倾斜角度标签, "倾斜角度 = ", " °", 4}, degrees);
}

}  // namespace machcalc
