// Load counts, drawing scales and the stored views per load case.
#include "kwint/loads/kwloadcount.h"

#include <cmath>
#include <cstdlib>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/classes/kwimperf.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwwheel.h"
#include "kwint/positions/kwdispl.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/editors/einwedit.h"

namespace {

// The two classes whose line loads are kept as beam loads; the count and the drawing scale below
// both choose their list by this test.
bool Frame_Class() {
    return Problem_Class() == Class_Ebener_Rahmen || Problem_Class() == Class_Rotationsschale;
}

// The view record of a load case (kind 1) or imperfection (kind 2); with create, one is made
// for an entry that has none yet. None when the entry does not exist.
View_Slot* View_Of(int kind, int key, bool create) {
    void* record = Einw_Record_Of_Id(kind, key);
    if (!record) return nullptr;
    void** attachment = kind == 1 ? &static_cast<EditorLastfall*>(record)->attachment
                                  : &static_cast<EditorImperfektion*>(record)->attachment;
    // The editor releases the attachment with free().
    if (!*attachment && create) *attachment = std::calloc(1, sizeof(View_Slot));
    // Still null when nothing was stored and create is off, or when calloc failed, so callers test
    // the result. A fresh slot is all zero, hence valid is 0 and it counts as "no view" until
    // Store_View fills it.
    return static_cast<View_Slot*>(*attachment);
}

void Store_View(int kind, int key, double x, double y, double z) {
    if (View_Slot* v = View_Of(kind, key, true)) {
        v->valid = 1;
        v->eye[0] = x, v->eye[1] = y, v->eye[2] = z;
    }
}

int Write_Views_Of_Kind(FILE* file, int kind) {
    int ok = 1;
    for (int i = 0;; ++i) {
        const int key = Einw_Id_At(kind, i);
        // The list of ids ends at the first key of 0 or less; there is no separate count.
        if (key <= 0) break;
        const View_Slot* v = View_Of(kind, key, false);
        if (v && v->valid)
            ok &= std::fprintf(file, "  %d %f %f %f\n", key, v->eye[0], v->eye[1], v->eye[2]) >= 0;
    }
    // Written even when no view was stored: the reader needs the -1 to tell the load cases from
    // the imperfections that follow.
    ok &= std::fputs("  -1\n", file) >= 0;
    return ok;
}

} // namespace

double& Imperfection_Scale(void) {
    static double scale = 0.5;
    return scale;
}

int Count_Loads_Of_Loadcase(int key) {
    // Only one of the two lists is counted, depending on the class.
    const int line_loads = Frame_Class() ? Count_Beam_Load_Records_Of_Loadcase(key)
                                         : Count_Line_Loads_Of_Loadcase(key);
    return Count_Point_Loads_Of_Loadcase(key) + line_loads + Count_Area_Loads_Of_Loadcase(key) +
           Count_Support_Displacements(key) + Count_Wheel_Positions_In_Loadcase(key);
}

void Calc_Load_Scale_Factors(void) {
    Display_Settings& d = Display();
    const int key = Chooser().load_image_key;
    if (!d.automatic || key == 0) return;
    const int cls = Problem_Class();
    if (cls == Class_Ebener_Rahmen && (key & Imperfection_Key_Bit)) {
        const double m = Max_Imperfection_Deviation(key);
        // The largest deviation is drawn with length 0.8: for m = 0.02 the scale becomes 40.
        Imperfection_Scale() = m > 0 ? 0.8 / m : 1.0;
        return;
    }
    const double p = Max_Point_Load_Value(key);
    const double l = Frame_Class() ? Max_Beam_Load_Ordinate(key) : Max_Line_Load_Value(key);
    const double a = Max_Area_Load_Value(key);
    // One common maximum for all three kinds keeps their symbols comparable in size.
    const double r = std::fmax(p, std::fmax(l, a));
    double box[6];
    Calc_Points_Bounding_Box(box);
    const double dx = box[1] - box[0], dy = box[3] - box[2], dz = box[5] - box[4];
    const double D = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The largest load is drawn as 12 % of the model's diagonal. A box of 30 by 40 by 0 has D =
    // 50, so t = 6; with r = 20 the factor is 0.3.
    const double t = D > 0 ? 0.12 * D : 1.0;
    // Without loads the former factors stay, and the division below never meets zero.
    if (r <= 0) return;
    d.d[Disp_Scale_Point_Loads] = d.d[Disp_Scale_Line_Loads] = d.d[Disp_Scale_Area_Loads] = t / r;
    if (cls == Class_Ebener_Rahmen) d.d[Disp_Scale_Line_Loads] *= 0.65;
}

int Write_LCSE_Depend_Views(FILE* file) {
    if (!file) return 0;
    int ok = std::fputs("\nLCSEDEP_VIEWINGS\n", file) >= 0;
    ok &= Write_Views_Of_Kind(file, 1);
    ok &= Write_Views_Of_Kind(file, 2);
    ok &= std::fputs("  Ende\n", file) >= 0;
    return ok;
}

int Read_LCSE_Depend_Views(FILE* file) {
    if (!file || !Find_Key_Line("LCSEDEP_VIEWINGS", file, nullptr)) return 0;
    int key = 0;
    bool number = false;
    while ((number = std::fscanf(file, "%d", &key) == 1) && key >= 0) {
        double x, y, z;
        if (std::fscanf(file, "%lf%lf%lf", &x, &y, &z) == 3) Store_View(1, key, x, y, z);
    }
    // Only a -1 leads on to the imperfections. Other endings stop here with 1, since the section
    // was found; views stored so far are kept.
    if (!number || key != -1) return 1;
    double x, y, z;
    // The closing -1 is followed by the word "Ende", so only one of the four values converts and
    // the loop ends.
    while (std::fscanf(file, "%d%lf%lf%lf", &key, &x, &y, &z) == 4)
        Store_View(2, key, x, y, z);
    return 1;
}
