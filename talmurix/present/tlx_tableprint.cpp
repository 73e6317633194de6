// Value tables on the screen and in print.
#include "talmurix/present/tlx_tableprint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "talmurix/present/tlx_areapaint.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/gfx.h"

namespace {

struct Cells {
    const float* values;
    const int32_t* statuses;
    int blockRows, blockColumns;  // one block as stored
    bool pairs;
    int mode;

    int index(int block, int r, int j) const {
        return block * blockRows * blockColumns + blockRows * j + r;
    }
    // The shown value of row r, column j of the table, and its status.
    int at(int r, int j) const {
        if (!pairs) return index(0, r, j);
        if (mode == 3) {
            int a = index(0, r, j), b = index(1, r, j);
            return std::fabs(values[b]) > std::fabs(values[a]) ? b : a;
        }
        return j < blockColumns ? index(0, r, j) : index(1, r, j - blockColumns);
    }
    // Pair mode 2, counting the cells from the right: second-block values while the doubled
    // index is at least the column count, their position two columns left per cell, then
    // first-block values, their position one column left per cell.
    int paired(int r, int n) const {
        int d = 2 * (blockColumns - 1) - 2 * n;
        return d >= blockColumns ? index(1, r, blockColumns - 1 - 2 * n)
                                 : index(0, r, blockColumns - 1 - n);
    }
    bool available(int i) const { return !statuses || statuses[i] == 1; }
};

// The table as shown: its rows and columns and the value index of each cell.
struct Shown_Table {
    Cells cells;
    int rows = 0, columns = 0;

    Shown_Table(const VertexGridProps* props, const ValueTableFormat& format, const float* values,
                int rows_, int columns_, const int32_t* statuses)
        : cells{values, statuses, 0, columns_, bool(props->flags & Grid_Pairs), format.pairMode} {
        cells.blockRows = cells.pairs ? rows_ / 2 : rows_;
        rows = cells.blockRows;
        columns =
            cells.pairs && format.pairMode != 2 && format.pairMode != 3 ? 2 * columns_ : columns_;
    }
    int at(int r, int j) const {
        return cells.pairs && cells.mode == 2 ? cells.paired(r, columns - 1 - j) : cells.at(r, j);
    }
    // Something to show: a cell available and above its row's limit (rows from the ninth: 0).
    bool worth(const ValueTableFormat& format) const {
        if (rows * columns < 1) return false;
        for (int r = 0; r < rows; ++r)
            for (int j = 0; j < columns; ++j) {
                int i = at(r, j);
                if (cells.available(i) &&
                    std::fabs(cells.values[i]) > (r < 8 ? format.limit[r] : 0))
                    return true;
            }
        return false;
    }
};

// The boxes of the tables drawn on the screen in the current pass, found by cells of 32
// pixels: a table that would meet one drawn before is left out, so that each stays readable.
class Screen_Tables {
  public:
    // Between begin and end the tables of one pass keep one another out; outside every table
    // is drawn.
    void begin() {
        clear();
        active_ = true;
    }
    void end() {
        clear();
        active_ = false;
    }
    // True (and the box kept) when the box meets none of those kept before in the pass; the
    // tally counts the tables drawn and those left out.
    bool take(int x0, int y0, int x1, int y1) {
        if (!active_) return true;
        for (int i = x0 >> 5; i <= x1 >> 5; ++i)
            for (int j = y0 >> 5; j <= y1 >> 5; ++j) {
                auto it = cells_.find(Key(i, j));
                if (it == cells_.end()) continue;
                for (size_t k : it->second) {
                    const Box& b = boxes_[k];
                    if (x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1) {
                        ++tally.hidden;
                        return false;
                    }
                }
            }
        ++tally.shown;
        drawn_.push_back({x0, y0, x1, y1});
        const size_t k = boxes_.size();
        boxes_.push_back({x0, y0, x1, y1});
        for (int i = x0 >> 5; i <= x1 >> 5; ++i)
            for (int j = y0 >> 5; j <= y1 >> 5; ++j) cells_[Key(i, j)].push_back(k);
        return true;
    }

    Screen_Table_Tally tally;

    // The tally since the last take; the tables drawn that meet the box count as left out.
    Screen_Table_Tally take_tally(int x0, int y0, int x1, int y1) {
        Screen_Table_Tally t = tally;
        for (const Box& b : drawn_)
            if (x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1) --t.shown, ++t.hidden;
        tally = {};
        drawn_.clear();
        return t;
    }

  private:
    struct Box {
        int x0, y0, x1, y1;
    };
    void clear() {
        boxes_.clear();
        cells_.clear();
    }
    bool active_ = false;
    static int64_t Key(int i, int j) { return int64_t(i) * 0x100000000LL + int64_t(uint32_t(j)); }
    std::vector<Box> boxes_;
    std::vector<Box> drawn_;  // every table drawn since the tally was taken
    std::unordered_map<int64_t, std::vector<size_t>> cells_;
};
Screen_Tables screen_tables;

} // namespace

void Begin_Screen_Value_Tables() { screen_tables.begin(); }
void End_Screen_Value_Tables() { screen_tables.end(); }

Screen_Table_Tally Take_Screen_Table_Tally(int x0, int y0, int x1, int y1) {
    return screen_tables.take_tally(x0, y0, x1, y1);
}

Screen_Table_Tally Peek_Screen_Table_Tally() { return screen_tables.tally; }

void Write_Value_Table(std::FILE* out, const VertexGridProps* props, const ValueTableFormat& format,
                       double x, double y, const float* values, int rows, int columns,
                       const int32_t* statuses, bool yUp) {
    if (!out || !props || !values) return;
    const Shown_Table table(props, format, values, rows, columns, statuses);
    if (!table.worth(format)) return;
    int shownRows = table.rows, shownColumns = table.columns;
    double h = format.textHeight * 0.9;
    std::fprintf(out, "30\n44 100\n4 1\n21 1\n23 0 0\n12 %.6g\n14 0 0\n", h);
    double t = h / 2, D = yUp ? 1 : -1;
    double w = t * (1.62 * format.characters) + 2 * t, g = D * 2.75 * t;
    double H = g * shownRows + D * t, W = w * shownColumns;
    double left, bottom;
    if (format.pairMode == 2 || format.pairMode == 3) {
        left = x - W / 2, bottom = y - H / 2;
    } else {
        double s = 2 * t / 3;
        std::fputs("20 -1\n", out);
        const double pointer[6] = {x, y, x + 2 * s, y + 2 * D * s, x + s, y + 2 * D * s};
        Write_Polygon(out, 3, pointer);
        left = x + s, bottom = y + 2 * D * s;
    }
    std::fprintf(out, "20 0\n24 %.6g %.6g %.6g %.6g\n", left, bottom + H, left + W, bottom);
    double right = left + W;
    for (int k = 1; k < shownColumns; ++k)
        Write_Dashed_Line(out, right - k * w, bottom + D * t / 3, right - k * w,
                          bottom + H - D * t / 3);
    char buffer[64];
    for (int r = shownRows - 1, n = 0; r >= 0; --r, ++n) {
        double low = bottom + D * t / 2 + n * g, high = low + g;
        double ax = right - t;
        for (int j = shownColumns - 1; j >= 0; --j, ax -= w) {
            int i = table.at(r, j);
            const char* text =
                Format_Value_Number(*props, values[i], buffer, statuses ? statuses[i] : 1);
            std::fprintf(out, "10 %.6g %.6g %.6g %.6g 212 ", ax, low, ax, high);
            Write_Text_Field(out, text);
            std::fputc('\n', out);
        }
    }
    std::fputs("31\n", out);
}

void Draw_Value_Table(const VertexGridProps* props, const ValueTableFormat& format, int x, int y,
                      const float* values, int rows, int columns, int font,
                      const int32_t* statuses) {
    const ViewProps* view = Paint_Target.view;
    if (!props || !values || !view || !view->picture) return;
    const Shown_Table table(props, format, values, rows, columns, statuses);
    if (!table.worth(format)) return;
    // The text height in pixels: the mapped vertical vector of the scaled value height.
    const PixelMapping& m = view->picture->mapping;
    PixelPoint o = Mapping_World_To_Pixel(m, Vec2{0, 0});
    PixelPoint e = Mapping_World_To_Pixel(m, Vec2{0, format.textHeight * props->displayScale()});
    double dx = e.x - o.x, dy = e.y - o.y, h = std::sqrt(dx * dx + dy * dy + 1);
    if (font == -2) {
        int n = Nearest_RFont(int(h));
        Set_RFont(n);
        font = RFONT_HEIGHT > 1 && RFONT_HEIGHT <= h + 2 ? n : -1;
    } else if (font >= 0) {
        // A raster font given: the rows follow its height, whatever the view's scale.
        Set_RFont(font);
        h = std::max(h, double(RFONT_HEIGHT));
    }
    double factor = font >= 0 ? double(RFONT_SPACE + RFONT_WIDTH) / RFONT_HEIGHT * 2 : 1.28;
    if (font < 0) pxChH(h), pxExpF(0.8), pxOrnt(M_PI);  // the platform's pi reads left to right
    // Screen y grows downwards: the table stands above the point as on paper.
    const double D = -1, t = h / 2;
    double w = t * (factor * format.characters) + 2 * t, g = D * 2.75 * t;
    double H = g * table.rows + D * t, W = w * table.columns;
    double left, bottom;
    const bool pointed = format.pairMode != 2 && format.pairMode != 3;
    const double s = 2 * t / 3;
    if (!pointed) {
        left = x - W / 2, bottom = y - H / 2;
    } else {
        left = x + s, bottom = y + 2 * D * s;
    }
    double right = left + W;
    int x0 = int(left), x1 = int(right), y0 = int(std::min(bottom, bottom + H)),
        y1 = int(std::max(bottom, bottom + H));
    // A table with nothing inside the view (its point on the view's edge) is none of the
    // view's; with its pointer it must not meet a table drawn before in this pass.
    const int* clip = Paint_Target.clip;
    if (x1 <= clip[0] || x0 >= clip[2] || y1 <= clip[1] || y0 >= clip[3]) return;
    if (!screen_tables.take(std::min(x0, x), std::min(y0, y), x1, std::max(y1, y))) return;
    if (pointed) {
        const int pointer[6] = {
            x, y, int(x + 2 * s), int(y + 2 * D * s), int(x + s), int(y + 2 * D * s)};
        pxFgc(DGREY_CI);
        pxFill(3, pointer);
    }
    pxFgc(WHITE_CI);
    pxRect(x0, y0, x1, y1);
    pxFgc(DGREY_CI);
    pxLine(x0, y0, x1, y0), pxLine(x1, y0, x1, y1), pxLine(x1, y1, x0, y1), pxLine(x0, y1, x0, y0);
    pxFgc(RED_CI);
    pxSLn(1);
    for (int k = 1; k < table.columns; ++k)
        pxLine(int(right - k * w), int(bottom + D * t / 3), int(right - k * w),
               int(bottom + H - D * t / 3));
    pxSLn(0);
    char buffer[64];
    for (int r = table.rows - 1, n = 0; r >= 0; --r, ++n) {
        int middle = int(bottom + D * t / 2 + n * g + g / 2);
        double ax = right - t;
        for (int j = table.columns - 1; j >= 0; --j, ax -= w) {
            int i = table.at(r, j);
            float v = std::fabs(values[i]);
            bool low = r < 8 ? v <= format.lowerColour[r] : v == 0;
            bool high = r < 8 ? v >= format.upperColour[r] : v != 0;
            pxFgc(low ? LGREY_CI : high ? BLUE_CI : BLACK_CI);
            const char* text =
                Format_Value_Number(*props, values[i], buffer, statuses ? statuses[i] : 1);
            if (font >= 0)
                pxBTxt(int(ax), middle, int(ax), middle, text, -1, 212);
            else
                pxGBTt(int(ax), middle, text, -1, 212);
        }
    }
}
