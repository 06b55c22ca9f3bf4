#include "rules/window_rules.h"

#include <optional>

#include "rules/pages.h"

namespace machcalc {

void on_main_window_created(Toolkit& toolkit) {
    using enum Control;
    toolkit.set_window_size(340, 335);
    toolkit.set_checked(长方形单选框);
    toolkit.set_checked(圆弧类型单选框无);
    toolkit.set_visible(长方体分组框, true);
    toolkit.set_visible(圆柱体分组框, false);
    toolkit.set_visible(六角体分组框, false);
    toolkit.set_visible(圆弧标签, false);
    toolkit.set_visible(长方形圆弧编辑框, false);
    toolkit.set_top(长方体重量标签, 184);
    toolkit.set_height(长方体分组框, 220);
    toolkit.set_checked(圆柱实心单选框);
}

namespace {

struct MaterialPageSize {
    Control shape;
    Control option;  // the arc type or variant that must be checked with the shape
    int width, height;
};

// First matching row wins; the hexagon has no option and matches on its shape alone.
// These sizes are the tab's, not the radio buttons': a click on 无 gives 370 × 342 and a
// click on the 材料重量 tab then 340 × 335 for the same block.
constexpr MaterialPageSize kMaterialPageSizes[] = {
    {Control::长方形单选框, Control::圆弧类型单选框4R, 360, 370},
    {Control::长方形单选框, Control::圆弧类型单选框2R, 340, 335},
    {Control::长方形单选框, Control::圆弧类型单选框无, 340, 335},
    {Control::圆柱形单选框, Control::圆柱实心单选框, 370, 325},
    {Control::圆柱形单选框, Control::圆柱空心单选框, 370, 350},
    {Control::六角形单选框, Control::六角形单选框, 370, 308},
};

std::optional<WindowSizeRule> page_size(const Toolkit& toolkit) {
    const int page = toolkit.current_page();
    if (page < 0 || page >= page_count()) return std::nullopt;
    if (const auto fixed = pages()[static_cast<std::size_t>(page)].size) return fixed;
    for (const MaterialPageSize& row : kMaterialPageSizes)
        if (toolkit.checked(row.shape) && toolkit.checked(row.option)) return WindowSizeRule{row.width, row.height};
    return std::nullopt;
}

}  // namespace

void apply_page_size(Toolkit& toolkit) {
    if (const auto size = page_size(toolkit)) toolkit.set_window_size(size->width, size->height);
}

}  // namespace machcalc
