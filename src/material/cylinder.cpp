#include "material/cylinder.h"

#include "entry/arithmetic.h"
#include "window/entry_box.h"
#include "entry/number_reading.h"
#include "entry/rounding.h"
#include "material/density.h"
#include "material/weight.h"

namespace machcalc {
namespace {

// The weight of a full disc of the diameter, a double, along the length L.
float section_weight(double diameter, float length, float density) {
    const float radius = to_single(arith::quotient(diameter, 2.0));
    const float radius_squared = to_single(arith::square(radius));
    return weight::kilograms(arith::product(radius_squared, length, density, weight::kPi));
}

}  // namespace

void compute_cylinder_weight(Toolkit& toolkit) {
    using enum Control;
    if (is_blank(toolkit.text(圆柱直径编辑框)) || is_blank(toolkit.text(圆柱长度编辑框))) {
        show_notice(toolkit, weight::kBlankNotice);
        return;
    }
    const float diameter = read_entry(toolkit, 圆柱直径编辑框);
    const float length = read_entry(toolkit, 圆柱长度编辑框);
    const float bore = read_entry(toolkit, 圆柱空心直径编辑框);
    const float density = material_density(toolkit, 圆柱比重组合框);

    if (!is_positive(diameter)) return show_notice(toolkit, "直径≤ 0或输入含有非数字字符");
    if (!is_positive(length)) return show_notice(toolkit, weight::kLengthNotice);
    if (!is_positive(density)) return show_notice(toolkit, weight::kDensityNotice);

    // The diameters are weighed as doubles, read from the texts again. The outer box is a
    // decimal box, whose whole text is one number. The bore box is a plain edit box that
    // may hold a pasted "1 e-1" or "5 0": it is weighed as the check above read it, with
    // the spaces removed, so that a bore that passed as narrower than the bar never
    // weighs as wider and leaves a negative weight.
    const double outer_diameter = text_to_number(toolkit.text(圆柱直径编辑框));
    float weight = 0.0f;
    if (toolkit.checked(圆柱实心单选框)) {
        weight = section_weight(outer_diameter, length, density);
    } else if (toolkit.checked(圆柱空心单选框)) {
        if (!is_positive(bore)) return show_notice(toolkit, "空心直径≤ 0或输入含有非数字字符");
        if (!(diameter > bore)) return show_notice(toolkit, "空心直径≤ 直径或输入含有非数字字符");
        const float outer = section_weight(outer_diameter, length, density);
        const float inner = section_weight(read_number(toolkit.text(圆柱空心直径编辑框)), length, density);
        weight = to_single(arith::difference(outer, inner));
    } else {
        return;
    }
    weight::write_weight(toolkit, 圆柱体重量标签, weight);
}

}  // namespace machcalc
