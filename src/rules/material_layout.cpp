#include "rules/material_layout.h"

namespace machcalc {
namespace {

using enum Control;

// One layout of a group: whether its optional inputs (the bore or the corner radius)
// are shown, where its result label sits, how high it is, and the window size.
struct GroupLayout {
    bool inputs_shown;
    int label_top;
    int group_height;
    int window_width, window_height;
};

// The radio buttons' own sizes: the tab rule gives the same states other window sizes
// (340 × 335 for the block without arcs, 360 × 370 for 4R), and both stay as they are.
constexpr GroupLayout kSolid{false, 170, 210, 370, 325};
constexpr GroupLayout kHollow{true, 207, 235, 370, 350};
// The block without the corner-radius box (无, and 2R, whose radius is half the
// thickness) and with it (4R).
constexpr GroupLayout kWithoutRadiusBox{false, 184, 220, 370, 342};
constexpr GroupLayout kWithRadiusBox{true, 215, 256, 370, 380};

void apply_cylinder_variant(Toolkit& toolkit, const GroupLayout& layout) {
    toolkit.set_visible(空心直径标签, layout.inputs_shown);
    toolkit.set_visible(圆柱空心直径编辑框, layout.inputs_shown);
    toolkit.set_top(圆柱体重量标签, layout.label_top);
    toolkit.set_height(圆柱体分组框, layout.group_height);
    toolkit.set_window_size(layout.window_width, layout.window_height);
}

void apply_arc_type(Toolkit& toolkit, const GroupLayout& layout) {
    toolkit.set_visible(圆弧标签, layout.inputs_shown);
    toolkit.set_visible(长方形圆弧编辑框, layout.inputs_shown);
    toolkit.set_top(长方体重量标签, layout.label_top);
    toolkit.set_height(长方体分组框, layout.group_height);
    toolkit.set_window_size(layout.window_width, layout.window_height);
}

void show_only(Toolkit& toolkit, Control shape, Control group) {
    if (toolkit.checked(shape)) toolkit.set_visible(group, true);
    for (Control other : {长方体分组框, 圆柱体分组框, 六角体分组框})
        if (other != group) toolkit.set_visible(other, false);
}

}  // namespace

void on_cylinder_shape_clicked(Toolkit& toolkit) {
    show_only(toolkit, 圆柱形单选框, 圆柱体分组框);
    // With 空心 checked the hollow form is laid out, so that the bore box the
    // calculation reads is the one the user sees.
    if (toolkit.checked(圆柱空心单选框)) {
        toolkit.set_window_size(kHollow.window_width, kHollow.window_height);
        toolkit.set_visible(空心直径标签, true);
        toolkit.set_visible(圆柱空心直径编辑框, true);
        toolkit.set_height(圆柱体分组框, kHollow.group_height);
        toolkit.set_top(圆柱体重量标签, kHollow.label_top);
        return;
    }
    // The solid layout as the shape button has it: the group is 205 high here and 210
    // after a click on 实心. Each button keeps its own numbers.
    toolkit.set_window_size(370, 325);
    toolkit.set_visible(空心直径标签, false);
    toolkit.set_visible(圆柱空心直径编辑框, false);
    toolkit.set_height(圆柱体分组框, 205);
    toolkit.set_top(圆柱体重量标签, 170);
}

void on_block_shape_clicked(Toolkit& toolkit) {
    show_only(toolkit, 长方形单选框, 长方体分组框);
    const GroupLayout* layout = toolkit.checked(圆弧类型单选框无)   ? &kWithoutRadiusBox
                                : toolkit.checked(圆弧类型单选框2R) ? &kWithoutRadiusBox
                                : toolkit.checked(圆弧类型单选框4R) ? &kWithRadiusBox
                                                                    : nullptr;
    if (!layout) return;
    toolkit.set_top(长方体重量标签, layout->label_top);
    toolkit.set_height(长方体分组框, layout->group_height);
    toolkit.set_window_size(layout->window_width, layout->window_height);
}

void on_hexagon_shape_clicked(Toolkit& toolkit) {
    show_only(toolkit, 六角形单选框, 六角体分组框);
    toolkit.set_window_size(370, 308);
}

void on_solid_clicked(Toolkit& toolkit) { apply_cylinder_variant(toolkit, kSolid); }
void on_hollow_clicked(Toolkit& toolkit) { apply_cylinder_variant(toolkit, kHollow); }

void on_arc_none_clicked(Toolkit& toolkit) { apply_arc_type(toolkit, kWithoutRadiusBox); }

void on_arc_2r_clicked(Toolkit& toolkit) {
    apply_arc_type(toolkit, kWithoutRadiusBox);
    toolkit.open_modal_window(k2RDiagram);
}

void on_arc_4r_clicked(Toolkit& toolkit) {
    apply_arc_type(toolkit, kWithRadiusBox);
    toolkit.open_modal_window(k4RDiagram);
}

}  // namespace machcalc
