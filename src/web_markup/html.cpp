/*
 * Writes an Element tree as HTML text and its geometries as CSS rules, and gives a text as the
 * browser's parser returns it.
 */
#include "web_markup/html.h"

#include <array>
#include <stdexcept>

namespace machcalc::web {
namespace {

bool is_void(const std::string& tag) {
    // Elements with no content and no end tag: their text and children are never written.
    static constexpr std::array<std::string_view, 5> kVoid = {"input", "img", "br", "meta", "link"};
    for (const std::string_view name : kVoid)
        if (tag == name) return true;
    return false;
}

void append_escaped(std::string& out, std::string_view text, bool in_attribute) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // A quote needs escaping only inside an attribute value, and every value here is
            // double-quoted.
            case '"': out += in_attribute ? "&quot;" : "\""; break;
            default: out += c;
        }
    }
}

void append_html(std::string& out, const Element& element) {
    out += '<';
    out += element.tag;
    for (const auto& [name, value] : element.attributes) {
        out += ' ';
        out += name;
        // An empty value is written as the bare name, as boolean attributes such as hidden are.
        if (value.empty()) continue;
        out += "=\"";
        append_escaped(out, value, true);
        out += '"';
    }
    out += '>';
    if (is_void(element.tag)) return;
    // The parser drops a newline right after <textarea>; a text that starts with one
    // keeps it behind a second.
    if (element.tag == "textarea" && element.text.starts_with('\n')) out += '\n';
    append_escaped(out, element.text, false);
    for (const Element& child : element.children) append_html(out, child);
    out += "</";
    out += element.tag;
    out += '>';
}

void append_rules(std::string& out, const Element& element) {
    if (const auto& geometry = element.geometry) {
        const std::string* id = element.attribute("id");
        // Each rule is keyed by the element's id, so the build stops with std::logic_error for one
        // without.
        if (!id) throw std::logic_error("a <" + element.tag + "> with a place on the desktop has no id");
        out += '#';
        out += *id;
        out += " {";
        const auto property = [&out](std::string_view name, const std::optional<int>& value) {
            if (!value) return;
            out += ' ';
            out += name;
            // For id c5 with x 10 and y 20 this gives "#c5 { --x: 10px; --y: 20px; }"; a geometry
            // with no values still gets an empty rule.
            out += ": " + std::to_string(*value) + "px;";
        };
        property("--x", geometry->x);
        property("--y", geometry->y);
        property("--w", geometry->width);
        property("--h", geometry->height);
        out += " }\n";
    }
    for (const Element& child : element.children) append_rules(out, child);
}

}  // namespace

std::string html(const Element& element) {
    std::string out;
    append_html(out, element);
    return out;
}

std::string as_parsed(std::string_view text) {
    std::string out;
    // Each CR, alone or before an LF, becomes one LF; an LF not after a CR is kept as it is.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        // Example: a, CR, LF, b, CR, c becomes a, LF, b, LF, c.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}

std::string geometry_rules(const Element& root) {
    std::string out;
    append_rules(out, root);
    return out;
}

}  // namespace machcalc::web
