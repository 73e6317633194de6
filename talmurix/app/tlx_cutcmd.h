// The cut commands of the graphic window: a cut drawn with the mouse (horizontal, vertical or
// in any direction) or typed in the sheet "Schnitt numerisch" becomes the frame's free cut,
// whose line graphics the line-graphic window shows at once; deleting all user cuts. Also the
// four point fields that the cut sheets share.
// State: the end points of the last numeric cut and the sheet's centre (for the run).
// Called by the menu of the graphic window and by the cut save sheet.
#pragma once

#include <cstdint>

#include "talmurix/present/tlx_propsheet.h"

struct ViewProps;

// The cut from (x0, y0, 0) to (x1, y1, 0) in world coordinates: a cut that meets the model
// becomes the free cut (pulled in to its segments when trim is set) and the window kind 999;
// an empty one is reported "Der gewählte Schnitt ist leer." and dropped.
void Create_Cut(ViewProps* view, bool trim, float x0, float y0, float x1, float y1);
// The sheet of a cut's two points: 1 confirmed (the points hold the new values), 0 cancelled.
int Cut_Edit_Sheet(const char* title, float start[2], float end[2]);

void Numeric_Cut_Command();
void Horizontal_Cut_Command();
void Vertical_Cut_Command();
void Free_Cut_Command();
// The sheet "Schnitte bearbeiten"; the current presentations follow a confirmed change.
void Edit_Cuts_Command();
void Delete_All_Cuts_Command();

// How a drawn cut is confined: 0 free, 1 horizontal, 2 vertical.
enum Cut_Draw_Mode { Cut_Free = 0, Cut_Horizontal = 1, Cut_Vertical = 2 };
// The end of a drawn cut from the press point and the mouse's end point: false when the cut
// has no length in its direction (nothing is made).
bool Drawn_Cut_End(int mode, int x, int y, int x2, int y2, int* ex, int* ey);
// Lets the user draw a cut in the view and makes it (as Create_Cut with trimming).
void Draw_Cut(ViewProps* view, int mode);

// The start and end fields of the cut sheets (frames, labels, four number fields with the
// actions 13 start x, 15 start y, 14 end x, 16 end y) with their frames' top at (x, y) + dy.
struct Cut_Point_Fields {
    SheetField startX, startY, endX, endY;
};
void Add_Cut_Point_Fields(Cut_Point_Fields& f, int x, int y, int dy, const double values[4]);
void Draw_Cut_Point_Labels(int x, int y, int dy, Cut_Point_Fields& f);
// Edits the field of the action; false for another action.
bool Edit_Cut_Point_Field(Cut_Point_Fields& f, int action);

// The remembered points of the numeric cut (tests).
void Numeric_Cut_Points(float start[2], float end[2]);
