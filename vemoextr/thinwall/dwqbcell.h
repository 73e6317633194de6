// Closed cells of the current thin-walled section: the search that lists them as closed chains
// of lines (fundamental cycles of a breadth-first tree of the nodes), the walk over the cell
// faces of a part with the cells buffer, and the solver of one right-hand side. Called by the
// line-model analysis and the torsion and shear solutions of a part.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

// Hooks of the cell walker: before and after a cell, and for every line side bordering it.
struct DWQB_Cell_Hooks {
    int (*before)(DWQB_Line* face, uint32_t flags, void* user);
    int (*line)(DWQB_Line* line, DWQB_Line* face, uint32_t flags, void* user);
    int (*after)(DWQB_Line* face, uint32_t flags, void* user);
    void* cellUser;
    void* lineUser;
};

extern "C" {
// Cell search on the current section; the node count. The outcome is in the state: cellStatus
// (0 no nodes, -1 not connected, -2 no memory, else the number of cells), cellHeads, lastCell.
int _Find_Cells(void);
// Frees the cell edges kept on the free list.
void DWQB_Free_Cell_Edges(void);

// Cursor over the chain of cell `list` of the last search; with a cell index (not -1) only the
// lines that also bound that cell are given. 0 when the list does not exist.
int Set_Cell_Lines(int list, int cell);
// The next line of the current chain and its orientation: +1 when the line runs from its start
// node with the chain (of the given cell, when one is set), else -1. None at the end.
DWQB_Line* Next_Cell_Line(int* orientation);

int _Walk_Cell(DWQB_Result_Item** children, int count, DWQB_Line* face, uint32_t flags,
               const DWQB_Cell_Hooks* hooks);
int _Walk_Part_Cells(DWQB_Result_Node* part, const DWQB_Cell_Hooks* hooks);
// Gaussian elimination without pivot search for one right-hand side, solved in place.
void _Solve_Cell_Equations(double* M, double* b, int n);
}
