// The tests of lines and arcs and of what lines carry: the empty model of the geometry tests
// with the line list (lines and areas taken away after each test), points and straight lines
// made from coordinates, and arc lines built in a plane from chord ends given in the plane's own
// coordinates.
#pragma once

#include <cmath>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/positions/kwarea.h"

class LineTest : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Init_Line_List();
        Delete_All_Lines();
        Free_Draw_Queue();
    }
    void TearDown() override {
        Delete_All_Areas();
        Delete_All_Lines();
        Free_Draw_Queue();
        GeoTest::TearDown();
    }
    static Model_Point* Point(double x, double y, double z, int number = 0) {
        Model_Point* p = New_Point();
        p->X = x, p->Y = y, p->Z = z;
        p->number = number ? number : Get_Max_Point_Ext_Number() + 1;
        return p;
    }
    static Model_Line* Line(Model_Point* a, Model_Point* b) {
        Model_Line* l = Create_Line_Between_Points(a, b);
        Update_Line_End_Coords(l);
        return l;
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
