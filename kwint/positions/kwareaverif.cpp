// The position rows of the verification print (declared in kwareaprint.h). A unit of its own:
// the frame's tests take the design-option prints out of their link and keep the selection fill.
#include "kwint/positions/kwareaprint.h"

#include "kwint/btnkwint2/bemprint.h"
#include "kwint/positions/kwarea.h"

// The design-option table of the verification: the position by its external number with its
// record (none for a number without position); the calls with number 0 open and close.
void Print_Verification_Positions(FILE* file, int type_number, int verification_number,
                                  const int* options, int, int object_number) {
    Faltwerk_BemeOps* record = nullptr;
    if (object_number > 0)
        if (Model_Area* a = Find_Area(Area_Position, object_number)) record = a->design_options;
    Print_Faltwerk_BemeOps_Table(file, verification_number, object_number, record, type_number,
                                 options);
}

