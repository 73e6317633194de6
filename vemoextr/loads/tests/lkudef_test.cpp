// The rows of a user-defined load collective from its settings: the factor tables chosen by
// rule, verification kind, combination, accidental and earthquake states and the special type
// numbers, against the named tables of the factor file; the messages and the message switch;
// what generating stores in the collective, and that a failed generation keeps the collective.
#include "vemoextr/loads/lkudef.h"

#include "TreeCompare.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwval.h"
#include "vemoextr/annex/nadec1.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/core.h"
#include "platform/tests/frame_capture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The rows of the ticked load cases as the computation of one collective from a selection
// states it: gamma by the action's kind (permanent: unfavourable or the favourable factor),
// psi 1 except for the variable kinds 2 and 4 (leading or accompanying by the action's row),
// partial factor and total scaled.
EditorLastkollektivRow* Reference_Rows(int rule, int leading, double gfav, const double* gamma,
                                       const double* lead, const double* acc, int* count, double scale) {
    std::vector<EditorLastkollektivRow> v;
    for (const LastfallEntry& l : Einw_Tables().load_cases.entries) {
        if (!l.take_part || !l.action) continue;
        int k = l.action->kind_code, r = l.action->subkind_index;
        if (!((k >= 1 && k <= 6) || k == 99 || k == 100) || r < 0 || r > 10) continue;
        double g = k == 1 ? (l.unfavourable ? gamma[0] : gfav) : gamma[k >= 99 ? 5 : k - 1];
        int flag = k == 1 && !l.unfavourable ? 0 : 1;
        double psi = 1.0;
        if ((rule == 1 || rule == 2) && (k == 2 || k == 4))
            psi = l.action->index == leading ? lead[r] : acc[r];
        else if (rule == 4 && k != 1 && k != 99)
            psi = leading == 1 ? lead[r] : acc[r];
        v.push_back({l.number, flag, psi, scale * g, psi * scale * g});
    }
    if (v.empty()) return nullptr;
    auto* rows = static_cast<EditorLastkollektivRow*>(std::calloc(v.size(), sizeof(EditorLastkollektivRow)));
    for (size_t i = 0; i < v.size(); i++) rows[i] = v[i];
    *count = int(v.size());
    return rows;
}

class UserCollective : public SheetTest {
  protected:
    Nchw_Type type{};
    NchwGlobalSettings saved;
    std::string log;
    int ec1_options[2] = {0, 0};
    void SetUp() override {
        SheetTest::SetUp();
        saved = Nchw_Settings();
        Nchw_Settings().calculation_mode = 0;
        Nchw_Val_Defaults();
        Nchw_Set_Quiet(0);
        ec1_options[0] = Get_NAD_EC1()->option_1, ec1_options[1] = Get_NAD_EC1()->option_2;
        Get_NAD_EC1()->option_1 = Get_NAD_EC1()->option_2 = 1;
        Einw_Free_Lists();
        Lkgen_Set_Row_Services({Reference_Rows, nullptr});
        Lkgen_Set_Known_Rule(nullptr);
        log = dir + "/log";
        setenv("VEMO_LOG", log.c_str(), 1);
        type.id = 101;
        type.collective_modes = 0x7;
        type.calculation_mode = 1;
        type.generation_factor = 1.0;
        // G (permanent), Q1 (variable, row 0), Q2 (variable, row 7), A (accidental), E
        // (earthquake), A2 (a second accidental action); one load case each.
        nchwtest::Actions({{1, 1, 1}, {2, 2, 1}, {3, 2, 8}, {4, 6, 1}, {5, 7, 1}, {6, 6, 1}});
    }
    void TearDown() override {
        unsetenv("VEMO_LOG");
        Get_NAD_EC1()->option_1 = ec1_options[0], Get_NAD_EC1()->option_2 = ec1_options[1];
        // The program's own row computation again, for the tests that follow.
        Lkgen_Set_Row_Services({Lkgen_Selected_Rows, Lkgen_Selected_Rows_By_Type});
        Nchw_Set_Quiet(0);
        Nchw_Val_Defaults();
        Nchw_Settings() = saved;
        Nchw_Free_All();
        Einw_Free_Lists();
        SheetTest::TearDown();
    }
    static void Tick(std::vector<int> numbers) {
        for (LastfallEntry& l : Einw_Tables().load_cases.entries) {
            l.take_part = 0;
            l.unfavourable = 1;
            for (int n : numbers)
                if (l.number == n) l.take_part = 1;
        }
    }
    std::string Log() const {
        std::ifstream f(log);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // (number, psi, gamma, total) of the rows.
    struct Row {
        int number;
        double psi, gamma, total;
    };
    std::vector<Row> Rows(int rule, int leading, int kind, int comb, int g) {
        int n = -1;
        EditorLastkollektivRow* r = Lkgen_Collective_From_Settings(&type, &n, rule, leading, kind, comb, g);
        std::vector<Row> v;
        for (int i = 0; r && i < n; i++) v.push_back({r[i].load_case, r[i].psi, r[i].gamma, r[i].factor});
        if (!r) { EXPECT_EQ(n, 0); }
        std::free(r);
        return v;
    }
    static void Expect(const std::vector<Row>& got, const std::vector<Row>& want, const char* what) {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); i++) {
            EXPECT_EQ(got[i].number, want[i].number) << what;
            EXPECT_NEAR(got[i].psi, want[i].psi, 1e-12) << what << " row " << i;
            EXPECT_NEAR(got[i].gamma, want[i].gamma, 1e-12) << what << " row " << i;
            EXPECT_NEAR(got[i].total, want[i].total, 1e-12) << what << " row " << i;
        }
    }
};

TEST_F(UserCollective, TablesByRuleKindCombinationAndTheTicked) {
    struct Case {
        const char* what;
        int id, rule, leading, kind, comb, g;
        std::vector<int> ticked;
        std::vector<Row> want;
    };
    // Hand values from the built-in tables of the factor file (EN 1990 A1.1 / A1.2(B),
    // DIN 1055-100): Eurocode_gamma_sup1_norm 1.35, 1.5; psi_0 of row 7 = 0.6; psi_1 of row
    // 0 = 0.5, psi_2 of row 7 = 0; Eurocode_gamma_*_spec 1, 1; the earthquake psi 0.3 (row 0);
    // DIN1045_gamma_sup1_linear_nor1 1.1, 1.5.
    const std::vector<Case> cases = {
        {"EC ULS Q1 leading", 101, 2, 1, 1, 1, 0, {1, 2, 3},
         {{1, 1, 1.35, 1.35}, {2, 1, 1.5, 1.5}, {3, 0.6, 1.5, 0.9}}},
        {"EC ULS Q2 leading", 101, 2, 2, 1, 1, 0, {2, 3}, {{2, 0.7, 1.5, 1.05}, {3, 1, 1.5, 1.5}}},
        {"EC SLS frequent", 101, 2, 1, 2, 2, 0, {1, 2, 3},
         {{1, 1, 1, 1}, {2, 0.5, 1, 0.5}, {3, 0, 1, 0}}},
        {"EC SLS quasi-permanent", 101, 2, 1, 2, 4, 0, {2}, {{2, 0.3, 1, 0.3}}},
        {"EC ULS accidental", 101, 2, 1, 1, 1, 0, {1, 2, 4},
         {{1, 1, 1, 1}, {2, 0.5, 1, 0.5}, {4, 1, 1, 1}}},
        {"EC ULS earthquake", 101, 2, 1, 1, 1, 0, {1, 2, 5},
         {{1, 1, 1, 1}, {2, 0.3, 1, 0.3}, {5, 1, 1, 1}}},
        {"EC type 214", 214, 2, 1, 1, 1, 0, {2, 3}, {{2, 0.5, 1, 0.5}, {3, 0.0, 1, 0.0}}},
        {"EC type 43 fatigue", 43, 2, 1, 1, 1, 0, {1, 3}, {{1, 1, 1, 1}, {3, 0.0, 1, 0.0}}},
        {"DIN ULS gamma choice 1", 101, 1, 1, 1, 1, 1, {1, 2, 3},
         {{1, 1, 1.1, 1.1}, {2, 1, 1.5, 1.5}, {3, 0.6, 1.5, 0.9}}},
        {"DIN ULS choice 3", 101, 1, 1, 1, 1, 3, {1, 2}, {}},
        {"DIN type 71", 71, 1, 1, 1, 1, 0, {2, 3}, {{2, 0.5, 1.0, 0.5}, {3, 0.0, 1.0, 0.0}}},
        {"EC kind 3", 101, 2, 1, 3, 1, 0, {1}, {}},
        {"EC SLS combination 3", 101, 2, 1, 2, 3, 0, {1}, {}},
        {"rule 64", 101, 64, 1, 1, 1, 0, {1}, {}},
        {"bridge rule without its rule", 101, 16, 1, 1, 1, 0, {1}, {}},
        {"DIN 18800 main", 101, 4, 0, 1, 1, 0, {1, 2}, {{1, 1, 1.35, 1.35}, {2, 0.9, 1.5, 1.35}}},
    };
    for (const Case& c : cases) {
        type.id = c.id;
        Tick(c.ticked);
        Expect(Rows(c.rule, c.leading, c.kind, c.comb, c.g), c.want, c.what);
    }
    // The same hand values through the selection rows the program installs.
    Lkgen_Set_Row_Services({Lkgen_Selected_Rows, Lkgen_Selected_Rows_By_Type});
    for (const Case& c : cases) {
        type.id = c.id;
        Tick(c.ticked);
        Expect(Rows(c.rule, c.leading, c.kind, c.comb, c.g), c.want, c.what);
    }
    Lkgen_Set_Row_Services({Reference_Rows, nullptr});
    // The favourable permanent load takes the favourable factor (flag 0).
    type.id = 101;
    Tick({1, 2});
    Einw_Tables().load_cases.entries[0].unfavourable = 0;
    int n = 0;
    EditorLastkollektivRow* r = Lkgen_Collective_From_Settings(&type, &n, 2, 1, 1, 1, 0);
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(r[0].gamma, 1.0);
    EXPECT_EQ(r[0].flag, 0);
    std::free(r);
}

TEST_F(UserCollective, NationalAnnexSwitchesReworkTheLeadingAction) {
    // Switch A = 2: the leading variable action of row 0 takes the accompanying psi_2 (0.3);
    // the accompanying Q2 stays.
    type.id = 214;
    Tick({2, 3});
    Get_NAD_EC1()->option_1 = 2;
    Expect(Rows(2, 1, 1, 1, 0), {{2, 0.3, 1, 0.3}, {3, 0.0, 1, 0.0}}, "A");
    // Switch B = 2 works on row 7 only: Q2 leading takes psi_2 of row 7 (0).
    Get_NAD_EC1()->option_1 = 1;
    Get_NAD_EC1()->option_2 = 2;
    Expect(Rows(2, 2, 1, 1, 0), {{2, 0.3, 1, 0.3}, {3, 0.0, 1, 0.0}}, "B");
    Get_NAD_EC1()->option_2 = 1;
    Expect(Rows(2, 2, 1, 1, 0), {{2, 0.3, 1, 0.3}, {3, 0.2, 1, 0.2}}, "neither");
}

TEST_F(UserCollective, FatigueTypeTakesPsiOneForVibratingActions) {
    type.id = 43;
    Tick({1, 2, 3});
    Einw_Tables().actions.entries[1].fatigue = 1; // Q1 "Schwingungserzeugend nach EC2"
    Expect(Rows(2, 2, 1, 1, 0), {{1, 1, 1, 1}, {2, 1.0, 1, 1}, {3, 0.2, 1, 0.2}}, "43");
}

TEST_F(UserCollective, MessagesFollowTheMessageSwitch) {
    struct Case {
        const char* what;
        int id, rule, kind, comb, quiet;
        std::vector<int> ticked;
        std::vector<const char*> shown, not_shown;
    };
    const std::vector<Case> cases = {
        {"one accidental", 101, 2, 1, 1, 0, {1, 4},
         {"hnliche Bemessungssituation\"!"}, {"------- WARNUNG: -------"}},
        {"two accidental", 101, 2, 1, 1, 0, {4, 6}, {"------- WARNUNG: -------", "Sonderlasteinwirkung"}, {}},
        {"DIN 18800 accidental", 101, 4, 1, 1, 0, {4}, {"hnliche Kombination\"!"}, {}},
        {"earthquake", 101, 2, 1, 1, 0, {5}, {"eine \"Erdbeben-Bemessungssituation\"!"}, {}},
        {"accidental in SLS", 101, 2, 2, 1, 0, {4}, {"Gebrauchstauglichkeitsnachweis"}, {}},
        {"fatigue", 43, 2, 1, 1, 0, {5}, {"dungsnachweis"}, {"Erdbeben-Bemessungssituation"}},
        {"zero factors", 101, 2, 2, 2, 0, {3}, {"ergeben sich einige Faktoren zu 0!"}, {}},
        {"quiet", 101, 2, 1, 1, 1, {4, 6}, {}, {"Sonderlast", "WARNUNG"}},
        {"quiet keeps the zero message", 101, 2, 2, 2, 1, {3}, {"ergeben sich einige Faktoren zu 0!"}, {}},
    };
    // The log is written in UTF-8: the texts are probed on their ASCII parts.
    for (const Case& c : cases) {
        std::remove(log.c_str());
        type.id = c.id;
        Nchw_Set_Quiet(c.quiet);
        Tick(c.ticked);
        Rows(c.rule, 1, c.kind, c.comb, 0);
        std::string l = Log();
        for (const char* s : c.shown) EXPECT_NE(l.find(s), std::string::npos) << c.what << ": " << s << "\n" << l;
        for (const char* s : c.not_shown) EXPECT_EQ(l.find(s), std::string::npos) << c.what << ": " << s;
    }
}

TEST_F(UserCollective, SnowTablesUnderTheSnowSwitch) {
    // DIN1045_psi_0snow differs from DIN1045_psi_0 in row 6 (0.7 against 0.5).
    nchwtest::Actions({{7, 2, 7}});
    Tick({2, 7});
    Nchw_Settings().altitude = 0;
    Expect(Rows(1, 1, 1, 1, 0), {{2, 1, 1.5, 1.5}, {7, 0.5, 1.5, 0.75}}, "below");
    Nchw_Settings().altitude = 1;
    Expect(Rows(1, 1, 1, 1, 0), {{2, 1, 1.5, 1.5}, {7, 0.7, 1.5, 1.05}}, "above");
}

TEST_F(UserCollective, FailuresSayWhy) {
    Tick({1});
    type.collective_modes = 0x2; // not in calculation mode 0
    EXPECT_TRUE(Rows(2, 1, 1, 1, 0).empty());
    EXPECT_EQ(Lkgen_Last_Failure(), LKGEN_NOT_IN_PROGRAM);
    type.collective_modes = 0x1;
    Tick({});
    EXPECT_TRUE(Rows(2, 1, 1, 1, 0).empty());
    EXPECT_EQ(Lkgen_Last_Failure(), LKGEN_NOTHING_TICKED);
    Tick({1});
    EXPECT_TRUE(Rows(2, 1, 3, 1, 0).empty());
    EXPECT_EQ(Lkgen_Last_Failure(), LKGEN_NO_TABLE);
    // Without the row computation installed nothing is made up.
    Lkgen_Set_Row_Services({});
    EXPECT_TRUE(Rows(2, 1, 1, 1, 0).empty());
    EXPECT_EQ(Lkgen_Last_Failure(), LKGEN_NO_SERVICE);
}

TEST_F(UserCollective, GeneratingStoresTheCodesAndAFailureKeepsTheCollective) {
    EditorNachweis* item = Nchw_New_Record();
    item->type = &type;
    EditorLastkollektiv* c = Nchw_New_Sub_Record(item);
    Tick({1, 2, 3});
    // Eurocode, the third action of kind above 1 (Q1, Q2, A...: position 2 is A, table index 3).
    ASSERT_EQ(Lkgen_Generate_Collective(&type, c, 1, 2, 0, 0, 0, 0), 1);
    EXPECT_EQ(c->s.rule, 2);
    EXPECT_EQ(c->s.second, 3);
    EXPECT_EQ(c->s.kind, 1);
    EXPECT_EQ(c->s.ctype, 1);
    EXPECT_EQ(c->row_count, 3);
    // DIN 18800, secondary combination: the choice is stored; serviceability, quasi-permanent.
    ASSERT_EQ(Lkgen_Generate_Collective(&type, c, 2, 0, 1, 2, 0, 1), 1);
    EXPECT_EQ(c->s.rule, 4);
    EXPECT_EQ(c->s.second, 1);
    EXPECT_EQ(c->s.kind, 2);
    EXPECT_EQ(c->s.ctype, 4);
    // A setting without table: rows and settings stay, and a message says why.
    EditorLastkollektivRow* rows = c->rows;
    int before = plat::Message_Count();
    EXPECT_EQ(Lkgen_Generate_Collective(&type, c, 6, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(c->rows, rows);
    EXPECT_EQ(c->row_count, 3);
    EXPECT_EQ(c->s.rule, 4);
    EXPECT_EQ(plat::Message_Count(), before + 1);
    EXPECT_NE(Log().find("existiert keine Faktorentabelle!"), std::string::npos);
    // A type without collectives in this program: the same.
    type.collective_modes = 0;
    EXPECT_EQ(Lkgen_Generate_Collective(&type, c, 1, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(c->row_count, 3);
}

} // namespace

namespace {

// The sheet headless: 592 x 344 centred on the screen.
class GenerationSheetTest : public UserCollective {
  protected:
    int L = 0, T = 0;
    EditorNachweis* item = nullptr;
    EditorLastkollektiv* c = nullptr;
    void SetUp() override {
        UserCollective::SetUp();
        Lkgen_Forget_Generation_Sheet_Centre();
        L = NPIXEL_X / 2 - 296, T = NPIXEL_Y / 2 - 172;
        type.combination_rules = 0x3;
        type.kind = 0x3;
        type.combination_types = 0x7;
        Einw_Copy_Name(type.name, "Biegung", 50);
        item = Nchw_New_Record();
        item->type = &type;
        c = Nchw_New_Sub_Record(item);
        c->s.rule = c->s.rule_std = 2;
        c->s.kind = c->s.kind_std = 1;
        c->s.ctype = c->s.ctype_std = 1;
        c->s.second = 1; // Q1 leads
        c->row_count = 2;
        c->rows = static_cast<EditorLastkollektivRow*>(std::calloc(2, sizeof(EditorLastkollektivRow)));
        c->rows[0] = {1, 1, 1, 9, 9};
        c->rows[1] = {2, 1, 1, 9, 9};
    }
    static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }
    static std::string Click(int x, int y) { return "sleep 100\npress " + At(x, y) + "release " + At(x, y); }
    std::string Generate() const { return Click(L + 112 + 8, T + 301 + 8); }
    std::string Cancel() const { return Click(L + 16 + 8, T + 301 + 8); }
};

TEST_F(GenerationSheetTest, GenerateComputesTheTickedLoadCasesRows) {
    Script(Generate());
    Lkgen_Generation_Sheet(&type, c);
    ASSERT_EQ(c->row_count, 2);
    EXPECT_DOUBLE_EQ(c->rows[0].factor, 1.35);
    EXPECT_DOUBLE_EQ(c->rows[1].factor, 1.5);
    EXPECT_EQ(c->s.rule, 2);
    EXPECT_EQ(c->s.second, 1);
}

TEST_F(GenerationSheetTest, CancelKeepsTheCollectiveButTheTicksStay) {
    // A click on the third load case (column 0, row 2 of the list) ticks it.
    int x = L + 193 + 30 + 3, y = T + 68 + 21 + 2 * 16 - 3;
    Script(Click(x, y) + Cancel());
    Lkgen_Generation_Sheet(&type, c);
    EXPECT_EQ(c->row_count, 2);
    EXPECT_DOUBLE_EQ(c->rows[0].factor, 9);
    EXPECT_EQ(Einw_Tables().load_cases.entries[2].take_part, 1);
    // The opening ticks afresh from the rows; the click ticks the third, generate takes it.
    Script(Click(x, y) + Generate());
    Lkgen_Generation_Sheet(&type, c);
    ASSERT_EQ(c->row_count, 3);
    EXPECT_EQ(c->rows[2].load_case, 3);
    EXPECT_DOUBLE_EQ(c->rows[2].factor, 0.9); // Q2 accompanying: psi_0 0.6 x 1.5
}

TEST_F(GenerationSheetTest, ARedRuleIsRefusedWithTheHintAndTheDefaultComesBack) {
    type.combination_rules = 0x2; // Eurocode only: "DIN 1055-100" is red
    int before = plat::Message_Count();
    Script(Click(L + 17 + 20, T + 66 + 2 + 6) + Generate());
    Lkgen_Generation_Sheet(&type, c);
    EXPECT_EQ(plat::Message_Count(), before + 1);
    EXPECT_NE(Log().find("nicht erlaubt!"), std::string::npos);
    EXPECT_EQ(c->s.rule, 2);
    EXPECT_DOUBLE_EQ(c->rows[0].factor, 1.35);
}

} // namespace

namespace {

// The picture of the lower left corner from the program folder: its factor table (150, 45 in
// the picture, whose corner is the sheet's 16, 250) in dark blue and white, the panel where the
// picture is transparent; after a drag of the title by (-20, -20) at the new place.
TEST_F(GenerationSheetTest, TheCornerPictureStandsWhereTheSheetPutsIt) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/vemoextr/editors", 1);
    plat::Reset_Current_Object();
    Capture_Frames(dir + "/frames", [&] {
        Script("sleep 100\ndrag " + std::to_string(L + 300) + " " + std::to_string(T + 10) + " " +
               std::to_string(L + 280) + " " + std::to_string(T - 10) + "\nsleep 100\n" +
               Click(L - 20 + 16 + 8, T - 20 + 301 + 8));
        Lkgen_Generation_Sheet(&type, c);
    });
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
    std::vector<std::string> frames;
    for (const auto& f : std::filesystem::directory_iterator(dir + "/frames"))
        frames.push_back(f.path().string());
    std::sort(frames.begin(), frames.end());
    const uint32_t blue = 0x000064, white = 0xFFFFFF, panel = plat::Gfx_Rgb(GetQRNColor(-1));
    // Where the picture stands with the sheet at (x, y): a frame showing all three probes.
    auto shown_at = [&](int x, int y) {
        for (const std::string& f : frames) {
            Snapshot png(f, Snapshot::ReadPng{});
            const int px = x + 16, py = y + 250;
            if (png.Ok() && png.At(px + 150, py + 45) == blue && png.At(px + 155, py + 50) == white &&
                png.At(px + 160, py + 75) == blue && png.At(px + 140, py + 60) == panel)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(shown_at(L, T));
    EXPECT_TRUE(shown_at(L - 20, T - 20));
    EXPECT_FALSE(shown_at(L + 3, T + 3)); // three pixels beside is not the picture
}

} // namespace
