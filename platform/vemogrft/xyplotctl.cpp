// XY-plot control.
#include "vemogrft/xyplotctl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "vemogrft/doc.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

struct XYPlot {
    grft::Document doc;
    std::string text;
    const grft::Block* block() const {
        for (const grft::Block& b : doc.blocks)
            if (b.kind == grft::BlockKind::XYPlot) return &b;
        return nullptr;
    }
};

struct XYPlotControl {
    int flags = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int first = 0;
    int maxPictures = 1;
    int pictures = 1;
    bool active = false;
    int32_t position[2] = {0, 0};
    XYPlot* plot = nullptr;
};

namespace {

constexpr int Curve_Colours[4] = {12, 9, 10, 13};

// The curves of a block as its pictures: the first curve of each (a family's sub-curves, of
// one group, follow one another and share its picture).
std::vector<size_t> Picture_Starts(const grft::Block& b) {
    std::vector<size_t> starts;
    for (size_t k = 0; k < b.curves.size(); ++k)
        if (k == 0 || b.curves[k].group != b.curves[k - 1].group) starts.push_back(k);
    return starts;
}

// One picture: frame, zero line and curves first to end - 1 over the segments, each in its
// colour, over the range of their values and 0, and the first curve's label.
void Draw_Picture(const grft::Block& b, size_t first, size_t end, int x0, int y0, int x1, int y1,
                  int colour) {
    Draw_Funny_Area_to_PS(2, x0, y0, x1, y1, 0);
    if (b.segments.empty() || first >= end || end > b.curves.size()) return;
    double s0 = b.segments.front().first, s1 = b.segments.back().second;
    if (s1 <= s0) s1 = s0 + 1;
    // Values that all print as 0.000 in the key lie on the zero line, not across the picture.
    double lo = 0, hi = 0;
    const bool flat = grft::XY_Shown_Range(b, first, end, &lo, &hi);
    const int l = x0 + 8, r = x1 - 8, t = y0 + 6, d = y1 - 6;
    auto px = [&](double s) { return l + int(std::lround((s - s0) / (s1 - s0) * (r - l))); };
    auto py = [&](double v) { return d - int(std::lround((v - lo) / (hi - lo) * (d - t))); };
    pxFgc(8);
    pxLine(l, py(0), r, py(0));
    for (size_t k = first; k < end; ++k) {
        const grft::XYCurve& c = b.curves[k];
        pxFgc(Curve_Colours[(colour + int(k - first)) % 4]);
        const size_t n = std::min(b.segments.size(), c.values.size());
        for (size_t i = 0; i < n; ++i)
            pxLine(px(b.segments[i].first), py(flat ? 0 : c.values[i].first),
                   px(b.segments[i].second), py(flat ? 0 : c.values[i].second));
    }
    const grft::XYCurve& c = b.curves[first];
    if (!c.labels.empty()) {
        pxFgc(-7);
        const std::string& s = c.labels.front();
        pxText(x0 + 10, y0 + 16, s.c_str(), int(std::min<size_t>(s.size(), 60)));
    }
}

} // namespace

extern "C" {

XYPlot* newEmptyXYPlot(void) { return new XYPlot; }

XYPlot* readXYPlotFromFILE(FILE* file) {
    if (!file) return nullptr;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) text.append(buf, n);
    auto* p = new XYPlot;
    p->text = text;
    if (!grft::Parse_Oli(text, p->doc, "XY plot") || !p->block()) {
        delete p;
        return nullptr;
    }
    return p;
}

void deleteXYPlot(XYPlot* p) { delete p; }

int printXYPlot(XYPlot* p, FILE* file) {
    if (!p || !file || p->text.empty()) return 0;
    return std::fwrite(p->text.data(), 1, p->text.size(), file) == p->text.size() &&
                   !std::ferror(file)
               ? 1
               : 0;
}

int XYPlot_Curve_Count(const XYPlot* p) {
    const grft::Block* b = p ? p->block() : nullptr;
    return b ? int(Picture_Starts(*b).size()) : 0;
}

XYPlotControl* newXYPlotControl(int flags, int x0, int y0, int x1, int y1, int first_item,
                                int max_pictures, int pictures) {
    if (x1 <= x0 || y1 <= y0) return nullptr;
    // Each picture needs some 100 pixels of height.
    const int fit = std::clamp((y1 - y0) / 100, 1, XYPLOT_MAX_PICTURES);
    const int m = std::clamp(max_pictures, 1, fit);
    auto* c = new XYPlotControl;
    c->flags = flags;
    c->x0 = x0, c->y0 = y0, c->x1 = x1, c->y1 = y1;
    c->first = first_item;
    c->maxPictures = m;
    c->pictures = std::clamp(pictures, 1, m);
    Add_Escape_Area_to_PS(x0, y0, x1, y1, 0, first_item);
    c->plot = newEmptyXYPlot();
    return c;
}

void deleteXYPlotControl(XYPlotControl* c) {
    if (!c) return;
    delete c->plot;
    delete c;
}

int getXYPlotInfo(XYPlotControl* c, int* items, int* max_pictures) {
    if (!c) return 0;
    if (items) *items = 1;
    if (max_pictures) *max_pictures = c->maxPictures;
    return 1;
}

int assignXYPlot(XYPlotControl* c, XYPlot* p) {
    if (!c || !p) return 0;
    delete c->plot;
    c->plot = p;
    const int n = XYPlot_Curve_Count(p);
    c->position[0] = std::clamp(c->position[0], 0, std::max(0, n - 1));
    c->position[1] = 0;
    return 1;
}

XYPlot* getAssignedXYPlot(XYPlotControl* c) { return c ? c->plot : nullptr; }

void getXYPlotPosition(XYPlotControl* c, int32_t p[2]) {
    p[0] = c ? c->position[0] : 0;
    p[1] = c ? c->position[1] : 0;
}
void setXYPlotPosition(XYPlotControl* c, const int32_t p[2]) {
    if (!c) return;
    c->position[0] = std::max(0, p[0]);
    c->position[1] = std::max(0, p[1]);
}

void activateXYPlot(XYPlotControl* c) {
    if (!c) return;
    c->active = true;
    redrawXYPlot(c, c->flags, c->pictures);
}
void deactivateXYPlot(XYPlotControl* c) {
    if (c) c->active = false;
}

void redrawXYPlot(XYPlotControl* c, int flags, int pictures) {
    if (!c) return;
    c->flags = flags;
    c->pictures = std::clamp(pictures, 1, c->maxPictures);
    pxFgc(-2);
    pxRect(c->x0, c->y0, c->x1, c->y1);
    Draw_Funny_Area_to_PS(2, c->x0, c->y0, c->x1, c->y1, 0);
    const grft::Block* b = c->plot ? c->plot->block() : nullptr;
    if (b) {
        const int h = (c->y1 - c->y0) / c->pictures;
        const std::vector<size_t> starts = Picture_Starts(*b);
        for (int k = 0; k < c->pictures; ++k) {
            const size_t i = size_t(c->position[0] + k);
            if (i >= starts.size()) break;
            const size_t end = i + 1 < starts.size() ? starts[i + 1] : b->curves.size();
            Draw_Picture(*b, starts[i], end, c->x0 + 4, c->y0 + h * k + 4, c->x1 - 4,
                         c->y0 + h * (k + 1) - 4, int(i % 4));
        }
    }
    pxFlsh();
}

int getXYPlotButton(XYPlotControl* c, int item) { return c && item == c->first ? item : -1; }

int updateXYPlot(XYPlotControl* c, int item) {
    if (!c || item != c->first) return 0;
    const int n = XYPlot_Curve_Count(c->plot);
    int first = c->position[0];
    if (M_SCROLL) {
        first -= M_SCROLL;
        M_SCROLL = 0;
    } else if (M_YPOS < (c->y0 + c->y1) / 2) {
        first -= c->pictures;
    } else {
        first += c->pictures;
    }
    c->position[0] = std::clamp(first, 0, std::max(0, n - 1));
    redrawXYPlot(c, c->flags, c->pictures);
    return 1;
}
}

const grft::Block* grft::XYPlot_Block(const XYPlot* p) { return p ? p->block() : nullptr; }
