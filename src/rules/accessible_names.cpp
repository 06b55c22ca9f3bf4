#include "rules/accessible_names.h"

#include <array>
#include <span>

namespace machcalc {
namespace {

using enum Control;

struct SpokenName {
    Control id;
    std::string_view name;
};

// Controls whose own text does not say what they do or show: every compute button
// reads "计算", a radio button's caption means little without its group, and a
// picture has no text at all.
constexpr std::array kSpokenNames{
    SpokenName{长方体计算按钮, "计算长方体重量"},
    SpokenName{圆柱体计算按钮, "计算圆柱体重量"},
    SpokenName{六角体计算按钮, "计算六角体重量"},
    SpokenName{按钮2, "计算倾斜角度"},
    SpokenName{三角函数计算按钮, "计算三角函数"},
    SpokenName{圆柱形单选框, "形状：圆柱体"},
    SpokenName{长方形单选框, "形状：长方体"},
    SpokenName{六角形单选框, "形状：正六角体"},
    SpokenName{圆柱实心单选框, "圆柱体：实心"},
    SpokenName{圆柱空心单选框, "圆柱体：空心"},
    SpokenName{圆弧类型单选框无, "圆弧类型：无"},
    SpokenName{圆弧类型单选框2R, "圆弧类型：2R"},
    SpokenName{圆弧类型单选框4R, "圆弧类型：4R"},
    SpokenName{图片框1, "直角三角形示意图：直角边a、b，斜边c，角α、β，及三角函数关系"},
    SpokenName{编辑框3, "说明"},
};

// A result label's name is the result it shows, read out whenever it changes; its
// description says which result that is.
constexpr std::array kResultDescriptions{
    SpokenName{长方体重量标签, "长方体计算结果"},
    SpokenName{圆柱体重量标签, "圆柱体计算结果"},
    SpokenName{六角体重量标签, "六角体计算结果"},
    SpokenName{倾斜角度标签, "倾斜角度计算结果"},
    SpokenName{三角函数计算标签, "三角函数计算结果"},
};

std::string_view find(std::span<const SpokenName> table, Control id) {
    for (const SpokenName& spoken : table)
        if (spoken.id == id) return spoken.name;
    return {};
}

bool is_box(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::DecimalBox || kind == ControlKind::MaterialBox;
}

bool is_label(ControlKind kind) { return kind == ControlKind::Label || kind == ControlKind::TransparentLabel; }

// Captions are placed by eye, a few pixels off their box's top, so a row is any
// vertical overlap.
bool on_same_row(const ControlSpec& a, const ControlSpec& b) {
    return a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

std::optional<Control> caption_of(Control id) {
    const ControlSpec& box = spec_of(id);
    if (!is_box(box.kind)) return std::nullopt;
    const ControlSpec* nearest = nullptr;
    for (const ControlSpec& row : catalogue()) {
        if (!is_label(row.kind) || row.page != box.page || row.parent != box.parent) continue;
        if (!on_same_row(row, box) || row.x >= box.x) continue;
        if (!nearest || row.x > nearest->x) nearest = &row;
    }
    if (!nearest) return std::nullopt;
    return nearest->id;
}

std::string_view accessible_name(Control id) {
    if (const std::optional<Control> caption = caption_of(id)) return spec_of(*caption).text;
    return find(kSpokenNames, id);
}

std::string_view accessible_description(Control id) { return find(kResultDescriptions, id); }

}  // namespace machcalc
