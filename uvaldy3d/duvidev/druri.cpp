#include "druri.h"

#include "febahp.h"

#include <units/units.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// One column: all rows in one record; several: one record per row (entry (i, j) at
// start + (j - 1) rows + i).
template <typename T>
void print_values(const T* base, int32_t s, int32_t r, int32_t c, const char* one,
                  const char* many) {
    std::vector<T> v;
    if (c == 1) {
        v.assign(base + s + 1, base + s + 1 + r);
        units::Write(6, one, {units::val(v.data(), r)});
        return;
    }
    for (int32_t i = 1; i <= r; ++i) {
        v.clear();
        for (int32_t j = 1; j <= c; ++j)
            v.push_back(base[s + (j - 1) * r + i]);
        units::Write(6, many, {units::val(v.data(), c)});
    }
}

} // namespace

extern "C" void DRURI(const char* name, const int32_t* start, const int32_t* rows,
                      const int32_t* cols, const int32_t* type, int32_t name_len) {
    std::string n(name, name_len > 0 ? static_cast<size_t>(name_len) : 0);
    n.resize(4, ' ');
    const int32_t s = *start, r = *rows, c = *cols;
    units::Write(6, "(/1X,A4,' Index',i8,' Zeilen',i8,' Spalten',i8)",
                 {units::val(std::string_view(n)), units::val(s), units::val(r), units::val(c)});
    if (r <= 0 || c <= 0) {
        units::Write(6, "(1X,'BLOCK *****  LEER  ********')", {});
        return;
    }
    if (*type == 0) print_values(FE_I, s, r, c, "(10I10)", "(10I10)");
    else print_values(FE_R, s, r, c, "(1X,6G12.5)", c <= 6 ? "(1X,6G12.5)" : "(1X,12G10.2)");
}
