/*
 * Builds trees of verifications in memory, turns them into stream text and back, and checks
 * counts, order, ownership and error messages on the way. A set holds verifications; these hold
 * extremal rules with nested sub-rules, collectives, and groups of collectives. Rows at the bottom
 * point at actions or load cases of a separate load model. So each stream test builds the model
 * first, reads or builds sets against it, and frees the model after the sets. The last test
 * repeats reading and building with cut text and failing allocations.
 */
#include "loadnchw.h"
#include "chkparam.h"
#include "loadcase.h"
#include "nwgncalc.h"
#include "qrnalloc.h"

#include "../../qrnlib/tests/stream_util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using testutil::Stream_Of;

// A failed write is recorded with EXPECT because ASSERT returns without a value and so cannot
// stand in a function that returns a string. The text collected so far is still handed back for
// comparison.
std::string write_set(const Nachweisset* s) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Nachweisset_Write(f, s), 1);
    std::string text = testutil::All_Of(f);
    std::fclose(f);
    return text;
}

// Answers nullptr when the text is refused. Otherwise the caller owns the set, whose rows point
// into the given model, so the model has to outlive it.
Nachweisset* read_set(const std::string& text, Lastmodell* model) {
    FILE* f = Stream_Of(text);
    Nachweisset* s = Read_Nachweisset(f, model);
    std::fclose(f);
    return s;
}

// Action 1 (load cases 1, 2 and imperfection 50004) and action 2 (load case 10).
Lastmodell* model_for_rows() {
    // Number 1 is both an action and a load case, and so is number 2, so a row's number alone does
    // not name its object: kind 1 in front of it means an action, kind 2 a load case.
    Lastmodell* m = Lastmodell_New();
    Einwirkung* g = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* q = Lastmodell_New_Einwirkung(m, 1, 2, 1, 2, 2, "Q", 0, nullptr);
    Einwirkung_New_Lastfall(g, 1, 1, 1, "G1", 0, nullptr, nullptr);
    Einwirkung_New_Lastfall(g, 1, 2, 2, "G2", 0, nullptr, nullptr);
    Einwirkung_New_Lastfall(g, 1, 50004, 50004, "I4", 0, nullptr, nullptr);
    Einwirkung_New_Lastfall(q, 1, 10, 3, "Q1", 0, nullptr, nullptr);
    return m;
}

// A set with one verification: a rule with a value block and a sub-rule (flags word 3), a
// plain rule, a collective with values and one without, and a group of two collectives.
Nachweisset* sample_set(Lastmodell* m) {
    // Each step that can fail is checked, and a failure frees the set and answers nullptr, since
    // the allocation test runs this function with one allocation after another failing. What is
    // already attached goes with the set.
    Nachweisset* s = New_Nachweisset();
    if (!s) return nullptr;
    // The name holds a byte outside ASCII, so the round trip also shows that such bytes pass
    // through unchanged.
    Nachweis* v = Nachweisset_New_Nachweis(s, 5, 1, 1, "Tragf\x84higkeit", 42, nullptr);
    if (!v) return Free_Nachweisset(s), nullptr;
    Einwirkung* g = Lastmodell_Find_Einwirkung(m, 1);
    Lastfall* l1 = Lastmodell_Find_Lastfall(m, 1);
    Lastfall* l10 = Lastmodell_Find_Lastfall(m, 10);
    Extremierung* r = Nachweis_New_Extremierung(v, 2, 1, 1, "E1");
    if (!r) return Free_Nachweisset(s), nullptr;
    // A value other than zero gives the rule a block to write; it returns in the text as the 3 of
    // the line \" 3 0 0\".
    r->values.ints[0] = 3;
    // The sub-rule stands alone until Extremierung_Add_Unter takes it, so freeing the set would
    // not reach it. A failed row therefore frees it here, and the null pointer sends the next
    // check down the common exit.
    Extremierung* sub = New_Extremierung(2, 2, 2, "E1a");
    if (sub && !Extremierung_Add_Row(sub, 2, l10, 0, 1.5, 0.7, 1)) {
        Free_Extremierung(sub);
        sub = nullptr;
    }
    if (!sub || !Extremierung_Add_Unter(r, sub) || !Extremierung_Add_Row(r, 1, g, 1, 1.35, 1, 1) ||
        !Extremierung_Add_Row(r, 2, l1, 0.9, 1.1, 0.6, 0.8))
        return Free_Nachweisset(s), nullptr;
    Extremierung* plain = Nachweis_New_Extremierung(v, 1, 2, 2, "E2");
    if (!plain || !Extremierung_Add_Row(plain, 1, g, 1, 1, 1, 1))
        return Free_Nachweisset(s), nullptr;
    Lastkollektiv* c = Nachweis_New_Lastkollektiv(v, 2, 1, 1, "K1");
    if (!c || !Lastkollektiv_Add_Row(c, 2, l1, 1.35, 1)) return Free_Nachweisset(s), nullptr;
    c->values.reals[2] = 0.25;
    Lastkollektiv* c2 = Nachweis_New_Lastkollektiv(v, 1, 2, 2, "K2");
    if (!c2 || !Lastkollektiv_Add_Row(c2, 1, g, 1, 1)) return Free_Nachweisset(s), nullptr;
    Lastkollektivgruppe* grp = Nachweis_New_LkGruppe(v, 0, 7, 7, "G", 0, nullptr);
    if (!grp) return Free_Nachweisset(s), nullptr;
    for (int i = 0; i < 2; i++) {
        // The two collectives get ids 20 and 21 and keys 7 and 8. The first refers to load case 1,
        // the second to 50004, so that both an ordinary number and an imperfection pass through
        // the stream forms.
        Lastkollektiv* k = New_Lastkollektiv(2, 20 + i, 7 + i, "Grundkombination");
        if (!k || !Lastkollektiv_Add_Row(k, 2, i ? Lastmodell_Find_Lastfall(m, 50004) : l1,
                                         1.5, 0.7) ||
            !Add_Collective_To_Group(grp, k)) {
            // The collective belongs to this function until the group has accepted it, so it needs
            // its own free before the set's. It is null here if its constructor failed.
            Free_Lastkollektiv(k);
            return Free_Nachweisset(s), nullptr;
        }
    }
    return s;
}

// The constructors add bits to the type they are given: 5 becomes 0x10000005 for a verification,
// and 0 becomes 0x40000 for a group's inner header. The mode depends on the table passed to the
// function: the default kind answers 0 for itself and 1 for a null table.
TEST(Verifications, ConstructorsSetTheirBits) {
    Nachweis* v = New_Nachweis(5, 1, 1, "N", 0, nullptr);
    EXPECT_EQ(v->header.type, 0x10000005);
    Lastkollektivgruppe* g = Nachweis_New_LkGruppe(v, 0, 7, 3, "G", 0, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->inner->header.type, 0x40000);
    EXPECT_EQ(g->inner->header.id, 7);
    EXPECT_STREQ(g->inner->header.name, "G");
    EXPECT_EQ(g->kind, Get_Default_Nwgn_Table());
    EXPECT_EQ(LkGruppe_Get_Mode(g), 1);
    EXPECT_EQ(Default_LkGruppe_Kind.mode(g, &Default_LkGruppe_Kind), 0);
    EXPECT_EQ(Get_Default_LkGruppe_Kind()->mode(g, nullptr), 1);
    EXPECT_EQ(g->owner, v);
    Free_Nachweis(v);
}

// The three sorts occur in different numbers, 2 rules, 1 collective and 3 groups, so a mixed-up
// mask bit shows in the sum. Mask 7 gives 2 + 1 + 3 = 6.
TEST(Verifications, CountsOfWhatAVerificationYields) {
    Nachweis* v = New_Nachweis(0, 1, 1, "N", 0, nullptr);
    Extremierung* r = Nachweis_New_Extremierung(v, 2, 1, 1, "a");
    Nachweis_New_Extremierung(v, 2, 2, 2, "b");
    Nachweis_New_Lastkollektiv(v, 2, 1, 1, "k");
    for (int i = 0; i < 3; i++) Nachweis_New_LkGruppe(v, 0, i, i, "g", 0, nullptr);
    EXPECT_EQ(Nachweis_Count_Selected(v, 7), 6);
    for (int i = 0; i < 3; i++) Extremierung_Add_Unter(r, New_Extremierung(2, i, i, "u"));
    // With 0x1000 a rule that has sub-rules is counted by these instead of itself: three for
    // \"a\", one for \"b\", one collective and three groups make 8. Counting \"a\" as well would
    // give 9.
    EXPECT_EQ(Nachweis_Count_Selected(v, 0x1007), 8);
    EXPECT_EQ(Nachweis_Count_Selected(v, 2), 1);
    EXPECT_EQ(Nachweis_Count_Selected(nullptr, 7), 0);
    Free_Nachweis(v);
}

TEST(Verifications, FreeingThreeLevelsOfSubRules) {
    Extremierung* top = New_Extremierung(2, 1, 1, "top");
    Extremierung* at = top;
    for (int level = 0; level < 3; level++) {
        Extremierung* sub = New_Extremierung(2, level, level, "sub");
        // The row's object is the rule itself. Rows only refer to their objects; a free that
        // released them too would release this rule twice.
        ASSERT_TRUE(Extremierung_Add_Row(sub, 1, sub, 1, 1, 1, 1));
        ASSERT_TRUE(Extremierung_Add_Unter(at, sub));
        EXPECT_EQ(sub->parent, at);
        at = sub;
    }
    Free_Extremierung(top); // ASan reports any level left
}

// The answer -1 tells the walk to remove the verification just visited.
int drop_all(Nachweis*, int*, void*) {
    return -1;
}

// After a removal the next verification moves into the freed place, so the walk must not step on.
// If it did, it would drop numbers 0 and 2 of the four and leave two behind. On the empty set the
// callback does not run and the answer is 0.
TEST(Verifications, WalkAnsweringMinusOneEmptiesTheSet) {
    Nachweisset* s = New_Nachweisset();
    for (int i = 0; i < 4; i++) Nachweisset_New_Nachweis(s, 0, i, i, "N", 0, nullptr);
    EXPECT_EQ(Nachweisset_For_Each(s, drop_all, nullptr), -1);
    EXPECT_EQ(Nachweisset_Get_Count(s), 0);
    EXPECT_EQ(Nachweisset_For_Each(s, drop_all, nullptr), 0);
    Free_Nachweisset(s);
}

TEST(Verifications, RemovingAnObjectReachesEveryLevel) {
    Lastmodell* m = model_for_rows();
    Nachweisset* s = sample_set(m);
    Lastfall* l1 = Lastmodell_Find_Lastfall(m, 1);
    Nachweis* v = Nachweisset_Get_Nachweis(s, 0);
    Extremierung* r = Nachweis_Get_Extremierung(v, 0);
    // The rule now has three rows, the last two on load case 1. Removing neighbours also shows
    // that no row is skipped when the list closes up; only the row on action 1 stays.
    Extremierung_Add_Row(r, 2, l1, 1, 1, 1, 1);
    Extremierung_Add_Row(Extremierung_Get_Unter(r, 0), 2, l1, 1, 1, 1, 1);
    Nachweisset_Remove_Object(s, l1);
    EXPECT_EQ(Extremierung_Get_Row_Count(r), 1);
    EXPECT_EQ(Extremierung_Get_Row_Count(Extremierung_Get_Unter(r, 0)), 1);
    // The collective loses its only row but stays in the verification as an empty one.
    EXPECT_EQ(Lastkollektiv_Get_Row_Count(Nachweis_Get_Lastkollektiv(v, 0)), 0);
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

TEST(Verifications, ActiveSwitchAndLists) {
    Nachweisset* s = New_Nachweisset();
    Nachweis* a = Nachweisset_New_Nachweis(s, 0, 2, 2, "A", 0, nullptr);
    Nachweis* b = New_Nachweis(0, 2, 5, "B", 0, nullptr);
    EXPECT_EQ(Nachweisset_Index_Of(s, b), -1);
    // Position 2 lies beyond the end of a set with one verification, so the insert is refused and
    // b still belongs to the caller. The next call puts it in front and hands it to the set.
    EXPECT_EQ(Nachweisset_Insert_At(s, 2, b), 0);
    EXPECT_EQ(Nachweisset_Insert_At(s, 0, b), 1);
    // Both verifications have id 2, and the search answers the first in list order, now b. The
    // keys differ, 2 for a and 5 for b, so the search by key finds a.
    EXPECT_EQ(Nachweisset_Find_Nachweis(s, 2), b);
    EXPECT_EQ(Nachweisset_Find_Nachweis_By_Key(s, 2), a);
    // The answer is the state before the call: 1 for the first switch-off, 0 for the second, and 0
    // again when switching on. The bit 0x1000 in the type marks the inactive state.
    EXPECT_EQ(Nchw_Set_Active(a, 0), 1);
    EXPECT_EQ(a->header.type & 0x1000, 0x1000);
    EXPECT_EQ(Nchw_Set_Active(a, 0), 0);
    EXPECT_EQ(Nchw_Is_Active(a), 0);
    EXPECT_EQ(Nchw_Set_Active(a, 1), 0);
    EXPECT_EQ(Nchw_Is_Active(a), 1);
    // Despite its name the call orders the verifications of the set: key 2 comes before key 5, so
    // a moves back to the front.
    Nachweis_Sort_Extremierungen_By_Key(s);
    EXPECT_EQ(Nachweisset_Get_Nachweis(s, 0), a);
    Free_Nachweisset(s);
}

TEST(VerificationStream, WriteReadWriteIsByteIdentical) {
    Lastmodell* m = model_for_rows();
    Nachweisset* s = sample_set(m);
    ASSERT_NE(s, nullptr);
    std::string first = write_set(s);
    // The rule with a value block and a sub-rule carries the flags word 3.
    EXPECT_NE(first.find("0x80002 1 \xAE" "E1\xAF 1 0\n3\n10 10 0\n 3 0 0"), std::string::npos)
        << first;
    // The literal is split after \\xAE because a hex escape takes in every hex digit that follows,
    // and the E of the name would be one. The sub-rule has neither values nor sub-rules, so its
    // type stays 0x2 and its flags word is 0 or absent from the fragment checked here.
    EXPECT_NE(first.find("0x2 2 \xAE" "E1a\xAF 2 0\n1\n2 10\n0.000000 1.500000 0.700000 1.000000\n"),
              std::string::npos);
    Nachweisset* r = read_set(first, m);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(write_set(r), first);
    Nachweis* v = Nachweisset_Get_Nachweis(r, 0);
    EXPECT_EQ(v->verification_type, 42);
    Extremierung* e = Nachweis_Get_Extremierung(v, 0);
    EXPECT_EQ(e->values.ints[0], 3);
    EXPECT_EQ(e->owner, v);
    ASSERT_EQ(Extremierung_Get_Unter_Count(e), 1);
    EXPECT_EQ(Extremierung_Get_Unter(e, 0)->parent, e);
    // The text holds only kind and number; the reader has to find the object again, so the pointer
    // must be the very one in the model.
    EXPECT_EQ(Extremierung_Get_Row(e, 0)->object, Lastmodell_Find_Einwirkung(m, 1));
    Lastkollektivgruppe* g = Nachweis_Get_LkGruppe(v, 0);
    ASSERT_EQ(LkGruppe_Get_Lastkollektiv_Count(g), 2);
    LastkollektivRow* row = Lastkollektiv_Get_Row(LkGruppe_Get_Lastkollektiv(g, 1), 0);
    EXPECT_EQ(row->object, Lastmodell_Find_Lastfall(m, 50004));
    EXPECT_FLOAT_EQ(row->f1, 1.5);
    EXPECT_FLOAT_EQ(row->f2, 0.7);
    // Only the two collectives inside the group count, not K1 and K2, which hang directly on the
    // verification.
    EXPECT_EQ(Nachweisset_Count_Group_Members(r), 2);
    Free_Nachweisset(r);
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

TEST(VerificationStream, GroupInCalculationForm) {
    Lastmodell* m = model_for_rows();
    Nachweisset* s = sample_set(m);
    FILE* f = std::tmpfile();
    // This form puts the second factor before the first: the row added with 1.5 and 0.7 is written
    // as 0.7 then 1.5. Load case 50004 appears as -4.
    ASSERT_EQ(Write_Collective_Group(f, Nachweis_Get_LkGruppe(Nachweisset_Get_Nachweis(s, 0), 0)), 1);
    EXPECT_EQ(testutil::All_Of(f), "2 /\n20 0 1 'Grundkombination' /\n1 0.700000 1.500000 /\n"
                              "21 0 1 'Grundkombination' /\n-4 0.700000 1.500000 /\n");
    std::fclose(f);
    // Flags 0x301: a collective of actions with both kind bits; 0x300 one of load cases.
    Lastkollektivgruppe* g = New_LkGruppe(0, 3, 3, "G", 0, nullptr);
    // The flags are decimal here, 769 for 0x301 and 768 for 0x300. In collective A the row number
    // 2 means an action, in B the -4 leads back to load case 50004.
    FILE* in = Stream_Of("2 /\n1 769 1 'A' /\n2 1.0 1.35 /\n2 768 1 'B' /\n-4 1.0 1.0 /\n");
    LkListData* d = Read_Collective_Groups(in, g, m);
    std::fclose(in);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Collective_List_Get(d, 0)->header.type, 0x300001);
    EXPECT_EQ(Collective_List_Get(d, 1)->header.type, 0x300002);
    EXPECT_EQ(Lastkollektiv_Get_Row(Collective_List_Get(d, 1), 0)->object,
              Lastmodell_Find_Lastfall(m, 50004));
    // The list that was read is released on its own, apart from the group passed to the reader.
    Free_Collective_Groups(d);
    Free_LkGruppe(g);
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

TEST(VerificationStream, OldAndTypedSetForms) {
    Lastmodell* m = model_for_rows();
    // Of the four numbers after the header, the last three count the rules, collectives and
    // groups; all are zero here.
    const std::string verification = "0x10000000 3 \xAEN\xAF 1 0\n0\n0\n0\n0\n";
    Nachweisset* old_form = read_set("2\n" + verification + verification, m);
    ASSERT_NE(old_form, nullptr);
    EXPECT_EQ(Nachweisset_Get_Count(old_form), 2);
    // A second number on the first line marks the typed form, in which a header of the set itself
    // comes before the verifications.
    Nachweisset* typed = read_set("2 0\n0x0 0 \xAE\xAF 0 0\n" + verification + verification, m);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(Nachweisset_Find_Nachweis(typed, 3)->header.flags, 1);
    // The typed form read as the old one fails: the header is no verification.
    EXPECT_EQ(read_set("2\n0x0 0 \xAE\xAF 0 0\n" + verification + verification, m), nullptr);
    // A verification without 0x10000000 has no group count and gains the bit.
    Nachweisset* before_groups = read_set("1\n0x5 4 \xAEN\xAF 1 0\n0\n0\n0\n", m);
    ASSERT_NE(before_groups, nullptr);
    Nachweis* v = Nachweisset_Get_Nachweis(before_groups, 0);
    EXPECT_EQ(v->header.type, 0x10000005);
    EXPECT_EQ(Nachweis_Get_LkGruppe_Count(v), 0);
    Free_Nachweisset(before_groups);
    Free_Nachweisset(typed);
    Free_Nachweisset(old_form);
    Free_Lastmodell(m);
}

// A row is two lines, kind and number, then four factors. Of the three rows only \"2 1\" finds its
// object; load case 17 and action 5 are reported with the path of ids, and the read still succeeds
// without them.
TEST(VerificationStream, RowOfAMissingLoadCaseIsDroppedAndReported) {
    Lastmodell* m = model_for_rows();
    const std::string text = "1 0\n0x0 0 \xAE\xAF 0 0\n0x10000000 3 \xAEN\xAF 1 0\n0\n"
                             "1\n0x2 9 \xAE" "E\xAF 1 0\n3\n2 17\n1 1 1 1\n2 1\n1.35 1 1 1\n"
                             "1 5\n1 1 1 1\n0\n0\n";
    testing::internal::CaptureStdout();
    Nachweisset* s = read_set(text, m);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(s, nullptr);
    Extremierung* e = Nachweis_Get_Extremierung(Nachweisset_Get_Nachweis(s, 0), 0);
    ASSERT_EQ(Extremierung_Get_Row_Count(e), 1);
    // The expected value is 1.35f because the factor has only single precision; it differs from
    // the double 1.35 by about 2e-8, too much for this comparison.
    EXPECT_DOUBLE_EQ(Extremierung_Get_Row(e, 0)->f1, 1.35f);
    EXPECT_EQ(out, "Fehler: Nachweis 3: Extremierung 9: Lastfall 17 existiert nicht.\n"
                   "Fehler: Nachweis 3: Extremierung 9: Einwirkung 5 existiert nicht.\n");
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

// The C library reads \"nan\" and \"inf\" as numbers, so the reader has to refuse them itself.
// Unlike a missing object, which costs one row, such a factor makes the whole read fail. The cases
// put it in the first and the third place.
TEST(VerificationStream, FactorThatIsNoNumberIsAReadError) {
    Lastmodell* m = model_for_rows();
    const struct {
        const char* rows;
        const char* message;
    } cases[] = {
        {"0x2 9 \xAE" "E\xAF 1 0\n1\n2 1\nnan 1 1 1\n0\n",
         "Lesefehler: Nachweis 3: Extremierung 9: Faktor ist keine Zahl.\n"},
        {"0x2 9 \xAE" "E\xAF 1 0\n1\n2 1\n1 1 inf 1\n0\n",
         "Lesefehler: Nachweis 3: Extremierung 9: Faktor ist keine Zahl.\n"},
    };
    for (const auto& c : cases) {
        const std::string text =
            std::string("1\n0x10000000 3 \xAEN\xAF 1 0\n0\n1\n") + c.rows + "0\n";
        testing::internal::CaptureStdout();
        Nachweisset* s = read_set(text, m);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(s, nullptr) << c.rows;
        EXPECT_EQ(out, c.message) << c.rows;
        Free_Nachweisset(s);
    }
    Free_Lastmodell(m);
}

TEST(VerificationStream, RowsResolveToTheFirstMatchInModelOrder) {
    Lastmodell* m = model_for_rows();
    // Index 1 is the second action, so this second load case 1 comes after the one under action 1
    // in model order.
    Lastfall* again = Einwirkung_New_Lastfall(Lastmodell_Get_Einwirkung(m, 1), 1, 1, 9, "G1 again",
                                              0, nullptr, nullptr);
    const std::string text = "1\n0x10000000 3 \xAEN\xAF 1 0\n0\n1\n0x2 9 \xAE" "E\xAF 1 0\n"
                             "2\n2 1\n1 1 1 1\n1 2\n1 1 1 1\n0\n0\n";
    Nachweisset* s = read_set(text, m);
    ASSERT_NE(s, nullptr);
    Extremierung* e = Nachweis_Get_Extremierung(Nachweisset_Get_Nachweis(s, 0), 0);
    EXPECT_EQ(Extremierung_Get_Row(e, 0)->object, Lastmodell_Find_Lastfall(m, 1));
    EXPECT_NE(Extremierung_Get_Row(e, 0)->object, again);
    // Load case 2 exists as well; kind 1 in the row makes the number 2 mean the action.
    EXPECT_EQ(Extremierung_Get_Row(e, 1)->object, Lastmodell_Find_Einwirkung(m, 2));
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

// Factors are written with six decimals, so 0.0000004 becomes 0.000000 and is read back as exactly
// zero. Writing again gives the same text, though the value in memory has changed.
TEST(VerificationStream, SixDecimalFactors) {
    Lastmodell* m = model_for_rows();
    Nachweisset* s = New_Nachweisset();
    Nachweis* v = Nachweisset_New_Nachweis(s, 0, 1, 1, "N", 0, nullptr);
    Extremierung* e = Nachweis_New_Extremierung(v, 2, 1, 1, "E");
    Extremierung_Add_Row(e, 2, Lastmodell_Find_Lastfall(m, 1), 1.35, 0.0000004, 1, 1);
    std::string text = write_set(s);
    EXPECT_NE(text.find("1.350000 0.000000 1.000000 1.000000\n"), std::string::npos);
    Nachweisset* r = read_set(text, m);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Extremierung_Get_Row(Nachweis_Get_Extremierung(Nachweisset_Get_Nachweis(r, 0), 0), 0)->f2, 0.0);
    Free_Nachweisset(r);
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

TEST(VerificationStream, TruncationsAndAllocationFailuresFailCleanly) {
    Lastmodell* m = model_for_rows();
    Nachweisset* s = sample_set(m);
    std::string golden = write_set(s);
    Free_Nachweisset(s);
    // The readers report on standard output; what matters here is the answer.
    std::vector<long> read_anyway, failed_whole;
    testing::internal::CaptureStdout();
    // The stream has no end mark: a cut inside the numbers of its very last line reads as a
    // shorter number. Every cut before that line fails.
    const size_t last_line = golden.rfind('\n', golden.size() - 2) + 1;
    for (size_t n = 0; n < last_line; n++) {
        Nachweisset* r = read_set(golden.substr(0, n), m);
        if (r) read_anyway.push_back(static_cast<long>(n));
        Free_Nachweisset(r);
    }
    // Each round makes a later allocation fail, until a round ends without reaching the failure
    // point. That round ran undisturbed and must deliver a set; every earlier one must answer
    // nullptr.
    for (long n = 0;; n++) {
        qrn::Alloc_Fail_At(n);
        Nachweisset* r = read_set(golden, m);
        bool hit = qrn::Alloc_Fail_Hit();
        // Switched off before anything else runs, so that the failure cannot strike outside the
        // read under test.
        qrn::Alloc_Fail_At(-1);
        bool got = r != nullptr;
        Free_Nachweisset(r);
        if (!hit) {
            if (!got) failed_whole.push_back(n);
            break;
        }
        if (got) read_anyway.push_back(-n);
    }
    // The same sweep over building a set. The result is not judged, only freed; the rounds run the
    // clean-up exits of sample_set.
    for (long n = 0;; n++) {
        qrn::Alloc_Fail_At(n);
        Nachweisset* r = sample_set(m);
        bool hit = qrn::Alloc_Fail_Hit();
        qrn::Alloc_Fail_At(-1);
        Free_Nachweisset(r);
        if (!hit) break;
    }
    testing::internal::GetCapturedStdout();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(read_anyway.empty()) << read_anyway.front();
    EXPECT_TRUE(failed_whole.empty());
    Free_Lastmodell(m);
}

} // namespace
