// Object groups: the group record and its list (position groups, Lagerbank, Stabzug, lose
// Stabgruppe, Linienfederzug), the new-group sheet, and their records in the exchange file and
// in the object list.
// State: the group list and its count. Called by the group commands of the lines and areas, the
// line operations, the model file and the calculation-input writers.
#pragma once

#include <cstdio>

struct Model_Line;

// One member: the reversed flag (1 the chain runs from the line's end to its start) and the
// object (a position for kind 1, a line for kinds 2 to 5).
struct Group_Member {
    int reversed = 0;
    void* object = nullptr;
};

struct Line_Group {
    int number = 0;
    int kind = 0;     // 1 positions, 2 Lagerbank, 3 Stabzug, 4 lose Stabgruppe, 5 Linienfederzug
    int capacity = 0;
    int count = 0;
    int mark = 0;
    char name[26] = {}; // 25 characters, blank-padded
    Group_Member* items = nullptr;
    Line_Group* prev = nullptr;
    Line_Group* next = nullptr;
};

// A new group of the kind (1..5) with room for capacity (>= 2) members, the next free number of
// its kind and the name "Gruppe %d" padded to 25 characters, appended to the list; none
// otherwise.
Line_Group* New_Group(int kind, int capacity);
// The highest number among the groups of the kind plus 1.
int Next_Group_Number(int kind);
// New_Group, then the sheet "Einrichtung einer neuen Gruppe"; none when it was cancelled.
Line_Group* Create_Valid_Group(int kind, int capacity);
// 1 confirmed (the name kept), 0 cancelled.
int Edit_New_Group(Line_Group* group);
// Appends a member while the capacity allows.
void Add_Group_Item(Line_Group* group, void* object, int reversed);
// After the line was split into itself and a new part continuing to its old end: the part
// joins the group right after the line (its flag 0) or right before it (flag 1), with the
// line's flag, the array growing by one; the part gets the group link.
void Insert_Split_Group_Line(Line_Group* group, Model_Line* line, Model_Line* part);
// Removes the object (later members move up); a group left with one member, or a chain that
// lost an inner member, is freed. The object's own link is left to the caller.
void Remove_Group_Member(Line_Group* group, void* object);
// Clears the back links of the members, unlinks and frees the group.
void Free_Group(Line_Group* group);
void Free_All_Groups(void);
Line_Group* First_Group(void);
int Count_Groups(void);
int Get_Group_Number(const Line_Group* group);
// The member's reversed flag; 0 when absent, for none or for a position group.
int Group_Contains_Line(const Line_Group* group, const Model_Line* line);
// The sum of the lengths of the members before the line (of all members when it is none of
// them); 0 for none or a position group.
double Get_Group_Station(const Line_Group* group, const Model_Line* line);

// The group blocks of POSTINFO (beam chains, support banks, position groups), in the plane-frame
// and rotational-shell inputs the GROUPS block; 1, or 0 when the file took not all of it.
int Write_Groups_Calc_Input(FILE* file);
// The Linienfederzug block of POSTINFO (classes 0 to 2).
int Write_Linienfederzug_Groups(FILE* file);
// The group block of the outline file: "GROUPS", per group " %d %d %d" (kind, number, member
// count), its trimmed name in guillemets and one "  %d %d" per member (the external number of
// the line or position, -1 when the member runs against the group else 1), then " -1 0 0".
// Answers 0 after a failed write.
int Write_Groups_Plot(FILE* file);
// The group records of the kind (1002, 1003, 1008, 1009); without a file only their count.
int Write_Group_Records(FILE* file, int kind);
// "Protokoll der Flächenpositionsgruppen" and the protocols of the support, beam and
// line-spring chains, each gated by its print-list option.
void Print_Position_Groups(FILE* file);
