// Free material definition sheets: the parameter rows of a freely defined concrete and
// reinforcing-steel grade with the picture of its stress-strain law, inline in another sheet or
// on their own one-register sheets "Freie Definition des Betons" and "Freie Definition des
// Stahls". Strengths and moduli show in MN/m² and strains in per mille through the fields' unit
// factors; the record keeps kN/m² and signed strains.
// State: the records of the open sheets, the two sheet records, the state of each parameter
// block (main thread). Called by the grade pickers.
#pragma once

#include <cstdint>

#include "vemoextr/grades/gradetab.h"

extern "C" {

// The sheets open on the starting grade (C25/30 normal-weight, rho 2200; "BSt 500 (A)"):
// nonzero when confirmed; cancelled (0) the caller's record is as it came.
int Edit_Free_Concrete(Concrete_Parameters* record);
int Edit_Free_Steel(Steel_Parameters* record);
// The rows at (x, y) of the view area; answer their heights, 183 and 107.
int Concrete_Parameter_Rows(int view_area, int x, int y, Concrete_Parameters* record);
int Steel_Parameter_Rows(int view_area, int x, int y, Steel_Parameters* record);
// The rows of the open sheet's record at (20, 0) and (20, 15); 0 when no sheet is open.
int Concrete_Parameter_Content(int view_area);
int Steel_Parameter_Content(int view_area);
// The state variables of the two parameter blocks (1 editable, 0 grey).
int32_t* Concrete_Block_State(void);
int32_t* Steel_Block_State(void);
}
