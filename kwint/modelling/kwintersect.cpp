#include "kwint/modelling/kwintersect.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwlinesplit.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/modelling/kwmodel.h"
#include "vemowin/ui.h"

namespace {

// A perpendicular shorter than this makes nothing (m).
constexpr double Min_Perpendicular = 0.01;

void Coords(const Model_Point* p, bool global, double c[3]) {
    if (global)
        c[0] = p->X, c[1] = p->Y, c[2] = p->Z;
    else
        Get_Point_View_Coords(p, &c[0], &c[1], &c[2]);
}

} // namespace

int Perpendicular_Foot(const double p[3], const double a[3], const double b[3], double foot[3],
                       double* distance) {
    double d[3], dd = 0, dp = 0;
    for (int k = 0; k < 3; ++k) {
        d[k] = b[k] - a[k];
        dd += d[k] * d[k];
        dp += d[k] * (p[k] - a[k]);
    }
    if (!(dd > 0)) return 0;
    const double t = dp / dd;
    double s = 0;
    for (int k = 0; k < 3; ++k) {
        foot[k] = a[k] + t * d[k];
        s += (p[k] - foot[k]) * (p[k] - foot[k]);
    }
    *distance = std::sqrt(s);
    return 1;
}

int Intersect_Lines(void) {
    const int snapshot = Save_Current_Data_to_Undo("Linien verschneiden");
    // The crossing search counts the lines it splits; the user is told the points it made.
    const int before = Count_Points();
    Calc_Line_Intersections(-1, nullptr);
    const int n = Count_Points() - before;
    if (n == 0) {
        if (snapshot) {
            Restore_Current_Data_from_Undo(1);
            if (View_Mode() != 0) Restore_Data_State();
        }
    } else if (View_Mode() != 0) {
        Update_All_Lines();
        Redraw_Plane_View();
    } else {
        Setup_3D_Camera();
        Redraw_View();
    }
    char text[64];
    if (n > 0)
        std::snprintf(text, sizeof text, "%d Schnittpunkte erzeugt", n);
    else
        std::snprintf(text, sizeof text, "keine Schnittpunkte gefunden");
    Init_Message();
    Fill_Message(text);
    Draw_Message();
    return n;
}

void* Create_Perpendicular_Points(void) {
    const int snapshot = Save_Current_Data_to_Undo("Lote von Punkten auf Linien bilden");
    const bool global = View_Mode() == 0;
    // The selection as it stands before the new points and lines are made.
    std::vector<Model_Point*> points;
    for (Model_Point* p = Get_Nth_Selected_Point(0); p;
         p = Get_Nth_Selected_Point(int(points.size())))
        points.push_back(p);
    std::vector<Model_Line*> lines;
    for (Model_Line* l = Get_Nth_Selected_Line(0); l; l = Get_Nth_Selected_Line(int(lines.size())))
        lines.push_back(l);
    Model_Point* first = nullptr;
    for (Model_Point* p : points)
        for (Model_Line* l : lines) {
            Model_Point* a = Get_Line_End_Point(l, 0);
            Model_Point* b = Get_Line_End_Point(l, 1);
            if (!a || !b || a == p || b == p) continue;
            double P[3], A[3], B[3], F[3], distance = 0;
            Coords(p, global, P);
            Coords(a, global, A);
            Coords(b, global, B);
            if (!Perpendicular_Foot(P, A, B, F, &distance)) continue;
            if (distance < Min_Perpendicular) continue;
            // In the plane the foot is made from u and v, so it gets w = 0.
            Model_Point* foot = global ? Create_Point(F[0], F[1], F[2]) : Create_Plane_Point(F[0], F[1]);
            Create_Line_Between_Points(p, foot);
            if (!first) first = foot;
        }
    if (!first) {
        // Nothing made: no undo step remains for a command without effect.
        if (snapshot) Discard_Undo_State();
        return nullptr;
    }
    if (View_Mode() == 2) {
        Update_All_Lines();
        Redraw_View();
    } else {
        Setup_3D_Camera();
        Redraw_View();
    }
    return first;
}
