// Imported-section print: the imported sections of the cross-section program in an output list,
// a thin-walled section as a line drawing with its point and line tables or as dimensions,
// outline drawing and section values, a thick-walled section as its values table; and the
// outline model of a thin-walled section from its stored exchange text.
// Flags: 1 outline and values, 2 shear centre and warping values, 4 without title lines,
// 8 dimensions in mm. State: the scale factor of the line drawing. Called by the input
// module's print lists and the photo view.
#pragma once

#include <cstdio>

#include "vemoextr/members/profoutl.h"
#include "vemoextr/members/qimport.h"

extern "C" {
void Set_QImport_Graphic_Scale(int factor);
// The outline model of the NODES and NEWLINES blocks (nodes about the centroid); none when a
// block is missing. The caller frees it.
Profile_Outline* QImport_Lines_To_Outline(const QImport* q);
void QImport_Axis_Arrow(FILE* out, double y0, double z0, double y1, double z1, const char* label, double ymin,
                        double ymax, double zmin, double zmax, double r, double u);
void _Write_QImport1_to_OLI(FILE* out, const QImport* q, int flags);
void Write_QImport1_Values_to_OLI(FILE* out, const QImport* q, int flags);
void Write_QImport2_to_OLI(FILE* out, const QImport* q);
void Write_QImport_to_OLI(FILE* out, const QImport* q, int flags);
void Write_QImport_Lines_to_OLI(FILE* out, const QImport* q);
void Write_Marked_QImports_to_OLI(FILE* out, int flags);
void Write_All_Marked_QImports_to_OLI(FILE* out);
}
