// The element estimate of the positions for the balance of the data-state check (declared with
// the area print lists, kwareaprint.h).
#include "kwint/positions/kwareaprint.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"

void Print_Area_Element_Counts(int n, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int mode = View_Mode();
    Add_Text_to_View_Area(n, 10, *y, "Position", 0, black, 0);
    Add_Text_to_View_Area(n, 270, *y, "Fl\x84" "che", 0, black, 0); // Fläche
    Add_Text_to_View_Area(n, 350, *y, "Elemente *)", 0, black, 0);
    Add_Line_to_View_Area(n, 10, *y + 5, 500, *y + 5, black);
    *y += 25;
    int count = 0;
    long long elements = 0;
    double area_sum = 0;
    char text[120];
    for (Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Position) continue;
        Activate_Area_Plane(a);
        Update_Area_Quantities();
        const double net = std::fabs(a->net_area);
        const double factor = a->generation ? a->generation->factor : 1.0;
        const double cell = Globals().edge_length * factor;
        const double square = cell * cell;
        const long long estimate = square > 0 ? (long long)(net / square) : 1410065407LL;
        std::snprintf(text, sizeof text, "%d: %s", a->ext_number, Trim_Blanks(a->name));
        Add_Text_to_View_Area(n, 10, *y, text, 0, black, 0);
        std::snprintf(text, sizeof text, "%10.2f m\xFD", net); // m²
        Add_Text_to_View_Area(n, 220, *y, text, 0, black, 0);
        std::snprintf(text, sizeof text, "%10lld", estimate);
        Add_Text_to_View_Area(n, 310, *y, text, 0, black, 0);
        *y += 16;
        ++count, elements += estimate, area_sum += net;
    }
    Set_View_Mode(mode);
    Add_Line_to_View_Area(n, 10, *y, 500, *y, black);
    *y += 10;
    std::snprintf(text, sizeof text, "Summe: %d Positionen", count);
    Add_Text_to_View_Area(n, 10, *y, text, 0, black, 0);
    std::snprintf(text, sizeof text, "%10.2f m\xFD", area_sum);
    Add_Text_to_View_Area(n, 220, *y, text, 0, black, 0);
    std::snprintf(text, sizeof text, "%10lld", elements);
    Add_Text_to_View_Area(n, 310, *y, text, 0, black, 0);
    *y += 20;
    Add_Text_to_View_Area(n, 10, *y, "*) gesch\x84tzte Anzahl Viereckelemente", 4098,
                          Dlgkit_Highlight(), 0); // geschätzte
    *y += 15;
}
