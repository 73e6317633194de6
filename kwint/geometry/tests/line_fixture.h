// Tests of the lines and what they carry: the object subsystems' fixture with the lines (and
// the areas) taken away after each test, and points and lines made from coordinates.
#pragma once

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/positions/kwarea.h"

class LineTest : public GeoTest {
  protected:
    void TearDown() override {
        Delete_All_Areas();
        Delete_All_Lines();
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
};
