// The beam loads of a load case in the system print list: the resultants worked out by hand
// (trapezoids integrated, snow on the plan projection, wind along the local z axis, self weight
// from the section areas), the four tables as golden text from their formats with the sketch
// always, once and never, the marks of the loaded beams, the plot records of forces, moments,
// distributed, tangential and special loads with their extent, rendered by the list printer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/frame/kwbeamloadprint.h"
#include "kwint/frame/kwframesysprint.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/memberdata/kwtimbrec.h"

namespace {

class BeamLoadPrint : public BeamLoadTest {
  protected:
    System_Oli_Props kept_props{};
    Display_Settings kept_display{};
    void SetUp() override {
        BeamLoadTest::SetUp();
        kept_props = Oli_Props();
        kept_display = Display();
        Loadcase(1);
        Loadcase(2);
        Loadcase(3);
        for (int f : {Oli_Frame_Self_Weight_Table, Oli_Frame_Temperature_Table,
                      Oli_Frame_Line_Load_Table, Oli_Frame_Point_Load_Table})
            Oli_Props().field[f] = 1;
        Oli_Props().field[Oli_Frame_Line_Load_Sketch] = 1;
        for (int k = 0; k < 5; ++k) Display().s[Disp_Ordinates_First + k] = 0;
    }
    void TearDown() override {
        Oli_Props() = kept_props;
        Display() = kept_display;
        BeamLoadTest::TearDown();
    }
    // A picture of the record's beam with its pieces for the beam length.
    static Load_Picture* Picture(Frame_Beam_Loads* r, int kind, int direction, double qa,
                                 double qe, double a = 0, double l = 0, double e = 0,
                                 int mode = 3) {
        Load_Picture* p = Add_Load_Picture(r, kind);
        p->direction = direction, p->mode = mode;
        p->qa = qa, p->qe = qe, p->a = a, p->l = l, p->e = e;
        Calc_Load_Segments(r, Get_Line_Length(r->beam));
        return p;
    }
    static std::string Number(const Model_Line* beam) {
        char text[32];
        std::snprintf(text, sizeof text, " \xCE" "b%5d\xCE" "r ", Get_Line_Ext_Number(beam));
        return text;
    }
};

// ---- Resultants ----

struct Resultant_Case {
    const char* what;
    double x1, z1, x2, z2; // the beam in the X-Z plane (Z down)
    int kind, direction;
    double qa, qe, a, l, e;
    int mode;
    double fx, fz; // worked out by hand
};

// Trapezoid 2 -> 4 on 3 m: (2 + 4) / 2 * 3 = 9. Snow 10 on 5 m at 60 degrees: 50 * cos 60 = 25.
// Wind on a horizontal beam along +X: local z = (-dz, 0, dx) = +Z; against X: -Z; on a column
// running down (dz = 1): -X. A partial trapezoid 2 -> 4 on 2 of 4 m: 6. A force of 5 kN: 5. The
// constant middle of kind 10 over 2 of 4 m at 3 with rising and falling pieces of 1 m:
// 1.5 + 6 + 1.5.
const Resultant_Case resultant_cases[] = {
    {"trapezoid", 0, 0, 3, 0, 4, 1, 2, 4, 0, 0, 0, 3, 0, 9},
    {"snow at 60 degrees", 0, 0, 2.5, 5 * std::sqrt(3.0) / 2, 1, 2, 10, 0, 0, 0, 0, 3, 0, 25},
    {"wind, beam along X", 0, 0, 4, 0, 1, 3, 3, 0, 0, 0, 0, 3, 0, 12},
    {"wind, beam against X", 4, 0, 0, 0, 1, 3, 3, 0, 0, 0, 0, 3, 0, -12},
    {"wind on a column", 0, 0, 0, 4, 1, 3, 3, 0, 0, 0, 0, 3, -12, 0},
    {"partial trapezoid", 0, 0, 4, 0, 8, 1, 2, 4, 1, 0, 1, 2, 0, 6},
    {"force", 0, 0, 4, 0, 11, 1, 5, 2, 1, 0, 0, 3, 0, 5},
    {"kind 10", 0, 0, 4, 0, 10, 1, 3, 0, 1, 0, 1, 2, 0, 9},
};

TEST_F(BeamLoadPrint, ResultantsOfOnePictureByHand) {
    for (const Resultant_Case& c : resultant_cases) {
        SCOPED_TRACE(c.what);
        Free_All_Frame_Beam_Loads();
        Model_Line* beam = Beam(c.x1, c.z1, c.x2, c.z2);
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, beam);
        Picture(r, c.kind, c.direction, c.qa, c.qe, c.a, c.l, c.e, c.mode);
        double fx = 1, fz = -1; // added to
        EXPECT_EQ(Sum_Beam_Loads_Of_Loadcase(101, &fx, &fz), 1);
        EXPECT_NEAR(fx, 1 + c.fx, 1e-9);
        EXPECT_NEAR(fz, -1 + c.fz, 1e-9);
    }
}

// An IPE300 (A = 53.8 cm2) 6 m long at 78.5 kN/m3: 0.00538 * 6 * 78.5 = 2.53398 kN; with 1 m of
// eccentricity at the start only 5 m are free: 2.11165; a haunch 50 -> 30 cm2 over 6 m: 1.884.
// A temperature counts without a force; self weight without density counts nothing; records
// of another load case are not summed.
TEST_F(BeamLoadPrint, SelfWeightFromTheSectionAndTemperatureCounted) {
    Model_Line* beam = Beam(0, 0, 6, 0);
    ASSERT_NE(beam->section, nullptr);
    beam->section->start[9] = 53.8;
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, beam);
    r->self_weight = 1, r->density = 78.5;
    double fx = 0, fz = 0;
    EXPECT_EQ(Sum_Beam_Loads_Of_Loadcase(101, &fx, &fz), 1);
    EXPECT_NEAR(fz, 2.53398, 1e-9);
    EXPECT_EQ(fx, 0);
    r->temperature = 1, r->to = 10;
    Frame_Beam_Loads* other = Get_Frame_Beam_Loads(102, beam);
    Picture(other, 1, 1, 100, 0);
    fz = 0;
    EXPECT_EQ(Sum_Beam_Loads_Of_Loadcase(101, &fx, &fz), 2);
    EXPECT_NEAR(fz, 2.53398, 1e-9);
    beam->section->ecc_start = 1;
    fz = 0;
    Sum_Beam_Loads_Of_Loadcase(101, &fx, &fz);
    EXPECT_NEAR(fz, 0.00538 * 5 * 78.5, 1e-9);
    beam->section->ecc_start = 0;
    beam->section->haunched = 1;
    beam->section->start[9] = 50, beam->section->end[9] = 30;
    fz = 0;
    Sum_Beam_Loads_Of_Loadcase(101, &fx, &fz);
    EXPECT_NEAR(fz, 0.004 * 6 * 78.5, 1e-9);
    r->density = 0;
    fz = 0;
    EXPECT_EQ(Sum_Beam_Loads_Of_Loadcase(101, &fx, &fz), 1);
    EXPECT_EQ(fz, 0);
    EXPECT_EQ(Sum_Beam_Loads_Of_Loadcase(103, &fx, &fz), 0);
}

TEST_F(BeamLoadPrint, MarksTheBeamsOfTheLoadCase) {
    Model_Line* a = Beam(0, 0, 3, 0);
    Model_Line* b = Beam(3, 0, 3, 3);
    Get_Frame_Beam_Loads(101, a)->temperature = 1;
    Get_Frame_Beam_Loads(102, b)->temperature = 1;
    Clear_Line_Marks();
    Mark_Loaded_Beams(101);
    EXPECT_NE(Get_Line_Mark(a), 0);
    EXPECT_EQ(Get_Line_Mark(b), 0);
}

// ---- Tables ----

const char* const Sketch =
    "#SHOWGRAFIC\n1 0 0\n Erl\x84uterung der Lastbildtypen und Lastrichtungen\n0 0 0\n-1\n"
    "0 18.0 4.8 0\n27 0.1 0.2 %FONT%\\BeamLPics.OCM\n0\n#STOREPAGENR\n7\n";
const char* const Line_Head = " 1 1 -1 -1 3\n 6.0 11.0 32.0\n"
                              "  Stab  Typ       q\xCE\\a\xCEr        q\xCE\\e\xCEr       a       l"
                              "       e\n   -     -       kN/m      kN/m      m       m       m\n";

class BeamLoadTables : public BeamLoadPrint {
  protected:
    Model_Line *a = nullptr, *b = nullptr;
    void SetUp() override {
        BeamLoadPrint::SetUp();
        a = Beam(0, 0, 3, 0);
        b = Beam(3, 0, 3, 4);
        a->section->height_start = 30, a->section->haunched = 0, a->section->alpha_t = 1.2;
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, a);
        r->self_weight = 1, r->density = 25;
        r->temperature = 1, r->to = 10, r->tu = -5;
        Picture(r, 4, 1, 2, 4);
        Picture(r, 11, 1, 5, 2, 1, 0, 2);
        Frame_Beam_Loads* s = Get_Frame_Beam_Loads(101, b);
        s->temperature = 1, s->to = 0, s->tu = 20;
        s->height_source = 2, s->height = 0.5, s->expansion_source = 2, s->alpha_t = 1.0;
        Picture(s, 8, 3, 1, 3, 1, 0, 1, 2);
        Picture(s, 12, 1, 1.5, 0);
        Picture(Get_Frame_Beam_Loads(102, b), 1, 2, 7, 0);
        Get_Frame_Beam_Loads(103, a)->self_weight = 1; // no density: nothing to print
    }
    std::string Tables(std::initializer_list<int> cases) {
        return Text_Of([&](FILE* f) {
            Print_Beam_Load_Tables(nullptr, 0);
            for (int lc : cases) Print_Beam_Load_Tables(f, lc);
        });
    }
    std::string Case1(bool sketch) const {
        return "#SHOWTABLE\n 1 0 0\n Eigengewichtslasten in Lastfall 1\n 1 1 -1 -1 1\n 6.0\n"
               "  Stab   Rohdichte\n   -       kN/m\xCE/3\xCEr\n" +
               Number(a) + "   25.000\n#END_OF_TEXT\n" +
               "#SHOWTABLE\n 1 0 0\n Temperaturlasten in Lastfall 1\n 1 1 -1 -1 1\n 6.0\n"
               "  Stab     to      tu      h        \xE0\xCE\\t\xCEr\n"
               "   -       \xF8K      \xF8K      m     10\xCE/-5\xCEr/K\n" +
               Number(a) + "   10.00   -5.00   0.300   1.200\n" + Number(b) +
               "    0.00   20.00   0.500   1.000\n#END_OF_TEXT\n" + (sketch ? Sketch : "") +
               "#SHOWTABLE\n 1 0 0\n Streckenlasten in Lastfall 1\n" + Line_Head + Number(a) +
               "  4G      2.000     4.000     -      3.000    -\n" + Number(b) +
               "  8W      1.000     3.000    1.000   2.000   1.000\n" + Number(b) +
               "  1T      1.500      -       0.000   4.000   0.000\n#END_OF_TEXT\n" +
               "#SHOWTABLE\n 1 0 0\n Stabeinzellasten in Lastfall 1\n 1 1 -1 -1 3\n"
               " 6.0 11.0 32.0\n  Stab  Typ       P         M       a       e\n"
               "   -     -       kN        kNm      m       m\n" +
               Number(a) + "  G       5.000     2.000   1.000   2.000\n#END_OF_TEXT\n";
    }
    std::string Case2(int reference, bool sketch) const {
        std::string t = sketch ? Sketch : "";
        t += "#SHOWTABLE\n 1 0 " + std::to_string(reference) + "\n Streckenlasten in Lastfall 2\n";
        if (reference) t += " (vgl. Erl\x84uterungsskizze Seite \xCE{P7})\n";
        return t + Line_Head + Number(b) + "  1S      7.000      -        -      4.000    -\n" +
               "#END_OF_TEXT\n";
    }
};

TEST_F(BeamLoadTables, TheFourTablesWithTheSketchOnceAlwaysNever) {
    ASSERT_EQ(Get_Line_Ext_Number(a), 1);
    EXPECT_EQ(Tables({101, 102}), Case1(true) + Case2(1, false));
    Oli_Props().field[Oli_Frame_Line_Load_Sketch] = 2;
    EXPECT_EQ(Tables({101, 102}), Case1(true) + Case2(0, true));
    Oli_Props().field[Oli_Frame_Line_Load_Sketch] = 0;
    EXPECT_EQ(Tables({101, 102}), Case1(false) + Case2(0, false));
    // Once again: the first line-load table after re-arming carries the sketch.
    Oli_Props().field[Oli_Frame_Line_Load_Sketch] = 1;
    EXPECT_EQ(Tables({102, 101}).substr(0, std::string(Case2(0, true)).size()), Case2(0, true));
}

TEST_F(BeamLoadTables, NothingForALoadCaseWithoutLoadsOrWithTheTablesOff) {
    EXPECT_EQ(Tables({103}), "");
    Loadcase(4);
    EXPECT_EQ(Tables({104}), "");
    for (int f : {Oli_Frame_Self_Weight_Table, Oli_Frame_Temperature_Table,
                  Oli_Frame_Line_Load_Table, Oli_Frame_Point_Load_Table})
        Oli_Props().field[f] = 0;
    EXPECT_EQ(Tables({101, 102}), "");
    // A line-load table switched off keeps the sketch for the next print with it.
    Oli_Props().field[Oli_Frame_Line_Load_Table] = 1;
    EXPECT_EQ(Text_Of([&](FILE* f) { Print_Beam_Load_Tables(f, 102); }), Case2(0, true));
}

// The shell names its positions, prints its line loads as area loads with the Z-dependent
// columns and its temperatures without h and alpha T.
TEST_F(BeamLoadTables, TheShellsTables) {
    Application(121);
    ASSERT_EQ(Problem_Class(), 4);
    Oli_Props().field[Oli_Frame_Line_Load_Sketch] = 0;
    const std::string t = Tables({102});
    EXPECT_EQ(t, "#SHOWTABLE\n 1 0 2\n Fl\x84" "chenlasten in Lastfall 2\n"
                 " Bei den Z-abh\x84ngigen Lasten (Typ 2) definieren Z\xCE\\1\xCEr und Z\xCE\\2\xCEr "
                 "das Lastintervall. Hierdurch werden Positionen u. U. nur teilweise belastet.\n"
                 " a beschreibt hierbei den Abstand der Last vom Anfangsknoten. e beschreibt den "
                 "Abstand der Last vom Endknoten. l ist die belastete Strecke.\n"
                 " 1 1 -1 -1 4\n 6.0 11.0 32.0 57\n"
                 "  Pos.  Typ       q\xCE\\a\xCEr        q\xCE\\e\xCEr       a       l       e"
                 "        z1        q1      z2        q2\n"
                 "   -     -       kN/m\xFD     kN/m\xFD     m       m       m         m       "
                 "kN/m\xFD     m       kN/m\xFD\n" +
                     Number(b) + "  1S      7.000      -        -      4.000    -\n#END_OF_TEXT\n");
    const std::string c1 = Tables({101});
    EXPECT_NE(c1.find("  Pos.   Rohdichte\n"), std::string::npos);
    EXPECT_NE(c1.find("  Pos.     to      tu\n   -       \xF8K      \xF8K\n" + Number(a) +
                      "   10.00   -5.00\n" + Number(b) + "    0.00   20.00\n#END_OF_TEXT\n"),
              std::string::npos);
    Application(220);
}

// ---- Plot ----

std::string L(double x1, double y1, double x2, double y2) {
    char t[160];
    std::snprintf(t, sizeof t, "1 %f %f %f %f\n", x1, y1, x2, y2);
    return t;
}
std::string Tri(double x1, double y1, double x2, double y2, double x3, double y3) {
    char t[160];
    std::snprintf(t, sizeof t, "18 3 %.3f %.3f %.3f %.3f %.3f %.3f\n", x1, y1, x2, y2, x3, y3);
    return t;
}
std::string Label(double x, double y, const std::string& text) {
    char t[200];
    std::snprintf(t, sizeof t, "9 %f %f %f %f 210 \xAE%s\xAF\n", x, y, x, y, text.c_str());
    return std::string("7 2\n4 1\n20 0\n21 0\n23 1 1\n") + t + "21 1\n";
}
const std::string Blue = "61\n50 0 88 176\n60\n", Black = "61\n50 0 0 0\n60\n";

class BeamLoadPlot : public BeamLoadPrint {
  protected:
    Model_Line *a = nullptr, *b = nullptr;
    void SetUp() override {
        BeamLoadPrint::SetUp();
        // A box of 6 x 6: its diagonal 8.49 keeps the arrows at 0.2 long and 0.07 wide.
        a = Beam(0, 0, 6, 0);
        b = Beam(6, 0, 6, 6);
        a->x1 = 0, a->y1 = 0, a->x2 = 6, a->y2 = 0;
        b->x1 = 6, b->y1 = 0, b->x2 = 6, b->y2 = -6;
        a->start->vx = 0, a->start->vy = 0, a->end->vx = 6, a->end->vy = 0;
    }
    // The segment's stations: head i at (x0 + i dx, y0), tail i the length li above it.
    static void Stations(Load_Segment* s, int count, double x0, double y0, double dx,
                         const std::vector<double>& lengths) {
        delete[] s->stations;
        s->station_count = count;
        s->stations = new Load_Station[count + 1];
        for (int i = 0; i < int(lengths.size()); ++i) {
            Load_Station& st = s->stations[i];
            st.head_view[0] = st.tail_view[0] = x0 + i * dx;
            st.head_view[1] = y0;
            st.tail_view[1] = y0 + lengths[i];
        }
    }
    std::string Plot(const Frame_Beam_Loads* r) {
        return Text_Of([&](FILE* f) { Write_Beam_Loads_Plot(f, r); });
    }
};

// A force of 5 kN (arrow from (1, 0.1) to (1, 1.1)) and a moment of 2 kNm (chords i from (2, i)
// to (2, i + 1)): the filled heads at the force's head and at the arc's end (tail of chord 9,
// the moment positive), 0.2 back and 0.07 across; the labels at the force's tail and chord 4.
TEST_F(BeamLoadPlot, AForceAndAMomentWithTheirHeadsAndLabels) {
    Display().s[Disp_Ordinates_First + 1] = 1;
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, a);
    Load_Picture* p = Picture(r, 11, 1, 5, 2, 1, 0, 0);
    ASSERT_NE(p->segments, nullptr);
    Load_Segment* s = p->segments;
    Stations(s, 10, 1, 0.1, 0, {1});
    for (int i = 1; i <= 9; ++i) {
        Load_Station& c = s->stations[i];
        c.head_view[0] = c.tail_view[0] = 2;
        c.head_view[1] = i, c.tail_view[1] = i + 1;
    }
    std::string chords;
    for (int i = 1; i <= 9; ++i) chords += L(2, i, 2, i + 1);
    EXPECT_EQ(Plot(r), "6 0.01\n6 0.04\n" + Blue + L(1, 0.1, 1, 1.1) + Black + Blue + "20 55\n" +
                           Tri(1, 0.1, 0.93, 0.3, 1.07, 0.3) + Black + Label(1, 1.1, "5.00 kN") +
                           "6 0.04\n" + Blue + chords + Black + Blue + "20 55\n" +
                           Tri(2, 10, 2.07, 9.8, 1.93, 9.8) + Black + Label(2, 4, "2.00 kNm") +
                           "20 0\n");
    // A negative moment ends at the head of chord 1; without labels no texts; a short force
    // arrow (0.25 < 1.5 x 0.2) has no head.
    Display().s[Disp_Ordinates_First + 1] = 0;
    p->qe = -2, s->end_ordinate = -2;
    s->stations[0].tail_view[1] = 0.35;
    EXPECT_EQ(Plot(r), "6 0.01\n6 0.04\n" + Blue + L(1, 0.1, 1, 0.35) + Black + Blue + chords +
                           Black + Blue + "20 55\n" + Tri(2, 1, 1.93, 1.2, 2.07, 1.2) + Black +
                           "20 0\n");
}

// A trapezoid 2 -> 4 drawn by three stations at x 0, 3, 6 of lengths 1, 2, 3: the light blue
// outline, the arrows with their filled heads 0.15 back and 0.05 across, the end labels; equal
// ordinates label the middle once, the rising and falling pieces of kind 10 are not labelled.
TEST_F(BeamLoadPlot, ADistributedSegment) {
    Display().s[Disp_Ordinates_First + 1] = 1;
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, a);
    Load_Picture* p = Picture(r, 4, 1, 2, 4);
    Stations(p->segments, 2, 0, 0, 3, {1, 2, 3});
    const std::string body =
        "6 0.01\n61\n50 215 234 255\n20 55\n18 4 0.000 0.000 0.000 1.000 6.000 3.000 6.000 "
        "0.000\n50 0 88 176\n60\n" +
        L(0, 0, 0, 1) + L(0, 0, 3, 0) + L(0, 1, 3, 2) + "20 55\n" +
        Tri(0, 0, -0.05, 0.15, 0.05, 0.15) + L(3, 0, 3, 2) + L(3, 0, 6, 0) + L(3, 2, 6, 3) +
        "20 55\n" + Tri(3, 0, 2.95, 0.15, 3.05, 0.15) + L(6, 0, 6, 3) + "20 55\n" +
        Tri(6, 0, 5.95, 0.15, 6.05, 0.15) + Black;
    EXPECT_EQ(Plot(r), "6 0.01\n" + body + Label(0, 1, "2.00 kN/m") + "6 0.01\n" +
                           Label(6, 3, "4.00 kN/m") + "6 0.01\n20 0\n");
    p->qe = 2, p->segments->end_ordinate = 2;
    EXPECT_EQ(Plot(r), "6 0.01\n" + body + Label(3, 2, "2.00 kN/m") + "6 0.01\n20 0\n");
    p->kind = 10, p->segments->end_ordinate = 0;
    EXPECT_EQ(Plot(r), "6 0.01\n" + body + "20 0\n");
}

// A tangential load along the beam from view (0, 0) to (6, 0) with 8 intervals: dashed, no
// filled heads, one arrow (7 / 4) from 0.9 to 5.1 lifted 1.2 x 0.2 to its left with an open
// head; a negative load runs the other way, its arrow below.
TEST_F(BeamLoadPlot, ATangentialSegment) {
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, a);
    Load_Picture* p = Picture(r, 12, 3, 1.5, 0);
    ASSERT_EQ(p->segments->piece_kind, 2);
    Stations(p->segments, 8, 0, 0, 0.75, {0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3});
    std::string t = Plot(r);
    EXPECT_EQ(t.substr(0, 38), "6 0.01\n6 0.01\n36 2 1 5 0\n61\n50 215 234");
    EXPECT_EQ(t.find("20 55\n18 3"), std::string::npos);
    const std::string up = "36 0 0\n" + L(0.9, 0.24, 5.1, 0.24) + "20 0\n" +
                           Tri(5.1, 0.24, 4.9, 0.17, 4.9, 0.31) + "20 0\n";
    EXPECT_EQ(t.substr(t.size() - up.size()), up);
    p->qa = -1.5, p->segments->start_ordinate = p->segments->end_ordinate = -1.5;
    t = Plot(r);
    const std::string down = "36 0 0\n" + L(5.1, -0.24, 0.9, -0.24) + "20 0\n" +
                             Tri(0.9, -0.24, 1.1, -0.17, 1.1, -0.31) + "20 0\n";
    EXPECT_EQ(t.substr(t.size() - down.size()), down);
}

// Self weight, temperature and both at the beam's middle (3, 0) with the symbol size m: the
// symbols 2 m beside it (both: 1.5 m and 3.5 m, the joint symbol at 2 m), the value texts 3 m
// beside it, 2.5 m, 4.5 m and 6.5 m down.
TEST_F(BeamLoadPlot, TheSpecialLoadsSymbolsAndTexts) {
    const double m = System_Graphic_Scale();
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, a);
    r->self_weight = 1, r->density = 25;
    char t[200];
    auto At = [&](double x, double y, const char* name) {
        std::snprintf(t, sizeof t, "34 %f %f %s\n", x, y, name);
        return std::string(t);
    };
    EXPECT_EQ(Plot(r), "6 0.01\n20 0\n61\n50 0 119 0\n51 255 255 100\n60\n" +
                           At(3 + 2 * m, 0, "EG_SYMBOL") + "61\n50 0 0 0\n51 255 255 255\n60\n");
    r->self_weight = 0, r->temperature = 1, r->to = 10, r->tu = -5;
    EXPECT_EQ(Plot(r), "6 0.01\n20 0\n61\n50 252 146 67\n51 255 255 100\n60\n" +
                           At(3 + 2 * m, 0, "TMP_SYMBOL") + "61\n50 0 0 0\n51 255 255 255\n60\n");
    r->self_weight = 1;
    Display().s[Disp_Ordinates_First + 2] = 1; // the self weight's values
    Display().s[Disp_Ordinates_First + 4] = 1; // the temperature's values
    EXPECT_EQ(Plot(r), "6 0.01\n20 0\n61\n50 0 119 0\n51 255 255 100\n" +
                           At(3 + 1.5 * m, 0, "EG_SYMBOL") + "50 252 146 67\n" +
                           At(3 + 3.5 * m, 0, "TMP_SYMBOL") + "50 0 0 0\n51 255 255 255\n59\n" +
                           At(3 + 2 * m, 0, "TMP+EG_SYMBOL") + "60\n" +
                           Label(3 + 3 * m, -2.5 * m, "\xC0=25.00 kN/m\xFA") +
                           Label(3 + 3 * m, -4.5 * m, "to=10.00 \xF8K") +
                           Label(3 + 3 * m, -6.5 * m, "tu=-5.00 \xF8K"));
}

// The stations of the load case widen the extent (a record of another load case does not), a
// beam with special loads raises x max to its middle + 0.7.
TEST_F(BeamLoadPlot, TheExtentOfTheLoadCase) {
    Load_Picture* p = Picture(Get_Frame_Beam_Loads(101, a), 4, 1, 2, 4);
    Stations(p->segments, 2, 0, 0, 3, {1, 2, 12});
    Load_Picture* q = Picture(Get_Frame_Beam_Loads(102, a), 4, 1, 2, 4);
    Stations(q->segments, 2, 100, -100, 3, {1, 2, 3});
    double x0 = -1, x1 = 1, y0 = -1, y1 = 1;
    Get_Beam_Loads_Plot_Extent(101, &x0, &x1, &y0, &y1);
    EXPECT_EQ(x0, -1);
    EXPECT_EQ(x1, 6);
    EXPECT_EQ(y0, -1);
    EXPECT_EQ(y1, 12);
    Get_Frame_Beam_Loads(101, b)->temperature = 1;
    Get_Frame_Beam_Loads(101, b)->tu = 5;
    Get_Beam_Loads_Plot_Extent(101, &x0, &x1, &y0, &y1);
    EXPECT_DOUBLE_EQ(x1, 6.7);
    x0 = y0 = 0, x1 = y1 = 0;
    Get_Beam_Loads_Plot_Extent(103, &x0, &x1, &y0, &y1);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(x1, 0);
}

// The records of the load case with a beam get their stations and are queued at the depth of
// their beam's middle + 0.3; the records of another load case are left.
TEST_F(BeamLoadPlot, QueuedForThePlotOfTheLoadCase) {
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, a);
    Picture(r, 4, 1, 2, 4);
    Frame_Beam_Loads* other = Get_Frame_Beam_Loads(102, b);
    Picture(other, 1, 1, 3, 0);
    a->z1 = 1, a->z2 = 2;
    Queue_Plot_Beam_Loads(101);
    ASSERT_NE(r->picture_node, nullptr);
    EXPECT_DOUBLE_EQ(r->draw_depth, 1.8);
    EXPECT_DOUBLE_EQ(Draw_Queue_Key(r->picture_node), 1.8);
    EXPECT_NE(r->pictures->segments->stations, nullptr);
    EXPECT_EQ(other->picture_node, nullptr);
    EXPECT_EQ(other->pictures->segments->stations, nullptr);
    Free_Draw_Queue();
    r->picture_node = nullptr;
}

TEST_F(BeamLoadPlot, TablesAndPlotRenderedByTheListPrinter) {
    Display().s[Disp_Ordinates_First + 1] = 1;
    Display().s[Disp_Ordinates_First + 2] = 1;
    Display().s[Disp_Ordinates_First + 4] = 1;
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, a);
    r->self_weight = 1, r->density = 25, r->temperature = 1, r->to = 5;
    Load_Picture* p = Picture(r, 4, 1, 2, 4);
    Stations(p->segments, 2, 0, 0, 3, {1, 2, 3});
    Load_Picture* f = Picture(r, 11, 1, 5, 0, 2, 0, 0);
    Stations(f->segments, 1, 2, 0.1, 0, {1});
    std::string list = Text_Of([&](FILE* out) {
        Print_Beam_Load_Tables(nullptr, 0);
        Print_Beam_Load_Tables(out, 101);
        std::fputs("#SHOWGRAFIC\n0 1 0\n belastete Objekte in Lastfall 1\n0 0 0\n1000\n"
                   " -1 8 -1 4\n", out);
        Write_Beam_Loads_Plot(out, r);
        std::fputs("0\n\n", out);
    });
    const std::string dir = ::testing::TempDir() + "beamloadprint";
    std::system(("mkdir -p " + dir).c_str());
    const std::string file = dir + "/LAST.OLI";
    Geo_Write_Text(file, list);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_EQ(std::system((run + " " + file + " " + dir + "/LAST.pdf > out.log 2>&1").c_str()), 0)
        << Geo_Read_Text("out.log");
    EXPECT_EQ(Geo_Read_Text("out.log").find("unknown"), std::string::npos) << Geo_Read_Text("out.log");
    EXPECT_GT(Geo_Read_Text(dir + "/LAST.pdf").size(), 1000u);
}

// ---- Graphic scale ----

// A square 10 x 10 with a shortest line of 2: width = height = 10.7, t = 1.7 / 2 = 0.85 gives
// 9.095 cm both ways, B = int(9.095^2 * 1745) = 144344. A column 1 wide and 50 high
// (q = 50.7 / 1.7, r = sqrt(q)) of lines 10 m: t = 0.17, h = 8.619 fits, w = 0.5; B = int(0.5 *
// 8.619 * 1745) = 7520 is below 80000 / r, so t grows by sqrt(80000 / (7520 r)) and B =
// int(80000 / r). A line of 0.1 in a box 4 wide: t = 17, w = 4.7 * 17 > 17, so t = 17 / 4.7.
TEST_F(BeamLoadPrint, TheGraphicScaleByHand) {
    Beam(0, 0, 2, 0);
    Calc_System_Graphic_Scale(0, 10, 0, 10);
    const double w = 10.7 * 0.85;
    EXPECT_EQ(System_Graphic_Base_Area(), int(w * w * 13960 * 0.125));
    EXPECT_EQ(System_Graphic_Base_Area(), 144344);
    EXPECT_NEAR(System_Graphic_Scale(), 0.1 / 0.85, 1e-12);
    Delete_All_Lines();
    Beam(0, 0, 0, 10);
    Calc_System_Graphic_Scale(0, 1, 0, 50);
    const double r = std::sqrt(50.7 / 1.7), h = 50.7 * 0.17;
    const int B = int(0.5 * h * 13960 * 0.125);
    EXPECT_EQ(System_Graphic_Base_Area(), int(80000 / r));
    EXPECT_NEAR(System_Graphic_Scale(), 0.1 / (0.17 * std::sqrt(80000 / (B * r))), 1e-12);
    Delete_All_Lines();
    Beam(0, 0, 0.1, 0);
    Calc_System_Graphic_Scale(0, 4, 0, 4);
    EXPECT_NEAR(System_Graphic_Scale(), 0.1 / (17 / 4.7), 1e-12);
    EXPECT_EQ(System_Graphic_Base_Area(), int(17 * 17 * 13960 * 0.125));
    Delete_All_Lines();
    Calc_System_Graphic_Scale(0, 4, 0, 4);
    EXPECT_EQ(System_Graphic_Base_Area(), 500000);
    EXPECT_EQ(System_Graphic_Scale(), 0.1);
}

// Height 50 times the width: h = 23 / sqrt(50) once the drawing is too high, the width at its
// least 0.5 cm; the base area B = int(0.5 h 1745) = 2837 is below 80000 / r, so t grows by
// sqrt(80000 / (B r)) and B = int(80000 / sqrt(50)) = 11313.
TEST_F(BeamLoadPrint, ASlenderModelIsDrawn23OverRootQHigh) {
    Beam(0, 0, 0, 2);
    // width 1.3 + 0.7 = 2, height 99.3 + 0.7 = 100: q = 50, t = 0.85 gives h = 85 > 23.
    Calc_System_Graphic_Scale(0, 1.3, 0, 99.3);
    const double r = std::sqrt(50.0), h = 23 / r, t = h / 100;
    const int B = int(0.5 * h * 13960 * 0.125);
    EXPECT_EQ(B, 2837);
    EXPECT_EQ(System_Graphic_Base_Area(), 11313);
    EXPECT_NEAR(System_Graphic_Scale(), 0.1 / (t * std::sqrt(80000 / (B * r))), 1e-12);
}

// ---- Headings ----

TEST_F(BeamLoadPrint, NumberedHeadings) {
    const std::string t = Text_Of([&](FILE* f) {
        Print_Heading(f, "", 0);
        Print_Heading(f, "Systembeschreibung", 1);
        Print_Heading(f, "Globale Informationen", 2);
        Print_Heading(f, "Systemgrafik", 2);
        Print_Heading(f, "Belastung", 1);
        Print_Heading(f, "Lastbilder", 2);
    });
    for (const char* h : {"\xCE@1. Systembeschreibung", "\xCE@1.1. Globale Informationen",
                          "\xCE@1.2. Systemgrafik", "\xCE@2. Belastung", "\xCE@2.1. Lastbilder"})
        EXPECT_NE(t.find(std::string("#SHOWPARA\n0x0\n5\n-1\n ") + h + "\n#END_OF_TEXT\n0x0\n-1\n"),
                  std::string::npos)
            << h;
}

} // namespace
