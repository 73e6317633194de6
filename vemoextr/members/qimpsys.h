// Imported sections in the system print list of the plane frame: the outlines of their own
// outline data (the polygons with arcs of a thick-walled section, the extended wall lines of a
// thin-walled one) and the print of every section marked for it: the outline picture with its
// title and values table, the table alone for a thick-walled section without outline, the line
// drawing with its point and line tables for a thin-walled one without (the line drawing of
// qimpprint). Angles of the values are stored in radians and printed in degrees.
// State: none of its own (the polygon model of secdraw and the parser's cursor are used).
// Called by the frame's section tables.
#pragma once

#include <cstdio>

#include "vemoextr/members/photosolid.h"
#include "vemoextr/members/profoutl.h"
#include "vemoextr/members/qimport.h"

extern "C" {
// The thick-walled outline from NEWPOLYS into the polygon model (coordinates less the
// centroid, the option value as its arc mode); 1 when built, 0 without a block or polygon.
int Build_QImport_Polygon_Outline(const QImport* q, int option);
// The thin-walled outline from NODES and NEWLINES (lines with a set flag left out, a line naming
// a missing node not handed over); none without a block. The caller frees it.
Profile_Outline* Build_QImport_Wall_Outline(const QImport* q);
// The outline of a beam with the section, extruded from the start to the end point as plot
// records (the code and the flag handed on as colour and arc mode); 1 when written, 0 without
// a section or outline data.
int Write_QImport_Beam_Outline(FILE* plot, const QImport* q, int code, int flag, const double start[3],
                               const double end[3], const Photo_Placement* placement);
// Prints every marked section of the list in list order.
void Write_QImports_to_OLI(FILE* out);
void Write_QImport_Thin_to_OLI(FILE* out, const QImport* q);
void Write_QImport_Thick_to_OLI(FILE* out, const QImport* q);
}
