#include "cli/request_keys.h"

#include <algorithm>
#include <optional>

#include "cli/reason_text.h"
#include "material/density.h"

namespace machcalc::cli {
namespace {

using enum Control;

// What a key's text does in the window.
enum class Role {
    Box,       // typed into the box
    Bore,      // typed into the bore box, after a click on 空心
    Material,  // an item picked from the material box's list
    Density,   // typed into the material box
    Arc,       // one of the arc type's radio buttons clicked
    Target,    // one of the triangle's target radio buttons clicked
};

struct Key {
    std::string_view name;
    Role role;
    Control box = 选择夹;
};

struct Choice {
    std::string_view text;
    Control radio;
};

constexpr Choice kArcTypes[] = {{"none", 圆弧类型单选框无}, {"2R", 圆弧类型单选框2R}, {"4R", 圆弧类型单选框4R}};
constexpr Choice kTargets[] = {{"a", 直角边长a单选框},
                               {"b", 直角边长b单选框},
                               {"c", 直角边长c单选框},
                               {"alpha", 角度a单选框},
                               {"beta", 角度b单选框}};

constexpr Key kCylinderKeys[] = {{"diameter", Role::Box, 圆柱直径编辑框},
                                 {"bore", Role::Bore, 圆柱空心直径编辑框},
                                 {"length", Role::Box, 圆柱长度编辑框},
                                 {"material", Role::Material, 圆柱比重组合框},
                                 {"density", Role::Density, 圆柱比重组合框}};
constexpr Key kBlockKeys[] = {{"length", Role::Box, 长方形长度编辑框},
                              {"width", Role::Box, 长方形宽度编辑框},
                              {"thickness", Role::Box, 长方形料厚编辑框},
                              {"arc", Role::Arc},
                              {"radius", Role::Box, 长方形圆弧编辑框},
                              {"material", Role::Material, 长方形比重组合框},
                              {"density", Role::Density, 长方形比重组合框}};
constexpr Key kHexagonKeys[] = {{"across_flats", Role::Box, 六角对边编辑框},
                                {"length", Role::Box, 六角长度编辑框},
                                {"material", Role::Material, 六角比重组合框},
                                {"density", Role::Density, 六角比重组合框}};
constexpr Key kRampKeys[] = {
    {"hole", Role::Box, 直径编辑框}, {"tool", Role::Box, 刀具直径编辑框}, {"depth", Role::Box, 下刀深度编辑框}};
constexpr Key kTriangleKeys[] = {{"a", Role::Box, 直角边长a编辑框},     {"b", Role::Box, 直角边长b编辑框},
                                 {"c", Role::Box, 直角边长c编辑框},     {"alpha", Role::Box, 角度a编辑框},
                                 {"beta", Role::Box, 角度b编辑框},      {"find", Role::Target}};

// A request's form: its name in the texts, the page, the radio button that shows it,
// its keys and the compute button and result label.
struct Form {
    std::string_view name;
    int page;
    std::optional<Control> shape;
    std::span<const Key> keys;
    Control compute_button, result_label;
};

constexpr Form kWeightForms[] = {
    {"cylinder", 0, 圆柱形单选框, kCylinderKeys, 圆柱体计算按钮, 圆柱体重量标签},
    {"block", 0, 长方形单选框, kBlockKeys, 长方体计算按钮, 长方体重量标签},
    {"hexagon", 0, 六角形单选框, kHexagonKeys, 六角体计算按钮, 六角体重量标签},
};
constexpr Form kRampForm{"ramp", 1, std::nullopt, kRampKeys, 按钮2, 倾斜角度标签};
constexpr Form kTriangleForm{"triangle", 2, std::nullopt, kTriangleKeys, 三角函数计算按钮, 三角函数计算标签};

constexpr std::string_view kWeightKeys[] = {"shape",  "diameter", "bore",         "length",   "width",  "thickness",
                                            "arc",    "radius",   "across_flats", "material", "density"};

// A box takes typed characters; a control character is a key, not text.
bool has_control_character(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

template <std::size_t N>
std::string choices_text(const Choice (&choices)[N]) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) text.append(i == 0 ? "" : i + 1 == N ? "或" : "、").append(in_quotes(choices[i].text));
    return text;
}

template <std::size_t N>
std::optional<Control> chosen(const Choice (&choices)[N], std::string_view text) {
    for (const Choice& choice : choices)
        if (choice.text == text) return choice.radio;
    return std::nullopt;
}

std::optional<int> material_position(std::string_view name) {
    for (std::size_t i = 0; i < DENSITY_TABLE.size(); ++i)
        if (DENSITY_TABLE[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

std::string material_list() {
    std::string list;
    for (const Material& material : DENSITY_TABLE) list.append(list.empty() ? "" : "、").append(material.name);
    return list;
}

BuiltRequest build(const Form& form, std::span<const Field> fields) {
    WindowRequest request;
    request.page = form.page;
    request.compute_button = form.compute_button;
    request.result_label = form.result_label;
    if (form.shape) request.clicked.push_back(*form.shape);
    bool hollow = false, material = false, density = false;
    std::optional<Control> option;  // the arc type or the target
    for (const Field& field : fields) {
        const auto key =
            std::find_if(form.keys.begin(), form.keys.end(), [&](const Key& k) { return k.name == field.key; });
        if (key == form.keys.end()) return concat(in_quotes(field.key), "不是", form.name, "的键");
        if (has_control_character(field.value)) return concat(in_quotes(field.key), "的值含有控制字符");
        switch (key->role) {
            case Role::Bore:
                hollow = true;
                [[fallthrough]];
            case Role::Box:
                request.typed.emplace_back(key->box, field.value);
                break;
            case Role::Material: {
                const std::optional<int> position = material_position(field.value);
                if (!position) return concat("材料", in_quotes(field.value), "不在列表中（", material_list(), "）");
                request.picked = {key->box, *position};
                material = true;
                break;
            }
            case Role::Density:
                request.typed.emplace_back(key->box, field.value);
                density = true;
                break;
            case Role::Arc:
                option = chosen(kArcTypes, field.value);
                if (!option) return concat("\"arc\"应为", choices_text(kArcTypes));
                break;
            case Role::Target:
                option = chosen(kTargets, field.value);
                if (!option) return concat("\"find\"应为", choices_text(kTargets));
                break;
        }
    }
    if (material && density) return "\"material\"与\"density\"只能给出一个";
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
    for (const Field& field : fields)
        if (&field != &*shape) others.push_back(field);
    return build(*form, others);
}

BuiltRequest ramp_request(std::span<const Field> fields) { return build(kRampForm, fields); }

BuiltRequest triangle_request(std::span<const Field> fields) { return build(kTriangleForm, fields); }

std::span<const std::string_view> weight_keys() { return kWeightKeys; }

}  // namespace machcalc::cli
