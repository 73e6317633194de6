// The group editor "Objektgruppierungen": the groups of one kind per tab, their number (the
// list sorted by it), the direction of a chain, deleting a group, its members, and marks that
// select the members of the marked groups when the sheet is confirmed. Every change acts at
// once; cancel gives the model back from the snapshot taken on opening.
// State: the current kind, the current index per kind, the current group and the sheet's place
// between openings. Called by the main menu and the line and area sheets.
#pragma once

struct Line_Group;

// Runs the sheet; afterwards the view is redrawn and the menu state refreshed.
void Edit_Groups(void);
// The group's kind and its place among the groups of its kind made current, then Edit_Groups;
// nothing without a group.
void Edit_Group(Line_Group* group);

// The members of the group (positions or lines) added to the selection; the view redrawn and the
// menu state refreshed. Nothing without a group.
void Select_Group_Members(Line_Group* group);

// The group items for the camera: a group has nothing drawn of its own (its members are lines
// and positions, projected by their own lists in the same step), so nothing is projected.
void Project_Group_Items(void);

// ---- The steps of the sheet (also for tests) ----
struct Group_Editor_State {
    int kind = 1;
    int index[6] = {0, 0, 0, 0, 0, 0};
    Line_Group* current = nullptr;
};
Group_Editor_State& Group_Editor(void);
// The kind the problem class offers for the wanted one (classes 0 and 1: 1 .. 3, class 2: 1, 2,
// 3 and 5, classes 3 and 4: 3 and 4).
int Offered_Group_Kind(int kind);
// The group at the current index among the groups of the current kind becomes current (none
// when there is none). Answers it.
Line_Group* Select_Current_Group(void);
// The members of the current chain in the opposite order, every flag inverted (a middle member
// keeps its place with its flag inverted).
void Reverse_Group_Chain(void);
// Asks, then frees the current group: 1 when it was deleted.
int Delete_Current_Group(void);
// A stable sort of the whole list by number (equal numbers keep their order).
void Sort_Groups_By_Number(void);
// The current index recomputed from the current group's place among its kind.
void Find_Current_Group_Index(void);
// The members of every marked group selected, the marks cleared.
void Select_Marked_Group_Members(void);
