// Checks of frame beams: the admissibility of sections in one table (negative parts and
// unknown profiles included), the messages of a beam with its free length,
// the note on two steel codes and its switches; and the beams of the frame lines through the
// line operations: a new line's record, the duplicate, the split and the reversal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/frame/kwframecheck.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/frame/tests/frame_fixture.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinesplit.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/members/qimport.h"

using frametest::Typified;

namespace {

// Takes the section by value, so a shared base such as steel_i stays as it is. With haunched set
// the end values count as well as the start values.
Frame_Section Haunched(Frame_Section s) {
    s.haunched = 1;
    return s;
}

// One row of the table: what labels a failure, finding is the expected return value. 0 means
// admissible; each row that expects 2 is a haunched section with a bad value at its end.
struct Finding_Case {
    const char* what;
    Frame_Section section;
    int finding;
};

// change is a plain function pointer, so only lambdas without a capture can be passed. Whatever
// they use besides the section must therefore have static storage.
Frame_Section With(Frame_Section s, void (*change)(Frame_Section&)) {
    change(s);
    return s;
}

TEST(FrameBeamFinding, TheAdmissibilityTable) {
    // Static because the captureless lambdas below take the addresses of these objects. none keeps
    // kind 0, an import of neither kind.
    static QImport thin{}, thick{}, none{};
    thin.kind = 1, thick.kind = 2;
    const Frame_Section steel_i =
        Typified(1, 2, {{0, 30}, {1, 15}, {2, 12}, {3, 1}, {4, 1}, {5, 1}});
    // In the rows on thick flanges each entered dimension is positive and only the remainder is
    // not: 30 - 2 * 20 = -10 for shape 0, 10 - 2 * 6 = -2 for shape 6, 10 - 12 = -2 for the timber
    // T.
    const Finding_Case cases[] = {
        {"a new section: profile IPE300", Frame_Section(), 0},
        {"steel shape 2, end d5 0", Haunched(With(steel_i, [](Frame_Section& s) { s.end[5] = 0; })),
         2},
        {"steel shape 0, d0 0 at both ends: the start stops the group",
         Haunched(Typified(1, 0, {{1, 10}, {3, 1}, {4, 1}})), 1},
        {"steel shape 2, start d0 0 and end d2 0: the shape group replaces",
         Haunched(With(steel_i, [](Frame_Section& s) { s.start[0] = 0, s.end[2] = 0; })), 2},
        {"steel pipe", Typified(1, 7, {{0, 20}, {3, 1}}), 0},
        {"steel pipe without a wall", Typified(1, 7, {{0, 20}}), 1},
        {"steel round bar", Typified(1, 9, {{3, 2}}), 0},
        {"steel shape 10", Typified(1, 10, {{0, 2}}), 1},
        {"steel imported thin-walled",
         With(Frame_Section(), [](Frame_Section& s) { s.section_source = 2, s.imported = &thin; }),
         0},
        {"steel imported thick-walled",
         With(Frame_Section(), [](Frame_Section& s) { s.section_source = 2, s.imported = &thick; }),
         1},
        {"concrete ring d1 = d6", Typified(2, 3, {{1, 10}, {6, 10}}), 1},
        {"concrete circle d6 = 0", Typified(2, 3, {{1, 10}}), 0},
        {"concrete ring d6 < 0", Typified(2, 3, {{1, 10}, {6, -1}}), 1},
        {"concrete T", Typified(2, 1, {{0, 50}, {1, 100}, {6, 15}, {2, 30}}), 0},
        {"concrete values entered, end I 0",
         Haunched(With(Typified(2, 0, {}),
                       [](Frame_Section& s) {
                           // Index 9 is the area and index 10 the moment of inertia. The start is
                           // complete, so the 2 can only come from the zero at the end.
                           s.section_source = 3, s.start[9] = s.start[10] = 1, s.end[9] = 1,
                           s.end[10] = 0;
                       })),
         2},
        {"concrete profile",
         With(Typified(2, 0, {}), [](Frame_Section& s) { s.section_source = 0; }), 1},
        {"timber profile", With(Typified(0, 0, {}), [](Frame_Section& s) { s.section_source = 0; }),
         1},
        {"timber rectangle", Typified(0, 0, {{0, 20}, {1, 10}}), 0},
        {"timber circle", Typified(0, 3, {{0, 20}}), 0},
        {"timber imported thick-walled",
         With(Typified(0, 0, {}),
              [](Frame_Section& s) { s.section_source = 2, s.imported = &thick; }),
         0},
        {"timber imported thin-walled",
         With(Typified(0, 0, {}),
              [](Frame_Section& s) { s.section_source = 2, s.imported = &thin; }),
         1},
        {"other material imported without kind",
         With(Typified(3, 0, {}),
              [](Frame_Section& s) { s.section_source = 2, s.imported = &none; }),
         1},
        {"other material values, E 0",
         With(Typified(3, 0, {}),
              [](Frame_Section& s) {
                  // The next row differs only in keeping its E-modulus and expects 0, so the zero
                  // modulus alone causes the finding. Setting the start values is enough because
                  // the section is not haunched.
                  s.section_source = 3, s.start[9] = s.start[10] = 1, s.e_modulus = 0;
              }),
         1},
        {"other material values",
         With(Typified(3, 0, {}),
              [](Frame_Section& s) { s.section_source = 3, s.start[9] = s.start[10] = 1; }),
         0},
        {"material kind 4", With(Frame_Section(), [](Frame_Section& s) { s.material_kind = 4; }),
         1},
        // Flanges thicker than the height leave a negative web.
        {"steel shape 0, flanges 2 x 20 in a height of 30",
         Typified(1, 0, {{0, 30}, {1, 10}, {3, 1}, {4, 20}}), 1},
        {"steel shape 6, flanges wider than the width",
         Typified(1, 6, {{0, 30}, {1, 10}, {3, 1}, {4, 6}}), 1},
        {"timber T, flange thicker than the height",
         Typified(0, 1, {{0, 10}, {1, 30}, {6, 12}, {2, 8}}), 1},
        {"concrete I, flanges through the web, haunched end",
         Haunched(With(Typified(2, 2, {{0, 50}, {1, 30}, {2, 30}, {6, 10}, {7, 10}, {8, 10}}),
                       [](Frame_Section& s) { s.end[0] = 15; })),
         2},
        // A profile the table does not know has A = I = 0.
        {"steel profile without values",
         With(Frame_Section(), [](Frame_Section& s) { s.start[9] = s.start[10] = 0; }), 1},
    };
    for (const Finding_Case& c : cases)
        EXPECT_EQ(Frame_Section_Finding(&c.section), c.finding) << c.what;
}

// The free length is the beam length less both eccentricities: 2 - 0.5 - 0.5 = 1 passes, 2 - 1 - 1
// = 0 is already reported. The return value counts the messages, and y may be null.
TEST(FrameBeamFinding, MessagesOfOneBeamWithTheFreeLength) {
    Frame_Section s;
    EXPECT_EQ(Check_Frame_Beam_Values(3, 2.0, &s, -1, nullptr), 0);
    s.ecc_start = s.ecc_end = 0.5;
    EXPECT_EQ(Check_Frame_Beam_Values(3, 2.0, &s, -1, nullptr), 0);
    s.ecc_start = s.ecc_end = 1.0;
    int y = 100;
    EXPECT_EQ(Check_Frame_Beam_Values(3, 2.0, &s, -1, &y), 1);
    EXPECT_EQ(y, 115);
    // An area of 0 makes the section itself inadmissible, in addition to the missing free length.
    // Two messages move y by 2 * 15, from 115 to 145.
    s.start[9] = 0;
    EXPECT_EQ(Check_Frame_Beam_Values(3, 2.0, &s, -1, &y), 2);
    EXPECT_EQ(y, 145);
}

class FrameLines : public LineTest {
  protected:
    // The fixture owns these. Nchw_Free_All must not delete them, since TearDown does so after it.
    std::vector<Nchw_Type*> types;
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        Nchw_Free_All();
    }
    // The list of checks is emptied before its types are deleted, so that it never refers to freed
    // objects. The base class comes last, the reverse of SetUp.
    void TearDown() override {
        Nchw_Free_All();
        for (Nchw_Type* t : types)
            delete t;
        LineTest::TearDown();
    }
    // The number is taken after the push, so the first check gets 1. It follows the size of types
    // and does not restart after Nchw_Free_All within a test.
    void Verification(int kind) {
        types.push_back(new Nchw_Type{});
        types.back()->id = kind;
        Nchw_Create_Nachweis(int(types.size()), "", types.back());
    }
    int Notes() const {
        const std::string log = Log();
        int n = 0;
        for (size_t at = log.find("DIN 18800 und EC3"); at != std::string::npos;
             at = log.find("DIN 18800 und EC3", at + 1))
            ++n;
        return n;
    }
};

// Kind 12 alone switches on DIN 18800 and gives no note; the note needs an EC3 check beside it.
// Kinds 212 and 224 are added together, so the test does not show which of them sets which switch.
TEST_F(FrameLines, TheNoteOnTwoSteelCodesAndTheSwitches) {
    Verification(12);
    Warn_DIN18800_EC3();
    EXPECT_EQ(Notes(), 0);
    EXPECT_EQ(Frame_Checks_DIN18800(), 1);
    EXPECT_EQ(Frame_Checks_EC3(), 0);
    EXPECT_EQ(Frame_Checks_Timber(), 0);
    Verification(212);
    Verification(224);
    Warn_DIN18800_EC3();
    EXPECT_EQ(Notes(), 1);
    // The log holds the box in UTF-8: the byte 0xC0 of code page 850 is U+2514.
    EXPECT_NE(Log().find("Schnittgr\xC3\xB6\xC3\x9F"
                         "enermittlung | mit \xE2\x94\x94(M,EMod) = 1.0!"),
              std::string::npos)
        << Log();
    EXPECT_EQ(Frame_Checks_EC3(), 1);
    EXPECT_EQ(Frame_Checks_Timber(), 1);
    Nchw_Free_All();
    Warn_DIN18800_EC3();
    EXPECT_EQ(Frame_Checks_DIN18800() + Frame_Checks_EC3() + Frame_Checks_Timber(), 0);
}

TEST_F(FrameLines, EveryBeamCarriesItsSectionThroughDuplicateSplitAndReverse) {
    Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
    ASSERT_NE(l->section, nullptr);
    // The profile name is padded with blanks, and the comparison includes them.
    EXPECT_STREQ(l->section->profile, "IPE300                   ");
    Frame_Section& s = *l->section;
    s = Typified(0, 0, {{0, 40}, {1, 10}});
    s.haunched = 1, s.end[0] = 20, s.hinges = 3, s.ecc_start = 0.1, s.ecc_end = 0.2;
    Model_Line* d = Duplicate_Line(l);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->section, nullptr);
    // The duplicate needs a record of its own: d is deleted next, while l->section is still used
    // through s.
    ASSERT_NE(d->section, l->section);
    EXPECT_EQ(d->section->end[0], 20);
    EXPECT_EQ(d->section->hinges, 3);
    Delete_Line(d);
    // Split at 1 m: the piece from 1 to 4 m.
    Model_Point* p = Point(1, 0, 0);
    ASSERT_EQ(Split_Lines_At_Point(l, p, -1, nullptr), 1);
    ASSERT_EQ(Count_Lines(), 2);
    Model_Line* piece = l->next;
    ASSERT_NE(piece->section, nullptr);
    EXPECT_NEAR(Get_Line_Length(l), 1, 1e-12);
    // The height runs linearly from 40 to 20 over 4 m, so at 1 m it is 40 - 20 * 1 / 4 = 35. Both
    // pieces must meet with this value.
    EXPECT_EQ(l->section->end[0], 35);
    EXPECT_EQ(piece->section->start[0], 35);
    EXPECT_EQ(piece->section->end[0], 20);
    // Hinge code 3 is 1 for the start plus 2 for the end. Each piece keeps the hinge of its outer
    // end, and the cut itself gets none.
    EXPECT_EQ(l->section->hinges, 1);
    EXPECT_EQ(piece->section->hinges, 2);
    EXPECT_EQ(piece->section->ecc_end, 0.2);
    // Reversing swaps all the values of the two ends, so the end hinge 2 becomes the start hinge
    // 1.
    Reverse_Line(piece);
    EXPECT_EQ(piece->section->hinges, 1);
    EXPECT_EQ(piece->section->start[0], 20);
    EXPECT_EQ(piece->section->ecc_start, 0.2);
    // The check of the data state: the piece of 3 m with 0.2 m off is fine; 2.9 m off is not.
    int y = 0;
    EXPECT_EQ(Check_Frame_Line_Materials(-1, &y), 0);
    EXPECT_EQ(y, 20);
    // The reversed piece still has 0.2 m off at its start, so 3 - 0.2 - 2.9 = -0.1 m is left. The
    // 2.9 m alone would still fit.
    piece->section->ecc_end = 2.9;
    y = 0;
    EXPECT_EQ(Check_Frame_Line_Materials(-1, &y), 1);
    // y ends at 20 with the finding as well as without it.
    EXPECT_EQ(y, 20);
}

// Two beams in one line through a point become one only when their sections allow it: an
// eccentricity of the second keeps them apart.
TEST_F(FrameLines, MergingBeamsAskTheirSections) {
    Model_Point* m = Point(2, 0, 0);
    Model_Line* a = Line(Point(0, 0, 0), m);
    Model_Line* b = Line(m, Point(5, 0, 0));
    // The eccentricity sits at the far end, not at the shared point, and still prevents the merge.
    b->section->ecc_end = 0.25;
    EXPECT_EQ(Merge_Lines_At_Point(m), 0);
    EXPECT_EQ(Count_Lines(), 2);
    b->section->ecc_end = 0;
    EXPECT_EQ(Merge_Lines_At_Point(m), 1);
    ASSERT_EQ(Count_Lines(), 1);
    // The first beam survives with 2 + 3 = 5 m. b is gone after the merge and must not be used any
    // more.
    EXPECT_NEAR(Get_Line_Length(a), 5, 1e-12);
    EXPECT_NE(a->section, nullptr);
}

} // namespace

namespace {

// The save refreshes the concrete values of the frame beams from their class.
TEST_F(FrameLines, TheSaveRefreshesTheConcreteOfTheBeams) {
    Model_Line* l = Line(Point(0, 0, 0), Point(3, 0, 0));
    l->section->material_kind = 2, l->section->concrete_class = 8;
    // Deliberately wrong values, so that a refresh that leaves one of them alone is noticed.
    l->section->e_modulus = 1, l->section->poisson = 0.5, l->section->alpha_t = 7;
    Frame_Section expected = *l->section;
    // The copy took over the pointer of the line's section; clearing it leaves that section as the
    // only one of the two that refers to the import.
    expected.imported = nullptr;
    Update_Concrete_Values(&expected);
    // Guards the comparison below: if Update_Concrete_Values did nothing, both moduli could stay
    // at 1 and still agree.
    ASSERT_GT(expected.e_modulus, 1000);
    Refresh_Beam_Materials();
    EXPECT_EQ(l->section->e_modulus, expected.e_modulus);
    EXPECT_EQ(l->section->poisson, 0.2);
    EXPECT_EQ(l->section->alpha_t, 1.0);
}

} // namespace
