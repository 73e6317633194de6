// Button bars: faces copied from the bar's picture, the mouse tracked over the bar, tool tips
// and sub-bars that fold out in four steps.
#include "talmurix/app/tlx_buttonbar.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemoextr/dialog/waitanim.h"

namespace {

// Paints picture buttons and runs a blocking loop that follows the mouse over a bar until a button
// is chosen or the mouse leaves. The loop highlights the button under the mouse, then offers
// either a tool tip or a folded-out sub-bar, which it tracks by calling itself. Tip and panel have
// one saved screen each, shared by all bars, so showing a new one first puts back what the old one
// covered.
int clear_background = 1;
int tip_saved = 0;   // saved screen under the tool tip
int panel_saved = 0; // saved screen under the sub-bar panel
int white = -1, grey = -1;

void Colours() {
    // White doubles as the mark that both colours were looked up. Fold_Out uses grey without
    // calling this and relies on Run_Button_Bar having done so.
    if (white != -1) return;
    white = Nearest_RGB_Color(255, 255, 255);
    grey = Nearest_RGB_Color(158, 158, 158);
}

bool Inside_Bar(const Button_Bar* bar, int x, int y) {
    return x >= bar->x0 && x <= bar->x1 && y >= bar->y0 && y <= bar->y1;
}

bool Strictly_Inside(const Button_Bar* bar, const Bar_Button& b, int x, int y) {
    const int left = bar->x0 + b.offsetX, top = bar->y0 + b.offsetY;
    // The outermost pixels do not react: a button 20 wide at left 100 covers 100 to 119 but
    // answers only from 101 to 118.
    return left < x && x < left + b.width - 1 && top < y && y < top + b.height - 1;
}

// Nobody is there to move the mouse any more (headless: the script holds no mouse event).
bool Nobody_There() { return plat::Input_Mouse_Exhausted(); }

void Wait_Release() {
    QRNMessage msg;
    InitQRNMessage(&msg, 100);
    // Without the second test the loop could not end once no further mouse event can report the
    // release.
    while (M_LEFT && !Nobody_There())
        GetQRNMessage(QRN_EV_TIMEOUT | QRN_EV_LEFT_UP | QRN_EV_MOUSE_MOVE, &msg);
}

void Restore(int& saved) {
    if (saved) Restore_Screen_Rectangle(saved);
    // Zero means nothing is saved, so a second call does nothing and an old screen is not put back
    // twice.
    saved = 0;
}

std::vector<std::string> Lines(const char* text) {
    std::vector<std::string> lines;
    std::string t = text ? text : "";
    size_t at = 0;
    // A null or empty text gives one empty line, and "a\n" gives two, so a tip box is at least one
    // line high.
    for (;;) {
        const size_t nl = t.find('\n', at);
        lines.push_back(t.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
        if (nl == std::string::npos) break;
        at = nl + 1;
    }
    return lines;
}

// The sub-bar's panel: its rectangle grown by 7 pixels sideways and 2 up and down.
void Fold_Out(Button_Bar* sub) {
    const int x0 = sub->x0 - 7, y0 = sub->y0 - 2, x1 = sub->x1 + 7, y1 = sub->y1 + 2;
    Restore(panel_saved);
    panel_saved = Save_Screen_Rectangle(x0, y0, x1, y1);
    const int h = y1 - y0;
    for (int i = 1; i <= 4; ++i) {
        // Multiplying before dividing makes the last step land exactly on y1: for y0 100 and y1
        // 140 the bottoms are 110, 120, 130 and 140.
        const int bottom = y0 + (h * i) / 4;
        pxFgc(GetQRNColor(-1));
        pxRect(x0, y0, x1, bottom);
        pxFgc(GetQRNColor(-15));
        pxLine(x0, bottom, x1, bottom);
        pxFgc(GetQRNColor(-3));
        pxLine(x1, y0, x1, bottom);
        pxFgc(GetQRNColor(-2));
        pxLine(x0, y0, x0, bottom);
        pxFgc(grey);
        pxLine(x0, y0 + 1, x1, y0 + 1);
        pxLine(x0, y0 + 2, x1, y0 + 2);
        pxFlsh();
        plat::Script_Wait(50);
    }
    Draw_Button_Bar(sub);
}

} // namespace

void Set_Bar_Clear_Background(int flag) { clear_background = flag; }

void Draw_Bar_Button(int barX, int barY, const Bar_Button* b, const Button_Bar* bar, int look) {
    if (!b || !bar) return;
    int sx = b->normalX, sy = b->normalY;
    if (b->enabled <= 0 || look == 3)
        sx = b->disabledX, sy = b->disabledY;
    else if (look == 4)
        sx = b->pressedX, sy = b->pressedY;
    else if (look == 2)
        sx = b->highX, sy = b->highY;
    const int x = barX + b->offsetX, y = barY + b->offsetY;
    // The picture is drawn with transparency, so without this fill parts of the previous face
    // could show through.
    if (clear_background) {
        pxFgc(GetQRNColor(-1));
        pxRect(x, y, x + b->width - 1, y + b->height - 1);
    }
    if (bar->picture)
        pxDrawPartialTransparentDIB(bar->picture, sx, sy, sx + b->width - 1, sy + b->height - 1, x,
                                    y, x + b->width - 1, y + b->height - 1, 201, -1, 192, 192, 192);
}

void Draw_Bar_Button_Normal(int barX, int barY, const Bar_Button* b, const Button_Bar* bar) {
    Draw_Bar_Button(barX, barY, b, bar, 1);
}

void Draw_Button_Bar(const Button_Bar* bar) {
    if (!bar) return;
    for (int i = 0; i < bar->count; ++i)
        Draw_Bar_Button_Normal(bar->x0, bar->y0, &bar->buttons[i], bar);
}

void Bar_Tool_Tip_Box(const char* text, int x, int y, int* x0, int* y0, int* x1, int* y1) {
    const std::vector<std::string> lines = Lines(text);
    Pop_RFont(0x1000);
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, pxQTxX(l.c_str(), int(l.size())));
    Push_RFont();
    int bx0 = x, by0 = y + 20, bx1 = x + widest + 10,
        by1 = y + 20 + 5 + int(lines.size()) * RFONT_HEIGHT;
    // Both edges move by the same amount, so the width is kept: on a screen 1000 wide a right edge
    // of 1010 becomes 995 and the left edge moves 15 to the left.
    if (bx1 >= NPIXEL_X - 4) {
        bx0 -= bx1 - (NPIXEL_X - 5);
        bx1 = NPIXEL_X - 5;
    }
    if (by1 >= NPIXEL_Y - 4) {
        by0 -= by1 - (NPIXEL_Y - 5);
        by1 = NPIXEL_Y - 5;
    }
    *x0 = bx0, *y0 = by0, *x1 = bx1, *y1 = by1;
}

void Show_Bar_Tool_Tip(const char* text, int x, int y) {
    Colours();
    int x0, y0, x1, y1;
    Bar_Tool_Tip_Box(text, x, y, &x0, &y0, &x1, &y1);
    // The old tip must go before the new area is saved; otherwise its pixels would be saved as
    // background and come back later.
    Restore(tip_saved);
    tip_saved = Save_Screen_Rectangle(x0, y0, x1, y1);
    const int keep = pxQFgc();
    pxFgc(white);
    pxRect(x0, y0, x1, y1);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    Pop_RFont(0x1000);
    // Counting from 1 puts the last line at y1 - 5, since the box is 5 pixels higher than its
    // lines together.
    int k = 1;
    for (const std::string& l : Lines(text)) pxText(x0 + 5, y0 + k++ * RFONT_HEIGHT, l.c_str(), -1);
    Push_RFont();
    pxFgc(keep);
    pxFlsh();
}

void Hide_Bar_Tool_Tip() {
    Restore(tip_saved);
    pxFlsh();
}

uint32_t Run_Button_Bar(Button_Bar* bar) {
    if (!bar) return 0;
    Colours();
    uint32_t result = 0;
    QRNMessage msg;
    InitQRNMessage(&msg, 100);
    const int mask = QRN_EV_TIMEOUT | QRN_EV_LEFT_UP | QRN_EV_LEFT_DOWN | QRN_EV_MOUSE_MOVE;
    for (;;) {
        // The position is tested before waiting for an event, so a call with the mouse already
        // outside answers 0 as soon as the left button is up.
        if (!Inside_Bar(bar, M_XPOS, M_YPOS)) {
            Wait_Release();
            break;
        }
        if (Nobody_There()) break;
        GetQRNMessage(mask, &msg);
        Bar_Button* b = nullptr;
        // Where buttons overlap, the first enabled one in the array wins.
        for (int i = 0; i < bar->count && !b; ++i)
            if (bar->buttons[i].enabled > 0 &&
                Strictly_Inside(bar, bar->buttons[i], M_XPOS, M_YPOS))
                b = &bar->buttons[i];
        if (!b) {
            // Over a gap or a disabled button the loop keeps waiting, but a press there ends the
            // tracking with 0.
            if (!M_LEFT) continue;
            Wait_Release();
            break;
        }
        // Hover.
        Draw_Bar_Button(bar->x0, bar->y0, b, bar, 2);
        pxFlsh();
        bool clicked = false, tipShown = false, subShown = false, pinned = false;
        int lastX = M_XPOS, lastY = M_YPOS;
        // Kept as the height of entry, so that leaving upwards can later be told from moving down
        // towards the sub-bar.
        const int enterY = M_YPOS;
        Button_Bar* sub = b->subBar;
        bool first = true;
        for (;;) {
            if (sub && !subShown) {
                Fold_Out(sub);
                subShown = true;
                Set_Timer(1.0);
            }
            // The event that found the button counts first (a press on it is a click).
            if (!first) {
                if (Nobody_There()) break;
                GetQRNMessage(mask, &msg);
            }
            const bool on = Strictly_Inside(bar, *b, M_XPOS, M_YPOS);
            const bool wasFirst = first;
            first = false;
            if (!sub) {
                // The tip appears only when a later event finds the mouse where it was, as a
                // timeout does; any movement just updates the last position.
                if (!wasFirst && M_XPOS == lastX && M_YPOS == lastY && !tipShown && b->text) {
                    Show_Bar_Tool_Tip(b->text, M_XPOS, M_YPOS);
                    tipShown = true;
                }
                lastX = M_XPOS, lastY = M_YPOS;
                if (M_LEFT && on) {
                    // A button whose code is 0 still ends the tracking, but the caller cannot tell
                    // this from leaving the bar.
                    result = b->code;
                    clicked = true;
                    break;
                }
                if (!on) break;
                continue;
            }
            // A button with a sub-bar.
            const bool inSub = M_XPOS > sub->x0 && M_XPOS < sub->x1 && M_YPOS > sub->y0 &&
                               M_YPOS < sub->y1;
            if (inSub) {
                // The nested run returns 0 when the mouse leaves the sub-bar without a choice;
                // this loop then goes on and judges the new position itself.
                const uint32_t code = Run_Button_Bar(sub);
                if (code) {
                    result = code;
                    break;
                }
                continue;
            }
            if (M_LEFT) {
                if (on) {
                    // A click on the button pins the panel: leaving or the timer no longer closes
                    // it, but a press outside both button and panel does.
                    pinned = true;
                    Wait_Release();
                    continue;
                }
                if (pinned) break;
            }
            if (!pinned) {
                const bool above = !on && M_YPOS < enterY;
                // The 7 matches the growth in Fold_Out: with a sub-bar from 100 to 200, an
                // unpinned panel closes left of 93 or right of 207 once the mouse is off the
                // button. Leaving downwards between these edges keeps it open until the timer
                // expires, which gives time to reach the sub-bar.
                const bool sideways = M_XPOS < sub->x0 - 7 || M_XPOS > sub->x1 + 7;
                if ((!on && (above || sideways)) || Timer_Expired()) break;
            }
        }
        // End of the hover.
        Restore(tip_saved);
        Restore(panel_saved);
        Draw_Bar_Button(bar->x0, bar->y0, b, bar, clicked ? 4 : 1);
        pxFlsh();
        // A clicked button keeps its pressed face until the mouse button is up and only then turns
        // normal. A press that led to no click also ends the tracking here.
        if (M_LEFT || clicked) {
            Wait_Release();
            if (clicked) Draw_Bar_Button_Normal(bar->x0, bar->y0, b, bar);
            pxFlsh();
            break;
        }
        // A code chosen in a sub-bar arrives without the clicked flag, so it needs its own way out
        // of the loop.
        if (result) break;
        if (Nobody_There()) break;
    }
    return result;
}
