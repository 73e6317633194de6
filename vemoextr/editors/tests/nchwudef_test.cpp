// The sheet of user-defined extremisation rules run headless from event scripts: the choices
// the verification type refuses, the lists the choices activate, "Standard", cancel, and the
// rows that "erzeugen" computes, checked by hand against the factor tables.
#include "vemoextr/editors/nchwudef.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwframe.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwsel.h"
#include "vemoextr/editors/nchwval.h"
#include "vemoextr/editors/tests/einwfixture.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

namespace {

struct Row {
    int number;
    double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

class UserExtr : public SheetTest {
  protected:
    // The sheet (592 x 344) centred on the 800 x 600 screen.
    int L = 400 - 296, T = 300 - 172;
    std::string log;
    Nchw_Type type{};
    EditorNachweis* item = nullptr;
    EditorExtremierung* rule = nullptr;

    void SetUp() override {
        Nchw_Free_Types();
        ASSERT_GT(nchwtest::Load_Types(), 0);
        SheetTest::SetUp();
        Exit_Grafik_Mode();
        NPIXEL_X = 800, NPIXEL_Y = 600;
        Init_Grafik_Mode();
        log = dir + "/log";
        setenv("VEMO_LOG", log.c_str(), 1);
        Nchw_Val_Defaults();
        Nchw_Free_All();
        Einw_Free_Lists();
        Einw_Transfer_Model(0);
        plat::Message_Push_Answer(-1);
        // Actions: 1 permanent, 2 variable (category A), 3 wind, 4 special (accidental).
        nchwtest::Actions({{1, 1, 1}, {2, 2, 1}, {3, 2, 8}, {4, 6, 1}});
        type = *Nchw_Find_Type(101); // Eurocode only, ultimate limit state only
        type.prev = type.next = nullptr;
        item = Nchw_Create_Nachweis(1, "Biegung", &type);
        rule = Nchw_Append_Extremierung(item);
        rule->mode = 2;
        rule->s = NchwSettings5{2, 2, 0, 0, 1, 1, 1, 1, 0, 0};
    }
    void TearDown() override {
        Nchw_Free_All();
        Einw_Free_Lists();
        Nchw_Free_Types();
        Nchw_Val_Defaults();
        unsetenv("VEMO_LOG");
        Exit_Grafik_Mode();
        NPIXEL_X = 640, NPIXEL_Y = 480;
        SheetTest::TearDown();
    }
    void Rows(const std::vector<int>& numbers) {
        std::free(rule->rows);
        rule->row_count = int(numbers.size());
        rule->rows = static_cast<EditorExtremierungRow*>(std::calloc(numbers.size(), sizeof(EditorExtremierungRow)));
        for (size_t k = 0; k < numbers.size(); ++k) rule->rows[k] = {numbers[k], 9, 9, 9, 9};
    }
    std::vector<Row> Got() const {
        std::vector<Row> out;
        for (int k = 0; k < rule->row_count; ++k) {
            const EditorExtremierungRow& r = rule->rows[k];
            out.push_back({r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf});
        }
        return out;
    }
    static void Expect(const std::vector<Row>& got, const std::vector<Row>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < got.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(got[k].number, want[k].number);
            EXPECT_DOUBLE_EQ(got[k].psi_dom, want[k].psi_dom);
            EXPECT_DOUBLE_EQ(got[k].psi_sub, want[k].psi_sub);
            EXPECT_DOUBLE_EQ(got[k].gamma_sup, want[k].gamma_sup);
            EXPECT_DOUBLE_EQ(got[k].gamma_inf, want[k].gamma_inf);
        }
    }
    std::string Log() const { return einwfix::File_Text(log); }
    static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }
    static std::string Click(int x, int y) { return "press " + At(x, y) + "release " + At(x, y) + "sleep 100\n"; }
    // A choice's list (0 rule, 1 basis, 2 kind, 3 combination type or factor set) dropped
    // down, and its entry clicked.
    std::string Choose(int list, int entry) const {
        const int y = T + 63 + 49 * list;
        return Click(L + 40, y + 8) + Click(L + 40, y + 17 + 2 + 13 * entry + 6);
    }
    std::string Generate() const { return Click(L + 122, T + 310); }
    std::string Cancel() const { return Click(L + 26, T + 310); }
    std::string Standard() const { return Click(L + 154, T + 259); }
    // A click on the entry of the selection list at index (column of 14 rows).
    std::string Entry(int index) const {
        const NchwSelectionState& s = Nchw_Selection();
        (void)s;
        const int column_width = (Nchw_Selection().load_cases ? Einw_Tables().load_cases.width : Einw_Tables().actions.width) + 30;
        const int x = L + 193 + 30 + (index / 14) * column_width, y = T + 68 + 21 + (index % 14) * 16;
        return Click(x + 2, y - 4);
    }
    void Run(const std::string& script) {
        Script(script);
        Nchw_User_Extr_Sheet(item, rule);
    }
};

// Hand values of the default factor file: Eurocode_psi_0 (0.7 category A, 0.6 wind),
// Eurocode_psi_X 1.0, Eurocode_gamma_sup1_norm 1.35 / 1.5, Eurocode_gamma_inf1_norm 1.0 / 0.0.
TEST_F(UserExtr, GeneratingOverLoadCasesKeepsTheSettingsAndGivesOneRowPerSelectedLoadCase) {
    rule->s.second = 1;
    Rows({1, 3});
    // Load case 2 clicked into the selection; basis "Lastfälle" shown from the rule.
    Run(Entry(1) + Generate());
    EXPECT_EQ(rule->s.rule, 2);
    EXPECT_EQ(rule->s.second, 1);
    EXPECT_EQ(rule->s.kind, 1);
    Expect(Got(), {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}, {3, 1.0, 0.6, 1.5, 0.0}});
}

TEST_F(UserExtr, CancelKeepsTheRule) {
    Rows({1, 2});
    Run(Choose(1, 1) + Entry(2) + Cancel());
    EXPECT_EQ(rule->s.second, 0);
    Expect(Got(), {{1, 9, 9, 9, 9}, {2, 9, 9, 9, 9}});
    // The take-part flags keep the change: load case 3 was clicked into the selection.
    EXPECT_EQ(Einw_Tables().load_cases.entries[2].take_part, 1);
}

TEST_F(UserExtr, ChoicesTheTypeDoesNotAllowAreRefused) {
    Rows({2});
    struct Case {
        int list, entry;
    } cases[] = {{0, 2}, {0, 0}, {2, 1}}; // DIN 18800, DIN 1055-100, Gebrauchstauglichkeit
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list * 10 + c.entry);
        std::remove(log.c_str());
        Run(Choose(c.list, c.entry) + Generate());
        EXPECT_NE(Log().find("Rot dargestellte Listenelemente"), std::string::npos) << Log();
        EXPECT_NE(Log().find("nicht erlaubt!"), std::string::npos);
        EXPECT_EQ(rule->s.rule, 2);
        EXPECT_EQ(rule->s.kind, 1);
        Expect(Got(), {{2, 1.0, 0.7, 1.5, 0.0}});
    }
}

TEST_F(UserExtr, TheKindActivatesTheCombinationTypeAndTheFactorSetStaysWithTheRule) {
    type.combination_rules = 1 | 2 | 4;
    type.kind = 3;
    Rows({2, 3});
    // Eurocode, serviceability: the combination type list takes "häufig" (psi_1 dominant,
    // psi_2 other, the fixed serviceability gammas 1.0 / 0.0 for variable actions).
    Run(Choose(2, 1) + Choose(3, 1) + Generate());
    EXPECT_EQ(rule->s.kind, 2);
    EXPECT_EQ(rule->s.ctype, 2);
    Expect(Got(), {{2, 0.5, 0.3, 1.0, 0.0}, {3, 0.2, 0.0, 1.0, 0.0}});
    // Back to the ultimate limit state: the combination type's place is unusable, a click on it
    // changes nothing; under DIN 1055-100 the factor set 0.90 / 1.10 there is taken and stays
    // with the rule generated under Eurocode.
    rule->s.kind = 1;
    Run(Choose(3, 2) + Choose(0, 0) + Choose(3, 1) + Choose(0, 1) + Choose(3, 2) + Generate());
    EXPECT_EQ(rule->s.rule, 2);
    EXPECT_EQ(rule->s.ctype, 2);
    EXPECT_EQ(rule->s.fset, 1);
    Expect(Got(), {{2, 1.0, 0.7, 1.5, 0.0}, {3, 1.0, 0.6, 1.5, 0.0}});
}

TEST_F(UserExtr, StandardRestoresTheStandardRuleAndSelectsAllButSpecialActions) {
    // With an earthquake action 5 beside the special action 4: neither is selected.
    Einw_Free_Lists();
    nchwtest::Actions({{1, 1, 1}, {2, 2, 1}, {3, 2, 8}, {4, 6, 1}, {5, 7, 1}});
    type.combination_rules = 2 | 4;
    Rows({4});
    rule->s.fset = 2;
    Run(Choose(0, 2) + Standard() + Generate());
    EXPECT_EQ(rule->s.rule, 2);
    EXPECT_EQ(rule->s.second, 0);
    EXPECT_EQ(rule->s.fset, 0);
    Expect(Got(), {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}, {3, 1.0, 0.6, 1.5, 0.0}});
    // Without "Standard" DIN 18800 is generated: psi_H 0.9 other, psi_N 1.0 dominant.
    Rows({2});
    Run(Choose(0, 2) + Generate());
    EXPECT_EQ(rule->s.rule, 4);
    Expect(Got(), {{2, 1.0, 0.9, 1.5, 0.0}});
}

// The rule list in the type's colours, and the basis of a bridge type unusable.
TEST_F(UserExtr, RedEntriesAndTheBasisOfBridgeCodes) {
    std::vector<int> colours;
    static std::function<void()> probe;
    probe = [&] {
        if (!colours.empty()) return;
        for (int k = 0; k < 6; ++k) {
            int c = -1;
            Stringlist_Entry_Text(STRING_LIST_FIRST_HANDLE, k, &c); // the sheet's first list: the superposition rule
            colours.push_back(c);
        }
    };
    Set_CallSometimesFunc_to_PS([] { probe(); });
    Rows({2});
    Run("sleep 300\n" + Cancel());
    const int black = BLACK_CI, red = Nearest_RGB_Color(255, 0, 0);
    EXPECT_EQ(colours, (std::vector<int>{red, black, red, red, red, red}));
    // A bridge type: a click on the basis drops nothing down, the basis stays "Einwirkungen".
    type.combination_rules = 2 | 16;
    Run(Choose(1, 1) + Generate());
    EXPECT_EQ(rule->s.second, 0);
    Set_CallSometimesFunc_to_PS(nullptr);
    probe = nullptr;
}

TEST_F(UserExtr, NothingSelectedLeavesTheRuleWithoutRows) {
    Rows({});
    Run(Generate());
    EXPECT_EQ(rule->row_count, 0);
    EXPECT_EQ(rule->rows, nullptr);
}

} // namespace
