/*
 * Expands the catalogue table once into a constant array of control specs, indexed by the Control
 * value. It also keeps the list of result labels.
 */
#include "window/catalogue.h"

#include <algorithm>
#include <array>

namespace machcalc {
namespace {

#define MACHCALC_SPEC_ROW(name, kind, page, parent, x, y, w, h, text, font) \
    ControlSpec{Control::name, #name, ControlKind::kind, page, Control::parent, x, y, w, h, text, FontRole::font},
constexpr std::array kRows{MACHCALC_CATALOGUE(MACHCALC_SPEC_ROW)};
#undef MACHCALC_SPEC_ROW

constexpr std::array kResultLabels{Control::圆柱体重量标签, Control::长方体重量标签, Control::六角体重量标签,
                                   Control::倾斜角度标签, Control::三角函数计算标签};

}  // namespace

std::span<const ControlSpec> catalogue() { return kRows; }

// The enum and the rows expand from the same table in the same order, so the enum value cast to an
// index is the control's row.
const ControlSpec& spec_of(Control id) { return kRows[static_cast<std::size_t>(id)]; }

bool shows_result(Control id) { return std::find(kResultLabels.begin(), kResultLabels.end(), id) != kResultLabels.end(); }

}  // namespace machcalc
