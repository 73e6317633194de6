/*
 * Stores a panel's rows with their markup and paints them into a framed white rectangle. Adding or
 * cutting rows changes the stored text alone, so the owner calls redrawInfoText after a batch of
 * changes. That call paints while the panel is shown, a flag activateInfoText sets before it
 * draws.
 */
#include "vemogrft/infotext.h"

#include <algorithm>
#include <string>
#include <vector>

#include "vemogrft/oliformat.h"
#include "vemowin/gfx.h"

struct InfoText {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool shown = false;
    std::vector<std::string> rows;
};

namespace {
constexpr int kRowPitch = 15;

// One row from x at the base line y: its runs in the regular or the bold font by the markup.
void Draw_Row(const std::string& row, int x, int y) {
    // Text gathers here until a markup code or the row's end flushes it: "ab", 0xCE 'b', "cd"
    // draws "ab" regular, then "cd" bold from where "ab" ended.
    std::string run;
    int font = 0;
    auto flush = [&] {
        if (run.empty()) return;
        Pop_RFont(font);
        pxText(x, y, run.c_str(), int(run.size()));
        x += pxQTxX(run.c_str(), int(run.size()));
        Push_RFont();
        run.clear();
    };
    for (size_t k = 0; k < row.size(); ++k) {
        if (row[k] != oli::kMarkup) {
            run += row[k];
            continue;
        }
        flush();
        if (++k >= row.size()) break;
        if (row[k] == oli::kCodeBold) font = 1;
        if (row[k] == oli::kCodeReset) font = 0;
    }
    flush();
}
} // namespace

extern "C" {

InfoText* newEmptyInfoText(int x0, int y0, int x1, int y1) {
    auto* p = new InfoText;
    p->x0 = std::min(x0, x1), p->y0 = std::min(y0, y1);
    p->x1 = std::max(x0, x1), p->y1 = std::max(y0, y1);
    return p;
}

void activateInfoText(InfoText* panel) {
    if (!panel) return;
    panel->shown = true;
    redrawInfoText(panel);
}

void deactivateInfoText(InfoText* panel) {
    // The pixels stay on the screen until something else is drawn over them.
    if (panel) panel->shown = false;
}

int addInfoTextRow(InfoText* panel) {
    if (!panel) return -1;
    panel->rows.emplace_back();
    return int(panel->rows.size()) - 1;
}

void addInfoText(InfoText* panel, const char* text) {
    if (!panel || !text) return;
    if (panel->rows.empty()) panel->rows.emplace_back();
    panel->rows.back() += text;
}

void truncateInfoTextRows(InfoText* panel, int rows) {
    if (panel && rows >= 0 && size_t(rows) < panel->rows.size()) panel->rows.resize(size_t(rows));
}

int InfoText_Row_Count(const InfoText* panel) {
    return panel ? int(panel->rows.size()) : 0;
}

void redrawInfoText(InfoText* panel) {
    if (!panel || !panel->shown) return;
    const int x0 = panel->x0, y0 = panel->y0, x1 = panel->x1, y1 = panel->y1;
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x0, y0, x1, y1);
    pxFgc(GetQRNColor(-3));
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y0, x0, y1);
    pxFgc(GetQRNColor(-2));
    pxLine(x0, y1, x1, y1);
    pxLine(x1, y0, x1, y1);
    pxView(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    for (size_t r = 0; r < panel->rows.size(); ++r) {
        const int y = y0 + 16 + int(r) * kRowPitch;
        // A row counts as 13 pixels high above its base line. With y1 = y0 + 40 the third row
        // (base y0 + 46) is still drawn and cut by the view; the fourth (y0 + 61) ends the loop.
        if (y - 13 > y1) break;
        Draw_Row(panel->rows[r], x0 + 6, y);
    }
    // Back to the whole screen, or later drawing would stay cut to this panel.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

void deleteInfoText(InfoText* panel) {
    delete panel;
}
}
