#include "druri.h"

#include "febahp.h"

#include <units/units.h>

#include <string>
#include <string_view>
#include <vector>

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
    auto at = [&](int32_t i, int32_t j) { return s + (j - 1) * r + i; };
    if (*type == 0) {
        std::vector<int32_t> v;
        if (c == 1) {
            for (int32_t i = 1; i <= r; ++i)
                v.push_back(FE_I[at(i, 1)]);
            units::Write(6, "(10I10)", {units::val(v.data(), static_cast<int32_t>(v.size()))});
            return;
        }
        for (int32_t i = 1; i <= r; ++i) {
            v.clear();
            for (int32_t j = 1; j <= c; ++j)
                v.push_back(FE_I[at(i, j)]);
            units::Write(6, "(10I10)", {units::val(v.data(), c)});
        }
        return;
    }
    std::vector<double> v;
    if (c == 1) {
        for (int32_t i = 1; i <= r; ++i)
            v.push_back(FE_R[at(i, 1)]);
        units::Write(6, "(1X,6G12.5)", {units::val(v.data(), static_cast<int32_t>(v.size()))});
        return;
    }
    for (int32_t i = 1; i <= r; ++i) {
        v.clear();
        for (int32_t j = 1; j <= c; ++j)
            v.push_back(FE_R[at(i, j)]);
        units::Write(6, c <= 6 ? "(1X,6G12.5)" : "(1X,12G10.2)", {units::val(v.data(), c)});
    }
}
