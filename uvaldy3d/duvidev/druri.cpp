/*
 * Prints one array as a head line followed by its values, taken either from the work arrays or
 * from memory the caller passes. Both ways meet in the same head and value printing, and an empty
 * array ends after the head and a notice.
 */
#include "druri.h"

#include "febahp.h"

#include <units/units.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One column: all rows in one record; several: one record per row (entry (i, j) at
// first[(j - 1) rows + i - 1]).
template <typename T>
void print_values(const T* first, int32_t r, int32_t c, const char* one, const char* many) {
    std::vector<T> v;
    if (c == 1) {
        v.assign(first, first + r);
        units::Write(6, one, {units::val(v.data(), r)});
        return;
    }
    for (int32_t i = 1; i <= r; ++i) {
        v.clear();
        // The array lies by columns, so the values of a row are r apart: with r = 2 and c = 3, row
        // 1 takes offsets 0, 2 and 4.
        for (int32_t j = 1; j <= c; ++j)
            v.push_back(first[(j - 1) * r + i - 1]);
        units::Write(6, many, {units::val(v.data(), c)});
    }
}

// The head; false when there is nothing to print after it.
bool head(const char* name, size_t name_len, int32_t index, int32_t r, int32_t c) {
    std::string n(name, name_len);
    // Shorter names are filled with blanks and longer ones cut, to fit the A4 field.
    n.resize(4, ' ');
    units::Write(6, "(/1X,A4,' Index',i8,' Zeilen',i8,' Spalten',i8)",
                 {units::val(std::string_view(n)), units::val(index), units::val(r), units::val(c)});
    if (r <= 0 || c <= 0) {
        units::Write(6, "(1X,'BLOCK *****  LEER  ********')", {});
        return false;
    }
    return true;
}

void print_reals(const double* first, int32_t r, int32_t c) {
    print_values(first, r, c, "(1X,6G12.5)", c <= 6 ? "(1X,6G12.5)" : "(1X,12G10.2)");
}

} // namespace

extern "C" void DRURI(const char* name, const int32_t* start, const int32_t* rows,
                      const int32_t* cols, const int32_t* type, int32_t name_len) {
    const int32_t s = *start, r = *rows, c = *cols;
    if (!head(name, name_len > 0 ? static_cast<size_t>(name_len) : 0, s, r, c)) return;
    // start is the position before the first value, hence the + 1: a start of 0 prints from
    // element 1 of the work array.
    if (*type == 0) print_values(FE_I + s + 1, r, c, "(10I10)", "(10I10)");
    else print_reals(FE_R + s + 1, r, c);
}

void Druri_Reals(const char* name, int32_t index, const double* values, int32_t rows,
                 int32_t cols) {
    if (head(name, std::strlen(name), index, rows, cols)) print_reals(values, rows, cols);
}

void Druri_Ints(const char* name, int32_t index, const int32_t* values, int32_t rows,
                int32_t cols) {
    if (head(name, std::strlen(name), index, rows, cols))
        print_values(values, rows, cols, "(10I10)", "(10I10)");
}
