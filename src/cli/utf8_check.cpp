#include "cli/utf8_check.h"

namespace machcalc::cli {

// Hand-written: the standard library has no UTF-8 check, and the reading in src/entry
// is lenient on purpose (a malformed byte reads as U+FFFD there).
std::optional<std::size_t> first_invalid_utf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t pos = 0; pos < text.size();) {
        const unsigned char lead = byte(pos);
        // The length and the range of the second byte, after Unicode's table 3-7.
        std::size_t length;
        unsigned char low = 0x80, high = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return pos;
        }
        if (pos + length > text.size()) return pos;
        for (std::size_t i = 1; i < length; ++i) {
            const unsigned char next = byte(pos + i);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return pos;
        }
        pos += length;
    }
    return std::nullopt;
}

}  // namespace machcalc::cli
