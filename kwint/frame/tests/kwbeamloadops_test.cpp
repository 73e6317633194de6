// Beam loads under beam and load-case edits: the split of every picture kind at hand-computed
// points, the reversal (kinds, ordinates, positions, signs of W loads), random pictures whose
// resultant and first moment survive a split and a reversal, the hand-over to another beam,
// the copy and move into another load case, the counts and the editing from the line sheet
// with its undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwbeamloadedit.h"
#include "kwint/frame/kwbeamloadops.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinesplit.h"

namespace {

struct Pic {
    int kind, mode;
    double qa, qe, a, l, e;
};

// The force resultant, the first moment of the forces about the beam's start and the sum of the
// concentrated moments, from the pieces.
struct Resultant {
    double R = 0, S = 0, M = 0;
};

Resultant Of(const Frame_Beam_Loads* r, double L, double shift = 0) {
    Resultant out;
    if (!r) return out;
    for (const Load_Picture* p = r->pictures; p; p = p->next)
        for (const Load_Segment* s = p->segments; s; s = s->next) {
            const double x0 = s->start_distance + shift;
            if (s->piece_kind == 1) {
                out.R += s->start_ordinate;
                out.S += s->start_ordinate * x0;
                out.M += s->end_ordinate;
                continue;
            }
            const double x1 = L - s->end_distance + shift, n = x1 - x0;
            const double qa = s->start_ordinate, qe = s->end_ordinate;
            out.R += n * (qa + qe) / 2;
            out.S += n / 6 * (qa * (2 * x0 + x1) + qe * (x0 + 2 * x1));
        }
    return out;
}

std::vector<Pic> Pictures_Of(const Frame_Beam_Loads* r) {
    std::vector<Pic> out;
    for (const Load_Picture* p = r->pictures; p; p = p->next)
        out.push_back({p->kind, p->mode, p->qa, p->qe, p->a, p->l, p->e});
    return out;
}

void Expect_Pictures(const Frame_Beam_Loads* r, const std::vector<Pic>& want, const std::string& what) {
    const std::vector<Pic> got = r ? Pictures_Of(r) : std::vector<Pic>{};
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        const std::string at = what + " picture " + std::to_string(i);
        EXPECT_EQ(got[i].kind, want[i].kind) << at;
        EXPECT_EQ(got[i].mode, want[i].mode) << at;
        EXPECT_NEAR(got[i].qa, want[i].qa, 1e-12) << at;
        EXPECT_NEAR(got[i].qe, want[i].qe, 1e-12) << at;
        EXPECT_NEAR(got[i].a, want[i].a, 1e-12) << at;
        EXPECT_NEAR(got[i].l, want[i].l, 1e-12) << at;
        EXPECT_NEAR(got[i].e, want[i].e, 1e-12) << at;
    }
}

class BeamLoadOps : public BeamLoadTest {
  protected:
    void SetUp() override {
        BeamLoadTest::SetUp();
        Clear_Undo_Files();
        Reset_Beam_Load_Sheets();
        Loadcase(1);
        Loadcase(2);
        Chooser().load_image_key = 101;
    }
    void TearDown() override {
        Chooser().load_image_key = 0;
        Clear_Undo_Files();
        BeamLoadTest::TearDown();
    }
    // One picture on the record, its pieces for the length.
    static Load_Picture* Put(Frame_Beam_Loads* r, const Pic& p, double L, int direction = 1) {
        Load_Picture* q = Add_Load_Picture(r, p.kind);
        q->mode = p.mode, q->direction = direction;
        q->qa = p.qa, q->qe = p.qe, q->a = p.a, q->l = p.l, q->e = p.e;
        Calc_Load_Segments(r, L);
        return q;
    }
    static Frame_Beam_Loads* Second_Record(Model_Line* beam) {
        for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
            if (r->beam == beam) return r;
        return nullptr;
    }
};

} // namespace

// A beam of L = L1 + L2 split into a first part of L1 (the old line) and a second of L2; every
// ordinate at the split point worked out by hand from the straight lines of the load.
TEST_F(BeamLoadOps, SplitOfEveryKind) {
    struct Case {
        const char* what;
        double L1, L2;
        Pic load;
        std::vector<Pic> first, second;
    };
    const Case cases[] = {
        {"constant", 4, 6, {1, 3, 2, 0, 0, 0, 0}, {{1, 3, 2, 0, 0, 4, 0}}, {{1, 3, 2, 0, 0, 6, 0}}},
        {"right triangle qe = 6 on 6 m at 2 m: 2 at the point", 2, 4, {2, 3, 0, 6, 0, 0, 0},
         {{2, 3, 0, 2, 0, 2, 0}}, {{4, 3, 2, 6, 0, 4, 0}}},
        {"falling triangle 9 on 9 m at 3 m: 6 at the point", 3, 6, {3, 3, 9, 0, 0, 0, 0},
         {{4, 3, 9, 6, 0, 3, 0}}, {{3, 3, 6, 0, 0, 6, 0}}},
        {"trapezoid 1 .. 5 on 8 m at 2 m: 2", 2, 6, {4, 3, 1, 5, 0, 0, 0},
         {{4, 3, 1, 2, 0, 2, 0}}, {{4, 3, 2, 5, 0, 6, 0}}},
        {"partial constant a = 1, l = 4 on 6 m at 3 m", 3, 3, {5, 3, 7, 0, 1, 4, 0},
         {{5, 2, 7, 0, 1, 2, 0}}, {{5, 2, 7, 0, 0, 2, 1}}},
        {"partial wholly on the first part", 4, 6, {5, 3, 7, 0, 1, 2, 0},
         {{5, 3, 7, 0, 1, 2, 1}}, {}},
        {"partial wholly on the second part: a - L1", 4, 6, {8, 3, 1, 3, 5, 2, 0}, {},
         {{8, 3, 1, 3, 1, 2, 3}}},
        {"partial rising 0 .. 8 over 2 .. 6 of 10 m at 4 m: 4", 4, 6, {6, 3, 0, 8, 2, 4, 0},
         {{6, 2, 0, 4, 2, 2, 0}}, {{8, 2, 4, 8, 0, 2, 4}}},
        {"partial falling 8 .. 0 over 2 .. 6 of 10 m at 5 m: 2", 5, 5, {7, 3, 8, 0, 2, 4, 0},
         {{8, 2, 8, 2, 2, 3, 0}}, {{7, 2, 2, 0, 0, 1, 4}}},
        {"partial trapezoid 2 .. 6 over 1 .. 5 of 6 m at 2 m: 3", 2, 4, {8, 3, 2, 6, 1, 4, 0},
         {{8, 2, 2, 3, 1, 1, 0}}, {{8, 2, 3, 6, 0, 3, 1}}},
        {"peaked triangle 6 at 4 of 10 m at 2 m: rising 0 .. 3 and 3 .. 6, then falling", 2, 8,
         {9, 3, 6, 0, 4, 0, 0},
         {{6, 2, 0, 3, 0, 2, 0}},
         {{8, 2, 3, 6, 0, 2, 6}, {7, 3, 6, 0, 2, 6, 0}}},
        {"slab distribution 2 + 3 + 5 of 10 m at 6 m: 4 * 4/5 on the falling part", 6, 4,
         {10, 3, 4, 0, 2, 3, 0},
         {{6, 3, 0, 4, 0, 2, 4}, {5, 3, 4, 4, 2, 3, 1}, {8, 2, 4, 3.2, 5, 1, 0}},
         {{7, 2, 3.2, 0, 0, 4, 0}}},
        {"concentrated at 4 of 6 m at 3 m: at 1 on the second", 3, 3, {11, 3, 5, 2, 4, 0, 0}, {},
         {{11, 3, 5, 2, 1, 0, 2}}},
        {"concentrated at 2 of 6 m at 3 m: stays", 3, 3, {11, 3, 5, 2, 2, 0, 0},
         {{11, 3, 5, 2, 2, 0, 1}}, {}},
        {"tangential load on both parts", 4, 6, {12, 3, 3, 0, 0, 0, 0}, {{12, 3, 3, 0, 0, 4, 0}},
         {{12, 3, 3, 0, 0, 6, 0}}},
    };
    for (const Case& c : cases) {
        Free_All_Frame_Beam_Loads();
        Model_Line* first = Beam(0, 0, c.L1, 0);
        Model_Line* second = Beam(c.L1, 0, c.L1 + c.L2, 0);
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, first);
        Put(r, c.load, c.L1 + c.L2);
        Split_Beam_Loads(first, second);
        // A second part that received nothing keeps no record.
        Frame_Beam_Loads* n = Second_Record(second);
        ASSERT_EQ(Count_Frame_Beam_Loads(), c.second.empty() ? 1 : 2) << c.what;
        if (n) {
            EXPECT_EQ(n->loadcase, 101) << c.what;
        }
        Expect_Pictures(r, c.first, std::string(c.what) + ", first part");
        Expect_Pictures(n, c.second, std::string(c.what) + ", second part");
    }
}

// The kind-13 load and the special loads go to both parts as they are; a load of type W keeps
// its type; nothing happens when a part has no length.
TEST_F(BeamLoadOps, SplitCopiesTheSpecialLoadsAndTheZDependentLoad) {
    Model_Line* first = Beam(0, 0, 0, 3);
    Model_Line* second = Beam(0, 3, 0, 5);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(102, first);
    r->self_weight = 1, r->density = 25, r->temperature = 1, r->to = 10, r->tu = -10;
    r->height_source = 2, r->height = 0.4;
    Put(r, {13, 2, 1, 3, 0, 0, 5}, 5);
    Put(r, {1, 3, -2, 0, 0, 0, 0}, 5, 3);
    Split_Beam_Loads(first, second);
    Frame_Beam_Loads* n = Second_Record(second);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->loadcase, 102);
    EXPECT_EQ(n->self_weight, 1);
    EXPECT_EQ(n->density, 25);
    EXPECT_EQ(n->temperature, 1);
    EXPECT_EQ(n->to, 10);
    EXPECT_EQ(n->tu, -10);
    EXPECT_EQ(n->height_source, 2);
    EXPECT_EQ(n->height, 0.4);
    ASSERT_EQ(n->picture_count, 2);
    EXPECT_EQ(n->pictures->kind, 13);
    EXPECT_EQ(n->pictures->mode, 2);
    EXPECT_EQ(n->pictures->a, 0);
    EXPECT_EQ(n->pictures->e, 5);
    EXPECT_EQ(n->pictures->next->direction, 3);
    EXPECT_EQ(r->picture_count, 2);
    // The Z-dependent load lies on z 3 .. 5 of the second part: 1 + 2/5 * 3 = 2.2 up to 3.
    const Load_Segment* s = n->pictures->segments;
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->start_ordinate, 2.2, 1e-12);
    EXPECT_NEAR(s->end_ordinate, 3, 1e-12);
    Model_Line* point = Beam(0, 5, 0, 5);
    Split_Beam_Loads(second, point);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 2);
}

// Reversal on a 10 m beam by hand: triangles turn, a and e and the derived position swap, W
// loads change sign (the moment of kind 11 keeps it), to and tu change places.
TEST_F(BeamLoadOps, ReversalOfEveryKind) {
    struct Case {
        const char* what;
        int direction;
        Pic load, want;
    };
    const Case cases[] = {
        {"constant", 1, {1, 3, 2, 0, 0, 0, 0}, {1, 3, 2, 2, 0, 10, 0}},
        {"constant W", 3, {1, 3, 2, 0, 0, 0, 0}, {1, 3, -2, -2, 0, 10, 0}},
        {"rising becomes falling", 1, {2, 3, 0, 6, 0, 0, 0}, {3, 3, 6, 6, 0, 10, 0}},
        {"falling becomes rising", 2, {3, 3, 4, 0, 0, 0, 0}, {2, 3, 4, 4, 0, 10, 0}},
        {"trapezoid", 1, {4, 3, 1, 5, 0, 0, 0}, {4, 3, 5, 1, 0, 10, 0}},
        {"trapezoid W", 3, {4, 3, 1, 5, 0, 0, 0}, {4, 3, -5, -1, 0, 10, 0}},
        {"partial, e derived becomes a derived", 1, {5, 3, 2, 0, 1, 3, 0}, {5, 1, 2, 2, 6, 3, 1}},
        {"partial rising, l derived", 1, {6, 2, 0, 3, 2, 0, 5}, {7, 2, 3, 3, 5, 3, 2}},
        {"partial trapezoid W", 3, {8, 1, 1, 2, 0, 4, 1}, {8, 3, -2, -1, 1, 4, 5}},
        {"peaked triangle W", 3, {9, 3, 6, 0, 4, 0, 0}, {9, 1, -6, 0, 6, 0, 4}},
        {"slab distribution", 1, {10, 3, 3, 0, 2, 5, 0}, {10, 1, 3, 0, 3, 5, 2}},
        {"concentrated W: the force turns, the moment stays", 3, {11, 3, 5, 2, 3, 0, 0},
         {11, 1, -5, 2, 7, 0, 3}},
        {"concentrated G", 1, {11, 3, 5, 2, 3, 0, 0}, {11, 1, 5, 2, 7, 0, 3}},
    };
    Model_Line* beam = Beam(0, 0, 10, 0);
    for (const Case& c : cases) {
        Free_All_Frame_Beam_Loads();
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, beam);
        r->to = 4, r->tu = -1;
        Put(r, c.load, 10, c.direction);
        Reverse_Beam_Loads(beam);
        Expect_Pictures(r, {c.want}, c.what);
        EXPECT_EQ(r->to, -1) << c.what;
        EXPECT_EQ(r->tu, 4) << c.what;
    }
    // The Z-dependent load keeps z1 and z2 and changes the sign of both ordinates.
    Free_All_Frame_Beam_Loads();
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, beam);
    Put(r, {13, 1, 1, 3, -2, 0, 4}, 10);
    Reverse_Frame_Beam_Loads(r);
    Expect_Pictures(r, {{13, 1, -1, -3, -2, 0, 4}}, "Z-dependent");
}

// Random pictures of kinds 1 to 11 on a beam of random length: reversing twice gives back the
// kind, the ordinates the kind uses, the positions and the mode; once reversed the resultant
// stays (W: changes sign) and its first moment about the start becomes R L - S; a split at a
// random point keeps the resultant and the first moment of the two parts together.
TEST_F(BeamLoadOps, RandomPicturesReversedAndSplit) {
    std::mt19937 random(168);
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    for (int round = 0; round < 300; ++round) {
        Free_All_Frame_Beam_Loads();
        const int kind = 1 + int(random() % 11);
        const int direction = 1 + int(random() % 3);
        const double L = uniform(1, 12);
        Pic p{kind, 3, uniform(-5, 5), uniform(-5, 5), 0, 0, 0};
        if ((kind >= 5 && kind <= 8) || kind == 10) {
            p.a = uniform(0, 0.4) * L, p.l = uniform(0.1, 0.5) * L;
            p.e = L - p.a - p.l;
            p.mode = 1 + int(random() % 3);
        } else if (kind == 9 || kind == 11) {
            p.a = uniform(0.05, 0.95) * L, p.e = L - p.a;
            p.mode = random() % 2 ? 1 : 3;
        }
        const std::string what = "round " + std::to_string(round) + " kind " + std::to_string(kind);
        const double L1 = uniform(0.1, 0.9) * L, L2 = L - L1;
        Model_Line* whole_beam = Beam(0, 1, L, 1);
        Model_Line* first = Beam(0, 0, L1, 0);
        Model_Line* second = Beam(L1, 0, L, 0);
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, whole_beam);
        Load_Picture* q = Put(r, p, L, direction);
        const Pic before{q->kind, q->mode, q->qa, q->qe, q->a, q->l, q->e};
        const Resultant whole = Of(r, L);

        Reverse_Frame_Beam_Loads(r);
        const Resultant turned = Of(r, L);
        const double sign = direction == 3 ? -1 : 1;
        EXPECT_NEAR(turned.R, sign * whole.R, 1e-9) << what;
        EXPECT_NEAR(turned.S, sign * (whole.R * L - whole.S), 1e-9) << what;
        EXPECT_NEAR(turned.M, whole.M, 1e-9) << what;
        Reverse_Frame_Beam_Loads(r);
        EXPECT_EQ(q->kind, before.kind) << what;
        EXPECT_EQ(q->mode, before.mode) << what;
        EXPECT_NEAR(q->a, before.a, 1e-9) << what;
        EXPECT_NEAR(q->l, before.l, 1e-9) << what;
        EXPECT_NEAR(q->e, before.e, 1e-9) << what;
        const bool uses_qa = kind != 2 && kind != 6, uses_qe = kind == 2 || kind == 4 ||
                                                              kind == 6 || kind == 8 || kind == 11;
        if (uses_qa) {
            EXPECT_NEAR(q->qa, before.qa, 1e-12) << what;
        }
        if (uses_qe) {
            EXPECT_NEAR(q->qe, before.qe, 1e-12) << what;
        }

        Set_Frame_Beam_Loads_Key(r, r->loadcase, first); // the whole beam split into two
        Split_Beam_Loads(first, second);
        const Resultant one = Of(r, L1), two = Of(Second_Record(second), L2, L1);
        EXPECT_NEAR(one.R + two.R, whole.R, 1e-9) << what;
        EXPECT_NEAR(one.S + two.S, whole.S, 1e-9) << what;
        EXPECT_NEAR(one.M + two.M, whole.M, 1e-9) << what;
    }
}

// Handed to another beam: the pieces for the new length, or turned over; a record of the same
// load case there takes the loads in.
TEST_F(BeamLoadOps, HandedToAnotherBeam) {
    Model_Line* old_beam = Beam(0, 0, 4, 0);
    Model_Line* longer = Beam(0, 1, 8, 1);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, old_beam);
    Put(r, {5, 3, 2, 0, 1, 2, 0}, 4);
    Frame_Beam_Loads* s = Get_Frame_Beam_Loads(102, old_beam);
    s->self_weight = 1, s->density = 10;
    Move_Beam_Loads_To_Beam(old_beam, longer, 0);
    EXPECT_EQ(r->beam, longer);
    EXPECT_EQ(s->beam, longer);
    EXPECT_DOUBLE_EQ(r->pictures->e, 5); // 8 - 1 - 2
    EXPECT_EQ(Beam_Has_Loads(old_beam), 0);
    EXPECT_EQ(Count_Beam_Load_Records_Of_Beam(longer), 2);
    Model_Line* other = Beam(0, 2, 8, 2);
    Frame_Beam_Loads* there = Get_Frame_Beam_Loads(101, other);
    Put(there, {1, 3, 1, 0, 0, 0, 0}, 8);
    Move_Beam_Loads_To_Beam(longer, other, 1);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 2);
    EXPECT_EQ(Get_Frame_Beam_Loads(101, other), there);
    ASSERT_EQ(there->picture_count, 2);
    EXPECT_EQ(there->pictures->next->kind, 5);
    EXPECT_DOUBLE_EQ(there->pictures->next->a, 5); // turned over: 8 - 1 - 2
    EXPECT_NE(there->pictures->next->segments, nullptr);
    EXPECT_EQ(Count_Beam_Load_Records_Of_Loadcase(101), 1);
    EXPECT_EQ(Count_Beam_Load_Records_Of_Loadcase(102), 1);
    Delete_Beam_Loads_Of_Beam(other);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 0);
}

// Copy with the factor 2 doubles the ordinates in the target; moving a group keeps the record
// of a beam that has self weight, moving the special loads of a record with pictures keeps it
// with its flags cleared, a record left with nothing goes.
TEST_F(BeamLoadOps, CopiedAndMovedIntoAnotherLoadCase) {
    Model_Line* a = Beam(0, 0, 4, 0);
    Model_Line* b = Beam(4, 0, 8, 0);
    Frame_Beam_Loads* ra = Get_Frame_Beam_Loads(101, a);
    Put(ra, {4, 3, 1, 3, 0, 0, 0}, 4);
    ra->self_weight = 1, ra->density = 25;
    Frame_Beam_Loads* rb = Get_Frame_Beam_Loads(101, b);
    Put(rb, {1, 3, 2, 0, 0, 0, 0}, 4);
    rb->temperature = 1, rb->to = 5, rb->tu = -5;
    Select_Beam_Loads(ra, 0);
    Select_Beam_Loads(rb, 0);
    Select_Beam_Loads(rb, 1);
    Copy_Selected_Beam_Loads(101, 102, 0, 2.0);
    Frame_Beam_Loads* ta = Get_Frame_Beam_Loads(102, a);
    Frame_Beam_Loads* tb = Get_Frame_Beam_Loads(102, b);
    Expect_Pictures(ta, {{4, 3, 2, 6, 0, 4, 0}}, "copy on a");
    EXPECT_NE(ta->pictures->segments, nullptr);
    EXPECT_EQ(ta->self_weight, 0); // only the group was selected on a
    EXPECT_EQ(tb->temperature, 1);
    EXPECT_EQ(tb->to, 10);
    EXPECT_EQ(tb->tu, -10);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 4);

    Copy_Selected_Beam_Loads(101, 102, 1, 1.0);
    EXPECT_EQ(ra->pictures, nullptr); // the group moved, the self weight kept
    EXPECT_EQ(ra->self_weight, 1);
    EXPECT_EQ(ra->density, 25);
    // rb: the group moved away first, the special loads then left nothing: freed.
    EXPECT_EQ(Count_Beam_Load_Records_Of_Beam(b), 1);
    EXPECT_EQ(tb->picture_count, 2);
    EXPECT_EQ(tb->to, 15);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 0);
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 0);

    // The special loads of a record that keeps its pictures: flags and values cleared.
    Frame_Beam_Loads* rc = Get_Frame_Beam_Loads(101, b);
    Put(rc, {1, 3, 1, 0, 0, 0, 0}, 4);
    rc->temperature = 1, rc->to = 3;
    Select_Beam_Loads(rc, 1);
    Copy_Selected_Beam_Loads(101, 102, 1, 1.0);
    EXPECT_EQ(Get_Frame_Beam_Loads(101, b), rc);
    EXPECT_EQ(rc->temperature, 0);
    EXPECT_EQ(rc->to, 0);
    EXPECT_EQ(rc->picture_count, 1);
    EXPECT_EQ(tb->to, 18);
}

// A load case removed from the load model takes its records at the next preparation.
TEST_F(BeamLoadOps, RecordsOfADeletedLoadCaseGo) {
    Model_Line* a = Beam(0, 0, 4, 0);
    Put(Get_Frame_Beam_Loads(101, a), {1, 3, 1, 0, 0, 0, 0}, 4);
    Put(Get_Frame_Beam_Loads(102, a), {1, 3, 1, 0, 0, 0, 0}, 4);
    Einw_Remove_Lastfall(static_cast<EditorLastfall*>(Einw_Record_Of_Id(1, 102)));
    EXPECT_EQ(Count_Frame_Beam_Loads(), 2);
    Prepare_Loadcases();
    ASSERT_EQ(Count_Frame_Beam_Loads(), 1);
    EXPECT_EQ(First_Frame_Beam_Loads()->loadcase, 101);
}

// From the line sheet: cancelled, the record made for it goes and the undo step is dropped;
// confirmed, the record keeps the temperature under one undo step.
TEST_F(BeamLoadOps, EditedFromTheLineSheetUnderOneUndoStep) {
    Model_Line* a = Beam(0, 0, 4, 0);
    const int stored = Undo_State().stored;
    const std::string sheet = "sheet Eigengewicht und Temperatur\n";
    Script(sheet + "click \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Beam_Load_Object(a, 1), 0);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 0);
    EXPECT_EQ(Undo_State().stored, stored);
    Script(sheet + "click \"Temperaturbelastung\"\n" + sheet + "click \"OK\"\n");
    EXPECT_EQ(Edit_Beam_Load_Object(a, 1), 1);
    ASSERT_EQ(Count_Frame_Beam_Loads(), 1);
    EXPECT_EQ(First_Frame_Beam_Loads()->temperature, 1);
    EXPECT_EQ(Undo_State().stored, stored + 1);
}

// Turning a line round in the frame class takes its loads along: the rising triangle becomes a
// falling one, the temperatures change sides.
TEST_F(BeamLoadOps, ReversingTheLineTurnsItsLoads) {
    Model_Line* beam = Beam(0, 0, 6, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, beam);
    r->to = 3;
    Put(r, {2, 3, 0, 6, 0, 0, 0}, 6);
    Reverse_Line(beam);
    Expect_Pictures(r, {{3, 3, 6, 6, 0, 6, 0}}, "after the line's reversal");
    EXPECT_EQ(r->tu, 3);
    EXPECT_EQ(r->to, 0);
}

// A 10 m beam split at 40 % by the line operation: a concentrated load at 5 m goes to the second
// part at 1 m, one at 3 m stays where it was; a constant load lies on both parts.
TEST_F(BeamLoadOps, TheLineSplitAtFortyPercent) {
    Model_Line* beam = Beam(0, 0, 10, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, beam);
    Put(r, {11, 3, 2, 0, 5, 0, 0}, 10);
    Put(r, {11, 3, 1, 0, 3, 0, 0}, 10);
    Put(r, {1, 3, 4, 0, 0, 0, 0}, 10);
    Model_Point* at = Point(4, 0, 0);
    ASSERT_EQ(Split_Lines_At_Point(beam, at, -1, nullptr), 1);
    ASSERT_NE(beam->next, nullptr);
    Model_Line* piece = beam->next;
    EXPECT_DOUBLE_EQ(Get_Line_Length(beam), 4);
    EXPECT_DOUBLE_EQ(Get_Line_Length(piece), 6);
    Expect_Pictures(r, {{11, 3, 1, 0, 3, 0, 1}, {1, 3, 4, 0, 0, 4, 0}}, "first part");
    Expect_Pictures(Second_Record(piece), {{11, 3, 2, 0, 1, 0, 5}, {1, 3, 4, 0, 0, 6, 0}},
                    "second part");
}
