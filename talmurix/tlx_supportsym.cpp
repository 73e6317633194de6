// Hinge and shear symbols on the screen.
#include "tlx_supportsym.h"

#include <cmath>

#include "vemowin/gfx.h"

namespace {

// Mask pictures, one character per pixel: the letter names the plane, '.' is not drawn.
const char* const Shear_Picture[11] = {
    "..ggggg.........", ".ggbbbgg........", ".gbgggbg..gggggg", ".gbgggbggggkkkkg",
    ".ggbbbbbgkkkgggg", ".ggggggbkkgggg..", "ggbbbbbbgkkkgggg", "gbgggbgggggkkkkg",
    "gbgggbg...gggggg", "ggbbbgg.........", ".ggggg..........",
};
// The figure fills 11 by 11 pixels around the hot spot (5, 5); the last row and column stay blank.
const char* const Hinge_Picture[12] = {
    "...kkkkk....", "..kmmmmmk...", ".kmlllllmk..", "kmllkkkllmk.", "kmlkwwwklmk.", "kmlkwwwklmk.",
    "kmlkwwwklmk.", "kmllkkkllmk.", ".kmlllllmk..", "..kmmmmmk...", "...kkkkk....", "............",
};

// Turns a letter picture into one bit plane per letter plus the record Draw_Color_Mask takes. That
// record points into this object's own arrays, so a Mask must not be copied: the copy would still
// refer to the first one's planes and colours.
struct Mask {
    unsigned char bits[5][2 * 12] = {};
    const unsigned char* planes[5];
    int colours[5] = {};
    ColorMask mask;
    bool coloured = false;

    Mask(const char* const* picture, int width, int height, const char* letters, int count,
         int hotX, int hotY) {
        for (int i = 0; i < count; ++i) planes[i] = bits[i];
        // The leftmost pixel is the highest bit of its byte: column 10 of row 2 sets 0x80 >> 2 =
        // 0x20 in byte 2 * 2 + 1 = 5. A '.' matches no letter and leaves every plane clear.
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                for (int i = 0; i < count; ++i)
                    if (picture[r][c] == letters[i]) bits[i][2 * r + c / 8] |= 0x80 >> (c % 8);
        mask = ColorMask{planes, colours, count, width, height, 2, hotX, hotY};
    }
};

Mask& Shear_Mask() {
    static Mask m(Shear_Picture, 16, 11, "bgk", 3, 8, 5);
    if (!m.coloured) {
        // The order must follow the letters "bgk" given above, as colours and planes share their
        // index.
        m.colours[0] = BLUE_CI, m.colours[1] = GetQRNColor(-6), m.colours[2] = BLACK_CI;
        m.coloured = true;
    }
    return m;
}

Mask& Hinge_Mask() {
    static Mask m(Hinge_Picture, 12, 12, "wlmdk", 5, 5, 5);
    if (!m.coloured) {
        const int c[5] = {WHITE_CI, LGREY_CI, MGREY_CI, DGREY_CI, BLACK_CI};
        for (int i = 0; i < 5; ++i) m.colours[i] = c[i];
        m.coloured = true;
    }
    return m;
}

// The point at distance d along the segment, truncated toward zero.
void Along(int x1, int y1, double dx, double dy, double length, double d, int& x, int& y) {
    x = int(x1 + d * dx / length), y = int(y1 + d * dy / length);
}

} // namespace

void Draw_Hinge_Mark(int x, int y, int kind) {
    Mask& m = Hinge_Mask();
    if (kind != 1) {
        Draw_Color_Mask(x, y, &m.mask);
        return;
    }
    // The mask is shared by all hinge marks, so the colours of the letters w and l are changed for
    // this one draw and put back after it; otherwise later plain marks would be highlighted too.
    m.colours[0] = RED_CI, m.colours[1] = YELLOW_CI;
    Draw_Color_Mask(x, y, &m.mask);
    m.colours[0] = WHITE_CI, m.colours[1] = LGREY_CI;
}

void Draw_Shear_Mark(int x, int y) { Draw_Color_Mask(x, y, &Shear_Mask().mask); }

void Draw_Hinge_Row(int x1, int y1, int x2, int y2, int count, const float* fractions, int kind) {
    if (count <= 0 || !fractions) return;
    double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    // Without a length there is no direction to divide by, so one mark stands for the row.
    if (length == 0) {
        Draw_Hinge_Mark(x1, y1, kind);
        return;
    }
    for (int i = 0; i < count; ++i) {
        double d = length * fractions[i];
        // On a segment of 100 pixels the fractions 0, 0.5 and 1 give the distances 8, 50 and 92.
        d = d < 8 ? 8 : std::fmin(d, length - 8);
        int x, y;
        Along(x1, y1, dx, dy, length, d, x, y);
        Draw_Hinge_Mark(x, y, kind);
    }
}

void Draw_Shear_Row(int x1, int y1, int x2, int y2) {
    double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (length == 0) return;
    const double spacing = 40;
    // t runs from 0 to 1 along the segment. A length of 100 gives t0 = 20 / 200 = 0.1 and dt =
    // 0.4, so marks at 10, 50 and 90 pixels. A length of 80 gives t0 = 0, which the next line
    // moves on to 0.5: one mark, at 40.
    double t0 = std::fmod(length, spacing) / (2 * length), dt = spacing / length;
    while (t0 <= 0) t0 += dt;
    for (double t = t0; t < 1; t += dt) {
        int x, y;
        // With 1 passed as the length, t acts as a fraction of the segment, not as pixels.
        Along(x1, y1, dx, dy, 1, t, x, y);
        Draw_Shear_Mark(x, y);
    }
}

void Draw_Offset_Dash_Line(int x1, int y1, int x2, int y2, int colour, int e) {
    double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (length == 0) return;
    int ox = int(-e * dy / length), oy = int(e * dx / length);
    pxFgc(colour);
    pxSLn(4);
    pxLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy);
    // Puts the line style back for later lines; the foreground colour stays as set here.
    pxSLn(0);
}
