#pragma once
// Resource numbers shared by machcalc.rc and the code (plain macros: windres reads this).
#define MACHCALC_PROGRAM_ICON 1
#define MACHCALC_DIAGRAM_ICON 2
#define MACHCALC_TRIANGLE_JPEG 101
#define MACHCALC_ARC2R_JPEG 102
#define MACHCALC_ARC4R_JPEG 103
