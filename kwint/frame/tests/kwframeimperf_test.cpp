// The imperfections of the frame: the shape through its three ordinates and back, the split of
// a bowed beam into halves, the reversal; the section DUMA_IMPERFEKTS written and read back,
// read at version 1 and from damaged text; the block IMPERFEKTIONEN of a manual and an
// "Eigenwert" layer; the purge of vanished layers and the selection-list members written,
// read, selected, collected and listed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwlinegeo.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

constexpr int Key(int id) {
    return id + 16777216;
}

Beam_Imperfection* Imperf(int key, Model_Line* beam, double wc, double w0, double phi0) {
    Beam_Imperfection* r = Find_Or_Create_Imperfection(key, beam);
    r->wc = wc, r->w0 = w0, r->phi0 = phi0;
    return r;
}

} // namespace

// A sway of 0.5 % on 4 m turns the ends by 5 * 0.5 * 4 = 10 mm; the parabola meets the three
// ordinates and gives the values back.
TEST(ImperfectionShape, ThroughItsOrdinatesAndBack) {
    const Imperfection_Shape s = Get_Imperfection_Shape(2, 3, 0.5, 4);
    EXPECT_DOUBLE_EQ(s.wA, 12);
    EXPECT_DOUBLE_EQ(s.wE, -8);
    EXPECT_DOUBLE_EQ(s.wM, 5);
    EXPECT_DOUBLE_EQ(Imperfection_Ordinate(s, 0), 12);
    EXPECT_DOUBLE_EQ(Imperfection_Ordinate(s, 2), 5);
    EXPECT_DOUBLE_EQ(Imperfection_Ordinate(s, 4), -8);
    double wc, w0, phi0;
    Imperfection_From_Ordinates(12, 5, -8, 4, &wc, &w0, &phi0);
    EXPECT_DOUBLE_EQ(wc, 2);
    EXPECT_DOUBLE_EQ(w0, 3);
    EXPECT_DOUBLE_EQ(phi0, 0.5);
}

// An 8 m bow of 10 mm: w(s) = 5 s - 0.625 s^2, so w(4) = 10 and w(2) = w(6) = 7.5; each half
// gets wc (0 + 10) / 2 = 5, w0 7.5 - 5 = 2.5 and phi0 -/+ 10 * 0.1 / 4.
TEST_F(BeamLoadTest, ABowSplitIntoHalves) {
    Model_Line* a = Beam(0, 0, 4, 0);
    Model_Line* b = Beam(4, 0, 8, 0);
    Imperf(Key(11), a, 0, 10, 0)->description = 2;
    Imperf(Key(12), b, 1, 1, 1); // another beam: untouched
    Split_Beam_Imperfections(a, b);
    ASSERT_EQ(Count_Imperfections(), 3);
    const Beam_Imperfection* first = First_Imperfection();
    const Beam_Imperfection* second = first->next->next;
    EXPECT_EQ(second->beam, b);
    EXPECT_EQ(second->key, Key(11));
    EXPECT_EQ(second->description, 2);
    EXPECT_DOUBLE_EQ(first->wc, 5);
    EXPECT_DOUBLE_EQ(first->w0, 2.5);
    EXPECT_DOUBLE_EQ(first->phi0, -0.25);
    EXPECT_DOUBLE_EQ(second->wc, 5);
    EXPECT_DOUBLE_EQ(second->w0, 2.5);
    EXPECT_DOUBLE_EQ(second->phi0, 0.25);
    // The two shapes together are the old one, at the quarter points as well.
    const Imperfection_Shape whole = Get_Imperfection_Shape(0, 10, 0, 8);
    const Imperfection_Shape s1 = Get_Imperfection_Shape(first->wc, first->w0, first->phi0, 4);
    const Imperfection_Shape s2 = Get_Imperfection_Shape(second->wc, second->w0, second->phi0, 4);
    for (double s : {0.0, 1.0, 2.0, 3.0, 4.0}) {
        EXPECT_NEAR(Imperfection_Ordinate(s1, s), Imperfection_Ordinate(whole, s), 1e-12) << s;
        EXPECT_NEAR(Imperfection_Ordinate(s2, s), Imperfection_Ordinate(whole, 4 + s), 1e-12)
            << s;
    }
    EXPECT_DOUBLE_EQ(first->next->wc, 1);
}

TEST_F(BeamLoadTest, ReversingTwiceAndDeletingTheBeam) {
    Model_Line* a = Beam(0, 0, 4, 0);
    Beam_Imperfection* r = Imperf(Key(11), a, 2, -3, 0.5);
    Reverse_Beam_Imperfections(a);
    EXPECT_EQ(r->wc, -2);
    EXPECT_EQ(r->w0, 3);
    EXPECT_EQ(r->phi0, 0.5);
    Reverse_Beam_Imperfections(a);
    EXPECT_EQ(r->wc, 2);
    EXPECT_EQ(r->w0, -3);
    EXPECT_EQ(Find_Or_Create_Imperfection(Key(11), a), r);
    EXPECT_EQ(Find_Or_Create_Imperfection(Key(11), nullptr), nullptr);
    Delete_Line(a);
    EXPECT_EQ(Count_Imperfections(), 0);
}

// Written and read back; the key of imperfection 1 is 16777217. An empty record is dropped.
TEST_F(BeamLoadTest, TheImperfectionSectionWrittenAndReadBack) {
    Model_Line* a = Beam(0, 0, 4, 0);
    Model_Line* b = Beam(4, 0, 4, -3);
    Imperf(Key(1), a, 0, 10, 0);
    Imperf(Key(1), b, 1.5, 0, -0.25)->description = 2;
    Imperf(Key(2), a, -0.0, 0, 0); // empty
    const std::string text = Text_Of(Write_Imperfekts);
    EXPECT_EQ(text, "\nDUMA_IMPERFEKTS 3\n3\n"
                    "1 16777217 10.000000 0.000000 0.000000 1\n"
                    "2 16777217 0.000000 -0.250000 1.500000 2\n"
                    "1 16777218 0.000000 0.000000 -0.000000 1\n");
    Clear_Imperfections();
    EXPECT_EQ(Read_Text(text, Read_Imperfekts), 3);
    ASSERT_EQ(Count_Imperfections(), 2);
    const Beam_Imperfection* r = First_Imperfection();
    EXPECT_EQ(r->key, 16777217);
    EXPECT_EQ(r->beam, a);
    EXPECT_EQ(r->w0, 10);
    EXPECT_EQ(r->next->beam, b);
    EXPECT_EQ(r->next->wc, 1.5);
    EXPECT_EQ(r->next->description, 2);
    // Version 1: four values a record, wc 0 and the description 1.
    Clear_Imperfections();
    EXPECT_EQ(Read_Text("\nDUMA_IMPERFEKTS 1\n1\n2 16777217 4.0 0.1\n", Read_Imperfekts), 1);
    ASSERT_EQ(Count_Imperfections(), 1);
    EXPECT_EQ(First_Imperfection()->beam, b);
    EXPECT_EQ(First_Imperfection()->w0, 4);
    EXPECT_EQ(First_Imperfection()->phi0, 0.1);
    EXPECT_EQ(First_Imperfection()->wc, 0);
    EXPECT_EQ(First_Imperfection()->description, 1);
    EXPECT_EQ(Logged("Lesefehler"), 0);
}

// A damaged record is left out and reported once, the records after it are read; a beam number
// of no line drops its record with a warning.
TEST_F(BeamLoadTest, DamagedImperfectionRecords) {
    Beam(0, 0, 4, 0);
    Beam(4, 0, 8, 0);
    const std::string text = "\nDUMA_IMPERFEKTS 3\n5\n"
                             "1 16777217 10.0 0.0 0.0 1\n"
                             "2 16777217 x\n"
                             "2 16777217 3.0 0.0\n"
                             "9 16777217 3.0 0.0 0.0 1\n"
                             "2 16777218 0.0 0.5 0.0 1\n"
                             "\nDUMA_CALCOPTS 1\n";
    EXPECT_EQ(Read_Text(text, Read_Imperfekts), 2);
    ASSERT_EQ(Count_Imperfections(), 2);
    EXPECT_EQ(First_Imperfection()->w0, 10);
    EXPECT_EQ(First_Imperfection()->next->key, 16777218);
    EXPECT_EQ(First_Imperfection()->next->phi0, 0.5);
    EXPECT_EQ(Logged("Lesefehler"), 1);
    EXPECT_EQ(Logged("Datensatz 2 kann nicht"), 1);
    EXPECT_EQ(Logged("1 Imperfektion(en) ohne Stab"), 1);
}

// The manual layer 1: a sway only under "Schiefstellungen", a bow only under "Vorverformungen"
// with the beam length, a record without a beam in neither; the "Eigenwert" layer 2 with its
// parameters and its collective; layer 3 of an unknown type only its head.
TEST_F(BeamLoadTest, TheImperfectionBlockOfTheCalculationInput) {
    Model_Line* a = Beam(0, 0, 4, 0);
    Model_Line* b = Beam(4, 0, 4, -3);
    Imperfection(1, 1, "  Schief  ");
    EditorImperfektion* e = Imperfection(2, 2, "Knick");
    e->eigen_param = 2, e->eigenform = 1, e->eccentricity = 0.01, e->creep = 1.5;
    e->row_count = 2;
    e->rows = static_cast<EditorImperfektionRow*>(std::calloc(2, sizeof(EditorImperfektionRow)));
    e->rows[0] = {1, 1.35}, e->rows[1] = {2, 1.5};
    Imperfection(3, 7, "Anders");
    Imperf(Key(11), a, 0, 0, 0.5);
    Imperf(Key(11), b, 0, 8, 0);
    Beam_Imperfection* lost = New_Imperfection(); // a record that lost its beam
    Set_Imperfection_Key(lost, Key(11), nullptr);
    lost->w0 = 3, lost->phi0 = 1;
    Imperf(Key(12), a, 1, 0, 0);                     // a sway on the Eigenwert layer: not written
    EXPECT_EQ(Text_Of(Write_Imperfections_Input),
              "IMPERFEKTIONEN\n 3 /\n"
              " 1 0 'Schief' /\n"
              " 1 / Schiefstellungen\n 1 0.500000 0.000000 /\n"
              " 1 / Vorverformungen\n 2 8.000000 3.000000 /\n"
              " 2 1 'Knick' /\n"
              " 2 1 0.010000 1.500000 /\n 2 /\n 1 1.350000 /\n 2 1.500000 /\n"
              " 3 6 'Anders' /\n");
}

TEST_F(BeamLoadTest, VanishedLayersAndTheMembersOfASelectionList) {
    Model_Line* a = Beam(0, 0, 4, 0);
    Imperfection(1, 1, "A");
    Beam_Imperfection* kept = Imperf(Key(11), a, 1, 0, 0);
    Imperf(Key(15), a, 2, 0, 0); // no imperfection 5 in the load model
    Purge_Orphan_Imperfections();
    ASSERT_EQ(Count_Imperfections(), 1);
    EXPECT_EQ(First_Imperfection(), kept);
    Beam_Imperfection* empty = Imperf(Key(11), Beam(4, 0, 8, 0), 0, 0, 0);
    Beam_Imperfection* members[3] = {empty, kept, nullptr};
    const std::string text = Text_Of([&](FILE* f) { Write_Imperfection_Members(f, members, 3); });
    EXPECT_EQ(text, " -1 0 -1\n");
    Geo_Write_Text("members.txt", " 1 0 -1 7\n");
    FILE* f = std::fopen("members.txt", "rb");
    Beam_Imperfection** back = Read_Imperfection_Members(f, 4);
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back[0], empty);
    EXPECT_EQ(back[1], kept);
    EXPECT_EQ(back[2], nullptr);
    EXPECT_EQ(back[3], nullptr);
    delete[] back;
    EXPECT_EQ(Read_Imperfection_Members(nullptr, 0), nullptr);
}

// Selecting the members of a saved list: only those of the current layer on a visible beam,
// while line loads are shown and load images selectable; the collected records; the list line
// with the layer's number.
TEST_F(BeamLoadTest, SelectingCollectingAndListingMembers) {
    Imperfection(1, 1, "A");
    Imperfection(2, 1, "B");
    Model_Line* a = Beam(0, 0, 4, 0);
    Model_Line* b = Beam(4, 0, 8, 0);
    Beam_Imperfection* ra = Imperf(Key(11), a, 1, 0, 0);
    Beam_Imperfection* rb = Imperf(Key(11), b, 0, 2, 0);
    Beam_Imperfection* other = Imperf(Key(12), a, 0, 0, 0.1);
    Beam_Imperfection* empty = Imperf(Key(11), Beam(8, 0, 9, 0), 0, 0, 0);
    Chooser().load_image_key = Key(11);
    Display() = Display_Defaults();
    Display().s[Disp_Show_Line_Loads] = 1, Display().s[Disp_Select_Load_Images] = 0;
    Beam_Imperfection* members[5] = {ra, rb, other, empty, rb};
    Select_Imperfection_Members(1, members, 5);
    EXPECT_EQ(Count_Selected_Imperfections(), 0); // load images not selectable
    Display().s[Disp_Select_Load_Images] = 1;
    Select_Imperfection_Members(1, members, 5);
    EXPECT_EQ(members[3], nullptr); // the empty one
    EXPECT_EQ(Count_Selected_Imperfections(), 2);
    EXPECT_NE(ra->selection, nullptr);
    EXPECT_EQ(other->selection, nullptr);
    int n = 0;
    Beam_Imperfection** chosen = Collect_Selected_Imperfections(&n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(chosen[0], ra);
    EXPECT_EQ(chosen[1], rb);
    delete[] chosen;
    // Copied into layer 12 with the factor 2: beam a's record there takes the values, beam b
    // gets a new one.
    Copy_Selected_Imperfections(Key(12), 0, 2.0);
    EXPECT_EQ(other->wc, 2);
    EXPECT_EQ(other->phi0, 0);
    ASSERT_EQ(Count_Imperfections(), 5);
    EXPECT_EQ(Find_Or_Create_Imperfection(Key(12), b)->w0, 4);
    EXPECT_EQ(rb->w0, 2);
    Beam_Imperfection* two[1] = {rb};
    Select_Imperfection_Members(0, two, 1); // toggled off
    EXPECT_EQ(Count_Selected_Imperfections(), 1);
    Select_Imperfection_Members(-1, members, 5);
    EXPECT_EQ(Count_Selected_Imperfections(), 0);
    EXPECT_EQ(Collect_Selected_Imperfections(&n), nullptr);
    EXPECT_EQ(n, 0);

    const int area = Init_View_Area(10, 10, 600, 400, 0, 0);
    ASSERT_GE(area, 0);
    Beam_Imperfection* listed[3] = {other, ra, nullptr};
    int y = 50;
    List_Imperfections(area, &y, listed, 3);
    EXPECT_EQ(y, 73);
    const ViewAreaItem* it = View_Area_Used(area)->first;
    ASSERT_NE(it, nullptr);
    // two members left, the first of layer 12, the imperfection numbered 2
    EXPECT_EQ(std::string(it->text), "2 Imperfektionen in I-Folie 2");
    EXPECT_EQ(it->x1, 15);
    Delete_Imperfection(other);
    Delete_Imperfection(ra);
    List_Imperfections(area, &y, listed, 3);
    EXPECT_EQ(listed[0], nullptr);
    EXPECT_EQ(y, 73);
    EXPECT_EQ(it->next, nullptr);
    Close_View_Area(area);
    Display() = Display_Defaults();
}
