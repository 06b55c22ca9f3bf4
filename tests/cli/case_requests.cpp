// Writes the case tables as request lines for machcalc-cli, each with the answer line
// the tables say it must get, and a cut list with the CSV it must give; the script
// case_tables.sh runs the built program on them (under an emulator for other systems)
// and compares byte for byte.
//   case_requests REQUESTS ANSWERS NAMES LEFT_OUT CUT_LIST CUT_LIST_ANSWER
// A row is left out, with its reason, where no request can set the window up as the
// row does: a text in a decimal box that typing it would change (the core tests set
// box texts directly), or a bore typed for a solid cylinder.
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "entry/decimal_entry_box.h"
#include "material/density.h"
#include "support/block_cases.h"
#include "support/cylinder_cases.h"
#include "support/hexagon_cases.h"
#include "support/keyboard_cases.h"
#include "support/ramp_cases.h"
#include "support/triangle_cases.h"
#include "support/widget_cases.h"

namespace machcalc::testing {
namespace {

using Json = nlohmann::ordered_json;
using enum Control;

// The four output streams that every table writer shares. A case goes either to the first three
// together or to left_out alone.
struct Written {
    std::ofstream requests, answers, names, left_out;
};

// Each case writes one line to all three files, so line n of requests, answers and names describes
// the same case. dump() without indent keeps each JSON value on one line.
void write_row(Written& out, const std::string& name, const Json& request, const Json& answer) {
    out.requests << request.dump() << '\n';
    out.answers << answer.dump() << '\n';
    out.names << name << '\n';
}

// A left-out case touches only left_out, so the three parallel files stay aligned.
void leave_out(Written& out, const std::string& name, const std::string& reason) {
    out.left_out << name << ": " << reason << '\n';
}

// A non-empty notice wins. A label still showing its initial text means nothing was written, which
// gives {"none":true}. Otherwise the label text is the expected line.
Json expected_answer(std::string_view label, const char* notice, std::string_view initial_label) {
    if (notice && *notice) return {{"notice", notice}};
    if (label == initial_label) return {{"none", true}};
    return {{"line", label}};
}

// Whether a request can give the box this text: typed into a decimal box, the text
// must be what the box shows after typing it and leaving.
bool typeable(Control box, std::string_view text) {
    // Any other kind of box takes its text as it stands. For a decimal box the text is put through
    // simulated typing and then normalising; only if that gives back the same text can a request
    // reproduce it.
    return spec_of(box).kind != ControlKind::DecimalBox ||
           decimal_box_normalised_text(decimal_box_typed_text(text)) == text;
}

// Names the first box whose text fails, in the form "text" in box-name; returns none when every
// box passes.
std::optional<std::string> untypeable(std::initializer_list<std::pair<Control, const char*>> boxes) {
    for (const auto& [box, text] : boxes)
        if (!typeable(box, text)) return "\"" + std::string(text) + "\" in " + std::string(spec_of(box).name);
    return std::nullopt;
}

// A radio button that sets a key's value.
struct RadioKey {
    Control radio;
    // A step matches this row only when the case's label is the same, which keeps each button
    // inside its own calculation.
    Control label;
    const char* key;
    const char* value;
};

constexpr RadioKey kRadioKeys[] = {
    {圆弧类型单选框无, 长方体重量标签, "arc", "none"}, {圆弧类型单选框2R, 长方体重量标签, "arc", "2R"},
    {圆弧类型单选框4R, 长方体重量标签, "arc", "4R"},   {直角边长a单选框, 三角函数计算标签, "find", "a"},
    {直角边长b单选框, 三角函数计算标签, "find", "b"},  {直角边长c单选框, 三角函数计算标签, "find", "c"},
    {角度a单选框, 三角函数计算标签, "find", "alpha"},  {角度b单选框, 三角函数计算标签, "find", "beta"},
};

const char* radio_value(Control radio) {
    for (const RadioKey& row : kRadioKeys)
        if (row.radio == radio) return row.value;
    return nullptr;
}

// A material equal to kTyped means the density was typed, so it is sent as "density". Any other
// value indexes DENSITY_TABLE and is sent by that row's name as "material".
void add_material(Json& request, int material, const char* typed_density) {
    if (material == kTyped)
        request["density"] = typed_density;
    else
        request["material"] = std::string(DENSITY_TABLE[static_cast<std::size_t>(material)].name);
}

void write_cylinders(Written& out) {
    for (const cylinder_table::CylinderCase& c : cylinder_table::kCylinderCases) {
        const std::string name = std::string("cylinder/") + c.name;
        // A solid cylinder with a non-empty bore text cannot be asked for, because the request
        // sends a bore only for a hollow cylinder.
        if (!c.hollow && *c.bore) {
            leave_out(out, name, "a bore typed for a solid cylinder");
            continue;
        }
        // The bore box is a plain edit box and would always pass, so only the two decimal boxes
        // are checked.
        if (const auto reason = untypeable({{圆柱直径编辑框, c.diameter}, {圆柱长度编辑框, c.length}})) {
            leave_out(out, name, *reason);
            continue;
        }
        Json request = {{"shape", "cylinder"}, {"diameter", c.diameter}, {"length", c.length}};
        if (c.hollow) request["bore"] = c.bore;
        add_material(request, c.material, c.typed_density);
        write_row(out, name, request, expected_answer(c.label, c.notice, kInitialLabel));
    }
}

void write_blocks(Written& out, std::span<const block_table::BlockCase> cases) {
    for (const block_table::BlockCase& c : cases) {
        const std::string name = std::string("block/") + c.name;
        if (const auto reason = untypeable({{长方形长度编辑框, c.length},
                                            {长方形宽度编辑框, c.width},
                                            {长方形料厚编辑框, c.thickness},
                                            {长方形圆弧编辑框, c.radius}})) {
            leave_out(out, name, *reason);
            continue;
        }
        Json request = {{"shape", "block"}, {"length", c.length}, {"width", c.width}, {"thickness", c.thickness}};
        // The arc type is always sent, read from the case's radio button, and the radius is sent
        // even when it is empty.
        request["arc"] = radio_value(c.arc);
        request["radius"] = c.radius;
        add_material(request, c.material, c.typed_density);
        write_row(out, name, request, expected_answer(c.label, c.notice, kInitialLabel));
    }
}

void write_hexagons(Written& out) {
    for (const hexagon_table::HexagonCase& c : hexagon_table::kHexagonCases) {
        const std::string name = std::string("hexagon/") + c.name;
        if (const auto reason = untypeable({{六角对边编辑框, c.across_flats}, {六角长度编辑框, c.length}})) {
            leave_out(out, name, *reason);
            continue;
        }
        Json request = {{"shape", "hexagon"}, {"across_flats", c.across_flats}, {"length", c.length}};
        add_material(request, c.material, c.typed_density);
        write_row(out, name, request, expected_answer(c.label, c.notice, kInitialLabel));
    }
}

void write_ramps(Written& out) {
    for (const ramp_table::RampCase& c : ramp_table::kRampCases) {
        // The ramp's three texts are nested under "ramp" rather than given a shape key. They need
        // no typeability check, because those boxes are plain edit boxes.
        const Json request = {{"ramp", {{"hole", c.hole}, {"tool", c.tool}, {"depth", c.depth}}}};
        write_row(out, std::string("ramp/") + c.name, request,
                  expected_answer(c.label, c.notice, ramp_table::kRampInitialLabel));
    }
}

void write_triangles(Written& out, std::span<const triangle_table::ClickCase> cases) {
    // Box text i goes out under kKeys[i], so a case holds at most five texts, in the order a, b,
    // c, alpha, beta.
    constexpr const char* kKeys[] = {"a", "b", "c", "alpha", "beta"};
    for (const triangle_table::ClickCase& c : cases) {
        Json boxes = Json::object();
        for (std::size_t i = 0; i < c.boxes.size(); ++i) boxes[kKeys[i]] = c.boxes[i];
        if (c.target) boxes["find"] = radio_value(*c.target);
        write_row(out, std::string("triangle/") + c.name, {{"triangle", boxes}},
                  expected_answer(c.label, c.notice, triangle_table::kInitialLabel));
    }
}

// The window's steps as a request: the calculation is the result label's; each box
// typed gives its key, a material picked "material", the variant, arc type and target
// radio buttons theirs. Steps into another calculation's boxes cannot be sent.
struct BoxKey {
    Control box;
    Control label;  // whose calculation the box belongs to
    const char* key;
};

constexpr BoxKey kBoxKeys[] = {
    {圆柱直径编辑框, 圆柱体重量标签, "diameter"},    {圆柱长度编辑框, 圆柱体重量标签, "length"},
    {圆柱空心直径编辑框, 圆柱体重量标签, "bore"},     {圆柱比重组合框, 圆柱体重量标签, "density"},
    {长方形长度编辑框, 长方体重量标签, "length"},     {长方形宽度编辑框, 长方体重量标签, "width"},
    {长方形料厚编辑框, 长方体重量标签, "thickness"},  {长方形圆弧编辑框, 长方体重量标签, "radius"},
    {长方形比重组合框, 长方体重量标签, "density"},    {六角对边编辑框, 六角体重量标签, "across_flats"},
    {六角长度编辑框, 六角体重量标签, "length"},       {六角比重组合框, 六角体重量标签, "density"},
    {直径编辑框, 倾斜角度标签, "hole"},               {刀具直径编辑框, 倾斜角度标签, "tool"},
    {下刀深度编辑框, 倾斜角度标签, "depth"},          {直角边长a编辑框, 三角函数计算标签, "a"},
    {直角边长b编辑框, 三角函数计算标签, "b"},         {直角边长c编辑框, 三角函数计算标签, "c"},
    {角度a编辑框, 三角函数计算标签, "alpha"},         {角度b编辑框, 三角函数计算标签, "beta"},
};

// Maps a weight label to the shape name its request starts with. Any label not listed here belongs
// to the ramp or the triangle.
constexpr std::pair<Control, const char*> kShapes[] = {
    {圆柱体重量标签, "cylinder"}, {长方体重量标签, "block"}, {六角体重量标签, "hexagon"}};

// Replays a case's steps into one request for the calculation behind label. Returns none, with
// reason set, when the steps cannot be sent. A later step for the same key overwrites an earlier
// one, as retyping a box would.
std::optional<Json> request_of_steps(std::span<const UserStep> steps, Control label, std::string& reason) {
    Json fields = Json::object();
    bool hollow = false;
    for (const UserStep& step : steps) {
        const Control c = step.control;
        // These steps carry no value: the shape comes from the label, not from which shape button
        // was clicked.
        if (step.step == Step::ClickTab || spec_of(c).kind == ControlKind::Button || c == 圆柱形单选框 ||
            c == 长方形单选框 || c == 六角形单选框)
            continue;
        // The last of these two buttons clicked decides the core. It is checked against the bore
        // only after all steps have run.
        if (c == 圆柱空心单选框 || c == 圆柱实心单选框) {
            hollow = c == 圆柱空心单选框;
            continue;
        }
        // A radio button is matched only with the same label. A triangle target clicked during a
        // block case therefore falls through to the box search and ends the request.
        const auto radio = std::find_if(std::begin(kRadioKeys), std::end(kRadioKeys),
                                        [&](const RadioKey& row) { return row.radio == c && row.label == label; });
        if (radio != std::end(kRadioKeys)) {
            fields[radio->key] = radio->value;
            continue;
        }
        const auto box = std::find_if(std::begin(kBoxKeys), std::end(kBoxKeys),
                                      [&](const BoxKey& row) { return row.box == c && row.label == label; });
        if (box == std::end(kBoxKeys)) {
            reason = std::string(spec_of(c).name) + " belongs to another calculation";
            return std::nullopt;
        }
        // The material box takes either a pick or a typed density, and each removes the other's
        // key. For example, typing 8.5 and then picking item 0 leaves only "material", set to
        // DENSITY_TABLE[0]'s name.
        if (step.step == Step::Pick) {
            fields.erase("density");
            fields["material"] = std::string(DENSITY_TABLE[static_cast<std::size_t>(step.number)].name);
        } else {
            if (std::string_view(box->key) == "density") fields.erase("material");
            fields[box->key] = std::string(step.text);
        }
    }
    if (fields.contains("bore") && !hollow) {
        reason = "a bore typed for a solid cylinder";
        return std::nullopt;
    }
    // A hollow cylinder whose bore box was never typed still sends an empty bore.
    if (hollow && !fields.contains("bore")) fields["bore"] = "";
    for (const auto& [shape_label, shape] : kShapes)
        if (shape_label == label) {
            // ordered_json keeps insertion order, so "shape" comes first in the dumped line, ahead
            // of the fields.
            Json request = {{"shape", shape}};
            request.update(fields);
            return request;
        }
    // Any other label is the ramp's or the triangle's, and its fields are nested under that name.
    return Json{{label == 倾斜角度标签 ? "ramp" : "triangle", fields}};
}

template <class Case>
void write_window_rows(Written& out, const char* table, std::span<const Case> cases) {
    for (const Case& c : cases) {
        const std::string name = std::string(table) + "/" + std::string(c.name);
        std::string reason;
        const std::optional<Json> request = request_of_steps(c.steps, c.label, reason);
        if (!request) {
            leave_out(out, name, reason);
            continue;
        }
        // The notice is copied so that expected_answer gets a null-terminated string. The initial
        // label text comes from the catalogue row.
        const std::string notice(c.notice);
        write_row(out, name, *request, expected_answer(c.line, notice.c_str(), spec_of(c.label).text));
    }
}

// A cut list of every kind of row that adds up, in a spreadsheet's form: a byte order
// mark, CRLF, quoted cells; and the CSV machcalc-cli must write for it.
constexpr std::string_view kCutList =
    "\xEF\xBB\xBFshape,diameter,bore,length,width,thickness,arc,radius,across_flats,material,density,quantity\r\n"
    "cylinder,100,,1000,,,,,,紫铜,,3\r\n"
    "cylinder,100,50,1000,,,,,,45,,2\r\n"
    "block,,,1000,50,10,4R,2,,铝,,12\r\n"
    "block,,,\"12。5\",100,100,,,,铝,,1\r\n"
    "hexagon,,,\"1,000\",,,,,30,,8.5,4\r\n"
    "cylinder,100000,,100000,,,,,,,,7\r\n"
    "block,,,1000,5,10,2R,,,铝,,1\r\n";
// The input cells are echoed back, followed by the result, the piece weight and the row weight,
// which is piece weight times quantity (69.9 × 3 = 209.7). A row with a notice leaves both weights
// empty. The total counts 6 of the 7 rows and sums their row weights: 48930280000 + 345.358.
// "12。5" loses its quotes because it holds no comma, while "1,000" keeps them.
constexpr std::string_view kCutListAnswer =
    "\xEF\xBB\xBFshape,diameter,bore,length,width,thickness,arc,radius,across_flats,material,density,quantity,"
    "result,piece_kg,row_kg\r\n"
    "cylinder,100,,1000,,,,,,紫铜,,3,材料重量= 69.9 (kg),69.9,209.7\r\n"
    "cylinder,100,50,1000,,,,,,45,,2,材料重量= 46.358 (kg),46.358,92.716\r\n"
    "block,,,1000,50,10,4R,2,,铝,,12,材料重量= 1.341 (kg),1.341,16.092\r\n"
    "block,,,12。5,100,100,,,,铝,,1,材料重量= 0.338 (kg),0.338,0.338\r\n"
    "hexagon,,,\"1,000\",,,,,30,,8.5,4,材料重量= 6.628 (kg),6.628,26.512\r\n"
    "cylinder,100000,,100000,,,,,,,,7,材料重量= 6.99004e+009 (kg),6990040000,48930280000\r\n"
    "block,,,1000,5,10,2R,,,铝,,1,宽度< 料厚,,\r\n"
    ",,,,,,,,,,,,合计,6行,48930280345.358\r\n";

}  // namespace
}  // namespace machcalc::testing

int main(int argc, char** argv) {
    using namespace machcalc::testing;
    // Any argument count other than six paths exits with 2 before anything is written.
    if (argc != 7) return 2;
    // Binary mode keeps '\n' and the cut lists' CRLF exactly as written, which the byte-for-byte
    // comparison relies on.
    Written out{std::ofstream(argv[1], std::ios::binary), std::ofstream(argv[2], std::ios::binary),
                std::ofstream(argv[3], std::ios::binary), std::ofstream(argv[4], std::ios::binary)};
    write_cylinders(out);
    write_blocks(out, block_table::kBlockWeightCases);
    write_blocks(out, block_table::kBlockNoticeCases);
    write_hexagons(out);
    write_ramps(out);
    write_triangles(out, triangle_table::kTriangleClassificationCases);
    write_triangles(out, triangle_table::kTriangleRightAngleCases);
    write_triangles(out, triangle_table::kTriangleSolutionCases);
    write_window_rows<EndToEndCase>(out, "end to end", kEndToEndCases);
    write_window_rows<EnterCase>(out, "Enter", kEnterCases);
    std::ofstream(argv[5], std::ios::binary) << kCutList;
    std::ofstream(argv[6], std::ios::binary) << kCutListAnswer;
    // Exits with 1 when any of the four shared streams failed to open or write.
    return out.requests && out.answers && out.names && out.left_out ? 0 : 1;
}
