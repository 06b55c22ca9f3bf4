#include "material/hexagon.h"

#include "entry/arithmetic.h"
#include "window/entry_box.h"
#include "entry/number_reading.h"
#include "entry/rounding.h"
#include "material/density.h"
#include "material/weight.h"

namespace machcalc {
namespace {

// The workshop's rounded factors for a regular hexagon: side = S × 0.5775 and
// area = 2.598 × side², not the exact 1/√3 and 3√3/2.
constexpr double kSidePerAcrossFlats = 0.5775;
constexpr double kAreaPerSideSquared = 2.598;

}  // namespace

void compute_hexagon_weight(Toolkit& toolkit) {
    using enum Control;
    if (is_blank(toolkit.text(六角对边编辑框)) || is_blank(toolkit.text(六角长度编辑框))) {
        show_notice(toolkit, weight::kBlankNotice);
        return;
    }
    const float across_flats = read_entry(toolkit, 六角对边编辑框);
    const float length = read_entry(toolkit, 六角长度编辑框);
    const float density = material_density(toolkit, 六角比重组合框);

    if (!is_positive(across_flats)) return show_notice(toolkit, "对边≤ 0或输入含有非数字字符");
    if (!is_positive(length)) return show_notice(toolkit, weight::kLengthNotice);
    if (!is_positive(density)) return show_notice(toolkit, weight::kDensityNotice);

    // The across-flats distance enters the formula read again from the box text.
    const double across_flats_text = text_to_number(toolkit.text(六角对边编辑框));
    const float side = to_single(arith::product(across_flats_text, kSidePerAcrossFlats));
    const float side_squared = to_single(arith::square(side));
    const float weight =
        weight::kilograms(arith::product(side_squared, length, density, kAreaPerSideSquared));
    weight::write_weight(toolkit, 六角体重量标签, weight);
}

}  // namespace machcalc
