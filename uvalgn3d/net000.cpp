// General data and run options of the generation: dynamic run, reuse of a saved net, view
// angles, frequencies, external position numbers, element-size factors and raster angles; opens
// the system data and the two print lists.
#include <cstdlib>
#include <cstring>
#include <string>

#include "ipret.h"
#include "netcom.h"
#include "netdrv.h"
#include "netutil.h"
#include "rtl.h"
#include "runfiles.h"
#include "vemowin/core.h"

namespace {

void open_or_fail(int unit, const std::string& file) {
    units::Open_Spec spec;
    spec.file = file;
    spec.status = units::Status::Replace;
    if (units::Open(unit, spec) != units::Ok) {
        Uv_Console("Datei kann nicht angelegt werden: " + file);
        Uv_Message(9997, {unit});
    }
}

// Reads a count and that many values of one position table (free format).
template <typename T> void read_table(const char* key, T* table) {
    if (!Uv_Find_Block(UV_IN, key, false, true)) return;
    int32_t n = 0;
    if (units::Read(UV_IN, "*", {units::ref(n)}) != units::Ok) Uv_Read_Failure(key);
    if (n > UV_MAXPOS) Uv_Message(2059, {n, UV_MAXPOS});
    if (n <= 0) return;
    if (units::Read(UV_IN, "*", {units::ref(table + 1, n)}) != units::Ok) Uv_Read_Failure(key);
}

// The scratch files of the system description serve this run only.
void remove_scratch_files() {
    plat::Remove_File(Uv_Ident_File("U087.TMP"));
    plat::Remove_File(Uv_Ident_File("U107.TMP"));
}

} // namespace

extern "C" void NET000(int32_t* mode) {
    // 1.
    net.work0 = 0;
    net.work100 = 100;
    *mode = 0;
    // 2. general data, dynamic marker in columns 8 to 11 of its title record
    Uv_Find_Block(UV_IN, "ALLGEM", true, true);
    units::Backspace(UV_IN);
    std::string title;
    units::Read_Line(UV_IN, title);
    net.dynamic = Uv_Pad(title, 11).substr(7, 4) == "DYNA" ? 1 : 0;
    // 3. output files, each under the temporary name of a result of the run; the system data
    // is the file by which the calculation sees the mesh as ready, put in place last
    static bool hook = false;
    if (!hook) {
        std::atexit(remove_scratch_files);
        hook = true;
    }
    open_or_fail(UV_SYSDATA, Run_Result_Path(Uv_System_Data_Final().c_str(),
                                             Run_Check_Text | Run_Marker));
    open_or_fail(UV_SYSOLI, Run_Result_Path(Uv_Ident_File("_SYS.OLI").c_str(), Run_Check_Text));
    open_or_fail(UV_NETOLI, Run_Result_Path(Uv_Ident_File("_NET.OLI").c_str(), Run_Check_Text));
    // 4. reuse of the saved net
    if (Uv_Find_Block(UV_IN, "EINSTI", false, true)) *mode = 6;
    // 5. plot settings and view angles
    net.plot_opt[0] = 0;
    net.plot_opt[1] = 0;
    std::memcpy(net.plot_tag, "Q7UVAL", 7);
    net.plot_device = 2000;
    net.plot_unit = UV_PLOT;
    net.view_angles[0] = 7.0f;
    net.view_angles[1] = 42.0f;
    // 6.
    if (Uv_Find_Block(UV_IN, "$UVL", false, true)) {
        if (units::Read(UV_IN, "*", {units::ref(net.view_angles, 2)}) != units::Ok)
            Uv_Read_Failure("$UVL");
    }
    // 7.
    if (net.dynamic == 1 && Uv_Find_Block(UV_IN, "FREQ", false, true)) {
        int32_t v[3] = {0, 0, 0};
        if (units::Read(UV_IN, "(3i5)", {units::ref(v, 3)}) != units::Ok) Uv_Read_Failure("FREQ");
        net.dyn_values[0] = v[0];
        net.dyn_values[1] = v[1];
    }
    // 8. defaults of the position tables
    net.param_word = 2;
    for (int p = 1; p <= UV_MAXPOS; ++p) {
        net.ext_pos[p] = p;
        net.size_factor[p] = 1.0f;
        net.raster_angle[p] = 0.0f;
    }
    // 9. to 11.
    read_table("EXTPOS", net.ext_pos);
    if (Uv_Find_Block(UV_IN, "ELSIZE", false, true)) {
        int32_t n = 0;
        if (units::Read(UV_IN, "*", {units::ref(n)}) != units::Ok) Uv_Read_Failure("ELSIZE");
        if (n > UV_MAXPOS) Uv_Message(2059, {n, UV_MAXPOS});
        if (n > 0) {
            if (units::Read(UV_IN, "*", {units::ref(net.size_factor + 1, n)}) != units::Ok)
                Uv_Read_Failure("ELSIZE");
            for (int i = 1; i <= n; ++i)
                net.size_factor[i] = Uv_Clamp_Size_Factor(net.size_factor[i]);
        }
    }
    if (Uv_Find_Block(UV_IN, "DRHPOS", false, true)) {
        int32_t n = 0;
        if (units::Read(UV_IN, "*", {units::ref(n)}) != units::Ok) Uv_Read_Failure("DRHPOS");
        if (n > UV_MAXPOS) Uv_Message(2059, {n, UV_MAXPOS});
        if (n > 0) {
            if (units::Read(UV_IN, "*", {units::ref(net.raster_angle + 1, n)}) != units::Ok)
                Uv_Read_Failure("DRHPOS");
            for (int i = 1; i <= n; ++i)
                net.raster_angle[i] *= 0.017453292f;
        }
    }
    net.entry_mode = *mode;
}

float Uv_Clamp_Size_Factor(float f) {
    if (!(f >= 0.1f)) return 0.1f; // also a value that is no number
    if (f > 10.0f) return 10.0f;
    return f;
}
