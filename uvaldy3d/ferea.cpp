// Paging of the element records.
#include "ferea.h"

#include "febahp.h"
#include "fevor.h"
#include "hio.h"

#include <units/units.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

thread_local Fe_Record_Pointers FE_RECPTR{};

namespace {

int32_t current_block = 0;
int32_t requested_block = 0;

// Test flag 4 of the general data switches the record trace on.
bool tracing() {
    return FE_GEN.test_flags[4] != 0;
}

void trace(std::initializer_list<units::Item> items) {
    if (tracing()) units::Write(6, "*", items);
}

void transfer(int32_t block, bool write) {
    const Fe_General& g = FE_GEN;
    int32_t unit = g.block_unit;
    int32_t rec = block + g.first_block_record - 1;
    int32_t zero = 0, tag = 9988, n = g.block_len;
    HIO_SEEK(&unit, &rec);
    if (write)
        HIO_WRITE_INTS(&unit, &rec, &zero, &FE_I[g.block_start], &n, &tag);
    else
        HIO_READ_INTS(&unit, &rec, &zero, &FE_I[g.block_start], &n, &tag);
}

Fe_Record_Pointers pointers_of(int32_t n, int32_t& offset, int32_t& s) {
    const Fe_General& g = FE_GEN;
    const Fe_Record_Layout& r = g.rec;
    int32_t block = (n - 1) / g.rec_per_block + 1;
    offset = (n - 1 - (block - 1) * g.rec_per_block) * g.rec_len;
    s = g.block_start + offset;
    Fe_Record_Pointers p;
    p.ind0 = s;
    p.inda = p.ind0 + r.ind0;
    p.kefg = p.inda + r.inda;
    p.lm = p.kefg + r.kefg;
    p.koor = static_cast<int32_t>(Fe_Area_Rule(p.lm, r.lm, 2));
    p.mpar = p.koor + r.koor;
    p.dick = p.mpar + r.mpar;
    p.indv = p.dick + r.dick;
    p.indz = p.indv + r.w1;
    p.closing = p.indz + r.w2;
    p.indm = p.closing + r.closing;
    p.w4 = p.indm + r.w3;
    p.axes = p.w4 + r.w4;
    p.w5 = p.axes + r.axes;
    p.frot = p.w5 + r.w5;
    p.ind2 = p.frot + r.frot;
    return p;
}

void set_pointers(int32_t n) {
    int32_t offset = 0, s = 0;
    FE_RECPTR = pointers_of(n, offset, s);
    trace({units::val(std::string_view("FEREA:index,jjl.....>")), units::val(n), units::val(offset),
           units::val(s)});
}

} // namespace

int32_t Ferea_Current_Block() {
    return current_block;
}

Fe_Record_Pointers Ferea_Pointers_Of(int32_t n) {
    int32_t offset = 0, s = 0;
    return pointers_of(n, offset, s);
}

namespace {

// Block 1 becomes the current one: read from its record, or taken as the buffer holds it.
void start_paging(bool read) {
    const Fe_General& g = FE_GEN;
    current_block = requested_block = 1;
    trace({units::val(std::string_view("1.satz iesatz,lblock--->")),
           units::val(g.first_block_record), units::val(requested_block),
           units::val(g.block_start)});
    if (read) transfer(1, false);
    trace({units::val(std::string_view("ibbl,i1i1,j--->")), units::val(g.block_len),
           units::val(int32_t(0)), units::val(g.first_block_record)});
    set_pointers(1);
}

} // namespace

void Ferea_Start_From_Buffer() {
    start_paging(false);
}

extern "C" {

void FEREA(const int32_t* mode1, const int32_t* mode2, const int32_t* n) {
    const Fe_General& g = FE_GEN;
    trace({units::val(std::string_view("******** ferea ********")), units::val(*n)});
    if (*mode1 == -2 && *mode2 == -2 && *n == 1) {
        start_paging(true);
        return;
    }
    requested_block = (*n - 1) / g.rec_per_block + 1;
    trace({units::val(std::string_view("lblock,jblock---->")), units::val(requested_block),
           units::val(current_block)});
    if (requested_block != current_block) {
        trace({units::val(std::string_view("alter iesatz,jblock--->")),
               units::val(current_block + g.first_block_record - 1), units::val(current_block)});
        transfer(current_block, true);
        trace({units::val(std::string_view("neuer iesatz,lblock--->")),
               units::val(requested_block + g.first_block_record - 1),
               units::val(requested_block)});
        transfer(requested_block, false);
        current_block = requested_block;
    } else {
        trace({units::val(std::string_view("lblock ==== jblock"))});
    }
    set_pointers(*n);
}

void FEWRI(const int32_t*, const int32_t*, const int32_t* n) {
    const Fe_General& g = FE_GEN;
    int32_t block = (*n - 1) / g.rec_per_block + 1;
    if (block != current_block) {
        units::Write(6, "(A)", {units::val(std::string_view("fewri lblock .ne. jblock"))});
        std::fputs("fewri lblock .ne. jblock\n", stderr);
        std::exit(3);
    }
    set_pointers(*n);
}

void FEREA_FLUSH(void) {
    if (current_block > 0) transfer(current_block, true);
}
}

void Fe_Element_Plane_Coordinates(int32_t cls, int32_t nkn, double* X) {
    const Fe_Record_Pointers& p = FE_RECPTR;
    const int32_t ndim = FE_GEN.ndim;
    if (cls == 4 && ndim == 3) {
        for (int32_t j = 0; j < 2 * nkn; ++j)
            X[j] = FE_R[p.ind2 + j];
        return;
    }
    for (int32_t j = 0; j < nkn; ++j) {
        X[2 * j] = FE_R[p.koor + ndim * j];
        X[2 * j + 1] = FE_R[p.koor + ndim * j + 1];
    }
}
