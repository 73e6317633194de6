// Line groups: Lagerbank, Stabzug, lose Stabgruppe and Linienfederzug made from the selected
// lines, the group links each line keeps, the chain orientation and station of a line, and the
// chain of the selected collinear lines.
// State: none (the groups are the group list's). Called by the main menu and its frame menu, the
// group records, the writers and the beam-load tools of the plane frame.
#pragma once

#include <vector>

struct Model_Line;
struct Line_Group;

// Kinds 2 "Lagerbank", 3 "Stabzug", 4 "lose Stabgruppe", 5 "Linienfederzug".
void Create_Line_Group(int kind);

// The line's group of the kind 2..5, none for other kinds.
Line_Group* Get_Line_Group_Link(const Model_Line* line, int kind);
void Set_Line_Group_Link(Model_Line* line, Line_Group* group, int kind);
void Clear_Line_Group_Link(Model_Line* line, int kind);

// The line's member orientation (1 against the chain) in its Stabzug (selector 1), Lagerbank
// (2) or Linienfederzug (3); 0 otherwise.
int Get_Line_Chain_Orientation(int selector, const Model_Line* line);
// The station of the line's start along its Stabzug; 0 when it is in none.
double Get_Line_Chain_Station(const Model_Line* line);

// One line of a chain of selected lines with its stations along the chain.
struct Line_Chain_Entry {
    double from = 0, to = 0;
    Model_Line* line = nullptr;
};
// The selected lines as one chain running in one direction (equal unit directions within the
// tolerance, start to end): their number, the total length and the entries in chain order; 0
// (chain emptied) when the selection is no such chain.
int Build_Selected_Line_Chain(double tolerance, double* total_length,
                              std::vector<Line_Chain_Entry>* chain);
