/*
 * Checks the window already written into the page against the program's Element tree, or builds it
 * anew, and returns its elements by id. compare walks both trees together, one element at a time,
 * and adds one line to a list for each difference. report prints up to five of those lines to the
 * console. When there are no differences, the written window is kept and only its fields are
 * reset. Otherwise instantiate builds a fresh window that replaces the written one. In both cases
 * the desk's inert attribute is removed afterwards.
 */
#include "web/adopt.h"

#include <vector>

#include "web_markup/html.h"

namespace machcalc::web {
namespace {

constexpr std::size_t kDifferencesShown = 5;

// Gives the tag with its id and data-name where present, e.g. "<input id=a>", so each difference
// shows a readable path.
std::string describe(const Element& e) {
    const std::string* id = e.attribute("id");
    const std::string* name = e.attribute("data-name");
    return "<" + e.tag + (id ? " id=" + *id : "") + (name ? " data-name=" + *name : "") + ">";
}

// Only spaces are removed. "  12px " becomes "12px", and a value of spaces alone becomes "".
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

constexpr int kElementNode = 1, kTextNode = 3, kCommentNode = 8;

// Comments and white space between elements, as an editor or a proxy may leave them, go
// before the comparison: left in place they would put visible spaces into inline layouts.
void remove_blank_nodes(const val& parent) {
    for (val node = parent["firstChild"]; !node.isNull();) {
        const val next = node["nextSibling"];
        const int type = node["nodeType"].as<int>();
        if (type == kCommentNode || (type == kTextNode && node["data"].call<std::string>("trim").empty()))
            node.call<void>("remove");
        node = next;
    }
}

// Each difference is written as a path starting at "#desk" with " > <tag ...>" added for each
// level. A missing node, a text node or a different tag ends the check at that element, because
// none of the later checks would mean anything there.
void compare(const Element& expected, const val& found, const std::string& where, std::vector<std::string>& out) {
    const std::string here = where + " > " + describe(expected);
    if (found.isNull() || found.isUndefined()) {
        out.push_back(here + ": missing");
        return;
    }
    if (found["nodeType"].as<int>() != kElementNode) {
        out.push_back(here + ": found text \"" + found["textContent"].as<std::string>() + "\"");
        return;
    }
    if (const auto tag = found["localName"].as<std::string>(); tag != expected.tag) {
        out.push_back(here + ": found <" + tag + ">");
        return;
    }
    // An attribute count that differs is reported, but the checks go on, so each expected
    // attribute is still compared by name.
    const int attributes = found["attributes"]["length"].as<int>();
    if (attributes != static_cast<int>(expected.attributes.size()))
        out.push_back(here + ": " + std::to_string(attributes) + " attributes, expected " +
                      std::to_string(expected.attributes.size()));
    for (const auto& [name, value] : expected.attributes) {
        const val written = found.call<val>("getAttribute", name);
        if (written.isNull())
            out.push_back(here + ": no " + name);
        else if (written.as<std::string>() != value)
            out.push_back(here + ": " + name + "=\"" + written.as<std::string>() + "\", expected \"" + value + "\"");
    }
    // Only the custom properties that the expected geometry sets are read from the computed style,
    // and each is compared with px of the expected value.
    if (expected.geometry) {
        const val style = val::global("window").call<val>("getComputedStyle", found);
        const auto check = [&](const char* property, const std::optional<int>& value) {
            if (!value) return;
            const std::string written = trimmed(style.call<std::string>("getPropertyValue", std::string(property)));
            if (written != px(*value)) out.push_back(here + ": " + property + " is " + written + ", expected " + px(*value));
        };
        check("--x", expected.geometry->x);
        check("--y", expected.geometry->y);
        check("--w", expected.geometry->width);
        check("--h", expected.geometry->height);
    }
    const val nodes = found["childNodes"];
    // A leaf must hold exactly its parsed text. A second child node, or any child element, is
    // reported even when the combined text matches.
    if (expected.children.empty()) {
        if (const auto text = found["textContent"].as<std::string>(); text != as_parsed(expected.text))
            out.push_back(here + ": text \"" + text + "\", expected \"" + as_parsed(expected.text) + "\"");
        if (nodes["length"].as<int>() > 1 || found["childElementCount"].as<int>() > 0)
            out.push_back(here + ": holds more than its text");
        return;
    }
    // Only elements: a text node between them would be text the program never made.
    remove_blank_nodes(found);
    // childNodes is a live list, so after the blank nodes are removed its length and indices count
    // only the nodes that remain. When there are fewer nodes than expected, nodes[i] is undefined
    // and is reported as missing.
    if (const int count = nodes["length"].as<int>(); count != static_cast<int>(expected.children.size()))
        out.push_back(here + ": " + std::to_string(count) + " child nodes, expected " +
                      std::to_string(expected.children.size()));
    for (std::size_t i = 0; i < expected.children.size(); ++i)
        compare(expected.children[i], nodes[i], here, out);
}

// What the browser may have kept in the fields from an earlier visit of the page (the
// restored state of a form) gives way to what the document says, as if just built.
void reset_fields(const val& window) {
    const val fields = window.call<val>("querySelectorAll", std::string("input, textarea"));
    for (int i = 0, count = fields["length"].as<int>(); i < count; ++i) {
        val field = fields[i];
        // A radio button goes back to its checked attribute; any other field goes back to its
        // default value.
        if (field["type"].as<std::string>() == "radio")
            field.set("checked", field.call<bool>("hasAttribute", std::string("checked")));
        else
            field.set("value", field["defaultValue"]);
    }
}

// The header gives the full count. With 12 differences it says 12, but only the first five are
// listed.
void report(const std::vector<std::string>& differences) {
    std::string text = "machcalc: the window written into the page differs from the program's, which replaces it (" +
                       std::to_string(differences.size()) + " differences):";
    for (std::size_t i = 0; i < differences.size() && i < kDifferencesShown; ++i) text += "\n  " + differences[i];
    val::global("console").call<void>("error", text);
}

}  // namespace

std::map<std::string, val> adopt_window(const Element& expected, val desk, Adoption adoption) {
    // This is null when the desk is empty, and compare then reports the window as missing.
    val window = desk["firstElementChild"];
    std::vector<std::string> differences;
    // Build mode skips the comparison entirely. Its list of differences stays empty, so it takes
    // the rebuild branch without printing a report.
    if (adoption == Adoption::Compare) compare(expected, window, "#desk", differences);
    if (adoption == Adoption::Compare && differences.empty()) {
        reset_fields(window);
    } else {
        if (!differences.empty()) report(differences);
        val built = instantiate(expected);
        desk.call<void>("replaceChildren", built);
        window = built;
    }
    // This runs in both branches, only after the window is final and its fields are settled.
    desk.call<void>("removeAttribute", std::string("inert"));

    std::map<std::string, val> by_id;
    // querySelectorAll searches only the descendants, so the window's own id is not in the map.
    // When an id appears twice, emplace keeps the first element in document order.
    const val named = window.call<val>("querySelectorAll", std::string("[id]"));
    for (int i = 0, count = named["length"].as<int>(); i < count; ++i) by_id.emplace(attribute(named[i], "id"), named[i]);
    return by_id;
}

}  // namespace machcalc::web
