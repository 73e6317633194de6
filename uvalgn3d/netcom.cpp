#include "netcom.h"

#include <cstring>
#include <new>

#include "netutil.h"

Uv_Run uv_run;
Uv_Memory uv_mem;
Net_System net;

std::string Uv_Base_File(const char* suffix) {
    return Uv_Trim(uv_run.base) + suffix;
}
std::string Uv_Ident_File(const char* suffix) {
    return Uv_Trim(uv_run.ident) + suffix;
}
std::string Uv_System_Data_Final() {
    return Uv_Base_File("UV.000");
}

void Uv_Reset_State() {
    std::memset(&uv_run, 0, sizeof uv_run);
    std::memset(uv_run.argument, ' ', 25);
    std::memset(uv_run.base, ' ', 6);
    std::memset(uv_run.ident, ' ', 4);
    std::memcpy(uv_run.plot_id, "  ", 2);
    uv_run.xyztol = 0.02f;
    uv_run.print_unit = UV_CON;
    uv_mem = Uv_Memory{};
    net.~Net_System();
    new (&net) Net_System{};
    for (int k = 0; k <= UV_MAXOBJ; ++k)
        net.obj_number[k] = k;
}
