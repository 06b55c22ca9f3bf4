/*
 * Binds each clickable control of the main window to its handler through one constant table,
 * searched in order. A control without a row gets nullptr, so the caller runs nothing for its
 * click.
 */
#include "rules/handlers.h"

#include <utility>

#include "material/block.h"
#include "material/cylinder.h"
#include "material/hexagon.h"
#include "ramp/ramp_angle.h"
#include "triangle/triangle.h"
#include "rules/material_layout.h"

namespace machcalc {
namespace {

using enum Control;

// click_handler searches this table front to back, so a control listed twice would get its first
// row's handler.
constexpr std::pair<Control, ClickHandler> kClickHandlers[] = {
    {圆柱形单选框, on_cylinder_shape_clicked},
    {长方形单选框, on_block_shape_clicked},
    {六角形单选框, on_hexagon_shape_clicked},
    {圆柱实心单选框, on_solid_clicked},
    {圆柱空心单选框, on_hollow_clicked},
    {圆弧类型单选框无, on_arc_none_clicked},
    {圆弧类型单选框2R, on_arc_2r_clicked},
    {圆弧类型单选框4R, on_arc_4r_clicked},
    {圆柱体计算按钮, compute_cylinder_weight},
    {长方体计算按钮, compute_block_weight},
    {六角体计算按钮, compute_hexagon_weight},
    {按钮2, compute_ramp_angle},
    {三角函数计算按钮, compute_triangle},
};

}  // namespace

ClickHandler click_handler(Control control) {
    for (const auto& [bound, handler] : kClickHandlers)
        if (bound == control) return handler;
    // For example, every edit box and the tab control fall through to here.
    return nullptr;
}

}  // namespace machcalc
