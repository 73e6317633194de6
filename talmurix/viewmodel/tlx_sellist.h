// Selection lists: ordered rows (short and long text, state, ids, data) with a current row;
// the viewer's one model of a choice among named alternatives (registry quantity lists, plane
// lists, print views, object choices), with the row codes of the menu-state file.
// State: the shared separator text and the two shared lead rows. Called by the list sheets,
// the display properties, the quantity lists and the view planes.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_garray.h"

class Geometric;
class GeoGroup;
struct ClassDesc;
struct ViewSelectionList;
struct ViewSelectionListRow;

using ViewSelectionListRowPtr = ViewSelectionListRow*;
using MenuOpenFct = void (*)(ViewSelectionListRow* row, ViewSelectionList* sublist);

enum {
    Menu_Row_Hidden = 0,
    Menu_Row_Active = 1,
    Menu_Id_None = -1,
    Menu_Id_Sublist = -2,
    Menu_Code_Ordinal = 1000000000,
    Menu_Text_Short = 0x1000,
    Menu_Text_Long = 0x2000,
};

struct ViewSelectionListRow {
    const char* text;   // short text; a quantity's unit follows its terminating zero
    const char* text2;  // long text
    int32_t state;      // 0 hidden, 1 active, other: shown inactive
    int32_t id;         // command id, quantity number, -1 none, -2 opens a sub-list
    int32_t id2;        // second id, -1 none; first in row codes
    MenuOpenFct onOpen;
    void* data;  // quantity descriptor, sub-list of a -2 row, or the object of an object row
};

struct ViewSelectionList {
    const char* title;
    const char* helpKey;
    uint32_t textWidth;   // longest short text added so far
    uint32_t text2Width;  // longest long text added so far
    int32_t lines;
    int32_t current;  // outside 0..count-1: no current row
    int32_t x, y;
    GArray<ViewSelectionListRowPtr> rows{"GArray(ViewSelectionListRowPtr)"};
    int32_t count;
};

// The one separator text: a row is a separator when its text is this pointer.
extern const char Menu_Separator_Text[];
extern ViewSelectionListRow Menu_None_Row;       // "<kein>" / "<keine Darstellung>"
extern ViewSelectionListRow Menu_Separator_Row;  // "-----"
bool Menu_Row_Is_Separator(const ViewSelectionListRow* row);

void Menu_Item_Clear(ViewSelectionListRow* row);
void Menu_Item_Init(ViewSelectionListRow* row, const char* text, const char* text2, int32_t id,
                    int32_t state, MenuOpenFct onOpen, void* data, int32_t id2);
void Menu_Entry_Init(ViewSelectionListRow* row, ViewSelectionList* list, const char* text,
                     const char* text2, int32_t id, int32_t state, MenuOpenFct onOpen,
                     void* data, int32_t id2);
void Menu_Node_Init(ViewSelectionList* list, const char* title, const char* helpKey,
                    int32_t lines, int32_t x, int32_t y);
void Menu_Node_Init_From(ViewSelectionList* list, const char* title, const char* helpKey,
                         int32_t lines, int32_t x, int32_t y, const ViewSelectionList* base);
void Menu_List_Init_Rows(ViewSelectionList* list, const char* title, const char* helpKey,
                         int32_t lines, int32_t x, int32_t y, ViewSelectionListRow* const* rows,
                         int32_t n);
void Menu_List_Add(ViewSelectionList* list, ViewSelectionListRow* row);
void Menu_List_Add_Rows(ViewSelectionList* list, ViewSelectionListRow* const* rows, int32_t n);
void Menu_List_Append_List(ViewSelectionList* list, const ViewSelectionList* other);

// The row at index i; none outside the list.
ViewSelectionListRow* Menu_List_Row(const ViewSelectionList* list, int32_t i);

int32_t Menu_List_Set_Current(ViewSelectionList* list, int32_t i);
// The same walk, used when the menu state is read; a list without rows keeps the state read
// (0, or -1 for any other value), so that its stored state reads back unchanged.
int32_t Menu_List_Set_Current_State(ViewSelectionList* list, int32_t i);
int32_t Menu_List_Current_Index(const ViewSelectionList* list);
int32_t Menu_List_Current_Id(const ViewSelectionList* list);
ViewSelectionListRow* Menu_List_Current_Item(const ViewSelectionList* list);
int32_t Menu_Node_Current_Command(const ViewSelectionList* list);
int32_t Menu_Node_Select(ViewSelectionList* list, int32_t code);
int32_t Menu_Row_Code(const ViewSelectionListRow* row, const ViewSelectionList* list);
int Menu_List_Select_Id(ViewSelectionList* list, int32_t id);

int32_t Menu_List_Count_Visible(const ViewSelectionList* list);
int32_t Menu_List_Row_Of_Visible(const ViewSelectionList* list, int32_t k);
int32_t Menu_List_Visible_Of_Row(const ViewSelectionList* list, int32_t i);
int32_t Menu_List_Set_Row_State(ViewSelectionList* list, int32_t i, int32_t state);
void Menu_List_Enable_Id(ViewSelectionList* list, int32_t id);
void Menu_List_Disable_Id(ViewSelectionList* list, int32_t id);
void Menu_List_Enable_Ids(ViewSelectionList* list, const int32_t* ids, int32_t n);
void Menu_List_Disable_Ids(ViewSelectionList* list, const int32_t* ids, int32_t n);
void Menu_List_Enable_All(ViewSelectionList* list);
void Menu_List_Disable_All(ViewSelectionList* list);
using MenuRowStateFct = int32_t (*)(ViewSelectionListRow* row, void* data);
int Menu_List_Apply(ViewSelectionList* list, MenuRowStateFct fn, void* data);

// Column widths of a list: S = textWidth in 1..20, L = text2Width in 0..50.
int32_t Menu_List_Short_Width(const ViewSelectionList* list);
int32_t Menu_List_Long_Width(const ViewSelectionList* list);
int32_t Menu_List_Row_Width(const ViewSelectionList* list, uint32_t flags);
// The buffer holds at least S + L + 4 characters.
void Format_List_Row(const ViewSelectionListRow* row, uint32_t flags, char* buffer, int32_t S,
                     int32_t L);

ViewSelectionListRow* Object_Row_New(Geometric* object, const ClassDesc* desc);
ViewSelectionList* Object_List_New(const char* title, const char* helpKey, int32_t lines,
                                   int32_t x, int32_t y, Geometric* const* objects, int32_t n);
void Object_List_Free(ViewSelectionList* list);
using MenuRowMaker = ViewSelectionListRow* (*)(Geometric* member, void* data);
ViewSelectionList* Menu_List_From_Group(const char* title, const char* helpKey, int32_t lines,
                                        int32_t x, int32_t y, GeoGroup* group,
                                        MenuRowMaker maker, void* data);
