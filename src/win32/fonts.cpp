/*
 * Builds one font per role at a given DPI. Each role's families are tried in order against the
 * fonts installed on the screen's device context, and its height is scaled from 96-DPI pixels.
 * create releases any earlier fonts before making new ones, so it can run again when the DPI
 * changes; the destructor releases them too.
 */
#include "win32/fonts.h"

#include <initializer_list>

#include "win32/dpi.h"

namespace machcalc {
namespace {

struct RoleFont {
    std::initializer_list<const wchar_t*> families;
    int pixels;
    bool bold;
};

RoleFont role_font(FontRole role) {
    static constexpr std::initializer_list<const wchar_t*> kSong{L"宋体", L"SimSun", L"NSimSun"};
    static constexpr std::initializer_list<const wchar_t*> kKai{L"华文楷体", L"STKaiti", L"楷体", L"KaiTi"};
    static constexpr std::initializer_list<const wchar_t*> kClerical{L"隶书", L"LiSu", L"华文楷体", L"STKaiti", L"KaiTi"};
    switch (role) {
        case FontRole::Song16: return {kSong, 16, false};
        case FontRole::Song19: return {kSong, 19, false};
        case FontRole::KaiBold24: return {kKai, 24, true};
        case FontRole::KaiBold29: return {kKai, 29, true};
        case FontRole::KaiBold32: return {kKai, 32, true};
        case FontRole::Li19: return {kClerical, 19, false};
    }
    // Reached only for a value outside the listed roles, which gets the 16-pixel Song font.
    return {kSong, 16, false};
}

// Returning 0 stops the enumeration at the first face found, as only whether one exists matters.
int CALLBACK note_found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool installed(HDC dc, const wchar_t* family) {
    LOGFONTW query{};
    // DEFAULT_CHARSET matches the family in any character set; lstrcpynW cuts a long name to
    // LF_FACESIZE including its terminator.
    query.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(query.lfFaceName, family, LF_FACESIZE);
    bool found = false;
    EnumFontFamiliesExW(dc, &query, note_found, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// The first installed family, or the first named: the font mapper then finds the
// nearest Chinese face by itself.
const wchar_t* available_family(HDC dc, std::initializer_list<const wchar_t*> families) {
    for (const wchar_t* family : families)
        if (installed(dc, family)) return family;
    return *families.begin();
}

}  // namespace

Fonts::~Fonts() { release(); }

void Fonts::release() {
    for (HFONT& font : fonts_) {
        if (font) DeleteObject(font);
        font = nullptr;
    }
}

void Fonts::create(int dpi) {
    // Without this, each DPI change would leave the previous fonts undeleted.
    release();
    const HDC screen = GetDC(nullptr);
    // Relies on the FontRole values being 0 to 5, in the order of the array's slots.
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        const RoleFont role = role_font(static_cast<FontRole>(i));
        LOGFONTW font{};
        // For example, 16 pixels at 144 DPI gives MulDiv(16, 144, 96) = 24, stored as -24.
        font.lfHeight = -scaled(role.pixels, dpi);  // character height, not cell height
        font.lfWeight = role.bold ? FW_BOLD : FW_NORMAL;
        font.lfCharSet = GB2312_CHARSET;
        font.lfOutPrecision = OUT_TT_PRECIS;
        font.lfQuality = CLEARTYPE_QUALITY;
        lstrcpynW(font.lfFaceName, available_family(screen, role.families), LF_FACESIZE);
        fonts_[i] = CreateFontIndirectW(&font);
    }
    ReleaseDC(nullptr, screen);
}

}  // namespace machcalc
