#pragma once
// The material page's radio buttons: each shows the inputs of its choice, moves the
// result label, sets the group's height and the window size.
#include "window/toolkit.h"

namespace machcalc {

void on_cylinder_shape_clicked(Toolkit&);
void on_block_shape_clicked(Toolkit&);
void on_hexagon_shape_clicked(Toolkit&);
void on_solid_clicked(Toolkit&);
void on_hollow_clicked(Toolkit&);
void on_arc_none_clicked(Toolkit&);
void on_arc_2r_clicked(Toolkit&);
void on_arc_4r_clicked(Toolkit&);

inline constexpr DiagramWindowSpec k2RDiagram{"圆弧类型2R示意图", Picture::Arc2R,
                                             "2R示意图：两端为整圆弧的长槽轮廓"};
inline constexpr DiagramWindowSpec k4RDiagram{"圆弧类型4R示意图", Picture::Arc4R,
                                             "4R示意图：四角倒圆角R的长方形"};

}  // namespace machcalc
