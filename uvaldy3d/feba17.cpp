// Load-case preparation.
#include "feba17.h"

#include "fevor.h"

#include <units/units.h>

#include <cstring>
#include <string>

char FE_LOAD_CASE_TITLE[31] = "                              ";

namespace {
constexpr int kIn = 5;
} // namespace

extern "C" void FEBA17(const int32_t* lc, int32_t* LK, int32_t* NW, int32_t* type,
                       int32_t* digits, int32_t* a) {
    const Fe_General& g = FE_GEN;
    *NW = 0, *type = 0;
    int32_t code = 0;
    std::memset(FE_LOAD_CASE_TITLE, ' ', 30);
    FE_LOAD_CASE_TITLE[30] = 0;
    *LK = *lc;
    if (Fe_Find_Block(g.kw_lftx, 0)) {
        std::string line;
        while (units::Read_Line(kIn, line) == units::Ok) {
            int32_t n = 0;
            if (units::Read_Internal(line, "*", {units::ref(n)}) != units::Ok || n < 0) break;
            if (n != *lc) continue;
            char title[30];
            std::memset(title, ' ', sizeof title);
            int32_t k = 0, lk = *lc, nw = 0, ty = 0, c = 0;
            if (g.ndof == 6)
                units::Read_Internal(line, "*",
                                     {units::ref(k), units::text(title, 30), units::ref(lk),
                                      units::ref(nw), units::ref(ty), units::ref(c)});
            else
                units::Read_Internal(line, "*", {units::ref(k), units::text(title, 30)});
            std::memcpy(FE_LOAD_CASE_TITLE, title, 30);
            if (g.ndof == 6) *LK = lk, *NW = nw, *type = ty, code = c;
            break;
        }
    }
    *a = code % 1000;
    digits[0] = (code / 1000) % 10;
    digits[1] = (code / 10000) % 10;
    digits[2] = (code / 100000) % 10;
    digits[3] = (code / 1000000) % 10;
    digits[4] = (code / 10000000) % 10;
}
