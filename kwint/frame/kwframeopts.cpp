#include "kwint/frame/kwframeopts.h"

#include <climits>
#include <cmath>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwsheet.h"
#include "kwint/geometry/kwline.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/memberdata/kwtimbset.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemowin/gfx.h"

namespace {

Frame_Calc_Options options;
Sheet_Place place;

constexpr int Sheet_W = 380, Sheet_H = 330;
constexpr int Bold = 0x11000;

// The sheet's working copy: the step count as the number it shows.
struct Options_Work {
    double steps;
    Frame_Calc_Options values;
    int tension_active;
};

int Truncated_Steps(double steps, int old) {
    if (std::isnan(steps)) return old;
    const double t = std::trunc(steps);
    return t >= double(INT_MAX) ? INT_MAX : t <= double(INT_MIN) ? INT_MIN : int(t);
}

void Fill_Sheet(int area, Options_Work* w) {
    Free_View_Area_Items(area);
    const int black = Nearest_RGB_Color(0, 0, 0), grey = Nearest_RGB_Color(128, 128, 128);
    const int remark = Nearest_RGB_Color(64, 128, 192);
    Add_Text_to_View_Area(area, 10, 20, "Angaben zur Iterationssteuerung", Bold, black, 0);
    Add_Line_to_View_Area(area, 10, 26, 340, 26, grey);
    struct Row {
        const char* text;
        const char* unit;
        double* value;
        const char* format;
    };
    const Row rows[4] = {{"max. Anzahl der Iterationsschritte", "-", &w->steps, "%5.0f"},
                         {"Toleranz der Verformungen", "mm", &w->values.tol_deformation, "%5.2f"},
                         {"Toleranz des Gleichgewichts", "kN", &w->values.tol_equilibrium, "%5.3f"},
                         {"Toleranz der effektiven Steifigkeiten", "%", &w->values.tol_stiffness, "%5.2f"}};
    int y = 46;
    for (const Row& r : rows) {
        Add_Text_to_View_Area(area, 10, y, r.text, 0, black, 0);
        Add_Text_to_View_Area(area, 250, y, r.unit, 0, black, 0);
        Add_Float_to_View_Area(area, 280, y, r.value, r.format, 0, black, nullptr);
        y += 18;
    }
    Add_Text_to_View_Area(area, 10, 126, "weitere Angaben zum nachfolgenden Rechenlauf", Bold, black, 0);
    Add_Line_to_View_Area(area, 10, 132, 340, 132, grey);
    Add_Logical_Text_to_View_Area(area, 30, 150, "Angaben zum Druckstabausfall ignorieren", 0, black,
                                  &w->values.ignore_compression, nullptr);
    Add_Logical_Text_to_View_Area(area, 30, 168, "Angaben zur Zugfederausschaltung ignorieren", 0, black,
                                  &w->values.ignore_tension, &w->tension_active);
    Add_Text_to_View_Area(area, 10, 194, "Bemerkungen:", 0, remark, 0);
    static const char* const remarks[] = {
        "Druckstabausfall wird grunds\x84tzlich nur bei der Be-", // grundsätzlich
        "rechnung nach Theorie II. Ordnung (geometrische",
        "Nichtlinearit\x84t) ber\x81" "cksichtigt.", // Nichtlinearität berücksichtigt
        "Werden die Angaben zur Zugfederausschaltung igno-",
        "riert, so k\x94nnen alle Nachweise, die sich nicht aus-", // können
        "dr\x81" "cklich auf ein nichtlineares Verfahren beziehen,", // drücklich
        "linear unter Anwendung einer Extremalbildungsvor-",
        "schrift gef\x81hrt werden. Dieser Schalter kann nur", // geführt
        "aktiviert werden, wenn bei mindestens einem elast.",
        "gebetteten Stab Zugfederausschaltung ausgew\x84hlt", // ausgewählt
        "wurde."};
    y = 210;
    for (const char* line : remarks) {
        Add_Text_to_View_Area(area, 10, y, line, 0, remark, 0);
        y += 14;
    }
}

} // namespace

Frame_Calc_Options& Frame_Calc_Options_Record(void) {
    return options;
}

int Count_Tension_Spring_Beams(void) {
    int n = 0;
    for (const Model_Line* l = First_Line(); l; l = l->next)
        if (l->section && l->section->tension_failure && l->section->bedding > 0) ++n;
    return n;
}

int Tension_Spring_Iteration(void) {
    return !options.ignore_tension && Count_Tension_Spring_Beams() > 0;
}

int Write_DUMA_Global_Options(FILE* file) {
    if (!file) return 0;
    const Frame_Calc_Options& o = options;
    std::fprintf(file, "\nDUMA_CALCOPTS 1\n %d %d %d %f %f %f\n", o.ignore_compression, o.ignore_tension,
                 o.max_steps, o.tol_deformation, o.tol_equilibrium, o.tol_stiffness);
    Write_Ec5_Globals(file);
    return !std::ferror(file);
}

int Read_DUMA_Global_Options(FILE* file) {
    if (!file) return 0;
    int found = 0;
    if (Find_Key_Line("DUMA_CALCOPTS", file, nullptr)) {
        Frame_Calc_Options r = options;
        if (std::fscanf(file, "%d%d%d%lf%lf%lf", &r.ignore_compression, &r.ignore_tension, &r.max_steps,
                        &r.tol_deformation, &r.tol_equilibrium, &r.tol_stiffness) == 6) {
            options = r;
            found = 1;
        } else {
            std::printf("Lesefehler in DUMA_CALCOPTS: die Rechenlaufoptionen bleiben unver\x84ndert\n");
        }
    }
    Read_Ec5_Globals(file);
    return found;
}

int Write_Itera_Input(FILE* file) {
    if (!file) return 0;
    const Frame_Calc_Options& o = options;
    const int iteration = Tension_Spring_Iteration();
    std::fprintf(file, "\nITERA /\n %d %f %f %f %d %d %d /\n", o.max_steps, o.tol_deformation, o.tol_equilibrium,
                 o.tol_stiffness, o.ignore_compression, o.ignore_tension, iteration);
    Nchw_Set_Extremisation_Mode(iteration ? 0 : 1);
    return !std::ferror(file);
}

void Sync_Tension_Spring_Extremisation(void) {
    if (Problem_Class() != Class_Ebener_Rahmen) return;
    Nchw_Set_Extremisation_Mode(Tension_Spring_Iteration() ? 0 : 1);
}

void Edit_Frame_Calc_Options(void) {
    int x0 = 0, y0 = 0;
    const int area = Open_Area_Sheet(place, Sheet_W, Sheet_H, "Rechenlaufoptionen", "DUMA_CALCOPS", 1, &x0, &y0);
    if (area == -2) return;
    Options_Work work{double(options.max_steps), options, Count_Tension_Spring_Beams() > 0 ? 1 : 0};
    const int code = Run_Area_Sheet(area, [&] { Fill_Sheet(area, &work); }, nullptr, nullptr);
    if (code == Area_Sheet_Ok) {
        work.values.max_steps = Truncated_Steps(work.steps, options.max_steps);
        options = work.values;
    }
    Close_Area_Sheet(place, x0, y0, Sheet_W, Sheet_H, area);
}

void Print_Frame_Calc_Options(FILE* file) {
    if (!file) return;
    const int set = (options.ignore_compression ? 1 : 0) + (options.ignore_tension ? 1 : 0);
    if (!set) return;
    std::fprintf(file, "#SHOWTABLE\n 1 0 %d\n Rechenlaufoptionen\n  \n", set + 1);
    if (options.ignore_compression) std::fputs(" Die Angaben zum Druckstabausfall werden ignoriert.\n", file);
    if (options.ignore_tension)
        std::fputs(" Die Angaben zur Zugfederausschaltung elastisch gebetteter St\x84" "be werden ignoriert.\n",
                   file); // Stäbe
    std::fputs(" 0 0 0 0 0\n", file);
}
