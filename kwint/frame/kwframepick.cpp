/*
 * Draws a strip of four choices from one bitmap and follows the mouse over it until the pointer
 * leaves or a choice is clicked. Pick_Material_Or_Source runs its own event loop: each pass turns
 * the mouse position into a segment, drops one that is not offered, and repaints frames and
 * caption when the segment changed. A click is written through the caller's pointers, then the
 * strip is redrawn for the values now held. Drawing and hit test share the Offsets table, so
 * picture and click areas move together.
 */
#include "kwint/frame/kwframepick.h"

#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

// Segments start 59 pixels apart and are 57 wide, which leaves a gap of two. Each Highlight entry
// is the matching offset plus 237, the place of the highlighted piece in the bitmap.
constexpr int Offsets[4] = {4, 63, 122, 181};
constexpr int Highlight[4] = {241, 300, 359, 418};
constexpr int Segment_Width = 57;

// The material strip is the top row; the source strips follow at 45 pixels each, kind 0 at 45 and
// kind 3 at 180.
int Row(int mode, int kind) { return mode == 0 ? 0 : 45 * (kind + 1); }

void Frame(int x0, int y0, int x1, int y1, int colour) {
    pxFgc(colour);
    pxLine(x0, y0, x1, y0), pxLine(x1, y0, x1, y1), pxLine(x1, y1, x0, y1), pxLine(x0, y1, x0, y0);
}

// Two nested rectangles one pixel apart round a segment.
void Draw_Double_Frame(int x1, int y1, int segment, int colour) {
    const int x = x1 + Offsets[segment];
    Frame(x - 1, y1 + 1, x + Segment_Width, y1 + 42, colour);
    Frame(x - 3, y1 - 1, x + Segment_Width + 2, y1 + 44, colour);
}

// Repaints all four frames, the unmarked ones in the background colour, which wipes an earlier
// hover frame. Hover wins over current.
void Segment_Frames(int x1, int y1, int current, int hover) {
    const int background = Nearest_RGB_Color(239, 247, 231);
    for (int k = 0; k < 4; ++k)
        Draw_Double_Frame(x1, y1, k, k == hover ? RED_CI : k == current ? Nearest_RGB_Color(0, 0, 0) : background);
}

} // namespace

const char* Picker_Caption(int mode, int value) {
    static const char* const kinds[4] = {"Holz gem\x84\xE1 EC5", "Stahl gem\x84\xE1 EC3", "Stahlbeton gem\x84\xE1 EC2",
                                         "sonstige Materialien ohne Normenbezug"};
    static const char* const sources[4] = {"normiertes Stahlbauprofil", "typisierter Querschnitt",
                                           "aus Q7-WOLP importierter Querschnitt",
                                           "allgemeiner Querschnitt (Kennwerte)"};
    if (value < 0 || value > 3) return "";
    return mode == 0 ? kinds[value] : sources[value];
}

int Picker_Segment_Offered(int mode, int kind, int segment) {
    if (segment < 0 || segment > 3) return 0;
    if (mode == 0) return 1;
    switch (kind) {
    case 1: return 1;
    case 0:
    case 2: return segment >= 1;
    default: return segment >= 2;
    }
}

// With x1 = 0, pixels 4 to 60 give segment 0, 61 and 62 give -1, and 63 gives 1.
int Picker_Segment_At(int x1, int x) {
    for (int k = 0; k < 4; ++k)
        if (x >= x1 + Offsets[k] && x < x1 + Offsets[k] + Segment_Width) return k;
    return -1;
}

// The result has to be a source that Picker_Segment_Offered accepts for the kind, so both change
// together.
int Source_For_Material(int kind, int source) {
    if ((kind == 0 || kind == 2) && source == 0) return 1;
    if (kind == 3 && (source == 0 || source == 1)) return 3;
    return source;
}

void Draw_Picker_Strip(int mode, int x1, int y1, int, int, int kind, int source) {
    const std::string file = Dlgkit_Picture("DUMA-Wolp.bmp");
    const int row = Row(mode, kind), value = mode == 0 ? kind : source;
    pxDrawPartialTransparentDIB(file.c_str(), 0, row, 238, row + 43, x1, y1, x1 + 238, y1 + 43, 201, -1, -1, -1, -1);
    // The highlighted piece goes over the plain strip; a value out of range leaves the strip
    // plain.
    if (value >= 0 && value < 4)
        pxDrawPartialTransparentDIB(file.c_str(), Highlight[value], row, Highlight[value] + 57, row + 43,
                                    x1 + Offsets[value] - 1, y1, x1 + Offsets[value] + 56, y1 + 43, 201, -1, -1, -1, -1);
    Segment_Frames(x1, y1, value, -1);
}

void Show_Picker_Caption(int x, int y, int mode, int value) {
    pxSFA(0);
    pxFgc(Nearest_RGB_Color(222, 222, 222));
    pxRect(x, y, x + 238, y + 14);
    pxSFnt(4096);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxText(x + 4, y + 11, Picker_Caption(mode, value), -1);
}

int Pick_Material_Or_Source(int mode, int x1, int y1, int x2, int y2, int* kind, int* source) {
    if (!kind || !source) return 0;
    // The start value -2 differs from every segment and from -1, so the first pass draws even
    // between segments.
    int hover = -2, chosen = 0;
    for (;;) {
        const int x = M_XPOS, y = M_YPOS;
        if (x < x1 || x > x2 || y < y1 || y > y2) break;
        int segment = Picker_Segment_At(x1, x);
        if (!Picker_Segment_Offered(mode, *kind, segment)) segment = -1;
        if (segment != hover) {
            Segment_Frames(x1, y1, mode == 0 ? *kind : *source, segment);
            Show_Picker_Caption(x1, y1 + 45, mode, segment >= 0 ? segment : mode == 0 ? *kind : *source);
            pxFlsh();
            hover = segment;
        }
        if (M_LEFT && segment >= 0) {
            if (mode == 0) {
                *kind = segment;
                *source = Source_For_Material(segment, *source);
            } else
                *source = segment;
            chosen = 1;
            // Waits for the button's release, so that the same press is not taken as a click on
            // whatever reads the mouse next.
            while (M_LEFT && Wait_For_Mouse_Event()) {
            }
            break;
        }
        if (!Wait_For_Mouse_Event()) break;
    }
    Draw_Picker_Strip(mode, x1, y1, x2, y2, *kind, *source);
    Show_Picker_Caption(x1, y1 + 45, mode, mode == 0 ? *kind : *source);
    pxFlsh();
    return chosen;
}
