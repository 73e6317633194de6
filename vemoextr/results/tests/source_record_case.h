// A source table whose saved record has every byte set: 3 rows, 2 components and one row cell,
// its whole first pool step (2 * 3 + 100 = 106 entries) taken by entries of every kind, then
// lists cleared, copied, prepended and appended so that the free list runs out of index order.
// The record files of tests/data were saved from this table.
#pragma once

#include "vemoextr/results/extrinfo.h"
#include "vemoextr/loads/loadnchw.h"
#include "qrnparam.h"

#include "vemoextr/results/tests/source_util.h"

#include <string>
#include <vector>

namespace srctest {

struct Record_Case {
    static constexpr int ROWS = 3, COLS = 2, EXTRA = 1;
    static constexpr int CELLS = ROWS * (EXTRA + 2 * COLS); // without the free-list cell
    QRNParamHeader nw3 = record(3), lk5 = record(5), lf1 = record(1), lf2 = record(2),
                   lf4 = record(4), ip3 = record(50003), ew7 = record(7), lk9 = record(9),
                   gr4 = record(4);
    Extremierung* ex2 = New_Extremierung(2, 2, 2, "E2");
    TableGuard t{New_Source_Table(ROWS, COLS, EXTRA)};
    bool built = false;

    Record_Case() { built = ex2 && t.t && build(); }
    ~Record_Case() { Free_Extremierung(ex2); }
    Record_Case(const Record_Case&) = delete;
    Record_Case& operator=(const Record_Case&) = delete;

    static Source_Entry lc(const QRNParamHeader* h, float factor, float second = 1.0f) {
        return {SRC_LOAD_CASE, factor, second, Source_Ref(h), -1};
    }

    Source_Cell* cell(int i) const { return t.t->cells + i; }

    bool build() {
        const Source_Entry es[] = {{SRC_VERIFICATION, 1, 1, Source_Ref(&nw3), -1},
                                   {SRC_EXTREMISATION, 1, 1, Source_Ref(ex2), -1},
                                   {SRC_OWNER_COLLECTIVE, 0, 0, Source_Ref(&lk5), -1},
                                   {SRC_GROUP, 2, -1, Source_Ref(&gr4), -1},
                                   lc(&lf1, 1.35f),
                                   lc(&lf2, 1.35f),
                                   lc(&lf4, 1.5f, 0.9f),
                                   lc(&ip3, 1.0f),
                                   {SRC_ACTION, 1.5f, 0.7f, Source_Ref(&ew7), -1},
                                   {SRC_COLLECTIVE, 2, 1, Source_Ref(&lk9), -1},
                                   lc(nullptr, 1.0f),
                                   lc(&lf1, 0.0f)};
        constexpr int KINDS = sizeof(es) / sizeof(es[0]);
        // 106 entries over the 15 cells (7 is prime to 15): cell 0 gets 8, every other 7.
        for (int k = 0; k < 106; k++)
            if (!Add_Cell_Entry(&es[k % KINDS], cell(k * 7 % CELLS))) return false;
        if (t.t->capacity != 106 || t.t->free_cell->count != 0) return false;
        return Clear_Source_Cell(cell(3)) && Clear_Source_Cell(cell(11)) &&
               Copy_Source_Cell(cell(0), cell(5), 2.0f) && Prepend_Source_Entry(&es[0], cell(7)) &&
               Append_Scaled_Cell(cell(1), cell(3), 0.5f) &&
               Copy_Source_Cell(cell(3), cell(0), 1.0f) && t.t->capacity == 106;
    }

    // The labels of every cell, one a line.
    std::string labels() const {
        std::string out;
        std::vector<char> buffer(4000);
        for (int i = 0; i < CELLS; i++) {
            const int n =
                Format_Source_Labels(buffer.data(), int(buffer.size()), cell(i), 0, nullptr);
            out += (n < 0 ? std::string("<broken>") : std::string(buffer.data())) + "\n";
        }
        return out;
    }
};

} // namespace srctest
