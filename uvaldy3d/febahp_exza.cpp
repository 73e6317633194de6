// Node offsets of eccentric connections.
#include "febahp.h"

#include "feba05.h"
#include "fevor.h"

#include <units/units.h>

#include <algorithm>

Fe_Exza FE_EXZA;

namespace {

double* entry(int32_t k) {
    return &FE_R[FE_EXZA.area + int64_t(k - 1) * FE_EXZA.ndim];
}

bool copy_entry(int32_t k, double* to) {
    bool nonzero = false;
    const double* e = entry(k);
    for (int32_t d = 0; d < FE_EXZA.ndim; ++d) {
        to[d] = e[d];
        nonzero = nonzero || e[d] != 0.0;
    }
    return nonzero;
}

} // namespace

extern "C" {

int32_t EXZA_NODE_OFFSETS(const int32_t* nodes, const int32_t* n) {
    Fe_Exza& x = FE_EXZA;
    std::fill(std::begin(x.buffer), std::end(x.buffer), 0.0);
    if (*n <= 0 || x.area < 1) return 0;
    int32_t cnt = std::min(*n, 30 / std::max(x.ndim, 1));
    bool nonzero = false;
    for (int32_t i = 0; i < cnt; ++i) {
        int32_t k = nodes[i] + 1;
        if (k < 1 || k > x.count) continue; // a node outside the table has no offset
        nonzero = copy_entry(k, x.buffer + i * x.ndim) || nonzero;
    }
    return nonzero ? 1 : 0;
}

int32_t EXZA_BEAM_OFFSETS(const int32_t* element) {
    Fe_Exza& x = FE_EXZA;
    std::fill(std::begin(x.buffer), std::end(x.buffer), 0.0);
    int32_t b = *element + x.beams - x.nelem - 1;
    if (x.area < 1 || b < 0 || b >= x.beams) return 0;
    bool a = copy_entry(x.nknot + 2 * b + 1, x.buffer);
    bool c = copy_entry(x.nknot + 2 * b + 2, x.buffer + x.ndim);
    return a || c ? 1 : 0;
}

void FEBAHP_READ_EXZA(void) {
    Fe_Exza& x = FE_EXZA;
    if (x.area < 1) return;
    std::fill(entry(1), entry(1) + int64_t(x.count) * x.ndim, 0.0);
    for (;;) {
        int32_t i1 = 0, i2 = 0, s = 0;
        double v[3] = {};
        int rc = x.ndim >= 3 ? units::Read(5, "*",
                                           {units::ref(i1), units::ref(i2), units::ref(s),
                                            units::ref(v[0]), units::ref(v[1]), units::ref(v[2])})
                             : units::Read(5, "*",
                                           {units::ref(i1), units::ref(i2), units::ref(s),
                                            units::ref(v[0]), units::ref(v[1])});
        if (rc != units::Ok || i1 <= 0) return;
        if (i2 == 0) i2 = i1;
        if (s <= 0) s = 1;
        if (i2 < i1) continue;
        for (int64_t i = i1; i <= i2; i += s) {
            if (i > x.count) break;
            std::copy(v, v + x.ndim, entry(static_cast<int32_t>(i)));
        }
    }
}
}

int32_t Fe_Node_Offsets_Setup(int32_t start) {
    Fe_Exza& x = FE_EXZA;
    x = Fe_Exza{};
    const Fe_General& g = FE_GEN;
    if (g.ndim != 3 || !Fe_Find_Block("EXZA", 0)) return start;
    x.ndim = 3;
    x.nknot = g.nknot;
    x.beams = FE_DB.nkind1;
    x.nelem = FE_DB.nelem;
    x.count = x.nknot + 2 * x.beams;
    const int32_t length = std::max(1, x.count * x.ndim), real = 4;
    const int32_t next = FEBAHP_NEXT_AREA(&start, &length, &real);
    x.area = start;
    FEBAHP_READ_EXZA();
    return next;
}
