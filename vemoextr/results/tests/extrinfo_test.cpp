/*
 * Checks the tables that record where a result value comes from: each cell holds a list of entries
 * (load cases, collectives, headers, with factors) that the label functions turn into text such as
 * 1.35*Lf1+1.5*Lf2. All lists of a table live in one pool of linked entries, with the free list
 * kept in a cell behind the others, so many tests compare labels together with pool capacity and
 * free counts. Entries name objects and cells by integer handles. The last tests save tables, load
 * them back and compare the record's bytes with stored files.
 */
#include "vemoextr/results/extrinfo.h"
#include "vemoextr/loads/loadnchw.h"
#include "qrnparam.h"

#include "qrnlib/tests/stream_util.h"

#include "vemoextr/results/tests/source_record_case.h"
#include "vemoextr/results/tests/source_util.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using srctest::entries_of;
using srctest::record;
using srctest::TableGuard;

// Turns a cell into its text so that a test compares a whole list in one string. A negative answer
// becomes "<broken>", which no valid label matches. 4000 characters hold the longest list labelled
// here, 466 entries of at most 6 characters.
std::string label(const Source_Cell* cell, int flags = 0, const char* const* names = nullptr) {
    std::vector<char> buffer(4000);
    const int n = Format_Source_Labels(buffer.data(), int(buffer.size()), cell, flags, names);
    return n < 0 ? "<broken>" : std::string(buffer.data());
}

Source_Entry lc(const QRNParamHeader* h, float factor, float second = 1.0f) {
    return {SRC_LOAD_CASE, factor, second, Source_Ref(h), -1};
}

// The free entries of a table, walked from the free-list head.
int free_walk(const Extr_Source_Table* t) {
    // The bound on n ends the walk if the list runs in a circle; it then returns capacity + 1,
    // which equals no valid free count.
    int n = 0;
    for (int i = t->free_cell->first; i >= 0 && n <= t->capacity; i = t->pool[i].next)
        n++;
    return n;
}

// ---- pool and lists ----

TEST(SourceTables, FirstEntryGrowsThePoolToTwiceTheRowsAndAHundred) {
    TableGuard t(New_Source_Table(7, 3, 2));
    ASSERT_NE(t.t, nullptr);
    // The pool stays empty until the first entry; then 2 * 7 rows + 100 gives 114 entries, one
    // used and 113 free. A row has 3 components on 2 sides plus 2 row cells, 8 cells in all.
    EXPECT_EQ(t.t->capacity, 0);
    EXPECT_EQ(t.t->cells_per_row, 8);
    QRNParamHeader a = record(1);
    const Source_Entry e = lc(&a, 1.35f);
    ASSERT_EQ(Add_Cell_Entry(&e, Get_Source_Cell(t.t, 6, 2, 1)), 1);
    EXPECT_EQ(t.t->capacity, 114);
    EXPECT_EQ(t.t->free_cell->count, 113);
    EXPECT_EQ(free_walk(t.t), 113);
    EXPECT_EQ(t.t->max_length, 1);
    // Negative dimensions count as 0.
    TableGuard none(New_Source_Table(-3, -1, -2));
    ASSERT_NE(none.t, nullptr);
    EXPECT_EQ(none.t->rows, 0);
    EXPECT_EQ(Get_Source_Cell(none.t, 0, 0, 0), nullptr);
}

TEST(SourceTables, PoolGrowsGeometricallyAfterItsFirstStepAndKeepsTheLabels) {
    TableGuard t(New_Source_Table(1, 1, 0));
    std::vector<QRNParamHeader> ids(700);
    for (size_t i = 0; i < ids.size(); i++)
        ids[i].id = int(i);
    Source_Cell* a = Get_Source_Cell(t.t, 0, 0, 0);
    Source_Cell* b = Get_Source_Cell(t.t, 0, 0, 1);
    std::vector<int> capacities;
    std::string want_a, want_b;
    // Two of three entries go to a, so the lists interleave in the pool and must keep their links
    // through each growth. Of 700 entries b gets 234 (0, 3, ..., 699) and a the other 466, the
    // longest list.
    for (int i = 0; i < 700; i++) {
        const Source_Entry e = lc(&ids[size_t(i)], 1.0f);
        ASSERT_EQ(Add_Cell_Entry(&e, i % 3 ? a : b), 1);
        std::string& w = i % 3 ? want_a : want_b;
        w += (w.empty() ? "Lf" : "+Lf") + std::to_string(i);
        if (capacities.empty() || capacities.back() != t.t->capacity)
            capacities.push_back(t.t->capacity);
    }
    // 102 is 2 * 1 + 100; after that the capacity doubles until 816 covers the 700 entries.
    EXPECT_EQ(capacities, (std::vector<int>{102, 204, 408, 816}));
    EXPECT_EQ(label(a), want_a);
    EXPECT_EQ(label(b), want_b);
    EXPECT_EQ(t.t->max_length, 466);
}

TEST(SourceTables, CellAddressing) {
    TableGuard t(New_Source_Table(3, 4, 2));
    // A row holds the components of side 0, those of side 1, then the row cells. With 4 components
    // and 2 row cells that is 10 cells, so row 1, component 2, side 1 is cell 10 + 4 + 2 = 16, and
    // the free list's own cell follows at 3 * 10 = 30.
    EXPECT_EQ(Get_Source_Cell(t.t, 1, 2, 0), t.t->cells + 1 * 10 + 2);
    EXPECT_EQ(Get_Source_Cell(t.t, 1, 2, 1), t.t->cells + 1 * 10 + 4 + 2);
    // A side other than 0 or 1 falls back to side 0, whereas a row or component out of range gives
    // null.
    for (int side : {-1, 2, 7})
        EXPECT_EQ(Get_Source_Cell(t.t, 1, 2, side), Get_Source_Cell(t.t, 1, 2, 0));
    EXPECT_EQ(Get_Row_Source_Cell(t.t, 2, 1), t.t->cells + 2 * 10 + 8 + 1);
    EXPECT_EQ(t.t->free_cell, t.t->cells + 30);
    EXPECT_EQ(Get_Source_Cell(t.t, 3, 0, 0), nullptr);
    EXPECT_EQ(Get_Source_Cell(t.t, -1, 0, 0), nullptr);
    EXPECT_EQ(Get_Source_Cell(t.t, 0, 4, 1), nullptr);
    EXPECT_EQ(Get_Row_Source_Cell(t.t, 0, 2), nullptr);
    EXPECT_EQ(Get_Source_Cell(nullptr, 0, 0, 0), nullptr);
}

TEST(SourceTables, SetClearCopyAppendAndPrepend) {
    TableGuard t(New_Source_Table(2, 2, 0));
    QRNParamHeader l1 = record(1), l2 = record(2), l3 = record(3);
    Source_Cell* a = Get_Source_Cell(t.t, 0, 0, 0);
    Source_Cell* b = Get_Source_Cell(t.t, 0, 1, 1);
    Source_Cell* empty = Get_Source_Cell(t.t, 1, 1, 1);
    const Source_Entry e1 = lc(&l1, 1.35f), e2 = lc(&l2, 1.5f), e3 = lc(&l3, 2.0f);
    Add_Cell_Entry(&e1, a);
    Add_Cell_Entry(&e2, a);
    EXPECT_EQ(label(a), "1.35*Lf1+1.5*Lf2");
    // Append and copy scale the factors.
    Add_Cell_Entry(&e3, b);
    // Append keeps what b holds and adds a's entries times 2: 1.35 becomes 2.7 and 1.5 becomes 3.
    // The copy in the next step replaces the list instead.
    ASSERT_EQ(Append_Scaled_Cell(a, b, 2.0f), 1);
    EXPECT_EQ(label(b), "2*Lf3+2.7*Lf1+3*Lf2");
    ASSERT_EQ(Copy_Source_Cell(a, b, 0.5f), 1);
    EXPECT_EQ(label(b), "0.675*Lf1+0.75*Lf2");
    // A cell copied onto itself is scaled, not lost.
    ASSERT_EQ(Copy_Source_Cell(b, b, 2.0f), 1);
    EXPECT_EQ(label(b), "1.35*Lf1+1.5*Lf2");
    // A copy over a shorter list, and over a longer one: the free list keeps every entry.
    Source_Cell* c = Get_Source_Cell(t.t, 1, 0, 0);
    Add_Cell_Entry(&e3, c);
    ASSERT_EQ(Copy_Source_Cell(b, c, 1.0f), 1);
    EXPECT_EQ(label(c), "1.35*Lf1+1.5*Lf2");
    Add_Cell_Entry(&e3, c);
    ASSERT_EQ(Copy_Source_Cell(empty, c, 1.0f), 1);
    Add_Cell_Entry(&e3, c);
    ASSERT_EQ(Copy_Source_Cell(b, c, 2.0f), 1);
    EXPECT_EQ(label(c), "2.7*Lf1+3*Lf2");
    EXPECT_EQ(c->count, 2);
    // Six entries are in use, two each in a, b and c. The count and the walk together show that
    // none was lost on the way.
    EXPECT_EQ(t.t->free_cell->count, t.t->capacity - 6);
    EXPECT_EQ(free_walk(t.t), t.t->capacity - 6);
    Add_Cell_Entry(&e3, c);
    ASSERT_EQ(Copy_Source_Cell(a, c, 1.0f), 1);
    EXPECT_EQ(label(c), "1.35*Lf1+1.5*Lf2");
    EXPECT_EQ(free_walk(t.t), t.t->capacity - 6);
    Clear_Source_Cell(c);
    // Copying an empty cell empties the target and succeeds.
    ASSERT_EQ(Copy_Source_Cell(empty, b, 3.0f), 1);
    EXPECT_EQ(b->count, 0);
    EXPECT_EQ(b->first, -1);
    // Prepending puts the new entries in front.
    ASSERT_EQ(Prepend_Source_Entry(&e3, a), 1);
    EXPECT_EQ(label(a), "2*Lf3+1.35*Lf1+1.5*Lf2");
    EXPECT_EQ(a->count, 3);
    EXPECT_EQ(t.t->max_length, 3);
    // Prepending what adds nothing (the entries of an empty cell) keeps the old list.
    const Source_Entry nothing{SRC_CELL, 1.0f, 1.0f, Source_Ref(empty), -1};
    ASSERT_EQ(Prepend_Source_Entry(&nothing, a), 1);
    EXPECT_EQ(label(a), "2*Lf3+1.35*Lf1+1.5*Lf2");
    // Set without an entry clears and answers 0.
    EXPECT_EQ(Set_Cell_Entry(nullptr, a), 0);
    EXPECT_EQ(a->count, 0);
    ASSERT_EQ(Set_Cell_Entry(&e2, a), 1);
    EXPECT_EQ(label(a), "1.5*Lf2");
    // Everything cleared goes back to the free list: nothing leaks, the pool does not grow.
    const int capacity = t.t->capacity;
    EXPECT_EQ(Clear_Source_Cell(a), 1);
    EXPECT_EQ(t.t->free_cell->count, capacity);
    EXPECT_EQ(free_walk(t.t), capacity);
    // Filling up to the capacity takes each free entry once; one lost entry would force the pool
    // to grow.
    for (int i = 0; i < capacity; i++)
        Add_Cell_Entry(&e1, a);
    EXPECT_EQ(t.t->capacity, capacity);
    EXPECT_EQ(t.t->free_cell->count, 0);
    EXPECT_EQ(Clear_Source_Cell(nullptr), 0);
    EXPECT_EQ(Add_Cell_Entry(nullptr, a), 0);
}

TEST(SourceTables, AppendingFromTheSameTableWhileThePoolGrows) {
    // The source entries are read from the pool at every step: the pool moves while it grows.
    TableGuard t(New_Source_Table(1, 1, 0));
    std::vector<QRNParamHeader> ids(150);
    Source_Cell* a = Get_Source_Cell(t.t, 0, 0, 0);
    Source_Cell* b = Get_Source_Cell(t.t, 0, 0, 1);
    std::string want;
    for (int i = 0; i < 90; i++) {
        ids[size_t(i)].id = i;
        const Source_Entry e = lc(&ids[size_t(i)], 1.0f);
        Add_Cell_Entry(&e, a);
        want += (i ? "+Lf" : "Lf") + std::to_string(i);
    }
    // 90 entries in a leave 12 free, so the append has to grow the pool in the middle, at its 13th
    // entry. A pointer into the pool kept over that step could point to released memory.
    ASSERT_EQ(t.t->capacity, 102);
    ASSERT_EQ(Append_Scaled_Cell(a, b, 2.0f), 1);
    EXPECT_EQ(t.t->capacity, 204);
    EXPECT_EQ(label(b), "2*(" + want + ")");
}

// A row of adds in one call: each pair as Add_Cell_Entry in turn, a cell entry expanded from a
// list that an earlier pair of the same call changed; a pair without an entry or a cell is left
// out and makes the answer 0, the pairs after it still run.
TEST(SourceTables, AddingEntriesToCellsInOneCallGoesPairByPair) {
    TableGuard t(New_Source_Table(1, 2, 0));
    const QRNParamHeader h1 = record(1), h2 = record(2);
    const Source_Entry e1 = lc(&h1, 1.5f), e2 = lc(&h2, 1.0f);
    Source_Cell* a = Get_Source_Cell(t.t, 0, 0, 0);
    Source_Cell* b = Get_Source_Cell(t.t, 0, 0, 1);
    Source_Cell* c = Get_Source_Cell(t.t, 0, 1, 0);
    // The entry names the cell a, not a copy of its list, so what it adds depends on a's content
    // when its pair is reached.
    const Source_Entry of_a{SRC_CELL, 2.0f, 1.0f, Source_Ref(a), -1};
    const Source_Entry* entries[] = {&e1, &e2, &of_a, nullptr, &e2};
    Source_Cell* cells[] = {a, a, b, c, nullptr};
    // Pairs 4 and 5 lack an entry and a cell and turn the answer into 0, yet pairs 1 to 3 have
    // taken effect: b gets a's factors 1.5 and 1 times 2.
    EXPECT_EQ(Add_Cell_Entries(entries, cells, 5), 0);
    EXPECT_EQ(label(a), "1.5*Lf1+Lf2");
    EXPECT_EQ(label(b), "3*Lf1+2*Lf2");
    EXPECT_EQ(c->count, 0);
    // Repeats the first two pairs: a second entry of the same load case is appended, not merged
    // with the first.
    EXPECT_EQ(Add_Cell_Entries(entries, cells, 2), 1);
    EXPECT_EQ(label(a), "1.5*Lf1+Lf2+1.5*Lf1+Lf2");
    EXPECT_EQ(Add_Cell_Entries(nullptr, cells, 1), 0);
    EXPECT_EQ(Add_Cell_Entries(entries, nullptr, 1), 0);
}

TEST(SourceTables, ResetFreesEveryEntryAndKeepsThePool) {
    TableGuard t(New_Source_Table(2, 1, 1));
    QRNParamHeader l = record(5);
    const Source_Entry e = lc(&l, 1.0f);
    for (int i = 0; i < 10; i++)
        Add_Cell_Entry(&e, Get_Row_Source_Cell(t.t, i % 2, 0));
    ASSERT_EQ(Reset_Source_Table(t.t), 1);
    EXPECT_EQ(t.t->capacity, 104);
    EXPECT_EQ(t.t->free_cell->count, 104);
    EXPECT_EQ(free_walk(t.t), 104);
    EXPECT_EQ(t.t->max_length, 0);
    EXPECT_EQ(Get_Row_Source_Cell(t.t, 1, 0)->count, 0);
    EXPECT_EQ(Reset_Source_Table(nullptr), 0);
}

// ---- composite entries ----

struct Objects {
    Nachweis* verification = New_Nachweis(0, 3, 1, "N", 0, nullptr);
    Extremierung* rule = New_Extremierung(0, 2, 1, "E");
    Lastkollektivgruppe* group = New_LkGruppe(0, 4, 1, "G", 0, nullptr);
    Lastkollektiv* collective = New_Lastkollektiv(2, 5, 1, "K");
    QRNParamHeader lf1 = record(1), lf2 = record(2), ew7 = record(7);
    Objects() {
        Lastkollektiv_Add_Row(collective, NCHW_ROW_LOAD_CASE, &lf1, 1.35, 1.0);
        Lastkollektiv_Add_Row(collective, NCHW_ROW_ACTION, &ew7, 1.5, 0.7);
        // Kind 3 is neither a load case nor an action row; its factors of 9 would show up in a
        // label if the row were not skipped.
        Lastkollektiv_Add_Row(collective, 3, &lf2, 9.0, 9.0);
    }
    ~Objects() {
        Free_Lastkollektiv(collective);
        Free_LkGruppe(group);
        Free_Extremierung(rule);
        Free_Nachweis(verification);
    }
};

TEST(SourceTables, CompositeEntriesAreExpandedInTheirOrder) {
    Objects o;
    TableGuard t(New_Source_Table(1, 3, 1));
    Source_Cell* rows = Get_Row_Source_Cell(t.t, 0, 0);
    QRNParamHeader lf9 = record(9);
    const Source_Entry e9 = lc(&lf9, 2.0f);
    Add_Cell_Entry(&e9, rows);
    struct Case {
        const char* what;
        int modifiers;
        bool collective, group;
        const char* want;
    } cases[] = {
        {"all parts", 0, true, true, "Nw3:Ex2:Gr4:Lk5:3*Lf9"},
        {"without the collective", 0, false, true, "Nw3:Ex2:Gr4:3*Lf9"},
        {"0x8000000 leaves out collective and group", SRC_NO_COLLECTIVE, true, true,
         "Nw3:Ex2:3*Lf9"},
        {"0x8000000 keeps a group without collective", SRC_NO_COLLECTIVE, false, true,
         "Nw3:Ex2:Gr4:3*Lf9"},
        {"0x40000000 adds the collective's rows", SRC_WITH_ROWS, true, false,
         "Nw3:Ex2:Lk5:1.35*Lf1+0.7*1.5*Ew7+3*Lf9"},
        {"the rows alone", SRC_NO_COLLECTIVE | SRC_WITH_ROWS, true, true,
         "Nw3:Ex2:1.35*Lf1+0.7*1.5*Ew7+3*Lf9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Source_Cell* cell = Get_Source_Cell(t.t, 0, 1, 1);
        Clear_Source_Cell(cell);
        const Source_Composite rec{rows,
                                   1,
                                   1,
                                   c.collective ? Source_Ref(o.collective) : 0,
                                   Source_Ref(o.rule),
                                   c.group ? Source_Ref(o.group) : 0,
                                   Source_Ref(o.verification)};
        // rec lives only for this pass, so its handle is a scoped one. That suffices because
        // adding the entry expands the record into separate entries at once.
        const Source_Ref_Scope ref(&rec);
        // The factor 1.5 applies to the entries of the row cell, 2 * 1.5 = 3 for Lf9, while the
        // collective's own rows keep 1.35 and 1.5.
        const Source_Entry e{SRC_COMPOSITE | c.modifiers, 1.5f, 0.0f, ref.handle(), -1};
        ASSERT_EQ(Add_Cell_Entry(&e, cell), 1);
        EXPECT_EQ(label(cell), c.want);
    }
    // The extremisation and group entries carry component and side.
    const char* names[] = {"nx", "ny", "nxy"};
    // The cell still holds the last case. Component 1 picks the name ny and side 1 prints as max;
    // in the next block component 2 and side 0 give min nxy.
    EXPECT_EQ(label(Get_Source_Cell(t.t, 0, 1, 1), LABEL_SIDE_NAMES, names),
              "Nw3:Ex2[max ny]:1.35*Lf1+0.7*1.5*Ew7+3*Lf9");
    // The builder without a verification.
    Source_Cell* cell = Get_Source_Cell(t.t, 0, 2, 0);
    ASSERT_EQ(Add_Composite_Entry(rows, 2, 0, o.collective, nullptr, o.group, 0, 1.0f, 0.0f, cell),
              1);
    EXPECT_EQ(label(cell, LABEL_SIDE_NAMES, names), "Gr4[min nxy]:Lk5:2*Lf9");
    Clear_Source_Cell(cell);
    // Without a row cell the entry consists of the collective's rows, and SRC_NO_COLLECTIVE also
    // drops the group given beside a collective.
    ASSERT_EQ(Add_Composite_Entry(nullptr, 0, 0, o.collective, nullptr, o.group,
                                  SRC_NO_COLLECTIVE | SRC_WITH_ROWS, 1.0f, 0.0f, cell),
              1);
    EXPECT_EQ(label(cell), "1.35*Lf1+0.7*1.5*Ew7");
    // Collective rows on their own: row kinds 1 and 2, others skipped, factor times x.
    Clear_Source_Cell(cell);
    // The factor multiplies the load factor of a row, 1.35 * 2 = 2.7 and 1.5 * 2 = 3, and leaves
    // its second factor 0.7 as it is.
    ASSERT_EQ(Add_Collective_Entries(o.collective, cell, 2.0f), 1);
    EXPECT_EQ(label(cell), "2.7*Lf1+0.7*3*Ew7");
}

// ---- handles ----

TEST(SourceTables, EntriesAndCellsReachTheirObjectsAndTablesThroughHandles) {
    QRNParamHeader a = record(1), b = record(2);
    const int ha = Source_Ref(&a);
    EXPECT_GT(ha, 0);
    EXPECT_EQ(Source_Ref(&a), ha);
    EXPECT_NE(Source_Ref(&b), ha);
    EXPECT_EQ(Source_Ref_Object(ha), &a);
    EXPECT_EQ(Source_Ref(nullptr), 0);
    for (int none : {0, -1, -0x7FFFFFFF, 0x3FFFFFFF, 0x7FFFFFFF})
        EXPECT_EQ(Source_Ref_Object(none), nullptr) << none;

    // A released table's handle goes to the next table; its cells answer the new table.
    Extr_Source_Table* first = New_Source_Table(2, 1, 0);
    ASSERT_NE(first, nullptr);
    const int handle = first->handle;
    EXPECT_EQ(Source_Cell_Table(Get_Source_Cell(first, 1, 0, 1)), first);
    Free_Source_Table(first);
    TableGuard next(New_Source_Table(1, 1, 0));
    EXPECT_EQ(next.t->handle, handle);
    EXPECT_EQ(Source_Cell_Table(Get_Source_Cell(next.t, 0, 0, 0)), next.t);
    EXPECT_EQ(Source_Cell_Table(next.t->free_cell), next.t);
    EXPECT_EQ(Source_Cell_Table(nullptr), nullptr);
    // A cell with handle 0 belongs to no table, so there is no pool to take an entry from and the
    // add is refused.
    Source_Cell loose{0, -1, -1, 0};
    EXPECT_EQ(Source_Cell_Table(&loose), nullptr);
    const Source_Entry e = lc(&a, 1.0f);
    EXPECT_EQ(Add_Cell_Entry(&e, &loose), 0);
}

TEST(SourceTables, ScopedHandlesLastAsLongAsTheirScope) {
    TableGuard t(New_Source_Table(1, 1, 1));
    QRNParamHeader lf7 = record(7), lf8 = record(8);
    Source_Cell* rows = Get_Row_Source_Cell(t.t, 0, 0);
    const Source_Entry e8 = lc(&lf8, 2.0f);
    ASSERT_EQ(Add_Cell_Entry(&e8, rows), 1);
    Source_Cell* cell = Get_Source_Cell(t.t, 0, 0, 1);
    int outer_handle = 0, inner_handle = 0;
    {
        const Source_Ref_Scope outer(rows);
        outer_handle = outer.handle();
        EXPECT_EQ(Source_Ref_Object(outer_handle), rows);
        // An entry of kind SRC_CELL is expanded when it is added: 1.5 times the row cell's 2*Lf8
        // is stored as 3*Lf8, so the cell's label no longer needs the outer handle.
        const Source_Entry of_rows{SRC_CELL, 1.5f, 1.0f, outer_handle, -1};
        ASSERT_EQ(Add_Cell_Entry(&of_rows, cell), 1);
        {
            // A plain entry with a scoped handle is stored with its object's lasting handle.
            const Source_Ref_Scope inner(&lf7);
            inner_handle = inner.handle();
            EXPECT_NE(inner_handle, outer_handle);
            const Source_Entry plain = {SRC_LOAD_CASE, 1.0f, 1.0f, inner_handle, -1};
            ASSERT_EQ(Add_Cell_Entry(&plain, cell), 1);
            // The stored reference has to outlive the scope, as the label below still prints Lf7
            // after both scopes have ended.
            EXPECT_EQ(entries_of(cell).back().ref, Source_Ref(&lf7));
        }
        EXPECT_EQ(Source_Ref_Object(inner_handle), nullptr);
        EXPECT_EQ(Source_Ref_Object(outer_handle), rows);
    }
    EXPECT_EQ(Source_Ref_Object(outer_handle), nullptr);
    EXPECT_EQ(label(cell), "3*Lf8+Lf7");
    // An entry whose scope has ended adds nothing.
    const Source_Entry stale{SRC_CELL, 1.0f, 1.0f, outer_handle, -1};
    EXPECT_EQ(Add_Cell_Entry(&stale, cell), 0);
    EXPECT_EQ(label(cell), "3*Lf8+Lf7");
    // Scopes that end out of order free their handles all the same.
    auto* first = new Source_Ref_Scope(&lf7);
    // Held on the heap because automatic objects end in reverse order of creation, and here the
    // older scope has to end first.
    auto* second = new Source_Ref_Scope(&lf8);
    const int h1 = first->handle(), h2 = second->handle();
    delete first;
    EXPECT_EQ(Source_Ref_Object(h1), nullptr);
    EXPECT_EQ(Source_Ref_Object(h2), &lf8);
    delete second;
    EXPECT_EQ(Source_Ref_Object(h2), nullptr);
    const Source_Ref_Scope again(&lf7);
    // A released handle is given out again, so a handle kept past its scope may later name another
    // object.
    EXPECT_EQ(again.handle(), h1);
}

// ---- labels ----

TEST(SourceLabels, ThePartsLabels) {
    // The kind of the entry picks the prefix, but a load-case entry with number 50003 prints as
    // Ip3, the number less 50000.
    QRNParamHeader nw3 = record(3), lk5 = record(5), lf1 = record(1), lf2 = record(2),
                   lf4 = record(4), ip3 = record(50003), lf7 = record(7), ew2 = record(2),
                   lk9 = record(9), gr4 = record(4);
    // Rules are named by their path from the outermost rule: sub-rule 2 of 5 of 1.
    Extremierung* ex2 = New_Extremierung(2, 2, 2, "E2");
    // The second argument is the number used in the path: sub2 is created with 2 and 3 and appears
    // as the 2 in Ex1/5/2.
    Extremierung* ex1 = New_Extremierung(2, 1, 1, "E1");
    Extremierung* ex5 = New_Extremierung(2, 5, 5, "E5");
    Extremierung* sub2 = New_Extremierung(2, 2, 3, "U2");
    // Frees the two outermost rules on any way out, including the early return of a failed ASSERT.
    // ex5 and sub2 must not be freed here as well once ex1 owns them.
    struct RuleGuard {
        Extremierung* rule;
        ~RuleGuard() { Free_Extremierung(rule); }
    } keep_ex1{ex1}, keep_ex2{ex2}; // ex1 owns its sub-rules
    ASSERT_EQ(Extremierung_Add_Unter(ex1, ex5), 1);
    ASSERT_EQ(Extremierung_Add_Unter(ex5, sub2), 1);
    // A header ends in a colon and takes no plus behind it. Neighbouring terms with equal factors
    // share one bracket, a factor of 1 is not written, and a term with a 0 in either factor is
    // omitted. A group entry with factor 2 and second factor -1 prints as member [3], counted from
    // 1.
    struct Case {
        const char* what;
        std::vector<Source_Entry> entries;
        int flags;
        const char* want;
    } cases[] = {
        {"the Part's label",
         {{SRC_VERIFICATION, 1, 1, Source_Ref(&nw3), -1},
          {SRC_OWNER_COLLECTIVE, 0, 0, Source_Ref(&lk5), -1},
          lc(&lf1, 1.35f),
          lc(&lf2, 1.35f),
          lc(&lf4, 1.5f)},
         0,
         "Nw3:Lk5:1.35*(Lf1+Lf2)+1.5*Lf4"},
        {"both factors", {lc(&lf1, 1.35f, 0.9f)}, 0, "0.9*1.35*Lf1"},
        {"second factor only", {lc(&lf1, 1.0f, 0.9f)}, 0, "0.9*Lf1"},
        {"imperfection", {lc(&ip3, 1.0f)}, 0, "Ip3"},
        {"zero factor",
         {lc(&lf1, 1.0f), lc(&lf7, 0.0f), lc(&lf2, 1.5f, 0.0f), lc(&lf4, 2.0f)},
         0,
         "Lf1+2*Lf4"},
        {"factors of 1 need no group", {lc(&lf1, 1.0f), lc(&lf2, 1.0f)}, 0, "Lf1+Lf2"},
        {"group closes before other factors",
         {lc(&lf1, 1.5f), lc(&lf2, 1.5f), lc(&lf4, 1.35f), lc(&lf7, 1.35f)},
         0,
         "1.5*(Lf1+Lf2)+1.35*(Lf4+Lf7)"},
        {"actions, collectives, no reference",
         {{SRC_ACTION, 1, 1, Source_Ref(&ew2), -1},
          {SRC_COLLECTIVE, 2, 1, Source_Ref(&lk9), -1},
          lc(nullptr, 1.0f)},
         0,
         "Ew2+2*Lk9+??"},
        {"member index of a group",
         {{SRC_GROUP, 2, -1, Source_Ref(&gr4), -1}, lc(&lf1, 1.0f)},
         0,
         "Gr4[3]:Lf1"},
        {"side names without names are ignored",
         {{SRC_EXTREMISATION, 1, 1, Source_Ref(ex2), -1}},
         LABEL_SIDE_NAMES,
         "Ex2:"},
        {"left out",
         {{SRC_VERIFICATION, 1, 1, Source_Ref(&nw3), -1},
          {SRC_EXTREMISATION, 0, 0, Source_Ref(ex2), -1},
          {SRC_OWNER_COLLECTIVE, 0, 0, Source_Ref(&lk5), -1},
          {SRC_GROUP, 0, 0, Source_Ref(&gr4), -1},
          lc(&lf1, 1.0f)},
         LABEL_NO_VERIFICATION | LABEL_NO_COLLECTIVE,
         "Ex2:Gr4:Lf1"},
        {"all headers left out",
         {{SRC_VERIFICATION, 1, 1, Source_Ref(&nw3), -1},
          {SRC_EXTREMISATION, 0, 0, Source_Ref(ex2), -1},
          {SRC_GROUP, 0, 0, Source_Ref(&gr4), -1},
          lc(&lf1, 1.0f)},
         LABEL_NO_VERIFICATION | LABEL_NO_EXTREMISATION | LABEL_NO_GROUP,
         "Lf1"},
        {"a sub-rule by its path",
         {{SRC_VERIFICATION, 1, 1, Source_Ref(&nw3), -1},
          {SRC_EXTREMISATION, 0, 0, Source_Ref(sub2), -1},
          lc(&lf1, 1.5f)},
         0,
         "Nw3:Ex1/5/2:1.5*Lf1"},
    };
    TableGuard t(New_Source_Table(1, 1, 0));
    Source_Cell* cell = Get_Source_Cell(t.t, 0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear_Source_Cell(cell);
        for (const Source_Entry& e : c.entries)
            ASSERT_EQ(Add_Cell_Entry(&e, cell), 1);
        EXPECT_EQ(label(cell, c.flags), c.want);
    }
}

TEST(SourceLabels, ShortBuffersEndInDotsAndBadArgumentsAreRefused) {
    TableGuard t(New_Source_Table(1, 1, 0));
    QRNParamHeader nw3 = record(3), lk5 = record(5), lf1 = record(1);
    Source_Cell* cell = Get_Source_Cell(t.t, 0, 0, 1);
    char buffer[32];
    EXPECT_EQ(Format_Source_Labels(buffer, 16, cell, 0, nullptr), 0);
    EXPECT_STREQ(buffer, "");
    const Source_Entry es[] = {{SRC_VERIFICATION, 1, 1, Source_Ref(&nw3), -1},
                               {SRC_OWNER_COLLECTIVE, 0, 0, Source_Ref(&lk5), -1},
                               lc(&lf1, 1.35f)};
    for (const Source_Entry& e : es)
        Add_Cell_Entry(&e, cell);
    // size includes the closing zero byte, so 17 is the first to hold the 16 characters of the
    // whole label. With 16 the answer is 15, 12 characters of text and three dots; below 4 only as
    // many dots appear as fit.
    struct Case {
        int size;
        int result;
        const char* text;
    } cases[] = {{10, 9, "Nw3:Lk..."},
                 {4, 3, "..."},
                 {3, 2, ".."},
                 {2, 1, "."},
                 {1, 0, ""},
                 {17, 16, "Nw3:Lk5:1.35*Lf1"},
                 {16, 15, "Nw3:Lk5:1.35..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(Format_Source_Labels(buffer, c.size, cell, 0, nullptr), c.result);
        EXPECT_STREQ(buffer, c.text);
    }
    EXPECT_EQ(Format_Source_Labels(nullptr, 10, cell, 0, nullptr), -1);
    EXPECT_EQ(Format_Source_Labels(buffer, 0, cell, 0, nullptr), -1);
    EXPECT_EQ(Format_Source_Labels(buffer, 10, nullptr, 0, nullptr), -1);
    // Claims one entry but carries handle 0, so there is no pool to read it from.
    Source_Cell orphan{1, 0, 0, 0};
    EXPECT_EQ(Format_Source_Labels(buffer, 10, &orphan, 0, nullptr), -1);
    // A list that claims more entries than it links is broken.
    cell->count = 5;
    EXPECT_EQ(Format_Source_Labels(buffer, 16, cell, 0, nullptr), -1);
    cell->count = 3;
}

// Load cases 10000 .. 10013 and action 100014: a label of 120 characters, "+" at 7, 15, ..., 111.
// The records live in ids, which must outlast the cell's entries.
void long_label(Extr_Source_Table* t, Source_Cell* cell, std::vector<QRNParamHeader>& ids,
                int count) {
    // Sized in one step, because the entries refer to the addresses of the records and a vector
    // that grew would move them.
    ids.assign(static_cast<size_t>(count), QRNParamHeader{});
    Clear_Source_Cell(cell);
    for (int i = 0; i < count; i++) {
        // The first term has 7 characters, the 13 after it 8 with their plus, and the last one,
        // +Ew100014, 9: 7 + 104 + 9 = 120.
        ids[static_cast<size_t>(i)].id = i == 14 ? 100014 : 10000 + i;
        Source_Entry e = lc(&ids[static_cast<size_t>(i)], 1.0f);
        if (i == 14) e.kind = SRC_ACTION;
        Add_Source_Entry(&e, cell, t);
    }
}

// w1 and w2 are the widths of the first and the continuation lines. lead and cont stand in front
// of them and do not count towards the width. fill pads a line that breaks early; 0 means no
// padding.
std::string print(const Source_Cell* cell, const char* lead, int w1, const char* cont, int w2,
                  int fill) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Print_Source_Label(f, cell, 0, lead, w1, cont, w2, fill, nullptr), 1);
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    return s;
}

TEST(SourceLabels, PrintedLabelsBreakAtTheLastPlusWithinTheWidth) {
    TableGuard t(New_Source_Table(1, 1, 0));
    Source_Cell* cell = Get_Source_Cell(t.t, 0, 0, 0);
    EXPECT_EQ(print(cell, "lead", 80, "  ", 80, '.'), ""); // empty: nothing, not even the lead
    std::vector<QRNParamHeader> ids, two;
    long_label(t.t, cell, ids, 15);
    const std::string first =
        "Lf10000+Lf10001+Lf10002+Lf10003+Lf10004+Lf10005+Lf10006+Lf10007+Lf10008+Lf10009";
    const std::string second = "+Lf10010+Lf10011+Lf10012+Lf10013+Ew100014";
    // Ten terms make 7 + 9 * 8 = 79 characters, and the plus behind them is the 80th. It is the
    // last one within a width of 80, so the line breaks before it and the plus opens the next
    // line.
    ASSERT_EQ(first.size() + second.size(), 120u);
    EXPECT_EQ(print(cell, "Lf: ", 80, "    ", 80, 0), "Lf: " + first + "\n    " + second);
    // With a fill character the 79 characters are padded to the width of 80, hence one dot; the
    // last line is not padded.
    EXPECT_EQ(print(cell, nullptr, 80, "    ", 80, '.'), first + ".\n    " + second);
    // Without a continuation width the label stops after its first line.
    EXPECT_EQ(print(cell, "> ", 80, "    ", 0, 0), "> " + first);
    // A first width below 1 starts on the continuation line, or writes only the lead.
    EXPECT_EQ(print(cell, "> ", 0, "  ", 80, 0), "> \n  " + first + "\n  " + second);
    EXPECT_EQ(print(cell, "> ", 0, "  ", 0, 0), "> ");
    // No "+" within the width (or only at the start): a hard cut after width characters.
    long_label(t.t, cell, two, 2);
    // At width 5, Lf100 is a hard cut, 00 ends before the plus and is padded to 00___, +Lf10 has
    // its only plus at the start and is cut hard, and 001 remains.
    EXPECT_EQ(print(cell, nullptr, 5, "", 5, '_'), "Lf100\n00___\n+Lf10\n001");
}

// ---- records within a run ----

// A table of 3 rows, 2 components and one row cell with lists of every kind.
struct Filled {
    QRNParamHeader nw = record(3), lk = record(5), l1 = record(1), l2 = record(2),
                   ip = record(50004);
    // Declared after the records, so the table is destroyed before the objects its entries refer
    // to.
    TableGuard t{New_Source_Table(3, 2, 1)};
    Filled() {
        const Source_Entry es[] = {{SRC_VERIFICATION, 1, 1, Source_Ref(&nw), -1},
                                   {SRC_OWNER_COLLECTIVE, 0, 0, Source_Ref(&lk), -1},
                                   lc(&l1, 1.35f),
                                   lc(&l2, 1.35f),
                                   lc(&ip, 1.5f, 0.9f)};
        // Row r gets r + 2 entries in one side cell and as many, taken from the end of es, in its
        // row cell. The reversed order puts a term directly before a collective header in row 2.
        for (int r = 0; r < 3; r++)
            for (int k = 0; k <= r + 1 && k < 5; k++) {
                Add_Cell_Entry(&es[k], Get_Source_Cell(t.t, r, r % 2, r % 2));
                Add_Cell_Entry(&es[4 - k], Get_Row_Source_Cell(t.t, r, 0));
            }
        // Leaves free entries between used ones, so a loaded table has to take over the links of
        // the free list and cannot assume that the unused entries form the tail of the pool.
        Clear_Source_Cell(Get_Row_Source_Cell(t.t, 1, 0));
    }
    // Five labels per row: sides 0 and 1 of component 0, sides 0 and 1 of component 1, then the
    // row cell. Index 10 is thus row 2, component 0, side 0, and index 14 the row cell of row 2.
    std::vector<std::string> labels(const Extr_Source_Table* table) const {
        std::vector<std::string> out;
        for (int r = 0; r < 3; r++) {
            for (int c = 0; c < 2; c++)
                for (int s = 0; s < 2; s++)
                    out.push_back(label(Get_Source_Cell(table, r, c, s)));
            out.push_back(label(Get_Row_Source_Cell(table, r, 0)));
        }
        return out;
    }
};

TEST(SourceRecords, SavedAndLoadedWithinARunGiveTheSameLabels) {
    Filled f;
    const auto want = f.labels(f.t.t);
    ASSERT_EQ(want[0], "Nw3:Lk5:");
    ASSERT_EQ(want[4], "0.9*1.5*Ip4+1.35*Lf2");
    ASSERT_EQ(want[10], "Nw3:Lk5:1.35*(Lf1+Lf2)");
    ASSERT_EQ(want[14], "0.9*1.5*Ip4+1.35*(Lf2+Lf1)Lk5:");
    for (bool hex : {false, true}) {
        SCOPED_TRACE(hex ? "hex" : "binary");
        FILE* file = std::tmpfile();
        ASSERT_EQ(hex ? Dump_Source_Table(file, f.t.t) : Save_Source_Table(file, f.t.t), 1);
        std::rewind(file);
        TableGuard loaded(New_Source_Table(3, 2, 1));
        ASSERT_EQ(hex ? Undump_Source_Table(file, loaded.t) : Load_Source_Table(file, loaded.t), 1);
        std::fclose(file);
        EXPECT_EQ(f.labels(loaded.t), want);
        EXPECT_EQ(loaded.t->capacity, f.t.t->capacity);
        EXPECT_EQ(loaded.t->free_cell->count, f.t.t->free_cell->count);
        EXPECT_EQ(loaded.t->max_length, 4);
        // The cells answer the table loaded into; their table handle does not come from the
        // record.
        EXPECT_EQ(Source_Cell_Table(Get_Source_Cell(loaded.t, 2, 0, 0)), loaded.t);
        // The free list read back serves further additions as the original's does.
        const Source_Entry more = lc(&f.l1, 2.0f);
        // 15 of the 106 entries are in use, so 91 more fit and the 92nd addition doubles the pool
        // to 212.
        for (int i = 0; i < 100; i++) {
            Add_Cell_Entry(&more, Get_Source_Cell(loaded.t, 0, 1, 0));
        }
        EXPECT_EQ(loaded.t->capacity, 2 * f.t.t->capacity);
    }
}

TEST(SourceRecords, HexFormBreaksItsLines) {
    TableGuard t(New_Source_Table(1, 1, 0));
    QRNParamHeader l = record(1);
    const Source_Entry e = lc(&l, 1.0f);
    Add_Cell_Entry(&e, Get_Source_Cell(t.t, 0, 0, 1));
    FILE* file = std::tmpfile();
    ASSERT_EQ(Dump_Source_Table(file, t.t), 1);
    const std::string text = testutil::All_Of(file);
    std::fclose(file);
    // Three cells of 16 bytes (ten and six per line), then 102 entries of 20 (ten and ten).
    const std::string head = " 03 00 00 00\n"
                             " 00 00 00 00 ff ff ff ff ff ff\n ff ff 00 00 00 00\n"
                             " 01 00 00 00 00 00 00 00 00 00\n 00 00 00 00 00 00\n"
                             " 65 00 00 00 01 00 00 00 65 00\n 00 00 00 00 00 00\n"
                             " 66 00 00 00\n"
                             " 00 20 00 00 00 00 80 3f 00 00\n 80 3f ";
    // The used cell has count 1 with first and last index 0. The free list's cell has 65 hex = 101
    // entries, from index 1 to 101, and 66 hex = 102 is the size of the pool. The first entry
    // carries 00 00 80 3f, the single-precision 1.0 with its low byte first, once for each factor.
    EXPECT_EQ(text.substr(0, head.size()), head);
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    // One line for the cell count, two for each of the 3 cells, one for the entry count and two
    // for each of the 102 entries: 212.
    EXPECT_EQ(lines, 1 + 3 * 2 + 1 + 102 * 2u);
}

TEST(SourceRecords, LoadingIntoALargerPoolKeepsTheExtraEntriesFree) {
    Filled f;
    FILE* file = std::tmpfile();
    ASSERT_EQ(Save_Source_Table(file, f.t.t), 1);
    std::rewind(file);
    TableGuard big(New_Source_Table(3, 2, 1));
    QRNParamHeader l = record(8);
    const Source_Entry e = lc(&l, 1.0f);
    // 300 entries take the pool from 106 through 212 to 424, more than the record's 106.
    for (int i = 0; i < 300; i++)
        Add_Cell_Entry(&e, Get_Source_Cell(big.t, 0, 0, 0));
    const int capacity = big.t->capacity;
    ASSERT_GT(capacity, f.t.t->capacity);
    ASSERT_EQ(Load_Source_Table(file, big.t), 1);
    std::fclose(file);
    EXPECT_EQ(f.labels(big.t), f.labels(f.t.t));
    EXPECT_EQ(big.t->capacity, capacity);
    // 15 entries are in use in f, so 424 - 15 = 409 must be free in big. Using up all 409 below
    // without growth shows that the free list reaches each of them.
    const int used = f.t.t->capacity - f.t.t->free_cell->count;
    EXPECT_EQ(big.t->free_cell->count, capacity - used);
    EXPECT_EQ(free_walk(big.t), capacity - used);
    for (int i = 0; i < capacity - used; i++)
        Add_Cell_Entry(&e, Get_Source_Cell(big.t, 2, 1, 1));
    EXPECT_EQ(big.t->capacity, capacity);
}

TEST(SourceRecords, BrokenRecordsLeaveAnEmptyTable) {
    Filled f;
    FILE* file = std::tmpfile();
    ASSERT_EQ(Save_Source_Table(file, f.t.t), 1);
    const std::string bytes = testutil::All_Of(file);
    std::fclose(file);
    // Overwrites one 32-bit word, low byte first, in a copy of a valid record, so that a case
    // differs from it in a single place.
    auto patched = [&](size_t at, uint32_t v) {
        std::string b = bytes;
        for (int k = 0; k < 4; k++)
            b[at + size_t(k)] = char((v >> (8 * k)) & 0xFF);
        return b;
    };
    // The record is one word for the cell count, 16 bytes per cell, one word for the entry count,
    // then 20 bytes per entry. 3 rows of 5 cells and the free list's cell make 16 cells, so the
    // entries start at byte 264.
    const size_t cells = 3 * 5 + 1, entries = 4 + cells * 16 + 4;
    // A cell has its count at byte 0 and its first index at 4; an entry has its reference at 12
    // and its next index at 16. Cell 2 is empty in f, so a count of 2 contradicts its missing
    // list. The word at entries - 4 is the entry count.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"cut in the cells", bytes.substr(0, 4 + 16 * 5 + 3)},
        {"cut in the entries", bytes.substr(0, bytes.size() - 7)},
        {"other dimensions", patched(0, 17)},
        {"first index outside the entries", patched(4 + 4, 5000)},
        {"count without list", patched(4 + 16 * 2, 2)},
        {"next index outside the entries", patched(entries + 16, 777)},
        {"unknown reference", patched(entries + 12, 0x7FFFFFF0)},
        {"entry count far beyond the record", patched(entries - 4, 0x7FFFFFF0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableGuard t(New_Source_Table(3, 2, 1));
        FILE* in = testutil::Stream_Of(c.bytes);
        EXPECT_EQ(Load_Source_Table(in, t.t), 0);
        std::fclose(in);
        for (const std::string& l : f.labels(t.t))
            EXPECT_EQ(l, "");
        // A failed load leaves nothing half read: the pool is entirely on the free list, whatever
        // its capacity is by then.
        EXPECT_EQ(t.t->free_cell->count, t.t->capacity);
        // Still usable.
        const Source_Entry e = lc(&f.l1, 1.0f);
        EXPECT_EQ(Add_Cell_Entry(&e, Get_Source_Cell(t.t, 0, 0, 0)), 1);
    }
    TableGuard t(New_Source_Table(3, 2, 1));
    EXPECT_EQ(Load_Source_Table(nullptr, t.t), 0);
    EXPECT_EQ(Save_Source_Table(nullptr, t.t), 0);
    // 10 hex is 16, the right cell count for this table, so the failure comes from zz, which is no
    // hex byte.
    FILE* text = testutil::Stream_Of(" 10 00 00 00\n zz");
    EXPECT_EQ(Undump_Source_Table(text, t.t), 0);
    std::fclose(text);
}

// ---- the record's bytes ----

std::string data_file(const char* name) {
    return testutil::Read_File(std::string(SUITE_TEST_DATA "/") + name);
}

// Reads low byte first, the reverse of put_word. The cast to unsigned char keeps bytes from 80 hex
// up from being sign-extended into the upper bits.
uint32_t word_at(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; k--)
        v = v << 8 | uint32_t(static_cast<unsigned char>(b[at + size_t(k)]));
    return v;
}

void put_word(std::string& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; k++)
        b[at + size_t(k)] = char((v >> (8 * k)) & 0xFF);
}

// The bytes of a hex text form, and the text with its bytes replaced by others (same count).
std::string hex_bytes(const std::string& text) {
    std::string out;
    // A byte is a space and two digits; newlines are passed over. i += 2 and the loop's own step
    // together land behind the digits.
    for (size_t i = 0; i + 2 < text.size(); i++) {
        if (text[i] != ' ') continue;
        out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return out;
}

// Writes over the digits only, so the spaces and line breaks of the text stay and the layout is
// compared along with the bytes. It stops when the bytes run out.
std::string with_hex_bytes(std::string text, const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    size_t k = 0;
    for (size_t i = 0; i + 2 < text.size() && k < bytes.size(); i++) {
        if (text[i] != ' ') continue;
        const auto v = static_cast<unsigned char>(bytes[k++]);
        text[i + 1] = digits[v >> 4];
        text[i + 2] = digits[v & 15];
        i += 2;
    }
    return text;
}

// The record files in tests/data were saved from Record_Case by the table code of an earlier
// layout; the record must not change with the layout. Its ref words number the references in
// the order in which the records of a run first write them, so in a run where other tables were
// saved before the same references have other numbers: the files' numbers are taken over one to
// one into this run's before the bytes are compared (in a run of its own they are the same).
TEST(SourceRecords, ARecordKeepsTheBytesOfTheFilesWrittenBefore) {
    srctest::Record_Case c;
    ASSERT_TRUE(c.built);
    const std::string labels = data_file("source_record.txt");
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(c.labels(), labels);
    // Cell 8 got entries 14, 29, ..., 104 (7k % 15 = 8), of kinds 14 % 12 = 2, 5, 8, 11, 2, 5,
    // 8: the collective 5, Lf2 with 1.35, Ew7 with (1.5, 0.7) and Lf1 with factor 0 (left out).
    EXPECT_NE(labels.find("\nLk5:1.35*Lf2+0.7*1.5*Ew7Lk5:+1.35*Lf2+0.7*1.5*Ew7\n"),
              std::string::npos);

    FILE* file = std::tmpfile();
    ASSERT_EQ(Save_Source_Table(file, c.t.t), 1);
    const std::string got = testutil::All_Of(file);
    std::fclose(file);
    std::string want = data_file("source_record.bin");
    ASSERT_EQ(got.size(), want.size());
    const size_t cells = srctest::Record_Case::CELLS + 1, entries = 4 + cells * 16 + 4;
    ASSERT_EQ(want.size(), entries + 106 * 20);
    // One map per direction shows that the numbers correspond one to one: emplace keeps an earlier
    // pair, so a number that turns up with a second partner fails the comparison.
    std::map<uint32_t, uint32_t> to_run, from_run;
    for (size_t i = 0; i < 106; i++) {
        const size_t at = entries + i * 20 + 12;
        const uint32_t w = word_at(want, at), g = word_at(got, at);
        // 0 stands for no reference and must be 0 on both sides, whatever the numbering of the
        // run.
        ASSERT_EQ(w == 0, g == 0) << "entry " << i;
        ASSERT_EQ(to_run.emplace(w, g).first->second, g) << "entry " << i;
        ASSERT_EQ(from_run.emplace(g, w).first->second, w) << "entry " << i;
        // Only the reference word is taken over from this run, so kinds, factors and links are
        // still compared with the stored file.
        put_word(want, at, g);
    }
    EXPECT_EQ(to_run.size(), 11u); // ten objects and none
    for (size_t i = 0; i < want.size(); i++)
        ASSERT_EQ(int(static_cast<unsigned char>(got[i])), int(static_cast<unsigned char>(want[i])))
            << "byte " << i;

    file = std::tmpfile();
    ASSERT_EQ(Dump_Source_Table(file, c.t.t), 1);
    const std::string got_hex = testutil::All_Of(file);
    std::fclose(file);
    const std::string want_hex = data_file("source_record.hex");
    ASSERT_EQ(hex_bytes(want_hex).size(), want.size());
    EXPECT_EQ(got_hex, with_hex_bytes(want_hex, want));

    // The files' records, in this run's numbers, load to the same labels.
    for (bool hex : {false, true}) {
        SCOPED_TRACE(hex ? "hex" : "binary");
        TableGuard loaded(New_Source_Table(3, 2, 1));
        FILE* in = testutil::Stream_Of(hex ? with_hex_bytes(want_hex, want) : want);
        ASSERT_EQ(hex ? Undump_Source_Table(in, loaded.t) : Load_Source_Table(in, loaded.t), 1);
        std::fclose(in);
        std::string loaded_labels;
        std::vector<char> buffer(4000);
        for (int i = 0; i < srctest::Record_Case::CELLS; i++) {
            Format_Source_Labels(buffer.data(), int(buffer.size()), loaded.t->cells + i, 0,
                                 nullptr);
            loaded_labels += std::string(buffer.data()) + "\n";
        }
        EXPECT_EQ(loaded_labels, labels);
        EXPECT_EQ(loaded.t->free_cell->count, c.t.t->free_cell->count);
    }
}

TEST(SourceRecords, EntriesNeverUsedAreSavedEmpty) {
    TableGuard t(New_Source_Table(1, 1, 0));
    QRNParamHeader l = record(1);
    const Source_Entry e = lc(&l, 1.35f);
    ASSERT_EQ(Add_Cell_Entry(&e, Get_Source_Cell(t.t, 0, 0, 1)), 1);
    FILE* file = std::tmpfile();
    ASSERT_EQ(Save_Source_Table(file, t.t), 1);
    const std::string bytes = testutil::All_Of(file);
    std::fclose(file);
    // Two side cells and the free list's cell make 3 cells, so the entries start at byte 56 and
    // the record has 56 + 2040 = 2096 bytes.
    const size_t entries = 4 + 3 * 16 + 4;
    ASSERT_EQ(bytes.size(), entries + 102 * 20);
    // Entries 1 .. 101 were never used: kind, factors and reference 0, chained in index order.
    for (size_t i = 1; i < 102; i++) {
        SCOPED_TRACE(i);
        const std::string entry = bytes.substr(entries + i * 20, 20);
        EXPECT_EQ(entry.substr(0, 16), std::string(16, '\0'));
        const uint32_t next = word_at(entry, 16);
        // Entry 101 is the last and ends the chain with -1, written as FFFFFFFF.
        EXPECT_EQ(next, i + 1 < 102 ? uint32_t(i + 1) : 0xFFFFFFFFu);
    }
}

} // namespace
