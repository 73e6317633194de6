#include "bandr1.h"

#include "duvidev/druri.h"
#include "febahp.h"
#include "xtapes.h"

#include <units/units.h>

namespace {

// The head of a column and its values, from the top row to the diagonal.
void print_column(int32_t number, const double* v, int32_t n) {
    units::Write(6, "(' Zeilennummer : ',i10)", {units::val(number)});
    units::Write(6, "(6G12.4)", {units::val(v, n)});
}

} // namespace

extern "C" void BANDR1(const int32_t* values, const int32_t* list, const int32_t* count,
                       const int32_t* unit, const int32_t* base, const int32_t* nblocks,
                       const int32_t* nreals, const int32_t* nints) {
    const int32_t at = *values, one = 1, zero = 0;
    if (*unit < 0) {
        const int32_t n = *count;
        DRURI("LM  ", list, &one, &n, &zero, 4);
        units::Write(6, "(//' ELEMENTMATRIX BEI INDEX',I10)", {units::val(at)});
        int64_t offset = 0;
        for (int32_t i = 1; i <= n; ++i) {
            print_column(i, &FE_R[at + offset + 1], i);
            offset += i;
        }
        return;
    }
    int32_t* table = &FE_I[*list + 1];
    for (int32_t b = 1; b <= *nblocks; ++b) {
        int32_t descriptor[4] = {}, read = 1, ignored = 0;
        TAPE_BLOCK_IO(unit, base, &b, &FE_R[at + 1], &ignored, table, nints, descriptor, &read,
                      nreals);
        units::Write(6, "(//' BANDMATRIX BEI INDEX',I10,' SATZ ',I5)",
                     {units::val(at), units::val(b)});
        DRURI("MAXA", list, &one, nints, &zero, 4);
        units::Write(6, "(/ ' KA-VEKTOR              ',4I10)", {units::val(descriptor, 4)});
        // Column m holds the rows from its top down to its diagonal at table[m - 1].
        const int32_t first = descriptor[2], last = descriptor[3];
        for (int32_t m = 1; m <= last - first + 1 && m <= *nints; ++m) {
            const int32_t from = m == 1 ? 0 : table[m - 2], to = table[m - 1];
            if (from < 0 || to < from || to > *nreals) break; // not a column table: no further lines
            print_column(first + m - 1, &FE_R[at + from + 1], to - from);
        }
    }
}
