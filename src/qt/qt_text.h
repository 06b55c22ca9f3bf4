#pragma once
#include <QString>
#include <string_view>

namespace machcalc {

// The program's texts are UTF-8; Qt's are QString.
inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace machcalc
