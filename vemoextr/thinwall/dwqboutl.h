// Line outlines at the nodes: the two-curve intersection that every corner, end cut and
// rounding of a wall's outline rests on, and the cut of a face by a rotated end cut. State: the
// two curves and their offsets of the intersection in progress. Called by the outline
// construction of the section.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

extern "C" {
// Sets the intersection problem: curve A at lateral offset oA, curve B at offset oB.
void _Set_Intersection(const DWQB_Line_Geometry* a, double oA, const DWQB_Line_Geometry* b, double oB);
// Solves it from the given parameters (replaced by the last iterate); 1 when the points met.
int _Intersect_Curves(double* sA, double* sB);
// The face parameter (in/out, start value) where the face of the line at offset o meets the
// cut through the node perpendicular to direction t; 0 after the message, s unchanged.
int _Calc_Line_Node_Rot_Outline(const DWQB_Node* node, double* s, const DWQB_Line* line, double t, double o);

// Line sides at a node: 5 the o = -1 face, 10 the o = +1 face.
enum { DWQB_SIDE_RIGHT = 5, DWQB_SIDE_LEFT = 10 };
// The corner at the node between side A of the arriving line and side B of the leaving line,
// filling A's rounding and node pieces and B's node and rounding pieces; a line absent or of
// kind 1 on one side closes the other line's end alone.
void _Line_Outline(DWQB_Node* node, DWQB_Line* a, int sideA, int roundA, int nodeA, DWQB_Line* b, int sideB,
                   int nodeB, int roundB);
// The ten outline pieces of every line of the current section (after the winged-edge structure).
void _Set_Line_Outlines(void);
}
