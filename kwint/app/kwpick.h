// Picking and selection: the table of pickable kinds (one per object list, each with its pick
// callback and the two back links of its records), the pick tree (the screen boxes of the
// objects as drawn last, in a two-dimensional split tree over the drawing window, for hit tests
// by point and by rectangle) and the global selection list with its cursor.
// State: the kind table, the tree with its window, the selection list. Called by every object
// list (registration, boxes, selection) and by the mouse handling of the main view and of
// plane editing.
#pragma once

#include <cstddef>
#include <vector>

// The pick callback: mode 1 a click at pixel (x, y), answering non-zero when the object takes
// it; mode 2 the object lies inside a rubber band (x = y = -1, the answer ignored).
typedef int (*Pick_Fct)(void* object, int mode, int x, int y);

enum { Pick_Kind_Table_Size = 50, Pick_Tolerance_Pixels = 4, Pick_Leaf_Capacity = 20 };

struct Pick_Tree_Node;

// The screen box of one drawn object, widened by the tolerance. Pixels are kept in 32 bits:
// zoomed in, a line across the screen reaches far beyond 16 bits.
struct Pick_Object {
    int kind = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void* object = nullptr;
    Pick_Tree_Node* owner = nullptr;
};

// A node of the split tree: its box (inclusive), split state (-1 a leaf that will split across
// y, -2 across x; 1 split across y, 2 across x) and coordinate, its own pick objects (a leaf:
// those in its box; a split node: those straddling the split line), sorted by x0 for the
// states +-1 and by y0 for +-2, equal keys in order of arrival.
struct Pick_Tree_Node {
    int split = -1;
    int coordinate = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<Pick_Object*> list;
    Pick_Tree_Node* low = nullptr;
    Pick_Tree_Node* high = nullptr;
};

// One selected object.
struct Selection_Entry {
    int kind = 0;
    void* object = nullptr;
    Selection_Entry* prev = nullptr;
    Selection_Entry* next = nullptr;
};

// A kind with its callback and the byte offsets of the two pointer fields in its records: the
// record's pick object and its selection entry. Answers 1 .. 49, or 0 when the table is full.
int Register_Pick_Object_Kind(Pick_Fct callback, size_t pick_link, size_t selection_link);
// The second argument disables: 0 lets the kind be picked.
void Set_Pick_Kind_Enabled(int kind, int disabled);
int Pick_Kind_Count(void);
int Pick_Kind_Disabled(int kind);

void Reset_Pick_Objects(int x0, int y0, int x1, int y1);
void Rebuild_Pick_Tree(void);
void Add_Pick_Object(int kind, void* object, int x0, int y0, int x1, int y1);
void Remove_Pick_Object(Pick_Object* pick);
int Pick_Object_At(int x, int y);
// The rubber band: every object wholly inside it is handed to its kind's callback; answers
// how many were.
int Set_Pick_Rectangle(int xa, int ya, int xb, int yb);
const Pick_Tree_Node* Pick_Tree_Root(void);
// The query rectangle of the last rectangle pick.
void Pick_Query_Rectangle(int* x0, int* y0, int* x1, int* y1);

// The object's back links by its kind.
Pick_Object* Object_Pick_Link(int kind, void* object);
Selection_Entry* Object_Selection_Link(int kind, void* object);

void Select_Object(int kind, void* object);
int Deselect_Object(Selection_Entry* entry);
void* First_Selected_Object(int kind);
void* Next_Selected_Object(void);
void* First_Selected_Any(int* kind);
void* Next_Selected_Any(int* kind);
void Clear_Selection_List(void);
