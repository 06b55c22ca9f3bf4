#pragma once
#include <windows.h>

#include <array>

#include "window/catalogue.h"

namespace machcalc {

// The fonts of the catalogue's roles at one DPI. Each role names its family first and
// then stand-ins of the same style, the first one installed being used.
class Fonts {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    void create(int dpi);
    HFONT operator[](FontRole role) const { return fonts_[static_cast<std::size_t>(role)]; }

private:
    void release();
    std::array<HFONT, 6> fonts_{};
};

}  // namespace machcalc
