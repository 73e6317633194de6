// Rows of support, spring, hinge and release symbols along the line of a beam, line or joint:
// the line's points taken from its scene as the line diagrams take them (without values),
// symbols placed along the straight segment from its first to its last point or along the
// polyline through all of them, on the screen as the colour masks of the support symbols and in
// print as named symbol records; and a dashed line beside the line, whose dash pattern runs on
// from one line to the next.
// State: the point list of the last build (kept for the run), its count, and the dash phase of
// the offset lines in print. Called by the drawing and print entries of lines that show
// supports, springs, hinges and releases.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "talmurix/present/tlx_linediagram.h"

struct ViewProps;
struct PaintScene;

// The points of the scene's line edges, two per edge (view-plane coordinates and pixels),
// sorted along the line; -1 without view, picture or scene.
int Build_Symbol_Row_Points(ViewProps* view, PaintScene* scene);
const DiagramPoint* Symbol_Row_Points();
int Symbol_Row_Count();
// The straight segment (first to last point) serves when the list has at most two points or
// bit 0 of the view's display flags is clear; else the polyline through all points.
bool Symbol_Row_Polyline(const ViewProps* view);

// A line in print coordinates: two points, or n points of a polyline.
struct Print_Segment {
    double x1, y1, x2, y2;
};
struct Print_Polyline {
    const double* xs;
    const double* ys;
    int n;
};

// The positions of a row of symbols spacing apart, centred on a line of the length: the first
// at (length mod spacing) / 2 (advanced by spacing while not positive), then every spacing
// while inside the line.
std::vector<double> Row_Positions(double length, double spacing);

// Print writers; u is the print state's symbol unit.
// "P-Feder" for v > 0, else "P-Fest", of size 70 u f, spaced 70 u f; turned by a plus the
// direction of the line (a below -999.9: not turned).
void Write_Spring_Row(std::FILE* out, const Print_Segment& s, float v, float f, float a);
void Write_Spring_Row_If(std::FILE* out, const Print_Segment& s, float v, float f, float a);
void Write_Spring_Polyline(std::FILE* out, const Print_Polyline& p, float v, float f, float a);
// The supports of one point: v along a, w across it (a + 90), m about it; nothing for 0.
void Write_Point_Springs(std::FILE* out, double x, double y, float w, float m, float v, float f,
                         float a);
// "FG" for kind 1, else "HINGE", of size 32 u, at each fraction of the length but not nearer
// than 18 u to either end; a line of length 0 gets one at its start.
void Write_Hinge_Row(std::FILE* out, const Print_Segment& s, int count, const float* fractions,
                     int kind);
void Write_Hinge_Polyline(std::FILE* out, const Print_Polyline& p, int count,
                          const float* fractions, int kind);
// "SCHERE" of size 30 u, spaced 90 u.
void Write_Shear_Row(std::FILE* out, const Print_Segment& s);
void Write_Shear_Polyline(std::FILE* out, const Print_Polyline& p);
// The line shifted by d to its left, dashed with dashes of 15 u from the running phase; the
// phase then moves on by the line's length (modulo 30 u).
void Write_Offset_Dash_Line(std::FILE* out, const Print_Segment& s, double d);
double Offset_Dash_Phase();
void Reset_Offset_Dash_Phase();

// Print drivers over the line of the entry; nothing without a scene or points (false then).
bool Write_Hinges(std::FILE* out, ViewProps* view, const LineDiagramEntry& entry, int count,
                  const float* fractions, int kind);
bool Write_Springs(std::FILE* out, ViewProps* view, const LineDiagramEntry& entry, float v);
bool Write_Shears(std::FILE* out, ViewProps* view, const LineDiagramEntry& entry);
// Offset 20 u, along the straight segment only; nothing when bit 0 of the display flags is set.
bool Write_Offset_Line(std::FILE* out, ViewProps* view, const LineDiagramEntry& entry);

// Screen drivers: the same choice of line, drawn with the support symbols of the screen.
bool Draw_Hinges(ViewProps* view, const LineDiagramEntry& entry, int count,
                 const float* fractions, int kind);
bool Draw_Springs(ViewProps* view, const LineDiagramEntry& entry, float v, int colour, int fill);
bool Draw_Shears(ViewProps* view, const LineDiagramEntry& entry);
bool Draw_Offset_Line(ViewProps* view, const LineDiagramEntry& entry, int colour);
