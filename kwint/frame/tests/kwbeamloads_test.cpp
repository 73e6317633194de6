// The beam-load list: the pieces of every picture kind on a 10 m beam in one table (partial
// loads that do not fit, the peaked triangle and the slab distribution with and without their
// outer parts, the concentrated load), the Z-dependent load on vertical lines, the positions
// made consistent, the special loads, the purge, the deletion of a beam's loads and of the
// selected loads; the section
// DUMABEAM_LOADS written and read back, and read from damaged text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/app/kwcarry.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/modelling/kwdelete.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwlinegeo.h"

namespace {

struct Piece {
    int kind;
    double sd, so, ed, eo;
};

std::vector<Piece> Pieces(const Load_Picture* p) {
    std::vector<Piece> v;
    for (const Load_Segment* s = p->segments; s; s = s->next)
        v.push_back({s->piece_kind, s->start_distance, s->start_ordinate, s->end_distance,
                     s->end_ordinate});
    return v;
}

void Expect_Pieces(const Load_Picture* p, const std::vector<Piece>& want, const char* what) {
    const std::vector<Piece> got = Pieces(p);
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << what << " piece " << i;
        EXPECT_NEAR(got[i].sd, want[i].sd, 1e-12) << what << " piece " << i;
        EXPECT_NEAR(got[i].so, want[i].so, 1e-12) << what << " piece " << i;
        EXPECT_NEAR(got[i].ed, want[i].ed, 1e-12) << what << " piece " << i;
        EXPECT_NEAR(got[i].eo, want[i].eo, 1e-12) << what << " piece " << i;
    }
}

} // namespace

// Every kind on a horizontal beam of 10 m; the pieces as drawn by hand from the positions:
// a derived position is what is left of the 10 m, the loaded length 10 - a - e.
TEST_F(BeamLoadTest, ThePiecesOfEveryKindOnATenMetreBeam) {
    struct Case {
        const char* what;
        int kind, mode;
        double qa, qe, a, l, e;
        std::vector<Piece> pieces;
        int direction; // after the pieces
    };
    const Case cases[] = {
        {"constant", 1, 3, 2, 0, 0, 0, 0, {{0, 0, 2, 0, 2}}, 1},
        {"constant of 0", 1, 3, 0, 0, 0, 0, 0, {}, 1},
        {"rising triangle", 2, 3, 0, 3, 0, 0, 0, {{0, 0, 0, 0, 3}}, 1},
        {"falling triangle", 3, 3, 4, 0, 0, 0, 0, {{0, 0, 4, 0, 0}}, 1},
        {"trapezoid", 4, 3, 1, 2, 0, 0, 0, {{0, 0, 1, 0, 2}}, 1},
        {"partial, e derived: 10 - 2 - 3 = 5", 5, 3, 5, 0, 2, 3, 0, {{0, 2, 5, 5, 5}}, 1},
        {"partial, a derived: 10 - 3 - 4 = 3", 5, 1, 5, 0, 0, 3, 4, {{0, 3, 5, 4, 5}}, 1},
        {"partial rising, l derived: 10 - 2 - 3 = 5", 6, 2, 0, 6, 2, 0, 3, {{0, 2, 0, 3, 6}}, 1},
        {"partial falling that does not fit: 6 + 5 > 10", 7, 2, 1, 0, 6, 0, 5, {}, 1},
        {"partial trapezoid, e derived below 0 taken as 0: l = 10 - 4", 8, 3, 1, 3, 4, 8, 0,
         {{0, 4, 1, 0, 3}}, 1},
        {"peaked triangle at 4 m", 9, 3, 2, 0, 4, 0, 0, {{0, 0, 0, 6, 2}, {0, 4, 2, 0, 0}}, 1},
        {"peaked triangle at the start: only the falling piece", 9, 3, 2, 0, 0, 0, 0,
         {{0, 0, 2, 0, 0}}, 1},
        {"peaked triangle at the end: only the rising piece", 9, 1, 2, 0, 0, 0, 0,
         {{0, 0, 0, 0, 2}}, 1},
        {"slab distribution 2 + 5 + 3", 10, 3, 3, 0, 2, 5, 0,
         {{0, 0, 0, 8, 3}, {0, 2, 3, 3, 3}, {0, 7, 3, 0, 0}}, 1},
        {"slab distribution from the start: constant and falling part", 10, 3, 3, 0, 0, 6, 0,
         {{0, 0, 3, 4, 3}, {0, 6, 3, 0, 0}}, 1},
        {"concentrated force and moment at 3 m", 11, 3, 5, 2, 3, 0, 0, {{1, 3, 5, 7, 2}}, 1},
        {"concentrated of nothing", 11, 3, 0, 0, 3, 0, 0, {}, 1},
        {"tangential", 12, 3, 1.5, 0, 0, 0, 0, {{2, 0, 1.5, 0, 1.5}}, 3},
    };
    Model_Line* beam = Beam(0, 0, 10, 0);
    for (const Case& c : cases) {
        Free_All_Frame_Beam_Loads();
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, beam);
        Load_Picture* p = Add_Load_Picture(r, c.kind);
        p->mode = c.mode, p->qa = c.qa, p->qe = c.qe, p->a = c.a, p->l = c.l, p->e = c.e;
        Calc_Load_Segments(r, Get_Line_Length(beam));
        Expect_Pieces(p, c.pieces, c.what);
        EXPECT_EQ(p->direction, c.direction) << c.what;
    }
}

// The partial load that does not fit is empty: no piece, and the purge takes it and the record.
TEST_F(BeamLoadTest, AnEmptyPictureIsPurgedWithItsRecord) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, beam);
    Load_Picture* p = Add_Load_Picture(r, 5);
    p->qa = 1, p->a = 2, p->e = 2, p->mode = 2;
    Calc_Load_Segments(r, 4);
    EXPECT_EQ(p->segments, nullptr);
    EXPECT_EQ(p->range_flag, 1);
    // With a self weight of density 0 the record holds nothing either.
    r->self_weight = 1;
    EXPECT_EQ(Has_Beam_Special_Loads(r), 0);
    Purge_Frame_Beam_Loads(nullptr);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 0);
    // A record with a temperature stays without pictures.
    r = Get_Frame_Beam_Loads(101, beam);
    r->temperature = 1, r->tu = 5;
    Add_Load_Picture(r, 7);
    Calc_Load_Segments(r, 4);
    Purge_Frame_Beam_Loads(r);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 1);
    EXPECT_EQ(r->picture_count, 0);
    EXPECT_EQ(r->pictures, nullptr);
}

// The Z-dependent load of 1 at z 2 to 5 at z 6 on vertical lines of 10 m: clipped at z1 and z2,
// the piece starts at the line's lower end; none on a line wholly outside the interval.
TEST_F(BeamLoadTest, TheZDependentLoadOnVerticalLines) {
    Application(121);
    struct Case {
        const char* what;
        double z_start, z_end;
        double z1, q1, z2, q2;
        int mode;
        std::vector<Piece> pieces;
    };
    // Slope (5 - 1) / (6 - 2) = 1: from 2 to 6 m on a line from z 0 to z 10 (2 m before, 4 m
    // after); on a line from z 4 to z 14 the bottom value is 1 + (4 - 2) = 3 at its start.
    const Case cases[] = {
        {"rising line", 0, 10, 2, 1, 6, 5, 1, {{0, 2, 1, 4, 5}}},
        {"the pair given the other way round", 0, 10, 6, 5, 2, 1, 1, {{0, 2, 1, 4, 5}}},
        {"falling line: the piece starts at its upper end", 10, 0, 2, 1, 6, 5, 1,
         {{0, 4, 5, 2, 1}}},
        {"in direction of the line", 0, 10, 2, 1, 6, 5, 2, {{2, 2, 1, 4, 5}}},
        {"line starting inside", 4, 14, 2, 1, 6, 5, 1, {{0, 0, 3, 8, 5}}},
        {"line below z1", -10, 0, 2, 1, 6, 5, 1, {}},
        {"line ending at z1", -8, 2, 2, 1, 6, 5, 1, {}},
        {"line above z2", 6, 16, 2, 1, 6, 5, 1, {}},
        {"z1 = z2", 0, 10, 3, 1, 3, 5, 1, {}},
    };
    for (const Case& c : cases) {
        Free_All_Frame_Beam_Loads();
        Delete_All_Lines();
        Model_Line* beam = Beam(5, c.z_start, 5, c.z_end);
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, beam);
        Load_Picture* p = Add_Load_Picture(r, 13);
        EXPECT_EQ(p->mode, 1) << c.what;
        p->mode = c.mode, p->a = c.z1, p->qa = c.q1, p->e = c.z2, p->qe = c.q2;
        Calc_Load_Segments(r, Get_Line_Length(beam));
        Expect_Pieces(p, c.pieces, c.what);
        EXPECT_EQ(p->direction, c.pieces.empty() ? 1 : 3) << c.what;
        // The positions of the picture stay as given.
        EXPECT_EQ(p->a, c.z1) << c.what;
        EXPECT_EQ(p->e, c.z2) << c.what;
    }
}

TEST_F(BeamLoadTest, NormalizingThePositions) {
    Load_Picture p;
    p.kind = 6, p.mode = 2, p.a = -2, p.e = 3;
    Normalize_Load_Picture(&p, 10);
    EXPECT_EQ(p.a, 2);
    EXPECT_EQ(p.l, 5);
    EXPECT_EQ(p.range_flag, 0);
    p.mode = 3, p.a = 6, p.l = 7;
    Normalize_Load_Picture(&p, 10);
    EXPECT_EQ(p.e, 0);
    EXPECT_EQ(p.range_flag, 1);
    Load_Picture c;
    c.kind = 11, c.mode = 1, c.e = 12;
    Normalize_Load_Picture(&c, 10);
    EXPECT_EQ(c.a, 0);
    EXPECT_EQ(c.range_flag, 1);
    Load_Picture z;
    z.kind = 13, z.qa = -2, z.qe = 3, z.a = -1;
    Normalize_Load_Picture(&z, 10);
    EXPECT_EQ(z.qe, -3);
    EXPECT_EQ(z.a, -1);
}

TEST_F(BeamLoadTest, ScaledSpecialLoadsAndPictures) {
    Model_Line* beam = Beam(0, 0, 5, 0);
    Frame_Beam_Loads* s = Get_Frame_Beam_Loads(101, beam);
    Frame_Beam_Loads* t = Get_Frame_Beam_Loads(102, beam);
    s->self_weight = 1, s->density = 25;
    s->temperature = 1, s->to = 10, s->tu = -10, s->height_source = 2, s->height = 0.5;
    t->self_weight = 1, t->density = 2;
    Add_Scaled_Special_Loads(s, t, 2.0);
    EXPECT_EQ(t->density, 2 + 2 * 25.0);
    EXPECT_EQ(t->to, 20);
    EXPECT_EQ(t->tu, -20);
    EXPECT_EQ(t->height_source, 2);
    EXPECT_EQ(t->height, 0.5);
    EXPECT_EQ(t->temperature, 1);
    // A second time the temperatures add up, the sources stay.
    Add_Scaled_Special_Loads(s, t, 0.5);
    EXPECT_EQ(t->to, 25);
    Load_Picture* p = Add_Load_Picture(s, 8);
    p->qa = 1, p->qe = 3, p->a = 1, p->l = 2, p->direction = 2;
    Add_Scaled_Load_Pictures(s, t, -1.5);
    ASSERT_NE(t->pictures, nullptr);
    EXPECT_EQ(t->pictures->qa, -1.5);
    EXPECT_EQ(t->pictures->qe, -4.5);
    EXPECT_EQ(t->pictures->direction, 2);
    EXPECT_EQ(t->picture_count, 1);
    Copy_Load_Pictures(s, t);
    ASSERT_EQ(t->picture_count, 1);
    EXPECT_EQ(t->pictures->qa, 1);
    // The copy has its pieces for the 5 m beam: mode 3 leaves e = 5 - 1 - 2.
    Expect_Pieces(t->pictures, {{0, 1, 1, 2, 3}}, "copied trapezoid");
}

// The loads of a deleted beam and of a vanished load case go.
TEST_F(BeamLoadTest, DeletedBeamsAndLoadCasesTakeTheirLoads) {
    Loadcase(1);
    Loadcase(2);
    Model_Line* a = Beam(0, 0, 5, 0);
    Model_Line* b = Beam(5, 0, 10, 0);
    Add_Load_Picture(Get_Frame_Beam_Loads(101, a), 1)->qa = 1;
    Add_Load_Picture(Get_Frame_Beam_Loads(102, a), 1)->qa = 2;
    Add_Load_Picture(Get_Frame_Beam_Loads(101, b), 1)->qa = 3;
    EXPECT_EQ(Get_Frame_Beam_Loads(101, a), First_Frame_Beam_Loads());
    EXPECT_EQ(Get_Frame_Beam_Loads(101, nullptr), nullptr);
    EXPECT_EQ(Get_Frame_Beam_Loads(0, a), nullptr);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 3);
    Delete_Line(a);
    ASSERT_EQ(Count_Frame_Beam_Loads(), 1);
    EXPECT_EQ(First_Frame_Beam_Loads()->beam, b);
    Einw_Remove_Lastfall(static_cast<EditorLastfall*>(Einw_Record_Of_Id(1, 101)));
    Drop_Beam_Loads_Of_Missing_Loadcases();
    EXPECT_EQ(Count_Frame_Beam_Loads(), 0);
}

// Written and read back: the same records and pictures in the same order, the pieces anew.
TEST_F(BeamLoadTest, TheSectionWrittenAndReadBack) {
    Model_Line* a = Beam(0, 0, 8, 0);
    Model_Line* b = Beam(8, 0, 8, 4);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, a);
    r->self_weight = 1, r->density = 25;
    Load_Picture* p = Add_Load_Picture(r, 9);
    p->qa = 4.5, p->a = 3, p->direction = 2;
    p = Add_Load_Picture(r, 11);
    p->qa = 10, p->qe = -2, p->a = 2, p->mode = 3;
    Frame_Beam_Loads* t = Get_Frame_Beam_Loads(102, b);
    t->temperature = 1, t->to = 15, t->tu = -5, t->height_source = 2, t->height = 0.4;
    t->expansion_source = 2, t->alpha_t = 1.0;
    Get_Frame_Beam_Loads(103, b); // nothing in it: written as well
    for (Frame_Beam_Loads* x = First_Frame_Beam_Loads(); x; x = x->next)
        Calc_Load_Segments(x, Get_Line_Length(x->beam));
    const std::string text = Text_Of(Write_DUMA_BeamLoads);
    EXPECT_EQ(text, "\nDUMABEAM_LOADS 1\n3\n"
                    "1 101 2 1 0 1 1 25.000000 0.000000 0.000000 1.000000 1.200000\n"
                    " 9 2 3 4.500000 0.000000 3.000000 0.000000 5.000000\n"
                    " 11 1 3 10.000000 -2.000000 2.000000 0.000000 6.000000\n"
                    "2 102 0 0 1 2 2 0.000000 15.000000 -5.000000 0.400000 1.000000\n"
                    "2 103 0 0 0 1 1 0.000000 0.000000 0.000000 1.000000 1.200000\n");
    Free_All_Frame_Beam_Loads();
    EXPECT_EQ(Read_Text(text + "\nDUMA_IMPERFEKTS 3\n0\n", Read_DUMA_BeamLoads), 3);
    EXPECT_EQ(Text_Of(Write_DUMA_BeamLoads), text);
    Frame_Beam_Loads* back = First_Frame_Beam_Loads();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->beam, a);
    EXPECT_EQ(back->picture_count, 2);
    // The peaked triangle at 3 m of 8 m: rising to 3 m (5 m before the end), falling after.
    Expect_Pieces(back->pictures, {{0, 0, 0, 5, 4.5}, {0, 3, 4.5, 0, 0}}, "read triangle");
    Expect_Pieces(back->pictures->next, {{1, 2, 10, 6, -2}}, "read force");
    EXPECT_EQ(Logged("Lesefehler"), 0);
}

// Damaged text: a short picture line loses that picture only, a short record line its record
// with its pictures, each reported once for the section; the records after them are read. A
// beam number of no line drops its record with a warning. Fewer records than announced end
// the section quietly at the next section.
TEST_F(BeamLoadTest, DamagedRecordsAreLeftOutAndReportedOnce) {
    Beam(0, 0, 10, 0);
    Model_Line* b = Beam(10, 0, 20, 0);
    const std::string text = "\nDUMABEAM_LOADS 1\n6\n"
                             "1 101 3 1 0 1 1 25.0 0 0 1 1.2\n"
                             " 1 1 3 2.0 0 0 0 0\n"
                             " 5 2 3 1.0\n"
                             " 3 1 3 4.0 0 0 0 0\n"
                             "2 101 1 0 0 1 1 0 0 0 1\n"
                             " 1 1 3 9.0 0 0 0 0\n"
                             "7 101 1 0 0 1 1 0 0 0 1 1.2\n"
                             " 1 1 3 8.0 0 0 0 0\n"
                             "2 102 1 0 1 2 2 0 10 -10 0.5 1.0\n"
                             " 4 1 3 1.0 2.0 0 0 0\n"
                             "\nDUMA_IMPERFEKTS 3\n0\n";
    EXPECT_EQ(Read_Text(text, Read_DUMA_BeamLoads), 2);
    ASSERT_EQ(Count_Frame_Beam_Loads(), 2);
    const Frame_Beam_Loads* r = First_Frame_Beam_Loads();
    ASSERT_EQ(r->picture_count, 2);
    EXPECT_EQ(r->pictures->kind, 1);
    EXPECT_EQ(r->pictures->next->kind, 3);
    EXPECT_EQ(r->density, 25);
    r = r->next;
    EXPECT_EQ(r->beam, b);
    EXPECT_EQ(r->loadcase, 102);
    EXPECT_EQ(r->tu, -10);
    EXPECT_EQ(r->height, 0.5);
    ASSERT_EQ(r->picture_count, 1);
    EXPECT_EQ(r->pictures->qe, 2.0);
    EXPECT_EQ(Logged("Lesefehler"), 1);
    EXPECT_EQ(Logged("Datensatz 1 kann nicht"), 1);
    EXPECT_EQ(Logged("1 Stablast(en) ohne Stab"), 1);
    // Without the section nothing is read.
    Free_All_Frame_Beam_Loads();
    EXPECT_EQ(Read_Text("\nLINES 0\n", Read_DUMA_BeamLoads), 0);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 0);
}

// Deleting the selected objects in load-case mode: a selected group loses its pictures (the
// record stays for its self weight), a selected special load its flags (the record goes with
// no picture left), an unselected record stays as it is.
TEST_F(BeamLoadTest, DeletingTheSelectedBeamLoads) {
    Loadcase(1);
    Chooser().display_mode = 1;
    Model_Line* a = Beam(0, 0, 5, 0);
    Model_Line* b = Beam(5, 0, 10, 0);
    Model_Line* c = Beam(10, 0, 15, 0);
    Frame_Beam_Loads* group = Get_Frame_Beam_Loads(101, a);
    Add_Load_Picture(group, 1)->qa = 1;
    group->self_weight = 1, group->density = 25;
    Frame_Beam_Loads* special = Get_Frame_Beam_Loads(101, b);
    special->temperature = 1, special->to = 5;
    Frame_Beam_Loads* kept = Get_Frame_Beam_Loads(101, c);
    Add_Load_Picture(kept, 1)->qa = 2;
    Select_Beam_Loads(group, 0);
    Select_Beam_Loads(group, 0);
    Select_Beam_Loads(special, 1);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 1);
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 1);
    Delete_Selected_Objects();
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 0);
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 0);
    ASSERT_EQ(Count_Frame_Beam_Loads(), 2);
    EXPECT_EQ(First_Frame_Beam_Loads(), group);
    EXPECT_EQ(group->pictures, nullptr);
    EXPECT_EQ(group->self_weight, 1);
    EXPECT_EQ(group->next, kept);
    EXPECT_EQ(kept->picture_count, 1);
    Chooser().display_mode = 0;
}

// The lookup by (load case, beam) and by (imperfection, beam) after the records' pairs changed
// through their setters: a record is found under its new pair and no longer under its old one;
// of two records of one pair the earlier answers, and the later once the earlier went or moved.
TEST_F(BeamLoadTest, TheLookupFollowsThePairsSetOnTheRecords) {
    Model_Line* a = Beam(0, 0, 4, 0);
    Model_Line* b = Beam(4, 0, 8, 0);
    Frame_Beam_Loads* r = New_Frame_Beam_Loads();
    Set_Frame_Beam_Loads_Key(r, 101, a);
    EXPECT_EQ(Get_Frame_Beam_Loads(101, a), r);
    Set_Frame_Beam_Loads_Key(r, 102, b);
    EXPECT_EQ(Get_Frame_Beam_Loads(102, b), r);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 1);
    Frame_Beam_Loads* fresh = Get_Frame_Beam_Loads(101, a); // the old pair: a record of its own
    EXPECT_NE(fresh, r);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 2);
    // Two records of (102, b): the earlier answers until it moves on or goes.
    Set_Frame_Beam_Loads_Key(fresh, 102, b);
    EXPECT_EQ(Get_Frame_Beam_Loads(102, b), r);
    Set_Frame_Beam_Loads_Key(r, 103, a);
    EXPECT_EQ(Get_Frame_Beam_Loads(102, b), fresh);
    EXPECT_EQ(Get_Frame_Beam_Loads(103, a), r);
    Set_Frame_Beam_Loads_Key(r, 102, b);
    EXPECT_EQ(Get_Frame_Beam_Loads(102, b), r); // r stands before fresh in the list
    Free_Frame_Beam_Loads(r);
    EXPECT_EQ(Get_Frame_Beam_Loads(102, b), fresh);
    Free_Frame_Beam_Loads(fresh);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 0);
    Frame_Beam_Loads* made = Get_Frame_Beam_Loads(102, b);
    EXPECT_EQ(made->loadcase, 102);
    EXPECT_EQ(made->beam, b);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 1);
    EXPECT_EQ(Get_Frame_Beam_Loads(0, b), nullptr);
    EXPECT_EQ(Get_Frame_Beam_Loads(102, nullptr), nullptr);

    const int k = 11 | Imperfection_Key_Bit;
    Beam_Imperfection* i = New_Imperfection();
    Set_Imperfection_Key(i, k, a);
    EXPECT_EQ(Find_Or_Create_Imperfection(k, a), i);
    Set_Imperfection_Key(i, k, b);
    EXPECT_EQ(Find_Or_Create_Imperfection(k, b), i);
    Beam_Imperfection* other = Find_Or_Create_Imperfection(k, a);
    EXPECT_NE(other, i);
    Set_Imperfection_Key(other, k, b);
    EXPECT_EQ(Find_Or_Create_Imperfection(k, b), i);
    Delete_Imperfection(i);
    EXPECT_EQ(Find_Or_Create_Imperfection(k, b), other);
    EXPECT_EQ(Count_Imperfections(), 1);
}
