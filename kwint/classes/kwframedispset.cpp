// The display settings of the frame and shell classes that the drawings read, apart from the
// sheet so that a drawing does not bring the sheet along.
#include "kwint/app/kwdisplay.h"
#include "kwint/classes/kwframedisp.h"

namespace {
double imperfection_scale = 0.5; // m/mm
} // namespace

// Supports and hinges share the point-support mark of the display settings; the section heights
// take the line-support mark, which the frame and shell classes have no other use for (both are
// kept in VISIPROPS).
int Frame_Display_Supports_Shown(void) {
    return Display().s[Disp_Mark_Point_Supports] ? 1 : 0;
}

int Frame_Display_Section_Heights_Shown(void) {
    return Display().s[Disp_Mark_Line_Supports] ? 1 : 0;
}

double Frame_Display_Imperfection_Scale(void) {
    return imperfection_scale;
}

void Set_Frame_Display_Imperfection_Scale(double scale) {
    imperfection_scale = scale;
}

int Frame_Display_Sheet_Height(int screen_height) {
    const int h = screen_height - 90;
    return h < 600 ? h : 600;
}
