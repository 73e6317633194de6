// The presentation slots of the registry's descriptors.
#include "talmurix/registry/tlx_quantdesc.h"

void* Table_Props_Area = nullptr;
void* Table_Props_Line = nullptr;
void* Table_Props_Cut = nullptr;
void* Table_Props_Support_Line = nullptr;
void* Table_Props_Joint_Line = nullptr;
void* Table_Props_Objects = nullptr;
void* Grid_Props_Node_Values = nullptr;
void* Grid_Props_Element_Values = nullptr;
void* Grid_Props_Vectors = nullptr;
void* Deformation_Props_Current = nullptr;
void* Limit_Line_Props_Current = nullptr;
void* Plot_Props_Current = nullptr;
void* Plane_Props_Current = nullptr;
void* Contour_Props_Current = nullptr;

int Table_Slot_Number(const void* slot) {
    void* const* const slots[] = {&Table_Props_Area,         &Table_Props_Line,
                                  &Table_Props_Cut,          &Table_Props_Support_Line,
                                  &Table_Props_Objects,      &Table_Props_Joint_Line};
    for (int i = 0; i < 6; ++i)
        if (slot == slots[i]) return i;
    return -1;
}
