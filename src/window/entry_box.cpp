/*
 * Reads the box's UTF-8 text as a number, then narrows it to float.
 */
#include "window/entry_box.h"

#include "entry/number_reading.h"
#include "entry/rounding.h"

namespace machcalc {

float read_entry(const Toolkit& toolkit, Control box) { return to_single(read_number(toolkit.text(box))); }

}  // namespace machcalc
