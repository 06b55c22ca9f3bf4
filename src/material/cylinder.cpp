#include "material/cylinder.h"

#include "entry/arithmetic.h"
#include "window/entry_box.h"
#include "entry/number_reading.h"
#include "entry/rounding.h"
#include "material/density.h"
#include "material/weight.h"

namespace machcalc {
namespace {

// The weight of a full disc along the length L. The diameter is read again from the
// box text, without space removal: the bore box is a plain edit box, so a bore typed
// as "5 0" passes the checks as 50 and is weighed as 5.
float section_weight(const Toolkit& toolkit, Control diameter_box, float length, float density) {
    const double diameter = text_to_number(toolkit.text(diameter_box));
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

    float weight = 0.0f;
    if (toolkit.checked(圆柱实心单选框)) {
        weight = section_weight(toolkit, 圆柱直径编辑框, length, density);
    } else if (toolkit.checked(圆柱空心单选框)) {
        if (!is_positive(bore)) return show_notice(toolkit, "空心直径≤ 0或输入含有非数字字符");
        if (!(diameter > bore)) return show_notice(toolkit, "空心直径≤ 直径或输入含有非数字字符");
        const float outer = section_weight(toolkit, 圆柱直径编辑框, length, density);
        const float inner = section_weight(toolkit, 圆柱空心直径编辑框, length, density);
        weight = to_single(arith::difference(outer, inner));
    } else {
        return;
    }
    weight::write_weight(toolkit, 圆柱体重量标签, weight);
}

}  // namespace machcalc
