// The detail-point editor by script: open and confirm keeps every point, mode, reference and
// switch; a kind-2 row of the rotational-shell class chosen as "Positionszug " stores the
// reference 2; a row button opens the scope sheet only for "individuell", also right after the
// scope was chosen in the table; a last row numbered 0 is dropped; the standard records follow
// the table sheet's confirmation (cancel keeps them); kinds 3 and 4 keep their protocol
// switches; the scope sheet's blue bar and its members greyed with their head.
#include "kwint/modelling/kwdetail.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "kwint/geometry/tests/geo_fixture.h"
#include "platform/tests/frame_capture.h"

namespace {

// Where a sheet of the size opens first: round the screen's centre, kept on the screen.
int Corner(int size, int screen) {
    int at = screen / 2 - size / 2;
    if (at + size > screen - 1) at = screen - 1 - size;
    return at < 0 ? 0 : at;
}
// The table sheet (685 x 321, its W + 1 columns no wider than the screen) and the scope sheet's
// view area (336 x 290, 10 and 36 pixels in).
const int Table_W = std::min(685, NPIXEL_X - 1);
const int X0 = Corner(Table_W, NPIXEL_X), Y0 = Corner(321, NPIXEL_Y);
const int SX = Corner(336, NPIXEL_X) + 10, SY = Corner(290, NPIXEL_Y) + 36;

class DetailEditor : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Reset_Detail_Points();
    }
    void TearDown() override {
        Reset_Detail_Points();
        GeoTest::TearDown();
    }
    // A press and release; a sheet line right after it must come due before the sheet the
    // press opens is shown, so no pause then.
    static std::string At(int x, int y, bool pause = true) {
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "press " + at + "release " + at + (pause ? "sleep 100\n" : "");
    }
    // A table cell: column left edge in pixels from the table's, row 0..7.
    static std::string Cell(int column_x, int row) {
        return At(X0 + 20 + column_x + 6, Y0 + 106 + 16 * row + 8);
    }
    // The entry of the choice menu just opened: Down n times and Enter.
    // The OK buttons of the table sheet and of the scope sheet, by place: a named click would be
    // resolved on the sheet that is on top when the script line comes due.
    static std::string Table_Ok() { return At(X0 + Table_W - 35 + 9, Y0 + 321 - 30 + 8); }
    static std::string Table_Cancel() { return At(X0 + 10 + 9, Y0 + 321 - 30 + 8); }
    static std::string Scope_Ok() { return At(SX - 10 + 336 - 35 + 9, SY - 36 + 290 - 30 + 8); }
    // Register tab 0..3 (58 pixels each from x 12).
    static std::string Tab(int i) { return At(X0 + 12 + 58 * i + 29, Y0 + 30 + 10); }
    // Row button 0..7 beside the table.
    static std::string Row_Button(int i) { return At(X0 + 424 + 6, Y0 + 106 + 16 * i + 6, false); }
    static std::string Choose(int downs) {
        std::string s;
        for (int k = 0; k < downs; ++k)
            s += "key 336\n";
        return s + "key 13\n";
    }
    static Output_Scope Normal(int seed) {
        Output_Scope s{};
        for (int k = 0; k < 18; ++k)
            s.s[k] = (k * 7 + seed) % 3 == 0 ? 0 : 1;
        s.s[9] = 1 + seed % 2, s.s[13] = 1 + seed % 3;
        Output_Scope n;
        Unpack_Output_Scope(Pack_Output_Scope(&s), &n);
        return n;
    }
    static bool Same(const Output_Scope& a, const Output_Scope& b) {
        for (int k = 0; k < 18; ++k)
            if (a.s[k] != b.s[k]) return false;
        return true;
    }
};

TEST_F(DetailEditor, OpenAndConfirmKeepsEveryPoint) {
    Application(105);
    Detail_Points_Area().push_back({5, 2, 1.25, -3.5, Normal(1)});
    Detail_Points_Area().push_back({6, 0, 0.5, 0.25, Normal(2)});
    Detail_Points_Line(2).push_back({7, 1, 1, 2.5, Normal(3)});
    Detail_Points_Line(2).push_back({8, 2, 2, 0.125, Normal(4)});
    Detail_Points_Line(3).push_back({9, 2, 0, 0.75, Normal(5)});
    Detail_Points_Point().push_back({11, 1, Normal(6)});
    const auto area = Detail_Points_Area();
    const auto beams = Detail_Points_Line(2);
    const auto supports = Detail_Points_Line(3);
    const auto points = Detail_Points_Point();
    Script("sheet Detailnachweispunkte\nclick \"OK\"\n");
    Edit_Detail_Points();
    ASSERT_EQ(Detail_Points_Area().size(), area.size()) << Log();
    for (size_t i = 0; i < area.size(); ++i) {
        const Detail_Point_Area &a = Detail_Points_Area()[i], &b = area[i];
        EXPECT_EQ(a.number, b.number);
        EXPECT_EQ(a.mode, b.mode);
        EXPECT_NEAR(a.x, b.x, 5e-4);
        EXPECT_NEAR(a.y, b.y, 5e-4);
        EXPECT_TRUE(Same(a.own, b.own)) << i;
    }
    for (int kind : {2, 3}) {
        const auto& before = kind == 2 ? beams : supports;
        ASSERT_EQ(Detail_Points_Line(kind).size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            const Detail_Point_Line &a = Detail_Points_Line(kind)[i], &b = before[i];
            EXPECT_EQ(a.number, b.number);
            EXPECT_EQ(a.reference, b.reference) << kind << " " << i;
            EXPECT_EQ(a.mode, b.mode);
            EXPECT_NEAR(a.distance, b.distance, 5e-4);
            EXPECT_TRUE(Same(a.own, b.own));
        }
    }
    ASSERT_EQ(Detail_Points_Point().size(), 1u);
    EXPECT_EQ(Detail_Points_Point()[0].number, 11);
    EXPECT_EQ(Detail_Points_Point()[0].mode, 1);
    EXPECT_TRUE(Same(Detail_Points_Point()[0].own, points[0].own));
    // Cancelled: the arrays as they were, even after a row was added.
    Script("sheet Detailnachweispunkte\n" + Cell(0, 2) + "key '4'\nkey 13\nclick \"Abbrechen\"\n");
    Edit_Detail_Points();
    EXPECT_EQ(Detail_Points_Area().size(), 2u);
}

// A last row numbered 0 is dropped, one in the middle is kept; a new row takes the scope
// "standard" and the kind's standard switches.
TEST_F(DetailEditor, ALastRowNumberedZeroIsDropped) {
    Application(105);
    Output_Scope own = Normal(1);
    Detail_Points_Point().push_back({0, 1, own});
    Detail_Points_Point().push_back({3, 1, own});
    Detail_Points_Point().push_back({0, 2, own});
    Script("sheet Detailnachweispunkte\nclick \"Punktlager\"\n" + Cell(0, 3) +
           "key '8'\nkey 13\nsleep 100\nclick \"OK\"\n");
    Edit_Detail_Points();
    ASSERT_EQ(Detail_Points_Point().size(), 4u) << Log();
    EXPECT_EQ(Detail_Points_Point()[0].number, 0);
    EXPECT_EQ(Detail_Points_Point()[3].number, 8);
    EXPECT_EQ(Detail_Points_Point()[3].mode, 1);
    EXPECT_TRUE(Same(Detail_Points_Point()[3].own, *Standard_Output_Scope(4)));
    Detail_Points_Point().back().number = 0;
    Script("sheet Detailnachweispunkte\nclick \"Punktlager\"\nclick \"OK\"\n");
    Edit_Detail_Points();
    EXPECT_EQ(Detail_Points_Point().size(), 3u);
}

// The rotational-shell class: kinds 2 and 4 only; "Positionszug " chosen as the third
// reference is stored as 2.
TEST_F(DetailEditor, TheShellClassStoresPositionszugAsTwo) {
    Application(121);
    ASSERT_EQ(Problem_Class(), Class_Rotationsschale);
    Detail_Points_Line(2).push_back({4, 0, 1, 1.5, Normal(2)});
    Detail_Points_Area().push_back({1, 1, 0, 0, Normal(3)});
    // Columns: number 5, distance 8 characters (8 pixels each and a margin of 8).
    const int reference_x = (5 * 8 + 8) + (8 * 8 + 8);
    // The first tab is kind 2's in this class.
    Script("sheet Detailnachweispunkte\n" + Tab(0) + Cell(reference_x, 0) + Choose(3) +
           "click \"OK\"\n");
    Edit_Detail_Points();
    ASSERT_EQ(Detail_Points_Line(2).size(), 1u);
    EXPECT_EQ(Detail_Points_Line(2)[0].reference, 2) << Log();
    EXPECT_EQ(Detail_Points_Area().size(), 1u); // not a kind of the class: kept
}

// Row buttons: row 0 "standard" (its button does nothing), row 1 "individuell" (its button
// opens the scope sheet, where "Verformungen" under "Lastfallergebnisse" is switched off). Then
// row 0 gets "individuell" in the table and its button opens the sheet at once.
TEST_F(DetailEditor, RowButtonsOnlyForIndividualScopes) {
    Application(105);
    Output_Scope own = Normal(0);
    own.s[1] = 1, own.s[2] = 1;
    Detail_Points_Area().push_back({1, 1, 1, 1, own});
    Detail_Points_Area().push_back({2, 2, 2, 2, own});
    const std::string scope_sheet = "sheet Umfangseinstellungen f\x81r Fl\x84" "chentr\x84ger\n";
    // "Verformungen" is the member at y 38 + 20 + 18 of the area, x 30.
    const std::string deformations = At(SX + 42, SY + 38 + 20 + 18 - 4);
    // The inactive button of row 1 takes no press; the script goes on to row 2's.
    const std::string start = "sheet Detailnachweispunkte\n" + Tab(0);
    Script(start + Row_Button(0) + Row_Button(1) + deformations + Scope_Ok() + Table_Ok());
    Edit_Detail_Points();
    ASSERT_EQ(Detail_Points_Area().size(), 2u);
    EXPECT_EQ(Detail_Points_Area()[0].own.s[2], 1) << Log();
    EXPECT_EQ(Detail_Points_Area()[1].own.s[2], 0) << Log();
    // Scope column after number 5, x 9 and y 9 characters.
    const int scope_x = (5 * 8 + 8) + 2 * (9 * 8 + 8);
    Script(start + Cell(scope_x, 0) + Choose(3) + Row_Button(0) + deformations + Scope_Ok() +
           Table_Ok());
    Edit_Detail_Points();
    EXPECT_EQ(Detail_Points_Area()[0].mode, 2) << Log();
    EXPECT_EQ(Detail_Points_Area()[0].own.s[2], 0) << Log();
}

// A standard record changed through the small button stays as it was when the table sheet is
// cancelled, and is stored when it is confirmed.
TEST_F(DetailEditor, StandardRecordsFollowTheTableSheet) {
    Application(105);
    const Output_Scope before = *Standard_Output_Scope(3);
    ASSERT_EQ(before.s[0], 1);
    // The small button right of the four register tabs (58 pixels each from x 12).
    const std::string change = "sheet Detailnachweispunkte\n" + At(X0 + 12 + 4 * 58 + 12 + 6, Y0 + 31 + 5, false) +
                               Choose(3) + "sheet Umfangseinstellungen f\x81r Lagerlinien\n" +
                               At(SX + 22, SY + 38 - 4) + Scope_Ok();
    Script(change + Table_Cancel());
    Edit_Detail_Points();
    EXPECT_TRUE(Same(*Standard_Output_Scope(3), before)) << Log();
    Script(change + Table_Ok());
    Edit_Detail_Points();
    EXPECT_EQ(Standard_Output_Scope(3)->s[0], 0) << Log();
    EXPECT_EQ(Standard_Output_Scope(2)->s[0], before.s[0]);
}

// Kinds 3 and 4 show no protocol switches: theirs survive a confirmed sheet; kind 0 without a
// choice of the menu edits nothing.
TEST_F(DetailEditor, KindsThreeAndFourKeepTheirProtocolSwitches) {
    Application(105);
    for (int kind : {3, 4}) {
        Output_Scope s = Normal(kind);
        s.s[10] = 1, s.s[11] = 0, s.s[12] = 1, s.s[13] = 3, s.s[14] = 0, s.s[17] = 1;
        const Output_Scope before = s;
        Script("click \"OK\"\n");
        ASSERT_EQ(Edit_Output_Scope(kind, &s, 4, 1.5, 0), 1) << kind;
        EXPECT_TRUE(Same(s, before)) << kind;
    }
    Output_Scope s = Normal(1);
    Script("");
    EXPECT_EQ(Edit_Output_Scope(2, &s, 4, 1.5, 2), 0);
    const Output_Scope standard = *Standard_Output_Scope(1);
    Script("key 27\n");
    EXPECT_EQ(Edit_Output_Scope(0, nullptr, 0, 0, 0), 0);
    EXPECT_TRUE(Same(*Standard_Output_Scope(1), standard));
}

// The scope sheet in pixels: the blue bar across its top, and with "Lastfallergebnisse" off
// its members drawn grey while with it on they are black.
TEST_F(DetailEditor, TheScopeSheetsBarAndGreyMembers) {
    Application(105);
    const std::string png = dir + "/png";
    Output_Scope s = Normal(0);
    s.s[1] = 0;
    Capture_Frames(png, [&] {
        Script("sleep 100\nclick \"Abbrechen\"\n");
        Edit_Output_Scope(2, &s, 12, 2.5, 2);
    });
    int shown = 0;
    for (const auto& f : std::filesystem::directory_iterator(png)) {
        Snapshot shot(f.path().string(), Snapshot::ReadPng{});
        ASSERT_TRUE(shot.Ok());
        const uint32_t bar = shot.At(SX + 150, SY + 4);
        if (((bar >> 16) & 0xFF) > 40 || (bar & 0xFF) < 160) continue; // no sheet in this frame
        ++shown;
        // The member "Verformungen" under the switched-off head: no black pixel in its row.
        const int row = SY + 38 + 20 + 18;
        EXPECT_EQ(shot.Count(0x000000, SX + 36, row - 10, SX + 136, row + 2), 0) << f.path();
        // The head itself is black.
        EXPECT_GT(shot.Count(0x000000, SX + 36, row - 18 - 10, SX + 166, row - 18 + 2), 0);
    }
    EXPECT_GT(shown, 0);
}

} // namespace
