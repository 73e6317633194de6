// Read-hook slot, point state slot and detail print stream of a run.
#include "nwphook.h"

namespace {
Nwp_Read_Fct readHook = nullptr;
Point_State_Fct stateHook = nullptr;
FILE* nwdpFile = nullptr;
} // namespace

void Set_Nwp_Read_Hook(Nwp_Read_Fct fct) { readHook = fct; }

int Call_Nwp_Read_Hook(int point, int32_t** header, float** reals, char** name) {
    if (!readHook) return 0;
    return readHook(point, header, reals, name);
}

void Set_Point_State_Hook(Point_State_Fct fct) { stateHook = fct; }

int Get_Point_State(int point, double* out, int count) {
    if (!out || count < 1) return 0;
    for (int i = 0; i < count; ++i) out[i] = 0.0;
    if (!stateHook) return 0;
    return stateHook(point, out, count) ? 1 : 0;
}

void Set_Nwdp_File(FILE* stream) { nwdpFile = stream; }
FILE* Get_Nwdp_File(void) { return nwdpFile; }

FILE* Nwdp_Point_Record(int point, int32_t** header, float** reals) {
    char* name = nullptr;
    *header = nullptr;
    *reals = nullptr;
    if (!Call_Nwp_Read_Hook(point, header, reals, &name) || !*header || !*reals) return nullptr;
    return nwdpFile;
}
