#include "rules/button_caption.h"

namespace machcalc {
namespace {

// The room a push button's frame and padding take from its caption.
constexpr int kButtonMargin = 8;

bool continues_a_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string button_caption(const ControlSpec& row, std::string_view line_break, const TextFits& fits) {
    if (fits(row.text, row.width - kButtonMargin)) return std::string(row.text);
    std::string stacked;
    for (char byte : row.text) {
        if (!stacked.empty() && !continues_a_character(byte)) stacked += line_break;
        stacked += byte;
    }
    return stacked;
}

}  // namespace machcalc
