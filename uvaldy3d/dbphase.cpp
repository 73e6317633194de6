// Data-base and band-matrix phases.
#include "dbphase.h"

#include "calcdisp.h"
#include "feerg.h"
#include "febahp.h"
#include "feretx.h"
#include "fevor.h"
#include "h6304a.h"
#include "hio.h"

#include <vemolib.h>

#include <units/units.h>

#include <algorithm>

Fe_Band_Layout FE_BAND;

namespace {

void phase(int32_t code) {
    CALC_PHASE_DISPLAY(&code);
}

int32_t next_area(int32_t start, int32_t length, int32_t kind) {
    return FEBAHP_NEXT_AREA(&start, &length, &kind);
}

void read_ints(int32_t rec, int32_t* data, int32_t n) {
    int32_t unit = 10, zero = 0, tag = 0;
    HIO_SEEK(&unit, &rec);
    HIO_READ_INTS(&unit, &rec, &zero, data, &n, &tag);
}

} // namespace

void Fe_Database_Phase() {
    FE_BAND = Fe_Band_Layout{};
    phase(3);
    FEERG();
    int32_t unit = 10, first = 16 + FE_GEN.nblocks;
    FERETX(&unit, &first, &FE_BAND.db_end, &FE_BAND.length1, &FE_BAND.length2, &FE_BAND.S1,
           &FE_BAND.S2);
    FE_BAND.db_end = Fe_Node_Offsets_Setup(FE_BAND.db_end);
    Feerg_Written();
    phase(-3);
}

void Fe_Band_Matrix_Phase() {
    const Fe_General& g = FE_GEN;
    Fe_Band_Layout& b = FE_BAND;
    phase(4);
    double sum = b.S1 + b.S2;
    if (sum > 2.0e9) {
        int32_t no = 2116;
        units::Write(90, "('#NO',i5,f12.0,I11,f12.0)",
                     {units::val(no), units::val(sum), units::val(g.neq), units::val(2.0e9)});
        FEHLE1(&no);
    }
    // Heights, addresses and block ends of both matrices, then the block buffer.
    int32_t zero = 0, one = 1;
    int32_t hm = FEBAHP_NEXT_AREA(&b.db_end, &zero, &one);
    int32_t am = next_area(hm, g.nknot, 3);
    int32_t hs = next_area(am, g.nknot, 3);
    int32_t as = next_area(hs, g.neq, 3);
    int32_t buffer = next_area(as, g.neq, 2);
    int64_t free_words = int64_t(FE_MEM.last) - buffer + 1;
    b.node_ends.assign(g.nknot + 2, 0);
    b.system_ends.assign(g.neq + 2, 0);
    int32_t unit = 10, unused = 0, s1 = 1, sn = g.ndof, cols = 0;
    b.node_base = HIO_RECORD_COUNT(&unit);
    read_ints(FE_DBREC.mhtm, &FE_I[hm], g.nknot);
    read_ints(FE_DBREC.maxam, &FE_I[am], g.nknot);
    int64_t H = b.length2;
    H6304A(b.node_ends.data(), &FE_I[hm], &FE_I[am], &H, &g.nknot, &free_words, &unit, &b.node_base,
           &b.node_block_length, &cols, &b.node_blocks, &FE_R[buffer], nullptr, &unused, &s1,
           nullptr, nullptr);
    b.system_base = b.node_base + 3 * b.node_blocks;
    read_ints(FE_DBREC.mht, &FE_I[hs], g.neq);
    read_ints(FE_DBREC.maxa, &FE_I[as], g.neq);
    H = b.length1;
    H6304A(b.system_ends.data(), &FE_I[hs], &FE_I[as], &H, &g.neq, &free_words, &unit,
           &b.system_base, &b.system_block_length, &cols, &b.system_blocks, &FE_R[buffer], nullptr,
           &unused, &sn, nullptr, nullptr);
    H6304A_CHECK_TOTAL(&b.node_blocks, &b.system_blocks);
    phase(-4);
}
