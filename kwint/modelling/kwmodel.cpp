#include "kwint/modelling/kwmodel.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

int Count_Modellable_Objects(int*, int*) {
    return 0;
}
void Edit_Loads_Table(void) {}
void Move_Selected_To_System_Layer(void) {}
void Project_Area_Items(void) {}
void Draw_Area_Items(int) {}
void Enable_Area_Picking(int) {}
void Queue_Draw_Area_Items(Model_Area*) {}
