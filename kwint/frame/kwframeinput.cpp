#include "kwint/frame/kwframeinput.h"

#include <string>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwsteel.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/frame/kwframeloads.h"
#include "kwint/frame/kwframebeams.h"
#include "kwint/frame/kwframeopts.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointio.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwspecpts.h"
#include "kwint/positions/kwareainput.h"
#include "vemoextr/editors/nchwout.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {

std::string Input_Name(const char* identifier) {
    return std::string(identifier ? identifier : "").substr(0, 4) + ".EIN";
}

} // namespace

FILE* Open_Program_Input(const std::string& name, const char* program, const char* version) {
    FILE* f = plat::Fopen(name, "w");
    if (!f || std::fprintf(f, "\nPROG-ID\n %s\n %s\n", program, version) < 0) {
        if (f) std::fclose(f);
        Init_Message();
        Set_Message_Title("Fehler");
        Fill_Message("Die Eingabedatei f\x81r das"); // für
        Fill_Message((std::string("Rechenprogramm ") + program).c_str());
        Fill_Message("kann nicht erzeugt werden!");
        Draw_Message();
        return nullptr;
    }
    return f;
}

FILE* Open_Frame_Calc_Input(const char* identifier) {
    return Open_Program_Input(Input_Name(identifier), "Q7-DUMA", "V4.0");
}

int Write_Frame_Calc_Input(const char* identifier) {
    // Without its sections file the input would name sections the sibling program does not
    // find: no input then, not even an older one.
    if (!Write_Frame_Sections_File(identifier)) {
        plat::Remove_File(Input_Name(identifier));
        return 0;
    }
    FILE* f = Open_Frame_Calc_Input(identifier);
    if (!f) return 0;
    int ok = std::fputs("\nGLOBALS\n 0 10 0.0001 0.01 /\n", f) >= 0;
    Write_Nodes_Input(f);
    Write_Beams_Header(f);
    ok &= Write_Frame_Load_Pictures(f);
    ok &= Write_Imperfections_Input(f);
    Write_Groups_Calc_Input(f);
    if (Control_Point_Edition())
        Write_Control_Points_Input(f);
    else
        Write_Nachweispunkte(f);
    Write_Einwirk_Input(f);
    Write_Beambem_Props(f);
    // Sets the extremisation switch that the verifications below follow.
    Write_Itera_Input(f);
    Nchw_Write_Nachweise(f, 1, 1);
    Write_Userdef_Stguete_Record(f);
    // A write error of any block stays in the stream's error state; a truncated input must not
    // be left for the sibling program.
    ok = ok && std::fflush(f) == 0 && !std::ferror(f);
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        plat::Remove_File(Input_Name(identifier));
        return 0;
    }
    return 1;
}

int Write_Frame_Object_Records(FILE* file) {
    if (!file) return 0;
    const int n =
        Count_Points() + Write_Group_Records(nullptr, 0) + Write_Position_Group_Records(nullptr, 0);
    int ok = std::fprintf(file, "0 0\n%d\n", n) >= 0;
    Write_Node_Label(file);
    Write_Group_Records(file, 0);
    Write_Position_Group_Records(file, 0);
    return ok && std::fflush(file) == 0 && !std::ferror(file);
}
