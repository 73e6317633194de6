#include "vemoextr/annex/nadec0sheet.h"

#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/nadsel.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/annex/tests/nadtree.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemogrft/pdf.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using nadtest::ExecTree;
using nadtest::Tree;

// An application whose EN 1990 rule word (the first of ten) is the given one, current.
void ec0_rule(ExecTree& t, const std::string& rule) {
    t.write("Prog", "APP0077.DEF", "#NADS -1\n " + rule + " 0 0 0 0 0 0 0 0 0\n");
    t.application(77);
}

const ViewAreaItem* text_item(int area, const char* text) {
    for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
        if (it->kind == 1 && it->text && std::strcmp(it->text, text) == 0) return it;
    return nullptr;
}

const ViewAreaItem* field_of(int area, const double* value) {
    for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
        if (it->kind == 10 && it->value == value) return it;
    return nullptr;
}

const char* const kBridgeTitle = "Faktoren f\x81r den Br\x81" "ckenbau";

class NadEc0Sheet : public SheetTest {
  protected:
    NadEc0Factors rec{};
    int area = -1;
    void SetUp() override {
        SheetTest::SetUp();
        NAD_EC0_Defaults(&rec);
        NAD_EC0_Building_Open = NAD_EC0_Bridge_Open = 1;
        area = Sheet_With_Area();
        ASSERT_GE(area, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        NAD_EC0_Building_Open = NAD_EC0_Bridge_Open = 1;
        SheetTest::TearDown();
    }
    // Screen point of a field's text (content origin at (40, 40)).
    static std::string click_at(int x, int y) {
        std::string p = std::to_string(40 + x + 5) + " " + std::to_string(40 + y - 4) + "\n";
        return "press " + p + "release " + p;
    }
};

TEST_F(NadEc0Sheet, BridgeSectionStartsBelowTheBuildingSection) {
    struct Case {
        const char* rule; // EN 1990 rule word, none: no application
        int building_open;
        int top;
    } cases[] = {{nullptr, 1, 1555}, {nullptr, 0, 44}, {"01", 1, 14}, {"11", 0, 44}};
    for (const Case& c : cases) {
        ExecTree t;
        if (c.rule) ec0_rule(t, c.rule);
        NAD_EC0_Building_Open = c.building_open;
        ASSERT_EQ(NAD_EC0_Sheet(area, &rec, 1), 1);
        EXPECT_EQ(NAD_EC0_Bridge_Top(), c.top);
        const ViewAreaItem* title = text_item(area, kBridgeTitle);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->y1, c.top + 15) << (c.rule ? c.rule : "-");
        EXPECT_EQ(text_item(area, "Faktoren f\x81r den Hochbau") != nullptr,
                  !c.rule || c.rule[0] == '1');
    }
    // Without the bridge flag only the building section is there.
    ExecTree t;
    ec0_rule(t, "10");
    NAD_EC0_Sheet(area, &rec, 1);
    EXPECT_EQ(text_item(area, kBridgeTitle), nullptr);
    EXPECT_EQ(NAD_EC0_Sheet(area, nullptr, 1), 0);
    EXPECT_EQ(NAD_EC0_Sheet(25, &rec, 1), 0);
}

TEST_F(NadEc0Sheet, FieldsLieOnTheRowsOfThePictures) {
    ExecTree t;
    NAD_EC0_Sheet(area, &rec, 1);
    struct Case {
        int number; // the real's number, from 1
        int x, y;
    } cases[] = {
        {1, 262, 124},            // buildings, persistent, permanent sup
        {10, 321, 124 + 88},      // persistent row 4 inf
        {25, 262, 369 + 110},     // accidental row 5 sup
        {41, 262, 745},           // seismic row 6 sup
        {57, 231, 1113},          // psi0 of A, B
        {104, 381, 1113 + 22 * 13}, // psi2E of the last row (group 2)
        {70, 281, 1113 + 22 * 4}, // psi1 of F (group 1)
        {105, 262, 1555 + 15 + 94},                // bridges, persistent row 0
        {129, 262, 1555 + 15 + 358},               // persistent row 12
        {161, 262, 1555 + 401 + 380},              // accidental row 13
        {193, 262, 1555 + 809 + 380},              // seismic row 14
        {225, 231, 1555 + 1603 + 75},              // road gr1a
        {267, 231, 1555 + 1991 + 75},              // foot gr1
        {288, 231, 1555 + 2225 + 75},              // rail LM 71 psi0
        {315, 231, 1555 + 2225 + 291},             // rail row 9, below the first block
        {381, 281, 1555 + 2225 + 805},             // factor a, one track
        {383, 281, 1555 + 2225 + 849},             // factor a, three tracks
    };
    for (const Case& c : cases) {
        const ViewAreaItem* f = field_of(area, &rec.factor[c.number - 1]);
        ASSERT_NE(f, nullptr) << c.number;
        EXPECT_EQ(f->x1, c.x) << c.number;
        EXPECT_EQ(f->y1, c.y) << c.number;
    }
    // No fields: psi1 of LM 71, SW/0 and the earth-pressure row (the factor a), bridge row 11
    // ("Bauausführung"), row 13 outside the accidental and row 14 outside the seismic group.
    for (int number : {289, 292, 313, 105 + 22, 105 + 26, 135 + 28, 165 + 26})
        EXPECT_EQ(field_of(area, &rec.factor[number - 1]), nullptr) << number;
}

TEST_F(NadEc0Sheet, ReadOnlyFieldsRefuseInputAndEditsAreRounded) {
    ExecTree t;
    const std::string typing = "sleep 30\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\n"
                               "key '1'\nkey '.'\nkey '3'\nkey '3'\nkey '3'\nkey 27\n";
    NAD_EC0_Sheet(area, &rec, 0);
    Script(click_at(262, 124) + typing);
    Run_View_Area(area);
    EXPECT_DOUBLE_EQ(rec.factor[0], 1.35);

    NAD_EC0_Sheet(area, &rec, 1);
    Script(click_at(262, 124) + "sleep 30\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\n"
                                "key '1'\nkey '.'\nkey '3'\nkey '3'\nkey '3'\nkey 13\n");
    Run_View_Area(area);
    EXPECT_DOUBLE_EQ(rec.factor[0], 1.33); // what the set file will keep
}

TEST_F(NadEc0Sheet, ClickOnATitleClosesTheSection) {
    ExecTree t;
    NAD_EC0_Sheet(area, &rec, 1);
    std::string p = std::to_string(40 + 60) + " " + std::to_string(40 + 24) + "\n";
    Script("press " + p + "release " + p);
    EXPECT_EQ(Run_View_Area(area), 1);
    EXPECT_EQ(NAD_EC0_Building_Open, 0);
    NAD_EC0_Sheet(area, &rec, 1);
    EXPECT_EQ(text_item(area, kBridgeTitle)->y1, 44 + 15);
    EXPECT_EQ(field_of(area, &rec.factor[0]), nullptr);
}

// ---- report --------------------------------------------------------------------------------

std::string pad(const std::string& text, size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

std::string report() {
    return nadtest::text_of([](FILE* f) { Print_NAD_EC0_Report(f); });
}

TEST(NadEc0Report, DefaultsOfAllSectionsAgainstTheGoldenText) {
    ExecTree e; // no application
    nadtest::StandardSetTree t;
    ASSERT_EQ(t.loaded, 1);
    std::string text = report();
    EXPECT_EQ(text, t.read(fs::path(SUITE_TEST_DATA) / "EC0Report.txt"));
    // Lines composed by hand from the formats.
    EXPECT_NE(text.find("\n " + pad("st\x84ndige Lasten", 33) + "  1.35  1.00\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n " + pad("st\x84ndige Lasten", 37) + "  1.35  1.00\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n " + pad("LM 71", 34) + "  0.80   a    0.00\n"), std::string::npos);
    EXPECT_NE(text.find("\n " + pad("SW/0", 34) + "  0.80   a    0.00\n"), std::string::npos);
    EXPECT_NE(text.find("\n " + pad("Horizontaler Erddruck infolge", 34) + "  0.80   a    0.00\n " +
                        pad("\x9A" "berschreitung der Verkehrslasten", 34) + "\n"),
              std::string::npos);
    EXPECT_NE(text.find(" Lastfaktoren (Hochbau) des nationalen Anhangs\n EC-Standardparameter\n"),
              std::string::npos);
    EXPECT_NE(text.find("\xCE" "Ha \xCEr 0.80 wenn nur 1 Gleis belastet wird\n    0.70 wenn 2"),
              std::string::npos);
    EXPECT_EQ(text.find("Nationale Anh\x84nge zu den Eurocodes"), std::string::npos);
}

TEST(NadEc0Report, SectionsFollowTheApplication) {
    struct Case {
        const char* rule;
        bool building, bridge, heading;
    } cases[] = {{"10", true, false, false}, {"01", false, true, true}, {"11", true, true, true}};
    for (const Case& c : cases) {
        ExecTree e;
        ec0_rule(e, c.rule);
        nadtest::StandardSetTree t;
        std::string text = report();
        EXPECT_EQ(text.find("(Hochbau)") != std::string::npos, c.building) << c.rule;
        EXPECT_EQ(text.find("(Br\x81" "ckenbau)") != std::string::npos, c.bridge) << c.rule;
        EXPECT_EQ(text.find("Nationale Anh\x84nge zu den Eurocodes") != std::string::npos,
                  c.heading)
            << c.rule;
        if (!c.bridge) {
            // The building section alone: it ends with its note and the margin reset.
            EXPECT_NE(text.find("sind nicht Teil der EN 1990"), std::string::npos);
        }
    }
    ExecTree e;
    ec0_rule(e, "00");
    nadtest::StandardSetTree t;
    EXPECT_EQ(report(), "");
    EXPECT_EQ(Print_NAD_EC0_Report(nullptr), 0);
}

TEST(NadEc0Report, FactorReportOnlyWithVerifications) {
    ExecTree e;
    nadtest::StandardSetTree t;
    NadVerificationUses none{0, 0, 0, 0, 0}, ec5{0, 0, 1, 0, 0};
    EXPECT_EQ(nadtest::text_of([&](FILE* f) { Print_NAD_Factor_Report(f, &none); }), "");
    EXPECT_EQ(nadtest::text_of([&](FILE* f) { Print_NAD_Factor_Report(f, &ec5); }), report());
}

TEST(NadEc0Report, RendersToPdfWithTheGreekLetters) {
    ExecTree e;
    nadtest::StandardSetTree t;
    grft::Render_Report r = nadtest::render_list(t.root, "EC0", report());
    EXPECT_GE(r.pages, 1);
    EXPECT_TRUE(r.problems.empty()) << (r.problems.empty() ? "" : r.problems[0]);
    EXPECT_EQ(grft::List_Text_To_Utf8("\xC0\xB8"), "\xCE\xB3\xCF\x88"); // γψ
    EXPECT_GT(fs::file_size(t.root / "EC0.pdf"), 1000u);
}

} // namespace

namespace {

// Ink of an installed one-bit label picture (black on white).
struct LabelPicture {
    int w = 0, h = 0, row = 0;
    std::vector<unsigned char> bytes;
    explicit LabelPicture(const std::string& name) {
        std::ifstream in(fs::path(SUITE_TEST_DATA) / ".." / ".." / ".." / "examples" / "DATA" / "NAD" / name,
                         std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (bytes.size() < 62 || bytes[28] != 1) return;
        auto u32 = [&](size_t at) {
            return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
                   uint32_t(bytes[at + 3]) << 24;
        };
        w = int(u32(18)), h = int(u32(22)), row = ((w + 31) / 32) * 4;
    }
    bool Ink(int x, int y) const {
        size_t at = 62 + size_t(h - 1 - y) * row + size_t(x / 8);
        return (bytes[at] & (0x80 >> (x % 8))) == 0; // palette entry 0 is black
    }
    // Ink of a label left of the fields on the text line with its base line at y.
    bool Label_At(int y) const {
        for (int yy = y - 8; yy <= y; yy++)
            for (int x = 10; x < 220; x++)
                if (Ink(x, yy)) return true;
        return false;
    }
};

TEST(NadEc0Pictures, LabelsStandOnTheFieldRows) {
    LabelPicture building("NAD-Kbws.bmp");
    ASSERT_EQ(building.w, 520);
    ASSERT_EQ(building.h, 1501);
    for (int y : {124, 124 + 88, 369, 369 + 110, 613, 745, 861, 861 + 88, 1113, 1113 + 22 * 4,
                  1113 + 22 * 13})
        EXPECT_TRUE(building.Label_At(y - 30)) << y;
    for (const char* name : {"NAD_bridge_str_b.bmp", "NAD_bridge_ausser.bmp",
                             "NAD_bridge_erdbeben.bmp", "NAD_bridge_gebrauch.bmp"}) {
        LabelPicture p(name);
        ASSERT_EQ(p.w, 382) << name;
        for (int k = 0; k <= 10; k++)
            EXPECT_TRUE(p.Label_At(94 + 22 * k)) << name << " " << k;
        EXPECT_TRUE(p.Label_At(358)) << name;
    }
    LabelPicture rail("NAD_bridge_bahn_psi.bmp");
    ASSERT_EQ(rail.h, 865);
    for (int j = 0; j < 31; j++)
        EXPECT_TRUE(rail.Label_At(j <= 8 ? 75 + 22 * j : 291 + 22 * (j - 9))) << j;
    for (int y : {805, 827, 849})
        EXPECT_TRUE(rail.Label_At(y)) << y;
}

} // namespace

// The selection's summary entry writes the factor report only while the verification editor
// holds an active verification of an EN part.
TEST(NadEc0Report, TheSummaryOfTheSetListFollowsTheEditorsVerifications) {
    ExecTree e;
    nadtest::StandardSetTree t;
    Nchw_Free_All();
    Nchw_Free_Types();
    ASSERT_GT(nchwtest::Load_Types(), 0);
    EXPECT_EQ(nadtest::text_of([](FILE* f) { Nadsel_Print_Summary(f); }), "");
    Nchw_Create_Nachweis(1, "", Nchw_Find_Type(43))->type_id = 221; // EN 1995
    EXPECT_EQ(nadtest::text_of([](FILE* f) { Nadsel_Print_Summary_2(f); }), report());
    Nchw_Free_All();
    Nchw_Free_Types();
}
