/*
 * Draws a frame beam in window pixels: its body along the model line and, in the middle of the
 * line, a small framed symbol that shows the kind of section. The symbol shapes are built as boxes
 * and discs on a bool grid, split into outline and fill, and packed into bit masks, which
 * Choose_Symbol then picks by index together with their colours. Colours and masks sit in two
 * file-level objects filled on first use, so both drawing functions call the look-up before they
 * read them. Both also save the current drawing colour and put it back at the end.
 */
#include "kwint/frame/kwframebody.h"

#include <cmath>
#include <cstdlib>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/classes/kwframedisp.h"
#include "kwint/frame/kwframecheck.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/gfx.h"

namespace {

// Colours of the run: 0 none looked up yet.
struct Colours {
    // Two flags, because Init_Frame_Drawing_Colours can also be called from outside and fills only
    // the second group; each group is looked up once.
    bool rgb_done = false, grey_done = false;
    // Both band arrays are indexed directly by material_kind, so their order is fixed by it. The
    // order of symbol below differs, and Choose_Symbol reads it by position.
    int band_fill[3] = {}, band_line[3] = {}; // timber, steel, reinforced concrete
    int spring = 0;
    int black = 0, light_grey = 0, white = 0;
    int symbol[3] = {}; // steel, reinforced concrete, timber
    int imported_concrete = 0, imported_timber = 0;
};
Colours colours;

void Look_Up_Colours() {
    Init_Frame_Drawing_Colours();
    if (colours.rgb_done) return;
    colours.band_fill[0] = Nearest_RGB_Color(255, 245, 221);
    colours.band_fill[1] = Nearest_RGB_Color(232, 251, 255);
    colours.band_fill[2] = Nearest_RGB_Color(228, 250, 228);
    colours.band_line[0] = Nearest_RGB_Color(255, 232, 170);
    colours.band_line[1] = Nearest_RGB_Color(206, 244, 255);
    colours.band_line[2] = Nearest_RGB_Color(225, 232, 225);
    colours.spring = Nearest_RGB_Color(175, 152, 97);
    colours.symbol[0] = Nearest_RGB_Color(128, 192, 192);
    colours.symbol[1] = Nearest_RGB_Color(120, 120, 140);
    colours.symbol[2] = Nearest_RGB_Color(240, 242, 168);
    colours.imported_concrete = Nearest_Color_Index(200, 200, 170);
    colours.imported_timber = Nearest_Color_Index(229, 175, 113);
    colours.rgb_done = true;
}

// ---- The symbol pictures: shapes on a 23 x 23 grid, the outline the shape's border pixels
// (a 4-neighbour outside), the fill the pixels inside it.

constexpr int N = 23;
using Grid = bool[N][N]; // [y][x]

// Both corners belong to the box: {7, 3, 15, 19} is 9 pixels wide and 17 high.
struct Box {
    int x1, y1, x2, y2;
};

// Does not clip, so every box has to lie within 0 to 22.
void Put(Grid g, Box b) {
    for (int y = b.y1; y <= b.y2; ++y)
        for (int x = b.x1; x <= b.x2; ++x) g[y][x] = true;
}
// The centre 11 is the middle of 0 to 22; a radius of 8 reaches from 3 to 19.
void Put_Disc(Grid g, double r) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if ((x - 11) * (x - 11) + (y - 11) * (y - 11) <= r * r) g[y][x] = true;
}
void Cut_Disc(Grid g, double r) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if ((x - 11) * (x - 11) + (y - 11) * (y - 11) <= r * r) g[y][x] = false;
}
// Swaps only the cells above the diagonal with their mirror images; running over the whole grid
// would swap each pair twice and change nothing.
void Transpose(Grid g) {
    for (int y = 0; y < N; ++y)
        for (int x = y + 1; x < N; ++x) std::swap(g[y][x], g[x][y]);
}

// The shape of a pair.
void Pair_Shape(int pair, Grid g) {
    const Box top_i{4, 3, 18, 6}, web_i{9, 7, 13, 15}, bottom_i{4, 16, 18, 19};
    const Box flange_t{3, 3, 19, 7}, web_t{9, 8, 13, 19};
    // Pairs 0 to 3 serve both timber and concrete, and the steel shapes follow from
    // Frame_Pair_Steel by shape number. A number without a case leaves the grid empty, which gives
    // two blank pictures.
    switch (pair) {
    case 0: Put(g, {7, 3, 15, 19}); break;                   // rectangle
    case 1: Put(g, {2, 3, 20, 7}), Put(g, {8, 8, 14, 19}); break; // T-beam, a wide slab
    case 2: Put(g, {3, 3, 19, 6}), Put(g, {8, 7, 14, 15}), Put(g, {3, 16, 19, 19}); break; // I-beam
    case Frame_Pair_Steel + 1: Put(g, flange_t), Put(g, web_t); break;
    case Frame_Pair_Steel + 0: Put(g, top_i), Put(g, web_i), Put(g, bottom_i); break;
    case 3: Put_Disc(g, 8); break;                           // circle
    case Frame_Pair_Steel + 2: Put(g, {7, 3, 15, 6}), Put(g, web_i), Put(g, {3, 16, 19, 19}); break;
    case Frame_Pair_Steel + 3: Put(g, {3, 3, 19, 6}), Put(g, {5, 7, 8, 19}), Put(g, {14, 7, 17, 19}); break;
    case Frame_Pair_Steel + 4:
        Put(g, {3, 3, 19, 6}), Put(g, {6, 7, 9, 16}), Put(g, {13, 7, 16, 16}), Put(g, {6, 17, 16, 19});
        break;
    case Frame_Pair_Steel + 5:
        Put(g, {3, 3, 19, 6}), Put(g, {6, 7, 9, 15}), Put(g, {13, 7, 16, 15}), Put(g, {3, 16, 19, 19});
        break;
    case Frame_Pair_Steel + 6: Put(g, {3, 4, 6, 18}), Put(g, {7, 9, 15, 13}), Put(g, {16, 4, 19, 18}); break;
    // Leaves a ring three pixels thick on the middle row (x = 3 to 5 and 17 to 19), just enough
    // for an outline on both sides and one pixel of fill between.
    case Frame_Pair_Steel + 7: Put_Disc(g, 8), Cut_Disc(g, 5); break; // pipe
    case Frame_Pair_Steel + 8: Put(g, {8, 3, 14, 19}); break;          // flat bar
    case Frame_Pair_Steel + 9: Put_Disc(g, 6); break;                  // round bar
    case Frame_Pair_L_Y:
    case Frame_Pair_L_Z:
        Put(g, {5, 3, 8, 19}), Put(g, {9, 16, 17, 19});
        // The mirrored angle has its long leg on top: the box {5, 3, 8, 19} becomes x = 3 to 19, y
        // = 5 to 8.
        if (pair == Frame_Pair_L_Z) Transpose(g);
        break;
    case Frame_Pair_U_Y:
    case Frame_Pair_U_Z:
        Put(g, {5, 3, 8, 19}), Put(g, {9, 3, 16, 6}), Put(g, {9, 16, 16, 19});
        if (pair == Frame_Pair_U_Z) Transpose(g);
        break;
    case Frame_Pair_Z_Y:
    case Frame_Pair_Z_Z:
        Put(g, {13, 3, 18, 6}), Put(g, {9, 3, 12, 19}), Put(g, {4, 16, 8, 19});
        if (pair == Frame_Pair_Z_Z) Transpose(g);
        break;
    case Frame_Pair_R:
        Put(g, {5, 3, 17, 19});
        for (int y = 6; y <= 16; ++y)
            for (int x = 8; x <= 14; ++x) g[y][x] = false;
        break;
    case Frame_Pair_T_Z: Put(g, flange_t), Put(g, web_t), Transpose(g); break;
    default: break;
    }
}

// The range tests come first, so a neighbour off the grid is never read and counts as outside; a
// shape touching the edge still gets a closed outline.
bool Inside(const Grid g, int x, int y) { return x >= 0 && y >= 0 && x < N && y < N && g[y][x]; }

bool Border(const Grid g, int x, int y) {
    return g[y][x] && (!Inside(g, x - 1, y) || !Inside(g, x + 1, y) || !Inside(g, x, y - 1) ||
                       !Inside(g, x, y + 1));
}

// A row of 23 pixels takes three bytes, a picture 69. The bits must start at zero, since Set_Bit
// only adds to them.
struct Pictures {
    bool done = false;
    unsigned char bits[Frame_Pic_Count][3 * N] = {};
};
Pictures pictures;

// The leftmost pixel is the highest bit: x = 10 sets 0x20 in the second byte of its row.
void Set_Bit(unsigned char* p, int x, int y) { p[3 * y + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8)); }

// Each pixel of the shape goes to exactly one of the two pictures; a null pointer drops that part.
void Outline_And_Fill(const Grid g, unsigned char* outline, unsigned char* fill) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            if (!g[y][x]) continue;
            if (Border(g, x, y)) {
                if (outline) Set_Bit(outline, x, y);
            } else if (fill)
                Set_Bit(fill, x, y);
        }
}

// Pair p takes the slots 2p (outline) and 2p + 1 (fill), the same rule by which Pair finds them.
void Make_Pictures() {
    if (pictures.done) return;
    for (int pair = 0; pair < Frame_Pic_Pairs; ++pair) {
        Grid g = {};
        Pair_Shape(pair, g);
        Outline_And_Fill(g, pictures.bits[2 * pair], pictures.bits[2 * pair + 1]);
    }
    // Values: a small table of three rows between two rules.
    for (int x = 5; x <= 17; ++x)
        for (int y : {4, 5, 9, 13, 17, 18}) Set_Bit(pictures.bits[Frame_Pic_Values], x, y);
    for (int y = 4; y <= 18; ++y)
        for (int x : {5, 11, 17}) Set_Bit(pictures.bits[Frame_Pic_Values], x, y);
    // Inadmissible: a thick cross.
    for (int y = 4; y <= 18; ++y)
        for (int x = 4; x <= 18; ++x)
            if (std::abs(x - y) <= 1 || std::abs(x + y - 22) <= 1)
                Set_Bit(pictures.bits[Frame_Pic_Inadmissible], x, y);
    // Imported: an angle outline (first), an arrow of the import (second), the angle's fill (third).
    Grid g = {};
    Put(g, {4, 5, 11, 18}), Put(g, {12, 12, 18, 18});
    // The slot between outline and fill is left for the arrow, which has a colour of its own.
    Outline_And_Fill(g, pictures.bits[Frame_Pic_Imported], pictures.bits[Frame_Pic_Imported + 2]);
    unsigned char* arrow = pictures.bits[Frame_Pic_Imported + 1];
    // Runs from (14, 10) up to (20, 4) and so stays clear of the angle, which begins at y = 12 for
    // these columns.
    for (int x = 14; x <= 20; ++x) Set_Bit(arrow, x, 24 - x);
    for (int k = 0; k < 3; ++k) Set_Bit(arrow, 18 + k, 4), Set_Bit(arrow, 20, 4 + k);
    pictures.done = true;
}

// The hinge: a small white circle with a black ring, 7 x 7.
const unsigned char hinge_ring[7] = {0x38, 0x44, 0x82, 0x82, 0x82, 0x44, 0x38};
const unsigned char hinge_fill[7] = {0x00, 0x38, 0x7C, 0x7C, 0x7C, 0x38, 0x00};

// The point is the centre of the 7 x 7 field. Leaves the drawing colour at black; the caller
// restores it.
void Draw_Hinge(int x, int y) {
    pxFgc(colours.white);
    pxMask(x - 3, y - 3, x + 3, y + 3, hinge_fill, 1);
    pxFgc(colours.black);
    pxMask(x - 3, y - 3, x + 3, y + 3, hinge_ring, 1);
}

// What the symbol of a section shows.
struct Symbol {
    int background = 0;
    int count = 0;
    int picture[3] = {};
    int colour[3] = {};
};

void Pair(Symbol& s, int pair, int fill) {
    s.count = 2;
    s.picture[0] = 2 * pair, s.colour[0] = colours.black;
    s.picture[1] = 2 * pair + 1, s.colour[1] = fill;
}

void Inadmissible(Symbol& s) {
    s.background = YELLOW_CI;
    s.count = 1, s.picture[0] = Frame_Pic_Inadmissible, s.colour[0] = RED_CI;
}

// The order of the tests matters: an imported section is recognised before the material kind is
// looked at, so it gets its picture with any kind, and kind 3 shows the values table whatever its
// other sources are.
Symbol Choose_Symbol(const Frame_Section* sec) {
    Symbol s;
    s.background = Frame_Section_Finding(sec) ? YELLOW_CI : colours.white;
    const int kind = sec->material_kind, src = sec->section_source;
    const int steel = colours.symbol[0], concrete = colours.symbol[1], timber = colours.symbol[2];
    if (src == 2) {
        s.count = 3;
        for (int k = 0; k < 3; ++k) s.picture[k] = Frame_Pic_Imported + k;
        s.colour[0] = colours.black, s.colour[1] = RED_CI;
        s.colour[2] = kind == 1 ? steel : kind == 2 ? colours.imported_concrete
                                  : kind == 0 ? colours.imported_timber : colours.white;
        return s;
    }
    if (kind == 3) {
        s.count = 1, s.picture[0] = Frame_Pic_Values, s.colour[0] = colours.black;
        return s;
    }
    // Past this test kind is 0, 1 or 2, which the choices below rely on.
    if (kind < 0 || kind > 3) {
        Inadmissible(s);
        return s;
    }
    if (src == 3) {
        s.count = 1, s.picture[0] = Frame_Pic_Values;
        s.colour[0] = kind == 1 ? steel : kind == 2 ? concrete : MENUE_CI;
        return s;
    }
    if (kind == 1 && src == 0) {
        // Only axis 2 turns the picture; the series K, R, F and O look the same for either axis.
        const bool about_z = sec->bending_axis == 2;
        switch (sec->series) {
        case 'D': Pair(s, Frame_Pair_Steel + (about_z ? 6 : 0), steel); break;
        case 'K': Pair(s, Frame_Pair_Steel + 7, steel); break;
        case 'L': Pair(s, about_z ? Frame_Pair_L_Z : Frame_Pair_L_Y, steel); break;
        case 'U': Pair(s, about_z ? Frame_Pair_U_Z : Frame_Pair_U_Y, steel); break;
        case 'Z': Pair(s, about_z ? Frame_Pair_Z_Z : Frame_Pair_Z_Y, steel); break;
        case 'R': Pair(s, Frame_Pair_R, steel); break;
        case 'T': Pair(s, about_z ? Frame_Pair_T_Z : Frame_Pair_Steel + 1, steel); break;
        case 'F': Pair(s, Frame_Pair_Steel + 8, steel); break;
        case 'O': Pair(s, Frame_Pair_Steel + 9, steel); break;
        default: Inadmissible(s);
        }
        return s;
    }
    if (kind == 1 && src == 1) {
        if (sec->steel_shape >= 0 && sec->steel_shape <= 9)
            Pair(s, Frame_Pair_Steel + sec->steel_shape, steel);
        else
            Inadmissible(s);
        return s;
    }
    if ((kind == 0 || kind == 2) && src == 1) {
        const int shape = kind == 0 ? sec->timber_shape : sec->concrete_shape;
        if (shape >= 0 && shape <= 3)
            Pair(s, shape, kind == 0 ? timber : concrete);
        else
            s.count = 1, s.picture[0] = Frame_Pic_Inadmissible, s.colour[0] = RED_CI;
        return s;
    }
    // Reached by a source none of the cases above takes, such as timber or concrete with source 0.
    Inadmissible(s);
    return s;
}

// The four pixel values are set only when it returns true.
bool Ends(Model_Line* line, int* ax, int* ay, int* bx, int* by) {
    if (!line || !line->start || !line->end) return false;
    Get_Point_Pixel(line->start, ax, ay);
    Get_Point_Pixel(line->end, bx, by);
    return true;
}

} // namespace

void Init_Frame_Drawing_Colours(void) {
    if (colours.grey_done) return;
    colours.black = Nearest_Color_Index(0, 0, 0);
    colours.light_grey = Nearest_Color_Index(192, 192, 192);
    colours.white = Nearest_Color_Index(255, 255, 255);
    colours.grey_done = true;
}

int Frame_Shows_Section_Heights(void) { return Frame_Display_Section_Heights_Shown(); }
int Frame_Shows_Supports(void) { return Frame_Display_Supports_Shown(); }

// The result points into the file's own storage: 23 rows of three bytes, valid for the whole run.
// An index out of range gives null. No colours need to be looked up first.
const unsigned char* Frame_Symbol_Picture(int index) {
    if (index < 0 || index >= Frame_Pic_Count) return nullptr;
    Make_Pictures();
    return pictures.bits[index];
}

void Draw_Frame_Beam_Body(int colour, Model_Line* line, const Frame_Section* sec) {
    int ax, ay, bx, by;
    if (!sec || !Ends(line, &ax, &ay, &bx, &by)) return;
    const double L = Get_Line_Length(line);
    // Both lengths are divisors below: L in model units and l in pixels, which can be 0 for a line
    // whose ends fall on one pixel. Returning here, before the colour is changed, needs no
    // restoring.
    if (!(L > 0)) return;
    const double dx = bx - ax, dy = by - ay, l = std::sqrt(dx * dx + dy * dy);
    if (!(l > 0)) return;
    Look_Up_Colours();
    const int keep = pxQFgc();
    const double ea = sec->ecc_start > 0 ? sec->ecc_start : 0;
    const double ee = sec->ecc_end > 0 ? sec->ecc_end : 0;
    // The eccentricities shorten the body in proportion to the model length: with ax = 100, bx =
    // 300, L = 4 and ea = 0.5 it starts at 125.
    const double qax = ax + dx * ea / L, qay = ay + dy * ea / L;
    const double qbx = bx - dx * ee / L, qby = by - dy * ee / L;
    const double ux = dx / l, uy = dy / l;
    const int kind = sec->material_kind;
    // The range of kind also guards the index into the band colours.
    if (Frame_Shows_Section_Heights() && kind >= 0 && kind <= 2) {
        // Heights in cm: 0.005 turns them into half the height in m.
        const double ha = Length_To_Pixel(sec->height_start * 0.005);
        // Each end has its own height, so a tapered beam gives a tapered band.
        const double he = Length_To_Pixel(sec->height_end * 0.005);
        // Normal to the axis. The corners run round the band, start and end on one side, then end
        // and start on the other, so its edges do not cross.
        const double nx = uy, ny = -ux;
        int xy[8] = {int(qax + ha * nx), int(qay + ha * ny), int(qbx + he * nx), int(qby + he * ny),
                     int(qbx - he * nx), int(qby - he * ny), int(qax - ha * nx), int(qay - ha * ny)};
        pxFgc(colours.band_fill[kind]);
        pxFill(4, xy);
        pxFgc(colours.band_line[kind]);
        // The remainder by 8 joins the last corner to the first.
        for (int k = 0; k < 4; ++k)
            pxLine(xy[2 * k], xy[2 * k + 1], xy[(2 * k + 2) % 8], xy[(2 * k + 3) % 8]);
    }
    const bool supports = Frame_Shows_Supports() != 0;
    if (supports && sec->bedding > 0) {
        // About one spring per 10 pixels: l = 75 gives 7 intervals and 8 springs. The minimum of 2
        // keeps the divisor below from being 0 on short beams.
        int k = static_cast<int>(l * 0.1);
        if (k < 2) k = 2;
        pxFgc(colours.spring);
        for (int i = 0; i <= k; ++i) {
            const double t = i * (l / k);
            Draw_Spring_Symbol(int(ax + t * ux), int(ay + t * uy), 16, ux, uy);
        }
    }
    pxFgc(colour);
    // The thin line covers the full length, so the eccentric ends stay visible as thin stubs
    // beside the thick body.
    pxLine(ax, ay, bx, by);
    const int x1 = int(qax), y1 = int(qay), x2 = int(qbx), y2 = int(qby);
    // Offsets of one pixel in several directions thicken the line whatever its slope.
    static const int shift[7][2] = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {-1, -1}, {1, -1}};
    for (const auto& s : shift) pxLine(x1 + s[0], y1 + s[1], x2 + s[0], y2 + s[1]);
    if (supports) {
        // 1 is a hinge at the start, 2 at the end, 3 at both. They sit 5 pixels inside the body
        // and are drawn after it, so that the line does not cross them.
        const int h = sec->hinges;
        if (h == 1 || h == 3) Draw_Hinge(int(qax + 5 * ux), int(qay + 5 * uy));
        if (h == 2 || h == 3) Draw_Hinge(int(qbx - 5 * ux), int(qby - 5 * uy));
    }
    pxFgc(keep);
}

void Draw_Frame_Section_Symbol(Model_Line* line, const Frame_Section* sec) {
    int ax, ay, bx, by;
    if (!sec || !Ends(line, &ax, &ay, &bx, &by)) return;
    Look_Up_Colours();
    Make_Pictures();
    // Puts the grid's centre pixel on the middle of the line: for a middle of 200 the grid covers
    // 189 to 211 and the frame closes at 212.
    const int x0 = (ax + bx) / 2 - 11, y0 = (ay + by) / 2 - 11;
    const int x1 = x0 + 23, y1 = y0 + 23;
    const Symbol s = Choose_Symbol(sec);
    const int keep = pxQFgc();
    pxFgc(s.background);
    pxRect(x0, y0, x1, y1);
    pxFgc(colours.black);
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    for (int k = 0; k < s.count; ++k) {
        pxFgc(s.colour[k]);
        // The mask ends one pixel before the frame's far edges, because it is 23 pixels wide and
        // the frame spans 24.
        pxMask(x0, y0, x1 - 1, y1 - 1, pictures.bits[s.picture[k]], 3);
    }
    pxFgc(keep);
}
