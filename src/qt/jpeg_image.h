#pragma once
// The pictures are JPEG files decoded with libjpeg, so that showing them does not
// depend on which image plugins the Qt installation happens to carry.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace machcalc {

// The decoded picture in QImage::Format_RGB32, or a null image when `data` is not a
// complete, undamaged JPEG file.
QImage decode_jpeg(const QByteArray& data);

// Reads a JPEG file (normally a resource such as ":/assets/triangle.jpg") and decodes
// it; a null image when the file is missing or cannot be decoded.
QImage load_picture(const QString& resource_path);

}  // namespace machcalc
