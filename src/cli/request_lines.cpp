/*
 * Answers request lines. Each line is parsed as JSON while repeated keys are noted, checked to be
 * one object, and routed by its top-level key to the weight, ramp or triangle builder. carry_out
 * then replays it in a fresh window, and the result becomes a one-key JSON object. Every failure
 * before carry_out becomes an {"error":…} whose reason starts with the line's number.
 * answer_request_lines writes the answers one per line as it reads, and reports whether any of
 * them was an error.
 */
#include "cli/request_lines.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "cli/reason_text.h"
#include "cli/request_keys.h"
#include "cli/window_request.h"

namespace machcalc::cli {
namespace {

// Keeps the keys in the order written, so that an error names the first wrong one.
using Json = nlohmann::ordered_json;

// Builds {"key":value}; dump escapes both, so quotes or control characters in a notice still give
// valid JSON.
std::string answer_json(std::string_view key, const Json& value) {
    return concat("{", Json(key).dump(), ":", value.dump(), "}");
}

LineAnswer error(long number, const std::string& reason) {
    return {answer_json("error", on_line(number, reason)), true};
}

// A window that shows neither a notice nor a changed result is answered {"none":true}.
LineAnswer answer(const WindowAnswer& shown) {
    switch (shown.kind) {
        case WindowAnswer::Kind::Line: return {answer_json("line", shown.text), false};
        case WindowAnswer::Kind::Notice: return {answer_json("notice", shown.text), false};
        case WindowAnswer::Kind::None: break;
    }
    return {answer_json("none", true), false};
}

// The line parsed, with the first key that an object of it repeats (a later value would
// silently replace an earlier one).
struct Parsed {
    Json value;
    std::optional<std::string> repeated_key;
};

Parsed parse(std::string_view line) {
    Parsed parsed;
    std::vector<std::vector<std::string>> keys_of_open_objects;
    // Keeps one list of keys for each open object, innermost last. So {"a":{"a":"1"}} repeats
    // nothing, but {"a":"1","a":"2"} records "a". Only the first repeat is kept, and returning
    // true keeps every value.
    const Json::parser_callback_t note_keys = [&](int, Json::parse_event_t event, Json& value) {
        if (event == Json::parse_event_t::object_start) keys_of_open_objects.emplace_back();
        if (event == Json::parse_event_t::object_end) keys_of_open_objects.pop_back();
        if (event == Json::parse_event_t::key) {
            std::vector<std::string>& keys = keys_of_open_objects.back();
            const std::string& key = value.get_ref<const std::string&>();
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
            else if (!parsed.repeated_key)
                parsed.repeated_key = key;
        }
        return true;
    };
    parsed.value = Json::parse(line, note_keys);
    return parsed;
}

// The fields of an object whose values must all be strings, or the first key that has another value.
std::variant<std::vector<Field>, std::string> string_fields(const Json& object) {
    std::vector<Field> fields;
    for (const auto& [key, value] : object.items()) {
        // The first non-string value stops the loop here, so {"shape":"block","ramp":{}} is
        // refused for "ramp" before any builder sees it.
        if (!value.is_string()) return key;
        // The value views the string held in object, so object must outlive the fields.
        fields.push_back({key, value.get_ref<const std::string&>()});
    }
    return fields;
}

LineAnswer answer_fields(const Json& object, BuiltRequest (*request)(std::span<const Field>), long number) {
    const auto fields = string_fields(object);
    if (const auto* key = std::get_if<std::string>(&fields)) return error(number, concat(in_quotes(*key), "的值应为字符串"));
    const BuiltRequest built = request(std::get<std::vector<Field>>(fields));
    if (const auto* reason = std::get_if<std::string>(&built)) return error(number, *reason);
    return answer(carry_out(std::get<WindowRequest>(built)));
}

}  // namespace

LineAnswer answer_request_line(std::string_view line, long number) {
    Parsed parsed;
    try {
        parsed = parse(line);
    } catch (const Json::parse_error& e) {
        // e.byte is the byte position where the parser failed, and the reason shows it.
        return error(number, concat("JSON格式有误（第", std::to_string(e.byte), "个字节）"));
    } catch (const Json::exception&) {
        return error(number, "JSON格式有误");
    }
    // Checked before the object test, so a repeated key is reported even inside an array.
    if (parsed.repeated_key) return error(number, concat("键", in_quotes(*parsed.repeated_key), "重复"));
    const Json& request = parsed.value;
    if (!request.is_object()) return error(number, "请求应为JSON对象");

    // A weight request's keys sit at the top level beside "shape", and all of them go to the
    // builder, "shape" included.
    if (request.contains("shape")) return answer_fields(request, weight_request, number);
    using Builder = BuiltRequest (*)(std::span<const Field>);
    constexpr std::pair<std::string_view, Builder> kPageRequests[] = {{"ramp", ramp_request},
                                                                      {"triangle", triangle_request}};
    // ramp is tried before triangle, and the named key must stand alone. {"ramp":{…},"x":"1"} is
    // refused for "x", and a line holding just both page keys is refused for "triangle".
    for (const auto& [name, build] : kPageRequests) {
        if (!request.contains(name)) continue;
        for (const auto& item : request.items())
            if (item.key() != name) return error(number, concat("未知的键", in_quotes(item.key())));
        const Json& inner = request.at(name);
        if (!inner.is_object()) return error(number, concat(in_quotes(name), "的值应为JSON对象"));
        return answer_fields(inner, build, number);
    }
    return error(number, "缺少\"shape\"、\"ramp\"或\"triangle\"");
}

bool answer_request_lines(std::istream& input, Output& output) {
    bool no_error = true;
    std::string line;
    // Blank lines still advance number, so each error names the line as it stands in the input.
    for (long number = 1; std::getline(input, line); ++number) {
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (line.ends_with('\r')) line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        LineAnswer answered = answer_request_line(line, number);
        // Once false it stays false, but every later line is still answered.
        no_error = no_error && !answered.error;
        answered.json.push_back('\n');
        output.write(answered.json);
    }
    return no_error;
}

}  // namespace machcalc::cli
