#include "kwint/positions/kwareaprint.h"

#include "kwint/app/kwmain.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/loads/nchwobjsel.h"

// The positions with a material in the object tables of the verifications: categories 1, 5 and
// 6 by material kind (reinforced concrete, steel, general material), 7 all of them, each in list
// order. The frame and shell classes keep their lines in these categories.
void Fill_Position_Selection_Lists(void) {
    const int cls = Problem_Class();
    if (cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale) return;
    constexpr int by_kind[3] = {1, 5, 6};
    constexpr int all = 7;
    int counts[3] = {}, total = 0;
    for (const Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Position || !a->material) continue;
        ++total;
        if (a->material->kind >= 0 && a->material->kind <= 2) ++counts[a->material->kind];
    }
    for (int k = 0; k < 3; ++k)
        Nchw_Alloc_Objects(by_kind[k], counts[k]);
    Nchw_Alloc_Objects(all, total);
    for (const Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Position || !a->material) continue;
        const int kind = a->material->kind;
        if (kind >= 0 && kind <= 2) Nchw_Add_Object(by_kind[kind], a->ext_number, a->name);
        Nchw_Add_Object(all, a->ext_number, a->name);
    }
}
