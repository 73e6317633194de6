// The recording stand-in of the object subsystems' parts of the system print list: it takes the
// place of their modules in the link of the frame's tests, writes every call with its arguments
// into the call list of the services' stand-in, and answers the count of beam lines from the
// counts a test sets. A table writer leaves its name in the list file as a bookmark of kind 15
// (which ends nothing and leaves the outline as it is), so that a test sees where in the chapters
// it wrote and the list still renders.
#include <cstdio>
#include <string>

#include "kwint/app/tests/kwservices_double.h"
#include "kwint/classes/kwframeplot.h"
#include "kwint/classes/kwframeprint.h"
#include "kwint/classes/kwshellprint.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/loads/kwloadprint.h"
#include "kwint/positions/kwposprint.h"
#include "vemogrft/writer.h"

namespace {

void Record(const std::string& call) {
    Service_Calls().push_back(call);
}
std::string Of(int v) {
    return std::to_string(v);
}
// The call recorded and its name left in the file as a line of its own.
void Table(FILE* f, const std::string& name, const std::string& args = "") {
    Record(name + "(" + (f ? "object" : "null") + (args.empty() ? "" : ", " + args) + ")");
    if (f) OLI_setBookmark(f, 15, name.c_str());
}

} // namespace

// geometry/kwgeomprint
int Count_Beam_Lines(void) {
    return Services().beam_lines;
}
void Clear_Point_Marks(void) {
    Record("Clear_Point_Marks()");
}
void Clear_Line_Marks(void) {
    Record("Clear_Line_Marks()");
}
void Print_Points_In_Plane(FILE* f) {
    Table(f, "Print_Points_In_Plane");
}
void Print_Straight_Lines(FILE* f) {
    Table(f, "Print_Straight_Lines");
}
int Print_Plane_Descriptions(FILE* f) {
    Table(f, "Print_Plane_Descriptions");
    return 1;
}
void Print_Named_Points(FILE* f, int* table_open, int mode, const char*) {
    Table(f, "Print_Named_Points", Of(mode));
    (void)table_open;
}
void Print_Named_Lines(FILE* f, int*, int mode, const char*) {
    Table(f, "Print_Named_Lines", Of(mode));
}
void Print_Named_Beam_Lines(FILE* f) {
    Table(f, "Print_Named_Beam_Lines");
}
void Print_Line_Supports(FILE* f) {
    Table(f, "Print_Line_Supports");
}
void Print_Point_Supports(FILE* f) {
    Table(f, "Print_Point_Supports");
}
void Print_Hinge_Tables(FILE* f) {
    Table(f, "Print_Hinge_Tables");
}
void Queue_Draw_Lines(int mode) {
    Record("Queue_Draw_Lines(" + Of(mode) + ")");
}
void Queue_Draw_Point_Supports(int mode) {
    Record("Queue_Draw_Point_Supports(" + Of(mode) + ")");
}

// positions/kwposprint
void Print_Area_Definitions(FILE* f) {
    Table(f, "Print_Area_Definitions");
}
void Clear_Area_Marks(void) {
    Record("Clear_Area_Marks()");
}
void Print_Load_Area_Boundaries(FILE* f, int loadcase) {
    Table(f, "Print_Load_Area_Boundaries", Of(loadcase));
}
void Print_Named_Loaded_Objects(FILE* f, int*) {
    Table(f, "Print_Named_Loaded_Objects");
}
void Write_Load_Area_Plot(FILE*) {
    Record("Write_Load_Area_Plot()");
}
void Print_Soil_Layers(FILE* f) {
    Table(f, "Print_Soil_Layers");
}
int Edit_Soil_Layers(void) {
    Record("Edit_Soil_Layers()");
    return 1;
}
void Mark_Displaced_Points(int loadcase) {
    Record("Mark_Displaced_Points(" + Of(loadcase) + ")");
}
void Print_Support_Displacements(FILE* f, int loadcase) {
    Table(f, "Print_Support_Displacements", Of(loadcase));
}
void Queue_Plot_Displacements(int loadcase) {
    Record("Queue_Plot_Displacements(" + Of(loadcase) + ")");
}
void Get_Displacement_Plot_Extent(int, double*, double*) {}

// loads/kwloadprint
void Mark_Loaded_Areas(int loadcase) {
    Record("Mark_Loaded_Areas(" + Of(loadcase) + ")");
}
void Mark_Loaded_Lines_Of_Loadcase(int loadcase) {
    Record("Mark_Loaded_Lines_Of_Loadcase(" + Of(loadcase) + ")");
}
void Mark_Point_Load_Points(int loadcase) {
    Record("Mark_Point_Load_Points(" + Of(loadcase) + ")");
}
void Mark_Wheel_Load_Points(int loadcase) {
    Record("Mark_Wheel_Load_Points(" + Of(loadcase) + ")");
}
void Print_Volume_Weights(FILE* f, int loadcase) {
    Table(f, "Print_Volume_Weights", Of(loadcase));
}
void Print_Line_Loads(FILE* f, int loadcase) {
    Table(f, "Print_Line_Loads", Of(loadcase));
}
void Print_Point_Loads(FILE* f, int loadcase) {
    Table(f, "Print_Point_Loads", Of(loadcase));
}
void Print_Wheel_Loads(FILE* f, int loadcase) {
    Table(f, "Print_Wheel_Loads", Of(loadcase));
}
void Queue_Print_Area_Loads(int loadcase) {
    Record("Queue_Print_Area_Loads(" + Of(loadcase) + ")");
}
void Queue_Print_Line_Loads(int loadcase) {
    Record("Queue_Print_Line_Loads(" + Of(loadcase) + ")");
}
void Queue_Print_Point_Load_Symbols(int loadcase) {
    Record("Queue_Print_Point_Load_Symbols(" + Of(loadcase) + ")");
}
void Queue_Print_Wheel_Loads(int loadcase) {
    Record("Queue_Print_Wheel_Loads(" + Of(loadcase) + ")");
}
// The loads' drawings reach 1 m beyond the window on every side.
void Area_Load_Plot_Extent(int, double* x_min, double* y_min, double* x_max, double* y_max) {
    *x_min -= 1, *y_min -= 1, *x_max += 1, *y_max += 1;
}
void Line_Load_Plot_Extent(int, double*, double*, double*, double*) {}
void Point_Load_Extents(int, double*, double*, double*, double*) {}
void Extend_Extent_By_Wheel_Loads(int, double*, double*, double*, double*) {}
int Find_Link_Of_Current_Loadcase(void) {
    return 0;
}
void Show_Reaction_Load_Note(FILE*) {}

// frame/kwframesysprint, shell/kwshelldesc and frame/kwbeamloadprint: the system descriptions
// of the frame and the shell and the beam loads' plot.
void Fill_System_Print_Options(int area, int*) {
    Record("Fill_System_Print_Options(" + Of(area) + ")");
}
void Print_Frame_System(FILE* f) {
    Table(f, "Print_Frame_System");
}
void Print_Shell_System_Description(FILE* f) {
    Table(f, "Print_Shell_System_Description");
}
void Queue_Plot_Beam_Loads(int loadcase) {
    Record("Queue_Plot_Beam_Loads(" + Of(loadcase) + ")");
}
void Get_Beam_Loads_Plot_Extent(int, double*, double*, double*, double*) {}
