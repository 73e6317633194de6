// The print selection manager: the sheet "Verwaltung der Druckliste "ausgewählte Grafiken""
// over an in-memory copy of the print selection (a list of nodes): headings added and deleted,
// elements folded under their headings, moved with the move bar, switched between printed and
// not printed, renamed, their page settings edited, one element, a section or the whole list
// shown or printed; the file changes only when the user ends with "Ende mit Übernahme".
// State: the main and removed lists, the selection, the smallest position read, the section
// flags of the description, the sheet centre and the list's pending clicks (main thread).
// Called by the program main (restart flag 2) and by the view's print sheet (text tables).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "talmurix/app/tlx_prlt.h"

struct TableFormat;

// Heading or footing lines of a printed picture: counts of large, medium and small lines and
// three lines of each size (50, 110 and 180 characters, blank-padded).
struct TextLineSet {
    double counts[3];
    char large[3][51];
    char medium[3][111];
    char small[3][181];
    char* lines[3][3]; // [size][j]
};
constexpr int Text_Line_Width[3] = {50, 110, 180};

enum : int32_t {
    Display_Area = 1,
    Display_Line = 2,
    Display_Table = 3,
    Display_Heading = 4
};
enum : int32_t { Not_Found_Case = 1, Not_Found_Object = 2 };

struct PrintListNode {
    PrintListElement element;
    int32_t notFound = 0;
    int32_t displayKind = 0;
    int32_t printed = 1;
    int32_t expanded = 1;
    int32_t sizeAuto = 1;
    int32_t marginsAuto = 1;
    int32_t cutAuto = 0;
    int32_t clip = 1;
    int32_t ruler = 1;
    int32_t toScale = 0;
    int32_t rotate = 0;
    int32_t sizesGiven = 0;
    int32_t headAuto = 1;
    int32_t footAuto = 1;
    int32_t nameFollowsText = 1;
    double margins[4] = {0.8, 0.8, 0.8, 0.8}; // left, top, right, bottom (cm)
    double cut[4] = {-2, 8, -2, 8};           // x-min, x-max, y-min, y-max (m)
    double scale = 50;
    double height = 27, width = 18; // cm
    double textSize = 3, symbolSize = 4; // mm
    char name[32] = {};
    char headingText[61] = {};
    TextLineSet headLines;
    TextLineSet footLines;
    PrintListNode* next = nullptr;
    PrintListNode* prev = nullptr;
    PrintListNode* firstChild = nullptr;
};

struct ManagerList {
    PrintListNode* head = nullptr;
    PrintListNode* tail = nullptr;
    int count = 0;
};

// Sheet codes of the manager's buttons and areas.
enum {
    Manager_Add_Heading = 1,
    Manager_Delete = 2,
    Manager_Show_All = 3,
    Manager_Print_All = 4,
    Manager_Help = 5,
    Manager_Show_One = 6,
    Manager_Print_One = 7,
    Manager_List_Area = 10,
    Manager_Description_Area = 11,
    Manager_Move_Bar = 12,
    Manager_Key = 20,
    Manager_Save = 30,
    Manager_Cancel = 31
};

extern const char Manager_Icon_File[];   // "druliman.bmp"
extern const char Manager_Work_File[];   // "_QZL.TMP"

int Run_Print_List_Manager();
int Print_List_Manager_Sheet();

void Load_Manager_List();
// Writes the list into the selection file; 1 when every write went well, else 0 (after the
// message "Fehler beim Speichern der Drucklistenauswahl.").
int Save_Manager_List();
void Free_Manager_List();
PrintListNode* New_Manager_Node();
void Toggle_Heading_Collapse(PrintListNode* node);
// The manager's actions on its in-memory list, as the sheet runs them.
void Manager_Add_Heading_Node();
void Manager_Delete_Selected();
// Moves the selected node by the move bar's code 1..6.
void Manager_Move_Selected(int code);
int Manager_Page_Rows();
// Shows (3, 6) or prints (4, 7) through the work print file; answers the elements written.
int Manager_Show_Or_Print(int code);

int Print_Manager_List(std::FILE* file, PrintListNode* target, PrintListNode* first,
                       int stopAtHeading, int* count);
void Node_To_Element_Block(PrintListNode* node);
void Node_To_Page_Format(PrintListNode* node);
// The page settings of a view node from its stored page format.
void Node_From_Page_Format(PrintListNode* node);

void Text_Line_Set_Init(TextLineSet* set);
void Text_Line_Set_From_Table(TextLineSet* set, const TableFormat* table);
void Text_Line_Set_To_Table(const TextLineSet* set, TableFormat** table);

// The heading or footer lines between a table format and the three text tables of the view's
// print sheet (large, medium, small lines); a missing format is made.
void Table_Block_From_Sheet_Tables(const std::vector<std::string> tables[3], TableFormat** table);
void Table_Block_To_Sheet_Tables(std::vector<std::string> tables[3], const TableFormat* table);

// Drawing of the element list into its view area and its icons.
void Draw_Manager_List(int area, int scroll);
void Draw_Manager_Icon(int index, int x0, int y0, int x1, int y1);

// Manager state.
ManagerList& Manager_Main_List();
ManagerList& Manager_Removed_List();
PrintListNode*& Manager_Selected();
uint32_t Manager_Smallest_Position();
// Open flags of the seven description sections per display kind 1..3.
int32_t* Manager_Section_Flags(int displayKind);
// The view area's pending click of the list (row, print icon, heading mark).
int* Manager_Row_Click();
int* Manager_Print_Click();
int* Manager_Fold_Click();
// The node at a position of the main list (0-based), or none.
PrintListNode* Manager_Node_At(int index);
// The program folder's picture file of the manager.
const char* Manager_Icon_Path();
// The rectangle of the last manager sheet: left, top, right, bottom (tests).
void Manager_Last_Sheet_Rect(int* rect);
