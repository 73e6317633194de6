#include "kwint/geometry/kwpointclean.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlineclean.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwpsupport.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

int Black(void) { return Nearest_RGB_Color(0, 0, 0); }

// A grid of cells of the search distance over the points of a list: the pairs closer than the
// distance lie in neighbouring cells, so each point is compared only with the few around it.
struct Point_Grid {
    double cell = 1.0;
    bool plane = false; // the plane coordinates (view x, y) instead of X, Y, Z
    std::unordered_map<uint64_t, std::vector<int>> cells;

    static int64_t Cell_Of(double v, double cell) {
        const double c = std::floor(v / cell);
        return int64_t(std::clamp(c, -1.0e6, 1.0e6));
    }
    static uint64_t Key(int64_t i, int64_t j, int64_t k) {
        return (uint64_t(i + (1 << 20)) << 42) ^ (uint64_t(j + (1 << 20)) << 21) ^
               uint64_t(k + (1 << 20));
    }
    void Coords(const Model_Point* p, double c[3]) const {
        if (plane) c[0] = p->vx, c[1] = p->vy, c[2] = 0;
        else c[0] = p->X, c[1] = p->Y, c[2] = p->Z;
    }
    void Add(const Model_Point* p, int index) {
        double c[3];
        Coords(p, c);
        cells[Key(Cell_Of(c[0], cell), Cell_Of(c[1], cell), Cell_Of(c[2], cell))].push_back(index);
    }
    // The indices of the points in the cells around p (p's own included), ascending.
    std::vector<int> Around(const Model_Point* p) const {
        double c[3];
        Coords(p, c);
        const int64_t i = Cell_Of(c[0], cell), j = Cell_Of(c[1], cell), k = Cell_Of(c[2], cell);
        std::vector<int> out;
        for (int64_t a = i - 1; a <= i + 1; ++a)
            for (int64_t b = j - 1; b <= j + 1; ++b)
                for (int64_t d = k - 1; d <= k + 1; ++d) {
                    auto it = cells.find(Key(a, b, d));
                    if (it != cells.end()) out.insert(out.end(), it->second.begin(), it->second.end());
                }
        std::sort(out.begin(), out.end());
        return out;
    }
    double Distance(const Model_Point* p, const Model_Point* q) const {
        double a[3], b[3];
        Coords(p, a);
        Coords(q, b);
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                         (a[2] - b[2]) * (a[2] - b[2]));
    }
};

// Cells of the distance; a distance of 0 (or less) still needs a cell size above 0.
double Grid_Cell(double distance) { return distance > 1.0e-9 ? distance : 1.0e-9; }

bool Name_Blank(const char* name) {
    for (const char* c = name; *c; ++c)
        if (*c != ' ') return false;
    return true;
}

bool Same_Point_Support(const Point_Support& a, const Point_Support& b) {
    return a.acts_r == b.acts_r && a.acts_s == b.acts_s && a.acts_t == b.acts_t &&
           a.disp_r == b.disp_r && a.disp_s == b.disp_s && a.disp_t == b.disp_t &&
           a.rot_r == b.rot_r && a.rot_s == b.rot_s && a.rot_t == b.rot_t &&
           a.angle_z == b.angle_z && a.angle_y == b.angle_y && a.angle_x == b.angle_x;
}

// The kept point takes over the support and the name that the removed one has and it lacks;
// where both have one and they differ, the kept point's stays and the report names it.
void Take_Over_Point_Data(Model_Point* kept, Model_Point* removed, int area, int* y) {
    char text[160];
    auto conflict = [&](const char* what) {
        std::snprintf(text, sizeof text,
                      "Punkt %d und Punkt %d: %s unterschiedlich, Punkt %d beh\x84lt ihre Angaben.",
                      kept->number, removed->number, what, kept->number); // behält
        Report_Cleanup_Finding(area, y, text, 0);
    };
    if (Is_Point_Support_Set(removed->support)) {
        if (!Is_Point_Support_Set(kept->support)) std::swap(kept->support, removed->support);
        else if (!Same_Point_Support(*kept->support, *removed->support))
            conflict("Lagerangaben");
    }
    // A mesh density counts as given when it differs from that of a new point.
    auto density_set = [](const Point_Generation* g) {
        const Point_Generation fresh;
        return g && (g->fix_point != fresh.fix_point || g->fix_star != fresh.fix_star ||
                     g->r_inner != fresh.r_inner || g->r_outer != fresh.r_outer);
    };
    if (density_set(removed->generation)) {
        const Point_Generation* k = kept->generation;
        const Point_Generation* r = removed->generation;
        if (!density_set(k)) std::swap(kept->generation, removed->generation);
        else if (k->fix_point != r->fix_point || k->fix_star != r->fix_star ||
                 k->r_inner != r->r_inner || k->r_outer != r->r_outer)
            conflict("Netzdichten");
    }
    if (!Name_Blank(removed->name)) {
        if (Name_Blank(kept->name)) std::memcpy(kept->name, removed->name, sizeof kept->name);
        else if (std::strcmp(kept->name, removed->name) != 0) conflict("Bezeichnungen");
    }
    // The support displacements of a load case the kept point has none of go over to it; the
    // others go with the removed point.
    bool differ = false;
    for (Support_Displacement* d = First_Support_Displacement(); d; d = d->next) {
        if (d->point != removed) continue;
        const Support_Displacement* k = Find_Displacement(kept, d->loadcase_id);
        if (!k) {
            d->point = kept;
        } else if (k->vr != d->vr || k->vs != d->vs || k->vt != d->vt || k->phi_r != d->phi_r ||
                   k->phi_s != d->phi_s || k->phi_t != d->phi_t) {
            differ = true;
        }
    }
    if (differ) conflict("St\x81tzensenkungen"); // Stützensenkungen
    Delete_Displacements_Of_Point(removed);
}

} // namespace

int Check_Point_Geometry(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const double D = 0.01 * Globals().cleanup_snap;
    const int cls = Problem_Class();
    int n = 0;
    char text[120];
    auto put = [&](int style) {
        ++n;
        Add_Cleanup_Text(area, 10, *y, text, style, Black());
        if (area >= 0) *y += 15;
    };
    std::vector<Model_Point*> system;
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (p->layer == 0) system.push_back(p);
    Point_Grid grid;
    grid.cell = Grid_Cell(D);
    for (int i = 0; i < int(system.size()); ++i) grid.Add(system[i], i);
    int index = 0;
    for (Model_Point* p = First_Point(); p; p = p->next) {
        const char* out = nullptr;
        if ((cls == 3 || cls == 1 || cls == 4) && std::fabs(p->Y) > 0.004)
            out = cls == 3 ? "Der Knoten %d liegt au\xE1" "erhalb der Rahmenebene"   // außerhalb
                : cls == 1 ? "Der Punkt %d liegt au\xE1" "erhalb der Scheibenebene"
                           : "Der Punkt %d liegt au\xE1" "erhalb der Schalenebene";
        if (cls == 2 && std::fabs(p->Z) > 0.004)
            out = "Der Punkt %d liegt au\xE1" "erhalb der Plattenebene";
        if (out) {
            std::snprintf(text, sizeof text, out, p->number);
            put(1);
        }
        if (cls == 4 && p->X < 0) {
            std::snprintf(text, sizeof text, "Die X-Koordinate des Punktes %d ist kleiner 0",
                          p->number);
            put(1);
        }
        if (p->layer != 0) continue;
        // The later system points closer than D, in list order.
        for (int j : grid.Around(p)) {
            if (j <= index) continue;
            const double d = grid.Distance(p, system[j]);
            if (d >= D) continue;
            if (d >= 0.001) {
                std::snprintf(text, sizeof text, "Die Punkte %d und %d liegen %.3f m von einander entfernt",
                              p->number, system[j]->number, d);
                put(0);
            } else {
                std::snprintf(text, sizeof text, "Die Punkte %d und %d haben die gleichen Koordinaten",
                              p->number, system[j]->number);
                put(1);
            }
        }
        ++index;
    }
    if (area < 0) return n;
    if (n > 0) {
        *y += 5;
    } else {
        std::snprintf(text, sizeof text, "geometrische Eindeutigkeit der Punkte  %c", 6);
        Add_Cleanup_Text(area, 10, *y, text, 0, Get_Cleanup_No_Finding_Colour());
        *y += 20;
    }
    Activate_View_Area(area);
    return n;
}

int Check_Point_Numbers(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    // Each later point with the same number is one finding: k points of a number give
    // k (k - 1) / 2, reported at the earlier point of each pair.
    std::unordered_map<int, int> later;
    for (const Model_Point* p = First_Point(); p; p = p->next) ++later[p->number];
    int n = 0;
    char text[80];
    auto put = [&]() {
        ++n;
        Add_Cleanup_Text(area, 10, *y, text, 1, Black());
        if (area >= 0) *y += 15;
    };
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        int& rest = later[p->number];
        --rest;
        if (p->number < 1) {
            std::snprintf(text, sizeof text, "Die Punktnummer %d ist unzul\x84ssig!", p->number); // unzulässig
            put();
        }
        std::snprintf(text, sizeof text, "Die Punktnummer %d ist mehrfach vergeben", p->number);
        for (int i = 0; i < rest; ++i) put();
    }
    if (n > 0 && area >= 0) *y += 5;
    return n;
}

int Check_Point_Layers(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    std::vector<Model_Point*> orphans;
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (p->layer > 0 && Einw_Number_Of_Id(1, p->layer) == 0) orphans.push_back(p);
    char text[80];
    for (Model_Point* p : orphans) {
        if (area >= 0) {
            std::snprintf(text, sizeof text, "Punkt %d ohne Folienzuordnung", p->number);
            Add_Text_to_View_Area(area, 10, *y, text, 4096, Black(), 0);
            *y += 15;
        }
        // A point where lines end carries them on in the system layer; a lone one goes.
        if (p->line_count > 0)
            p->layer = 0;
        else
            Delete_Point(p);
    }
    if (area >= 0) {
        if (!orphans.empty()) {
            Add_Text_to_View_Area(area, 15, *y - 2,
                                  "Die o. a. Punkte werden gel\x94scht oder in die Systemfolie "
                                  "verschoben", // gelöscht
                                  4098, Nearest_RGB_Color(30, 160, 180), 0);
            *y += 21;
        }
        Set_View_Area_Scroll(area, -1, 1.0);
        Activate_View_Area(area);
    }
    return int(orphans.size());
}

int Remove_Duplicate_Points(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    Begin_Cleanup_Step(area, y, "geometrisch doppelte Punkte eliminieren", Black(), 0, 0);
    const double snap = Get_Cleanup_Snap_Distance();
    Point_Grid grid;
    grid.cell = Grid_Cell(snap);
    grid.plane = View_Mode() == 2;
    std::vector<Model_Point*> points; // candidates in list order; removed ones become null
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (Is_Candidate_Point(p)) {
            grid.Add(p, int(points.size()));
            points.push_back(p);
        }
    // Removing points makes no new pair, so the first pair of a search from the head never
    // lies before the pair found last: one walk over P in list order finds the same pairs in
    // the same order as starting again from the head after every removal.
    int removed_count = 0;
    char text[120];
    for (int i = 0; i < int(points.size()); ++i) {
        while (Model_Point* p = points[i]) {
            int partner = -1;
            for (int j : grid.Around(p))
                if (j > i && points[j] && grid.Distance(p, points[j]) <= snap) {
                    partner = j;
                    break;
                }
            if (partner < 0) break;
            Model_Point* q = points[partner];
            std::snprintf(text, sizeof text, "Punkt %d und Punkt %d liegen %.3f m von einander entfernt.",
                          p->number, q->number, grid.Distance(p, q));
            Report_Cleanup_Finding(area, y, text, 0);
            Model_Point* kept = p;
            Model_Point* gone = q;
            int gone_index = partner;
            if (p->layer > 0 && q->layer == 0) kept = q, gone = p, gone_index = i;
            Relink_Lines_To_Point(kept, gone, area, y);
            Merge_Point_Loads_Of_Points(kept, gone);
            Replace_Area_Load_Point(kept->number, gone->number);
            Take_Over_Point_Data(kept, gone, area, y);
            std::snprintf(text, sizeof text, "Punkt %d gel\x94scht.", gone->number); // gelöscht
            Delete_Point(gone);
            points[gone_index] = nullptr;
            Report_Cleanup_Finding(area, y, text, 1);
            ++removed_count;
        }
    }
    End_Cleanup_Step(area, y, removed_count, 0, "keine geometrisch doppelten Punkte gefunden");
    return removed_count;
}

int Fix_Duplicate_Point_Numbers(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    Begin_Cleanup_Step(area, y, "doppelte Punktnummern bereinigen", Black(), 0, 0);
    std::vector<Model_Point*> list;
    for (Model_Point* p = First_Point(); p; p = p->next) list.push_back(p);
    char text[80];
    const int n = Renumber_Later_Duplicates(list, &Model_Point::number, [&](Model_Point*, Model_Point* q) {
        const int old_number = q->number;
        q->number = Get_Max_Point_Ext_Number() + 1;
        std::snprintf(text, sizeof text, "Punktnummer %d in %d ge\x84ndert.", old_number,
                      q->number); // geändert
        Report_Cleanup_Finding(area, y, text, 1);
    });
    // The lines keep the numbers of their end points for the sheets and lists: without this
    // they would name the point that had the number before.
    if (n > 0) Update_Line_Point_Numbers();
    End_Cleanup_Step(area, y, n, 0, "keine doppelten Punktnummern gefunden");
    return n;
}
