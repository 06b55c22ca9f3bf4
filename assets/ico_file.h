#pragma once
// Writing drawn icons as a Windows .ico file: palettised device-independent bitmaps with
// an AND mask, which Qt's own writer does not produce.

#include <QImage>
#include <QString>

#include <vector>

namespace machcalc::assets {

struct IconImage {
    QImage picture;  // ARGB; alpha below one half is transparent
    int bits;        // 4 (the VGA colours) or 8 (256 colours)
};

// One .ico holding every image, in the order given; false if the file cannot be written.
bool write_ico(const QString& path, const std::vector<IconImage>& icons);

}  // namespace machcalc::assets
