#include "material/block.h"

#include "entry/arithmetic.h"
#include "window/entry_box.h"
#include "entry/number_reading.h"
#include "entry/rounding.h"
#include "material/density.h"
#include "material/weight.h"

namespace machcalc {
namespace {

using enum Control;

float plain_weight(float length, float width, float thickness, float density) {
    return weight::kilograms(arith::product(length, width, thickness, density));
}

// A slot section: a half circle of diameter T at each end of a straight part W − T long.
// The radius and the straight part come from the box texts read again, as doubles and
// without space removal, while T in the area is the single read before; the boxes are
// decimal entry boxes, whose normalised text gives the same number either way.
float two_round_weight(const Toolkit& toolkit, float length, float thickness, float density) {
    const double thickness_text = text_to_number(toolkit.text(长方形料厚编辑框));
    const float radius = to_single(arith::quotient(thickness_text, 2.0));
    const double width_text = text_to_number(toolkit.text(长方形宽度编辑框));
    const float straight = to_single(arith::difference(width_text, thickness_text));
    const float area = to_single(
        arith::sum(arith::product(thickness, straight), arith::product(radius, radius, weight::kPi)));
    return weight::kilograms(arith::product(area, length, density));
}

// The plain block less what rounding its four corners to radius R removes: per corner,
// an R × R square less a quarter disc.
float four_round_weight(float length, float width, float thickness, float radius, float density) {
    const float plain = plain_weight(length, width, thickness, density);
    const float squares = to_single(arith::product(radius, radius, 4.0));
    const float discs = to_single(arith::product(radius, radius, weight::kPi));
    const float removed =
        weight::kilograms(arith::product(arith::difference(squares, discs), length, density));
    return to_single(arith::difference(plain, removed));
}

}  // namespace

void compute_block_weight(Toolkit& toolkit) {
    const bool length_blank = is_blank(toolkit.text(长方形长度编辑框));
    const bool width_blank = is_blank(toolkit.text(长方形宽度编辑框));
    const bool thickness_blank = is_blank(toolkit.text(长方形料厚编辑框));
    // Two blank boxes stop here; a single blank entry reads as 0 and meets its own notice
    // below, except a blank thickness beside a typed density.
    if ((length_blank && width_blank) || (width_blank && thickness_blank) ||
        (thickness_blank && toolkit.list_selection(长方形比重组合框) == -1)) {
        show_notice(toolkit, weight::kBlankNotice);
        return;
    }
    const float width = read_entry(toolkit, 长方形宽度编辑框);
    const float length = read_entry(toolkit, 长方形长度编辑框);
    const float thickness = read_entry(toolkit, 长方形料厚编辑框);
    const float radius = read_entry(toolkit, 长方形圆弧编辑框);
    const float density = material_density(toolkit, 长方形比重组合框);

    if (!is_positive(width)) return show_notice(toolkit, "长方形宽度≤ 0或输入含有非数字字符");
    if (!is_positive(length)) return show_notice(toolkit, weight::kLengthNotice);
    if (!is_positive(density)) return show_notice(toolkit, weight::kDensityNotice);
    if (!is_positive(thickness)) return show_notice(toolkit, "长方形料厚≤ 0或输入含有非数字字符");

    float weight = 0.0f;
    if (toolkit.checked(圆弧类型单选框无)) {
        weight = plain_weight(length, width, thickness, density);
    } else if (toolkit.checked(圆弧类型单选框2R)) {
        // Narrower than its end circles, the slot's straight part would be negative.
        if (width < thickness) return show_notice(toolkit, "宽度< 料厚");
        weight = two_round_weight(toolkit, length, thickness, density);
    } else if (toolkit.checked(圆弧类型单选框4R)) {
        // Two corners share each side, so a radius beyond half the smaller side (or a
        // negative one) describes no section at all.
        const double diameter = 2.0 * static_cast<double>(radius);
        if (radius < 0.0f || diameter > width || diameter > thickness)
            return show_notice(toolkit, "圆弧半径超出范围");
        weight = four_round_weight(length, width, thickness, radius, density);
    } else {
        return;
    }
    weight::write_weight(toolkit, 长方体重量标签, weight);
}

}  // namespace machcalc
