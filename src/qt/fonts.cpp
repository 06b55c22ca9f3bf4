#include "qt/fonts.h"

#include <QStringList>

namespace machcalc {
namespace {

const QStringList& song_families() {
    static const QStringList families{"宋体", "SimSun", "AR PL UMing CN", "AR PL UMing TW", "Noto Serif CJK SC"};
    return families;
}

const QStringList& kai_families() {
    static const QStringList families{"华文楷体", "STKaiti", "KaiTi", "AR PL UKai CN", "AR PL UKai TW"};
    return families;
}

const QStringList& clerical_families() {
    static const QStringList families{"隶书", "LiSu", "AR PL UKai CN", "AR PL UKai TW"};
    return families;
}

QFont make_font(const QStringList& families, int pixel_size, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    // Unhinted: the light hinting the desktop would choose runs FreeType's autohinter,
    // which on the first use of a CJK face maps its whole character table and loads its
    // reference glyphs, some 5 MB of font file and milliseconds per face at start-up,
    // for an adjustment these sizes do not show.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QFont font_for(FontRole role) {
    switch (role) {
        case FontRole::Song16: return make_font(song_families(), 16, false);
        case FontRole::Song19: return make_font(song_families(), 19, false);
        case FontRole::KaiBold24: return make_font(kai_families(), 24, true);
        case FontRole::KaiBold29: return make_font(kai_families(), 29, true);
        case FontRole::KaiBold32: return make_font(kai_families(), 32, true);
        case FontRole::Li19: return make_font(clerical_families(), 19, false);
    }
    return make_font(song_families(), 16, false);
}

}  // namespace machcalc
