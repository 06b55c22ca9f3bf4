#pragma once
#include <QString>

class QWidget;

namespace machcalc {

// Gives the window its icon once it has painted its first frame. The icon matters only
// to the window manager, and reading it loads an image plugin, a few milliseconds the
// first frame need not wait for.
void set_icon_after_first_frame(QWidget* window, const QString& icon_resource);

}  // namespace machcalc
