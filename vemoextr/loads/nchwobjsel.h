// The objects a verification can apply to: one table per object kind 0 to 9 (number, selection
// flag, text "%d: %s"), the operations that keep a verification's stored selections valid, and
// the sheet "Auswahl der %s" on which the user ticks the objects of one kind.
// Selection arrays are allocated integers: the count n, then n object numbers; whoever gets a
// new array owns it (std::free) and releases the old one.
// State: the tables, the kind in work, the list's scroll offset, column width and count, the
// sheet's remembered centre and the list colours (process-wide, main thread).
// Called by the verification editor (its verification page and its tree rebuild).
#pragma once

constexpr int NCHW_OBJECT_KINDS = 10;

struct NchwObjectEntry {
    int number;
    int selected;
    char text[31];
};

// Releases the kind's table and makes room for capacity objects (kinds 0 to 9; others are
// ignored). A table once allocated is the host's object table of its kind for the editor.
void Nchw_Alloc_Objects(int kind, int capacity);
// Appends the object "%d: %s" (number, name without surrounding blanks, cut to 30 characters),
// unselected; ignored for a kind above 9, without table or when the table is full.
void Nchw_Add_Object(int kind, int number, const char* name);
// 1 and the index of the first object with the number; 0 for none, a bad kind or no table.
int Nchw_Find_Object(int number, int kind, int* index);
int Nchw_Object_Count(int kind);
NchwObjectEntry* Nchw_Object_Entries(int kind);
int Nchw_Object_Text_Width(int kind);
// Releases every table.
void Nchw_Free_Objects(void);

// The numbers of the selected objects of the kind in work in table order; none when the
// table is empty, nothing is selected or memory is short.
int* Nchw_Selected_Object_Numbers(void);
// Makes the kind the one in work, selects exactly the objects the array names and releases
// the array; answers the selection anew (numbers without object are dropped). While the
// kind's table is empty the selection cannot be judged: the array is answered unchanged.
int* Nchw_Apply_Object_Selection(int* selection, int kind);

// The sheet: answers the new selection after OK, the current array unchanged after cancel,
// none when the kind has no objects (with a message) or is above 9.
int* Nchw_Object_Selection(int kind, const char* kind_name, int* current);

// Paints the list of the kind in work with its left and top; with a rectangle (x0, y0, x1,
// y1) the objects inside it are toggled first.
void Nchw_Paint_Objects(int left, int top, const int* rect);
void Nchw_Object_Area_Callback(int area, int scroll_x, int scroll_y, int left, int top,
                               int right, int bottom, int data);
// The list's column width and count of the kind in work (set when the sheet opens).
int Nchw_Object_Column_Width(void);
int Nchw_Object_Columns(void);
// The sheet's remembered centre (tests): -1, -1 before the first closing.
void Nchw_Object_Sheet_Centre(int* x, int* y);
void Nchw_Forget_Object_Sheet_Centre(void);
