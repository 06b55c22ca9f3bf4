#pragma once
// Writing a drawn picture as the JPEG file the programs embed.

#include <QImage>
#include <QString>

namespace machcalc::assets {

// Baseline JPEG at quality 90 with full-resolution colour; false if the file cannot be
// written.
bool save_jpeg(const QImage& picture, const QString& path);

}  // namespace machcalc::assets
