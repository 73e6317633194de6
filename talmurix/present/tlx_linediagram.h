// Line diagrams of beams, lines and joints: the values of one or two quantities of the line
// diagram properties as ordinates standing on the line in the view plane, filled by sign and
// hatched across, outlined, the extreme and end values labelled and the places without a
// value marked; on the screen and, with the same decisions, as graphic records in print.
// State: the diagram point list of the last build (grown in steps of 50 points, kept for the
// run), its count and the union of its points' flags. Called by the drawing callbacks of the
// shell model's beams, lines and joints, once per drawing mode.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/objects/tlx_vector.h"

struct ViewProps;
struct PaintScene;
class FrameProps;
class Geometric;

enum {
    Diagram_No_Value1 = 0x1,
    Diagram_Negative1 = 0x2,
    Diagram_No_Value2 = 0x4,
    Diagram_Negative2 = 0x8,
    Diagram_Reverse = 0x10000,  // bit of the properties' descriptor word: the other side
};

enum { Diagram_Build = -1, Diagram_Fill = 0, Diagram_Outline = 1, Diagram_Labels = 2,
       Diagram_Marks = 3 };

struct DiagramPoint {
    int16_t basePixel[2], tipPixel[2], tip1Pixel[2];
    Vec2 base, tip, tip1;
    float value, value1;
    float position;
    float sortKey;
    uint32_t flags;
};

// The beam, line or joint drawn: its object and its scene of line edges in the view's picture.
struct LineDiagramEntry {
    Geometric* object;
    PaintScene* scene;
};

// The points of the scene's line edges, two per edge, sorted; -1 without scene (or when the
// list cannot grow). The direction is the ordinate direction in the view plane before the
// properties' scale.
int Build_Line_Diagram(ViewProps* view, const FrameProps* props, PaintScene* scene, float dirX,
                       float dirY);
// The points of the last build and their count (-1 before the first).
const DiagramPoint* Line_Diagram_Points();
int Line_Diagram_Count();
uint32_t Line_Diagram_Flags();

// One drawing mode (Diagram_Build .. Diagram_Marks); true, except for Diagram_Build, which
// answers whether the build found a point. Nothing is drawn when the view shows no line
// diagrams or the last build found no point.
bool Draw_Line_Diagram(ViewProps* view, const FrameProps* props, const LineDiagramEntry& entry,
                       const Vec3& direction, int mode);
bool Write_Line_Diagram(std::FILE* out, ViewProps* view, const FrameProps* props,
                        const LineDiagramEntry& entry, const Vec3& direction, int mode);

int Compare_Diagram_Points(const void* a, const void* b);
// The text alignment code of the label of point index of count with the value at the angle
// (degrees) of the ordinate direction.
int Label_Alignment_Code(int index, int count, float value, float angle);
// The modes a drawing pass of the view runs: 5 fill, 6 outline, 7 marks and labels, 10 all;
// labels only without the properties' no-numbers bit. The modes go into modes, their number
// is the result.
int Line_Diagram_Pass_Modes(int32_t pass, const FrameProps* props, int modes[4]);
