// Design codes and material catalogues of the reinforced-concrete design: the unified numbering
// of every concrete class and reinforcing steel, and the mappings between the positions of the
// lists the input module offers per catalogue and those unified indices, both ways.
// State: none (the extended steel lists follow the application of the current object).
// Called by the material set, the design of area points and members and the design prints.
#pragma once

#include <cstdint>

// Design-code ids.
enum {
    Code_DIN1045_1988 = 0,
    Code_DIN1045_1 = 1,
    Code_DIN_Fb102 = 2,
    Code_OeNORM_B4700 = 3,
    Code_EN1992_1_1 = 4,
    Code_EN1992_2 = 21,
};

// Unified indices with a meaning of their own.
enum {
    Concrete_Free = 30,  // user-defined concrete
    Steel_ComBAR = 5,
    Steel_Lattice = 6,
    Steel_Free = 13,     // user-defined steel
};

// Print names, each beginning with a blank; " frei"-less: none for the free classes and for
// indices outside the tables.
const char* Unified_Concrete_Print_Name(int32_t index, int32_t lightweight);
const char* Unified_Steel_Print_Name(int32_t index);

// A list position of the catalogue → unified index; −1 when the catalogue has no counterpart.
// The lightweight flag is cleared first and set for a lightweight class.
int32_t Get_Unified_Concrete_Class(int32_t position, int32_t catalogue, int32_t* lightweight);
int32_t Get_Unified_Steel_Grade(int32_t position, int32_t catalogue);
// The reverse: unified index → list position of the catalogue.
int32_t Get_Listed_Concrete_Class(int32_t index, int32_t catalogue, int32_t lightweight);
int32_t Get_Listed_Steel_Grade(int32_t index, int32_t catalogue);
// 1 when the current object's application offers the extended steel list (32, 50, 56, 58).
int32_t Is_Extended_Steel_Application(void);
