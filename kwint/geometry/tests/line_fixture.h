// The tests of lines and arcs: the empty model of the geometry tests with the line list, and
// arc lines built in a plane from chord ends given in the plane's own coordinates.
#pragma once

#include <cmath>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/tests/geo_fixture.h"

class LineTest : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Init_Line_List();
        Delete_All_Lines();
        Free_Draw_Queue();
    }
    void TearDown() override {
        Delete_All_Lines();
        Free_Draw_Queue();
        GeoTest::TearDown();
    }
    // An arc line in the plane n . x = d from (xs, ys) to (xe, ye) of the plane's coordinates,
    // with the relative sagitta, computed in the 3D view.
    Model_Line* Arc_Line(const double n[4], double xs, double ys, double xe, double ye,
                         double relative) {
        Line_Arc* arc = Alloc_Arc();
        arc->nx = n[0], arc->ny = n[1], arc->nz = n[2], arc->d = n[3];
        Calc_Arc_Plane_Axes(1, n[0], n[1], n[2], n[3], arc->axes, arc->origin);
        double X, Y, Z;
        Arc_Local_To_Global(arc, xs, ys, 0, &X, &Y, &Z);
        Model_Point* a = Create_Point(X, Y, Z);
        Arc_Local_To_Global(arc, xe, ye, 0, &X, &Y, &Z);
        Model_Point* b = Create_Point(X, Y, Z);
        Model_Line* line = Create_Line_Between_Points(a, b);
        arc->relative = relative;
        line->arc = arc;
        Update_Arc(line, arc);
        return line;
    }
    // A view window of 100 pixels per metre with the origin at pixel (ox, oy).
    void Pixel_Scale(int ox, int oy) {
        View_Window& v = View_Win();
        v.Z = 1, v.S = 100, v.cx = 0, v.cy = 0, v.ox = ox, v.oy = oy;
    }
};

inline double Dist3(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}
