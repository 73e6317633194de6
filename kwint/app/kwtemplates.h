// Drawing templates from DXF: the component's list of templates (files <id>%04d.SMP made by the
// DXF filter zepral), its model-file section DXF-SAMPLES, deletion, the extent of a template,
// its drawing under the active plane and the snapping of points onto its end points.
// State: the template list with its count and highest number, the active plane's template
// settings, the records of the template last read (read once for snapping and drawing), the
// drawing colour. Called by the plane properties sheet, the plane redraw and Pixel_To_World.
#pragma once

#include <cstdint>
#include <cstdio>

struct Dxf_Template {
    int32_t number;
    char name[260];
    Dxf_Template *previous, *next;
};

// The template settings of the active plane (copied in and out of the plane record by the
// plane editing): template number (0 none), shown, placement offset. Snapping onto template
// points is the plane raster's template_snap switch.
struct Plane_Template_Settings {
    int number = 0;
    int shown = 0;
    double ox = 0, oy = 0;
};
Plane_Template_Settings& Active_Plane_Template(void);

// The list in creation order, its count and the highest number in use.
Dxf_Template* First_Dxf_Template(void);
int Count_Dxf_Templates(void);
int Highest_Dxf_Template_Number(void);

// Appends a template; none (after the message) when it cannot be allocated.
Dxf_Template* New_Dxf_Template(int number, const char* name);
// Frees every template; highest number 0.
void Free_Dxf_Template(void);

// "neue Vorlage laden": runs the filter and takes its answer; the new number or 0.
int Create_Dxf_Template(void);
// After asking: the number to select next, or -1 when nothing was deleted.
int Delete_Dxf_Template(int number);
// Fills the sheet's string list; answers the row (from 1) of the template, 0 for none. The list
// shows the templates' own names: it is filled again after a template was deleted.
int Fill_Template_List(int list, int number);
// The number of the template in the row (from 1), 0 for none.
int Template_Number_At(int row);
// The extent of a template in plane coordinates; with merge the outputs are widened.
void Read_Dxf_Template(int number, int merge, double ox, double oy, double* x_min,
                       double* x_max, double* y_min, double* y_max);
void Draw_Dxf_Template(void);
void Snap_To_Template_Point(double* x, double* y);

void Read_DXF_Samples_from_Input_File(FILE* file);
int Write_DXF_Samples(FILE* file);

// The template file of a number: the component identifier, four digits, ".SMP".
void Dxf_Template_File_Name(int number, char name[300]);
