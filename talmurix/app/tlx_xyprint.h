// The line graphic in print: one "#SHOWXYPLOT" block of a plotted group with the heading of
// the graphic's table format, the segments along the running length, and per curve its
// heading, style code, value range and the values at both ends of every segment.
// State: none. Called by the line-graphic
// window's print and the print selection.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/objects/tlx_garray.h"
#include "talmurix/registry/tlx_quantdesc.h"

class Geometric;
class GeoGroup;

// One segment of the plotted group, in the order the group's traversal meets them.
struct XYPlotLineSegment {
    int32_t index = 0;
    Geometric* segment = nullptr;
    float xStart = 0, xEnd = 0;  // running length of the segment's ends
    Geometric* startVertex = nullptr;
    Geometric* endVertex = nullptr;
    int32_t startNumber = 0, endNumber = 0;
};

// Curve flags read by the writer.
enum : uint32_t {
    Curve_Min_Cell = 0x1,
    Curve_Max_Cell = 0x2,
    Curve_Value_Cell = 0x4,
    Curve_Ratio_Cell = 0x8,
    Curve_From_Zero = 0x800,
    Curve_Negated = 0x1000,
    Curve_Include_Zero = 0x40000,
    Curve_Symmetric = 0x80000,
    Curve_Lower_Widens = 0x100000,
    Curve_Upper_Widens = 0x200000,
    Curve_Shared_Range = 0x800000,
    Curve_Shared_Span = 0x1000000,
};

// The frame data of the block's second line.
struct XYPlotFrame {
    int32_t kind = 0;
    float a = 0, b = 0, c = 0;
};

// The block for the group with the line graphic's definition (plot key and curves); 0 without
// file or group, else 1, also when nothing is written (no group, no curve with values).
int Write_XY_Plot(std::FILE* file, Geometric* group, const PlotQuantityDesc* plot,
                  const XYPlotFrame& frame);
int Write_XY_Plot_Plain(std::FILE* file, Geometric* group, const PlotQuantityDesc* plot);
// The range of one curve over the group: lower, upper and the status of the range query.
void XY_Plot_Curve_Range(GeoGroup* group, const CurveDesc* curve, double* lower, double* upper,
                         int32_t* status);
// How many curves of the line graphic's definition have values on the object (0 without
// object, definition or a group to ask).
int32_t Path_Index_Sum(Geometric* object, const PlotQuantityDesc* plot);
// The records of one curve or sub-curve over the segments.
int Write_XY_Plot_Curve(std::FILE* file, GeoGroup* group, const CurveDesc* curve,
                        const GArray<XYPlotLineSegment>& segments, int32_t count);
