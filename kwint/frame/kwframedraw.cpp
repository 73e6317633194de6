/*
 * Draws the section of a frame beam and lists its calculation values in a view area, working from
 * one shared working copy. Show_Frame_Section_Values fills and recomputes that copy;
 * Show_Section_Calc_Values then adds a drawn item and the texts. The item's callback chooses the
 * picture by section source, and for a typified section Draw_Frame_Section_Scaled finds one scale
 * for both ends and lets Draw_End paint each. The callback is given no section, so the working
 * copy must still hold the shown one whenever the item is drawn.
 */
#include "kwint/frame/kwframedraw.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/frame/kwframeoutl.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/frame/kwframeval.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/gfx.h"

namespace {

// The hatch of each material: 16 rows of 16 bits.
constexpr int32_t Timber_Hatch[16] = {0x8080, 0x6040, 0x1030, 0x0808, 0x0804, 0x0402, 0x0201, 0x0101,
                                      0x8080, 0x4040, 0x2020, 0x2020, 0x1010, 0x080c, 0x0602, 0x0101};
constexpr int32_t Concrete_Hatch[16] = {0x8080, 0x4040, 0x0020, 0x0010, 0x0808, 0x0404, 0x0002, 0x0001,
                                        0x8080, 0x4040, 0x2000, 0x1000, 0x0808, 0x0404, 0x2000, 0x1000};
constexpr int32_t Steel_Hatch[16] = {0x12a4, 0x0952, 0x04a9, 0x8254, 0x412a, 0x2095, 0x904a, 0x4825,
                                     0xa412, 0x5209, 0xa904, 0x5482, 0x2a41, 0x9520, 0x4a90, 0x2548};
constexpr unsigned char Left_Arrow[7] = {0x03, 0x0f, 0x3f, 0xff, 0x3f, 0x0f, 0x03};
constexpr unsigned char Down_Arrow[7] = {0xfe, 0xfe, 0x7c, 0x7c, 0x38, 0x38, 0x10};

int Panel_Colour() { return Nearest_RGB_Color(120, 190, 215); }

void Text_At(int x, int y, const char* text, int font, int colour) {
    // Font and colour stay set after the call; code that draws lines afterwards has to choose its
    // own colour again.
    pxSFnt(font);
    pxFgc(colour);
    pxText(x, y, text, -1);
}

// One end of the drawing: the contours at the pixels of the scale, filled, hatched, outlined,
// with the axes at the centroid and the edge distances at the right.
void Draw_End(const Frame_Section* s, int end, double f, int ox, int oz, int x2) {
    const int black = Nearest_RGB_Color(0, 0, 0);
    // A material other than 0 to 2 keeps -1, and its first contour is then outlined without a
    // filling.
    int fill = -1, hatch = -1;
    const int32_t* pattern = nullptr;
    switch (s->material_kind) {
    case 0: fill = Nearest_RGB_Color(244, 219, 193), hatch = Nearest_RGB_Color(214, 189, 163), pattern = Timber_Hatch; break;
    case 1: fill = Nearest_RGB_Color(138, 190, 242), hatch = Nearest_RGB_Color(151, 205, 252), pattern = Steel_Hatch; break;
    case 2: fill = Nearest_RGB_Color(226, 226, 226), hatch = Nearest_RGB_Color(190, 190, 190), pattern = Concrete_Hatch; break;
    default: break;
    }
    // Start values beyond any pixel, so the first vertex replaces them; if they are still crossed
    // after the loop, the first contour gave no vertex.
    int top = 1 << 30, bottom = -(1 << 30);
    double zmin = 1e300, zmax = -1e300;
    const int contours = Get_Section_Contour_Count(s);
    for (int c = 0; c < contours; ++c) {
        std::vector<int> xy;
        const int m = Get_Section_Vertex_Count(s, c);
        for (int k = 0; k < m; ++k) {
            int turn = 0;
            double p[3], n[3];
            if (!Get_Section_Vertex(s, c, k, end, &turn, p, n)) continue;
            // The section's coordinates are relative to the centroid, so (ox, oz) is the centroid
            // in pixels and f the pixels per cm.
            const int x = int(ox + f * p[1]), y = int(oz + f * p[2]);
            xy.push_back(x), xy.push_back(y);
            // Only the first contour sets the edges that the distances at the right refer to.
            if (c == 0) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                zmin = std::min(zmin, p[2]), zmax = std::max(zmax, p[2]);
            }
        }
        const int points = int(xy.size() / 2);
        if (points < 2) continue;
        // Two passes over the same polygon: the plain colour first, then the pattern in the hatch
        // colour on top. The fill style goes back to 0 so that later fills are plain.
        if (c == 0 && fill >= 0) {
            pxSFA(0);
            pxFgc(fill);
            pxFill(points, xy.data());
            pxSUFA(pattern);
            pxSFA(1);
            pxFgc(hatch);
            pxFill(points, xy.data());
            pxSFA(0);
        } else if (c > 0) {
            // Further contours are painted over the filling of the first one and so look like
            // openings; this needs the first contour to be drawn before them.
            pxSFA(0);
            pxFgc(Nearest_RGB_Color(255, 251, 247));
            pxFill(points, xy.data());
        }
        pxFgc(black);
        for (int i = 0; i < points; ++i) {
            // The modulo joins the last vertex to the first and closes the outline.
            const int j = (i + 1) % points;
            pxLine(xy[size_t(2 * i)], xy[size_t(2 * i + 1)], xy[size_t(2 * j)], xy[size_t(2 * j + 1)]);
        }
    }
    // Without a vertex there are no edges, and the distances below would be formed from the start
    // values.
    if (top > bottom) return;
    // The axes m (to the left) and n (down) at the centroid.
    pxFgc(RED_CI);
    pxLine(ox, oz, ox - 40, oz);
    pxLine(ox, oz, ox, oz + 40);
    pxMask(ox - 47, oz - 3, ox - 40, oz + 3, Left_Arrow, 1);
    // The masks have seven rows: the downward arrow over the seven rows from oz + 40 (one
    // more would read past its mask).
    pxMask(ox - 3, oz + 40, ox + 3, oz + 46, Down_Arrow, 1);
    Text_At(ox - 60, oz + 3, "m", 0, RED_CI);
    Text_At(ox - 3, oz + 56, "n", 0, RED_CI);
    Text_At(ox + 5, oz, "S", 1, RED_CI);
    // The distances from the centroid to the upper and the lower edge.
    const int upper = (top + oz) / 2, lower = (oz + bottom) / 2;
    pxFgc(Nearest_RGB_Color(138, 190, 242));
    for (int row : {top, oz, bottom}) pxLine(x2, row, x2 + 40, row);
    pxLine(x2 + 35, top - 4, x2 + 35, upper - 9);
    pxLine(x2 + 35, bottom + 4, x2 + 35, lower + 9);
    pxLine(x2 + 35, upper + 9, x2 + 35, lower - 9);
    char text[40];
    // zmin and zmax are positions relative to the centroid; the sign is dropped because a distance
    // is shown.
    std::snprintf(text, sizeof text, "%.2f cm", zmin < 0 ? -zmin : zmin);
    Text_At(x2 + 10, upper + 5, text, 4096, black);
    std::snprintf(text, sizeof text, "%.2f cm", zmax < 0 ? -zmax : zmax);
    Text_At(x2 + 10, lower + 5, text, 4096, black);
}

const char* Format(const char* format, double v) {
    // Sixteen buffers in turn, so a result stays valid for the next 15 calls and is overwritten by
    // the 16th after it. Show_Section_Calc_Values makes at most 9 calls, 5 for the start and 4 for
    // the end.
    static char text[16][48];
    static int next = 0;
    char* s = text[next++ % 16];
    std::snprintf(s, 48, format, v);
    return s;
}

void Warning(int x1, int y1, const char* a, const char* b, const char* c) {
    const int black = Nearest_RGB_Color(0, 0, 0);
    // Drawn twice, one pixel apart, which makes the text look bold; the titles and names below do
    // the same.
    Text_At(x1 + 20, y1 + 70, "Warnung:", 4096, black);
    Text_At(x1 + 21, y1 + 70, "Warnung:", 4096, black);
    if (a) Text_At(x1 + 20, y1 + 90, a, 4096, black);
    if (b) Text_At(x1 + 20, y1 + 106, b, 4096, black);
    if (c) Text_At(x1 + 20, y1 + 122, c, 4096, black);
}

void Draw_Picture_Item(int left, int top, int right, int bottom, void*) {
    Draw_Section_Values_Picture(left, top, right, bottom);
}

} // namespace

double Shown_E_Factor(const Frame_Section* s) {
    // A factor that is 0, negative or NaN counts as 1, so the caller can divide by the result
    // without a check.
    if (!s || s->material_kind != 1 || !(s->gamma_m_e > 0)) return 1.0;
    const int din = Count_Active_Nachweise_Of_Type(11) + Count_Active_Nachweise_Of_Type(12);
    const int ec3 = Count_Active_Nachweise_Of_Type(211) + Count_Active_Nachweise_Of_Type(212);
    // With a factor of 1.1 and only DIN 18800 checks active, a modulus of 210000 is shown as
    // 190909.09; one active EC3 check brings back 210000.00.
    return din > 0 && ec3 == 0 ? s->gamma_m_e : 1.0;
}

void Draw_Frame_Section_Scaled(int x1, int y1, int x2, int y2) {
    const Frame_Section* s = Frame_Section_Working_Copy();
    constexpr int m = 20;
    // Keeps 150 pixels at the right for the edge distances and the names of the ends.
    x2 -= 150;
    double ymin = 1e300, ymax = -1e300, zmin = 1e300, zmax = -1e300;
    const int ends = s->haunched ? 2 : 1;
    // The extent is taken over both ends of a haunch, so one scale fits both and their sizes can
    // be compared by eye.
    for (int e = 0; e < ends; ++e) {
        const int count = Get_Section_Vertex_Count(s, 0);
        for (int k = 0; k < count; ++k) {
            int turn = 0;
            double p[3], n[3];
            if (!Get_Section_Vertex(s, 0, k, e, &turn, p, n)) continue;
            ymin = std::min(ymin, p[1]), ymax = std::max(ymax, p[1]);
            zmin = std::min(zmin, p[2]), zmax = std::max(zmax, p[2]);
        }
    }
    // Catches a section without vertices, where the start values give a negative extent, as well
    // as one without width or height, which would divide by 0.
    if (!(ymax - ymin > 0) || !(zmax - zmin > 0)) return;
    // The tighter direction decides. From x1 = 10 and x2 = 325, the width left is 175 - 10 - 40 =
    // 125; for a section 20 wide and 40 high in a height of 180 the factors are 6.25 and 140 / 40
    // = 3.5, so f is 3.5.
    const double f = std::min((x2 - x1 - 2 * m) / (ymax - ymin), (y2 - y1 - 2 * m) / (zmax - zmin));
    // Puts the smallest coordinate on the margin: with x1 = 10, f = 3.5 and ymin = -10 the
    // centroid lies at 10 + 20 + 35 = 65.
    const int ox = int(x1 + m - f * ymin);
    int oz = int(y1 + m - f * zmin);
    const int black = Nearest_RGB_Color(0, 0, 0);
    // Split after the escape because the "b" that follows would be read as another hex digit.
    static const char title[] = "ma\xE1st\x84" "bliche Darstellung des Querschnitts am ...";
    for (int e = 0; e < ends; ++e) {
        // The first 41 bytes end after "Querschnitts"; the words that lead on to the name of an
        // end are only for a haunch.
        const std::string t = s->haunched ? title : std::string(title, 41);
        Text_At(x1, y1 + 9, t.c_str(), 4096, black);
        Text_At(x1 + 1, y1 + 9, t.c_str(), 4096, black);
        // Makes room for the title line; oz has to move along, or the drawing would run into it.
        y1 += 10, oz += 10;
        Draw_End(s, e, f, ox, oz, x2);
        if (s->haunched) {
            // The top pixel row of this end for its name.
            int top = 1 << 30;
            // Draw_End keeps its top row to itself, so it is found again here with the same
            // rounding.
            const int count = Get_Section_Vertex_Count(s, 0);
            for (int k = 0; k < count; ++k) {
                int turn = 0;
                double p[3], n[3];
                if (Get_Section_Vertex(s, 0, k, e, &turn, p, n)) top = std::min(top, int(oz + f * p[2]));
            }
            const char* name = e == 0 ? "... Stabanfang" : "... Stabende";
            Text_At(x2 + 70, top + 4, name, 4096, black);
            Text_At(x2 + 71, top + 4, name, 4096, black);
            // Together with the 10 for the title, the second end lies 200 pixels below the first.
            y1 += 190, y2 = y1 + 190, oz += 190;
        }
    }
}

void Draw_Section_Values_Picture(int x1, int y1, int x2, int) {
    const Frame_Section* s = Frame_Section_Working_Copy();
    const int black = Nearest_RGB_Color(0, 0, 0);
    switch (s->section_source) {
    case 0: {
        char file[40];
        // The picture depends on series and bending axis: series X gives DUMA_PROFIL_X.BMP, and
        // DUMA_PROFIL_X-.BMP for axis 2.
        std::snprintf(file, sizeof file, "DUMA_PROFIL_%c%s.BMP", s->series, s->bending_axis == 2 ? "-" : "");
        pxDrawTransparentDIB(Dlgkit_Picture(file).c_str(), x1 + 5, y1 + 5, x1 + 200, y1 + 200, 201, -1, 255,
                             255, 255);
        Text_At(x1 + 200, y1 + 40, "Profilbezeichnung:", 4096, black);
        char name[41];
        std::snprintf(name, sizeof name, "%s", s->profile);
        // Trailing blanks have to go before the width is measured, or the name would not line up
        // at the right.
        for (int n = int(std::strlen(name)); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = 0;
        pxSFnt(4096);
        const int w = pxQTxX(name, -1);
        // Names up to 120 pixels wide end at x1 + 320: a width of 50 gives d = 70. Wider ones
        // start at x1 + 200 and run past that edge.
        const int d = w < 121 ? 0 : 120 - w;
        Text_At(x1 + 200 + d, y1 + 58, name, 4096, black);
        Text_At(x1 + 201 + d, y1 + 58, name, 4096, black);
        const struct {
            const char* label;
            double value;
            bool always;
        } rows[4] = {{"h", s->profile_h, true}, {"b", s->profile_b, true}, {"s", s->profile_s, false},
                     {"t", s->profile_t, false}};
        int y = y1 + 83;
        for (const auto& r : rows) {
            if (r.always || r.value > 0) {
                Text_At(x1 + 200, y, r.label, 4096, black);
                Text_At(x1 + 212, y, "=", 4096, black);
                Text_At(x1 + 222, y, Format("%6.2f", r.value), 0, black);
                Text_At(x1 + 278, y, "cm", 4096, black);
            }
            // Advances for a left-out row too, so each dimension keeps its place.
            y += 17;
        }
        break;
    }
    case 1:
        Draw_Frame_Section_Scaled(x1, y1, x2, y1 + 180);
        break;
    case 2: {
        const QImport* q = s->imported;
        if (!q) {
            Warning(x1, y1, "zur Zeit ist kein importierter Querschnitt",
                    "definiert. Starten Sie Q7-WOLP (siehe erstes",
                    "Register) um einen Querschnitt einzubinden.");
            break;
        }
        const int kind = QImport_Kind(q);
        // Steel needs kind 1, timber and concrete kind 2, and material 3 is not restricted here. A
        // picture that does not fit is replaced by a warning naming the wanted type.
        const bool fits = s->material_kind == 1 ? kind == 1 : s->material_kind == 3 || kind == 2;
        if (!fits) {
            if (s->material_kind == 1)
                Warning(x1, y1, "importierte Stahlquerschnitte m\x81ssen", "vom Typ d\x81nnwandig sein.", nullptr);
            else
                Warning(x1, y1, "importierte Stahlbeton- und Holzquerschnitte", "m\x81ssen vom Typ dickwandig sein.",
                        nullptr);
            break;
        }
        Draw_QImport_Picture(q, x1, y1, x2 - 120, y1 + 180, 10, 3);
        Text_At(x1 + 210, y1 + 70, "Bezeichnung:", 4096, black);
        const char* name = QImport_Name(q);
        Text_At(x1 + 210, y1 + 86, name ? name : "", 4096, black);
        Text_At(x1 + 211, y1 + 86, name ? name : "", 4096, black);
        Text_At(x1 + 210, y1 + 110, "weitere", 4096, black);
        Text_At(x1 + 210, y1 + 126, "Kennwerte:", 4096, black);
        Text_At(x1 + 210, y1 + 142, "siehe Q7-WOLP", 4096, black);
        break;
    }
    default:
        break;
    }
}

void Show_Section_Calc_Values(int area, int p) {
    if (area < 0) return;
    // Any other position adds to what the area already shows, so a caller can put its own content
    // above.
    if (p == 0) Clear_View_Area(area);
    const Frame_Section* s = Frame_Section_Working_Copy();
    const int black = Nearest_RGB_Color(0, 0, 0), panel = Panel_Colour();
    // Directly given values have no picture and keep this small height. A haunch needs double the
    // usual one, as its ends are drawn one below the other.
    int height = 30;
    switch (s->section_source) {
    case 0:
    case 2: height = 210; break;
    case 1: height = s->haunched ? 420 : 210; break;
    default: break;
    }
    int q = p + height;
    Add_Drawn_Item_to_View_Area(area, 10, p + 10, 325, q, nullptr, Draw_Picture_Item);
    auto text = [&](int x, int y, const char* t, int flags, int colour) {
        Add_Text_to_View_Area(area, x, y, t, flags, colour, 0);
    };
    text(10, q, "Rechenkennwerte", 0x11000, black);
    text(10, q + 20, "E", 0, black);
    text(10, q + 37, "I", 0, black);
    text(10, q + 54, "A", 0, black);
    text(180, q + 37, "Wo", 0, panel);
    text(180, q + 54, "Wu", 0, panel);
    // Slots 9 to 12 of a block hold A, I, Wo and Wu. They are only read here, so they must have
    // been computed before.
    const double* a = s->start;
    text(22, q + 20, Format("= %10.2f", s->e_modulus / Shown_E_Factor(s)), 0, black);
    text(22, q + 37, Format("= %10.2f", a[10]), 0, black);
    text(22, q + 54, Format("= %10.2f", a[9]), 0, black);
    text(200, q + 37, Format("= %8.2f", a[11]), 0, panel);
    text(200, q + 54, Format("= %8.2f", a[12]), 0, panel);
    text(123, q + 20, "MN/m\xFD", 0, black);
    text(142, q + 37, "cm\xF9", 0, black);
    text(142, q + 54, "cm\xFD", 0, black);
    text(288, q + 37, "cm\xFA", 0, black);
    text(288, q + 54, "cm\xFA", 0, black);
    if (s->haunched) {
        text(120, q, "am Stabanfang", 0, black);
        text(175, q + 20, "(konstant)", 0, black);
        // The values of the end follow 80 pixels lower. E is not repeated, being the same over the
        // length.
        q += 80;
        const double* b = s->end;
        text(10, q, "Rechenkennwerte", 0x11000, black);
        text(120, q, "am Stabende", 0, black);
        text(10, q + 20, "I", 0, black);
        text(10, q + 37, "A", 0, black);
        text(180, q + 20, "Wo", 0, panel);
        text(180, q + 37, "Wu", 0, panel);
        text(22, q + 20, Format("= %10.2f", b[10]), 0, black);
        text(22, q + 37, Format("= %10.2f", b[9]), 0, black);
        text(200, q + 20, Format("= %8.2f", b[11]), 0, panel);
        text(200, q + 37, Format("= %8.2f", b[12]), 0, panel);
        text(142, q + 20, "cm\xF9", 0, black);
        text(142, q + 37, "cm\xFD", 0, black);
        text(288, q + 20, "cm\xFA", 0, black);
        text(288, q + 37, "cm\xFA", 0, black);
        q -= 17;
    }
    static const char* const sources[4] = {"Quelle: QRN-Profilmanager", "Quelle: berechnet", "Quelle: Q7-WOLP",
                                           "Quelle: benutzerdefiniert"};
    const int src = s->section_source;
    // A source outside 0 to 3 gives an empty text instead of an index beyond the table.
    text(10, q + 69, src >= 0 && src < 4 ? sources[src] : "", 4098, panel);
}

void Show_Frame_Section_Values(int area, int position, const Frame_Section* section) {
    if (!section) return;
    // The previous content of the working copy is lost, unless the caller passes the working copy
    // itself; then there is nothing to copy and it is only recomputed.
    Frame_Section* w = Frame_Section_Working_Copy();
    if (section != w) Copy_Frame_Section(section, w, 0);
    // Has to come between copying and showing, since the display does not compute the section
    // values itself.
    Compute_Frame_Section_Values();
    Show_Section_Calc_Values(area, position);
}
