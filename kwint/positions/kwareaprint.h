// Print lists of the areas and the object-selection categories of the positions.
// State: none. Called by the save, the calculation-input writer and the system print list.
// The verification rows are in kwareaverif.cpp.
#pragma once

#include <cstdio>

struct Model_Area;

// The object-selection categories of the verifications filled with the positions.
void Fill_Position_Selection_Lists(void);
// The position rows of a verification's object list (calls as Print_Verification_Members):
// table kind 1 (reinforced-concrete positions) the design-option table, any other kind (5 steel,
// 6 general material) the check-option list of that kind, each row the position found by its
// external number with its record. Position number 0 writes the head, or with verification
// number 0 (the closing call) the end. Answers 1 for a position's row, 0 for a number without
// position (nothing written) and for the head and the end.
int Print_Position_Options_Table(FILE* file, int type_number, int verification_number,
                                 const int* options, int table_kind, int position_number);
// The element estimate of the positions in the data-state check's view area from *y on: per
// position its net area and the whole part of |net area| / (element size x density factor)^2
// (1410065407 when that square is not positive), then the sums. The view mode is restored.
void Print_Area_Element_Counts(int view_area, int* y);
// The texts of the selection-list sheet into the view area from *y on: the title ("n
// Verst„rkungen in Ebene name:" or "n Positionen:") and the external numbers of the areas that
// still exist, ascending, in rows of the colour no wider than 335 pixels; the slots of deleted
// areas are cleared.
void Print_Reinforcements_In_Plane(int area, int* y, int colour, Model_Area** objects, int count);
void List_Selected_Positions(int area, int* y, int colour, Model_Area** objects, int count);
