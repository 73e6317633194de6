// Result sets: item ids and kind classes, the list walks and moves (every set in exactly one
// list), gathering from vectors and envelopes, references against the example component's
// verifications; long and short source labels of every object class.
#include "vemoextr/results/appdump.h"

#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwinput.h"
#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks item ids, result set lists, gathered values, references and source labels against results
// worked out by hand. Tests that create result sets run on this fixture, because the current list
// is shared by the whole process and would carry sets over into the next test. The list tests
// compare serial numbers through serials(), which also checks the links after each move. The
// reference test reads the example input into a load model and verifications, while the label test
// builds its own small model in LabelModel and needs no result sets.
struct ResultSets : ::testing::Test {
    void TearDown() override { Free_All_Result_Sets(); }
};

// Returns the serial numbers in list order and checks on the way that each set names this list as
// its owner, so a move that relinks a set but forgets its list pointer fails here. EXPECT is used
// because ASSERT works only in functions returning void.
std::vector<int> serials(const Result_Set_List* list) {
    std::vector<int> out;
    for (Result_Set* s = list->head; s; s = s->next) {
        EXPECT_EQ(s->list, list);
        out.push_back(s->serial);
    }
    // The backward links give the same sets.
    std::vector<int> back;
    for (Result_Set* s = list->tail; s; s = s->previous) back.insert(back.begin(), s->serial);
    EXPECT_EQ(out, back);
    return out;
}

TEST(ItemIds, EncodeDecodeAndKindClasses) {
    int id = Encode_Item_Id(3, 17);
    // An encoded id is negative, which tells it apart from a plain number.
    EXPECT_LT(id, 0);
    int g = -1, k = -1;
    EXPECT_EQ(Decode_Item_Id(id, &g, &k), 1);
    EXPECT_EQ(g, 3);
    EXPECT_EQ(k, 17);
    // A plain number is no encoded id: the result is 0, the group becomes 0 and the number passes
    // through unchanged.
    EXPECT_EQ(Decode_Item_Id(17, &g, &k), 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(k, 17);
    // The largest group and number still decode.
    EXPECT_EQ(Decode_Item_Id(Encode_Item_Id(8191, 262143), &g, &k), 1);
    EXPECT_EQ(g, 8191);
    EXPECT_EQ(k, 262143);
    // Tags are reduced to their last two digits before they are classed: 1012 gives 12 and class
    // 11. Several kinds share one class, as 14 and 17 do with 15, while others such as 2, 5 and 60
    // stand for themselves.
    const struct { int kind, cls; } table[] = {{1012 % 100, 11}, {2107 % 100, 7}, {60, 60},
                                               {2, 2}, {5, 5}, {9, 7}, {14, 15}, {17, 15},
                                               {18, 18}, {19, 19}, {20, 21}, {23, 21}, {24, 24}};
    for (const auto& t : table) EXPECT_EQ(Kind_Class(t.kind), t.cls) << t.kind;
}

TEST_F(ResultSets, NewSetHasItsLayoutAndSubNumbers) {
    // Tag 12 with 4 rows, 2 integer columns, 3 columns in values_a, 6 in values_b and 3 sub-sets;
    // a sub-set of values_b therefore takes 4 * 6 = 24 values.
    Result_Set* s = New_Result_Set(this, 12, 4, 2, 3, 6, 3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->row_stride, 6);
    EXPECT_EQ(s->subset_stride, 24);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s->sub_numbers[i], i + 1);
        EXPECT_EQ(s->numbers[i], 0);
        EXPECT_EQ(s->references[i], nullptr);
    }
    // Every array is zero and writable to its end (ASan watches the bounds).
    for (int i = 0; i < 3 * 4 * 6; ++i) EXPECT_EQ(s->values_b[i], 0.0);
    for (int i = 0; i < 4 * 3; ++i) EXPECT_EQ(s->values_a[i], 0.0);
    // Cleared so that the masks below can come only from the three bits set next.
    for (int i = 0; i < 3 * 4 * 2; ++i) s->row_ints[i] = 0;
    s->row_ints[(1 * 4 + 2) * 2 + 1] = 0x4; // sub-set 1, row 2, column 1
    s->row_ints[(1 * 4 + 3) * 2 + 1] = 0x10;
    s->row_ints[(2 * 4 + 0) * 2 + 0] = 0x1;
    EXPECT_EQ(Build_Result_Set_Masks(s), 1);
    // A mask is the OR of one integer column over the rows of one sub-set: 0x4 from row 2 and 0x10
    // from row 3 give 0x14.
    EXPECT_EQ(s->masks[1 * 2 + 1], 0x14);
    EXPECT_EQ(s->masks[2 * 2 + 0], 0x1);
    EXPECT_EQ(s->masks[0], 0);
    Value_Matrix m;
    EXPECT_EQ(Get_Result_Set_Values(s, 2, &m), 1);
    // Sub-set 2 starts at 2 * 24 = 48.
    EXPECT_EQ(m.data, s->values_b + 48);
    EXPECT_EQ(m.rows, 4);
    Envelope_Block e;
    EXPECT_EQ(Get_Result_Set_Row_Envelope(s, 1, 3, &e), 1);
    // Sub-set 1 starts at 24 and its row 3 lies 3 * 6 = 18 further on. The six values split into
    // three for the minimum and three for the maximum.
    EXPECT_EQ(e.data, s->values_b + 24 + 18);
    EXPECT_EQ(e.cols, 3);
    EXPECT_EQ(e.max_offset, 3);
    // Sub-sets count from 0 to 2. An index past the end returns 0 and also empties the view, so no
    // stale pointer remains in m.
    EXPECT_EQ(Get_Result_Set_Values(s, 3, &m), 0);
    EXPECT_EQ(m.data, nullptr);
    EXPECT_EQ(Get_Result_Set_Row(s, 0, 4, &m), 0);
    EXPECT_EQ(m.rows, 0);
    // Negative sizes count as 0: no buffer.
    Result_Set* empty = New_Result_Set(this, 2, -3, -1, 0, 0, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->buffer, nullptr);
    EXPECT_EQ(Find_Result_Set(this, 2), empty);
    EXPECT_EQ(Find_Result_Set(this, 3), nullptr);
    EXPECT_EQ(Count_Result_Sets(), 2);
    // The empty set counts as a set but adds no sub-sets.
    EXPECT_EQ(Count_Result_Subsets(), 3);
}

TEST_F(ResultSets, WalkRemovesNegativeAndStopsAtZero) {
    for (int i = 0; i < 4; ++i) New_Result_Set(nullptr, 2, 1, 1, 0, 1, 1);
    int last = Current_Result_Set_List()->tail->serial;
    // A lambda without captures converts to the plain function pointer the walk takes, so the
    // serial has to travel through user.
    auto remove_last = [](Result_Set* s, void* user) -> int {
        return s->serial == *static_cast<int*>(user) ? -2 : 1;
    };
    // Three sets answer 1 and the last one -2: it is removed, and the walk returns 2, the last
    // answer without its sign.
    EXPECT_EQ(For_Each_Result_Set(remove_last, &last), 2);
    EXPECT_EQ(Count_Result_Sets(), 3);
    // A negative result inside the list removes and goes on; 0 stops.
    int second = Current_Result_Set_List()->head->next->serial;
    auto remove_second = [](Result_Set* s, void* user) -> int {
        return s->serial == *static_cast<int*>(user) ? -1 : 3;
    };
    // The walk goes on past the removed set, so the 3 of the last set is returned.
    EXPECT_EQ(For_Each_Result_Set(remove_second, &second), 3);
    EXPECT_EQ(Count_Result_Sets(), 2);
    int calls = 0;
    // The comma expression counts the call and then returns 0, which must end the walk after one
    // set.
    auto stop = [](Result_Set*, void* user) -> int { return ++*static_cast<int*>(user), 0; };
    EXPECT_EQ(For_Each_Result_Set(stop, &calls), 0);
    EXPECT_EQ(calls, 1);
    // Called only for its checks: the links must still agree in both directions after the
    // removals.
    serials(Current_Result_Set_List());
}

TEST_F(ResultSets, SaveRestoreExtractAndInsertKeepEverySetOnce) {
    for (int i = 0; i < 6; ++i) New_Result_Set(nullptr, 10 + i, 1, 1, 0, 1, 1);
    std::vector<int> all = serials(Current_Result_Set_List());
    Result_Set_List saved;
    // Saving moves the sets instead of copying them, which leaves the current list empty.
    ASSERT_EQ(Save_Result_Set_List(&saved), 1);
    EXPECT_EQ(Count_Result_Sets(), 0);
    EXPECT_EQ(serials(&saved), all);
    New_Result_Set(nullptr, 99, 1, 1, 0, 1, 1); // freed by the restore
    ASSERT_EQ(Restore_Result_Set_List(&saved), 1);
    EXPECT_EQ(serials(Current_Result_Set_List()), all);
    EXPECT_EQ(saved.head, nullptr);

    // Every set moves out but tag 14, which is freed.
    Result_Set_List odd;
    struct Decide {
        // The answer decides each set's fate: positive moves it to the other list, negative frees
        // it, and 0 ends the extraction.
        static int f(Result_Set* s, void*) { return s->tag == 14 ? -1 : 1; }
    };
    ASSERT_EQ(Extract_Result_Sets(Current_Result_Set_List(), Decide::f, nullptr, &odd), 1);
    EXPECT_EQ(Count_Result_Sets(), 0);
    std::vector<int> moved = serials(&odd);
    // Asserted before indexing, since moved[4] must exist.
    ASSERT_EQ(moved.size(), 5u);
    EXPECT_EQ(moved[0], all[0]);
    // Tag 14 was the fifth of six sets, so the sixth moves up to index 4.
    EXPECT_EQ(moved[4], all[5]);
    // Two sets stay behind in the current list; the extracted ones go back after the first.
    Result_Set* a = New_Result_Set(nullptr, 50, 1, 1, 0, 1, 1);
    Result_Set* b = New_Result_Set(nullptr, 51, 1, 1, 0, 1, 1);
    ASSERT_EQ(Insert_Result_Sets_After(Current_Result_Set_List(), &odd, a), 1);
    std::vector<int> now = serials(Current_Result_Set_List());
    ASSERT_EQ(now.size(), 7u);
    EXPECT_EQ(now.front(), a->serial);
    EXPECT_EQ(now.back(), b->serial);
    EXPECT_EQ(odd.head, nullptr);
    // A stop after two sets leaves the rest in place; the two go in front of b.
    Result_Set_List two;
    struct Two {
        // Counts down from the caller's number: starting at 2 it answers 1, 1 and then 0.
        static int f(Result_Set*, void* user) { return --*static_cast<int*>(user) >= 0 ? 1 : 0; }
    };
    int left = 2;
    ASSERT_EQ(Extract_Result_Sets(Current_Result_Set_List(), Two::f, &left, &two), 1);
    EXPECT_EQ(serials(&two).size(), 2u);
    EXPECT_EQ(Count_Result_Sets(), 5);
    ASSERT_EQ(Insert_Result_Sets_Before(Current_Result_Set_List(), &two, b), 1);
    now = serials(Current_Result_Set_List());
    ASSERT_EQ(now.size(), 7u);
    // The two sets taken out were a and the first one behind it. Four sets stay in front of b, so
    // a lands at index 4, its companion at 5 and b at 6.
    EXPECT_EQ(now[4], a->serial);
    EXPECT_EQ(now[6], b->serial);
    std::set<int> unique(now.begin(), now.end());
    EXPECT_EQ(unique.size(), 7u);
    // A position of another list changes nothing; removing through the wrong list fails.
    Result_Set_List other = {nullptr, nullptr};
    Result_Set_List one;
    left = 1;
    Extract_Result_Sets(Current_Result_Set_List(), Two::f, &left, &one);
    // b belongs to the current list, not to other. The call still returns 1, but the set has to
    // stay in one.
    EXPECT_EQ(Insert_Result_Sets_After(&other, &one, b), 1);
    EXPECT_EQ(other.head, nullptr);
    EXPECT_EQ(serials(&one).size(), 1u);
    EXPECT_EQ(Remove_Result_Set_From(&other, one.head), 0);
    EXPECT_EQ(Remove_Result_Set_From(&one, one.head), 1);
    EXPECT_EQ(one.head, nullptr);
    EXPECT_EQ(Free_Result_Set_List(nullptr), 0);
}

TEST_F(ResultSets, VectorsAndEnvelopesAreGatheredPerRow) {
    // Two vectors of 3 rows x 4 values; items: a[2], b[0], none, a[3].
    double a[12], b[12];
    for (int i = 0; i < 12; ++i) a[i] = 10 + i, b[i] = -100 - i;
    Value_Matrix va{a, 3, 4, 4}, vb{b, 2, 4, 4};
    // Each item gives a source, 0 for a and 1 for b, and a column in it; column -1 yields a column
    // of zeros.
    const Value_Item items[] = {{0, 2}, {1, 0}, {0, -1}, {0, 3}};
    const int32_t ints[] = {1, 2, 4};
    const double vals[] = {0.5, 1.5, 2.5};
    Result_Set* s = New_Result_Set_From_Vectors(nullptr, 11, 3, ints, 1, vals, 1, &va, &vb, items,
                                                4, 7, Encode_Item_Id(2, 4), nullptr);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->rows, 2); // the shorter view
    EXPECT_EQ(s->values_b[0], 12.0);
    EXPECT_EQ(s->values_b[1], -100.0);
    EXPECT_EQ(s->values_b[2], 0.0);
    // Row 1, column 3 of the result comes from a's row 1, column 3, which is a[7] = 17.
    EXPECT_EQ(s->values_b[4 + 3], 17.0);
    EXPECT_EQ(s->values_b[4 + 1], -104.0);
    // Only the two rows kept are combined: 1 | 2 = 3. The 4 belongs to the third row, which b does
    // not have.
    EXPECT_EQ(s->masks[0], 3);
    EXPECT_EQ(s->values_a[1], 1.5);
    EXPECT_EQ(s->numbers[0], 7);
    // Envelopes of n = 2: per row min side (2 vectors of 2) then max side.
    double env[2 * 8];
    for (int i = 0; i < 16; ++i) env[i] = i;
    // Each row has 8 values, the minimum side from offset 0 and the maximum side from offset 4.
    Envelope_Block main{env, 2, 2, 8, 0, 4};
    // kind 2: min diagonal of component 1 = vector 1 component 1 = 3; kind 3: max of component 0
    // = 4; kind 10: max side, component 1 of vector 0 (index 1 * 65536 + 0) -> 4 + 1 = 5.
    const Value_Item env_items[] = {{2, 1}, {3, 0}, {10, 1 * 65536 + 0}};
    Result_Set* e = New_Result_Set_From_Envelopes(nullptr, 7, 5, nullptr, 0, nullptr, 0, &main,
                                                  nullptr, env_items, 3, 1, 2, nullptr);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->rows, 2);
    EXPECT_EQ(e->values_b[0], 3.0);
    EXPECT_EQ(e->values_b[1], 4.0);
    EXPECT_EQ(e->values_b[2], 5.0);
    // Row 1 of the envelope starts at 8, so the same diagonal value is 8 + 3 = 11.
    EXPECT_EQ(e->values_b[3 + 0], 11.0);
}

// A file that cannot be opened gives an empty string, which the caller asserts against. Binary
// mode keeps the line ends as they are on disk.
std::string example() {
    std::ifstream f(std::string(SUITE_TEST_DATA) + "/../../../examples/nwquad/NWQDXXUV.EIN",
                    std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Look-up handed to the reader that has no parameter record for any kind.
Kind_Parameter_Record* no_kind(int) { return nullptr; }

TEST_F(ResultSets, ReferencesResolveAgainstTheExamplesVerifications) {
    std::string input = example();
    ASSERT_FALSE(input.empty());
    FILE* f = std::tmpfile();
    std::fputs(input.c_str(), f);
    // Needed between writing and reading the same stream; without it the reader would start at the
    // end.
    std::rewind(f);
    Lastmodell* model = nullptr;
    Nachweisset* set = nullptr;
    ASSERT_EQ(Read_Loadcase_And_Nachweise(f, &model, &set, no_kind), 1);
    std::fclose(f);
    Nachweis* v = Nachweisset_Find_Nachweis(set, 1);
    ASSERT_NE(v, nullptr);
    Lastkollektivgruppe* g5 = Nachweis_Find_LkGruppe(v, 5);
    ASSERT_NE(g5, nullptr);
    // One row per result set: its tag, verification number and sub number, the object the
    // reference must point to, and the sub number expected afterwards. An encoded sub number leads
    // through a group, here group 5 to its combination 12.
    struct Case {
        int tag, number, sub;
        const void* expected;
        int sub_after;
    } cases[] = {
        {5, 0, 1, model, 1},
        {107, 1, 2, Nachweis_Find_Extremierung(v, 2), 2},
        {15, 1, 1, v, 1},
        {12, 1, 2, Nachweis_Find_Lastkollektiv(v, 2), 2},
        {12, 1, Encode_Item_Id(5, 12), LkGruppe_Find_Lastkollektiv(g5, 12), Encode_Item_Id(5, 12)},
        {22, 1, 5, g5, 5},
        {12, 2, 1, nullptr, 1},  // no verification 2
        {8, 1, 9, nullptr, 9},   // no extremisation 9
        {2, 1, 1, nullptr, 1},   // load cases are not resolved by this class
    };
    // Sets are appended in table order, which lets the second loop walk list and table side by
    // side.
    for (const Case& c : cases) {
        Result_Set* s = New_Result_Set(nullptr, c.tag, 1, 0, 0, 1, 1);
        s->numbers[0] = c.number;
        s->sub_numbers[0] = c.sub;
    }
    // The result is 1 even though the last three rows find no object; their references just stay
    // null.
    EXPECT_EQ(Resolve_All_Result_Set_References(model, set), 1);
    Result_Set* s = Current_Result_Set_List()->head;
    for (const Case& c : cases) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->references[0], c.expected) << c.tag << " " << c.sub;
        EXPECT_EQ(s->sub_numbers[0], c.sub_after) << c.tag;
        s = s->next;
    }
    // The sets refer to objects of the model and the verifications, so they go before their
    // targets are freed.
    Free_All_Result_Sets();
    Free_Nachweisset_Nwdata(&set);
    Free_Lastmodell(model);
}

// Smallest model that covers the labels: verification 3 has a name and a nested extremisation,
// verification 7 has no name and owns a group.
struct LabelModel {
    Lastmodell* model = Lastmodell_New();
    // The trailing blanks are deliberate, as the labels must show the name without them.
    Nachweis* v3 = New_Nachweis(1, 3, 1, "Biegung   ", 31, nullptr);
    Nachweis* v7 = New_Nachweis(1, 7, 2, "", 31, nullptr);
    Einwirkung* a2 = nullptr;
    Einwirkung* imp = nullptr;
    Lastfall* lc5 = nullptr;
    Lastfall* ip3 = nullptr;
    Extremierung* e2 = nullptr;
    Extremierung* sub = nullptr;
    Lastkollektiv* k4 = nullptr;
    Lastkollektiv* k9 = nullptr;
    Lastkollektivgruppe* g2 = nullptr;
    LabelModel() {
        a2 = Lastmodell_New_Einwirkung(model, 1, 2, 0, 2, 1, "Nutzlast", 0, nullptr);
        imp = Lastmodell_New_Einwirkung(model, 1, 2, 0, 9999999, 2, "Imperfektionen", 0, nullptr);
        imp->flags |= EINW_IMPERFECTIONS;
        lc5 = Einwirkung_New_Lastfall(a2, 1, 5, 1, "Verkehr  ", 0, nullptr, nullptr);
        // Load case 50003 of the flagged action is expected as "Imperfektion 3" and "I3", without
        // its action, whereas number 5 under a2 is labelled with both.
        ip3 = Einwirkung_New_Lastfall(imp, 1, 50003, 1, "Schiefstellung", 0, nullptr, nullptr);
        e2 = Nachweis_New_Extremierung(v3, 1, 2, 1, "Biegung max");
        sub = New_Extremierung(1, 4, 1, "innen");
        // Nesting gives the inner extremisation its path: number 4 under number 2 is labelled 2/4.
        Extremierung_Add_Unter(e2, sub);
        k9 = Nachweis_New_Lastkollektiv(v3, 0, 9, 1, "LK neun");
        g2 = Nachweis_New_LkGruppe(v7, 0, 2, 1, "Gruppe", 0, nullptr);
        k4 = New_Lastkollektiv(0, 4, 1, "vier");
        // The link runs from the combination to its group only. It is enough for the label
        // NW7/LG2/LK4, which is built upwards from k4.
        k4->group = g2;
    }
    ~LabelModel() {
        // k4 was created on its own and not through a verification, so it is freed separately, and
        // before the group it points to.
        Free_Lastkollektiv(k4);
        Free_Nachweis(v3);
        Free_Nachweis(v7);
        Free_Lastmodell(model);
    }
};

TEST(SourceLabel, LongAndShortLabelsOfEveryKind) {
    LabelModel m;
    // The flag bits choose the parts: 0x01 the verification's number, 0x02 its name, 0x10 the
    // object's number and 0x20 its name. An empty name drops out, so 0x03 gives just "Nachweis 7".
    struct Case {
        int flags, kind;
        const void* object;
        const char* label;
    } cases[] = {
        {0x13, 7, m.e2, "Nachweis 3: Biegung: Extremierung 2"},
        {0x33, 107, m.e2, "Nachweis 3: Biegung: Extremierung 2: Biegung max"},
        {0x11, 8, m.sub, "Nachweis 3: Extremierung 2/4"},
        {0x20, 6, m.e2, "Biegung max"},
        {0x10, 2, m.lc5, "Einwirkung 2: Lastfall 5"},
        {0x30, 2, m.lc5, "Einwirkung 2: Lastfall 5: Verkehr"},
        {0x20, 2, m.lc5, "Einwirkung 2: Verkehr"},
        {0x10, 2, m.ip3, "Imperfektion 3"},
        {0x30, 2, m.ip3, "Imperfektion 3: Schiefstellung"},
        {0x20, 5, m.model, "Zusammenfassung aller Nachweise"},
        {0x10, 5, m.model, ""},
        {0x31, 11, m.k9, "Nachweis 3: Lastkollektiv 9: LK neun"},
        {0x23, 15, m.v3, "Nachweis 3: Biegung: Zusammenfassung"},
        {0x03, 15, m.v7, "Nachweis 7"},
        {0x11, 21, m.g2, "Nachweis 7: Lastkollektiv-Generierung 2"},
        {0x10, 60, m.a2, "Einwirkung 2"},
        {0x20, 60, m.a2, "Nutzlast"},
        {0x20, 60, m.imp, "Imperfektionen"},
        {0x10, 19, m.a2, ""},
    };
    char buffer[128];
    for (const Case& c : cases) {
        // The buffer still holds the previous label, so the empty cases also show that it is
        // cleared when nothing can be written.
        int r = Format_Source_Label(buffer, sizeof buffer, c.flags, c.kind, c.object);
        EXPECT_STREQ(buffer, c.label) << c.flags << " " << c.kind;
        EXPECT_EQ(r, c.label[0] ? 1 : 0) << c.label;
    }
    // Short labels take no flags. A combination shows its group only if it has one: k4 becomes
    // NW7/LG2/LK4, k9 just NW3/LK9.
    struct Short {
        int kind;
        const void* object;
        const char* label;
    } shorts[] = {
        {11, m.k4, "NW7/LG2/LK4"}, {12, m.k9, "NW3/LK9"},   {7, m.e2, "NW3/EX2"},
        {2, m.lc5, "E2/L5"},       {2, m.ip3, "I3"},        {5, m.model, "Zusammenfassung"},
        {15, m.v3, "Nachw. 3"},    {21, m.g2, "NW7/LG2"},   {60, m.a2, "Einw. 2"},
        {60, m.imp, "Imperf."},    {11, m.k4 /* as 1011 */, "NW7/LG2/LK4"},
    };
    for (const Short& c : shorts) {
        EXPECT_EQ(Format_Short_Source_Label(buffer, sizeof buffer, c.kind, c.object), 1);
        EXPECT_STREQ(buffer, c.label);
    }
    // Cut to the buffer: the verification part first, the object part gets what remains.
    char small[12];
    // "Nachweis 3:" has 11 characters and fills the 12 bytes with its terminator; a cut label
    // still returns 1.
    EXPECT_EQ(Format_Source_Label(small, sizeof small, 0x13, 7, m.e2), 1);
    EXPECT_STREQ(small, "Nachweis 3:");
    // One byte has room for the terminator alone; the x makes it visible that it was written.
    char one[1] = {'x'};
    Format_Source_Label(one, 1, 0x13, 7, m.e2);
    EXPECT_EQ(one[0], 0);
    one[0] = 'x';
    Format_Short_Source_Label(one, 1, 11, m.k4);
    EXPECT_EQ(one[0], 0);
    // Size 0 and a null object both return 0.
    EXPECT_EQ(Format_Source_Label(buffer, 0, 0x13, 7, m.e2), 0);
    EXPECT_EQ(Format_Source_Label(buffer, 10, 0x13, 7, nullptr), 0);
}

} // namespace
