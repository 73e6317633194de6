// The model-file section GLOBALS.
#include "kwint/modelling/kwglobals.h"

#include "kwint/app/kwdata.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwzst2.h"
#include "kwint/geometry/kwplane.h"
#include "vemoextr/dialog/textinput.h"

namespace {

// The soil plane's index as the file gave it while the plane list holds no planes to resolve it
// against (the planes of the file are kept as read then), so that it is written back as read.
int unresolved_plane_index = -1;

int Soil_Plane_Index(const Global_Options& g) {
    if (!g.bedding_plane && Count_Planes() == 0) return unresolved_plane_index;
    return Get_Plane_Index(g.bedding_plane);
}

// The presets code of the file: 0 while the new-component question is not done, else the size
// preset + 1.
int Presets_Code(const Global_Options& g) {
    return g.new_component_done ? g.size_preset + 1 : 0;
}

} // namespace

int Write_Globals(FILE* file) {
    if (!file) return 0;
    const Global_Options& g = Globals();
    int ok = std::fprintf(file, "\nGLOBALS 5\n") >= 0;
    ok &= std::fprintf(file, "%f\n", g.edge_length) >= 0;
    ok &= std::fprintf(file, "%d %d %f\n", g.calculation_mode, g.bedding_method, g.ev) >= 0;
    ok &= std::fprintf(file, "%d\n", Soil_Plane_Index(g)) >= 0;
    ok &= std::fprintf(file, "%d %d", Presets_Code(g), g.preferred_material) >= 0;
    for (int s : g.cleanup_switches)
        ok &= std::fprintf(file, " %d", s) >= 0;
    ok &= std::fprintf(file, "\n%f %f %f\n", g.cleanup_snap, g.mesh_snap, g.new_plane_snap) >= 0;
    ok &= std::fprintf(file, "%f %f %f %d\n", g.max_iterations, g.displacement_criterion,
                       g.rotation_criterion, g.soil_model) >= 0;
    ok &= Write_Cad_Export_Options(file);
    ok &= Write_Influencas(file);
    ok &= Write_Global_User_Text(file);
    ok &= Write_Zst2(file);
    return ok && !std::ferror(file) ? 1 : 0;
}

int Read_Globals_from_Input_File(FILE* file) {
    int version = 0;
    if (!file || !Find_Key_Line("GLOBALS", file, &version)) return 0;
    Global_Options& g = Globals();
    // A component whose file has the section counts as preset.
    g.new_component_done = 1;
    std::fscanf(file, "%lf", &g.edge_length);
    if (version < 1) return 1;
    std::fscanf(file, "%d", &g.calculation_mode);
    std::fscanf(file, "%d", &g.bedding_method);
    std::fscanf(file, "%lf", &g.ev);
    if (version >= 2) {
        int index = -1;
        if (std::fscanf(file, "%d", &index) == 1) {
            g.bedding_plane = Get_Plane_By_Index(index);
            unresolved_plane_index = Count_Planes() == 0 ? index : -1;
        }
    }
    if (version >= 3) {
        int code = Presets_Code(g);
        std::fscanf(file, "%d", &code);
        std::fscanf(file, "%d", &g.preferred_material);
        for (int& s : g.cleanup_switches)
            std::fscanf(file, "%d", &s);
        std::fscanf(file, "%lf", &g.cleanup_snap);
        std::fscanf(file, "%lf", &g.mesh_snap);
        std::fscanf(file, "%lf", &g.new_plane_snap);
        g.new_component_done = code != 0;
        if (code != 0) g.size_preset = code - 1;
    }
    if (version >= 4) {
        std::fscanf(file, "%lf", &g.max_iterations);
        std::fscanf(file, "%lf", &g.displacement_criterion);
        std::fscanf(file, "%lf", &g.rotation_criterion);
    }
    if (version >= 5) std::fscanf(file, "%d", &g.soil_model);
    Read_Cad_Export_Options(file);
    Read_Influencas(file);
    Read_Global_User_Text(file);
    Read_Zst2(file);
    return 1;
}
