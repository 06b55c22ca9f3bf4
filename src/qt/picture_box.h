#pragma once
#include <QFrame>
#include <QImage>

#include "window/toolkit.h"

namespace machcalc {

// Shows one picture stretched to its inner area, with a sunken inner edge inside a
// raised frame. The picture is decoded when the box is first painted, so that a
// picture on a page the user never opens costs nothing at start-up.
class PictureBox : public QFrame {
public:
    PictureBox(Picture picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    QImage image_;
};

}  // namespace machcalc
