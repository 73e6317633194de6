/*
 * Exercises the tree of verifications and their extremisation rules: creation, numbering,
 * automatic and standard rules, the collective limit, object renumbering, per-type counts and the
 * refresh after model changes. A test first sets the families and rule mask and fills the action
 * table, then creates verifications, because creation reads both to decide which rules to attach.
 * Verifications, actions, types, settings and switches are all process-wide, so a fixture empties
 * or restores them around each test. Expected values are read straight from the linked lists and
 * from the message counter.
 */
#include "vemoextr/editors/nchwmain.h"

#include "vemoextr/annex/nadreg.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwout.h"
#include "vemoextr/editors/nchwval.h"
#include "vemowin/ui.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Names are stored padded with blanks to a fixed width of 30, so comparisons with plain text drop
// the tail first.
std::string trimmed(const char* s) {
    std::string t(s);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

struct NchwMain : ::testing::Test {
    NchwGlobalSettings saved;
    NchwSwitches saved_switches;

    // Starts from default settings and empty lists, whatever ran before. The types must load
    // because the tests look them up by code and use the result unchecked; if the assertion fails,
    // the test body is skipped but TearDown still runs.
    void SetUp() override {
        saved = Nchw_Settings();
        saved_switches = Nchw_Switches();
        Nchw_Settings() = NchwGlobalSettings{};
        Nchw_Val_Defaults();
        Nchw_Free_All();
        Einw_Free_Lists();
        Nchw_Free_Types();
        ASSERT_GT(nchwtest::Load_Types(), 0);
    }
    void TearDown() override {
        Nchw_Free_All();
        Einw_Free_Lists();
        Nchw_Free_Types();
        Nchw_Val_Defaults();
        // The saved copies go back last, so nothing the calls above do to these globals can
        // survive into the next test.
        Nchw_Settings() = saved;
        Nchw_Switches() = saved_switches;
    }
    // Each triple is action number, kind and sub-kind, so {2, 2, 7} is action 2 of kind 2 with
    // sub-kind 7.
    void actions(const std::vector<std::array<int, 3>>& list) { nchwtest::Actions(list); }
    static std::vector<std::string> rule_names(EditorNachweis* n) {
        std::vector<std::string> v;
        for (EditorExtremierung* e = n->extr_head; e; e = e->next)
            v.push_back(std::to_string(e->number) + " " + trimmed(e->name));
        return v;
    }
};

TEST_F(NchwMain, AutomaticRulesOfMaskFifteenComeFirstAndKeepTheUserRules) {
    Nchw_Settings().families = 0x3F;
    // 15 is 1 + 2 + 4 + 8, one bit for each automatic rule; the same bit values come back as
    // auto_kind.
    Nchw_Settings().auto_rules = 15;
    // permanent, snow of the North German Plain (sub-kind 7), accidental, earthquake
    actions({{1, 1, 1}, {2, 2, 7}, {3, 6, 1}, {4, 7, 1}});
    Einw_Tables().actions.entries[2].take_part = 1; // the model's own choice, kept
    EditorNachweis* n = Nchw_Create_Nachweis(1, "", Nchw_Find_Type(101));
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(Nchw_Has_Auto_Extremisation(n), 1);
    EditorExtremierung* user = Nchw_Append_Extremierung(n);
    user->mode = 2;
    Einw_Copy_Name(user->name, "meine", 30);
    // Four automatic rules plus the user's must give five entries, not nine. The user's rule is
    // renumbered to 5 because the automatic ones stand ahead of it.
    Free_Extr(n); // again: the automatic ones are replaced, the user's stays
    auto got = rule_names(n);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0], "1 automatisch (suv Bs)");
    EXPECT_EQ(got[1], "2 automatisch (ag Bs)");
    EXPECT_EQ(got[2], "3 automatisch (NdT)");
    EXPECT_EQ(got[3], "4 automatisch (Erdbeben)");
    EXPECT_EQ(got[4].substr(0, 7), "5 meine");
    EXPECT_EQ(std::string(n->extr_head->name).size(), 30u);
    int kinds[4] = {1, 2, 4, 8}, i = 0;
    for (EditorExtremierung* e = n->extr_head; e && i < 4; e = e->next, i++) {
        EXPECT_EQ(e->auto_kind, kinds[i]);
        EXPECT_EQ(e->mode, 1);
        EXPECT_EQ(e->s.rule, 2);
        EXPECT_EQ(e->s.kind, 1);
    }
    // The NdT rule: the snow action's row 1.0, 1.0, 2.3, 0.
    EditorExtremierung* ndt = n->extr_head->next->next;
    bool found = false;
    // The row is looked up by action number, so the test does not depend on the order of the rows.
    for (int r = 0; r < ndt->row_count; r++)
        if (ndt->rows[r].number == 2) {
            found = true;
            EXPECT_DOUBLE_EQ(ndt->rows[r].psi_dom, 1.0);
            EXPECT_DOUBLE_EQ(ndt->rows[r].psi_sub, 1.0);
            EXPECT_DOUBLE_EQ(ndt->rows[r].gamma_sup, 2.3);
            EXPECT_DOUBLE_EQ(ndt->rows[r].gamma_inf, 0.0);
        }
    EXPECT_TRUE(found);
    // The model's take-part flags are as before.
    for (const EinwirkungEntry& a : Einw_Tables().actions.entries)
        EXPECT_EQ(a.take_part, a.number == 3) << a.number;
}

TEST_F(NchwMain, RulesNeedTheirActions) {
    struct Case {
        std::vector<std::array<int, 3>> acts;
        int mask;
        std::vector<int> kinds;
    };
    // A mask bit only asks for a rule; the actions decide whether it is made. Mask 9 is 1 + 8, and
    // with an earthquake action present both kinds appear, while mask 8 without one yields
    // nothing.
    std::vector<Case> cases = {
        {{{1, 1, 1}}, 8, {}},                 // no earthquake action
        {{{1, 1, 1}, {2, 2, 6}}, 4, {}},       // a roof load is no snow of the plain
        {{{1, 1, 1}, {2, 2, 7}}, 4, {4}},
        {{{1, 1, 1}}, 2, {}},                 // no accidental action
        {{}, 15, {1}},                         // without actions only the persistent rule
        {{{1, 1, 1}, {5, 7, 1}}, 9, {1, 8}},
    };
    Nchw_Settings().families = 0x3F;
    for (const Case& c : cases) {
        // The cases reuse action number 1 and verification number 1, so both lists are emptied
        // before each case.
        Einw_Free_Lists();
        Nchw_Free_All();
        actions(c.acts);
        Nchw_Settings().auto_rules = c.mask;
        EditorNachweis* n = Nchw_Create_Nachweis(1, "x", Nchw_Find_Type(101));
        std::vector<int> got;
        for (EditorExtremierung* e = n->extr_head; e; e = e->next)
            got.push_back(e->auto_kind);
        EXPECT_EQ(got, c.kinds) << "mask " << c.mask;
    }
}

TEST_F(NchwMain, ANewVerificationTakesNumberNameAndStandardRule) {
    actions({{1, 1, 1}, {2, 2, 1}});
    Nchw_Settings().families = 31; // no Eurocode family: the standard rule
    EXPECT_EQ(Nchw_Next_Number(), 1);
    // A name of blanks only counts as empty and is replaced by the name of the type.
    EditorNachweis* a = Nchw_Create_Nachweis(Nchw_Next_Number(), "   ", Nchw_Find_Type(101));
    EXPECT_EQ(a->number, 1);
    EXPECT_EQ(trimmed(a->name), "Biegung nach Eurocode");
    EXPECT_EQ(a->flags, 1);
    EXPECT_EQ(a->options[0], Nchw_Find_Type(101)->options[0].standard);
    ASSERT_EQ(a->extr_count, 1);
    EXPECT_EQ(std::string(a->extr_head->name), "Standardkombination           ");
    EXPECT_EQ(a->extr_head->number, 1);
    EXPECT_EQ(a->extr_head->mode, 1);
    int count = 0;
    // The caller owns the returned table and frees it; the four further outputs may be null.
    // Comparing it with the attached rule shows that creation used the same standard table.
    EditorExtremierungRow* std_rows =
        Nchw_Standard_Table(a, &count, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Nchw_Tables_Differ(std_rows, count, a->extr_head->rows, a->extr_head->row_count), 0);
    std::free(std_rows);
    EXPECT_EQ(Nchw_Next_Number(), 2);

    // The apostrophe is stored as a backtick.
    EditorNachweis* b = Nchw_Create_Nachweis(7, "it's", Nchw_Find_Type(101));
    EXPECT_EQ(trimmed(b->name), "it`s");
    // The next number is the highest in use plus one: with 1 and 7 present it is 8, and the gap at
    // 2 is not filled.
    EXPECT_EQ(Nchw_Next_Number(), 8);

    int before = plat::Message_Count();
    // Number 0 is reported but does not stop the creation; the verification gets number 1,
    // although a already has it.
    EditorNachweis* c = Nchw_Create_Nachweis(0, "null", Nchw_Find_Type(101));
    EXPECT_EQ(plat::Message_Count() - before, 1); // "Nachweisnummer muß größer als 0 sein!"
    EXPECT_EQ(c->number, 1);
    // A type without extremisation rules in the current calculation mode gets none.
    Nchw_Settings().calculation_mode = 3;
    EXPECT_EQ(Nchw_Create_Nachweis(9, "", Nchw_Find_Type(101))->extr_count, 0);
}

TEST_F(NchwMain, TheLimitWarningCountsEachVerificationOnceMore) {
    EditorNachweis* a = Nchw_New_Record();
    EditorNachweis* b = Nchw_New_Record();
    (void)b;
    for (int i = 0; i < 3; i++)
        Nchw_New_Sub_Record(a);
    int before = plat::Message_Count();
    // Without a limit the check returns 0, not the number counted.
    EXPECT_EQ(Nchw_Check_Lkom_Limit(), 0); // no limit set
    Nchw_Set_Lkom_Limit(5, "UVALDY3D");
    // Two verifications count 1 each and the three sub-records of a add 3, which makes 5.
    EXPECT_EQ(Nchw_Check_Lkom_Limit(), 5);
    EXPECT_EQ(plat::Message_Count(), before); // 5 is not above 5
    Nchw_Set_Lkom_Limit(4, "UVALDY3D");
    EXPECT_EQ(Nchw_Check_Lkom_Limit(), 5);
    EXPECT_EQ(plat::Message_Count() - before, 1);
    // A generation rule counts its collectives, "more than" counts as its bound.
    Nchw_New_Generation_Rule(b)->count = -2000;
    // The sign of the rule's count is dropped: 5 + 2000 = 2005, and the rule itself adds nothing
    // more.
    EXPECT_EQ(Nchw_Check_Lkom_Limit(), 2005);
    Nchw_Free_All();
    EXPECT_EQ(Nchw_Check_Lkom_Limit(), 0);
}

TEST_F(NchwMain, RenumberingObjectsInTwoPhasesSwapsThem) {
    EditorNachweis* n = Nchw_Create_Nachweis(1, "", Nchw_Find_Type(101)); // kinds 1 and 2
    // The list and its array come from malloc and are not freed here; n holds them once lists[0]
    // is set.
    auto* l = static_cast<NchwObjectList*>(std::malloc(sizeof(NchwObjectList)));
    l->count = 2;
    l->numbers = static_cast<int*>(std::malloc(2 * sizeof(int)));
    l->numbers[0] = 1;
    l->numbers[1] = 2;
    n->lists[0] = l;
    n->modes[0] = 2;
    Nchw_Renumber_Objects(1, 2, 0, 2); // another kind: untouched
    Nchw_Renumber_Objects(1, 2, 1, 2);
    EXPECT_EQ(l->numbers[0], 1);
    // Phase 0 notes the new numbers and the closing call with phase 1 puts them in force. Done in
    // a single phase, {1, 2} would become {2, 2} after the first call and {1, 1} after the second,
    // and the two objects could no longer be told apart.
    Nchw_Renumber_Objects(1, 2, 0, 1);
    Nchw_Renumber_Objects(2, 1, 0, 1);
    Nchw_Renumber_Objects(0, 0, 1, 1);
    EXPECT_EQ(l->numbers[0], 2);
    EXPECT_EQ(l->numbers[1], 1);
    // Mode 2 marks an explicit list. With mode 0 the stored numbers are left alone, so the first
    // entry stays 2 although 2 to 1 is asked for.
    n->modes[0] = 0; // only explicit lists
    Nchw_Renumber_Objects(2, 1, 0, -1);
    Nchw_Renumber_Objects(0, 0, 1, -1);
    EXPECT_EQ(l->numbers[0], 2);
}

TEST_F(NchwMain, CountsExtraButtonsAndSetters) {
    Nchw_Create_Nachweis(1, "", Nchw_Find_Type(101));
    // Clearing flags makes the verification inactive, which is why type 101 counts once below and
    // not twice.
    Nchw_Create_Nachweis(2, "", Nchw_Find_Type(101))->flags = 0;
    Nchw_Create_Nachweis(3, "", Nchw_Find_Type(43));
    EXPECT_EQ(Count_Active_Nachweise_Of_Type(101), 1);
    EXPECT_EQ(Count_Active_Nachweise_Of_Type(43), 1);
    EXPECT_EQ(Count_Active_Nachweise_Of_Type(55), 0);

    // Per Eurocode part: every type code of each part's list counts once when active; an inactive
    // verification and codes outside the lists do not count, EN 1996 is always 0.
    {
        const int codes[] = {41, 99, 211, 214, 221, 225, 261, 262, 988, 999, 45, 223};
        int number = 10;
        // The code is written over type_id after creation as type 43, so the counters are tested
        // on the code alone and no type entry for it is needed.
        for (int code : codes) Nchw_Create_Nachweis(number++, "", Nchw_Find_Type(43))->type_id = code;
        Nchw_Create_Nachweis(number++, "", Nchw_Find_Type(43))->flags = 0; // a second 43, inactive
        Nchw_Create_Nachweis(number++, "", Nchw_Find_Type(43))->type_id = 212;
        // The combined result must agree with the single counters, which are checked against the
        // same numbers.
        const NadVerificationUses u = Count_NAD_Verification_Uses();
        EXPECT_EQ(Count_EC2_Nachweise(), 3); // 43 (verification 3), 41, 99
        EXPECT_EQ(Count_EC3_Nachweise(), 3);
        EXPECT_EQ(Count_EC5_Nachweise(), 2);
        EXPECT_EQ(Count_EC6_Nachweise(), 0);
        EXPECT_EQ(Count_EC9_Nachweise(), 2);
        EXPECT_EQ(Count_High_Type_Nachweise(), 2);
        EXPECT_EQ(u.ec2, 3);
        EXPECT_EQ(u.ec3, 3);
        EXPECT_EQ(u.ec5, 2);
        EXPECT_EQ(u.ec6, 0);
        EXPECT_EQ(u.ec9, 2);
    }

    int before = Nchw_Extra_Button_Count();
    std::string long_tip(120, 't');
    // Counting starts at the buttons already present, so the loop reaches past the limit of four
    // even if some were added earlier.
    for (int i = before; i < 6; i++)
        Nchw_Add_Extra_Button("nad.bmp", long_tip.c_str(), nullptr);
    EXPECT_EQ(Nchw_Extra_Button_Count(), 4); // a fifth is ignored
    // The tooltip of 120 characters is cut to 87.
    EXPECT_EQ(std::string(Nchw_Extra_Button(3)->tooltip).size(), 87u);
    EXPECT_EQ(Nchw_Extra_Button(4), nullptr);

    // Only the middle factor is changed, so 1.3 and 1.0 for the outer two show that the getter
    // keeps the order of the three outputs.
    Nchw_Settings().timber_gamma_m[1] = 1.0;
    double p = 0, e = 0, a = 0;
    Nchw_Get_Timber_Gamma_M(&p, &e, &a);
    EXPECT_DOUBLE_EQ(p, 1.3);
    EXPECT_DOUBLE_EQ(e, 1.0);
    EXPECT_DOUBLE_EQ(a, 1.0);
    Nchw_Set_Families(0x20);
    EXPECT_EQ(Nchw_Settings().families, 0x20);
    Nchw_Set_Extremisation_Mode(0);
    EXPECT_EQ(Nchw_Switches().extremisation_mode, 0);
}

} // namespace

namespace {

// Stand in for the host's object tables: only kind 1 has objects, and the zero-based indices 0, 1
// and 2 give the numbers 10, 20 and 30.
int table_count(int kind) { return kind == 1 ? 3 : 0; }
int table_number(int, int index) { return (index + 1) * 10; } // objects 10, 20, 30

// Follows one verification through several refreshes. The return value tells only whether a
// standard table changed, so a refresh that shortens an object list still returns 0.
TEST_F(NchwMain, RefreshRebuildsStandardTablesAndCutsObjectLists) {
    EXPECT_EQ(Nchw_Refresh_Tree(), 0); // no load cases
    actions({{1, 1, 1}});
    EditorNachweis* n = Nchw_Create_Nachweis(1, "", Nchw_Find_Type(101));
    ASSERT_EQ(n->extr_count, 1);
    int rows_before = n->extr_head->row_count;
    auto* l = static_cast<NchwObjectList*>(std::malloc(sizeof(NchwObjectList)));
    l->count = 3;
    l->numbers = static_cast<int*>(std::malloc(3 * sizeof(int)));
    l->numbers[0] = 30;
    l->numbers[1] = 25; // gone
    l->numbers[2] = 10;
    n->lists[0] = l;
    n->modes[0] = 2;
    Nchw_Set_Object_Tables({table_count, table_number});
    EXPECT_EQ(Nchw_Refresh_Tree(), 0); // nothing changed in the table
    // 25 is not among 10, 20 and 30 and is dropped; the rest is sorted, so {30, 25, 10} becomes
    // {10, 30} in the same list object.
    ASSERT_EQ(l->count, 2);
    EXPECT_EQ(l->numbers[0], 10);
    EXPECT_EQ(l->numbers[1], 30);
    // While the host's table of the kind is empty nothing can be judged: the list stays.
    Nchw_Set_Object_Tables({[](int) { return 0; }, table_number});
    Nchw_Refresh_Tree();
    ASSERT_EQ(l->count, 2);
    EXPECT_EQ(l->numbers[0], 10);
    Nchw_Set_Object_Tables({table_count, table_number});
    // A second action changes the standard table.
    Einw_Free_Lists();
    actions({{1, 1, 1}, {2, 2, 1}});
    EXPECT_EQ(Nchw_Refresh_Tree(), 1);
    // The added action brings exactly one more row into the rebuilt standard rule.
    EXPECT_EQ(n->extr_head->row_count, rows_before + 1);
    // The callbacks outlive the test and the fixture does not name them, so they are cleared here;
    // otherwise later tests would have their lists judged against 10, 20 and 30.
    Nchw_Set_Object_Tables({});
}

} // namespace
