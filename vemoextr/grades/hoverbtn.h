// Hover comments, picture buttons and import buttons of the library's view areas: the
// registrations of the view areas that hover (the kit's sheet entries, at most 20), the comment
// boxes and roll-over pictures that the kit's always-called routine shows while the mouse
// rests, picture click areas, text buttons on a picture background, picture radio and check
// buttons, and the standard import, delete and file-search buttons. Alignment: horizontal kind
// 1 = x is the right edge, 4 = the centre, else the left edge; vertical type 2 = y is the
// bottom edge, 4 = the middle, else the top edge.
// State: the hover-active flag (main thread); the tables are the kit's. Called by the register
// sheets and the material sheets.
#pragma once

#include <cstdint>

extern "C" {

// Registers a view area for hovering (the first one switches Hover_Tick on); 0 when 20 are
// registered already (the area then runs without hovering).
int Push_Hover_View(int escape_area, int view_area, int x1, int y1, int x2, int y2, int* scroll_x,
                    int* scroll_y);
void Pop_Hover_View(void);
// Hover_Tick on (flag nonzero while a view is registered) or off.
void Enable_Hover(int flag);
// 1 while a view area is registered for hovering (also by the kit's one-register sheets).
int Hover_Active(void);
// The always-called routine: the comment box or roll-over picture under the resting mouse.
void Hover_Tick(void);

// Attaches a comment to the last item (not to one of state 0, nothing while hovering is off):
// lines split at line feeds and after 99 characters, at most 5; side 3 opens the box to the
// left of the item's centre; below nonzero puts it 5 pixels below the item, else above.
void Add_Comment(const char* text, int side, int below);

int Add_Picture_Click_Area(int view_area, double x, double y, double w, double h, int vertical,
                           int horizontal, const char* active_picture,
                           const char* inactive_picture, int background, int value, int* target,
                           const int32_t* state);
int Add_Rollover_Button(int view_area, double x, double y, double w, double h, int vertical,
                        int horizontal, const char* active_picture, const char* inactive_picture,
                        int background, int value, int* target, const int32_t* state,
                        const char* active_rollover, const char* inactive_rollover);
// A framed text button 18 pixels high; answers its width.
int Add_Framed_Text_Button(int view_area, int x, int y, int w, int vertical, int horizontal,
                           int text_colour, int frame_colour, const char* text, int value,
                           int* target, const int32_t* state);
// A text button on the picture "textbuttonbg.bmp" (nothing while hovering is off).
int Add_Text_Button(int view_area, int x, int y, int w, int vertical, int horizontal,
                    const char* text, int value, int* target, const int32_t* state);
int Add_Picture_Radio(int view_area, int x, int y, int value, int* variable,
                      const char* chosen_active, const char* unchosen_active,
                      const char* chosen_inactive, const char* unchosen_inactive,
                      const int32_t* state);
int Add_Picture_Check(int view_area, int x, int y, int* variable, const char* set_active,
                      const char* clear_active, const char* set_inactive,
                      const char* clear_inactive, const int32_t* state);

// The standard buttons: a click stores the code in *result while the state is nonzero.
int Delete_Collectives_Button(int x, int y, const char* comment, int code, int* result,
                              const int32_t* state);
int Import_From_Component_Button(int x, int y, const char* label, int code, int* result,
                                 const int32_t* state);
int Import_From_File_Button(int x, int y, const char* label, int code, int* result,
                            const int32_t* state);
int Explorer_Button(int x, int y, int code, int* result, const int32_t* state);
}
