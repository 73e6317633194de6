// The frame section record: a new record written and read back, old format levels, the steel
// grade of a user slot, a damaged record among good ones, use counts of imported sections,
// copy, compare, split and reverse, the queries and the named data sets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/frame/kwframeval.h"
#include "kwint/frame/tests/frame_fixture.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/core.h"

using frametest::Holding;
using frametest::Typified;
using frametest::Written;

namespace {

// Records are compared as whole strings, so this hands back just what the writer put out. The
// expectation on the return value does not abort: after a failed write the caller still gets
// whatever text there is.
std::string Record(const Frame_Section& s, int running) {
    return Written([&](FILE* f) { EXPECT_EQ(Write_Frame_Material(&s, running, f), 1); });
}

// A level-L record of the old shape: line 1, line 2, both blocks and line 5 as long as the
// level has it.
std::string Old_Record(int level, int running, const char* ints, const char* line5) {
    // Both blocks are consistent rectangles 10 wide: for 40 high A = 400, I = 10 x 40^3 / 12 =
    // 53333.333, W = 10 x 40^2 / 6 = 2666.667 and half the height 20; for 20 high 200, 6666.667,
    // 666.667 and 10. As the end differs from the start, a test can tell whether the reader kept
    // the end block or overwrote it.
    return std::to_string(level) + " " + std::to_string(running) + " " + ints +
           "\n1600 1.1 210000 0.3 1.2 30 15 0.71 1.07 0\n"
           "40 10 0 0 0 0 0 0 0 400 53333.333 2666.667 2666.667 0 20\n"
           "20 10 0 0 0 0 0 0 0 200 6666.667 666.667 666.667 0 10\n" +
           line5 + "\n";
}

// Reads a default record back and then writes it again. The reader changes two things on the way,
// the steel checks and the end block, so both are put back before the texts are compared.
TEST(FrameSectionFile, ANewRecordComesBackWithUpgradedChecksAndEqualBlocks) {
    Frame_Section s;
    Set_Timber_Din_Defaults(&s), Set_Timber_Ec5_Defaults(&s);
    s.end[0] = 99; // not haunched: the reader makes the end a copy of the start
    const std::string text = Record(s, 4);
    // With position 0 as the limit, rfind answers 0 just for a text that begins with the pattern.
    // The head holds level 9 and running number 4 first; the 68 before the profile name is the
    // character code of the series 'D' checked below.
    EXPECT_EQ(text.rfind("9 4 1 0 1 1 0 8 0 0 0 0 1 1 0 68 \xAEIPE300\xAF\n", 0), 0u) << text;
    FILE* f = Holding(text);
    int running = 0;
    Frame_Section* r = Read_Frame_Material(&running, f);
    std::fclose(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(running, 4);
    // 4096 + 8192 + 32768 = 45056 is added to the stored 509, which gives 45565.
    EXPECT_EQ(r->steel_checks, 45565); // 509 with bits 12, 13 and 15
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(r->end[i], r->start[i]) << i;
    // The file holds the bare name between its marks; the reader pads it with blanks to 25
    // characters.
    EXPECT_STREQ(r->profile, "IPE300                   ");
    EXPECT_EQ(r->series, 'D');
    // The upgraded value would be written as 45565 and break the text comparison, so the stored
    // one goes back first.
    r->steel_checks = s.steel_checks;
    Copy_Frame_Section(&s, r, 1); // blocks back as written, the rest must already agree
    r->end[0] = 99;
    EXPECT_EQ(Record(*r, 4), text);
    Free_Frame_Section(r);
}

// Comparing the two written texts covers what the writer puts out without a check per field. A
// field dropped by both writer and reader would leave the texts equal, which is why some values
// are also checked one by one.
TEST(FrameSectionFile, EveryFieldRoundTripsAtLevelNine) {
    // The section is of timber, yet steel, concrete and buckling values are set as well: the
    // record carries them whatever the material, and they have to survive the trip.
    Frame_Section s = Typified(0, 2, {{0, 40}, {1, 20}, {2, 18}, {6, 5}, {7, 6}, {8, 8}});
    // The haunch has to be set for end[0] = 30 to survive; without it the reader would replace the
    // end block by the start block with its 40.
    s.haunched = 1, s.end[0] = 30, s.timber_kind = 2, s.timber_class = 3, s.moisture = 2;
    s.udef_grade = 1, s.steel_grade = 7, s.concrete_class = 4, s.steel_shape = 5,
    s.concrete_shape = 2;
    s.bending_axis = 2, s.shape0_option = 0, s.hinges = 3, s.compression_failure = 1,
    s.tension_failure = 1;
    // These steel checks come back unchanged, unlike the 509 of a default section, which the
    // reader raises by further bits. The equal texts below depend on that.
    s.din88_checks = 5, s.steel_checks = 0x1000 | 0x4000, s.utilisation = 0.8, s.ecc_start = 0.25;
    s.ecc_end = 0.5, s.bedding = 30000, s.height_start = 40, s.height_end = 30,
    s.bearing_width = 0.6;
    s.din88_omega = 1.5, s.concrete_density = 1800, s.gamma_m_e = 1.2, s.e_modulus = 11000,
    s.poisson = 690;
    s.alpha_t = 0.5, s.series = 'K',
    std::snprintf(s.profile, sizeof s.profile, "%-25s", "RO 100x5");
    s.buckling_in = 1, s.reference_in = 3, s.beta_in = 0.7, s.length_in = 4.5;
    s.buckling_out = 1, s.reference_out = 2, s.beta_out = 2, s.length_out = 1.25;
    s.din.k_red = 0.6, s.ec5.k_m = 0.75;
    const std::string text = Record(s, 2);
    FILE* f = Holding(text);
    int running = 0;
    Frame_Section* r = Read_Frame_Material(&running, f);
    std::fclose(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Record(*r, 2), text);
    EXPECT_EQ(r->udef_grade, 1);
    EXPECT_EQ(r->steel_grade, 7);
    EXPECT_EQ(r->end[0], 30);
    EXPECT_EQ(r->length_out, 1.25);
    EXPECT_STREQ(r->profile, "RO 100x5                 ");
    Free_Frame_Section(r);
}

// The fifth number after the running number is 32771 = 32768 + 3: the high bit marks a user grade
// and the rest is its slot, so the reader answers udef_grade 1 and steel_grade 3.
TEST(FrameSectionFile, UserSlotThreeAndAPositiveGammaM) {
    const std::string text =
        Old_Record(2, 1, "1 0 1 1 32771 8 0 0 0 0 1 1 0 68 \xAEHEA200\xAF", "0 0 0 3 509 1 0 0 0");
    std::string bad = text;
    bad.replace(bad.find("1600 1.1"), 8, "1600 0.0");
    FILE* f = Holding(bad);
    // The running number is optional: a null pointer is accepted when the caller has no use for
    // it.
    Frame_Section* r = Read_Frame_Material(nullptr, f);
    std::fclose(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->udef_grade, 1);
    EXPECT_EQ(r->steel_grade, 3);
    EXPECT_EQ(r->gamma_m_e, 1.0);
    Free_Frame_Section(r);
}

TEST(FrameSectionFile, LevelOneGetsTheDefaultsAndComputedHeights) {
    // Timber rectangle 40 x 10 of the 1988 classes: only lines 1 to 4 at level 1.
    std::string text = Old_Record(1, 3, "0 1 4 1 0 8 0 0 0 0 1 1 0 68 \xAE\xAF", "");
    text.pop_back();
    FILE* f = Holding(text);
    Frame_Section* r = Read_Frame_Material(nullptr, f);
    std::fclose(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->hinges, 0);
    // At level 1 the file has no values for these fields, so what is checked from here on comes
    // from the reader's defaults and not from the text.
    EXPECT_EQ(r->compression_failure + r->tension_failure, 0);
    EXPECT_EQ(r->ecc_start + r->ecc_end + r->bedding, 0);
    EXPECT_EQ(r->utilisation, 1.0);
    EXPECT_EQ(r->bearing_width, 1.0);
    EXPECT_EQ(r->din88_omega, 1.0);
    EXPECT_EQ(r->timber_generation, 1);
    EXPECT_EQ(r->height_start, 40); // the rectangle's d0, not the stored default 30
    EXPECT_EQ(r->height_end, 40);
    EXPECT_EQ(r->end[0], 40); // not haunched: the start block
    EXPECT_EQ(r->imported, nullptr);
    // Reading must not leave a reference to an imported section in the shared working copy,
    // because such a reference would not be counted as a use.
    EXPECT_EQ(Frame_Section_Working_Copy()->imported, nullptr);
    Free_Frame_Section(r);
}

TEST(FrameSectionFile, LevelSevenLaubholzClassRaisedByTwo) {
    // Written at the current level first, so that the old record below differs in nothing but its
    // level digit. The reader stops earlier at level 7; the lines it leaves unread do no harm, as
    // the file is closed after one record.
    const std::string text = Written([](FILE* f) {
        Frame_Section t;
        t.material_kind = 0, t.timber_kind = 1, t.timber_class = 2;
        Write_Frame_Material(&t, 1, f);
    });
    // The same record at level 7: no Eurocode 5 block, no buckling lines.
    std::string old = "7" + text.substr(1);
    FILE* f = Holding(old);
    Frame_Section* r = Read_Frame_Material(nullptr, f);
    std::fclose(f);
    ASSERT_NE(r, nullptr);
    // Timber kind 1 had two classes fewer in front at level 7, so the stored class 2 becomes 4.
    // The same record read at level 9 keeps its 2, which shows that the shift depends on the
    // level.
    EXPECT_EQ(r->timber_class, 4);
    Free_Frame_Section(r);
    f = Holding(text);
    r = Read_Frame_Material(nullptr, f);
    std::fclose(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->timber_class, 2);
    Free_Frame_Section(r);
}

TEST(FrameSectionFile, AProfileBentAboutZTakesItsWidthAsHeightsAtLevelThree) {
    const std::string text = Old_Record(3, 1, "1 0 1 1 0 8 0 0 0 0 2 1 0 68 \xAEIPE300\xAF",
                                        "0 0 0 3 509 1 0 0 0 44 55");
    FILE* f = Holding(text);
    Frame_Section* r = Read_Frame_Material(nullptr, f);
    std::fclose(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->height_start, 15);
    EXPECT_EQ(r->height_end, 15);
    Free_Frame_Section(r);
}

// A record that cannot be read is reported by the caller once; the reader goes on at the next
// record head, so the records after it are read as they stand.
TEST(FrameSectionFile, ADamagedRecordIsSkippedToTheNextHead) {
    // The two records differ in hinges and in start[9], so the checks can tell that the second one
    // was read whole and took nothing over from the damaged first.
    Frame_Section a, b;
    a.hinges = 1, b.hinges = 2;
    b.start[9] = 77;
    std::string first = Record(a, 1);
    // Line 3 loses its last ten numbers: the record breaks in the middle.
    const size_t l2 = first.find('\n', first.find('\n') + 1);
    const size_t l3 = first.find('\n', l2 + 1);
    first.replace(l2 + 1, l3 - l2 - 1, "70 60 40 1 1");
    FILE* f = Holding(first + Record(b, 2));
    int running = 0;
    EXPECT_EQ(Read_Frame_Material(&running, f), nullptr);
    Frame_Section* r = Read_Frame_Material(&running, f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(running, 2);
    EXPECT_EQ(r->hinges, 2);
    EXPECT_EQ(r->start[9], 77);
    // A null answer stands for a damaged record as well as for the end of the file; a caller
    // cannot tell the two apart by the pointer alone.
    EXPECT_EQ(Read_Frame_Material(&running, f), nullptr); // the end
    std::fclose(f);
    Free_Frame_Section(r);
    // Without the «: fails as well and resumes.
    std::string no_name = Record(a, 1);
    // A blank takes the place of the mark, so the numbers before it and the name after it stay
    // separate and just the mark is gone.
    no_name.replace(no_name.find('\xAE'), 1, " ");
    f = Holding(no_name + Record(b, 2));
    EXPECT_EQ(Read_Frame_Material(&running, f), nullptr);
    r = Read_Frame_Material(&running, f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(running, 2);
    std::fclose(f);
    Free_Frame_Section(r);
}

// The imported sections live in a list shared by the whole program. It is emptied before and after
// each test, so positions start at 1 again and no section leaks into the next test.
class ImportedUses : public ::testing::Test {
  protected:
    void SetUp() override { Reset_QImport_State(); }
    void TearDown() override { Reset_QImport_State(); }
};

TEST_F(ImportedUses, ReadingCopyingAndFreeingCountTheUses) {
    QImport* q = Make_QImport();
    ASSERT_NE(q, nullptr);
    // The record stores the position in the list and not the pointer. Reading looks the position
    // up again, so it works as long as the section is still in the list.
    ASSERT_EQ(QImport_Position(q), 1);
    Frame_Section s;
    s.section_source = 2, s.imported = q;
    const std::string text = Record(s, 1);
    EXPECT_NE(text.find(" 1 68 \xAEIPE300\xAF"), std::string::npos); // its running number
    // From here on s is a section without an import; it later serves as the source that takes the
    // import away from c.
    s.imported = nullptr;
    const int before = q->uses;
    FILE* f = Holding(text + text);
    Frame_Section* a = Read_Frame_Material(nullptr, f);
    Frame_Section* b = Read_Frame_Material(nullptr, f);
    std::fclose(f);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->imported, q);
    EXPECT_EQ(q->uses, before + 2);
    // A null target asks for a new record, which counts as a further use; an existing target first
    // gives up the use it had.
    Frame_Section* c = Copy_Frame_Section(a, nullptr, 0);
    EXPECT_EQ(q->uses, before + 3);
    Copy_Frame_Section(&s, c, 1); // replaced by none: one use less
    EXPECT_EQ(q->uses, before + 2);
    // c has no imported section any more, so freeing it must leave the count alone. Taking off a
    // use here would count the same loss twice.
    Free_Frame_Section(c);
    EXPECT_EQ(q->uses, before + 2);
    // Splitting recomputes through the working copy, which keeps no use.
    Frame_Section* d = Split_Frame_Section_Lengths(1, a, 1, nullptr);
    EXPECT_EQ(q->uses, before + 3);
    EXPECT_EQ(Frame_Section_Working_Copy()->imported, nullptr);
    Free_Frame_Section(d);
    Free_Frame_Section(b);
    EXPECT_EQ(q->uses, before + 1);
    Free_Frame_Section(a);
    EXPECT_EQ(q->uses, before);
}

// A cut at length 1 of 1 + 3 gives both parts the same interpolated section at the cut. What
// belongs to one beam end stays with the part that has this end, and the bedding goes to both.
TEST(FrameSectionOps, SplitAHaunchedTimberRectangle) {
    Frame_Section s = Typified(0, 0, {{0, 40}, {1, 10}});
    s.haunched = 1, s.end[0] = 20;
    s.hinges = 3, s.ecc_start = 0.2, s.ecc_end = 0.3, s.bedding = 500;
    Frame_Section* second = Split_Frame_Section_Lengths(1, &s, 3, nullptr);
    ASSERT_NE(second, nullptr);
    // wa = 3/4, wb = 1/4: 0.75 x 40 + 0.25 x 20.
    EXPECT_EQ(s.end[0], 35);
    EXPECT_EQ(second->start[0], 35);
    EXPECT_EQ(second->end[0], 20);
    EXPECT_EQ(s.height_end, 35);
    // The inertia is computed again from the new height: 10 x 35^3 / 12 = 35729.2. Interpolating
    // the inertias for 40 and 20 would give 0.75 x 53333.3 + 0.25 x 6666.7 = 41666.7.
    EXPECT_EQ(s.end[10], 10 * 35.0 * 35 * 35 / 12);
    // Bit 1 is the hinge at the start and bit 2 the one at the end. The 3 splits into 1 and 2, and
    // the cut itself gets no hinge.
    EXPECT_EQ(s.hinges, 1);
    EXPECT_EQ(second->hinges, 2);
    EXPECT_EQ(s.ecc_start, 0.2);
    EXPECT_EQ(s.ecc_end, 0);
    EXPECT_EQ(second->ecc_start, 0);
    EXPECT_EQ(second->ecc_end, 0.3);
    EXPECT_EQ(second->bedding, 500);
    Free_Frame_Section(second);
    // A hinge at the end goes with the second part; no length: halves.
    Frame_Section e = Typified(0, 0, {{0, 40}, {1, 10}});
    e.haunched = 1, e.end[0] = 20, e.hinges = 2;
    second = Split_Frame_Section_Lengths(0, &e, 0, nullptr);
    EXPECT_EQ(e.hinges, 0);
    EXPECT_EQ(second->hinges, 2);
    EXPECT_EQ(e.end[0], 30);
    Free_Frame_Section(second);
}

TEST(FrameSectionOps, ReverseSwapsHingesEccentricitiesAndHaunchedBlocks) {
    Frame_Section s;
    s.hinges = 1, s.ecc_start = 0.1, s.ecc_end = 0.4;
    s.start[0] = 70, s.end[0] = 30;
    Reverse_Frame_Section(&s);
    EXPECT_EQ(s.hinges, 2);
    EXPECT_EQ(s.ecc_start, 0.4);
    EXPECT_EQ(s.ecc_end, 0.1);
    EXPECT_EQ(s.start[0], 70); // not haunched: blocks stay
    // With hinges at both ends the swap leaves 3 as it is; the haunch now makes the blocks change
    // places too.
    s.haunched = 1, s.hinges = 3;
    Reverse_Frame_Section(&s);
    EXPECT_EQ(s.hinges, 3);
    EXPECT_EQ(s.start[0], 30);
    EXPECT_EQ(s.end[0], 70);
    Reverse_Frame_Section(nullptr);
}

class FrameCompare : public ::testing::Test {
  protected:
    // The problem class follows from the application number, so the variable is set first, the
    // current object is reset next and the class is determined last.
    void SetUp() override {
        setenv("VEMO_APPNR", "220", 1);
        plat::Reset_Current_Object();
        Set_Problem_Class();
    }
};

TEST_F(FrameCompare, WhatKeepsTwoBeamsApart) {
    ASSERT_EQ(Problem_Class(), Class_Ebener_Rahmen);
    // One row changes a single field of the second section; the kind is given to both, since some
    // fields count for one material and not for another.
    struct Case {
        const char* what;
        void (*change)(Frame_Section&);
        int kind;
        int result;
    };
    // A result of 1 keeps the beams apart, 0 lets them merge. The E-modulus is ignored for steel
    // but counts for kind 3, and the timber class counts for timber but not for steel.
    const Case cases[] = {
        {"nothing", [](Frame_Section&) {}, 1, 0},
        {"E-modulus of steel", [](Frame_Section& s) { s.e_modulus = 1; }, 1, 0},
        {"E-modulus of other material", [](Frame_Section& s) { s.e_modulus = 1; }, 3, 1},
        {"haunched", [](Frame_Section& s) { s.haunched = 1; }, 1, 1},
        {"hinges", [](Frame_Section& s) { s.hinges = 2; }, 1, 1},
        {"A", [](Frame_Section& s) { s.start[9] = 1; }, 1, 1},
        {"I", [](Frame_Section& s) { s.start[10] = 1; }, 1, 1},
        {"bedding", [](Frame_Section& s) { s.bedding = 1; }, 1, 1},
        {"bearing width", [](Frame_Section& s) { s.bearing_width = 2; }, 1, 1},
        {"steel grade", [](Frame_Section& s) { s.steel_grade = 2; }, 1, 1},
        {"gamma_M", [](Frame_Section& s) { s.gamma_m_e = 1; }, 1, 1},
        {"timber class", [](Frame_Section& s) { s.timber_class = 3; }, 0, 1},
        {"timber class of steel", [](Frame_Section& s) { s.timber_class = 3; }, 1, 0},
        {"concrete density", [](Frame_Section& s) { s.concrete_density = 2000; }, 2, 1},
        // A merge keeps one beam's member data: what the second one has must not be dropped.
        {"eccentricity at start", [](Frame_Section& s) { s.ecc_start = 0.1; }, 1, 1},
        {"eccentricity at end", [](Frame_Section& s) { s.ecc_end = 0.1; }, 1, 1},
        {"compression failure", [](Frame_Section& s) { s.compression_failure = 1; }, 1, 1},
        {"tension failure", [](Frame_Section& s) { s.tension_failure = 1; }, 1, 1},
        {"utilisation", [](Frame_Section& s) { s.utilisation = 0.9; }, 1, 1},
        {"steel options", [](Frame_Section& s) { s.steel_checks = 1; }, 1, 1},
    };
    for (const Case& c : cases) {
        Frame_Section a, b;
        a.material_kind = b.material_kind = c.kind;
        c.change(b);
        EXPECT_EQ(Compare_Frame_Sections(&a, &b), c.result) << c.what;
        // The order of the two beams must not matter, so each case is also compared the other way
        // round.
        EXPECT_EQ(Compare_Frame_Sections(&b, &a), c.result) << c.what;
    }
    // Equal eccentricities on both still differ from a plain merge.
    Frame_Section a, b;
    a.ecc_start = b.ecc_start = 0.2;
    EXPECT_EQ(Compare_Frame_Sections(&a, &b), 1);
    // Under application 104 the same pair merges: the eccentricities keep beams apart in the frame
    // but not there. The three calls repeat the order used in the set-up.
    setenv("VEMO_APPNR", "104", 1);
    plat::Reset_Current_Object();
    Set_Problem_Class();
    EXPECT_EQ(Compare_Frame_Sections(&a, &b), 0);
}

TEST(FrameSectionQueries, AreasTemperatureCategoryAndIcon) {
    Frame_Section s;
    // Areas are kept in cm² and answered in m²: 50 becomes 0.005. Without a haunch the end area is
    // that of the start, so the 30 must not show until the haunch is set.
    s.start[9] = 50, s.end[9] = 30;
    double a = 0, b = 0, l = 0;
    s.ecc_start = 0.5, s.ecc_end = 0.25;
    EXPECT_EQ(Get_Frame_Beam_Areas(&s, 2.0, &a, &b, &l), 1);
    EXPECT_DOUBLE_EQ(a, 0.005);
    EXPECT_DOUBLE_EQ(b, 0.005);
    EXPECT_DOUBLE_EQ(l, 1.25);
    s.haunched = 1;
    // The eccentricities 0.5 + 0.25 use up the whole length of 0.75. The answer is 0 for a beam
    // with no length left, yet the areas are still filled in.
    EXPECT_EQ(Get_Frame_Beam_Areas(&s, 0.75, &a, &b, &l), 0);
    EXPECT_DOUBLE_EQ(b, 0.003);
    s.height_start = 40, s.height_end = 20;
    double h = 0, t = 0;
    Get_Frame_Temperature_Values(&s, &h, &t);
    // The mean of 40 and 20 cm, in metres. Without a haunch the start height alone counts, hence
    // 0.4 further down.
    EXPECT_DOUBLE_EQ(h, 0.3);
    EXPECT_EQ(t, 1.2);
    s.haunched = 0;
    Get_Frame_Temperature_Values(&s, &h, &t);
    EXPECT_DOUBLE_EQ(h, 0.4);
    EXPECT_EQ(Get_Frame_Output_Category(&s), 2);
    QImport thin{}, thick{};
    thin.kind = 1, thick.kind = 2;
    s.section_source = 2, s.imported = &thin;
    EXPECT_EQ(Get_Frame_Output_Category(&s), 1);
    EXPECT_EQ(Get_Frame_Section_Icon(&s), 38);
    s.material_kind = 2, s.imported = &thick;
    EXPECT_EQ(Get_Frame_Output_Category(&s), 3);
    s.imported = nullptr;
    EXPECT_EQ(Get_Frame_Output_Category(nullptr), 0);
    struct Icon {
        int kind, source, shape;
        char series;
        int image;
    };
    for (const Icon& c :
         {Icon{0, 1, 2, 0, 47}, Icon{0, 1, 3, 0, 46}, Icon{0, 0, 0, 0, 48}, Icon{1, 0, 0, 'U', 26},
          Icon{1, 0, 0, 'F', 37}, Icon{1, 1, 8, 0, 35}, Icon{1, 1, 12, 0, 37}, Icon{1, 3, 0, 0, 37},
          Icon{2, 1, 3, 0, 41}, Icon{2, 1, 7, 0, 43}, Icon{2, 3, 0, 0, 43}, Icon{3, 1, 0, 0, 43}}) {
        Frame_Section i;
        i.material_kind = c.kind, i.section_source = c.source, i.series = c.series;
        // The icon depends on the shape of the section's own material; filling all three fields
        // lets the table do with one shape column.
        i.timber_shape = i.steel_shape = i.concrete_shape = c.shape;
        EXPECT_EQ(Get_Frame_Section_Icon(&i), c.image)
            << c.kind << " " << c.source << " " << c.shape;
    }
}

TEST(FrameSectionSets, WrittenAndReadIntoTheWorkingCopy) {
    Frame_Section* w = Frame_Section_Working_Copy();
    // A null argument resets the shared working copy. This clears what earlier tests may have left
    // in it.
    Init_Frame_Section(nullptr);
    w->material_kind = 2, w->concrete_class = 5, w->concrete_shape = 1, w->hinges = 2,
    w->ecc_end = 0.3;
    w->start[0] = 55, w->end[6] = 12, w->timber_kind = 4;
    w->din88_checks = 9; // not in a data set
    const std::string text = Written([](FILE* f) { Write_Frame_Section_Set(f); });
    // Wiping the working copy between writing and reading makes sure that the values checked below
    // come from the file.
    Init_Frame_Section(nullptr);
    FILE* f = Holding(text);
    EXPECT_EQ(Read_Frame_Section_Set(f), 1);
    std::fclose(f);
    EXPECT_EQ(w->material_kind, 2);
    EXPECT_EQ(w->concrete_class, 5);
    EXPECT_EQ(w->concrete_shape, 1);
    EXPECT_EQ(w->hinges, 2);
    EXPECT_EQ(w->ecc_end, 0.3);
    EXPECT_EQ(w->start[0], 55);
    EXPECT_EQ(w->end[6], 12);
    EXPECT_EQ(w->timber_kind, 4);
    // The 9 set above was not written, so the default from the reset stays.
    EXPECT_EQ(w->din88_checks, 3);
    EXPECT_EQ(Written([](FILE* g) { Write_Frame_Section_Set(g); }), text);
    Init_Frame_Section(nullptr);
}

} // namespace
