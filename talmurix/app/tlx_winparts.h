// What the table and line-graphic windows share: the tool-bar buttons 1 to 6 over a
// window's own commands, the tree element's object and the search for an object's element, the
// grey mark of elements without a list, the row list with its "keine …" entry, the wait for one
// event of the window's sheet, the message of a window that cannot open, and the print-selection
// entries of their menus.
// State: none. Called by the table and line-graphic windows.
#pragma once

#include <cstdint>
#include <memory>

class Geometric;
class GeoGroup;
struct ViewSelectionList;
struct TreeView;
struct TreeViewItem;
struct TreeViewData;

// A window's commands behind the tool-bar buttons and the sheet "Drucken".
struct Window_Commands {
    void (*properties)();             // button 1
    int (*printOrView)(int toViewer); // "Drucken" 4 and 5
    void (*printFile)();              // "Drucken" 6
    void (*help)();                   // button 5
    void (*leave)();                  // button 6, before the run ends
};
// Button 6 ends the run (its settings sheet comes with the exit command); answers true then.
bool Window_Tool_Button(int button, const Window_Commands& commands, int* printLast);

GeoGroup* Group_Of(Geometric* object);
// An object as the group whose lists and tables it has: a group itself, a single element in a
// one-member group of its own while the holder lives (the member stays the model's).
class Object_As_Group {
public:
    explicit Object_As_Group(Geometric* object);
    ~Object_As_Group();
    Object_As_Group(const Object_As_Group&) = delete;
    Object_As_Group& operator=(const Object_As_Group&) = delete;
    GeoGroup* group() const { return group_; }

private:
    GeoGroup* group_ = nullptr;
    std::unique_ptr<GeoGroup> wrapper_;
};
// The object of a tree element (its node's object), none for none.
Geometric* Tree_Element_Object(TreeViewData* data);
// The element whose object is the object; none when the tree has none.
TreeViewItem* Find_Tree_Element(TreeView* view, Geometric* object);
// Bit 0x20 (grey) of every element whose object the model gives no list of the kind with at
// least one row (0 tables, 3 line graphics).
void Mark_Tree_Elements(TreeView* view, int kind);

// The visible rows of the list into the string list (a new text block, the old one freed) and
// the list active; without rows the one entry none, inactive, index 0 and no block.
char* Fill_Row_List(ViewSelectionList* list, int handle, int* index, char* old, const char* none);

// One event of the window's sheet: a left press is handed to the sheet and its answer goes into
// code (0: nothing hit); with the frame menus a press on the menu bar (QRN_EV_MENU). Answers the event bit, 0 for none, -1 when nothing more can come
// (headless at the script's end: the run ends, the current layer goes).
int Wait_Window_Event(int* code);
// The message of a window that cannot open; the graphic window follows.
void Window_Cannot_Open(const char* text);

// The print-selection entries of the windows' menus.
int Menu_Load_Print_View(int, int);
int Menu_Print_List_Manager(int, int);
int Menu_Print_File_Update(int, int);
int Menu_Delete_Print_List(int, int);

// The code of clicks on nothing of a window's sheet.
enum { Window_Nothing_Code = 99 };
