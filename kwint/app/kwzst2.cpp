// The state-II iteration options and their sheet.
#include "kwint/app/kwzst2.h"

#include <string>

#include "kwint/app/kwsheet.h"
#include "qrnlib/qrnstream.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

Zst2_Options options;
Sheet_Place place; // where the user left the sheet

constexpr int Sheet_W = 350, Sheet_H = 250;
enum { Code_Area = 1, Code_Ok = 8, Code_Cancel = 9 };

// The items of the sheet's area on the working copy; the fields under a switch are active
// while it is set.
void Fill_Area(int area, Zst2_Options* work) {
    Free_View_Area_Items(area);
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Logical_Text_to_View_Area(area, 40, 30, "Gl\x84ttung der Iteration", 0, black,
                                  &work->smoothing, nullptr); // Glättung
    Add_Text_to_View_Area(area, 40, 50, "Intensit\x84t der Gl\x84ttung", 0, black,
                          0); // Intensität der Glättung
    Add_Float_to_View_Area(area, 240, 50, &work->smoothing_intensity, "%5.2f", 0, black,
                           &work->smoothing);
    Add_Text_to_View_Area(area, 40, 70, "Anzahl Gl\x84ttungsschritte", 0, black, 0);
    Add_Float_to_View_Area(area, 240, 70, &work->smoothing_steps, "%5.0f", 0, black,
                           &work->smoothing);
    Add_Logical_Text_to_View_Area(area, 40, 100, "Abbbruch der Iteration", 0, black, &work->abort,
                                  nullptr);
    Add_Text_to_View_Area(area, 40, 120, "max. Dehnungsausnutzung", 0, black, 0);
    Add_Float_to_View_Area(area, 240, 120, &work->max_strain, "%5.2f", 0, black, &work->abort);
    Add_Text_to_View_Area(area, 40, 140, "max Durchbiegungsausnutzung", 0, black, 0);
    Add_Float_to_View_Area(area, 240, 140, &work->max_deflection, "%5.2f", 0, black,
                           &work->abort);
}

} // namespace

Zst2_Options& Zst2(void) {
    return options;
}

int Write_Zst2(FILE* file) {
    if (!file) return 0;
    const int ok = std::fprintf(file, "\n$ZST2\n1\n%d %.3f %.3f\n%d %.3f %.3f\n", options.smoothing,
                                options.smoothing_intensity, options.smoothing_steps,
                                options.abort, options.max_strain, options.max_deflection);
    return ok >= 0 ? 1 : 0;
}

int Read_Zst2(FILE* file) {
    if (!file) return 0;
    std::rewind(file);
    std::string line;
    while (qrn::Read_Whole_Line(file, line)) {
        // Lines are compared in pieces of 511 characters, as they were read.
        if (line.compare(0, 5, "$ZST2") != 0) continue;
        int version = 0;
        if (std::fscanf(file, "%d", &version) != 1) return 1;
        Zst2_Options read = options;
        if (std::fscanf(file, "%d %lf %lf", &read.smoothing, &read.smoothing_intensity,
                        &read.smoothing_steps) != 3)
            return 1;
        options.smoothing = read.smoothing;
        options.smoothing_intensity = read.smoothing_intensity;
        options.smoothing_steps = read.smoothing_steps;
        if (std::fscanf(file, "%d %lf %lf", &read.abort, &read.max_strain, &read.max_deflection) !=
            3)
            return 1;
        options.abort = read.abort;
        options.max_strain = read.max_strain;
        options.max_deflection = read.max_deflection;
        return 1;
    }
    return 0;
}

int Apply_Zst2_Rules(Zst2_Options* work) {
    int changed = 0;
    auto set = [&changed](double& v, double to) {
        if (v != to) v = to, changed = 1;
    };
    if (work->smoothing_intensity > 1) set(work->smoothing_intensity, 1);
    if (work->smoothing_intensity < 0) set(work->smoothing_intensity, 0);
    if (!work->smoothing) {
        set(work->smoothing_intensity, 0.3);
        set(work->smoothing_steps, 3);
    }
    if (!work->abort) {
        set(work->max_strain, 3.0);
        set(work->max_deflection, 5.0);
    }
    return changed;
}

void Edit_Zst2_Options(void) {
    int x0, y0;
    if (!Open_Sheet_At(place, Sheet_W, Sheet_H, "Zustand II Optionen", 10, &x0, &y0)) return;
    const int x1 = x0 + Sheet_W, y1 = y0 + Sheet_H;
    Set_Windows_Break_Button(Code_Cancel);
    const int ax0 = x0 + 6, ay0 = y0 + 36, ax1 = x1 - 6, ay1 = y1 - 40;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area));
    Add_Single_Button_to_PS(x0 + 10, y1 - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + Sheet_W / 2 - 10, y1 - 30, "VisiState");
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    Zst2_Options work = options;
    if (area >= 0) Fill_Area(area, &work);
    Activate_Prop_Sheet();
    if (area >= 0) Activate_View_Area(area);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel) break;
        if (code != Code_Area || area < 0) continue;
        Run_View_Area(area);
        if (Apply_Zst2_Rules(&work)) Activate_View_Area(area);
    }
    if (code == Code_Ok) options = work;
    Keep_Sheet_Place(place, x0, y0, Sheet_W, Sheet_H);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
}
