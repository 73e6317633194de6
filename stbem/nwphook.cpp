// Point state slot and the point record of a detail print.
#include "nwphook.h"

namespace {
Point_State_Fct stateHook = nullptr;
} // namespace

void Set_Point_State_Hook(Point_State_Fct fct) { stateHook = fct; }

int Get_Point_State(int point, double* out, int count) {
    if (!out || count < 1) return 0;
    for (int i = 0; i < count; ++i) out[i] = 0.0;
    if (!stateHook) return 0;
    return stateHook(point, out, count) ? 1 : 0;
}

FILE* Nwdp_Point_Record(int point, int32_t** header, float** reals) {
    char* name = nullptr;
    *header = nullptr;
    *reals = nullptr;
    if (!Call_Nwp_Read_Hook(point, header, reals, &name) || !*header || !*reals) return nullptr;
    return Get_Nwdp_File();
}
