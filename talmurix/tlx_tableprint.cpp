// Value tables in print.
#include "tlx_tableprint.h"

#include <cmath>

#include "tlx_records.h"
#include "tlx_vgridprops.h"

namespace {

struct Cells {
    const float* values;
    const int32_t* statuses;
    int blockRows, blockColumns;  // one block as stored
    bool pairs;
    int mode;

    // Values lie column by column within a block and the blocks follow each other: with blockRows
    // 3 and blockColumns 2, block 1, row 2, column 1 is 6 + 3 + 2 = 11.
    int index(int block, int r, int j) const {
        return block * blockRows * blockColumns + blockRows * j + r;
    }
    // The shown value of row r, column j of the table, and its status.
    int at(int r, int j) const {
        if (!pairs) return index(0, r, j);
        // Mode 3 shows whichever of the two values has the larger magnitude; a tie keeps the first
        // block's. Statuses play no part in the choice.
        if (mode == 3) {
            int a = index(0, r, j), b = index(1, r, j);
            return std::fabs(values[b]) > std::fabs(values[a]) ? b : a;
        }
        // Other modes put the blocks side by side: with blockColumns 2, column 3 is column 1 of
        // the second block.
        return j < blockColumns ? index(0, r, j) : index(1, r, j - blockColumns);
    }
    // Pair mode 2, counting the cells from the right: second-block values while the doubled
    // index is at least the column count, their position two columns left per cell, then
    // first-block values, their position one column left per cell.
    int paired(int r, int n) const {
        // With four columns, n = 0 to 3 gives d = 6, 4, 2, 0: second-block columns 3 and 1, then
        // first-block columns 1 and 0.
        int d = 2 * (blockColumns - 1) - 2 * n;
        return d >= blockColumns ? index(1, r, blockColumns - 1 - 2 * n)
                                 : index(0, r, blockColumns - 1 - n);
    }
    bool available(int i) const { return !statuses || statuses[i] == 1; }
};

} // namespace

void Write_Value_Table(std::FILE* out, const VertexGridProps* props, const ValueTableFormat& format,
                       double x, double y, const float* values, int rows, int columns,
                       const int32_t* statuses, bool yUp) {
    if (!out || !props || !values) return;
    bool pairs = props->flags & Grid_Pairs;
    // With pairs, rows counts both blocks together, while columns is already the count of one
    // block.
    Cells cells{values, statuses, pairs ? rows / 2 : rows, columns, pairs, format.pairMode};
    int shownRows = cells.blockRows;
    int shownColumns = pairs && format.pairMode != 2 && format.pairMode != 3 ? 2 * columns : columns;
    if (shownRows * shownColumns < 1) return;
    // The table appears whole or not at all: one available value strictly above its row's limit is
    // enough. Rows from the ninth on have limit 0, so zeros alone print nothing.
    bool worth = false;
    for (int r = 0; r < shownRows && !worth; ++r)
        for (int j = 0; j < shownColumns && !worth; ++j) {
            int i = pairs && format.pairMode == 2 ? cells.paired(r, shownColumns - 1 - j)
                                                  : cells.at(r, j);
            float limit = r < 8 ? format.limit[r] : 0;
            worth = cells.available(i) && std::fabs(values[i]) > limit;
        }
    if (!worth) return;
    double h = format.textHeight * 0.9;
    std::fprintf(out, "30\n44 100\n4 1\n21 1\n23 0 0\n12 %.6g\n14 0 0\n", h);
    // D carries the direction of y into g and H, so bottom + H is the upper edge either way. With
    // h = 0.9 and two rows, t is 0.45, g is 1.2375 and H is 2.925 in magnitude.
    double t = h / 2, D = yUp ? 1 : -1;
    double w = t * (1.62 * format.characters) + 2 * t, g = D * 2.75 * t;
    double H = g * shownRows + D * t, W = w * shownColumns;
    double left, bottom;
    if (format.pairMode == 2 || format.pairMode == 3) {
        left = x - W / 2, bottom = y - H / 2;
    } else {
        // The pointer's tip is the point itself, and its far side lies on the table's lower edge,
        // starting at the left corner.
        double s = 2 * t / 3;
        std::fputs("20 -1\n", out);
        const double pointer[6] = {x, y, x + 2 * s, y + 2 * D * s, x + s, y + 2 * D * s};
        Write_Polygon(out, 3, pointer);
        left = x + s, bottom = y + 2 * D * s;
    }
    std::fprintf(out, "20 0\n24 %.6g %.6g %.6g %.6g\n", left, bottom + H, left + W, bottom);
    double right = left + W;
    for (int k = 1; k < shownColumns; ++k)
        Write_Dashed_Line(out, right - k * w, bottom + D * t / 3, right - k * w, bottom + H - D * t / 3);
    char buffer[64];
    // Rows are written from the bottom up, so the last row is lowest; the extra t in H leaves t /
    // 2 free below and above.
    for (int r = shownRows - 1, n = 0; r >= 0; --r, ++n) {
        double low = bottom + D * t / 2 + n * g, high = low + g;
        double ax = right - t;
        for (int j = shownColumns - 1; j >= 0; --j, ax -= w) {
            // This must pick the same cell as the limit check above; paired counts from the right,
            // hence the reversed j.
            int i = pairs && format.pairMode == 2 ? cells.paired(r, shownColumns - 1 - j)
                                                  : cells.at(r, j);
            // Unavailable values are not skipped: their status goes to the formatter, and missing
            // statuses count as 1.
            const char* text = Format_Value_Number(*props, values[i], buffer,
                                                   statuses ? statuses[i] : 1);
            std::fprintf(out, "10 %.6g %.6g %.6g %.6g 212 ", ax, low, ax, high);
            Write_Text_Field(out, text);
            std::fputc('\n', out);
        }
    }
    std::fputs("31\n", out);
}
