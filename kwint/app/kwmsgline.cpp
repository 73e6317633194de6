#include "kwint/app/kwmsgline.h"

#include <algorithm>
#include <string>

#include "vemowin/gfx.h"

namespace {

std::string shown;    // the text drawn last
int drawn_width = 0;  // its width in pixels, with the control bytes
int right_margin = 0; // pixels kept free at the right end by Draw_Message_Line_Frame

constexpr int Small_Font = 2;

// Draws on the frame buffer over the whole screen, the caller's colour, view and buffer kept.
struct Full_Screen {
    int colour, v0, v1, v2, v3, buffer;
    Full_Screen() {
        colour = pxQFgc();
        pxQVwp(&v0, &v1, &v2, &v3);
        buffer = pxBuff(-1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    ~Full_Screen() {
        pxBuff(buffer);
        pxView(v0, v1, v2, v3);
        pxFgc(colour);
    }
};

int Base_Line() {
    return NPIXEL_Y - 9;
}

// The band the text takes: from the top of the cell to its bottom on the base line.
void Text_Band(int* top, int* bottom) {
    *top = Base_Line() - RFONT_HEIGHT + 3;
    *bottom = Base_Line() + 3;
}

void Erase() {
    if (drawn_width <= 0) return;
    int top, bottom;
    Pop_RFont(Small_Font);
    Text_Band(&top, &bottom);
    Push_RFont();
    pxFgc(BUTTON_CI);
    pxRect(Message_Line_Left, top, Message_Line_Left + drawn_width - 1, bottom);
    drawn_width = 0;
}

void Frame(int right) {
    const int x0 = Message_Line_Left - 7, y0 = NPIXEL_Y - 21, x1 = right, y1 = NPIXEL_Y - 4;
    pxFgc(BUTTON_CI);
    pxRect(x0, y0, x1, y1);
    // Sunken: dark above and left, light below and right.
    pxFgc(MENUE_SHAD_CI);
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y0, x0, y1);
    pxFgc(MENUE_SUN_CI);
    pxLine(x1, y0, x1, y1);
    pxLine(x0, y1, x1, y1);
}

} // namespace

void Show_Message_Line(const char* text) {
    if (!text) {
        Clear_Message_Line();
        return;
    }
    Full_Screen keep;
    Erase();
    Pop_RFont(Small_Font);
    int top, bottom;
    Text_Band(&top, &bottom);
    int x = Message_Line_Left;
    bool lit = false;
    std::string run; // text bytes drawn in one go
    auto flush = [&] {
        if (run.empty()) return;
        const int w = pxQTxX(run.c_str(), int(run.size()));
        if (lit) {
            pxFgc(MENUE_SUN_CI);
            pxRect(x, top, x + w - 1, bottom);
        }
        pxFgc(BLACK_CI);
        pxText(x, Base_Line(), run.c_str(), int(run.size()));
        x += w;
        run.clear();
    };
    for (const char* p = text; *p; ++p) {
        const unsigned char c = (unsigned char)*p;
        if (c >= 3) {
            run += char(c);
            continue;
        }
        flush();
        if (c == 1) lit = true;
        if (c == 2) lit = false;
        x += 2;
    }
    flush();
    Push_RFont();
    drawn_width = x - Message_Line_Left;
    shown = text;
    pxFlsh();
}

void Clear_Message_Line(void) {
    Full_Screen keep;
    Erase();
    shown.clear();
    pxFlsh();
}

void Reset_Message_Line(void) {
    Full_Screen keep;
    right_margin = 0;
    Frame(NPIXEL_X - 5);
    drawn_width = 0;
    shown.clear();
}

void Draw_Message_Line_Frame(int width) {
    Full_Screen keep;
    right_margin = std::max(0, width);
    pxFgc(MENUE_CI);
    pxRect(NPIXEL_X - 5 - right_margin, NPIXEL_Y - 21, NPIXEL_X - 5, NPIXEL_Y - 4);
    Frame(NPIXEL_X - 5 - right_margin);
    drawn_width = 0;
    shown.clear();
}

const char* Message_Line_Text(void) {
    return shown.c_str();
}
