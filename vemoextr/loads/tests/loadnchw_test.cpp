/*
 * Exercises verifications built from rules, load collectives and collective groups: how they are
 * constructed and freed, how they travel through their text form, how many points fit in one pass,
 * and how they evaluate into minimum and maximum envelopes. The stream tests push a small sample
 * set through write_set and read_set over temporary streams, while the evaluation tests hand the
 * engine a callback that serves results held in memory. Envelopes are checked against sums worked
 * out by hand and against Reference, which enumerates the permitted choices by brute force. Rows
 * point into a Lastmodell, so the tests release verifications before the model they refer to. The
 * batch tests share two mutable globals that set the answers of a test kind, and the
 * allocation-failure switch is global too, so it is turned off with -1 after each attempt.
 */
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/designframe/chkparam.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/results/nwgncalc.h"
#include "qrnalloc.h"

#include "qrnlib/tests/stream_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using testutil::Stream_Of;

// The text has to be taken before fclose, because a tmpfile disappears when it is closed. EXPECT
// is used since the ASSERT macros return without a value and so do not compile in a function that
// returns a string.
std::string write_set(const Nachweisset* s) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Nachweisset_Write(f, s), 1);
    std::string text = testutil::All_Of(f);
    std::fclose(f);
    return text;
}

// Answers null when the reader refuses the text; otherwise the caller owns the set and frees it.
// Rows come back as pointers to objects of the given model, so the model must outlive the set.
Nachweisset* read_set(const std::string& text, Lastmodell* model) {
    FILE* f = Stream_Of(text);
    Nachweisset* s = Read_Nachweisset(f, model);
    std::fclose(f);
    return s;
}

// Action 1 (load cases 1, 2 and imperfection 50004) and action 2 (load case 10).
Lastmodell* model_for_rows() {
    Lastmodell* m = Lastmodell_New();
    Einwirkung* g = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* q = Lastmodell_New_Einwirkung(m, 1, 2, 1, 2, 2, "Q", 0, nullptr);
    Einwirkung_New_Lastfall(g, 1, 1, 1, "G1", 0, nullptr, nullptr);
    Einwirkung_New_Lastfall(g, 1, 2, 2, "G2", 0, nullptr, nullptr);
    // The calculation form writes and reads this case as -4, that is 50000 - 50004, so it covers
    // the negative numbers of that format.
    Einwirkung_New_Lastfall(g, 1, 50004, 50004, "I4", 0, nullptr, nullptr);
    // Lookups and row texts use 10, the first of the two numbers, not 3: sample_set finds the case
    // with 10 and its row is written as "2 10".
    Einwirkung_New_Lastfall(q, 1, 10, 3, "Q1", 0, nullptr, nullptr);
    return m;
}

// A set with one verification: a rule with a value block and a sub-rule (flags word 3), a
// plain rule, a collective with values and one without, and a group of two collectives.
Nachweisset* sample_set(Lastmodell* m) {
    Nachweisset* s = New_Nachweisset();
    // Each step below is checked and frees the whole set on failure, because the
    // allocation-failure test runs this builder again and again with a different allocation
    // failing each time.
    if (!s) return nullptr;
    // The hex escape ends before the h, which is no hex digit, so the name holds one byte outside
    // ASCII that must pass through the stream unchanged. The 42 comes back after reading as
    // verification_type.
    Nachweis* v = Nachweisset_New_Nachweis(s, 5, 1, 1, "Tragf\x84higkeit", 42, nullptr);
    if (!v) return Free_Nachweisset(s), nullptr;
    Einwirkung* g = Lastmodell_Find_Einwirkung(m, 1);
    Lastfall* l1 = Lastmodell_Find_Lastfall(m, 1);
    Lastfall* l10 = Lastmodell_Find_Lastfall(m, 10);
    Extremierung* r = Nachweis_New_Extremierung(v, 2, 1, 1, "E1");
    if (!r) return Free_Nachweisset(s), nullptr;
    // A value that can be recognised in the value block: the round trip looks for the 3 in the
    // text and again in the rule read back.
    r->values.ints[0] = 3;
    Extremierung* sub = New_Extremierung(2, 2, 2, "E1a");
    // Until Extremierung_Add_Unter takes the sub-rule, the set does not own it, so a failed row
    // has to free it here. Setting it to null then leads into the common exit below.
    if (sub && !Extremierung_Add_Row(sub, 2, l10, 0, 1.5, 0.7, 1)) {
        Free_Extremierung(sub);
        sub = nullptr;
    }
    // The first number of a row tells what its pointer is: 1 an action, 2 a load case. A mismatch
    // would make the readers of the row cast to the wrong type. The four numbers after the object
    // are f1 to f4, in the order in which they are written to the stream.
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
        Lastkollektiv* k = New_Lastkollektiv(2, 20 + i, 7 + i, "Grundkombination");
        // The first member refers to load case 1 and the second to 50004, so one group yields both
        // a positive and a negative number in the calculation form.
        if (!k || !Lastkollektiv_Add_Row(k, 2, i ? Lastmodell_Find_Lastfall(m, 50004) : l1,
                                         1.5, 0.7) ||
            !Add_Collective_To_Group(grp, k)) {
            // A collective joins the group as the last step, so on these failures freeing the set
            // would not reach it. k may be null here when its own allocation failed.
            Free_Lastkollektiv(k);
            return Free_Nachweisset(s), nullptr;
        }
    }
    return s;
}

// The constructors add marker bits to the type they are given: 5 becomes 0x10000005, and the inner
// collective of a group made with type 0 carries 0x40000. Freeing the verification at the end also
// disposes of the group it owns.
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
    // The two default kinds do not agree: Default_LkGruppe_Kind answers mode 0, while the kind
    // from Get_Default_LkGruppe_Kind answers 1, and does so even with a null kind argument. A new
    // group behaves like the second.
    EXPECT_EQ(Default_LkGruppe_Kind.mode(g, &Default_LkGruppe_Kind), 0);
    EXPECT_EQ(Get_Default_LkGruppe_Kind()->mode(g, nullptr), 1);
    EXPECT_EQ(g->owner, v);
    Free_Nachweis(v);
}

// The selection bits are 1 for rules, 2 for collectives and 4 for groups, so 7 gives 2 + 1 + 3 =
// 6. With 0x1000 a rule that has sub-rules is counted by them instead of by itself: 3 for the
// first rule, 1 for the second, then 1 + 3, which makes 8.
TEST(Verifications, CountsOfWhatAVerificationYields) {
    Nachweis* v = New_Nachweis(0, 1, 1, "N", 0, nullptr);
    Extremierung* r = Nachweis_New_Extremierung(v, 2, 1, 1, "a");
    Nachweis_New_Extremierung(v, 2, 2, 2, "b");
    Nachweis_New_Lastkollektiv(v, 2, 1, 1, "k");
    for (int i = 0; i < 3; i++) Nachweis_New_LkGruppe(v, 0, i, i, "g", 0, nullptr);
    EXPECT_EQ(Nachweis_Count_Selected(v, 7), 6);
    for (int i = 0; i < 3; i++) Extremierung_Add_Unter(r, New_Extremierung(2, i, i, "u"));
    EXPECT_EQ(Nachweis_Count_Selected(v, 0x1007), 8);
    EXPECT_EQ(Nachweis_Count_Selected(v, 2), 1);
    EXPECT_EQ(Nachweis_Count_Selected(nullptr, 7), 0);
    Free_Nachweis(v);
}

// Builds a chain in which each sub-rule hangs below the one before, then frees just the top.
// Freeing has to follow the chain to its end, not merely to the direct children.
TEST(Verifications, FreeingThreeLevelsOfSubRules) {
    Extremierung* top = New_Extremierung(2, 1, 1, "top");
    Extremierung* at = top;
    for (int level = 0; level < 3; level++) {
        Extremierung* sub = New_Extremierung(2, level, level, "sub");
        // The object is the sub-rule itself, used as nothing more than a pointer that is not null.
        // Kind 1 would make an evaluation read it as an action, so this tree is for building and
        // freeing, not for evaluating.
        ASSERT_TRUE(Extremierung_Add_Row(sub, 1, sub, 1, 1, 1, 1));
        ASSERT_TRUE(Extremierung_Add_Unter(at, sub));
        EXPECT_EQ(sub->parent, at);
        at = sub;
    }
    Free_Extremierung(top); // ASan reports any level left
}

// Answering -1 from the callback tells the walk to remove the verification it is visiting.
int drop_all(Nachweis*, int*, void*) {
    return -1;
}

// The list shrinks under the walk. If the index moved on after each removal, entry 0 would go,
// then entry 2 of the original four, and two would be left over. The walk reports -1 after
// removals and 0 for a set that is already empty.
TEST(Verifications, WalkAnsweringMinusOneEmptiesTheSet) {
    Nachweisset* s = New_Nachweisset();
    for (int i = 0; i < 4; i++) Nachweisset_New_Nachweis(s, 0, i, i, "N", 0, nullptr);
    EXPECT_EQ(Nachweisset_For_Each(s, drop_all, nullptr), -1);
    EXPECT_EQ(Nachweisset_Get_Count(s), 0);
    EXPECT_EQ(Nachweisset_For_Each(s, drop_all, nullptr), 0);
    Free_Nachweisset(s);
}

// Load case 1 is added twice to the rule and once to its sub-rule before it is removed. The rule
// goes from three rows to one, the sub-rule from two to one, and the first collective from one to
// none. The row for action 1 stays, although load case 1 belongs to that action.
TEST(Verifications, RemovingAnObjectReachesEveryLevel) {
    Lastmodell* m = model_for_rows();
    Nachweisset* s = sample_set(m);
    Lastfall* l1 = Lastmodell_Find_Lastfall(m, 1);
    Nachweis* v = Nachweisset_Get_Nachweis(s, 0);
    Extremierung* r = Nachweis_Get_Extremierung(v, 0);
    Extremierung_Add_Row(r, 2, l1, 1, 1, 1, 1);
    Extremierung_Add_Row(Extremierung_Get_Unter(r, 0), 2, l1, 1, 1, 1, 1);
    Nachweisset_Remove_Object(s, l1);
    EXPECT_EQ(Extremierung_Get_Row_Count(r), 1);
    EXPECT_EQ(Extremierung_Get_Row_Count(Extremierung_Get_Unter(r, 0)), 1);
    EXPECT_EQ(Lastkollektiv_Get_Row_Count(Nachweis_Get_Lastkollektiv(v, 0)), 0);
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

TEST(Verifications, ActiveSwitchAndLists) {
    Nachweisset* s = New_Nachweisset();
    Nachweis* a = Nachweisset_New_Nachweis(s, 0, 2, 2, "A", 0, nullptr);
    Nachweis* b = New_Nachweis(0, 2, 5, "B", 0, nullptr);
    // Both verifications have the number 2, but their keys are 2 and 5, which lets the two lookups
    // below give different answers.
    EXPECT_EQ(Nachweisset_Index_Of(s, b), -1);
    // With one entry in the list, position 2 lies beyond the end, so the insertion is refused with
    // 0 and b still belongs to the test. Position 0 then works with the same object.
    EXPECT_EQ(Nachweisset_Insert_At(s, 2, b), 0);
    EXPECT_EQ(Nachweisset_Insert_At(s, 0, b), 1);
    // Among equal numbers the first in list order wins, which is b after its insertion at the
    // front; the key 2 belongs to a alone.
    EXPECT_EQ(Nachweisset_Find_Nachweis(s, 2), b);
    EXPECT_EQ(Nachweisset_Find_Nachweis_By_Key(s, 2), a);
    // The call answers the state before the change: 1 the first time, 0 when the verification was
    // already off, and 0 again when it is switched back on. Inactive is the state that sets the
    // bit 0x1000 in the type.
    EXPECT_EQ(Nchw_Set_Active(a, 0), 1);
    EXPECT_EQ(a->header.type & 0x1000, 0x1000);
    EXPECT_EQ(Nchw_Set_Active(a, 0), 0);
    EXPECT_EQ(Nchw_Is_Active(a), 0);
    EXPECT_EQ(Nchw_Set_Active(a, 1), 0);
    EXPECT_EQ(Nchw_Is_Active(a), 1);
    // What gets sorted here are the verifications of the set, by key: a with 2 moves in front of b
    // with 5, undoing the order made by the insertion.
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
    // The literal is split after the escape because E is a hex digit: written in one piece, the
    // escape would swallow it and no longer mean the single byte 0xAE. The same split is needed
    // wherever a name starting with E follows that byte.
    EXPECT_NE(first.find("0x2 2 \xAE" "E1a\xAF 2 0\n1\n2 10\n0.000000 1.500000 0.700000 1.000000\n"),
              std::string::npos);
    Nachweisset* r = read_set(first, m);
    ASSERT_NE(r, nullptr);
    // Equal texts cover whatever the format carries. The checks that follow look at what text
    // cannot show: that owner and parent point to the new objects and that rows point to the
    // objects of the model.
    EXPECT_EQ(write_set(r), first);
    Nachweis* v = Nachweisset_Get_Nachweis(r, 0);
    EXPECT_EQ(v->verification_type, 42);
    Extremierung* e = Nachweis_Get_Extremierung(v, 0);
    EXPECT_EQ(e->values.ints[0], 3);
    EXPECT_EQ(e->owner, v);
    ASSERT_EQ(Extremierung_Get_Unter_Count(e), 1);
    EXPECT_EQ(Extremierung_Get_Unter(e, 0)->parent, e);
    EXPECT_EQ(Extremierung_Get_Row(e, 0)->object, Lastmodell_Find_Einwirkung(m, 1));
    Lastkollektivgruppe* g = Nachweis_Get_LkGruppe(v, 0);
    ASSERT_EQ(LkGruppe_Get_Lastkollektiv_Count(g), 2);
    LastkollektivRow* row = Lastkollektiv_Get_Row(LkGruppe_Get_Lastkollektiv(g, 1), 0);
    EXPECT_EQ(row->object, Lastmodell_Find_Lastfall(m, 50004));
    EXPECT_FLOAT_EQ(row->f1, 1.5);
    EXPECT_FLOAT_EQ(row->f2, 0.7);
    EXPECT_EQ(Nachweisset_Count_Group_Members(r), 2);
    Free_Nachweisset(r);
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

// Covers the second text format, in which a group is a list of collectives, each with a line of
// number, flags, row count and name, followed by its rows.
TEST(VerificationStream, GroupInCalculationForm) {
    Lastmodell* m = model_for_rows();
    Nachweisset* s = sample_set(m);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Collective_Group(f, Nachweis_Get_LkGruppe(Nachweisset_Get_Nachweis(s, 0), 0)), 1);
    // The factors stand in reverse order here: rows built with f1 = 1.5 and f2 = 0.7 are written
    // as 0.7 and then 1.5. A reader or writer changed on one side alone would swap them without an
    // error.
    EXPECT_EQ(testutil::All_Of(f), "2 /\n20 0 1 'Grundkombination' /\n1 0.700000 1.500000 /\n"
                              "21 0 1 'Grundkombination' /\n-4 0.700000 1.500000 /\n");
    std::fclose(f);
    // Flags 0x301: a collective of actions with both kind bits; 0x300 one of load cases.
    Lastkollektivgruppe* g = New_LkGruppe(0, 3, 3, "G", 0, nullptr);
    // The flags are decimal in the text: 769 is 0x301 and 768 is 0x300. Both upper bits together
    // turn into 0x300000 of the type, and the lowest bit decides between rows of actions, ending
    // in 1, and rows of load cases, ending in 2. The row number -4 resolves to 50004.
    FILE* in = Stream_Of("2 /\n1 769 1 'A' /\n2 1.0 1.35 /\n2 768 1 'B' /\n-4 1.0 1.0 /\n");
    LkListData* d = Read_Collective_Groups(in, g, m);
    std::fclose(in);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Collective_List_Get(d, 0)->header.type, 0x300001);
    EXPECT_EQ(Collective_List_Get(d, 1)->header.type, 0x300002);
    EXPECT_EQ(Lastkollektiv_Get_Row(Collective_List_Get(d, 1), 0)->object,
              Lastmodell_Find_Lastfall(m, 50004));
    // The list that was read has its own release call, apart from the group it was read for.
    Free_Collective_Groups(d);
    Free_LkGruppe(g);
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

TEST(VerificationStream, OldAndTypedSetForms) {
    Lastmodell* m = model_for_rows();
    // The last three of the four zero lines are the counts of rules, collectives and groups. The
    // text for a verification without the group bit has one line less.
    const std::string verification = "0x10000000 3 \xAEN\xAF 1 0\n0\n0\n0\n0\n";
    Nachweisset* old_form = read_set("2\n" + verification + verification, m);
    ASSERT_NE(old_form, nullptr);
    EXPECT_EQ(Nachweisset_Get_Count(old_form), 2);
    // A second number on the first line announces the typed form, in which a header for the set
    // itself comes before the verifications. The old form goes straight to the first verification.
    Nachweisset* typed = read_set("2 0\n0x0 0 \xAE\xAF 0 0\n" + verification + verification, m);
    ASSERT_NE(typed, nullptr);
    // The 3 before the name is the number used for the lookup, and the 1 after the name comes back
    // as header.flags.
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

TEST(VerificationStream, RowOfAMissingLoadCaseIsDroppedAndReported) {
    Lastmodell* m = model_for_rows();
    // The rule has three rows: load case 17 and action 5 are not in the model, load case 1 is.
    // Each bad row is dropped with a message of its own, and the factors that belong to it must
    // still be consumed, or the next row would start in the wrong place.
    const std::string text = "1 0\n0x0 0 \xAE\xAF 0 0\n0x10000000 3 \xAEN\xAF 1 0\n0\n"
                             "1\n0x2 9 \xAE" "E\xAF 1 0\n3\n2 17\n1 1 1 1\n2 1\n1.35 1 1 1\n"
                             "1 5\n1 1 1 1\n0\n0\n";
    // Capturing has to end before the first ASSERT, since a failing ASSERT leaves the test at once
    // and would leave standard output redirected.
    testing::internal::CaptureStdout();
    Nachweisset* s = read_set(text, m);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(s, nullptr);
    Extremierung* e = Nachweis_Get_Extremierung(Nachweisset_Get_Nachweis(s, 0), 0);
    ASSERT_EQ(Extremierung_Get_Row_Count(e), 1);
    // The factor is read in single precision and then widened: 1.35f is about 1.35000002, so a
    // comparison with the double 1.35 would fail. Six decimals hide the difference, which is why
    // the text round trip still matches.
    EXPECT_DOUBLE_EQ(Extremierung_Get_Row(e, 0)->f1, 1.35f);
    EXPECT_EQ(out, "Fehler: Nachweis 3: Extremierung 9: Lastfall 17 existiert nicht.\n"
                   "Fehler: Nachweis 3: Extremierung 9: Einwirkung 5 existiert nicht.\n");
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

// The C number parsers accept "nan" and "inf" as valid input, so the reader needs a check of its
// own. Unlike a row whose object is missing, such a factor rejects the whole set.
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
        // Freeing is called for the null result as well, so that a set returned by mistake does
        // not leak.
        Free_Nachweisset(s);
    }
    Free_Lastmodell(m);
}

TEST(VerificationStream, RowsResolveToTheFirstMatchInModelOrder) {
    Lastmodell* m = model_for_rows();
    // A second load case with the number 1, placed under the action at index 1. The one under the
    // action at index 0 comes earlier in the model and must be the one a row resolves to.
    Lastfall* again = Einwirkung_New_Lastfall(Lastmodell_Get_Einwirkung(m, 1), 1, 1, 9, "G1 again",
                                              0, nullptr, nullptr);
    const std::string text = "1\n0x10000000 3 \xAEN\xAF 1 0\n0\n1\n0x2 9 \xAE" "E\xAF 1 0\n"
                             "2\n2 1\n1 1 1 1\n1 2\n1 1 1 1\n0\n0\n";
    Nachweisset* s = read_set(text, m);
    ASSERT_NE(s, nullptr);
    Extremierung* e = Nachweis_Get_Extremierung(Nachweisset_Get_Nachweis(s, 0), 0);
    EXPECT_EQ(Extremierung_Get_Row(e, 0)->object, Lastmodell_Find_Lastfall(m, 1));
    EXPECT_NE(Extremierung_Get_Row(e, 0)->object, again);
    EXPECT_EQ(Extremierung_Get_Row(e, 1)->object, Lastmodell_Find_Einwirkung(m, 2));
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

TEST(VerificationStream, SixDecimalFactors) {
    Lastmodell* m = model_for_rows();
    Nachweisset* s = New_Nachweisset();
    Nachweis* v = Nachweisset_New_Nachweis(s, 0, 1, 1, "N", 0, nullptr);
    Extremierung* e = Nachweis_New_Extremierung(v, 2, 1, 1, "E");
    // 0.0000004 is less than half of the last written decimal, so it becomes 0.000000 in the text
    // and reads back as exactly 0, while 1.35 keeps its value to six places.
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
    // The search for the last line starts two characters before the end in order to step over the
    // final newline: in "ab\ncd\n" it finds the break at 2 and gives 3. Each shorter prefix up to
    // that point must be refused, whether the cut falls between tokens or inside one.
    for (size_t n = 0; n < last_line; n++) {
        Nachweisset* r = read_set(golden.substr(0, n), m);
        if (r) read_anyway.push_back(static_cast<long>(n));
        Free_Nachweisset(r);
    }
    // Lets allocation n fail, for n = 0, 1, 2 and so on, until a run ends without reaching the
    // failing one. That last run had all its memory and must return a set; each run before it must
    // return null.
    for (long n = 0;; n++) {
        qrn::Alloc_Fail_At(n);
        Nachweisset* r = read_set(golden, m);
        // Whether the failure was reached has to be asked before the switch is reset to -1, and
        // the switch must be off before anything else allocates.
        bool hit = qrn::Alloc_Fail_Hit();
        qrn::Alloc_Fail_At(-1);
        bool got = r != nullptr;
        Free_Nachweisset(r);
        if (!hit) {
            if (!got) failed_whole.push_back(n);
            break;
        }
        // Failed allocations go into the same list as the cuts but with a minus sign, so the first
        // entry printed at the end tells which of the two loops found the problem.
        if (got) read_anyway.push_back(-n);
    }
    // The same sweep over the builder. The result is not judged, since what counts is that the
    // partly built set is released at each point of failure without a crash or a leak.
    for (long n = 0;; n++) {
        qrn::Alloc_Fail_At(n);
        Nachweisset* r = sample_set(m);
        bool hit = qrn::Alloc_Fail_Hit();
        qrn::Alloc_Fail_At(-1);
        Free_Nachweisset(r);
        if (!hit) break;
    }
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(read_anyway.empty()) << read_anyway.front();
    EXPECT_TRUE(failed_whole.empty());
    Free_Lastmodell(m);
}

} // namespace

// ---- batch size and item texts ----

namespace {

// A group kind whose mode and collective count the test sets.
int g_kind_mode = 0;
// The kind callbacks below ignore their arguments and return these globals, so a test has to set
// both before it asks for a batch size that depends on them.
int g_kind_count = 0;
int test_kind_mode(Lastkollektivgruppe*, LkGruppeKind*) { return g_kind_mode; }
int test_kind_count(Lastkollektivgruppe*, LkGruppeKind*) { return g_kind_count; }
// Besides the two callbacks the pointers of this table are null, so it serves for asking the mode
// and the count and for nothing more. Tests put the default table back before they free the group.
LkGruppeKind g_test_kind{5, nullptr, nullptr, nullptr, nullptr, nullptr, test_kind_count,
                         nullptr, test_kind_mode, 0};

} // namespace

TEST(BatchSize, PointsPerPassOfTheGroupKinds) {
    // e = 2a² + 2b² + n(a + b) for explicit collectives, else 2a² + 2b² + 2a(a + b);
    // points = 0x7FFFFFF8 / (8e + 4).
    struct Case {
        // Modes 1 and 3 use the count, mode 0 ignores it. With a = 12, b = 0 and count 10, mode 1
        // gives e = 288 + 120 = 408, a divisor of 3268 and 657124 points; mode 0 gives e = 288 +
        // 288 = 576, a divisor of 4612 and 465629 points.
        int mode, count, a, b, points;
    } cases[] = {
        {1, 0, 12, 0, 930452},  {1, 10, 12, 0, 657124}, {0, 10, 12, 0, 465629},
        {0, 0, 12, 20, 144592}, {3, 2, 9, 24, 2147483640 / (8 * (162 + 1152 + 66) + 4)},
    };
    for (const Case& c : cases) {
        g_kind_mode = c.mode;
        g_kind_count = c.count;
        Nachweisset* s = New_Nachweisset();
        Nachweis* v = Nachweisset_New_Nachweis(s, 0, 1, 1, "N", 0, nullptr);
        // A verification without groups sets no bound, so adding it must not change the result for
        // the set. That is why the group, its verification and the set all give the same number
        // below.
        Nachweisset_New_Nachweis(s, 0, 2, 2, "ohne", 0, nullptr);
        Lastkollektivgruppe* g = Nachweis_New_LkGruppe(v, 0, 1, 1, "G", 0, nullptr);
        ASSERT_NE(g, nullptr);
        g->kind = &g_test_kind;
        EXPECT_EQ(LkGruppe_Calc_Batch_Size(g, c.a, c.b), c.points) << c.mode << " " << c.count;
        EXPECT_EQ(Nachweis_Calc_Batch_Size(v, c.a, c.b), c.points);
        EXPECT_EQ(Calc_Batch_Size(s, c.a, c.b), c.points);
        // Freeing a group may go through its kind, and the test kind has null entries, so the
        // default table returns first.
        g->kind = Get_Default_Nwgn_Table();
        Free_Nachweisset(s);
    }
}

TEST(BatchSize, SmallestOverAllGroupsAndUnboundedWithoutGroups) {
    Lastmodell* m = model_for_rows();
    Nachweisset* s = sample_set(m);
    ASSERT_NE(s, nullptr);
    Nachweisset* plain = New_Nachweisset();
    Nachweis* v = Nachweisset_New_Nachweis(plain, 0, 1, 1, "N", 0, nullptr);
    Nachweis_New_Extremierung(v, 2, 1, 1, "E");
    Nachweis_New_Lastkollektiv(v, 2, 1, 1, "K");
    // Without a group nothing limits the pass, and the answer is the full bound 0x7FFFFFF8 rather
    // than 0. Null arguments give the same answer at all three levels.
    EXPECT_EQ(Calc_Batch_Size(plain, 12, 0), 2147483640);
    EXPECT_EQ(Calc_Batch_Size(nullptr, 12, 0), 2147483640);
    EXPECT_EQ(Nachweis_Calc_Batch_Size(nullptr, 12, 0), 2147483640);
    EXPECT_EQ(LkGruppe_Calc_Batch_Size(nullptr, 12, 0), 2147483640);
    // A second verification with a slower group (default list kind, explicit collectives).
    g_kind_mode = 0;
    Lastkollektivgruppe* g = Nachweis_New_LkGruppe(v, 0, 9, 9, "G", 0, nullptr);
    g->kind = &g_test_kind;
    // Remove_At hands the verification over instead of freeing it, so it moves from one set to the
    // other and is released once, with s. The pointer g stays valid across the move.
    Nachweisset_Add(s, Nachweisset_Remove_At(plain, 0));
    // The first verification has a group of two collectives in mode 1, which by the formula gives
    // e = 288 + 24 = 312 and a far larger batch. The moved mode 0 group with 465629 points must
    // therefore decide for the set.
    int explicit_points = Nachweis_Calc_Batch_Size(Nachweisset_Get_Nachweis(s, 0), 12, 0);
    EXPECT_GT(explicit_points, 465629);
    EXPECT_EQ(Calc_Batch_Size(s, 12, 0), 465629);
    g->kind = Get_Default_Nwgn_Table();
    Free_Nachweisset(plain);
    Free_Nachweisset(s);
    Free_Lastmodell(m);
}

TEST(BatchSize, ManyCollectivesOrComponentsNeitherWrapNorGiveZero) {
    // In 32 bits 10^8 collectives · 24 values wrap negative; 40000 components overflow 2a².
    struct Case {
        // The last case has 46340 squared, which still fits in 32 bits while its double does not,
        // together with the largest int as the count.
        int mode, count, a, b;
    } cases[] = {{1, 100000000, 12, 12}, {0, 0, 40000, 0}, {1, 2147483647, 46340, 46340}};
    for (const Case& c : cases) {
        g_kind_mode = c.mode;
        g_kind_count = c.count;
        Nachweis* v = New_Nachweis(0, 1, 1, "N", 0, nullptr);
        Lastkollektivgruppe* g = Nachweis_New_LkGruppe(v, 0, 1, 1, "G", 0, nullptr);
        g->kind = &g_test_kind;
        // The first case has e = 576 + 2400000000, and eight times that is beyond the bound, so
        // the plain quotient is 0. The answer is raised to 1, because a pass of no points would
        // never get ahead.
        EXPECT_EQ(LkGruppe_Calc_Batch_Size(g, c.a, c.b), 1);
        g->kind = Get_Default_Nwgn_Table();
        Free_Nachweis(v);
    }
    // Just below the bound the exact 64-bit quotient stands.
    g_kind_mode = 1;
    // Here e = 288 + 12000000, the divisor is 96002308 and the quotient 22, so neither the lower
    // limit of 1 nor a wrapped product can hide behind the expected value.
    g_kind_count = 1000000;
    Nachweis* v = New_Nachweis(0, 1, 1, "N", 0, nullptr);
    Lastkollektivgruppe* g = Nachweis_New_LkGruppe(v, 0, 1, 1, "G", 0, nullptr);
    g->kind = &g_test_kind;
    EXPECT_EQ(LkGruppe_Calc_Batch_Size(g, 12, 0), 2147483640LL / (8 * (288 + 12000000LL) + 4));
    g->kind = Get_Default_Nwgn_Table();
    Free_Nachweis(v);
}

// The path joins the numbers of the rules, not their keys: the middle rule has number 5 and key 2
// and appears as 5. A rule without a parent yields its own number alone.
TEST(ObjectPath, AncestorsOutermostFirst) {
    Extremierung* top = New_Extremierung(2, 7, 7, "E7");
    char buffer[32] = "alt";
    EXPECT_EQ(Build_Object_Path_Text(buffer, sizeof buffer, top), 1);
    EXPECT_STREQ(buffer, "7");
    Extremierung* r1 = New_Extremierung(2, 1, 1, "E1");
    Extremierung* r5 = New_Extremierung(2, 5, 2, "E5");
    Extremierung* r2 = New_Extremierung(2, 2, 3, "E2");
    // The rules are linked from the top down, after which r1 owns the other two and freeing it
    // releases the whole chain.
    ASSERT_TRUE(Extremierung_Add_Unter(r1, r5));
    ASSERT_TRUE(Extremierung_Add_Unter(r5, r2));
    Build_Object_Path_Text(buffer, sizeof buffer, r2);
    EXPECT_STREQ(buffer, "1/5/2");
    // Four characters hold three of the text and the terminator, so "1/5/2" is cut to "1/5" and
    // stays terminated. A null object empties the buffer, and a null buffer is tolerated.
    char small[4];
    Build_Object_Path_Text(small, sizeof small, r2);
    EXPECT_STREQ(small, "1/5");
    Build_Object_Path_Text(buffer, sizeof buffer, nullptr);
    EXPECT_STREQ(buffer, "");
    Build_Object_Path_Text(nullptr, 8, r2);
    Free_Extremierung(r1);
    Free_Extremierung(top);
}

// ---- evaluation into envelopes ----

namespace {

// The engine's side: results of every load case for a chunk of points, n components each.
struct Results {
    // Values are stored point after point, so component i at point p is at p * n + i. The default
    // is one point with two components; a test that changes rows or n must do so before it builds
    // an envelope, which copies both.
    int rows = 1, n = 2;
    std::vector<std::pair<const Lastfall*, std::vector<double>>> cases;
    int calls = 0;
    // Answers null for a load case without an entry, which is how tests simulate missing results.
    // The pointer leads into the table, so it goes stale when a case is added or removed.
    const std::vector<double>* find(const Lastfall* lc) const {
        for (const auto& c : cases)
            if (c.first == lc) return &c.second;
        return nullptr;
    }
};

// The callback through which the engine gets its numbers. It answers 0 when there are no results
// and otherwise lets the matrix point straight at the table without a copy. The cast removes const
// just to fit the field type, so the receiver must not write through it.
int get_results(Lastfall* lc, void* user, Value_Matrix* out) {
    auto* r = static_cast<Results*>(user);
    r->calls++;
    const std::vector<double>* v = r->find(lc);
    if (!v) return 0;
    out->data = const_cast<double*>(v->data());
    out->rows = r->rows;
    out->cols = r->n;
    out->stride = r->n;
    return 1;
}

// Zero initialisation matters here: data stays null until an evaluation supplies it, and the
// optional callbacks stay unset. A source table passed in is given up to the envelope; the tests
// release it through Release_Extremierung_Envelope and read it before that.
Extremierung_Envelope envelope_target(Results* r, Extr_Source_Table* sources = nullptr) {
    Extremierung_Envelope t{};
    t.load_case_getter = get_results;
    t.user = r;
    t.values.rows = r->rows;
    t.values.cols = r->n;
    t.sources = sources;
    return t;
}

// The state vector that gives component j its minimum (side 0) or maximum (side 1) at row p.
std::vector<double> state(const Extremierung_Envelope& t, int p, int j, int side) {
    // A row holds one complete state for each component, laid side by side. With two components
    // the maximum row is four numbers: the state that maximises component 0, then the one that
    // maximises component 1. State j therefore starts at j * cols.
    const double* row = side ? Envelope_Max_Row(&t.values, p) : Envelope_Min_Row(&t.values, p);
    return std::vector<double>(row + j * t.values.cols, row + (j + 1) * t.values.cols);
}

// Compares the whole state at point 0, so the associated values are checked along with the extreme
// itself. The size check returns from this helper alone, not from the calling test.
void expect_state(const Extremierung_Envelope& t, int j, int side, std::vector<double> want) {
    std::vector<double> got = state(t, 0, j, side);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++)
        EXPECT_NEAR(got[i], want[i], 1e-12) << "component " << j << " side " << side << " [" << i
                                            << "]";
}

// EN 1990 (6.10): permanent G, variable Q1 and Q2, each an action of its own.
struct HandCase {
    Lastmodell* m = Lastmodell_New();
    Nachweis* v = New_Nachweis(0, 1, 1, "N", 0, nullptr);
    Lastfall *g, *q1, *q2;
    Results r;
    HandCase() {
        // The first argument after the model is the action type: 0 marks the permanent action, 1 a
        // variable one. A type other than 0 is what lets an action take the leading role.
        Einwirkung* ag = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "G", 0, nullptr);
        Einwirkung* a1 = Lastmodell_New_Einwirkung(m, 1, 2, 1, 2, 2, "Q1", 0, nullptr);
        Einwirkung* a2 = Lastmodell_New_Einwirkung(m, 1, 2, 1, 3, 3, "Q2", 0, nullptr);
        g = Einwirkung_New_Lastfall(ag, 1, 1, 1, "G", 0, nullptr, nullptr);
        q1 = Einwirkung_New_Lastfall(a1, 1, 2, 2, "Q1", 0, nullptr, nullptr);
        q2 = Einwirkung_New_Lastfall(a2, 1, 3, 3, "Q2", 0, nullptr, nullptr);
        // Two components per load case, called M and V in the comments of the tests: G = (10, 4),
        // Q1 = (6, -2), Q2 = (-3, 5). The opposite signs of the variable actions make each extreme
        // pick a different combination.
        r.cases = {{g, {10, 4}}, {q1, {6, -2}}, {q2, {-3, 5}}};
    }
    // In each row f1 is the favourable and f2 the unfavourable factor, while f3 applies when the
    // action accompanies and f4 when it leads. With psi0_only the last two are equal, so no action
    // leads. With attach false the rule belongs to the caller, who has to hang it below another
    // one.
    Extremierung* rule(double g_sup, bool psi0_only, bool attach = true) {
        Extremierung* e = attach ? Nachweis_New_Extremierung(v, 2, 1, 1, "6.10")
                                 : New_Extremierung(2, 1, 1, "6.10");
        Extremierung_Add_Row(e, 2, g, 1.0, g_sup, 1, 1);
        Extremierung_Add_Row(e, 2, q1, 0, 1.5, 0.7, psi0_only ? 0.7 : 1.0);
        Extremierung_Add_Row(e, 2, q2, 0, 1.5, 0.6, psi0_only ? 0.6 : 1.0);
        return e;
    }
    ~HandCase() {
        Free_Nachweis(v);
        Free_Lastmodell(m);
    }
};

} // namespace

// A share whose component is the FE's round-off (a permanent load's value 1e-12 on its line
// of symmetry, its sign changing from point to point) counts as 0: the tie goes to the
// unfavourable factor on the maximum side and the favourable one on the minimum side, alike at
// every point. Two points, G = (+-1e-12, 10), Q1 = (6, 0), Q2 = (-3, 5) under 6.10:
// max of component 0: Q1 leading, 1.35 G + 1.5 Q1 = (9, 13.5); min: Q2 leading, 1.0 G + 1.5 Q2 =
// (-4.5, 17.5). A small share that is no round-off (+-0.5) still enters by its sign: max 1.35 G
// (9.675, 13.5) at the first point, 1.0 G (8.5, 10) at the second. A component whose every share
// is round-off is 0 throughout; the maximum's tie keeps the first leading action's evaluation,
// 1.35 G + 1.5 Q1 + 0.9 Q2 = (0, 13.5 + 3 + 4.5) at both points.
TEST(Evaluation, ARoundOffShareEntersAlikeAtEveryPoint) {
    struct Case {
        const char* name;
        std::vector<double> g, q1, q2;         // point 0, then point 1
        std::vector<double> max0, min0, max1; // the states at point 1 (point 0 for max0 below)
        std::vector<double> max0_first;
    } cases[] = {
        {"round-off of G", {1e-12, 10, -1e-12, 10}, {6, 0, 6, 0}, {-3, 5, -3, 5}, {9, 13.5}, {-4.5, 17.5}, {}, {9, 13.5}},
        {"a small share", {0.5, 10, -0.5, 10}, {6, 0, 6, 0}, {-3, 5, -3, 5}, {8.5, 10}, {}, {}, {9.675, 13.5}},
        {"every share round-off", {1e-13, 10, -1e-13, 10}, {-2e-13, 2, 3e-13, 2}, {4e-14, 5, -5e-14, 5}, {0, 21}, {}, {}, {0, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandCase h;
        // The row count must be set before envelope_target copies it into the target.
        h.r.rows = 2;
        h.r.cases = {{h.g, c.g}, {h.q1, c.q1}, {h.q2, c.q2}};
        Extremierung* e = h.rule(1.35, false);
        Extremierung_Envelope t = envelope_target(&h.r);
        ASSERT_TRUE(Eval_Extremierung(e, &t));
        EXPECT_EQ(t.noise_floor, nullptr); // the evaluation's own, gone with it
        // The tolerance is 1e-9 because the round-off share is still in the sum: 1.35 times 1e-12
        // alone exceeds the 1e-12 that expect_state allows.
        auto near = [](const std::vector<double>& got, const std::vector<double>& want, const char* what) {
            ASSERT_EQ(got.size(), want.size()) << what;
            for (size_t i = 0; i < want.size(); i++) EXPECT_NEAR(got[i], want[i], 1e-9) << what << " [" << i << "]";
        };
        near(state(t, 0, 0, 1), c.max0_first, "max 0 at point 0");
        near(state(t, 1, 0, 1), c.max0, "max 0 at point 1");
        // Cases without an expected minimum leave that side unchecked.
        if (!c.min0.empty()) {
            near(state(t, 0, 0, 0), c.min0, "min 0 at point 0");
            near(state(t, 1, 0, 0), c.min0, "min 0 at point 1");
        }
        Release_Extremierung_Envelope(&t);
    }
}

TEST(Evaluation, Equation610WithTheLeadingActionChosen) {
    HandCase h;
    Extremierung* e = h.rule(1.35, false);
    Extremierung_Envelope t = envelope_target(&h.r);
    ASSERT_TRUE(Eval_Extremierung(e, &t));
    EXPECT_EQ(t.initialised, 1);
    // Maximum of M: 1.35 * 10 + 1.5 * 6 = 22.5, with Q2 left out by its favourable factor 0; V
    // follows as 1.35 * 4 - 1.5 * 2 = 2.4. With Q2 leading, Q1 would enter with 0.7 and give just
    // 19.8. Minimum of M: 10 - 1.5 * 3 = 5.5 with V = 4 + 7.5 = 11.5.
    expect_state(t, 0, 1, {22.5, 2.4});  // Q1 leading
    expect_state(t, 0, 0, {5.5, 11.5});  // Q2 leading
    // Maximum of V: 1.35 * 4 + 1.5 * 5 = 12.9 with M = 13.5 - 4.5 = 9. Minimum of V: 4 - 1.5 * 2 =
    // 1 with M = 10 + 9 = 19.
    expect_state(t, 1, 1, {9.0, 12.9});
    expect_state(t, 1, 0, {19.0, 1.0});
    Release_Extremierung_Envelope(&t);

    // With a source block: max M names G unfavourable, Q1 as the leading action; Q2 stays out.
    Extremierung_Envelope s = envelope_target(&h.r, New_Source_Table(1, 2, 0));
    ASSERT_TRUE(Eval_Extremierung(e, &s));
    std::vector<std::pair<int, const void*>> got;
    // The cell holds the index of its first entry in the shared pool, each entry the index of the
    // next, and a negative index ends the chain.
    const Source_Cell* cell = Get_Source_Cell(s.sources, 0, 0, 1);
    for (int i = cell->first; i >= 0; i = s.sources->pool[i].next) {
        const Source_Entry& entry = s.sources->pool[i];
        // Entries whose factors multiply to 0 contribute nothing, so they are skipped; the
        // comparison is then about what really makes up the extreme.
        if (entry.factor * entry.second != 0)
            got.push_back({entry.kind, Source_Ref_Object(entry.ref)});
    }
    std::vector<std::pair<int, const void*>> want = {{0x2001, h.g}, {0x2003, h.q1}};
    EXPECT_EQ(got, want);
    Release_Extremierung_Envelope(&s);
}

TEST(Evaluation, Equation610aAnd610bAsSubRules) {
    HandCase h;
    Extremierung* e = Nachweis_New_Extremierung(h.v, 2, 9, 9, "6.10a/b");
    Extremierung* a = h.rule(1.35, true, false);
    Extremierung* b = h.rule(0.85 * 1.35, false, false);
    ASSERT_TRUE(Extremierung_Add_Unter(e, a));
    ASSERT_TRUE(Extremierung_Add_Unter(e, b));
    // The outer rule's own rows play no part.
    Extremierung_Add_Row(e, 2, h.g, 100, 100, 1, 1);
    Extremierung_Envelope t = envelope_target(&h.r);
    ASSERT_TRUE(Eval_Extremierung(e, &t));
    // The second sub-rule wins the maximum of M: 0.85 * 1.35 * 10 + 9 = 20.475 against 13.5 + 0.7
    // * 9 = 19.8 from the first. Both minima come from it as well, since it lets one action lead
    // with the full 1.5. If the outer row counted, its factor 100 would push the result to 1000.
    expect_state(t, 0, 1, {20.475, 1.59});
    expect_state(t, 0, 0, {5.5, 11.5});
    expect_state(t, 1, 1, {6.975, 12.09});
    expect_state(t, 1, 0, {19.0, 1.0});
    Release_Extremierung_Envelope(&t);
}

namespace {

using Vec = std::vector<double>;
using States = std::vector<Vec>; // empty: nothing contributes

// Combines two independent contributions: each state of one with each state of the other, so 2 and
// 4 states give 8. An empty list means no contribution and leaves the other unchanged, which
// differs from a list holding a zero vector.
States sum_states(const States& a, const States& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    States out;
    for (const Vec& x : a)
        for (const Vec& y : b) {
            Vec s(x.size());
            for (size_t i = 0; i < x.size(); i++) s[i] = x[i] + y[i];
            out.push_back(s);
        }
    return out;
}

// Joins alternatives of which just one can apply. Duplicates are kept, since they do not alter a
// minimum or maximum.
States union_states(States a, const States& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A load case's own type counts only outside folders. Inside, the folder decides: type 30 turns
// its cases into the exclusive kind 56, another type makes them ordinary additive cases.
int own_kind(const Lastfall* lc) {
    if (lc->folder) return lc->folder->header.type == 30 ? 56 : 1;
    return lc->header.type;
}

// The reference: enumerates every leading choice, every favourable or unfavourable factor of
// every load case, and every member of each alternative folder and exclusive kind.
struct Reference {
    // Refers to the caller's results and works on one point, so the test makes a new one for each
    // point and none may outlive the results.
    const Results& r;
    int p; // point

    Vec scaled(const Lastfall* lc, double f) const {
        // Dereferences without a check, so each load case in the rule must have results. The
        // random models fulfil this; a rule with missing results cannot be enumerated here.
        const std::vector<double>& all = *r.find(lc);
        Vec v(all.begin() + p * r.n, all.begin() + (p + 1) * r.n);
        for (double& x : v) x *= f;
        return v;
    }

    struct Entry {
        const Lastfall* lc;
        const Einwirkung* action;
        // Both factors with ψ already multiplied in: a is the unfavourable and b the favourable
        // one. The enumeration tries both for each load case and never looks at the sign of a
        // value.
        double a, b;
    };

    std::vector<Entry> entries(const Extremierung* rule, const Einwirkung* leading) const {
        std::vector<Entry> out;
        for (int i = 0; i < Extremierung_Get_Row_Count(rule); i++) {
            const ExtremierungRow* row = Extremierung_Get_Row(rule, i);
            std::vector<const Lastfall*> cases;
            const Einwirkung* action;
            // A row for an action stands for all its load cases, each with the factors of the row.
            // A row for a load case finds the action through the case, because the leading role
            // belongs to actions.
            if (row->kind == 1) {
                action = static_cast<const Einwirkung*>(row->object);
                for (int j = 0; j < Einwirkung_Get_Lastfall_Count(action); j++)
                    cases.push_back(Einwirkung_Get_Lastfall(action, j));
            } else {
                cases.push_back(static_cast<const Lastfall*>(row->object));
                action = cases[0]->action;
            }
            // With 0x10000 a leading action shuts out the other variable ones, while permanent
            // actions stay. Without a leading action nothing is dropped.
            if (leading && (rule->header.type & 0x10000) && action->header.type != 0 &&
                action != leading)
                continue;
            // The leading action takes f4, the others f3. When leading is null no action matches,
            // so f3 applies throughout.
            const double psi = action == leading ? row->f4 : row->f3;
            for (const Lastfall* lc : cases) out.push_back({lc, action, row->f2 * psi, row->f1 * psi});
        }
        return out;
    }

    // Collects the states of one folder, or of the top level when folder is null, and calls itself
    // for the folders directly below. Ordinary cases add up, whereas the kinds 30 to 56 are set
    // aside because one member of each kind may act at a time.
    States level(const std::vector<Entry>& es, const Lastfallgruppe* folder) const {
        States direct;
        std::vector<int> kinds;
        for (const Entry& e : es) {
            if (e.lc->folder != folder) continue;
            const int k = own_kind(e.lc);
            if (k >= 30 && k <= 56) {
                if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) kinds.push_back(k);
                continue;
            }
            direct = sum_states(direct, {scaled(e.lc, e.a), scaled(e.lc, e.b)});
        }
        // Within a kind the members are alternatives, and the kinds then add to each other. Three
        // cases of kind 56 offer six states, one of which joins the sum, never two together.
        for (int k : kinds) {
            States any;
            for (const Entry& e : es)
                if (e.lc->folder == folder && own_kind(e.lc) == k)
                    any = union_states(any, {scaled(e.lc, e.a), scaled(e.lc, e.b)});
            direct = sum_states(direct, any);
        }
        const bool alternative = folder && folder->header.type == 30;
        // In a folder of type 30 the direct cases and the child folders are rivals and are united;
        // elsewhere children add to the cases beside them. A child without entries returns an
        // empty list and changes nothing in either case.
        States all = direct;
        std::vector<const Einwirkung*> actions;
        for (const Entry& e : es)
            if (std::find(actions.begin(), actions.end(), e.action) == actions.end())
                actions.push_back(e.action);
        for (const Einwirkung* a : actions)
            for (int j = 0; j < Einwirkung_Get_Lastfallgruppe_Count(a); j++) {
                const Lastfallgruppe* child = Einwirkung_Get_Lastfallgruppe(a, j);
                if (child->parent != folder) continue;
                States s = level(es, child);
                all = alternative ? union_states(all, s) : sum_states(all, s);
            }
        return all;
    }

    // Lets each variable action with a row where f3 and f4 differ lead once. A run without a
    // leader joins when there is no such action, when a variable row has f3 equal to f4, or when
    // 0x10000 is set. The rule of HandCase gives two runs and no third; with psi0_only it gives
    // the single run without a leader.
    States leading_choices(const Extremierung* rule) const {
        std::vector<const Einwirkung*> candidates;
        int same = (rule->header.type & 0x10000) ? 1 : 0;
        for (int i = 0; i < Extremierung_Get_Row_Count(rule); i++) {
            const ExtremierungRow* row = Extremierung_Get_Row(rule, i);
            const Einwirkung* a = row->kind == 1 ? static_cast<const Einwirkung*>(row->object)
                                                 : static_cast<const Lastfall*>(row->object)->action;
            if (a->header.type == 0) continue;
            if (row->f3 == row->f4)
                same++;
            else if (std::find(candidates.begin(), candidates.end(), a) == candidates.end())
                candidates.push_back(a);
        }
        States all;
        for (const Einwirkung* a : candidates) all = union_states(all, level(entries(rule, a), nullptr));
        if (candidates.empty() || same > 0)
            all = union_states(all, level(entries(rule, nullptr), nullptr));
        return all;
    }

    // Sub-rules replace the rows of the outer rule, and their states are alternatives. One level
    // is followed, which is as deep as the random rules are nested.
    States of(const Extremierung* rule) const {
        if (Extremierung_Get_Unter_Count(rule) == 0) return leading_choices(rule);
        States all;
        for (int i = 0; i < Extremierung_Get_Unter_Count(rule); i++)
            all = union_states(all, leading_choices(Extremierung_Get_Unter(rule, i)));
        return all;
    }
};

struct RandomModel {
    Lastmodell* m = Lastmodell_New();
    Nachweis* v = New_Nachweis(0, 1, 1, "N", 0, nullptr);
    std::vector<Einwirkung*> actions;
    Results r;
    std::mt19937 rng;

    // The seed fixes the model, but each draw depends on the ones before, so adding or moving a
    // pick changes all later values and thereby what a reported seed means. The same seed can give
    // another model with another standard library, as the distributions are not fully specified.
    explicit RandomModel(unsigned seed, int rows = 3) : rng(seed) {
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const int na = pick(1, 3);
        int folder_number = 1;
        for (int i = 0; i < na; i++) {
            Einwirkung* a = Lastmodell_New_Einwirkung(m, pick(0, 1), 1, 1, i + 1, i + 1, "A", 0,
                                                      nullptr);
            actions.push_back(a);
            const int top = pick(0, 2);
            for (int f = 0; f < top; f++) {
                Lastfallgruppe* folder = Einwirkung_New_Lastfallgruppe(
                    a, pick(0, 1) ? 30 : 1, 0, folder_number, folder_number, "F", 0, nullptr,
                    nullptr);
                folder_number++;
                if (pick(0, 1))
                    Einwirkung_New_Lastfallgruppe(a, pick(0, 1) ? 30 : 1, 0, folder_number,
                                                  folder_number, "F", 0, nullptr, folder);
                // The number moves on even when no inner folder was made, so folder numbers may
                // have gaps but never repeat.
                folder_number++;
            }
        }
        r.n = pick(2, 4);
        r.rows = rows;
        std::uniform_real_distribution<double> value(0.5, 10.0);
        const int nl = pick(2, 6);
        const int top_kinds[] = {1, 1, 40, 56};
        for (int i = 0; i < nl; i++) {
            Einwirkung* a = actions[pick(0, na - 1)];
            const int nf = Einwirkung_Get_Lastfallgruppe_Count(a);
            // Where an action has folders, two out of three load cases go into one of them.
            // Without folders the second draw does not take place.
            Lastfallgruppe* folder =
                nf && pick(0, 2) ? Einwirkung_Get_Lastfallgruppe(a, pick(0, nf - 1)) : nullptr;
            // Special kinds are given to cases outside folders alone, where the enumeration looks
            // at them. 40 and 56 are two separate exclusive kinds, so their worst members can act
            // together.
            Lastfall* lc = Einwirkung_New_Lastfall(a, folder ? 1 : top_kinds[pick(0, 3)], i + 1,
                                                   i + 1, "L", 0, nullptr, folder);
            std::vector<double> values(size_t(r.rows * r.n));
            // Magnitudes start at 0.5, well away from zero. The engine treats round-off shares as
            // 0 and the enumeration does not, so values near zero could make the two disagree.
            for (double& x : values) x = pick(0, 1) ? value(rng) : -value(rng);
            r.cases.push_back({lc, values});
        }
    }

    Extremierung* random_rule(int number) {
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        // One rule in three gets the bit 0x10000. A rule may end up with no rows at all, which is
        // the case where nothing contributes.
        Extremierung* e = New_Extremierung(2 | (pick(0, 2) == 0 ? 0x10000 : 0), number, number, "E");
        const double f1s[] = {0, 0.9, 1.0}, f2s[] = {1.35, 1.5}, f3s[] = {0.5, 0.7, 1.0};
        for (Einwirkung* a : actions) {
            const int nl = Einwirkung_Get_Lastfall_Count(a);
            if (nl == 0) continue;
            auto factors = [&](double* f) {
                f[0] = f1s[pick(0, 2)];
                f[1] = f2s[pick(0, 1)];
                f[2] = f3s[pick(0, 2)];
                // One time in four f4 is set equal to f3, and it also happens when f3 is drawn as
                // 1.0. This produces the rows that call for a run without a leading action.
                f[3] = pick(0, 3) == 0 ? f[2] : 1.0;
            };
            double f[4];
            if (pick(0, 3) == 0) {
                factors(f);
                Extremierung_Add_Row(e, 1, a, f[0], f[1], f[2], f[3]);
                continue;
            }
            for (int j = 0; j < nl; j++) {
                if (pick(0, 4) == 0) continue;
                factors(f);
                Extremierung_Add_Row(e, 2, Einwirkung_Get_Lastfall(a, j), f[0], f[1], f[2], f[3]);
            }
        }
        return e;
    }

    ~RandomModel() {
        Free_Nachweis(v);
        Free_Lastmodell(m);
    }
};

// Sum of factor · ψ · results over the recorded descriptors of one extreme.
Vec from_sources(const Extr_Source_Table* table, const Results& r, int p, int j, int side,
                 bool* only_load_cases) {
    Vec v(size_t(r.n), 0.0);
    // Adds up the recorded entries of one extreme to get its state back from the description
    // alone. A cell that does not exist gives zeros.
    const Source_Cell* cell = Get_Source_Cell(table, p, j, side);
    for (int e = cell ? cell->first : -1; e >= 0; e = table->pool[e].next) {
        const Source_Entry& entry = table->pool[e];
        // The pointer is cast before the kind is checked. That is allowed here because find
        // compares addresses and does not look into the object.
        const auto* lc = static_cast<const Lastfall*>(Source_Ref_Object(entry.ref));
        const std::vector<double>* values = r.find(lc);
        // The flag is only ever cleared, so the caller has to start it as true. Skipped entries
        // add nothing to the sum.
        if (!values || (entry.kind != 0x2000 && entry.kind != 0x2001 && entry.kind != 0x2003)) {
            *only_load_cases = false;
            continue;
        }
        for (int i = 0; i < r.n; i++)
            v[size_t(i)] += double(entry.factor) * double(entry.second) * (*values)[size_t(p * r.n + i)];
    }
    return v;
}

} // namespace

TEST(Evaluation, AgreesWithTheEnumerationOfEveryChoice) {
    int with_sub_rules = 0, compared = 0;
    for (unsigned seed = 1; seed <= 300; seed++) {
        RandomModel model(seed);
        Extremierung* rule;
        if (seed % 3 == 0) {
            rule = New_Extremierung(2, 100, 100, "outer");
            Extremierung_Add_Unter(rule, model.random_rule(1));
            Extremierung_Add_Unter(rule, model.random_rule(2));
            with_sub_rules++;
        } else {
            rule = model.random_rule(1);
        }
        Nachweis_Add_Extremierung(model.v, rule);
        // The states for point 0 are computed once up front and reused; the other points enumerate
        // anew, because the values differ while the choices stay the same.
        States states = Reference{model.r, 0}.of(rule);
        Extremierung_Envelope plain = envelope_target(&model.r);
        Extr_Source_Table* table = New_Source_Table(model.r.rows, model.r.n, 0);
        Extremierung_Envelope recorded = envelope_target(&model.r, table);
        ASSERT_TRUE(Eval_Extremierung(rule, &plain)) << seed;
        ASSERT_TRUE(Eval_Extremierung(rule, &recorded)) << seed;
        for (int p = 0; p < model.r.rows; p++) {
            States s = p == 0 ? states : Reference{model.r, p}.of(rule);
            // A rule without contributions must leave the target uninitialised, and its values are
            // then not looked at.
            ASSERT_EQ(plain.initialised, s.empty() ? 0 : 1) << seed;
            if (s.empty()) continue;
            for (int j = 0; j < model.r.n; j++)
                for (int side = 0; side <= 1; side++) {
                    double best = s[0][size_t(j)];
                    for (const Vec& x : s) best = side ? std::max(best, x[size_t(j)]) : std::min(best, x[size_t(j)]);
                    const double tol = 1e-12 * std::max(1.0, std::fabs(best));
                    Vec got = state(plain, p, j, side);
                    EXPECT_NEAR(got[size_t(j)], best, tol) << seed << " p" << p << " j" << j;
                    // Several choices can tie on component j and still differ in the others. The
                    // state from the engine is accepted if it equals any one of the tied states in
                    // all components, so the engine is free in the choice but may not mix values
                    // of two combinations.
                    bool found = false;
                    for (const Vec& x : s) {
                        if (std::fabs(x[size_t(j)] - best) > tol) continue;
                        bool same = true;
                        for (int i = 0; i < model.r.n; i++)
                            same = same && std::fabs(x[size_t(i)] - got[size_t(i)]) <=
                                               1e-12 * std::max(1.0, std::fabs(x[size_t(i)]));
                        found = found || same;
                    }
                    EXPECT_TRUE(found) << "associated values, seed " << seed << " p" << p << " j" << j;
                    // Recording sources must not influence the numbers, so both runs are compared
                    // for exact equality.
                    EXPECT_EQ(state(recorded, p, j, side), got) << seed;
                    bool only = true;
                    Vec back = from_sources(table, model.r, p, j, side, &only);
                    EXPECT_TRUE(only) << seed;
                    for (int i = 0; i < model.r.n; i++)
                        EXPECT_NEAR(back[size_t(i)], got[size_t(i)], 1e-5 * std::max(1.0, std::fabs(got[size_t(i)])))
                            << "sources, seed " << seed << " p" << p << " j" << j;
                    compared++;
                }
        }
        Release_Extremierung_Envelope(&plain);
        Release_Extremierung_Envelope(&recorded);
    }
    // Guards against a test that passes without testing, for instance when the generator yields
    // nothing but empty rules. A model with contributions adds between 12 and 24 comparisons:
    // three points, two to four components, two sides.
    EXPECT_GT(with_sub_rules, 0);
    EXPECT_GT(compared, 1000);
}

// A chunk of many points is evaluated in blocks of rows: every value is the one the evaluation
// of the whole chunk at once gives (the recorded run, which is not split), bit for bit; a
// result of another row count than the chunk makes the evaluation take the chunk whole.
TEST(Evaluation, ChunksInBlocksGiveTheSameBits) {
    struct Case {
        int rows, target_rows;
    } cases[] = {{150, 150}, {64, 64}, {65, 65}, {150, 200}};
    for (const Case& c : cases)
        for (unsigned seed = 1; seed <= 40; seed++) {
            RandomModel model(seed, c.rows);
            Extremierung* rule;
            if (seed % 3 == 0) {
                rule = New_Extremierung(2, 100, 100, "outer");
                Extremierung_Add_Unter(rule, model.random_rule(1));
                Extremierung_Add_Unter(rule, model.random_rule(2));
            } else {
                rule = model.random_rule(1);
            }
            Nachweis_Add_Extremierung(model.v, rule);
            Extremierung_Envelope blocked = envelope_target(&model.r);
            // The target may be larger than the results: in the last case 200 rows are asked for
            // while the callback delivers 150. The source table has to match the target, not the
            // results.
            blocked.values.rows = c.target_rows;
            Extr_Source_Table* table = New_Source_Table(c.target_rows, model.r.n, 0);
            Extremierung_Envelope whole = envelope_target(&model.r, table);
            whole.values.rows = c.target_rows;
            // The second run meets a target that is already filled and initialised, so it also
            // covers merging into existing extremes.
            for (int twice = 0; twice < 2; twice++) { // a second run into the filled target
                ASSERT_TRUE(Eval_Extremierung(rule, &blocked)) << seed;
                ASSERT_TRUE(Eval_Extremierung(rule, &whole)) << seed;
                ASSERT_EQ(blocked.initialised, whole.initialised) << seed;
                if (!whole.values.data) continue; // nothing found: no values either way
                // Compares the whole buffer, rows times stride, which includes both sides and all
                // associated values. A byte comparison also tells 0 from -0, which a numeric one
                // would not.
                const size_t count = size_t(c.target_rows) * size_t(blocked.values.stride);
                ASSERT_EQ(blocked.values.stride, whole.values.stride);
                EXPECT_EQ(std::memcmp(blocked.values.data, whole.values.data,
                                      count * sizeof(double)),
                          0)
                    << "rows " << c.rows << "/" << c.target_rows << ", seed " << seed;
            }
            Release_Extremierung_Envelope(&blocked);
            Release_Extremierung_Envelope(&whole);
        }
}

namespace {

// One component; load cases of the given kinds (folder none), in actions of their own unless
// the test moves them.
struct SmallCase {
    Lastmodell* m = Lastmodell_New();
    Nachweis* v = New_Nachweis(0, 1, 1, "N", 0, nullptr);
    Results r;
    // With one component a state is a single number, so minimum and maximum can be written down
    // directly.
    SmallCase() { r.n = 1; }
    Einwirkung* action(int type) {
        const int n = Lastmodell_Get_Einwirkung_Count(m) + 1;
        return Lastmodell_New_Einwirkung(m, type, 1, 1, n, n, "A", 0, nullptr);
    }
    // Creates the load case and its result together. The number comes from the size of the result
    // table, so it repeats after an entry has been taken out.
    Lastfall* load_case(Einwirkung* a, int kind, double value, Lastfallgruppe* folder = nullptr) {
        const int n = int(r.cases.size()) + 1;
        Lastfall* lc = Einwirkung_New_Lastfall(a, kind, n, n, "L", 0, nullptr, folder);
        r.cases.push_back({lc, {value}});
        return lc;
    }
    ~SmallCase() {
        Free_Nachweis(v);
        Free_Lastmodell(m);
    }
    // Evaluates and answers {min, max} of the only component, or {} when nothing contributed.
    std::vector<double> eval(Extremierung* e, Extremierung_Envelope t) {
        // The envelope arrives as a copy and is released here, so the caller must not evaluate
        // with or release its own one afterwards.
        EXPECT_TRUE(Eval_Extremierung(e, &t));
        std::vector<double> out;
        if (t.initialised) out = {state(t, 0, 0, 0)[0], state(t, 0, 0, 1)[0]};
        Release_Extremierung_Envelope(&t);
        return out;
    }
};

std::vector<double> minmax(double lo, double hi) { return {lo, hi}; }

// Load cases 6 and 4 of one variable action in one folder of the given type.
Extremierung* two_in_folder(SmallCase& c, int type) {
    // Factors 0 and 1.5 leave the folder type to decide: type 30 takes the worse case, 1.5 * 6 =
    // 9, type 1 adds both, 1.5 * 10 = 15. The minimum is 0 either way. The rule is not attached
    // yet; the caller gives it to a verification.
    Einwirkung* q = c.action(1);
    Lastfallgruppe* f = Einwirkung_New_Lastfallgruppe(q, type, 0, 1, 1, "F", 0, nullptr, nullptr);
    Extremierung* e = New_Extremierung(2, 1, 1, "E");
    Extremierung_Add_Row(e, 2, c.load_case(q, 1, 6, f), 0, 1.5, 1, 1);
    Extremierung_Add_Row(e, 2, c.load_case(q, 1, 4, f), 0, 1.5, 1, 1);
    return e;
}

} // namespace

TEST(Evaluation, CasesOfTheCombinationRule) {
    struct Case {
        const char* what;
        std::vector<double> want;
        std::function<Extremierung*(SmallCase&)> build;
    };
    const Case cases[] = {
        {"one variable action with f3 = f4: one evaluation with f3", minmax(10, 19.8),
         [](SmallCase& c) {
             // The permanent load gives 1.35 * 10 = 13.5 and the variable one 0.7 * 1.5 * 6 = 6.3,
             // together 19.8. If it led with the full factor, the result would be 22.5.
             Extremierung* e = New_Extremierung(2, 1, 1, "E");
             Extremierung_Add_Row(e, 2, c.load_case(c.action(0), 1, 10), 1.0, 1.35, 1, 1);
             Extremierung_Add_Row(e, 2, c.load_case(c.action(1), 1, 6), 0, 1.5, 0.7, 0.7);
             return e;
         }},
        {"G and Q, Q negative: max 1.35 G, min G + 1.5 Q", minmax(10 - 9, 13.5),
         [](SmallCase& c) {
             Extremierung* e = New_Extremierung(2, 1, 1, "E");
             Extremierung_Add_Row(e, 2, c.load_case(c.action(0), 1, 10), 1.0, 1.35, 1, 1);
             Extremierung_Add_Row(e, 2, c.load_case(c.action(1), 1, -6), 0, 1.5, 0.7, 1.0);
             return e;
         }},
        {"0x10000: other variable actions stay out beside the leading one", minmax(10, 23.4),
         [](SmallCase& c) {
             // A leading 6 gives 13.5 + 9 = 22.5 and a leading 4 gives 19.5. The largest value
             // comes from the run without a leader, where both enter with f3: 13.5 + 6.3 + 3.6 =
             // 23.4. Without the bit, the 4 would accompany the leading 6 and give 26.1.
             Extremierung* e = New_Extremierung(2 | NCHW_LEADING_ONLY, 1, 1, "E");
             Extremierung_Add_Row(e, 2, c.load_case(c.action(0), 1, 10), 1.0, 1.35, 1, 1);
             Extremierung_Add_Row(e, 2, c.load_case(c.action(1), 1, 6), 0, 1.5, 0.7, 1.0);
             Extremierung_Add_Row(e, 2, c.load_case(c.action(1), 1, 4), 0, 1.5, 0.6, 1.0);
             return e;
         }},
        {"two load cases in an alternative folder: the worse, never the sum", minmax(0, 9),
         [](SmallCase& c) { return two_in_folder(c, 30); }},
        {"two load cases in an additive folder are added", minmax(0, 15),
         [](SmallCase& c) { return two_in_folder(c, 1); }},
        {"kind 56 beside an ordinary load case: the worst of the kind is added", minmax(-4, 7),
         [](SmallCase& c) {
             // The maximum is 2 + 5 = 7, not 2 + 3 + 5, and the minimum is -4 with the ordinary
             // case at its factor 0.
             Einwirkung* q = c.action(0);
             Extremierung* e = New_Extremierung(2, 1, 1, "E");
             Extremierung_Add_Row(e, 2, c.load_case(q, 1, 2), 0, 1, 1, 1);
             Extremierung_Add_Row(e, 2, c.load_case(q, 56, 3), 0, 1, 1, 1);
             Extremierung_Add_Row(e, 2, c.load_case(q, 56, 5), 0, 1, 1, 1);
             Extremierung_Add_Row(e, 2, c.load_case(q, 56, -4), 0, 1, 1, 1);
             return e;
         }},
        {"a load case without results is skipped", minmax(10, 13.5),
         [](SmallCase& c) {
             Extremierung* e = New_Extremierung(2, 1, 1, "E");
             Extremierung_Add_Row(e, 2, c.load_case(c.action(0), 1, 10), 1.0, 1.35, 1, 1);
             Lastfall* gone = c.load_case(c.action(1), 1, 6);
             // Takes back the result just stored for this case, so the callback answers 0 for it.
             // This works because the case was the last one added.
             c.r.cases.pop_back();
             Extremierung_Add_Row(e, 2, gone, 0, 1.5, 0.7, 1.0);
             return e;
         }},
        {"a rule whose load cases all fail leaves the target uninitialised", {},
         [](SmallCase& c) {
             Extremierung* e = New_Extremierung(2, 1, 1, "E");
             Lastfall* gone = c.load_case(c.action(1), 1, 6);
             c.r.cases.pop_back();
             Extremierung_Add_Row(e, 2, gone, 0, 1.5, 0.7, 1.0);
             return e;
         }},
    };
    for (const Case& k : cases) {
        SmallCase c;
        Extremierung* e = k.build(c);
        // Attaching the rule passes it to the verification, which frees it when c goes out of
        // scope.
        Nachweis_Add_Extremierung(c.v, e);
        std::vector<double> got = c.eval(e, envelope_target(&c.r));
        ASSERT_EQ(got.size(), k.want.size()) << k.what;
        for (size_t i = 0; i < got.size(); i++) EXPECT_NEAR(got[i], k.want[i], 1e-12) << k.what;
    }
}

namespace {
// An action envelope the engine already holds: min -2, max 3 for the one component.
double g_action_envelope[2] = {-2, 3};
// Stands in for an engine that already has an envelope for the action. It ignores which action is
// asked for and points at the global pair, minimum first.
int get_action(Einwirkung*, void*, Envelope_Block* out) {
    *out = Envelope_Block{g_action_envelope, 1, 1, 2, 0, 1};
    return 1;
}
} // namespace

TEST(Evaluation, ActionEnvelopeCountsOnceWhateverFoldersItsLoadCasesLieIn) {
    SmallCase c;
    Einwirkung* q = c.action(1);
    Lastfallgruppe* f1 = Einwirkung_New_Lastfallgruppe(q, 1, 0, 1, 1, "F1", 0, nullptr, nullptr);
    Lastfallgruppe* f2 = Einwirkung_New_Lastfallgruppe(q, 30, 0, 2, 2, "F2", 0, nullptr, f1);
    // The three cases lie in an additive folder, in an alternative one inside it and outside
    // folders with an exclusive kind. If the envelope were added once for each place, 3 would
    // enter the maximum three times; the values 6, 7 and 8 themselves must not show up at all.
    c.load_case(q, 1, 6, f1);
    c.load_case(q, 1, 7, f2);
    c.load_case(q, 56, 8);
    Extremierung* e = Nachweis_New_Extremierung(c.v, 2, 1, 1, "E");
    Extremierung_Add_Row(e, 2, c.load_case(c.action(0), 1, 10), 1, 1, 1, 1);
    Extremierung_Add_Row(e, 1, q, 1, 1, 0.5, 1);
    Extremierung_Envelope t = envelope_target(&c.r);
    t.action_getter = get_action;
    // One leading choice (q) with ψ = 1, no evaluation without leading action.
    EXPECT_EQ(c.eval(e, t), minmax(10 - 2, 10 + 3));
}

// A collective makes no choices: each row adds its value times f1 times f2, whatever the sign. R1
// enters with 1.35 and R2 with 1.5 * 0.7 = 1.05, which gives 2.7 + 10.5 = 13.2 and -1.35 + 4.2 =
// 2.85.
TEST(Evaluation, CollectivesAreFixedFactoredSums) {
    SmallCase c;
    c.r.n = 2;
    Einwirkung* a = c.action(0);
    Lastfall* r1 = Einwirkung_New_Lastfall(a, 1, 1, 1, "R1", 0, nullptr, nullptr);
    Lastfall* r2 = Einwirkung_New_Lastfall(a, 1, 2, 2, "R2", 0, nullptr, nullptr);
    // The table is filled directly because load_case stores a single value and these cases need
    // two components.
    c.r.cases = {{r1, {2, -1}}, {r2, {10, 4}}};
    Lastkollektiv* k = Nachweis_New_Lastkollektiv(c.v, 2, 1, 1, "K");
    Lastkollektiv_Add_Row(k, 2, r1, 1.35, 1.0);
    Lastkollektiv_Add_Row(k, 2, r2, 1.5, 0.7);
    Lastkollektiv_Sum sum{};
    sum.load_case_getter = get_results;
    sum.user = &c.r;
    sum.values.rows = 1;
    sum.values.cols = 2;
    sum.sources = New_Source_Table(1, 2, 1);
    ASSERT_TRUE(Combine_Lastkollektiv_Result(k, &sum));
    ASSERT_EQ(sum.initialised, 1);
    EXPECT_NEAR(Matrix_Row(&sum.values, 0)[0], 1.35 * 2 + 1.05 * 10, 1e-12);
    EXPECT_NEAR(Matrix_Row(&sum.values, 0)[1], -1.35 + 1.05 * 4, 1e-12);
    char label[64];
    Format_Source_Labels(label, sizeof label, Get_Row_Source_Cell(sum.sources, 0, 0), 0, nullptr);
    EXPECT_STREQ(label, "1.35*Lf1+0.7*1.5*Lf2"); // f1 then f2 of each row

    // A group of this collective and one of 0.5 R2: the envelope over the two sums.
    Lastkollektiv* k2 = New_Lastkollektiv(2, 2, 2, "K2");
    Lastkollektiv_Add_Row(k2, 2, r2, 0.5, 1.0);
    Lastkollektivgruppe* g = Nachweis_New_LkGruppe(c.v, 0, 1, 1, "G", 0, nullptr);
    // The verification already owns k, so the group gets a copy; the same object in both places
    // would be freed twice.
    Lastkollektiv* copy = Copy_Lastkollektiv(k);
    ASSERT_TRUE(Add_Collective_To_Group(g, copy));
    ASSERT_TRUE(Add_Collective_To_Group(g, k2));
    LkGruppe_Envelope env{};
    // Asks for the single sums to be kept beside the envelope. They lie one after another in
    // per_collective, so with two components the second collective starts at index 2.
    env.options = LKG_KEEP_SUMS;
    env.load_case_getter = get_results;
    env.user = &c.r;
    env.values.rows = 1;
    env.values.cols = 2;
    ASSERT_TRUE(Combine_LkGruppe_Result(g, &env));
    ASSERT_EQ(env.initialised, 1);
    const double* mx = Envelope_Max_Row(&env.values, 0);
    const double* mn = Envelope_Min_Row(&env.values, 0);
    EXPECT_NEAR(mx[0], 13.2, 1e-12);     // max of component 0: the first sum
    EXPECT_NEAR(mn[0], 5.0, 1e-12);      // min of component 0: 0.5 R2
    EXPECT_NEAR(mn[1], 2.0, 1e-12);      // with its component 1
    EXPECT_NEAR(mx[2 + 1], 2.85, 1e-12); // max of component 1: the first sum
    const double* keep = Matrix_Row(&env.per_collective, 0);
    EXPECT_NEAR(keep[0], 13.2, 1e-12);
    EXPECT_NEAR(keep[2], 5.0, 1e-12);
    Release_LkGruppe_Envelope(&env);
    Release_Lastkollektiv_Sum(&sum);
}

// A missing rule, target, verification or group is refused, and so is a rule row without an
// object. A collective row without an object is different: it adds nothing and still counts as
// success.
TEST(Evaluation, MissingRecordsAreRefused) {
    Extremierung_Envelope t{};
    Lastkollektiv_Sum s{};
    LkGruppe_Envelope g{};
    Extremierung* e = New_Extremierung(2, 1, 1, "E");
    EXPECT_FALSE(Eval_Extremierung(nullptr, &t));
    EXPECT_FALSE(Eval_Extremierung(e, nullptr));
    EXPECT_FALSE(Eval_Definition_Envelope(nullptr, &t, nullptr, -1, nullptr));
    ExtremierungRow empty{2, nullptr, 1, 1, 1, 1, e};
    EXPECT_FALSE(Eval_Definition_Envelope(&empty, &t, nullptr, -1, nullptr));
    LastkollektivRow no_object{2, nullptr, 1, 1, nullptr};
    s.values.cols = 1;
    EXPECT_TRUE(Add_Lastkollektiv_Row_Result(&no_object, &s));
    EXPECT_FALSE(Combine_Lastkollektiv_Result(nullptr, &s));
    EXPECT_FALSE(Combine_LkGruppe_Result(nullptr, &g));
    EXPECT_FALSE(Eval_Nachweis_Envelope(nullptr, &t, 7));
    Release_Lastkollektiv_Sum(&s);
    Free_Extremierung(e);
}

TEST(Evaluation, VerificationEnvelopeOverRulesCollectivesAndGroups) {
    HandCase h;
    h.rule(1.35, false);
    // A collective 2 G + 2 Q1 = (32, 4) beats the rule's max M 22.5; a group holding
    // G + 3 Q2 = (1, 19) beats its max V 12.9.
    Lastkollektiv* k = Nachweis_New_Lastkollektiv(h.v, 2, 1, 1, "K");
    Lastkollektiv_Add_Row(k, 2, h.g, 2, 1);
    Lastkollektiv_Add_Row(k, 2, h.q1, 2, 1);
    Lastkollektivgruppe* g = Nachweis_New_LkGruppe(h.v, 0, 1, 1, "G", 0, nullptr);
    Lastkollektiv* member = New_Lastkollektiv(2, 2, 2, "K2");
    Lastkollektiv_Add_Row(member, 2, h.g, 1, 1);
    Lastkollektiv_Add_Row(member, 2, h.q2, 3, 1);
    ASSERT_TRUE(Add_Collective_To_Group(g, member));
    struct Case {
        int flags;
        std::vector<double> max_m, max_v;
    } cases[] = {
        {1, {22.5, 2.4}, {9.0, 12.9}},
        {3, {32, 4}, {9.0, 12.9}},
        {7, {32, 4}, {1, 19}},
        {4, {1, 19}, {1, 19}},
    };
    // The bits choose what takes part, 1 the rule, 2 the collective and 4 the group. With 3 the
    // collective raises the maximum of M to 32, but its V of 4 stays below 12.9. With 4 the group
    // has one member, so its sum (1, 19) is the extreme for both components.
    for (const Case& c : cases) {
        Extremierung_Envelope t = envelope_target(&h.r);
        ASSERT_TRUE(Eval_Nachweis_Envelope(h.v, &t, c.flags));
        expect_state(t, 0, 1, c.max_m);
        expect_state(t, 1, 1, c.max_v);
        Release_Extremierung_Envelope(&t);
    }
}

TEST(Evaluation, LoadCaseStandingForItsLinkedActionIsExpandedWithoutTheActionGetter) {
    SmallCase c;
    Lastfall* lc = c.load_case(c.action(1), 0, 100);
    // The linked action is created outside the model, so in this test the load case is what leads
    // to it. Its own cases give 1.5 * 2 = 3 as the maximum and 1.5 * -3 = -4.5 as the minimum,
    // each time with the other case at factor 0.
    lc->linked_action = New_Einwirkung(1, 2, 1, 9, 9, "linked", 0, nullptr);
    c.load_case(lc->linked_action, 1, 2);
    c.load_case(lc->linked_action, 1, -3);
    Extremierung* e = Nachweis_New_Extremierung(c.v, 2, 1, 1, "E");
    Extremierung_Add_Row(e, 2, lc, 0, 1.5, 1, 1);
    Extremierung_Envelope t = envelope_target(&c.r);
    t.action_getter = get_action; // would add its (-2, 3) if asked for the linked action
    // The linked action's load cases, not the 100 of the load case itself.
    EXPECT_EQ(c.eval(e, t), minmax(-4.5, 3));
}

// A row for an action adds all its load cases with the same factors, 2 * (2 + 5) = 14. A load case
// that stands for a linked action is replaced by the cases of that action, 0.5 * 7 = 3.5. The sum
// is 17.5; the stored 100 would have added 50 instead of 3.5.
TEST(Evaluation, CollectiveRowsOfActionsAndLinkedActionsAreExpanded) {
    SmallCase c;
    Einwirkung* a = c.action(0);
    c.load_case(a, 1, 2);
    c.load_case(a, 1, 5);
    Lastfall* lc = c.load_case(c.action(1), 0, 100);
    lc->linked_action = New_Einwirkung(1, 2, 1, 9, 9, "linked", 0, nullptr);
    c.load_case(lc->linked_action, 1, 7);
    Lastkollektiv* k = Nachweis_New_Lastkollektiv(c.v, 2, 1, 1, "K");
    Lastkollektiv_Add_Row(k, 1, a, 2, 1);
    Lastkollektiv_Add_Row(k, 2, lc, 1, 0.5);
    Lastkollektiv_Sum sum{};
    sum.load_case_getter = get_results;
    sum.user = &c.r;
    sum.values.rows = 1;
    sum.values.cols = 1;
    ASSERT_TRUE(Combine_Lastkollektiv_Result(k, &sum));
    EXPECT_NEAR(Matrix_Row(&sum.values, 0)[0], 2 * (2 + 5) + 0.5 * 7, 1e-12);
    Release_Lastkollektiv_Sum(&sum);
}
