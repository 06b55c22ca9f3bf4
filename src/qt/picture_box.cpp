/*
 * Draws one of three pictures inside a raised panel frame with a sunken inner edge. The image is
 * loaded from its resource path on the first paint and kept for later paints.
 */
#include "qt/picture_box.h"

#include <QPainter>
#include <qdrawutil.h>

#include "qt/jpeg_image.h"

namespace machcalc {
namespace {

QString picture_resource(Picture picture) {
    switch (picture) {
        case Picture::Triangle: return QStringLiteral(":/assets/triangle.jpg");
        case Picture::Arc2R: return QStringLiteral(":/assets/arc2r.jpg");
        case Picture::Arc4R: return QStringLiteral(":/assets/arc4r.jpg");
    }
    // Any value outside the three cases gives an empty path.
    return {};
}

}  // namespace

PictureBox::PictureBox(Picture picture, QWidget* parent) : QFrame(parent), picture_(picture) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setContentsMargins(1, 1, 1, 1);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // A load that yields a null image is tried again on the next paint.
    if (image_.isNull()) image_ = load_picture(picture_resource(picture_));
    QPainter painter(this);
    // Steps past the frame's one-pixel line; the image then sits one more pixel in, inside the
    // sunken edge.
    const QRect inner = frameRect().adjusted(1, 1, -1, -1);
    qDrawShadePanel(&painter, inner, palette(), /*sunken=*/true, 1);
    // Scaled smoothly: sampled, the 2R slot's thin arcs would break up.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(inner.adjusted(1, 1, -1, -1), image_);
}

}  // namespace machcalc
