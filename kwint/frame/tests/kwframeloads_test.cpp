// The loads of the frame calculation input: the block LOADPICTURES of a model with loads of
// every record kind in two load cases, against the block drawn up by hand; the snow load on a
// beam running against X turned round, records of a vanished load case or without a beam left
// out; the sign of a load type on a beam.
#include <gtest/gtest.h>

#include <string>

#include "kwint/frame/kwframeloads.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwlinegeo.h"

namespace {

Load_Picture* Picture(Frame_Beam_Loads* r, int kind, int type, double qa, double qe = 0) {
    Load_Picture* p = Add_Load_Picture(r, kind);
    p->direction = type, p->qa = qa, p->qe = qe;
    return p;
}

} // namespace

TEST_F(BeamLoadTest, TheLoadBlockOfTheCalculationInput) {
    Loadcase(1);
    Loadcase(2);
    Model_Line* left = Beam(5, 0, 0, 0);  // external number 1, against X, 5 m
    Model_Line* right = Beam(0, 0, 4, 0); // number 2, 4 m
    ASSERT_NE(right->section, nullptr);
    right->section->haunched = 1;
    right->section->height_start = 30, right->section->height_end = 50;
    right->section->alpha_t = 1.0;

    Frame_Beam_Loads* r1 = Get_Frame_Beam_Loads(101, left);
    Picture(r1, 1, 2, 2.0);
    Picture(r1, 3, 2, 4.0);
    r1->temperature = 1, r1->to = 10, r1->tu = -10;
    r1->height_source = 2, r1->height = 0.5, r1->expansion_source = 2, r1->alpha_t = 1.2;

    Frame_Beam_Loads* r2 = Get_Frame_Beam_Loads(101, right);
    Load_Picture* p = Picture(r2, 11, 1, 5.0, 3.0);
    p->a = 2;
    Picture(r2, 2, 3, 0, 3.0);
    p = Picture(r2, 10, 1, 3.0);
    p->a = 0, p->l = 3; // e = 1
    p = Picture(r2, 8, 1, 1.0, 2.0);
    p->a = 3, p->e = 2, p->mode = 2; // does not fit on 4 m
    r2->self_weight = 1, r2->density = 25;

    Frame_Beam_Loads* r3 = Get_Frame_Beam_Loads(102, left);
    Picture(r3, 1, 1, 2.0);
    Picture(r3, 1, 3, 2.0);
    r3->self_weight = 1; // density 0: no record

    Frame_Beam_Loads* r4 = Get_Frame_Beam_Loads(102, right);
    r4->temperature = 1, r4->to = 5; // h the mean of 30 and 50 cm

    Picture(Get_Frame_Beam_Loads(199, left), 1, 1, 7.0); // no such load case
    Frame_Beam_Loads* orphan = New_Frame_Beam_Loads();   // no beam
    Set_Frame_Beam_Loads_Key(orphan, 101, nullptr);
    Picture(orphan, 1, 1, 9.0);

    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        Calc_Load_Segments(r, r->beam ? Get_Line_Length(r->beam) : 0);
    const std::string text = Text_Of(Write_Frame_Load_Pictures);
    // The slab distribution from the start with l 3 on 4 m: the constant piece from 0 over 3 m,
    // the falling piece from 3 m over the last 1 m.
    EXPECT_EQ(text, "\nLOADPICTURES\n"
                    " 0 / Knotenlasten\n"
                    " 1 / Stabeinzellasten\n"
                    "   1 2 'G' 2.000000 5.000000 /\n"
                    " 1 / Stabeinzelmomente\n"
                    "   1 2 2.000000 3.000000 /\n"
                    " 1 / Dreieckslasten (rechts)\n"
                    "   1 2 'W' 3.000000 /\n"
                    " 1 / Dreieckslasten (links)\n"
                    "   1 1 'S' -4.000000 /\n"
                    " 3 / Gleichstreckenlasten\n"
                    "   1 1 'S' -2.000000 /\n"
                    "   2 1 'G' 2.000000 /\n"
                    "   2 1 'W' 2.000000 /\n"
                    " 2 / Trapezlasten\n"
                    "   1 2 'G' 0.000000 3.000000 3.000000 3.000000 /\n"
                    "   1 2 'G' 3.000000 3.000000 1.000000 0.000000 /\n"
                    " 1 / Eigengewicht\n"
                    "   1 2 25.000000 /\n"
                    " 2 / Temperatur\n"
                    "   1 1 10.000000 -10.000000 0.500000 1.200000 /\n"
                    "   2 2 5.000000 0.000000 0.400000 1.000000 /\n"
                    " 0 / St\xFCtzensenkungen\n"
                    "\n");
}

TEST_F(BeamLoadTest, TheSignOfALoadTypeOnABeam) {
    Model_Line* along = Beam(0, 0, 5, 0);
    Model_Line* against = Beam(5, 0, 0, -3);
    Model_Line* vertical = Beam(5, 0, 5, -3);
    EXPECT_EQ(Get_Load_Sign_For_Beam(along, 2), 1);
    EXPECT_EQ(Get_Load_Sign_For_Beam(against, 2), -1);
    EXPECT_EQ(Get_Load_Sign_For_Beam(vertical, 2), 1);
    for (int type : {1, 3})
        EXPECT_EQ(Get_Load_Sign_For_Beam(against, type), 1) << type;
    EXPECT_EQ(Get_Load_Sign_For_Beam(nullptr, 2), 1);
}
