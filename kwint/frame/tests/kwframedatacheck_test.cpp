// The data-state check of a plane frame as a whole: a portal fixed at both feet with a load on
// its girder and wind on a column passes and ends with the resultants of its load cases; a
// fault of the system, of a member or of a control point is reported in the window with its
// object's number.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwcheck.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/modelling/kwspecpts.h"
#include "kwint/positions/kwpsupport.h"
#include "vemowin/gfx.h"

namespace {

class FrameDataCheck : public BeamLoadTest {
  protected:
    Model_Point *f1 = nullptr, *c1 = nullptr, *c2 = nullptr, *f2 = nullptr;
    Model_Line *left = nullptr, *girder = nullptr, *right = nullptr;
    void SetUp() override {
        BeamLoadTest::SetUp();
        Init_Control_Points();
        Reset_Detail_Points();
        // Z points down: the corners 4 m above the feet.
        f1 = Point(0, 0, 0, 1), c1 = Point(0, 0, -4, 2), c2 = Point(6, 0, -4, 3),
        f2 = Point(6, 0, 0, 4);
        left = Line(f1, c1), girder = Line(c1, c2), right = Line(c2, f2);
        Renumber_Lines();
        for (Model_Point* p : {f1, f2}) {
            if (!p->support) p->support = New_Point_Support();
            p->support->disp_r = -1, p->support->disp_t = -1, p->support->rot_s = -1;
        }
        // Both load cases of one action: the load model's own check passes.
        EditorEinwirkung* action = Einw_New_Einwirkung();
        std::snprintf(action->name, sizeof action->name, "%-24s", "Eigenlast");
        action->number = 1, action->kind = 1, action->subkind = 1;
        Loadcase(1)->action = action;
        Loadcase(2)->action = action;
    }
    void TearDown() override {
        Delete_All_Control_Points();
        Reset_Detail_Points();
        Application(105);
        Init_Control_Points();
        BeamLoadTest::TearDown();
    }
    static void Picture(Frame_Beam_Loads* r, int kind, int direction, double qa, double qe) {
        Load_Picture* p = Add_Load_Picture(r, kind);
        p->direction = direction, p->mode = 3;
        p->qa = qa, p->qe = qe;
        Calc_Load_Segments(r, Get_Line_Length(r->beam));
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> t;
        for (const Data_Check_Line& l : Last_Data_Check().lines) t.push_back(l.text);
        return t;
    }
    static bool Shows(const std::string& text) {
        for (const Data_Check_Line& l : Last_Data_Check().lines)
            if (l.text == text) return true;
        return false;
    }
};

// The portal passes every step; the window ends with the resultants: load case 1 a trapezoid
// 2 -> 4 kN/m down on the 6 m girder, (2 + 4) / 2 x 6 = 18 kN in +Z; load case 2 a wind of
// 3 kN/m on the left column, which runs up (dz = -4), so its local z (-dz, 0, dx) / 4 is +X:
// 3 x 4 = 12 kN.
TEST_F(FrameDataCheck, APortalPassesAndEndsWithTheResultantsOfItsLoadCases) {
    Picture(Get_Frame_Beam_Loads(101, girder), 4, 1, 2, 4);
    Picture(Get_Frame_Beam_Loads(102, left), 1, 3, 3, 0);
    Script("");
    Check_Data_State();
    const Data_Check_Record& r = Last_Data_Check();
    EXPECT_EQ(r.findings, 0) << Log();
    EXPECT_EQ(r.verdict, "check_ok.bmp");
    EXPECT_EQ(r.progress_steps, 13);
    const std::string mark(1, char(6));
    EXPECT_TRUE(Shows("Materialangaben der Stabtr\x84ger  " + mark));
    EXPECT_TRUE(Shows("Kontrollpunkte " + mark));
    const std::vector<std::string> t = Texts();
    size_t head = 0;
    while (head < t.size() && t[head].rfind("R e s u l t i e r e n d e", 0) != 0) ++head;
    ASSERT_LT(head + 12 + 10, t.size() + 1) << "no resultants";
    // After the heading, its note and the two header rows: one row per load case.
    const std::vector<std::string> rows(t.begin() + long(head) + 12, t.end());
    const std::vector<std::string> want = {"1", "LF", "1", "0.00", "18.00",
                                           "2", "LF", "1", "12.00", "0.00"};
    EXPECT_EQ(rows, want);
}

struct Frame_Fault {
    const char* what;
    std::function<void()> make;
    std::string message;
};

// Each fault on the portal: its numbered line in the window, the bad verdict, the bar at 13.
TEST_F(FrameDataCheck, EachStepReportsItsFaultWithTheNumber) {
    const std::string beam = std::to_string(Get_Line_Ext_Number(girder));
    const Frame_Fault faults[] = {
        {"a node without beams", [this] { Point(2, 0, -8, 9); },
         "Der Knoten 9 ist mit keinem Stab verbunden"},
        // 6 - 3.5 - 3 = -0.5 m left.
        {"eccentricities eat the girder",
         [this] { girder->section->ecc_start = 3.5, girder->section->ecc_end = 3; },
         "Stab " + beam + ": Die Stabl\x84nge ist nach Abzug der Ausmitten = -0.500m"},
        {"a control point at a missing node", [] { New_Control_Point(1)->number = 8; },
         "Kontrollpunkte: Der Knoten 8 existiert nicht."},
        {"a control point beyond its beam",
         [this] {
             Control_Point* c = New_Control_Point(2);
             c->number = Get_Line_Ext_Number(girder), c->s = 6.5;
         },
         "Kontrollpunkte: Die s-Koordinate des Stabes " + beam +
             " ist gr\x94\xE1" "er als die Stabl\x84nge."},
    };
    for (const Frame_Fault& f : faults) {
        f.make();
        Script("");
        Check_Data_State();
        const Data_Check_Record& r = Last_Data_Check();
        EXPECT_TRUE(Shows(f.message)) << f.what << "\n" << Log();
        EXPECT_EQ(r.findings, 1) << f.what;
        EXPECT_EQ(r.verdict, "check_ff.bmp") << f.what;
        EXPECT_EQ(r.progress_steps, 13) << f.what;
        // Mended again for the next case.
        Delete_All_Control_Points();
        girder->section->ecc_start = girder->section->ecc_end = 0;
        if (Model_Point* lone = Find_Point_By_Ext_Number(9)) Delete_Point(lone);
    }
}

} // namespace
