#include "entry/number_reading.h"

#include <fast_float/fast_float.h>

#include <string>

#include "entry/utf8.h"

namespace machcalc {
namespace {

struct Syntax {
    bool fold_full_width;
    bool d_exponent;
};

// The text as ASCII characters where that matters for a number: the ideographic full
// stop "。" (U+3002), which a Chinese input method's "." key gives in Chinese
// punctuation mode, is a decimal point in every reading; full-width forms U+FF01..U+FF5E
// fold to their ASCII characters and U+3000 to a space when asked; any other non-ASCII
// character becomes U+FFFD's stand-in '\x7F', which no rule accepts.
std::string ascii_view(std::string_view text, bool fold_full_width) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = next_code_point(text, pos);
        if (cp == 0x3002) cp = U'.';
        if (fold_full_width && cp >= 0xFF01 && cp <= 0xFF5E) cp -= 0xFEE0;
        if (fold_full_width && cp == 0x3000) cp = U' ';
        out.push_back(cp < 0x80 ? static_cast<char>(cp) : '\x7F');
    }
    return out;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads the longest leading decimal number. Hand-written because the accepted forms
// (d/D exponents, no hexadecimal, no inf or nan, whatever the process locale) are not
// those of strtod; the digits found are converted by fast_float::from_chars, which
// rounds correctly and ignores the locale (the floating-point std::from_chars is missing
// from one of the standard libraries we build with).
double read_decimal(std::string_view text, Syntax syntax) {
    const std::string s = ascii_view(text, syntax.fold_full_width);
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;

    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    std::string integer_digits, fraction_digits;
    while (i < s.size() && is_digit(s[i])) integer_digits.push_back(s[i++]);
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) fraction_digits.push_back(s[i++]);
    }
    if (integer_digits.empty() && fraction_digits.empty()) return 0.0;

    std::string exponent_digits;
    bool exponent_negative = false;
    const bool exponent_letter =
        i < s.size() && (s[i] == 'e' || s[i] == 'E' || (syntax.d_exponent && (s[i] == 'd' || s[i] == 'D')));
    if (exponent_letter) {
        std::size_t j = i + 1;
        bool minus = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) minus = s[j++] == '-';
        if (j < s.size() && is_digit(s[j])) {
            exponent_negative = minus;
            while (j < s.size() && is_digit(s[j])) exponent_digits.push_back(s[j++]);
        }
    }

    std::string number = integer_digits.empty() ? "0" : integer_digits;
    if (!fraction_digits.empty()) number += "." + fraction_digits;
    if (!exponent_digits.empty()) number += (exponent_negative ? "e-" : "e") + exponent_digits;

    // fast_float rounds a number beyond the doubles to infinity and one nearer zero than
    // half the smallest subnormal to zero, reporting no error, and takes an exponent of
    // any length.
    double value = 0.0;
    fast_float::from_chars(number.data(), number.data() + number.size(), value);
    const double sign = negative ? -1.0 : 1.0;
    return sign * value;
}

}  // namespace

bool is_blank(std::string_view text) { return text.empty(); }

double text_to_number(std::string_view text) { return read_decimal(text, {true, true}); }

double read_number(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    constexpr std::string_view ideographic_space = "\u3000";
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
        } else if (text.substr(i, ideographic_space.size()) == ideographic_space) {
            i += ideographic_space.size();
        } else {
            kept.push_back(text[i++]);
        }
    }
    return text_to_number(kept);
}

double decimal_box_number(std::string_view text) { return read_decimal(text, {false, false}); }

}  // namespace machcalc
