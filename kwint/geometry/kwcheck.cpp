#include "kwint/geometry/kwcheck.h"
#include <cstdio>
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"

// The window of the check and the run warnings wait for the checks of points, lines and
// positions; the balance section's extent is below.
void Check_Data_State(void) {}
int Show_Run_Warnings(void) {
    return 0;
}

void Print_Spatial_Extent(int view_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    double box[6];
    Calc_Points_Bounding_Box(box);
    if (view_area < 0) return;
    const int black = Nearest_RGB_Color(0, 0, 0);
    constexpr int column[4] = {10, 90, 210, 330};
    Add_Text_to_View_Area(view_area, 10, *y, "R\x8e" "UMLICHE AUSDEHNUNG", 0x10000, black, 0); // RÄUMLICHE
    *y += 20;
    const char* const header[4] = {"Richtung", "Maximum", "Minimum", "Differenz"};
    for (int k = 0; k < 4; ++k)
        Add_Text_to_View_Area(view_area, column[k], *y, header[k], 0, black, 0);
    *y += 15;
    Add_Line_to_View_Area(view_area, column[0], *y, column[3] + 110, *y, black);
    *y += 5;
    const char* const axis[3] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; ++a) {
        const double lo = box[2 * a], hi = box[2 * a + 1];
        const double value[3] = {hi, lo, hi - lo};
        Add_Text_to_View_Area(view_area, column[0], *y, axis[a], 0, black, 0);
        for (int k = 0; k < 3; ++k) {
            char text[40];
            std::snprintf(text, sizeof text, "%12.3f m", value[k]);
            Add_Text_to_View_Area(view_area, column[k + 1], *y, text, 0, black, 0);
        }
        *y += 15;
    }
}
