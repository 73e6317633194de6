// The files the DXF filter hands to the input module: the component's reduced model file
// (<component>.KWD with #CLEANFIRST, POINTS, LINES, CIRCLES) with its icon mask (<component>.MSK,
// a copy of DXF_FILT.MSK), and in template mode the binary drawing template <component>.SMP.
// Every coordinate goes through Transform_Dxf_Point; only what the filters leave visible is
// written. A file is written under a temporary name and renamed over the old one when complete,
// so a failed write leaves the old file as it was.
// State: none between calls.
#pragma once

#include <string>
#include <vector>

#include "zepral/reader/zep_dxfmodel.h"

// The geometry of one model-file write, numbered from 1 in list order.
struct GeometryLists {
    struct Point { int number; double x, y; };
    struct Line { int number, from, to; };
    struct Arc { int line; double sx, sy, cx, cy, ex, ey; };
    std::vector<Point> points;
    std::vector<Line> lines;
    std::vector<Arc> arcs;
};

// 1 written, 0 refused or failed (the options sheet is shown again).
int Write_Geometry_Model_File();
// Walks the block and appends its visible entities to the lists.
void Write_Geometry_Temp_Files(DxfBlock& block, const DxfPlacement& placement, GeometryLists& lists);
// Height of the arc from S counter-clockwise to E over its chord, divided by the chord.
double Arc_Height_Ratio(double sx, double sy, double cx, double cy, double ex, double ey);
// 1 written, 0 refused or failed.
int Write_Drawing_Template();
// The records of the block's visible entities (five 16-bit values each) appended to out.
struct TemplateUnits {
    double min_x, max_x, min_y, max_y, u;
    float q;
};
void Write_Template_Drawing(DxfBlock& block, const DxfPlacement& placement,
                            const TemplateUnits& units, std::string& out);
// The model file's text of the lists for the target type (tests).
std::string Model_File_Text(const GeometryLists& lists, int target_type);
