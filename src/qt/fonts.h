#pragma once
#include <QFont>

#include "window/catalogue.h"

namespace machcalc {

// The font of a catalogue role. Each role names its family first and then stand-ins
// of the same style, so that a machine without the named family still shows a Song,
// Kai or clerical face instead of the toolkit's default.
QFont font_for(FontRole role);

}  // namespace machcalc
