// Index tables and position records of the data-base file.
#include "feretx.h"

#include "duvidev/blksolve.h"
#include "duvidev/coladdr.h"
#include "feba05.h"
#include "febahp.h"
#include "feop.h"
#include "ferea.h"
#include "fevor.h"
#include "hio.h"

#include <vemolib.h>

#include <units/units.h>

#include <algorithm>
#include <vector>

Fe_Db_Records FE_DBREC;

namespace {

int32_t U = 10;

void ints(int32_t rec, const int32_t* data, int32_t n) {
    int32_t zero = 0, tag = rec;
    HIO_SEEK(&U, &rec);
    HIO_WRITE_INTS(&U, &rec, &zero, data, &n, &tag);
}
void reals(int32_t rec, const double* data, int32_t n) {
    int32_t zero = 0, tag = rec;
    HIO_SEEK(&U, &rec);
    HIO_WRITE_REALS(&U, &rec, &zero, data, &n, &tag);
}
void read_ints(int32_t rec, int32_t* data, int32_t n) {
    int32_t zero = 0, tag = 0;
    HIO_SEEK(&U, &rec);
    HIO_READ_INTS(&U, &rec, &zero, data, &n, &tag);
}

int32_t next_area(int32_t start, int32_t length, int32_t kind) {
    return FEBAHP_NEXT_AREA(&start, &length, &kind);
}

} // namespace

extern "C" {

void FEPOS(const int32_t* file, const int32_t* start) {
    const Fe_General& g = FE_GEN;
    U = *file;
    const int64_t limit = 2 * int64_t(FE_MEM.last);
    int32_t rec = FE_DBREC.positions;
    // The words per node of an element's entry, and the entry written at at from its record.
    const auto per_node = [&g](int32_t kind) {
        if (kind == 4) return FE_INP.two_d ? 2 : 3;
        return g.ndof < 4 ? 2 : 3;
    };
    const auto entry = [&g, &per_node](const Fe_Record_Pointers& p, int64_t at) {
        const int32_t nkn = FE_I[p.ind0 + 1], per = per_node(FE_I[p.ind0]);
        FE_I[at++] = nkn;
        for (int32_t j = 0; j < nkn; ++j)
            FE_I[at++] = FE_I[p.inda + j];
        for (int32_t j = 0; j < nkn; ++j)
            for (int32_t c = 0; c < per; ++c) {
                double v = c < g.ndim ? FE_R[p.koor + g.ndim * j + c] : 0.0;
                Fe_Int_As_Float(at++) = float(v);
            }
    };
    std::vector<int64_t> ats;
    for (int32_t k = 1; k <= FE_DB.npos; ++k) {
        int32_t first = Fe_Position_Word(k, 1), last = Fe_Position_Word(k, 2);
        int64_t at = *start;
        FE_I[at++] = last - first + 1;
        FE_I[at++] = Fe_Position_Word(k, 3);
        // A position whose records lie in one block: the places of the entries first, then
        // the entries on the worker threads (the record trace wants them one by one).
        bool apart = false;
        if (last >= first && !g.test_flags[4] &&
            (first - 1) / g.rec_per_block == (last - 1) / g.rec_per_block) {
            int32_t m1 = -1;
            FEREA(&m1, &m1, &first);
            ats.assign(size_t(last - first) + 2, 0);
            ats[0] = at;
            apart = true;
            for (int32_t el = first; el <= last && apart; ++el) {
                const Fe_Record_Pointers p = Ferea_Pointers_Of(el);
                const int32_t nkn = FE_I[p.ind0 + 1];
                const int64_t end =
                    ats[size_t(el - first)] + 1 + nkn * (1 + per_node(FE_I[p.ind0]));
                // An entry beyond the work array: the walk below reports it at its element.
                apart = end <= limit;
                ats[size_t(el - first) + 1] = end;
            }
        }
        if (apart) {
            const size_t n = size_t(last - first) + 1, run = 256;
            Block_Solver_For_Each(static_cast<int>((n + run - 1) / run), [&](int r) {
                for (size_t i = size_t(r) * run; i < std::min(n, size_t(r + 1) * run); ++i)
                    entry(Ferea_Pointers_Of(first + static_cast<int32_t>(i)), ats[i]);
            });
            at = ats[n];
            // The last record current, as the walk leaves it.
            int32_t m1 = -1;
            FEREA(&m1, &m1, &last);
        } else {
            for (int32_t el = first; el <= last; ++el) {
                int32_t m1 = -1;
                FEREA(&m1, &m1, &el);
                const Fe_Record_Pointers& p = FE_RECPTR;
                int32_t nkn = FE_I[p.ind0 + 1];
                int32_t per = per_node(FE_I[p.ind0]);
                if (at + 1 + nkn * (1 + per) > limit) {
                    int32_t no = 2170;
                    units::Write(90, "('#NO',i5,4i10)",
                                 {units::val(no), units::val(k), units::val(el),
                                  units::val(at + 1 + nkn * (1 + per)), units::val(limit)});
                    FEHLE1(&no);
                }
                entry(p, at);
                at += 1 + nkn * (1 + per);
            }
        }
        int32_t n = static_cast<int32_t>(at - *start);
        ints(rec++, &FE_I[*start], n);
        Fe_Position_Word(k, 5) = n;
    }
    FE_DBREC.next = rec;
}

void FERETX(const int32_t* file, const int32_t* first, int32_t* end, int64_t* length1,
            int64_t* length2, double* S1, double* S2) {
    const Fe_General& g = FE_GEN;
    U = *file;
    Fe_Db_Records& r = FE_DBREC;
    int32_t rec = *first;
    r.rand = rec;
    ints(rec++, &FE_I[g.irand], g.lrand);
    r.iexk = rec;
    ints(rec++, &FE_I[g.iexk], g.nkoor);
    r.knot = rec;
    ints(rec++, &FE_I[g.knot], g.nknot);
    r.konn = rec;
    ints(rec++, &FE_I[g.konn], g.nkoor);
    r.ikinges = rec;
    ints(rec++, &FE_I[g.konn + g.nkoor], g.nkoor);
    r.koor = rec;
    reals(rec++, &FE_R[g.koor], g.ndim * g.nkoor);
    r.dick = rec;
    reals(rec++, &FE_R[g.dick], g.nknot);
    r.cw = rec;
    reals(rec++, &FE_R[g.cw], g.nknot);
    r.lager = rec;
    reals(rec++, &FE_R[g.fest], g.neq);
    std::vector<double> zeros(g.neq, 0.0);
    r.stuve = rec;
    reals(rec++, zeros.data(), g.neq);
    r.last = rec;
    reals(rec++, zeros.data(), g.neq);
    r.ielk = rec;
    int32_t at = FE_DB.ielk_start;
    for (int32_t k = 1; k <= FE_DB.npos; ++k) {
        int32_t n = Fe_Position_Word(k, 4);
        ints(rec++, &FE_I[at], n);
        at += n;
    }
    r.mht = rec;
    ints(rec++, &FE_I[g.mht], g.neq);
    r.mhtm = rec;
    ints(rec++, &FE_I[g.mht + g.neq], g.nknot);
    r.maxa = rec;
    ints(rec++, &FE_I[g.mht], g.neq);
    r.maxam = rec;
    ints(rec++, &FE_I[g.mht + g.neq], g.nknot);
    r.efg = rec;
    reals(rec++, &FE_R[g.iefg], std::max(1, FE_DB.nefgs * g.nefg));
    r.positions = rec;
    // The index areas behind the node list.
    int32_t heights = next_area(g.knot, g.nknot + 1, 3);
    int32_t address = next_area(heights, g.neq, 3);
    next_area(address, g.neq, 3); // memory check
    FEPOS(file, &heights);
    int32_t one = 1;
    read_ints(r.mht, &FE_I[heights], g.neq);
    COLUMN_ADDRESS_TABLE(&FE_I[address], &FE_I[heights], &one, &g.neq, length1, S1);
    ints(r.maxa, &FE_I[address], g.neq);
    read_ints(r.mhtm, &FE_I[heights], g.nknot);
    COLUMN_ADDRESS_TABLE(&FE_I[address], &FE_I[heights], &one, &g.nknot, length2, S2);
    ints(r.maxam, &FE_I[address], g.nknot);
    *end = next_area(address, g.neq, 2);
}
}

std::vector<int32_t> Fe_Read_Internal_Numbers() {
    const Fe_General& g = FE_GEN;
    std::vector<int32_t> konn(static_cast<size_t>(std::max(1, g.nkoor)), -1);
    int32_t unit = 10, zero = 0, tag = 0, rec = FE_DBREC.konn, n = g.nkoor;
    HIO_SEEK(&unit, &rec);
    HIO_READ_INTS(&unit, &rec, &zero, konn.data(), &n, &tag);
    return konn;
}

std::vector<int32_t> Fe_External_Node_Numbers(const std::vector<int32_t>& konn, size_t nodes) {
    std::vector<int32_t> ext_of(nodes, 0);
    for (const auto& [ext, pos] : FE_DB.iexk_index) {
        const int32_t k = pos >= 0 && static_cast<size_t>(pos) < konn.size() ? konn[pos] : -1;
        if (k >= 0 && static_cast<size_t>(k) < nodes) ext_of[k] = ext;
    }
    return ext_of;
}
