#include "kwint/modelling/kwmodel.h"

#include "kwint/app/kwmain.h"
#include "kwint/loads/kwloadtable.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

int Count_Modellable_Objects(int*, int*) {
    return 0;
}
// The plate classes' editor of all load images; the plane frame and the rotational shell have
// their own.
void Edit_Loads_Table(void) {
    const int pc = Problem_Class();
    if (pc >= Class_Faltwerk && pc <= Class_Platte) Edit_Load_Images_Table();
}
void Move_Selected_To_System_Layer(void) {}
void Project_Area_Items(void) {}
void Draw_Area_Items(int) {}
void Enable_Area_Picking(int) {}
void Queue_Draw_Area_Items(Model_Area*) {}
