// The shell segment record: the record a new segment gets, the KELF_MAT block written and read
// (also through the lines' section, with damaged records), the older flags, the copy, the split
// and the reversal of a segment.
#include "kwint/shell/kwshellmat.h"

#include <gtest/gtest.h>

#include <string>

#include "kwint/geometry/kwlineio.h"
#include "kwint/geometry/tests/line_fixture.h"

namespace {

// Every test runs on the line fixture with application 121 selected. The tests rely on this: they
// reach straight through a new line's shell pointer without building a record themselves.
class ShellMaterial : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Application(121);
    }
    // The text in a file read back by the reader, records one after the other.
    FILE* File_Of(const std::string& text) {
        // Each call overwrites the same in.txt, so a handle must be finished with before the next
        // call. The caller owns the returned handle and closes it.
        Geo_Write_Text("in.txt", text);
        return std::fopen("in.txt", "r");
    }
};

TEST_F(ShellMaterial, ANewSegmentIsConcreteOfClass8With25cmAndAutomaticDivision) {
    Model_Line* l = Line(Point(5, 0, 0, 1), Point(5, 0, 10, 2));
    ASSERT_NE(l->shell, nullptr);
    ASSERT_NE(l->shell_options, nullptr);
    const Shell_Material& m = *l->shell;
    EXPECT_EQ(m.kind, 1);
    EXPECT_EQ(m.concrete_class, 8);
    EXPECT_DOUBLE_EQ(m.tA, 25.0);
    EXPECT_DOUBLE_EQ(m.tE, 25.0);
    EXPECT_EQ(m.haunched, 0);
    EXPECT_EQ(m.bedding, 0);
    EXPECT_EQ(m.division_mode, 1);
    EXPECT_EQ(m.division_count, 0);
    // 31 is 1 + 2 + 4 + 8 + 16, so a new record has all five check bits set. The -1 of the apply
    // mask likewise has every bit set, so no group is held back from a copy.
    EXPECT_EQ(m.check_flags, 31);
    EXPECT_EQ(m.apply_mask, -1);
    EXPECT_EQ(Shell_Has_Bedding(&m), 0);
    // The record keeps thicknesses in cm and the getter delivers m: 25 / 100 = 0.25.
    double tA = 0, tE = 0;
    Get_Shell_Thickness_m(&m, &tA, &tE);
    EXPECT_DOUBLE_EQ(tA, 0.25);
    EXPECT_DOUBLE_EQ(tE, 0.25);
}

TEST_F(ShellMaterial, TheRecordIsWrittenAsThreeKindsOfLinesAndReadBack) {
    Shell_Material m;
    m.kind = 0, m.steel_grade = 3, m.haunched = 1, m.bedding = 1, m.bedding_varies = 1;
    // 27 already contains the bits 8 and 16 (24 + 3), so the reader hands it back unchanged. A
    // value without them would come back larger and spoil the comparison.
    m.check_flags = 27, m.division_mode = 2, m.reference = 1, m.division_count = 2;
    m.element_numbers = {4, 6};
    m.element_lengths = {10.0, 20.5};
    m.gamma_m = 1.1, m.E = 210000, m.nu = 0.3, m.alpha_t = 1.2, m.tA = 30, m.tE = 15;
    m.cbn_a = 1, m.cbn_e = 2, m.cbl_a = 3, m.cbl_e = 4;
    const std::string text = Written([&](FILE* f) { return Write_Shell_Material(&m, 7, f); });
    // First line: a leading 2, the running number 7 passed by the caller, kind, steel grade,
    // concrete class, the three switches for haunch and bedding, check flags 27, division mode,
    // reference and row count. The second line holds eleven reals, with the start value before the
    // end value in each pair. Then comes one line per division row, number before length.
    EXPECT_EQ(text, "2 7 0 3 8 1 1 1 27 2 1 2\n"
                    "1600.000000 1.100000 210000.000000 0.300000 1.200000 30.000000 15.000000 "
                    "1.000000 2.000000 3.000000 4.000000\n"
                    "4 10.000000\n6 20.500000\n");
    FILE* f = File_Of(text);
    int running = 0;
    Shell_Material* r = Read_Shell_Material(&running, f);
    // Closed before the assertion, because a failing ASSERT leaves the test at once and would keep
    // the file open.
    std::fclose(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(running, 7);
    EXPECT_EQ(r->kind, 0);
    EXPECT_EQ(r->steel_grade, 3);
    EXPECT_EQ(r->check_flags, 27);
    EXPECT_EQ(r->division_mode, 2);
    EXPECT_EQ(r->reference, 1);
    EXPECT_EQ(r->element_numbers, m.element_numbers);
    EXPECT_EQ(r->element_lengths, m.element_lengths);
    EXPECT_DOUBLE_EQ(r->gamma_m, 1.1);
    EXPECT_DOUBLE_EQ(r->cbl_e, 4.0);
    // The apply mask is not part of the written text, so a record that was read has the default
    // -1.
    EXPECT_EQ(r->apply_mask, -1);
    // The reader returns a record that belongs to the caller.
    Free_Shell_Material(r);
}

// A manual division without rows goes to the file as automatic; the record keeps its mode.
TEST_F(ShellMaterial, WritingDoesNotChangeTheRecord) {
    Shell_Material m;
    m.division_mode = 2, m.division_count = 2; // rows announced, none there
    const std::string text = Written([&](FILE* f) { return Write_Shell_Material(&m, 1, f); });
    // Mode and count at the end of the line are 1 and 0 instead of the record's 2 and 2. A line
    // announcing two rows with none following would be dropped on reading as a damaged record.
    EXPECT_EQ(text.substr(0, text.find('\n')), "2 1 1 0 8 0 0 0 31 1 0 0");
    EXPECT_EQ(m.division_mode, 2);
    EXPECT_EQ(m.division_count, 2);
    // A second write must give the same text, which shows that the first left nothing behind in
    // the record.
    EXPECT_EQ(Written([&](FILE* f) { return Write_Shell_Material(&m, 1, f); }), text);
}

TEST_F(ShellMaterial, OlderFlagsAndNegativeRowsAreMended) {
    FILE* f = File_Of("2 3 1 0 8 0 0 0 7 2 0 1\n"
                      "1600 1 24913.8 0.2 1 25 25 0 0 0 0\n"
                      "-5 -12.5\n");
    int running = 0;
    Shell_Material* r = Read_Shell_Material(&running, f);
    std::fclose(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->check_flags, 31); // 7 + 24: EC3 check and the "set" bit
    // The row -5 / -12.5 keeps its magnitudes and loses only the signs; it is neither dropped nor
    // set to zero.
    EXPECT_EQ(r->element_numbers, std::vector<int>{5});
    EXPECT_EQ(r->element_lengths, std::vector<double>{12.5});
    Free_Shell_Material(r);
}

// Each record is read by its lines: one short of its rows or of its reals is dropped, the next
// one is read as it stands.
TEST_F(ShellMaterial, ADamagedRecordIsDroppedAndTheNextOneRead) {
    // Running number, kind, E and thickness all differ from the damaged records and from the
    // defaults, so the checks below can only pass on values from this text.
    const std::string good = "2 9 2 0 8 0 0 0 31 1 0 0\n"
                             "1600 1 30000 0.25 1 40 40 0 0 0 0\n";
    // In each case the good record follows directly. Reading number by number would run into it:
    // the missing third row would be taken from its header as 2 and 9, and the four missing reals
    // from the same place. After the bad header, the reals line of that record must still be
    // passed over.
    const char* damaged[] = {
        "2 8 1 0 8 0 0 0 31 2 0 3\n1600 1 24913.8 0.2 1 25 25 0 0 0 0\n4 10\n6 20\n", // 2 of 3 rows
        "2 8 1 0 8 0 0 0 31 1 0 0\n1600 1 24913.8 0.2 1 25 25\n",                     // short reals
        "2 8 1 0 8 0 0 x 31 1 0 0\n1600 1 24913.8 0.2 1 25 25 0 0 0 0\n",             // not a number
    };
    for (const char* d : damaged) {
        SCOPED_TRACE(d);
        FILE* f = File_Of(std::string(d) + good);
        int running = 0;
        // The first call uses up the damaged record and returns null; the second continues on the
        // same handle and must start exactly at the good one.
        EXPECT_EQ(Read_Shell_Material(&running, f), nullptr);
        Shell_Material* r = Read_Shell_Material(&running, f);
        std::fclose(f);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(running, 9);
        EXPECT_EQ(r->kind, 2);
        EXPECT_DOUBLE_EQ(r->E, 30000.0);
        EXPECT_DOUBLE_EQ(r->tA, 40.0);
        Free_Shell_Material(r);
    }
}

// Through the lines' section: the records reach their lines, a damaged one leaves its line the
// default record and is reported once.
TEST_F(ShellMaterial, TheLinesSectionCarriesTheRecords) {
    Model_Point* a = Point(5, 0, 0, 1);
    Model_Point* b = Point(5, 0, 10, 2);
    Model_Point* c = Point(0, 0, 12, 3);
    a->running = 1, b->running = 2, c->running = 3;
    Model_Line* l1 = Line(a, b);
    Model_Line* l2 = Line(b, c);
    l1->shell->kind = 2, l1->shell->E = 30000, l1->shell->nu = 0.25, l1->shell->tA = 40;
    l2->shell->division_mode = 2, l2->shell->division_count = 1;
    l2->shell->element_numbers = {3}, l2->shell->element_lengths = {50};
    l2->shell->kind = 2;
    const std::string text = Written(Write_Lines);
    EXPECT_NE(text.find("\nKELF_MAT 2\n2 1 2 0 8 0 0 0 31 1 0 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n3 50.000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nKELF_BEM 2\n"), std::string::npos) << text;
    // With the lines gone, whatever is found afterwards must come from the text.
    Delete_All_Lines();
    FILE* f = File_Of(text);
    EXPECT_EQ(Read_Lines_from_Input_File(f), 2);
    std::fclose(f);
    ASSERT_NE(First_Line(), nullptr);
    const Shell_Material* r1 = First_Line()->shell;
    const Shell_Material* r2 = First_Line()->next->shell;
    EXPECT_DOUBLE_EQ(r1->E, 30000.0);
    EXPECT_DOUBLE_EQ(r1->tA, 40.0);
    EXPECT_EQ(r2->element_numbers, std::vector<int>{3});
    EXPECT_NE(First_Line()->shell_options, nullptr);
    EXPECT_EQ(Written(Write_Lines), text); // the same bytes again
    // The first record loses a real: its line keeps the default, the second is read.
    std::string broken = text;
    // The 27 characters span ν, αT and tA of the first record. Only ν is put back, so nine of the
    // eleven reals remain. The second record has another ν and is not touched.
    broken.replace(broken.find("0.250000 1.000000 40.000000"), 27, "0.250000");
    Delete_All_Lines();
    f = File_Of(broken);
    // A damaged material record does not cost the line itself: both lines are still counted.
    EXPECT_EQ(Read_Lines_from_Input_File(f), 2);
    std::fclose(f);
    // The default kind 1 and 25 cm, not the 2 and 40 of the damaged record: nothing of it is taken
    // over in part.
    EXPECT_EQ(First_Line()->shell->kind, 1);
    EXPECT_DOUBLE_EQ(First_Line()->shell->tA, 25.0);
    EXPECT_EQ(First_Line()->next->shell->element_numbers, std::vector<int>{3});
    const std::string log = Log();
    const size_t first = log.find("Lesefehler");
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("Lesefehler", first + 1), std::string::npos) << log;
}

TEST_F(ShellMaterial, TheMaterialFollowsItsSteelGrade) {
    Shell_Material m;
    // Deliberately wrong start values, so the steel values below can only come from the refresh.
    m.kind = 0, m.steel_grade = 0, m.E = 1, m.nu = 0, m.alpha_t = 0;
    Refresh_Shell_Material_Values(&m);
    // Structural steel: 210000 MN/m², ν 0.3, 1.2e-5/K.
    EXPECT_DOUBLE_EQ(m.E, 210000.0);
    // αT is held in units of 1e-5/K, hence 1.2 and not 0.000012.
    EXPECT_DOUBLE_EQ(m.nu, 0.3);
    EXPECT_NEAR(m.alpha_t, 1.2, 1e-9);
    Shell_Material other;
    // Kind 2 is neither steel nor concrete. Its values are entered by hand, and both refresh
    // functions must leave them alone.
    other.kind = 2, other.E = 1234, other.nu = 0.1, other.alpha_t = 0.7;
    Refresh_Shell_Material_Values(&other);
    Refresh_Shell_Concrete_Values(&other);
    EXPECT_DOUBLE_EQ(other.E, 1234.0);
    EXPECT_DOUBLE_EQ(other.nu, 0.1);
}

// The other selected lines receive only the confirmed groups.
TEST_F(ShellMaterial, ACopyTakesTheConfirmedGroupsOnly) {
    Shell_Material s;
    s.kind = 0, s.E = 210000, s.haunched = 1, s.tA = 30, s.tE = 20;
    // Mask 4 confirms the bedding group alone. In the copy of kind 1 the target therefore gets the
    // bedding values, while material and thickness keep their defaults.
    s.bedding = 1, s.cbn_a = 5, s.cbl_a = 6, s.apply_mask = 4;
    Shell_Material t;
    Copy_Shell_Material(&s, &t, 1, 1);
    EXPECT_EQ(t.kind, 1);
    EXPECT_DOUBLE_EQ(t.E, 24913.8);
    EXPECT_EQ(t.haunched, 0);
    EXPECT_DOUBLE_EQ(t.tA, 25.0);
    EXPECT_EQ(t.bedding, 1);
    EXPECT_DOUBLE_EQ(t.cbn_a, 5.0);
    EXPECT_DOUBLE_EQ(t.cbl_a, 6.0);
    EXPECT_EQ(s.apply_mask, 4);
    // Kind 0 takes everything but the division; kind 2 only the division.
    Shell_Material* u = Copy_Shell_Material(&s, nullptr, 0, 1);
    // The copy of kind 0 sets the source's mask back to -1, whereas the masked copy above left it
    // at 4. Given no target, it creates a record that the caller must free.
    EXPECT_EQ(s.apply_mask, -1);
    EXPECT_EQ(u->kind, 0);
    EXPECT_DOUBLE_EQ(u->tE, 20.0);
    s.division_mode = 2, s.division_count = 1, s.element_numbers = {8}, s.element_lengths = {12};
    Copy_Shell_Material(&s, u, 2, 1);
    EXPECT_EQ(u->division_mode, 2);
    EXPECT_EQ(u->element_numbers, std::vector<int>{8});
    Free_Shell_Material(u);
}

// Split at a third: t = 30 · 2/3 + 15 · 1/3 = 25 for both parts.
TEST_F(ShellMaterial, SplittingAHaunchedSegmentInterpolatesTheThickness) {
    // The two lines stand for the parts after the split, 1 m and 2 m long. Their lengths give the
    // split point 1 / (1 + 2) = 1/3.
    Model_Line* first = Line(Point(5, 0, 0, 1), Point(5, 0, 1, 2));
    Model_Line* second = Line(Point(5, 0, 1, 3), Point(5, 0, 3, 4));
    Shell_Material m;
    m.haunched = 1, m.tA = 30, m.tE = 15;
    m.bedding = 1, m.bedding_varies = 1, m.cbn_a = 6, m.cbn_e = 3, m.cbl_a = 0, m.cbl_e = 3;
    m.division_mode = 2, m.division_count = 1, m.element_numbers = {4}, m.element_lengths = {25};
    // The record passed in becomes the first part in place: it keeps its start values and gets the
    // interpolated end. The returned record is the second part, with interpolated start and the
    // old end, and belongs to the caller.
    Shell_Material* t = Split_Shell_Material(first, &m, second, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(m.tA, 30.0);
    EXPECT_NEAR(m.tE, 25.0, 1e-12);
    EXPECT_NEAR(t->tA, 25.0, 1e-12);
    EXPECT_DOUBLE_EQ(t->tE, 15.0);
    EXPECT_NEAR(m.cbn_e, 5.0, 1e-12); // 6 · 2/3 + 3 · 1/3
    EXPECT_NEAR(t->cbl_a, 1.0, 1e-12); // 0 · 2/3 + 3 · 1/3
    // Manual rows describe the undivided segment and fit neither part, so both go back to
    // automatic division.
    EXPECT_EQ(m.division_mode, 1);
    EXPECT_EQ(t->division_mode, 1);
    Free_Shell_Material(t);
}

TEST_F(ShellMaterial, ReversingExchangesTheEndsAndTheRows) {
    Shell_Material constant;
    constant.tE = 10; // not haunched: no exchange
    Reverse_Shell_Material(&constant);
    EXPECT_DOUBLE_EQ(constant.tA, 25.0);
    EXPECT_DOUBLE_EQ(constant.tE, 10.0);
    Shell_Material m;
    // Bedding itself stays switched off here, yet its end values are exchanged: the varying flag
    // decides, as the haunch flag does for the thickness.
    m.haunched = 1, m.tA = 30, m.tE = 15, m.bedding_varies = 1, m.cbn_a = 1, m.cbn_e = 2;
    m.division_mode = 2, m.division_count = 3;
    m.element_numbers = {4, 6, 8}, m.element_lengths = {10, 20, 30};
    Reverse_Shell_Material(&m);
    EXPECT_DOUBLE_EQ(m.tA, 15.0);
    EXPECT_DOUBLE_EQ(m.tE, 30.0);
    EXPECT_DOUBLE_EQ(m.cbn_a, 2.0);
    // Numbers and lengths are turned round together, so each row keeps its pair: 8 elements still
    // belong to 30 cm.
    EXPECT_EQ(m.element_numbers, (std::vector<int>{8, 6, 4}));
    EXPECT_EQ(m.element_lengths, (std::vector<double>{30, 20, 10}));
    // Reversing twice must restore the record.
    Reverse_Shell_Material(&m);
    EXPECT_EQ(m.element_numbers, (std::vector<int>{4, 6, 8}));
    EXPECT_DOUBLE_EQ(m.tA, 30.0);
}

TEST_F(ShellMaterial, BeddingCountsWhenOnAndAValueIsPositive) {
    // The end values count only when the bedding varies: with varies 0, end values of 5 give no
    // bedding, while with varies 1 a single 3 at the end is enough. With the switch off, even
    // positive start values do not count.
    struct Case {
        int on, varies;
        double na, la, ne, le;
        int has;
    } cases[] = {
        {0, 0, 5, 5, 0, 0, 0}, {1, 0, 0, 0, 5, 5, 0}, {1, 0, 5, 0, 0, 0, 1},
        {1, 0, 0, 2, 0, 0, 1}, {1, 1, 0, 0, 0, 3, 1}, {1, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Shell_Material m;
        m.bedding = c.on, m.bedding_varies = c.varies;
        m.cbn_a = c.na, m.cbl_a = c.la, m.cbn_e = c.ne, m.cbl_e = c.le;
        EXPECT_EQ(Shell_Has_Bedding(&m), c.has) << c.on << c.varies << c.na << c.la << c.ne << c.le;
    }
    // A missing record counts as unbedded, so callers need no check of their own.
    EXPECT_EQ(Shell_Has_Bedding(nullptr), 0);
}

} // namespace
