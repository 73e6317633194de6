// Scrollable view areas and their items: the process-wide table of 20 view-area slots, the
// typed item lists, the adders that grow the content size, the refiners of the last item and
// the freeing of items. Creation on the sheet is viewcreate, drawing viewdraw, the event loop
// viewloop, the choice lists choicelist and the multi-line text field textfield.
// Called by every dialog of the interactive programs, on the main thread.
#pragma once

#include <cstdint>

#define VIEW_AREA_COUNT 20

struct ViewAreaItem;

// Change callback of an item: the target's new value (check and radio texts), the chosen
// index (choice lists) or the value pointer (float fields, cast).
typedef void (*ViewItemCallback)(intptr_t arg);
// Draw function of a drawn item: the screen rectangle and the caller's data.
typedef void (*ViewItemDrawFct)(int left, int top, int right, int bottom, void* data);

// One entry of a text choice list (the caller's array).
struct TextListEntry {
    int32_t colour;
    const char* text;
};

// The caller's one-bit picture of a mask image.
struct MaskImage {
    int32_t width, height;
    int32_t bytes_per_row;
    const unsigned char* bits;
};

// Editing state of a multi-line text field, owned by its item.
struct TextFieldEditor {
    int32_t line_capacity; // entries the line table holds
    int32_t line_count;    // entries used
    int32_t cursor_x, cursor_y; // where the cursor was last drawn; cursor_x 0: not drawn
    int32_t left, top, right, bottom;
    int32_t font;
    int32_t background, text_colour;
    int32_t capacity; // the largest text length the caller's buffer takes
    int32_t length;
    int32_t visible_lines, first_line;
    char** lines; // start of each laid-out line
    char* cursor;
    char* text;
    char* sel_start; // selection, end exclusive; none when nothing is selected
    char* sel_end;
    ViewAreaItem* item;
};

struct ViewAreaItem {
    int32_t kind;
    int32_t colour;
    int32_t font;
    int32_t number;
    int32_t x1, y1;
    int32_t x2, y2;
    int32_t extra;
    int* target;
    int* active;
    double* value;
    char* text;
    char* text2;
    ViewItemDrawFct draw;
    ViewItemCallback change;
    void* ptr1;
    void* ptr2;
    void* ptr3;
    ViewAreaItem* next;
};

struct ViewAreaSlot {
    int32_t left, top, right, bottom;
    int32_t background;
    int32_t frame;
    int32_t content_w, content_h;
    int32_t scroll_x, scroll_y;
    int32_t handle; // -1 free, 9999 reserved, else the sheet's scrollable area
    int32_t vslider, hslider;
    int32_t activity;
    int32_t key_events;
    int32_t right_button;
    int* stop;
    int32_t hover, hover_left, hover_top, hover_right, hover_bottom;
    int32_t break_value;
    int* break_target;
    int32_t ok_value;
    int* ok_target;
    int32_t help_value;
    int* help_target;
    ViewAreaItem* first;
    ViewAreaItem* last;
};

// The slot of area n, or none when n is outside 0..19 (free slots are answered too).
ViewAreaSlot* View_Area_Slot(int n);
// The slot of area n when it is in use or reserved, else none.
ViewAreaSlot* View_Area_Used(int n);
// Default background colour (RGB 255, 251, 240), looked up once.
int View_Area_Default_Colour(void);

void Free_View_Area_Items(int n);
void Set_View_Area_Colour(int n, int colour);
int Get_View_Area_Colour(int n);
void Set_View_Area_Frameflag(int n, int flag);
void Set_View_Area_Activity(int n, int activity);
void Set_View_Area_Key_Events(int n, int flag);
void Set_View_Area_Right_Button(int n, int flag);
void Set_View_Area_Stop_Flag(int n, int* stop);
void Set_View_Area_Hover_Rect(int n, int left, int top, int right, int bottom);
void Set_View_Area_Break_Key(int n, int value, int* target);
void Set_View_Area_Ok_Key(int n, int value, int* target);
void Set_View_Area_Help_Key(int n, int value, int* target);

ViewAreaItem* New_View_Area_Item(ViewAreaSlot* slot);

int Add_Text_to_View_Area(int n, int x, int y, const char* text, int flags, int colour,
                          int alignment);
void Add_Rotated_Text_to_View_Area(int n, int x, int y, const char* text, int flags, int colour,
                                   int angle);
int Add_Line_to_View_Area(int n, int x1, int y1, int x2, int y2, int colour);
int Add_Bitmap_to_View_Area(int n, const char* file, int x1, int y1, int x2, int y2,
                            int transparent);
int Add_Drawn_Item_to_View_Area(int n, int x1, int y1, int x2, int y2, void* data,
                                ViewItemDrawFct draw);
int Add_Image_to_View_Area(int n, int x, int y, const MaskImage* image, int colour);
void Add_Logical_Text_to_View_Area(int n, int x, int y, const char* text, int flags, int colour,
                                   int* target, int* active);
void Add_Alternativ_Text_to_View_Area(int n, int x, int y, const char* text, int flags,
                                      int colour, int value, int* target, int* active);
int Add_Selectable_Text_to_View_Area(int n, int x, int y, const char* text, int flags,
                                     int colour, int alignment, int highlight, int value,
                                     int* target);
int Add_Float_to_View_Area(int n, int x, int y, double* value, const char* format, int flags,
                           int colour, int* active);
int Add_Rectangle_to_View_Area(int n, int x1, int y1, int x2, int y2, int colour);
int Add_Click_Area_to_View_Area(int n, int x1, int y1, int x2, int y2, int value, int* target);
void Add_Marker_to_View_Area(int n, int number);
void Add_Tree_Image_to_View_Area(int n, const void* image, int x1, int y1, int x2, int y2,
                                 int colour);
void Add_Edit_Text_to_View_Area(int n, int x, int y, char* buffer, int flags, int colour,
                                int* active);
void Add_Text_List_to_View_Area(int n, int x, int y, const TextListEntry* entries, int flags,
                                int width_chars, int count, int* index, int* active);
int Add_Image_List_to_View_Area(int n, int x, int y, const char* file, int image_w, int image_h,
                                int count, int value, int* index, int* active);
int Add_Bitmap_Button_to_View_Area(int n, int x, int y, int width, int height, const char* file,
                                   int row, int transparent, int cursor, const char* hint,
                                   int value, int* target, int* active);
int Add_Text_Field_to_View_Area(int n, int x1, int y1, int x2, int y2, char* buffer, int capacity,
                                int text_colour, int background, int frame, int* active);

void Fix_Last_Bitmap(int n);
void Set_Last_Choice_Images(int n, const void* on, const void* off);
void Set_Last_Click_Area_Cursor(int n, int cursor);
void Set_Last_Click_Area_Hint(int n, const char* text, int flags, int colour, int alignment);
void Set_Last_Edit_Text_Width(int n, int characters);
// The text item added last cut to that many characters.
void Set_Last_Text_Length(int n, int characters);
void Set_Last_Item_Inactive_Text(int n, const char* text);
void Set_Last_Item_Callback(int n, ViewItemCallback fct);
void Set_Last_Text_Field_Font(int n, int font);
void Remove_View_Area_Items_From_Marker(int n, int number);

// The value of a float field printed with its format (the whole text, never cut).
const char* View_Float_Text(const ViewAreaItem* item, char* buffer, int size);
