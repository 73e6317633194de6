// Load-case factor sets: normalisation of edited rows, the standard set with its shared main-lane
// factors, the text form, the bridge note by the active verification types, and the sheet's
// menus run headless.
#include "vemoextr/loads/lkfactset.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

#include "qrnlib/tests/stream_util.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Fixture for the factor set tests. The actions, folders, load cases, verifications and the factor
// set state are shared by the whole process, so they are emptied before and after each test; a
// test then builds only the folders and load cases it needs. Tests that want a standard set must
// also call standard_tables() first.
class FactorSets : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        Einw_Free_Lists();
        Nchw_Free_All();
        // The reset has to drop the standard type factors as well: two tests expect no standard
        // set to exist until they call standard_tables().
        Reset_Factor_Set_State();
    }
    void TearDown() override {
        Einw_Free_Lists();
        Nchw_Free_All();
        Reset_Factor_Set_State();
        SheetTest::TearDown();
    }
    // Created by the first folder() or load_case() call and shared by the later ones of the same
    // test. Googletest constructs a new fixture for each test, so the pointer starts as null every
    // time.
    EditorEinwirkung* action = nullptr;
    // Takes the three-digit type code and stores it zero-based, so code 116 becomes bridge_type
    // 15. The tables in standard_tables() use the same offset. Every call appends another folder,
    // even for a code already present.
    EditorLastfallordner* folder(int code) {
        if (!action) {
            action = Einw_New_Einwirkung();
            action->kind = 2;
        }
        EditorLastfallordner* f = Einw_New_Lastfallordner();
        f->type = 2;
        f->bridge_type = code - 101;
        f->action = action;
        return f;
    }
    // f may be null, which puts the load case outside any bridge folder. The number also serves as
    // the id, and row_of() finds rows by it.
    EditorLastfall* load_case(int number, EditorLastfallordner* f) {
        if (!action) {
            action = Einw_New_Einwirkung();
            action->kind = 2;
        }
        EditorLastfall* l = Einw_New_Lastfall();
        l->id = l->number = number;
        l->action = action;
        l->folder = f;
        return l;
    }
    // Standard tables: psi 1 and gamma_F 1.5 for every code.
    static void standard_tables() {
        // Thirty entries cover the codes 101 to 130, indexed by code - 101.
        double psi[30], gamma[30];
        for (int i = 0; i < 30; i++) psi[i] = 1.0, gamma[i] = 1.5;
        psi[101 - 101] = 1.0, gamma[101 - 101] = 1.35;
        psi[110 - 101] = 0.5;
        gamma[112 - 101] = 0.0; // wind: not part of the standard set
        Set_Standard_Type_Factors(30, psi, gamma);
    }
    // Gives null both for a null set and for a load case without a row, so absence can be tested
    // directly. Callers that dereference the result rely on the row being there.
    static const Lk_Factor_Row* row_of(const Lk_Factor_Set* s, int number) {
        for (int i = 0; s && i < s->count; i++)
            if (s->rows[i].load_case == number) return &s->rows[i];
        return nullptr;
    }
};

// In mode 1 the factor is the input and is split: 0.7 goes to psi with gamma_F 1, 1.35 goes to
// gamma_F with psi 1, and the incoming 5 and 5 are discarded. In mode 0 psi and gamma_F are the
// input and the factor is their product, 0.8 * 1.5 = 1.2, whatever stood there before. A zero
// input counts as 1 in both modes.
TEST_F(FactorSets, NormalisationOfEditedRows) {
    load_case(1, nullptr);
    load_case(2, nullptr);
    load_case(3, nullptr);
    Einw_Transfer_Model(0);
    // A null set still yields one row for each load case of the transferred model.
    Factor_Table_From_Set(nullptr);
    ASSERT_EQ(Factor_Table_Count(), 3);
    struct {
        int mode;
        double psi, gamma, factor;     // as edited
        double psi_n, gamma_n, factor_n; // after the rules
    } cases[] = {
        {1, 0, 0, 0.7, 0.7, 1.0, 0.7},   {1, 0, 0, 1.35, 1.0, 1.35, 1.35},
        {1, 5, 5, 0.0, 1.0, 1.0, 1.0},   {1, 0, 0, 1.0, 1.0, 1.0, 1.0},
        {0, 0.0, 1.35, 9, 1.0, 1.35, 1.35}, {0, 0.7, 0.0, 9, 0.7, 1.0, 0.7},
        {0, 0.8, 1.5, 0, 0.8, 1.5, 1.2},
    };
    for (const auto& c : cases) {
        Factor_Set_State().edit_mode = c.mode;
        *Factor_Table_Selected(0) = 1;
        *Factor_Table_Selected(1) = 0;
        Lk_Factor_Row* r = Factor_Table_Row(0);
        *r = {1, c.psi, c.gamma, c.factor};
        *Factor_Table_Row(1) = {2, 0, 0, 0};
        // Row 1 is all zeros and unselected. Were the rules applied to it, its factor would turn
        // into 1, so the check for 0 below notices a missing selection test. The pointer r is read
        // again afterwards, so the rows must be changed in place.
        Factor_Table_Normalise();
        EXPECT_DOUBLE_EQ(r->psi, c.psi_n);
        EXPECT_DOUBLE_EQ(r->gamma_F, c.gamma_n);
        EXPECT_NEAR(r->factor, c.factor_n, 1e-12);
        // An unselected row is left alone.
        EXPECT_DOUBLE_EQ(Factor_Table_Row(1)->factor, 0.0);
    }
}

TEST_F(FactorSets, StandardSetSharesTheMainLaneOverload) {
    EXPECT_EQ(Standard_Factor_Set(), nullptr); // no standard tables yet
    standard_tables();
    EditorLastfallordner* lane1 = folder(116);
    // This folder stays without load cases. It still halves the factor of load case 2 in folder
    // 117, so main lanes are counted by folder, whereas the positions in 118 and 123 are counted
    // by load case.
    folder(116); // a second "Hauptspur"
    load_case(1, folder(101));
    load_case(2, folder(117));
    load_case(3, lane1);
    EditorLastfallordner* tandem = folder(118);
    load_case(4, tandem);
    load_case(5, tandem);
    EditorLastfallordner* lm71 = folder(123);
    for (int n = 6; n <= 8; n++) load_case(n, lm71);
    load_case(9, folder(112));
    load_case(10, folder(110));
    load_case(11, nullptr);
    Lk_Factor_Set* s = Standard_Factor_Set();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->type, 1);
    // Eleven load cases less numbers 9 and 11.
    EXPECT_EQ(s->count, 9); // wind (gamma 0) and the case outside a bridge folder are not chosen
    EXPECT_DOUBLE_EQ(row_of(s, 1)->gamma_F, 1.35);
    EXPECT_DOUBLE_EQ(row_of(s, 2)->gamma_F, 0.75); // 1.5 over two main lanes
    EXPECT_DOUBLE_EQ(row_of(s, 3)->gamma_F, 1.5);
    EXPECT_DOUBLE_EQ(row_of(s, 4)->gamma_F, 0.75); // two tandem positions
    EXPECT_DOUBLE_EQ(row_of(s, 6)->gamma_F, 0.5);  // three LM 71 positions
    EXPECT_DOUBLE_EQ(row_of(s, 10)->factor, 0.75); // 0.5 * 1.5
    EXPECT_EQ(row_of(s, 9), nullptr);
    EXPECT_EQ(row_of(s, 11), nullptr);
    Free_Factor_Set(s);
}

TEST_F(FactorSets, TextFormRoundTripAndRefusals) {
    // Set and rows are two separate heap blocks, because Read_Factor_Set() takes over the set
    // below and frees it; s must not be used after that call.
    Lk_Factor_Set* s = static_cast<Lk_Factor_Set*>(std::calloc(1, sizeof(Lk_Factor_Set)));
    s->count = 2;
    s->type = 0;
    s->rows = static_cast<Lk_Factor_Row*>(std::calloc(2, sizeof(Lk_Factor_Row)));
    s->rows[0] = {3, 0.7, 1.0, 0.7};
    s->rows[1] = {5, 1.0, 1.35, 1.35};
    FILE* f = std::tmpfile();
    Write_Factor_Set(f, s);
    std::string text = testutil::All_Of(f);
    // The header holds count and type, each row the load case, psi and gamma_F with two decimals.
    // The factor is not written, so it has to be recomputed as a product after reading.
    EXPECT_EQ(text, " 2 0\n 3 0.70 1.00\n 5 1.00 1.35\n");
    std::rewind(f);
    Lk_Factor_Set* back = Read_Factor_Set(f, s); // frees the old set
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->count, 2);
    EXPECT_EQ(back->type, 0);
    EXPECT_EQ(back->rows[1].load_case, 5);
    EXPECT_DOUBLE_EQ(back->rows[1].gamma_F, 1.35);
    // Loaded into the table: factors psi * gamma_F, the load cases selected.
    load_case(5, nullptr);
    // The load cases are created in the order 5, 4, 3, unlike the rows of the set, so the loop
    // below identifies rows by number and not by index. Number 4 has no row in the set and must
    // come out unselected.
    load_case(4, nullptr);
    load_case(3, nullptr);
    Einw_Transfer_Model(0);
    Factor_Table_From_Set(back);
    ASSERT_EQ(Factor_Table_Count(), 3);
    for (int i = 0; i < 3; i++) {
        const Lk_Factor_Row* r = Factor_Table_Row(i);
        if (r->load_case == 5) {
            EXPECT_NEAR(r->factor, 1.35, 1e-12);
        }
        if (r->load_case == 3) {
            EXPECT_NEAR(r->factor, 0.7, 1e-12);
        }
        EXPECT_EQ(*Factor_Table_Selected(i), r->load_case != 4);
    }
    Free_Factor_Set(back);
    // A count of 0 is a valid empty set, while an unreadable or negative count or an empty text
    // gives null. If a row cannot be read, the rows before it are kept: three are announced, the
    // second fails, and the count becomes 1.
    struct {
        const char* text;
        int count; // -1: none
    } cases[] = {{" 0 1\n", 0}, {"x 1\n", -1}, {" -3 0\n 1 1 1\n", -1}, {"", -1},
                 {" 3 0\n 1 1.0 1.0\n 2 x\n", 1}};
    for (const auto& c : cases) {
        FILE* g = testutil::Stream_Of(c.text);
        Lk_Factor_Set* r = Read_Factor_Set(g, nullptr);
        std::fclose(g);
        if (c.count < 0) {
            EXPECT_EQ(r, nullptr) << c.text;
        } else {
            ASSERT_NE(r, nullptr) << c.text;
            EXPECT_EQ(r->count, c.count) << c.text;
        }
        // Also reached with null for the refused texts.
        Free_Factor_Set(r);
    }
}

TEST_F(FactorSets, TheBastLinesFollowTheActiveTypes) {
    // Types 331 and 350 bring the three extra lines, but not when 531 or 550 respectively is
    // active beside them. 341 together with 542 keeps them.
    struct {
        std::vector<int> types;
        int lines;
    } cases[] = {{{}, 2},         {{331}, 5},      {{331, 531}, 2}, {{350}, 5},
                 {{350, 550}, 2}, {{550}, 2},      {{541}, 2},      {{341, 542}, 5}};
    for (const auto& c : cases) {
        Nchw_Free_All();
        for (int t : c.types) {
            EditorNachweis* n = Nchw_New_Record();
            n->type_id = t;
            n->flags = 1;
        }
        const char* lines[5];
        EXPECT_EQ(Bridge_Note_Lines(lines), c.lines);
        // The two main-lane lines come last in either case, so their first one is at index 3 of
        // five or index 0 of two.
        EXPECT_STREQ(lines[c.lines - 2],
                     "Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte");
    }
    // An inactive verification does not count.
    Nchw_Free_All();
    EditorNachweis* n = Nchw_New_Record();
    n->type_id = 331;
    n->flags = 0;
    const char* lines[5];
    EXPECT_EQ(Bridge_Note_Lines(lines), 2);
}

TEST_F(FactorSets, ResetAndPrepare) {
    load_case(1, folder(101));
    EXPECT_EQ(Reset_Factor_Set(nullptr, 1), nullptr);
    EXPECT_EQ(Factor_Set_State().type, 0);
    standard_tables();
    Lk_Factor_Set* s = Reset_Factor_Set(nullptr, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Factor_Set_State().type, 1);
    // A standard set is computed anew; a user-defined one is copied into the table.
    s->rows[0].gamma_F = 9.0;
    // The altered 9.0 is lost and 1.35 returns from the tables. The test goes on with p alone, as
    // the returned set takes the place of the one passed in.
    Lk_Factor_Set* p = Factor_Set_Prepare(s);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->rows[0].gamma_F, 1.35);
    p->type = 0;
    p->rows[0].psi = 0.5;
    Lk_Factor_Set* q = Factor_Set_Prepare(p); // goes on as the set edited
    EXPECT_EQ(q, p);
    EXPECT_EQ(Factor_Set_State().type, 0);
    EXPECT_DOUBLE_EQ(Factor_Table_Row(0)->psi, 0.5);
    EXPECT_DOUBLE_EQ(q->rows[0].psi, 0.5);
    Free_Factor_Set(Reset_Factor_Set(q, 0));
    EXPECT_EQ(Factor_Set_State().type, 0);
}

TEST_F(FactorSets, MenusOfTheSheet) {
    const char* texts[2];
    int active[2];
    Factor_Set_State().type = 1;
    // Under the standard type the first entry is active in menus 0 and 1 only; under the
    // user-defined type both entries of all four menus are active.
    for (int m = 0; m < 4; m++) {
        ASSERT_EQ(Factor_Set_Menu_Entries(m, texts, active), 2);
        EXPECT_EQ(active[0], m < 2) << m;
    }
    // The texts are still those of the last pass, menu 3. \x84 is the letter ä in code page 437.
    EXPECT_STREQ(texts[1], "alle Lastf\x84lle deaktivieren");
    Factor_Set_State().type = 0;
    for (int m = 0; m < 4; m++) {
        Factor_Set_Menu_Entries(m, texts, active);
        EXPECT_EQ(active[0] + active[1], 2) << m;
    }
}

// The sheet at the middle of the 640 x 480 screen: corner (96, 21).
std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string Click(int x, int y) { return "press " + At(x, y) + "release " + At(x, y); }
// Half of the sheet's 448 x 438 pixels, the size Ok() measures its button from; that click lands
// at (521, 432).
const int L = 320 - 224, T = 240 - 219;
std::string Menu_Word(int x) { return Click(L + x, T + 50); }
// The second entry of the menu opened at the word.
std::string Second_Entry(int x) { return Click(L + x + 20, T + 50 + 3 + 17 + 8); }
std::string Ok() { return Click(L + 448 - 32 + 9, T + 438 - 35 + 8); }

TEST_F(FactorSets, HeadlessSheetEnablesEditingOnlyForUserDefinedSets) {
    standard_tables();
    load_case(1, folder(101));
    load_case(2, folder(117));
    // Standard: "Auswahl" / "alle Lastfälle deaktivieren" is inactive, OK keeps the rows.
    Script(Menu_Word(200) + Second_Entry(200) + Ok());
    // Starting without a set leads to the standard type, and the click on the inactive entry
    // leaves both rows selected.
    Lk_Factor_Set* s = Factor_Set_Sheet("Faktoren", nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->type, 1);
    EXPECT_EQ(s->count, 2);
    // User-defined: "Bearbeiten" / "Faktoren editieren" and then "alle Lastfälle deaktivieren".
    s->type = 0;
    Script(Menu_Word(130) + Second_Entry(130) + Menu_Word(200) + Second_Entry(200) + Ok());
    // The sheet takes s and hands back the set to use from now on, so only u is freed. Deselecting
    // everything gives an empty set, not null.
    Lk_Factor_Set* u = Factor_Set_Sheet("Faktoren", s);
    EXPECT_EQ(Factor_Set_State().edit_mode, 1);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->type, 0);
    EXPECT_EQ(u->count, 0);
    Free_Factor_Set(u);
}

TEST_F(FactorSets, NoLoadCasesGiveOnlyTheMessage) {
    // Only the difference is compared, so messages counted earlier do not matter.
    int before = plat::Message_Count();
    EXPECT_EQ(Factor_Set_Sheet("Faktoren", nullptr), nullptr);
    EXPECT_EQ(plat::Message_Count() - before, 1);
}

TEST_F(FactorSets, TheNoteOnlyForTheStandardType) {
    int area = Init_View_Area(10, 10, 400, 300, 0, 1);
    ASSERT_GE(area, 0);
    EditorNachweis* n = Nchw_New_Record();
    n->type_id = 331;
    n->flags = 1;
    int y = 20;
    // For the user-defined type nothing is drawn and y stays put; otherwise y advances by 11
    // pixels a line, here from 20 to 75, so that the caller can draw on below.
    Factor_Set_State().type = 0;
    Draw_Factor_Set_Note(area, &y);
    EXPECT_EQ(y, 20);
    Factor_Set_State().type = 1;
    Draw_Factor_Set_Note(area, &y);
    EXPECT_EQ(y, 20 + 5 * 11); // the three BAST lines and the two on main lanes
    Close_View_Area(area);
}

TEST_F(FactorSets, ChoosingStandardAsksAndNoKeepsTheUserValues) {
    standard_tables();
    load_case(1, folder(101));
    load_case(2, nullptr);
    Einw_Transfer_Model(0);
    Factor_Table_From_Set(nullptr);
    Factor_Set_State().type = 0;
    *Factor_Table_Selected(1) = 1;
    *Factor_Table_Row(1) = {2, 0.5, 1.2, 0.6};
    int before = plat::Message_Count();
    // The answer must be queued before the action that asks. 0 declines and leaves type, values
    // and selection as they were; 1 accepts and replaces the table by the standard set.
    plat::Message_Push_Answer(0);
    Factor_Set_Menu_Action(0, 0);
    EXPECT_EQ(plat::Message_Count() - before, 1);
    EXPECT_EQ(Factor_Set_State().type, 0);
    EXPECT_DOUBLE_EQ(Factor_Table_Row(1)->psi, 0.5);
    EXPECT_EQ(*Factor_Table_Selected(1), 1);
    plat::Message_Push_Answer(1);
    Factor_Set_Menu_Action(0, 0);
    EXPECT_EQ(Factor_Set_State().type, 1);
    EXPECT_EQ(Factor_Set_State().only_selected, 1);
    EXPECT_EQ(*Factor_Table_Selected(1), 0); // outside a bridge folder: not in the standard set
    EXPECT_DOUBLE_EQ(Factor_Table_Row(0)->gamma_F, 1.35);
    // Under the standard type the menu item asks nothing.
    before = plat::Message_Count();
    // The type is already standard here, so there are no user values to lose and the message count
    // must not change.
    Factor_Set_Menu_Action(0, 0);
    EXPECT_EQ(plat::Message_Count(), before);
    plat::Message_Push_Answer(-1);
}

} // namespace
