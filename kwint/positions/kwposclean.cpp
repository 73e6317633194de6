#include "kwint/positions/kwposclean.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kwint/app/kwdrawsvc.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwarcisect.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/geometry/kwlineclean.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/gfx.h"

namespace {

int Black(void) { return Nearest_RGB_Color(0, 0, 0); }

int Max_Position_Number(void) {
    int m = 0;
    for (const Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Position && a->ext_number > m) m = a->ext_number;
    return m;
}

void Plane_Form(const Model_Plane* plane, double f[4]) {
    f[0] = plane->a, f[1] = plane->b, f[2] = plane->c, f[3] = plane->d;
}

// A new system point at X where no system point lies within the snap distance and X lies in
// the position outside its openings; the two report lines. Answers 1 when it was made.
int Make_Piercing_Point(int area, int* y, const char* what, int line_number, Model_Area* pos,
                        const double X[3]) {
    if (Find_System_Point_At(X[0], X[1], X[2])) return 0;
    if (!Point_In_Position(pos, X[0], X[1], X[2])) return 0;
    Model_Point* p = Create_Point(X[0], X[1], X[2]);
    if (!p) return 0;
    Set_Point_Layer(p, 0);
    Mark_Point_Used(p);
    char text[100];
    std::snprintf(text, sizeof text, "%s %d schneidet Position %d.", what, line_number,
                  pos->ext_number);
    Report_Cleanup_Finding(area, y, text, 0);
    std::snprintf(text, sizeof text, "Punkt %d erzeugt.", p->number);
    Report_Cleanup_Finding(area, y, text, 1);
    return 1;
}

} // namespace

int Create_Points_At_Arc_Position_Crossings(int area, int* y, int line_number,
                                            const Line_Arc* arc, double nx, double ny, double nz,
                                            double d) {
    int local_y = 0;
    if (!y) y = &local_y;
    const double arc_plane[4] = {nx, ny, nz, d};
    int n = 0;
    for (Model_Area* pos = First_Area(); pos; pos = pos->next) {
        if (pos->kind != Area_Position || !pos->plane) continue;
        double f[4], point[3], dir[3], P1[3], P2[3];
        Plane_Form(pos->plane, f);
        if (!Intersect_Planes(f, arc_plane, point, dir)) continue;
        const int found = Intersect_Arc_With_Global_Line(arc, point, dir, P1, P2);
        if (found >= 1) n += Make_Piercing_Point(area, y, "Kreisbogen", line_number, pos, P1);
        if (found >= 2) n += Make_Piercing_Point(area, y, "Kreisbogen", line_number, pos, P2);
    }
    return n;
}

int Create_Points_At_Line_Position_Crossings(int area, int* y, int line_number,
                                             const Model_Line* line, double X1, double Y1,
                                             double Z1, double X2, double Y2, double Z2) {
    int local_y = 0;
    if (!y) y = &local_y;
    const double start[3] = {X1, Y1, Z1};
    const double d[3] = {X2 - X1, Y2 - Y1, Z2 - Z1};
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (L < 0.001) return 0;
    const double u[3] = {d[0] / L, d[1] / L, d[2] / L};
    int n = 0;
    for (Model_Area* pos = First_Area(); pos; pos = pos->next) {
        if (pos->kind != Area_Position || !pos->plane) continue;
        if (line && Area_Contains_Line(pos, line)) continue;
        const Model_Plane* pl = pos->plane;
        const double t = pl->snap;
        auto side = [&](double X, double Y, double Z) { return pl->a * X + pl->b * Y + pl->c * Z - pl->d; };
        if (std::fabs(side(X1, Y1, Z1)) <= t || std::fabs(side(X2, Y2, Z2)) <= t) continue;
        const double nu = pl->a * u[0] + pl->b * u[1] + pl->c * u[2];
        if (std::fabs(nu) <= 0.001) continue;
        const double s = (pl->d - (pl->a * X1 + pl->b * Y1 + pl->c * Z1)) / nu;
        // Crossings within 5 mm of an end are the end's own business.
        if (!(0.005 < s && s < L - 0.005)) continue;
        const double X[3] = {start[0] + s * u[0], start[1] + s * u[1], start[2] + s * u[2]};
        n += Make_Piercing_Point(area, y, "Linie", line_number, pos, X);
    }
    return n;
}

int Create_Points_At_Piercing_Lines(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const int total = Count_Lines();
    Begin_Cleanup_Step(area, y, "Punkte an Positionen durchsto\xE1" "enden Linien erzeugen", // durchstoßenden
                       Black(), total, 157);
    // Lines split or made by the routines are appended after the ones counted here.
    std::vector<Model_Line*> order;
    for (Model_Line* l = First_Line(); l; l = l->next) order.push_back(l);
    int n = 0, visited = 0;
    for (Model_Line* l : order) {
        if (area >= 0) Update_Progress_Bar(0, ++visited);
        if (l->role <= 0 || !l->start || !l->end) continue;
        if (l->arc) {
            n += Create_Points_At_Arc_Position_Crossings(area, y, l->number, l->arc, l->arc->nx,
                                                         l->arc->ny, l->arc->nz, l->arc->d);
        } else {
            n += Create_Points_At_Line_Position_Crossings(area, y, l->number, l, l->start->X,
                                                          l->start->Y, l->start->Z, l->end->X,
                                                          l->end->Y, l->end->Z);
        }
    }
    End_Cleanup_Step(area, y, n, 1, "keine positionsschneidenden Linien gefunden");
    return n;
}

int Create_Lines_At_Intersecting_Positions(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    int with_plane = 0;
    for (const Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Position && a->plane) ++with_plane;
    Begin_Cleanup_Step(area, y, "Linien an sich schneidenden Positionen erzeugen", Black(),
                       with_plane * with_plane / 2, 142);
    // Room for every boundary entry of the model: no pair collects more.
    int entries = 0;
    for (const Model_Area* a = First_Area(); a; a = a->next)
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next) ++entries;
    std::vector<double> parameters(entries + 1), points(2 * (entries + 1));
    int n = 0, visited = 0;
    char text[100];
    for (Model_Area* A = First_Area(); A; A = A->next) {
        if (A->kind != Area_Position || !A->plane) continue;
        for (Model_Area* B = A->next; B; B = B->next) {
            if (B->kind != Area_Position || !B->plane) continue;
            if (area >= 0) Update_Progress_Bar(0, ++visited);
            if (B->plane == A->plane) continue;
            double fa[4], fb[4];
            Boundary_Line_Points on;
            on.capacity = entries + 1;
            on.parameter = parameters.data();
            on.point = points.data();
            Plane_Form(A->plane, fa);
            Plane_Form(B->plane, fb);
            if (!Intersect_Planes(fa, fb, on.origin, on.direction)) continue;
            Collect_Boundary_Points_On_Line(A, &on);
            Collect_Boundary_Points_On_Line(B, &on);
            // The points of the entries on the line, each once, by ascending parameter.
            std::vector<std::pair<double, Model_Point*>> found;
            for (int i = 0; i < on.count; ++i) {
                const double t = on.parameter[i];
                Model_Point* p = Find_System_Point_At(on.origin[0] + t * on.direction[0],
                                                      on.origin[1] + t * on.direction[1],
                                                      on.origin[2] + t * on.direction[2]);
                if (!p) continue;
                bool seen = false;
                for (auto& e : found) seen = seen || e.second == p;
                if (!seen) found.push_back({t, p});
            }
            std::stable_sort(found.begin(), found.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (size_t i = 0; i + 1 < found.size(); ++i) {
                Model_Point* P = found[i].second;
                Model_Point* Q = found[i + 1].second;
                if (Find_Collinear_Path(P, Q, on.direction[0], on.direction[1], on.direction[2]))
                    continue;
                const double M[3] = {0.5 * (P->X + Q->X), 0.5 * (P->Y + Q->Y), 0.5 * (P->Z + Q->Z)};
                if (!Point_In_Position(A, M[0], M[1], M[2]) || !Point_In_Position(B, M[0], M[1], M[2]))
                    continue;
                Model_Line* l = Create_Line_Between_Points(P, Q);
                if (!l) continue;
                l->layer = 0;
                Update_Line_End_Coords(l);
                Mark_Line_And_Points(l);
                std::snprintf(text, sizeof text, "Position %d schneidet Position %d.", A->ext_number,
                              B->ext_number);
                Report_Cleanup_Finding(area, y, text, 0);
                std::snprintf(text, sizeof text, "Linie %d erzeugt.", l->number);
                Report_Cleanup_Finding(area, y, text, 1);
                ++n;
            }
        }
    }
    End_Cleanup_Step(area, y, n, 1, "keine sich schneidenden Positionen gefunden");
    return n;
}

int Fix_Duplicate_Position_Numbers(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    Begin_Cleanup_Step(area, y, "doppelte Positionsnummern bereinigen", Black(), 0, 0);
    std::vector<Model_Area*> list;
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Position) list.push_back(a);
    char text[80];
    const int n = Renumber_Later_Duplicates(list, &Model_Area::ext_number, [&](Model_Area* a, Model_Area* b) {
        b->ext_number = Max_Position_Number() + 1;
        std::snprintf(text, sizeof text, "Positionsnummer %d in %d ge\x84ndert.", a->ext_number,
                      b->ext_number); // geändert
        Report_Cleanup_Finding(area, y, text, 1);
    });
    End_Cleanup_Step(area, y, n, 0, "keine doppelten Positionsnummern gefunden");
    return n;
}

int Check_Position_Numbers(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    // Every later position with the same number is one finding.
    std::unordered_map<int, int> later;
    for (const Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Position) ++later[a->ext_number];
    int n = 0;
    char text[80];
    auto put = [&]() {
        ++n;
        Add_Cleanup_Text(area, 10, *y, text, 1, Black());
        if (area >= 0) *y += 15;
    };
    for (const Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Position) continue;
        int& rest = later[a->ext_number];
        --rest;
        if (a->ext_number < 1) {
            std::snprintf(text, sizeof text, "Die Positionsnummer %d ist unzul\x84ssig", // unzulässig
                          a->ext_number);
            put();
        }
        std::snprintf(text, sizeof text, "Die Positionsnummer %d ist mehrfach vergeben",
                      a->ext_number);
        for (int i = 0; i < rest; ++i) put();
    }
    if (n > 0 && area >= 0) *y += 5;
    return n;
}

int Remove_Degenerate_Areas(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    int total = 0;
    for (const Model_Area* a = First_Area(); a; a = a->next) ++total;
    Begin_Cleanup_Step(area, y, "entartete Fl\x84" "chen eliminieren", // Flächen
                       Get_Cleanup_No_Finding_Colour(), total, 83);
    std::unordered_set<const Model_Line*> lines;
    for (const Model_Line* l = First_Line(); l; l = l->next) lines.insert(l);
    int n = 0, visited = 0;
    char text[200];
    for (Model_Area* a = First_Area(); a;) {
        Model_Area* next = a->next;
        if (area >= 0) Update_Progress_Bar(0, ++visited);
        int entries = 0;
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next) ++entries;
        a->work_count = entries;
        const char* why = nullptr;
        if (entries <= 1) {
            why = "Entartete Fl\x84" "che in %s: Fl\x84" "che wird aufgegeben."; // Fläche
        } else if (!a->plane) {
            why = "%s ohne Ebenenbezug: Fl\x84" "che wird aufgegeben.";
        } else {
            for (const Area_Boundary_Node* e = a->boundary; e && !why; e = e->next) {
                const Area_Boundary_Node* f = e->next;
                if (!lines.count(e->line) || (f && !lines.count(f->line)))
                    why = "Ein Linienverweis im Polygonzug der %s ist korrupt! Fl\x84"
                          "che wird aufgegeben.";
                else if (f && e->line == f->line)
                    why = "Der Polygonzug der %s ist fehlerhaft. Fl\x84" "che wird aufgegeben.";
            }
        }
        if (why) {
            std::snprintf(text, sizeof text, why, Get_Area_Title(a));
            if (area >= 0) {
                Add_Cleanup_Text(area, 10, *y, text, 0, Nearest_RGB_Color(255, 0, 0));
                *y += 15;
            }
            Delete_Area(a);
            ++n;
        }
        a = next;
    }
    End_Cleanup_Step(area, y, n, 1, "keine entarteten Fl\x84" "chen gefunden");
    return n;
}
