// The point record of a detail print.
#include "nwphook.h"

FILE* Nwdp_Point_Record(int point, int32_t** header, float** reals) {
    char* name = nullptr;
    *header = nullptr;
    *reals = nullptr;
    if (!Call_Nwp_Read_Hook(point, header, reals, &name) || !*header || !*reals) return nullptr;
    return Get_Nwdp_File();
}
