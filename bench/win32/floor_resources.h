#pragma once
// Resource numbers shared by floor.rc.in and floor_window.cpp (plain macros: windres reads this).
#define FLOOR_TRIANGLE_JPEG 101
