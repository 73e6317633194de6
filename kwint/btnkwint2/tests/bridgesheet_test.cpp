// The sheets of the global bridge options, run headless by event scripts: the bridge type of the
// page only with OK, the sub-sheets' own OKs, the green marking of changed values (PNG probes),
// "Standardwerte", the refused material factors, the hidden cells of the combination factors,
// the track and temperature sheets and the places the sheets are left at.
#include "kwint/btnkwint2/bridgesheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "kwint/app/kwmain.h"
#include "kwint/btnkwint2/bridgeopt.h"
#include "qrnlib/workfile.h"
#include "vemoextr/annex/nadfile.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/loads/actfactors.h"
#include "vemoextr/results/nwbop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t White = 0xFFFFFFu, Green = 0xABFFABu;

// Run by the sheets on every pass of their event wait, so that it sees each state a sheet shows
// between two events, however slowly the program runs.
std::function<void()> probe;
void Probe() {
    if (probe) probe();
}

std::string Click_At(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press " + at + "release " + at;
}

// A click into the number field whose box has its top left corner at (x, y), its text replaced.
std::string Type_At(int x, int y, const std::string& value) {
    std::string s = Click_At(x + 4, y + 9) + "key 335\n";
    for (int k = 0; k < 12; ++k)
        s += "key 8\n";
    for (char c : value)
        s += std::string("key '") + c + "'\n";
    return s + "key 13\n";
}

std::string Field(const std::string& label, const std::string& value) {
    return "field \"" + label + "\" " + value + "\n";
}
std::string Click(const std::string& name) {
    return "click \"" + name + "\"\n";
}

class BridgeSheets : public SheetTest {
  protected:
    fs::path previous;
    void SetUp() override {
        SheetTest::SetUp();
        Exit_Grafik_Mode();
        NPIXEL_X = 800, NPIXEL_Y = 600;
        Init_Grafik_Mode();
        previous = fs::current_path();
        fs::current_path(dir);
        setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
        Set_Component_Identifier("BRUE");
        Bridge_Options() = Bridge_Options_Defaults();
        probe = nullptr;
        Define_Call_Allways_Function(Probe);
        Activate_Call_Allways_Function(1);
    }
    void TearDown() override {
        probe = nullptr;
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        fs::current_path(previous);
        unsetenv("VEMO_LOG");
        Exit_Grafik_Mode();
        NPIXEL_X = 640, NPIXEL_Y = 480;
        SheetTest::TearDown();
    }
    std::string Log() const {
        std::ifstream in(dir + "/log", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // The corner of a sheet of the size opened at the screen's centre.
    static int X0(int width) { return NPIXEL_X / 2 - width / 2; }
    static int Y0(int height) { return NPIXEL_Y / 2 - height / 2; }
    // The global sheet (600 x 300): a point of its view area (origin 10, 36 inside the sheet).
    static int Gx(int x) { return X0(600) + 10 + x; }
    static int Gy(int y) { return Y0(300) + 36 + y; }
    // The page's bitmap buttons by their text line (Draw_Bridge_Global_Page).
    static std::string Load_Factors() { return Click_At(Gx(360), Gy(52)); }
    static std::string Materials() { return Click_At(Gx(110), Gy(146)); }
    static std::string Actions() { return Click_At(Gx(110), Gy(172)); }
    static std::string Combination() { return Click_At(Gx(110), Gy(198)); }
};

// Railway chosen on the page: the actions sheet works on the railway table at once, while the
// bridge type changes only with the page's OK.
TEST_F(BridgeSheets, TheActionsSheetFollowsThePageChoiceAndTheTypeOnlyOk) {
    Bridge_Global_Options& o = Bridge_Options();
    o.Action_Safety_Factors[2][0][5] = 0.7, o.Action_Safety_Factors[2][0][6] = 0.7;
    const int shown = plat::Sheet_Activation_Count("EINWIRKUNGEN EISENBAHN");
    Script("sheet GLOBALE EINSTELLUNGEN\n" + Click("Eisenbahnbr\xC3\xBC" "cke") + Actions() +
           "sheet EINWIRKUNGEN EISENBAHN\n" + Click("Standardwerte") + Click("OK") + "sleep 50\n" +
           Click("Abbrechen"));
    EXPECT_EQ(Edit_Bridge_Global_Options(), 0);
    EXPECT_EQ(plat::Sheet_Activation_Count("EINWIRKUNGEN EISENBAHN"), shown + 1);
    EXPECT_EQ(o.Bridge_Type, 0); // Break: as it was
    EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[2][0][5], 1.50); // "Setzungen"
    EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[2][0][6], 1.45); // "Verkehr" "ungünstig" S/V
    EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[0][0][5], 1.00); // the road table untouched
    // With OK the page's type is the record's, and the library holds it.
    Script("sheet GLOBALE EINSTELLUNGEN\n" + Click("Eisenbahnbr\xC3\xBC" "cke") + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Global_Options(), 1);
    EXPECT_EQ(o.Bridge_Type, 2);
    EXPECT_EQ(Get_Bridge_Factor_Settings().bridge_type, 2);
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().gamma[2][6], 1.45);
}

// "Lastfaktoren" confirmed, then the global sheet left with Break: the reductions stay, and the
// library has them.
TEST_F(BridgeSheets, ConfirmedLoadFactorsStayAfterTheGlobalBreak) {
    Script("sheet GLOBALE EINSTELLUNGEN\n" + Load_Factors() + "sheet Lastfaktoren\n" +
           Field("Setzung", "0.4") + Field("Temperatur", "0.5") + Click("OK") + "sleep 50\n" +
           Click("Abbrechen"));
    EXPECT_EQ(Edit_Bridge_Global_Options(), 0);
    EXPECT_DOUBLE_EQ(Bridge_Options().Reduction_Settlement, 0.4);
    EXPECT_DOUBLE_EQ(Bridge_Options().Reduction_Temperature, 0.5);
    EXPECT_DOUBLE_EQ(Bridge_Options().Reduction_Other, 1.0);
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().k_S, 0.4);
    // Break of "Lastfaktoren" stores nothing.
    Script("sheet GLOBALE EINSTELLUNGEN\n" + Load_Factors() + "sheet Lastfaktoren\n" +
           Field("Setzung", "0.9") + Click("Abbrechen") + "sleep 50\n" + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Global_Options(), 1);
    EXPECT_DOUBLE_EQ(Bridge_Options().Reduction_Settlement, 0.4);
}

// "BAUSTOFFE": 1.35 in the first gamma c field shows light green, 1.500005 the normal colour,
// "Standardwerte" the normal colour again (probes of the PNG between the sheet's events).
TEST_F(BridgeSheets, AChangedMaterialFactorShowsGreenUntilTheStandardValues) {
    const int x0 = X0(340), y0 = Y0(250);
    std::vector<uint32_t> seen;
    probe = [&] {
        if (plat::Sheet_Activation_Count("BAUSTOFFE") == 0) return;
        Snapshot s(dir + "/materials.png");
        ASSERT_TRUE(s.Ok());
        // Inside the first gamma c box, right of its text; the gamma s box beside it.
        const uint32_t c = s.At(x0 + 150 + 44, y0 + 84 + 4), beside = s.At(x0 + 240 + 44, y0 + 84 + 4);
        EXPECT_EQ(beside, White);
        if (seen.empty() || seen.back() != c) seen.push_back(c);
    };
    Script("sheet BAUSTOFFE\n" + Field("Grund-", "1.35") + Field("Grund-", "1.500005") +
           Field("Grund-", "1.35") + Click("Standardwerte") + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Materials(), 1);
    EXPECT_EQ(seen, (std::vector<uint32_t>{White, Green, White, Green, White}));
    EXPECT_DOUBLE_EQ(Bridge_Options().Gamma_C[0], 1.50);
}

// 1.35 confirmed in the first row reaches the design module's reader through _BOP.EIN.
TEST_F(BridgeSheets, TheMaterialFactorReachesTheDesignModule) {
    Script("sheet BAUSTOFFE\n" + Field("Grund-", "1.35") + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Materials(), 1);
    ASSERT_EQ(Write_BOP_File(), 1);
    Reset_Bop_Factors();
    double v[10] = {};
    Read_Bop_Factors(41, v);
    const double expected[8] = {1.35, 1.15, 1.30, 1.00, 1.50, 1.15, 1.50, 1.15};
    for (int k = 0; k < 8; ++k)
        EXPECT_DOUBLE_EQ(v[2 + k], expected[k]) << k;
    Reset_Bop_Factors();
    // Break leaves the record.
    Script("sheet BAUSTOFFE\n" + Field("Grund-", "1.7") + Click("Abbrechen"));
    EXPECT_EQ(Edit_Bridge_Materials(), 0);
    EXPECT_DOUBLE_EQ(Bridge_Options().Gamma_C[0], 1.35);
}

// gamma c and gamma s of 0 or less divide the design strengths: refused, the old value kept.
TEST_F(BridgeSheets, MaterialFactorsOfZeroOrLessAreRefused) {
    const int x0 = X0(340), y0 = Y0(250);
    Script("sheet BAUSTOFFE\n" + Field("Grund-", "1.4") + Field("Grund-", "0") +
           Type_At(x0 + 240, y0 + 84 + 96, "-1.2") + Field("Erdbeben", "1.25") + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Materials(), 1);
    const Bridge_Global_Options& o = Bridge_Options();
    EXPECT_DOUBLE_EQ(o.Gamma_C[0], 1.4);
    EXPECT_DOUBLE_EQ(o.Gamma_S[3], 1.15);
    EXPECT_DOUBLE_EQ(o.Gamma_C[3], 1.25);
    EXPECT_NE(Log().find("Der Teilsicherheitsbeiwert muss gr"), std::string::npos);
}

// The scatter confirmed, the actions sheet left with Break: the scatter stays, the actions go.
TEST_F(BridgeSheets, ConfirmedScatterStaysWhenTheActionsAreDropped) {
    Script("sheet GLOBALE EINSTELLUNGEN\n" + Actions() + "sheet EINWIRKUNGEN STRASSE/RADWEG\n" +
           Field("Setzungen", "1.2") + Click("Beiwerte zur Streuung") +
           "sheet STREUUNG DER VORSPANNUNG\n" + Field("Sofortiger/ohne", "1.07") + Click("OK") +
           "sleep 50\n" + Click("Abbrechen") + "sleep 50\n" + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Global_Options(), 1);
    const Bridge_Global_Options& o = Bridge_Options();
    EXPECT_DOUBLE_EQ(o.Prestress_Scatter[0], 1.07);
    EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[0][0][5], 1.00);
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().scatter[0], 1.07);
}

// "Andere variable Einw." "ungünstig", A, is the one field of its cell; the gamma A row shows it
// and takes no input.
TEST_F(BridgeSheets, TheAccidentalCellHasOneEditableField) {
    const int x0 = X0(510), y0 = Y0(470);
    const int other_row = 76 + 10 * 26, gamma_a_row = 76 + 12 * 26;
    Script("sheet EINWIRKUNGEN STRASSE/RADWEG\n" + Type_At(x0 + 420, y0 + other_row, "1.2") +
           Type_At(x0 + 420, y0 + gamma_a_row, "1.7") + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Actions(0), 1);
    EXPECT_DOUBLE_EQ(Bridge_Options().Action_Safety_Factors[0][1][10], 1.2);
}

// The pedestrian sheet shows the rows 0, 1, 2, 11 and 12 (PNG probe of the psi1 column; the
// rows 22 pixels apart below their group's label, from 90);
// "Standardwerte" with OK also resets the cells of the rows it does not show, but not psi0 of
// the temperature column.
TEST_F(BridgeSheets, PedestrianRowsAndTheirHiddenCells) {
    Bridge_Global_Options& o = Bridge_Options();
    for (int r = 0; r < 4; ++r)
        for (int c = 3; c <= 10; ++c)
            o.Combination_Factors[1][r][c] = 0.33;
    o.Combination_Factors[1][0][12] = 0.77;
    const int x0 = X0(536), y0 = Y0(444);
    std::vector<int> rows;
    probe = [&] {
        if (!rows.empty() || plat::Sheet_Activation_Count("\xB8-FAKTOREN") == 0) return;
        Snapshot s(dir + "/psi.png");
        ASSERT_TRUE(s.Ok());
        for (int k = 0; k < 8; ++k)
            rows.push_back(s.At(x0 + 336 + 44, y0 + 90 + 22 * k + 4) == White);
    };
    // OK alone keeps the hidden cells.
    Script("sheet\n" + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Psi_Factors(1), 1);
    EXPECT_EQ(rows, (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(o.Combination_Factors[1][2][7], 0.33);
    Script("sheet\n" + Click("Standardwerte") + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Psi_Factors(1), 1);
    const Bridge_Global_Options d = Bridge_Options_Defaults();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 12; ++c)
            EXPECT_DOUBLE_EQ(o.Combination_Factors[1][r][c], d.Combination_Factors[1][r][c]) << r << " " << c;
    EXPECT_DOUBLE_EQ(o.Combination_Factors[1][0][12], 0.77);
}

// The road row " Einzelachse (LM 2)" takes no input: 0, 0.75, 0, 0.80 stay.
TEST_F(BridgeSheets, TheRoadRowOfLm2TakesNoInput) {
    const int x0 = X0(536), y0 = Y0(444), row = 90 + 2 * 22;
    Script("sheet\n" + Type_At(x0 + 270, y0 + row, "0.5") + Type_At(x0 + 336, y0 + row, "0.5") +
           Field("(LM 1) /  UDL", "0.45") + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Psi_Factors(0), 1);
    const Bridge_Global_Options& o = Bridge_Options();
    const double lm2[4] = {0, 0.75, 0, 0.80};
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(o.Combination_Factors[0][k][2], lm2[k]) << k;
    EXPECT_DOUBLE_EQ(o.Combination_Factors[0][0][1], 0.45);
}

// A track psi1 of 0.85 reaches the record only with the psi sheet's OK, and then also the psi1
// cells of LM 71 and of the loads on backfill.
TEST_F(BridgeSheets, TheTrackValueOnlyWithThePsiSheetsOk) {
    Bridge_Global_Options& o = Bridge_Options();
    // The track button right of the psi1 field of LM 71.
    const std::string tracks = Click_At(X0(536) + 336 + 50 + 10, Y0(444) + 90 + 9) +
                               Field("\xC2\xA9  bei einem belasteten Gleis", "0.85") + Click("OK") + "sleep 50\n";
    Script("sheet\n" + tracks + Click("Abbrechen"));
    EXPECT_EQ(Edit_Bridge_Psi_Factors(2), 0);
    EXPECT_DOUBLE_EQ(o.Psi1_Tracks[0], 0.80);
    Script("sheet\n" + tracks + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Psi_Factors(2), 1);
    EXPECT_DOUBLE_EQ(o.Psi1_Tracks[0], 0.85);
    EXPECT_DOUBLE_EQ(o.Combination_Factors[2][1][0], 0.85);
    EXPECT_DOUBLE_EQ(o.Combination_Factors[2][1][6], 0.85);
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().alpha[0], 0.80); // the library: at the global close
    // With two loaded tracks the second value is the one of LM 71; "Standardwerte" gives 0.70.
    o.Loaded_Tracks = 2;
    Script("sheet\n" + Click("Standardwerte") + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Psi_Factors(2), 1);
    EXPECT_DOUBLE_EQ(o.Psi1_Tracks[0], 0.80);
    EXPECT_DOUBLE_EQ(o.Combination_Factors[2][1][0], 0.70);
    EXPECT_DOUBLE_EQ(o.Combination_Factors[2][1][6], 0.70);
}

// The serviceability psi0 of temperature is stored by its own OK, whatever the psi sheet does;
// "Standardwerte" does not reset it.
TEST_F(BridgeSheets, TheTemperaturePsiIsStoredByItsOwnOk) {
    Bridge_Global_Options& o = Bridge_Options();
    Script("sheet\n" + Click("Psi gem\xC3\xA4\xC3\x9F Tab C.2/G.2 5)") + "sheet\n" +
           Field("\xC2\xA9  f\xC3\xBCr Gebrauchsnachweise", "0.2") + Click("OK") + "sleep 50\n" +
           Click("Standardwerte") + Click("Abbrechen"));
    EXPECT_EQ(Edit_Bridge_Psi_Factors(0), 0);
    EXPECT_DOUBLE_EQ(o.Psi0_Temperature[3], 0.2);
    EXPECT_DOUBLE_EQ(o.Psi0_Temperature[0], 0.8);
}

// Every sheet opens again where it was left: its OK is found 30, 20 further at the second
// opening (a click beside it would end the sheet with Break at the script's end).
TEST_F(BridgeSheets, EverySheetReopensWhereItWasLeft) {
    double values[3] = {0.8, 0.7, 0.6};
    const struct {
        const char* title; // as the script names it (UTF-8)
        int width, height;
        std::function<int()> open;
    } sheets[] = {
        {"GLOBALE EINSTELLUNGEN", 600, 300, [] { return Edit_Bridge_Global_Options(); }},
        {"Lastfaktoren", 250, 174,
         [&] { return Edit_Bridge_Load_Factors(&values[0], &values[1], &values[2]); }},
        {"BAUSTOFFE", 340, 250, [] { return Edit_Bridge_Materials(); }},
        {"EINWIRKUNGEN EISENBAHN", 510, 470, [] { return Edit_Bridge_Actions(2); }},
        {"STREUUNG DER VORSPANNUNG", 360, 190, [] { return Edit_Prestress_Scatter(); }},
        {"\xC2\xA9-FAKTOREN", 536, 444, [] { return Edit_Bridge_Psi_Factors(1); }},
        {"\xC2\xA9 1", 420, 170, [&] { return Edit_Psi1_Tracks(values); }},
        {"\xC2\xA9o TEMPERATUR", 360, 140, [&] { return Edit_Psi0_Temperature(0, &values[0], &values[1]); }},
    };
    for (const auto& c : sheets) {
        SCOPED_TRACE(c.title);
        const int ok_x = X0(c.width) + c.width - 35 + 8, ok_y = Y0(c.height) + c.height - 30 + 8;
        Script("sheet\ndrag \"" + std::string(c.title) + "\" 30 20\nsleep 50\n" + Click("OK"));
        EXPECT_EQ(c.open(), 1);
        Script("sheet\n" + Click_At(ok_x + 30, ok_y + 20));
        EXPECT_EQ(c.open(), 1);
        // Moved back for the other tests.
        Script("sheet\ndrag \"" + std::string(c.title) + "\" -30 -20\nsleep 50\n" + Click_At(ok_x, ok_y));
        EXPECT_EQ(c.open(), 1);
    }
}

// A field of a moved sheet is where the sheet was left.
TEST_F(BridgeSheets, ASheetReopensWhereItWasLeft) {
    const int x0 = X0(340), y0 = Y0(250);
    Script("sheet BAUSTOFFE\ndrag \"BAUSTOFFE\" 30 20\nsleep 50\n" + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Materials(), 1);
    // The gamma s field of the first row 30, 20 further; moved back at the end.
    Script("sheet BAUSTOFFE\n" + Type_At(x0 + 30 + 240, y0 + 20 + 84, "1.2") +
           "drag \"BAUSTOFFE\" -30 -20\nsleep 50\n" + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Materials(), 1);
    EXPECT_DOUBLE_EQ(Bridge_Options().Gamma_S[0], 1.2);
    Script("sheet BAUSTOFFE\n" + Type_At(x0 + 240, y0 + 84, "1.1") + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Materials(), 1);
    EXPECT_DOUBLE_EQ(Bridge_Options().Gamma_S[0], 1.1);
}

// "bearbeiten" opens the national-annex selection; the set chosen there is named on the page at
// once, before the sheet is closed (the wait for the name gives up, and the sheet ends with
// Break, when it is not shown).
TEST_F(BridgeSheets, TheAnnexChosenThroughTheButtonIsShownAtOnce) {
    const fs::path data = dir + "/DATA", dram = dir + "/DRAM";
    const fs::path fixtures = fs::path(SUITE_SOURCE_DIR) / "vemoextr" / "tests" / "data";
    fs::create_directories(data / "NAD");
    fs::create_directories(dram / "NADS");
    for (const char* f : {"WUSL-Tabs.def", "WUSL-Tabs.val", "Deutschland.NAD"})
        fs::copy_file(fixtures / f, data / "NAD" / f);
    fs::copy_file(fixtures / "WUSL-NADs.def", dram / "WUSL-NADs.def");
    setenv("DATA", data.c_str(), 1);
    setenv("DRAM", dram.c_str(), 1);
    for (int n = 1; n <= 2; ++n) {
        NadSetRecord r{};
        Init_NAD_Set_Parts(&r);
        r.type_id = 4 + n;
        std::snprintf(r.name, sizeof r.name, "%s", n == 1 ? "Erster Satz" : "Zweiter Satz");
        FILE* f = std::fopen((dram / "NADS" / (std::to_string(n) + ".NAD")).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        WriteNadFile(f, &r);
        std::fclose(f);
    }
    Reset_NAD_Registry();
    // The selection sheet (290 x 290 at the centre): list rows 25 apart, the user sets from row
    // 2 on; its OK.
    const int left = NPIXEL_X / 2 - 145, top = NPIXEL_Y / 2 - 145;
    auto row = [&](int i) { return Click_At(left + 112, top + 75 + 25 * i); };
    const std::string annex = Click_At(Gx(360), Gy(198));
    Script("sheet GLOBALE EINSTELLUNGEN\n" + annex + "sheet\n" + row(3) + Click_At(left + 260, top + 270) +
           "wait \"Zweiter Satz\"\n" + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Global_Options(), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Zweiter Satz");
    Reset_NAD_Registry();
    unsetenv("DATA");
    unsetenv("DRAM");
}

// The page's bitmap buttons on their picture, closed on the right by a line where they are
// narrower than it.
TEST_F(BridgeSheets, ThePagesButtonsStandOnTheirPicture) {
    setenv("VEMO_PROGRAMPATH", (std::string(SUITE_SOURCE_DIR) + "/kwint/data").c_str(), 1);
    int face = -1, edge = -1;
    probe = [&] {
        if (face >= 0) return;
        Snapshot s(dir + "/page.png");
        ASSERT_TRUE(s.Ok());
        // "Baustoffe": 180 wide from x 20, from 13 above its text line at 150 to 6 below.
        face = s.Count(0xE8ECE8u, Gx(22), Gy(140), Gx(40), Gy(142));
        edge = s.Count(0xB0B0B0u, Gx(200), Gy(140), Gx(200), Gy(154));
    };
    Script("sheet GLOBALE EINSTELLUNGEN\n" + Click("OK"));
    EXPECT_EQ(Edit_Bridge_Global_Options(), 1);
    unsetenv("VEMO_PROGRAMPATH");
    EXPECT_EQ(face, 19 * 3);
    EXPECT_EQ(edge, 15);
}

} // namespace
