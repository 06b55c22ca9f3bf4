// The page's HTML as the build writes it: what the browser's parser must read back as
// the same elements, attributes and texts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "web_markup/html.h"

namespace machcalc::web {
namespace {

// A named case: `what` is streamed into the failure message, so a mismatch says which case broke,
// and `html` is the exact text html() must return for `element`.
struct HtmlCase {
    const char* what;
    Element element;
    const char* html;
};

// In text, only &, < and > are escaped and double quotes stay as they are. In attributes, quotes
// are escaped too. An empty value is written as the bare name, a void input gets no end tag, and
// children touch. A text area's text that starts with a newline gets one more, because the parser
// drops the first newline after <textarea>: "\nline" is written "\n\nline" and read back as
// "\nline".
TEST(HtmlTest, ElementsAreWrittenAsTheParserReadsThemBack) {
    Element field = element("input", "box");
    // set returns the element, so calls chain. The empty value must come out as the bare `value`,
    // not `value=""`.
    field.set("value", "").set("data-name", "长度");
    Element radio = element("label", "radio");
    radio.children = {element("input"), element_with_text("span", {}, "圆柱体")};
    const HtmlCase cases[] = {
        {"markup in a text is text", element_with_text("div", "label", "a < b & c > d \"e\""),
         R"(<div class="label">a &lt; b &amp; c &gt; d "e"</div>)"},
        {"a quote in an attribute", element("div").set("aria-label", R"(say "1 & 2")"),
         R"(<div aria-label="say &quot;1 &amp; 2&quot;"></div>)"},
        {"an empty attribute, a void element", field, R"(<input class="box" value data-name="长度">)"},
        {"children without white space between them", radio,
         R"(<label class="radio"><input><span>圆柱体</span></label>)"},
        {"a text area's first newline kept", element_with_text("textarea", {}, "\nline"),
         "<textarea>\n\nline</textarea>"},
        {"a text area without one", element_with_text("textarea", {}, "line\n"), "<textarea>line\n</textarea>"},
    };
    for (const HtmlCase& c : cases) EXPECT_EQ(html(c.element), c.html) << c.what;
}

// as_parsed gives the text as the parser reads it: CR LF and a lone CR each become LF. In
// "a\r\r\nb" a lone CR is followed by CR LF, and in "a\n\rb" an LF is followed by a lone CR, so
// each gives two newlines.
TEST(HtmlTest, TextsAreReadBackWithTheParsersNewlines) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\r\nb", "a\nb"}, {"a\rb", "a\nb"}, {"a\r\r\nb", "a\n\nb"}, {"a\n\rb", "a\n\nb"}, {"\r", "\n"}, {"ab", "ab"},
    };
    for (const auto& [text, parsed] : cases) EXPECT_EQ(as_parsed(text), parsed) << text;
}

// geometry_rules writes one rule per element that has a geometry, in tree order, and only for the
// fields that are set: the client sets width and height alone, so it gets no --x or --y. The span
// has no geometry and gets no rule.
TEST(HtmlTest, PlacesAreRulesByIdInDocumentOrder) {
    Element client = element("div", "client");
    client.set("id", "client");
    client.geometry = Geometry{.width = 334, .height = 305};
    Element label = element("div", "label");
    label.set("id", "c7");
    label.geometry = Geometry{8, 28, 80, 24};
    client.children.push_back(label);
    client.children.push_back(element("span"));
    EXPECT_EQ(geometry_rules(client),
              "#client { --w: 334px; --h: 305px; }\n"
              "#c7 { --x: 8px; --y: 28px; --w: 80px; --h: 24px; }\n");

    Element unnamed = element("div");
    unnamed.geometry = Geometry{0, 0, 1, 1};
    client.children.push_back(unnamed);
    // A rule is selected by id, so an element with a geometry and no id throws rather than being
    // skipped silently.
    EXPECT_THROW(geometry_rules(client), std::logic_error);
}

}  // namespace
}  // namespace machcalc::web
