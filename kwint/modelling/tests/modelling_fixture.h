// The tests of the modelling commands: the empty model of the line tests with the point picks,
// an empty undo ring, plane editing at 100 pixels per metre, and the script helpers of the
// sheets.
#pragma once

#include <string>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwmodel.h"
#include "vemowin/gfx.h"

class ModellingTest : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points();
        Clear_Undo_Files();
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Menu_Duplicate_Value(-1);
    }
    void TearDown() override {
        Set_View_Mode(0);
        Clear_Modelling_Marks();
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    // Plane editing with the plane's (0, 0) at pixel (100, 100) and 100 pixels per metre.
    void Plane_Editing() {
        Set_View_Mode(2);
        Pixel_Scale(100, 100);
    }
    static std::string Click(int x, int y) {
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "mouse " + at + "press " + at + "release " + at;
    }
    // The top left corner of a sheet opened round the screen's centre.
    static int Left(int width) { return NPIXEL_X / 2 - width / 2; }
    static int Top(int height) { return NPIXEL_Y / 2 - height / 2; }
};
