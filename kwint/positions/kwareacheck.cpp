#include "kwint/positions/kwareacheck.h"
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

constexpr int Bold = 0x10000;
constexpr int Explanation_Font = 4098;
constexpr int Ok_Mark = 6; // the check-mark character of the sheet font

int Black() {
    return Nearest_RGB_Color(0, 0, 0);
}
// Status lines in green, explanations in the pale blue of the hints.
int Status_Colour() {
    return Nearest_RGB_Color(0, 120, 0);
}
int Hint_Colour() {
    return Nearest_RGB_Color(30, 160, 180);
}

void Text(int view_area, int x, int y, const std::string& text, int flags, int colour) {
    if (view_area >= 0) Add_Text_to_View_Area(view_area, x, y, text.c_str(), flags, colour, 0);
}

std::string Ok_Line(const char* title) {
    return std::string(title) + "  " + char(Ok_Mark);
}

// The plane's name without its padding blanks.
std::string Trimmed_Plane_Name(const Model_Plane* plane) {
    std::string s = Get_Plane_Name(plane);
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The polygon of an area in the active plane, freed on leaving.
struct Polygon {
    double* x = nullptr;
    double* y = nullptr;
    int n = 0;
    explicit Polygon(const Model_Area* a) { n = Get_Area_Polygon(a->boundary, &x, &y); }
    ~Polygon() {
        delete[] x;
        delete[] y;
    }
    Polygon(const Polygon&) = delete;
    Polygon& operator=(const Polygon&) = delete;
};

} // namespace

int Check_Area_Planes_And_Overlaps(int view_area, int* y) {
    if (View_Mode() != 0) return 0;
    int local_y = 0;
    if (!y) y = &local_y;
    int count = 0;
    // 1. Areas without a plane cannot be meshed: deleted, with an undo step before the first.
    std::vector<Model_Area*> planeless;
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (!a->plane) planeless.push_back(a);
    if (!planeless.empty()) Save_Current_Data_to_Undo("Datenzustand \x81" "berpr\x81" "fen"); // überprüfen
    for (Model_Area* a : planeless) {
        Text(view_area, 10, *y, std::string(Get_Area_Title(a)) + " ohne Ebenenbezug", Bold,
             Black());
        *y += 15;
        ++count;
        Delete_Area(a);
    }
    if (!planeless.empty()) {
        Text(view_area, 15, *y - 2, "Die o. a. Fl\x84" "che(n) werden automatisch gel\x94scht", // Fläche(n) … gelöscht
             Explanation_Font, Hint_Colour());
        *y += 21;
    }
    // 2. Positions with a vertex of another position of their plane inside them.
    {
        View_Keeper keep;
        for (Model_Area* p = First_Area(); p; p = p->next) {
            if (p->kind != Area_Position) continue;
            Activate_Area_Plane(p);
            const Polygon outer(p);
            for (Model_Area* c = First_Area(); c; c = c->next) {
                if (c == p || c->kind != Area_Position || !c->in_active_plane) continue;
                const Polygon inner(c);
                int inside = 0;
                for (int k = 0; k < inner.n && !inside; ++k)
                    inside = Point_In_Polygon(inner.x[k], inner.y[k], outer.x, outer.y, outer.n);
                if (!inside) continue;
                char text[80];
                std::snprintf(text, sizeof text, "Position %d \x81" "berlappt Position %d", // überlappt
                              c->ext_number, p->ext_number);
                Text(view_area, 15, *y - 2, text, Bold, Black());
                ++count;
                *y += 15;
            }
        }
    } // 3. The view mode back, the points projected and the lines refreshed.
    // 4. Openings below the square of the element edge length.
    const double edge = Globals().edge_length;
    int small = 0;
    for (const Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Opening && std::fabs(a->signed_area) < edge * edge) ++small;
    // 5., 6.
    if (count == 0 && small == 0) {
        Text(view_area, 10, *y, Ok_Line("Fl\x84" "chendefinitionen"), 0, Status_Colour()); // Flächen…
        *y += 20;
    }
    if (small > 0) {
        char text[100];
        std::snprintf(text, sizeof text,
                      "Es sind %d Aussparungen definiert, die kleiner sind als das", small);
        Text(view_area, 15, *y - 2, text, 0x40000 | 0x1006, Black());
        *y += 14;
        Text(view_area, 15, *y - 2, "Quadrat \x81" "ber die aktuell voreingestellte " // über
                                    "Elementkantenl\x84nge !?!", // Elementkantenlänge
             0x40000 | 0x1006, Black());
        *y += 20;
    }
    // 7.
    if (view_area >= 0) Activate_View_Area(view_area);
    return count + small;
}

int Check_Openings_Assignment(int view_area, int* y) {
    if (View_Mode() != 0) return 0;
    int local_y = 0;
    if (!y) y = &local_y;
    int count = 0;
    {
        View_Keeper keep;
        for (Model_Area* p = First_Area(); p; p = p->next) {
            if (p->kind != Area_Position) continue;
            Activate_Area_Plane(p); // assigns the owners of the plane's openings
            const Polygon outer(p);
            count += Check_Area_Material(p, p->material, outer.x, outer.y, outer.n, view_area, y);
            for (const Model_Area* o = First_Area(); o; o = o->next) {
                if (o->kind != Area_Opening || !o->in_active_plane || o->owner) continue;
                Text(view_area, 10, *y, "Eine Aussparung in Ebene " + Trimmed_Plane_Name(p->plane),
                     Bold, Black());
                Text(view_area, 10, *y + 15, "kann keiner Fl\x84" "chenposition zugeordnet werden.",
                     Bold, Black());
                Text(view_area, 10, *y + 28,
                     "Beachten Sie, dass Aussparungen vollst\x84ndig (mit einem messbaren", // vollständig
                     Explanation_Font, Hint_Colour());
                Text(view_area, 10, *y + 40,
                     "Abstand vom Rand) innerhalb einer Position liegen m\x81ssen.", // müssen
                     Explanation_Font, Hint_Colour());
                ++count;
                *y += 55;
            }
            Set_View_Mode(0);
        }
    } // 2. The points projected and the lines refreshed by the keeper.
    if (count == 0) {
        Text(view_area, 10, *y, Ok_Line("Materialangaben der Fl\x84" "chentr\x84ger"), 0, // Flächenträger
             Status_Colour());
        *y += 20;
    } else {
        *y += 5;
    }
    return count;
}

int Report_Corrupt_Boundary(int view_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    std::unordered_set<const Model_Line*> lines;
    for (const Model_Line* l = First_Line(); l; l = l->next)
        lines.insert(l);
    int count = 0;
    for (const Model_Area* a = First_Area(); a; a = a->next)
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next) {
            if (lines.count(e->line)) continue;
            Text(view_area, 10, *y,
                 "Ein Linienverweis im Polygonzug einer Fl\x84" "che ist korrupt! (Pointer)", Bold,
                 Black());
            *y += 15;
            ++count;
        }
    return count;
}
