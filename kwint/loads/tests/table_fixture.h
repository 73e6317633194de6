// A platform table of the load tests, its columns made from a kinds string ('n' number, 't'
// text), rows appended from texts.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "vemowin/ui.h"

// One platform table with its columns: a number column where kinds[k] is 'n', a text column
// where it is 't'.
struct Table {
    int table = 0;
    std::vector<int> c;
    Table(const std::string& kinds, int capacity = 200) {
        table = Add_Tabel_to_PS(120, 130, 15, capacity);
        for (char k : kinds) {
            text.push_back(k == 't');
            c.push_back(k == 't' ? Add_Text_Column_to_Tabel(-1, table, 11)
                                 : Add_Doub_Column_to_Tabel(-1, table, 7, "%7.2f", 0.0));
        }
    }
    // Appends a row: numbers and texts in column order.
    void Row(const std::vector<std::string>& cells) {
        for (size_t k = 0; k < cells.size(); ++k) {
            if (Is_Text(k))
                Fill_Text_Column_of_Tabel(table, c[k], cells[k].c_str());
            else
                Fill_Doub_Column_of_Tabel(table, c[k], std::atof(cells[k].c_str()));
        }
    }
    bool Is_Text(size_t k) const { return text[k]; }
    std::vector<bool> text;
    double D(int row, int col) const { return Get_Doub_Column_of_Tabel(table, c[size_t(col)], row); }
    std::string T(int row, int col) const { return Get_Text_Column_of_Tabel(table, c[size_t(col)], row); }
    int Rows() const { return Inquire_Tabel_Length(table); }
};

inline Table Make(const char* kinds, int capacity = 200) {
    return Table(kinds, capacity);
}
