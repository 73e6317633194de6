// The load steps of the data-state check: area, line and point loads without their object or
// load case are deleted, doubtful ones reported and kept. One report line per finding at x = 10,
// 15 pixels apart, 5 more after the last; a negative view area checks silently.
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"

namespace {

constexpr int Normal_Font = 4096;
constexpr int Bold_Font = 0x11000;

// The number the user sees of a load-image key; 0 when its load case or imperfection is gone.
int Loadcase_Number(int key) {
    if (key & 0x1000000) return Einw_Number_Of_Id(2, key & 0xFFFFFF);
    return Einw_Number_Of_Id(1, key);
}

// The report of one load step: its lines and the line position.
struct Report {
    int area;
    int* y;
    int count = 0;
    void Line(const char* text, int font = Normal_Font) {
        ++count;
        if (area < 0) return;
        Add_Text_to_View_Area(area, 10, *y, text, font, Nearest_RGB_Color(0, 0, 0), 0);
        *y += 15;
    }
    int Finish() {
        if (count > 0 && area >= 0) *y += 5;
        return count;
    }
};

// The objects of a list, so that each load's test is one look-up.
template <class T> std::unordered_set<const T*> Objects(T* first) {
    std::unordered_set<const T*> set;
    for (const T* o = first; o; o = o->next)
        set.insert(o);
    return set;
}

} // namespace

int Check_Area_Loads(int view_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    Report report{view_area, y};
    const int mode = View_Mode();
    const auto areas = Objects(First_Area());
    char text[160];
    for (Area_Load* l = First_Area_Load(); l;) {
        Area_Load* next = l->next;
        const int number = Loadcase_Number(l->loadcase);
        if (!l->area || !areas.count(l->area)) {
            report.Line("Fl\x84" "chenlast ohne Fl\x84" "chenverkn\x81pfung gefunden (wird automatisch gel\x94scht)");
            Delete_Area_Load(l);
        } else if (number == 0) {
            report.Line("Fl\x84" "chenlast ohne Lastfallverkn\x81pfung gefunden (wird automatisch gel\x94scht)");
            Delete_Area_Load(l);
        } else {
            if (l->area->kind == Area_Opening) {
                std::snprintf(text, sizeof text, "Lastfall %d: Fl\x84" "chenlast in Aussparung gefunden",
                              number);
                report.Line(text);
            }
            if (!l->constant) {
                const Model_Point* p[3];
                int missing = 0;
                for (int k = 0; k < 3; ++k) {
                    p[k] = Find_Point_By_Ext_Number(l->point[k]);
                    if (p[k]) continue;
                    ++missing;
                    std::snprintf(text, sizeof text,
                                  "Lastfall %d: Punkt %d zur Definition der ver\x84nderlichen "
                                  "Fl\x84" "chenlast existiert nicht!",
                                  number, l->point[k]);
                    report.Line(text, Bold_Font);
                }
                if (missing == 0) {
                    Activate_Area_Plane(l->area);
                    if (!Three_Point_Plane_Value(p[0], p[1], p[2], 0, 0, 0)) {
                        std::snprintf(text, sizeof text,
                                      "ver\x84nderlichen Fl\x84" "chenlast in Lastfall %d: "
                                      "Lastverteilung ist nicht berechenbar!",
                                      number);
                        report.Line(text, Bold_Font);
                    }
                    Project_All_Points();
                    Update_All_Lines();
                }
            }
        }
        l = next;
    }
    Set_View_Mode(mode);
    return report.Finish();
}

int Check_Line_Loads(int view_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    Report report{view_area, y};
    const auto lines = Objects(First_Line());
    const auto areas = Objects(First_Area());
    char text[160];
    for (Line_Load* l = First_Line_Load(); l;) {
        Line_Load* next = l->next;
        const int number = Loadcase_Number(l->loadcase);
        if (!l->line || !lines.count(l->line)) {
            report.Line("Linienlast ohne Linienverkn\x81pfung gefunden (wird automatisch gel\x94scht)");
            Delete_Line_Load(l);
        } else if (number == 0) {
            report.Line("Linienlast ohne Lastfallverkn\x81pfung gefunden (wird automatisch gel\x94scht)");
            Delete_Line_Load(l);
        } else {
            const int line = Get_Line_Ext_Number(l->line);
            const bool beam = Has_Beam_Data(l->line) != 0;
            if (l->kind == Line_Load_Plane && Get_Plane_Index(l->plane) < 0) {
                std::snprintf(text, sizeof text,
                              "Linienlast auf Linie %d in Lastfall %d: ung\x81ltiger Ebenenbezug", line,
                              number);
                report.Line(text);
            }
            if (l->gamma != 0 && !beam) {
                std::snprintf(text, sizeof text,
                              "Eigengewichtslast (Linie %d, Lastfall %d): Linie ohne Stabeigenschaften",
                              line, number);
                report.Line(text);
            }
            if ((l->t0 != 0 || l->dtm != 0 || l->dtn != 0) && !beam) {
                std::snprintf(text, sizeof text,
                              "Temperaturlasten (Linie %d, Lastfall %d): Linie ohne Stabeigenschaften",
                              line, number);
                report.Line(text);
            }
            if (l->position_mode == -1 && !beam) {
                std::snprintf(text, sizeof text,
                              "Linienlasten auf Stabachse (Linie %d, Lastfall %d): Linie ohne "
                              "Stabeigenschaften",
                              line, number);
                report.Line(text);
            }
            if (l->position_mode > 0 &&
                (!l->position || !areas.count(l->position) || Get_Area_Kind(l->position) != Area_Position)) {
                std::snprintf(text, sizeof text,
                              "Positionsbez. Linienlast (Linie %d, Lastfall %d): falsche Positionsangabe",
                              line, number);
                report.Line(text);
            }
        }
        l = next;
    }
    return report.Finish();
}

int Check_Point_Loads(int view_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    Report report{view_area, y};
    const auto points = Objects(First_Point());
    char text[160];
    for (Point_Load* p = First_Point_Load(); p;) {
        Point_Load* next = p->next;
        if (!p->point || !points.count(p->point)) {
            report.Line("Punktlast ohne Punktverkn\x81pfung gefunden (wird automatisch gel\x94scht)");
            Free_Point_Load(p);
        } else if (Loadcase_Number(p->loadcase) == 0) {
            report.Line("Punktlast ohne Lastfallverkn\x81pfung gefunden (wird automatisch gel\x94scht)");
            Free_Point_Load(p);
        } else if (Problem_Class() == Class_Rotationsschale && std::fabs(p->point->X) < 0.001) {
            std::snprintf(text, sizeof text,
                          "Der Punkt %d liegt auf der Rotationsachse und kann nicht belastet werden.",
                          Get_Point_Ext_Number(p->point));
            report.Line(text);
        }
        p = next;
    }
    return report.Finish();
}
