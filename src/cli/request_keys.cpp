/*
 * Turns a request's key–value fields into a WindowRequest, or into a Chinese reason why the window
 * could not have received it. weight_request picks the form named by "shape" and passes the other
 * fields on, while ramp_request and triangle_request pass every field to their one form. build
 * checks each key against the form's keys. It then sorts each value by its role into typed text, a
 * picked material position or a radio to click, in the order carry_out replays them.
 */
#include "cli/request_keys.h"

#include <algorithm>
#include <optional>

#include "cli/reason_text.h"
#include "entry/utf8.h"
#include "material/density.h"
#include "window/forms.h"

namespace machcalc::cli {
namespace {

using enum Control;
using namespace forms;

// What weight_keys hands out, "shape" first.
constexpr std::string_view kWeightKeys[] = {"shape",  "diameter", "bore",         "length",   "width",  "thickness",
                                            "arc",    "radius",   "across_flats", "material", "density"};

template <std::size_t N>
std::string choices_text(const Choice (&choices)[N]) {
    // The choices' texts in quotes, with "、" between them and "或" before the last. Three choices
    // A, B and C give "A"、"B"或"C", and a single choice gives just "A".
    std::string text;
    for (std::size_t i = 0; i < N; ++i) text.append(i == 0 ? "" : i + 1 == N ? "或" : "、").append(in_quotes(choices[i].text));
    return text;
}

std::string material_list() {
    std::string list;
    for (const Material& material : DENSITY_TABLE) list.append(list.empty() ? "" : "、").append(material.name);
    return list;
}

// The radios go in a fixed order: the form's shape radio first, then for a cylinder the solid or
// hollow radio, then the arc type or target. The first unknown key, control character or unlisted
// choice stops the loop with that reason.
BuiltRequest build(const Form& form, std::span<const Field> fields) {
    WindowRequest request;
    request.page = form.page;
    request.compute_button = form.compute_button;
    request.result_label = form.result_label;
    if (form.shape) request.clicked.push_back(*form.shape);
    bool hollow = false, material = false, density = false;
    // Arc and Target share this one slot, so a later such field replaces an earlier one.
    std::optional<Control> option;  // the arc type or the target
    for (const Field& field : fields) {
        const auto key =
            std::find_if(form.keys.begin(), form.keys.end(), [&](const FormKey& k) { return k.name == field.key; });
        if (key == form.keys.end()) return concat(in_quotes(field.key), "不是", form.name, "的键");
        if (has_control_character(field.value)) return concat(in_quotes(field.key), "的值含有控制字符");
        switch (key->role) {
            case KeyRole::Bore:
                // A bore makes the cylinder hollow, and its text is still typed like any other
                // box's.
                hollow = true;
                [[fallthrough]];
            case KeyRole::Box:
                request.typed.emplace_back(key->box, field.value);
                break;
            case KeyRole::Material: {
                const std::optional<int> position = material_position(field.value);
                if (!position) return concat("材料", in_quotes(field.value), "不在列表中（", material_list(), "）");
                request.picked = {key->box, *position};
                material = true;
                break;
            }
            case KeyRole::Density:
                request.typed.emplace_back(key->box, field.value);
                density = true;
                break;
            case KeyRole::Arc:
                option = chosen(kArcTypes, field.value);
                if (!option) return concat("\"arc\"应为", choices_text(kArcTypes));
                break;
            case KeyRole::Target:
                option = chosen(kTargets, field.value);
                if (!option) return concat("\"find\"应为", choices_text(kTargets));
                break;
        }
    }
    // Checked only after every field, so a wrong key or value anywhere is reported before this
    // conflict.
    if (material && density) return "\"material\"与\"density\"只能给出一个";
    // Without a bore, hollow stays false, so a cylinder with none is clicked solid.
    if (form.name == "cylinder") request.clicked.push_back(hollow ? 圆柱空心单选框 : 圆柱实心单选框);
    if (option) request.clicked.push_back(*option);
    return request;
}

}  // namespace

BuiltRequest weight_request(std::span<const Field> fields) {
    const auto shape =
        std::find_if(fields.begin(), fields.end(), [](const Field& field) { return field.key == "shape"; });
    if (shape == fields.end()) return "缺少\"shape\"";
    const auto form = std::find_if(std::begin(kWeightForms), std::end(kWeightForms),
                                   [&](const Form& f) { return f.name == shape->value; });
    if (form == std::end(kWeightForms)) return concat("未知的形状", in_quotes(shape->value), "（应为\"cylinder\"、\"block\"或\"hexagon\"）");
    std::vector<Field> others;
    // Only the one shape field found above is left out, compared by address; every other field
    // goes on to build.
    for (const Field& field : fields)
        if (&field != &*shape) others.push_back(field);
    return build(*form, others);
}

BuiltRequest ramp_request(std::span<const Field> fields) { return build(kRampForm, fields); }

BuiltRequest triangle_request(std::span<const Field> fields) { return build(kTriangleForm, fields); }

std::span<const std::string_view> weight_keys() { return kWeightKeys; }

}  // namespace machcalc::cli
