// The position rows of the verification print (declared in kwareaprint.h). A unit of its own:
// the frame's tests take the design-option prints out of their link and keep the selection fill.
#include "kwint/positions/kwareaprint.h"

#include "kwint/btnkwint2/bemprint.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwchkopt.h"

int Print_Position_Options_Table(FILE* file, int type_number, int verification_number,
                                 const int* options, int table_kind, int position_number) {
    if (position_number == 0) {
        // The head of the table (or, for the verification's closing call, its end).
        const int number = verification_number == 0 ? -1 : 0;
        if (table_kind == 1)
            Print_Faltwerk_BemeOps_Table(file, verification_number, number, nullptr, type_number,
                                         options);
        else
            Print_Check_Position_List(file, verification_number, number, nullptr, type_number,
                                      table_kind);
        return 0;
    }
    Model_Area* a = Find_Area(Area_Position, position_number);
    if (!a) return 0;
    if (table_kind == 1)
        Print_Faltwerk_BemeOps_Table(file, verification_number, position_number, a->design_options,
                                     type_number, options);
    else
        Print_Check_Position_List(file, verification_number, position_number, a->check_options,
                                  type_number, table_kind);
    return 1;
}
