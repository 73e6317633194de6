#include "feba17.h"

#include "fevor.h"

#include <units/units.h>

#include <cstring>

namespace {
constexpr int kIn = 5;
}

extern "C" void FEBA17(const int32_t* lf, char* title, int32_t* LK, int32_t* NW, int32_t* type,
                       int32_t* digits, int32_t* a, int32_t title_len) {
    const Fe_General& g = FE_GEN;
    *NW = *type = 0;
    int32_t code = 0;
    *LK = *lf;
    if (title_len > 0) std::memset(title, ' ', static_cast<size_t>(title_len));
    if (Fe_Find_Block(g.kw_lftx, 0)) {
        for (;;) {
            int32_t lc = 0;
            if (units::Read(kIn, "*", {units::ref(lc)}) != units::Ok || lc < 0) break;
            if (lc != *lf) continue;
            units::Backspace(kIn);
            int32_t got = 0, lk = lc, nw = 0, ty = 0, co = 0;
            const int rc =
                g.ndof == 6
                    ? units::Read(kIn, "*",
                                  {units::ref(got), units::text(title, title_len), units::ref(lk),
                                   units::ref(nw), units::ref(ty), units::ref(co)})
                    : units::Read(kIn, "*", {units::ref(got), units::text(title, title_len)});
            if (rc != units::Ok) {
                // A line that cannot be read whole gives the outputs of a missing line.
                if (title_len > 0) std::memset(title, ' ', static_cast<size_t>(title_len));
                break;
            }
            if (g.ndof == 6)
                *LK = lk, *NW = nw, *type = ty, code = co;
            else
                *LK = got;
            break;
        }
    }
    *a = code % 1000;
    for (int k = 0, div = 1000; k < 5; ++k, div *= 10)
        digits[k] = (code / div) % 10;
}
