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
// Removes the line without the inner-member rule, clears its link of the group's kind and
// dissolves the group when one member is left (degenerate lines deleted).
void Drop_Group_Line(Line_Group* group, Model_Line* line);
// The member holding the old line gets the new line (its flag inverted with flip); the new line
// gets the link, the old line loses it (duplicate lines merged).
void Replace_Group_Line(Line_Group* group, Model_Line* old_line, Model_Line* new_line, int flip);
// Clears the back links of the members, unlinks and frees the group.
void Free_Group(Line_Group* group);
void Free_All_Groups(void);
// The list put into the order of the array, which holds every group once.
void Reorder_Groups(Line_Group* const* groups, int n);
Line_Group* First_Group(void);
int Count_Groups(void);
int Get_Group_Number(const Line_Group* group);
// The group's tree picture with its top left corner at (x, y): a 10 x 10 box in the colour,
// ticked while the group is marked.
void Draw_Group_Tree_Picture(const Line_Group* group, int x, int y, int colour);
// The member's reversed flag; 0 when absent, for none or for a position group.
int Get_Group_Line_Reversal(const Line_Group* group, const Model_Line* line);
// The sum of the lengths of the members before the line (of all members when it is none of
// them); 0 for none or a position group.
double Get_Group_Station(const Line_Group* group, const Model_Line* line);
// The sum of the lengths of the members before the line; 0 when it is none of them or the
// group is empty (any kind).
double Get_Line_Station_In_Group(const Line_Group* group, const Model_Line* line);
// Plane-frame and rotational-shell classes: every beam-chain line running against its chain is
// reversed and its flag becomes 0.
void Normalize_Frame_Chains(void);

// The model-file section GROUPS: per group its header and one line per member (running number
// of the position or line, reversed flag). The reader appends to the groups there are; a group
// whose kind lies outside 1 to 5 or that keeps fewer than two members that resolve is dropped
// with a "Lesefehler" line; answers the number of groups read.
int Write_Groups(FILE* file);
int Read_Groups(FILE* file);

// The group blocks of POSTINFO (beam chains, support banks, position groups), in the plane-frame
// and rotational-shell inputs the GROUPS block; 1, or 0 when the file took not all of it.
int Write_Groups_Calc_Input(FILE* file);
// The Linienfederzug block of POSTINFO (classes 0 to 2).
int Write_Linienfederzug_Groups(FILE* file);
// The group records of the object list: selector 0 the beam chains (1002), support banks
// (1003) and line-spring chains (1009), selector 1 the position groups (1008); without a file
// only counted. Answers the number of records.
int Write_Group_Records(FILE* file, int selector);
// The GROUPS block of the class-2 outline file: the line-spring chains with their lines.
int Write_Sy3_Groups(FILE* file);
// "Protokoll der Flächenpositionsgruppen" and the protocols of the support, beam and
// line-spring chains, each gated by its print-list option.
void Print_Position_Groups(FILE* file);
