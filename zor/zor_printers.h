// The printers of the batch result side, which the print hooks put into the print descriptor
// and the driver calls per printed object: the entry's result table, the object's info text,
// and the plot frame of one object (transform into the drawing's plane and its rectangle),
// which the plot and CAD printers hand to their writers.
// State: the plot frame, one static record overwritten by every call. Called by the driver
// through the descriptor.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/objects/tlx_transform.h"

class Geometric;

// A missing context or context word answers 0 and writes nothing.
int Print_Entry_Table(std::FILE* list, Geometric* object, void* context);
int Print_Object_Info(std::FILE* list, Geometric* object, void* context);
// The cut view's graphic of the entry for the cut (CutPrintContext).
int Print_Cut_Graphic(std::FILE* list, Geometric* object, void* context);
// The object's line graphic of the entry (the registry entry itself) as a "#SHOWXYPLOT" block;
// an entry whose line graphic has no curves writes a warning into the log instead.
int Print_Entry_Info_Table(std::FILE* list, Geometric* object, void* context);

// The plot printers (PlotPrintContext): the object's plot frame, the next spool name and the
// plot-job stream, then the contour, vector or number job; the list is not used.
int Print_Contour_Plot(std::FILE* list, Geometric* object, void* context);
int Print_Vector_Plot(std::FILE* list, Geometric* object, void* context);
int Print_Number_Plot(std::FILE* list, Geometric* object, void* context);
// The node count of the current world (its element vertices); 0 without a shell world.
int32_t World_Node_Count();

struct Plot_Frame {
    const char* title = nullptr;
    Transform3D transform = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    float rect[4] = {0, 0, 0, 0};  // x0, y0, x1, y1
    uint8_t empty = 1;
};
// For a position or position group, a plate or a wall world; none for any other object.
const Plot_Frame* Single_Object_Plot_Frame(Geometric* object, const char* label);
