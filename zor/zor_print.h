// The records through which the batch print hooks hand one selected table item to the driver
// and the printers: the printer contexts, the print scope of the object-tree filter, the plot
// words that the entry lookups write, the label buffer of the current result layer.
// State: one process-wide record of each, overwritten by every hook call. Called by the entry
// lookups, the hooks, the printers and the object filters.
#pragma once

#include <cstdint>

class ContourProps;
class DeformationProps;
class FEViewWorld;
class Geometric;
class TableProps;
class ViewProps;
struct PrintDescriptor;
struct SelEntryTable;
struct ViewSelectionListRow;

// The node record of an object in a number plot, and the node index (-1 the object's own).
using Node_Function = Geometric* (*)(Geometric* object, int32_t* nodeIndex);

struct TablePrintContext {
    TableProps* table = nullptr;
    ViewSelectionListRow* entry = nullptr;
};
struct CutPrintContext {
    ViewProps* view = nullptr;
    DeformationProps* deformation = nullptr;
    ViewSelectionListRow* entry = nullptr;
};
// Plot flags: the mode word of number plots (low 16 bits the mode, 65536 numbers per element,
// 1048576 coincident nodes merged), the job kind of vector plots, the CAD export's flags.
enum { Plot_Flags_Start = 3 };
struct PlotPrintContext {
    ContourProps* contour = nullptr;
    ViewSelectionListRow* entry = nullptr;
    const char* label = nullptr;
    int32_t plotFlags = Plot_Flags_Start;
    Node_Function nodeFunction = nullptr;
};
struct PrintScope {
    FEViewWorld* world = nullptr;
    SelEntryTable* item = nullptr;
    PrintDescriptor* descriptor = nullptr;
};

extern TablePrintContext Table_Print_Context;
extern CutPrintContext Cut_Print_Context;
extern PlotPrintContext Plot_Print_Context;
extern PrintScope Print_Scope;
// The table item the last hook call described, with its descriptor: the graphic printers make
// its object choices the viewer's print selection while they print.
extern PrintScope Print_Item_In_Hand;

// The label of the current result layer ("LF%d", "NW%d/LK%d", ...); longest "NW%d/LG%d" with
// two full numbers.
extern char Result_Label_Buffer[32];

// The node function a lookup row names: 1 Support_Node_Of_Object, 2 Line_Node_Of_Object.
Node_Function Node_Function_Of(int32_t which);
