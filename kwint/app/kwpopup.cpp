/*
 * Draws menus of bitmap buttons and runs their mouse tracking until a button is chosen, a click
 * ends it or the mouse leaves. Track finds the button under the mouse and gives control to Hover,
 * which opens a submenu panel or a tooltip and calls Track again for the submenu; the chosen code
 * travels back up through both. Panel and tooltip each have one save slot for the screen beneath
 * them, so the old one is put back before the next is saved. Tracking draws only the buttons it
 * touches, so the menu itself must already be on the screen.
 */
#include "kwint/app/kwpopup.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "vemoextr/dialog/waitanim.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

uint32_t reference = 0;
int tooltip_saved = 0, panel_saved = 0; // saved screen rectangles (0: none)
int clear_first = 0;
constexpr int Tooltip_Font = 4096;
constexpr int Line_Height = 13; // the cell height of the tooltip's 8 x 13 font
constexpr int Tick_Ms = 100;    // the tracking loop's event record

// Looked up at the first call rather than at program start, then kept for the run.
int White() {
    static const int c = Nearest_RGB_Color(255, 255, 255);
    return c;
}
int Grey() {
    static const int c = Nearest_RGB_Color(158, 158, 158);
    return c;
}

bool Inside_Border(int x, int y, int x0, int y0, int x1, int y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// Both corners are inclusive: a button 20 wide at x = 100 covers 100 to 119.
void Item_Rect(const Popup_Menu* m, const Popup_Item& it, int r[4]) {
    r[0] = m->left + it.dx, r[1] = m->top + it.dy;
    r[2] = r[0] + it.width - 1, r[3] = r[1] + it.height - 1;
}

// The first enabled button whose rectangle holds the mouse strictly inside its border.
Popup_Item* Item_At(Popup_Menu* m, int x, int y) {
    for (int i = 0; i < m->count; ++i) {
        Popup_Item& it = m->items[i];
        int r[4];
        Item_Rect(m, it, r);
        // Disabled buttons are passed over, so a press on one counts in Track as a press beside
        // the buttons. The strict test also makes entering harder than leaving: of 100 to 119 only
        // 101 to 118 enters, while Hover holds on up to the border.
        if (it.enabled > 0 && x > r[0] && x < r[2] && y > r[1] && y < r[3]) return &it;
    }
    return nullptr;
}

// One mouse or timer event.
void Next_Event() {
    QRNMessage msg;
    InitQRNMessage(&msg, Tick_Ms);
    GetQRNMessage(0x40000022, &msg);
}

// Nobody there any more: a headless run's mouse events have ended.
bool Nobody() {
    return plat::Input_Mouse_Exhausted();
}

// The test for a headless run keeps this from waiting forever for a release that no longer comes.
void Await_Release() {
    while (M_LEFT && !Nobody()) Next_Event();
}

// Gives at least one line: null or empty text yields one empty line, and a trailing newline adds
// an empty last one.
void Lines(const char* text, std::vector<std::string>& out) {
    std::string t = text ? text : "";
    size_t at = 0;
    for (size_t nl; (nl = t.find('\n', at)) != std::string::npos; at = nl + 1)
        out.push_back(t.substr(at, nl - at));
    out.push_back(t.substr(at));
}

int Track(Popup_Menu* menu);

// The hover on one button (step 3 of the tracking); answers its result, with chosen set when
// the button itself was chosen.
int Hover(Popup_Menu* menu, Popup_Item* item, bool* chosen) {
    Draw_Popup_Item(menu->left, menu->top, item, menu, 2);
    int r[4];
    Item_Rect(menu, *item, r);
    int last_x = M_XPOS, last_y = M_YPOS;
    bool first = true, opened = false, sub_clicked = false, tip_shown = false;
    // A button already held on entry is no click; it must be released and pressed again over the
    // item.
    bool press_seen = M_LEFT != 0;
    int result = 0;
    Popup_Menu* sub = item->submenu;
    for (;;) {
        // One pixel further in than Track's own test, so Track does not return at once for a mouse
        // on the edge. A result of 0 means nothing was chosen there, and hovering goes on.
        if (opened && Inside_Border(M_XPOS, M_YPOS, sub->left + 1, sub->top + 1, sub->right - 1,
                                    sub->bottom - 1)) {
            result = Track(sub);
            if (result) break;
        }
        if (Nobody()) break;
        Next_Event();
        const bool outside = !Inside_Border(M_XPOS, M_YPOS, r[0], r[1], r[2], r[3]);
        if (!opened) {
            if (outside) break;
        } else if (!sub_clicked && outside) {
            // An unclicked submenu stays open while the mouse crosses from the button to the
            // panel. It closes when the mouse moves up, passes the panel's 7 pixel side margin or
            // is still outside when the timer runs out.
            const bool moved_up = M_YPOS < last_y;
            const bool beside = M_XPOS < sub->left - 7 || M_XPOS > sub->right + 7;
            if (moved_up || beside || Timer_Expired()) break;
        }
        if (sub && first) {
            Open_Popup_Panel(sub);
            opened = true;
            Set_Timer(1.0);
        }
        // Needs an event that finds the mouse where it was one round before, so the tooltip waits
        // for a resting mouse; it appears once per hover.
        if (!sub && !tip_shown && M_XPOS == last_x && M_YPOS == last_y) {
            Show_Popup_Tooltip(item);
            tip_shown = true;
        }
        if (M_LEFT && !press_seen) {
            press_seen = true;
            if (!sub) {
                result = item->code;
                *chosen = true;
                break;
            }
            if (!sub_clicked) {
                // The first click pins the panel, and leaving the button no longer closes it.
                // After that a press outside ends the hover with the mouse button still down,
                // which Track takes as the end of its menu too.
                sub_clicked = true;
                Await_Release();
                press_seen = false;
            } else if (outside) {
                break;
            }
        }
        if (!M_LEFT) press_seen = false;
        first = false;
        last_x = M_XPOS, last_y = M_YPOS;
    }
    if (opened)
        Open_Popup_Panel(nullptr);
    else
        Show_Popup_Tooltip(nullptr);
    // A chosen button keeps picture 4 until Track has seen the release and draws it normal again.
    Draw_Popup_Item(menu->left, menu->top, item, menu, *chosen ? 4 : 1);
    return result;
}

// Returns the chosen code, or 0 when the mouse leaves the menu or a press hits no button. The
// timer setting found on entry is put back at the end, so nested calls leave the outer one's
// intact.
int Track(Popup_Menu* menu) {
    const int previous = QRNSetTimer(1);
    int result = 0;
    Popup_Item* chosen_item = nullptr;
    bool ended = false;
    while (!ended && Inside_Border(M_XPOS, M_YPOS, menu->left, menu->top, menu->right,
                                   menu->bottom)) {
        if (Nobody()) break;
        Next_Event();
        Popup_Item* item = Item_At(menu, M_XPOS, M_YPOS);
        if (!item) {
            if (M_LEFT) {
                Await_Release();
                ended = true;
            }
            continue;
        }
        bool chosen = false;
        result = Hover(menu, item, &chosen);
        if (chosen) chosen_item = item;
        if (M_LEFT || result) {
            Await_Release();
            ended = true;
        }
    }
    // A press held while the mouse leaves the menu is used up here, so the caller does not see it.
    if (!ended) Await_Release();
    if (chosen_item) Draw_Popup_Item(menu->left, menu->top, chosen_item, menu, 1);
    QRNSetTimer(previous);
    return result;
}

} // namespace

uint32_t Ms_Between(uint32_t from, uint32_t to) {
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 gives
    // 32.
    return to - from;
}

uint32_t Elapsed_Ms(void) {
    return Ms_Between(reference, GetTickCount());
}

void Start_Ms_Clock(void) {
    reference = GetTickCount();
}

void Set_Popup_Clear(int on) {
    clear_first = on;
}

int Popup_Text_Width(const char* text, int length) {
    return pxQTxX(text, length);
}

void Draw_Popup_Item(int left, int top, const Popup_Item* item, const Popup_Menu* menu,
                     int mode) {
    // Picture 1 is normal, 2 hovered, 3 disabled and 4 pressed; a disabled item gets 3 whatever
    // the caller asks.
    if (item->enabled <= 0) mode = 3;
    if (mode < 1 || mode > 4) mode = 1;
    const int x = left + item->dx, y = top + item->dy;
    const int x1 = x + item->width - 1, y1 = y + item->height - 1;
    if (clear_first) {
        const int keep = pxQFgc();
        pxFgc(-1);
        pxRect(x, y, x1, y1);
        pxFgc(keep);
    }
    const int* p = item->picture[mode - 1];
    pxDrawPartialTransparentDIB(menu->bitmap, p[0], p[1], p[0] + item->width - 1,
                                p[1] + item->height - 1, x, y, x1, y1, 0, 0, 192, 192, 192);
}

void Draw_Popup_Menu(Popup_Menu* menu) {
    for (int i = 0; i < menu->count; ++i)
        Draw_Popup_Item(menu->left, menu->top, &menu->items[i], menu, 1);
}

int Open_Popup_Panel(Popup_Menu* menu) {
    if (panel_saved) Restore_Screen_Rectangle(panel_saved);
    panel_saved = 0;
    if (!menu) {
        pxFlsh();
        return 0;
    }
    // The frame reaches 7 pixels beyond the menu at the sides and 2 above and below; the saved
    // rectangle must cover all of it.
    const int x0 = menu->left - 7, x1 = menu->right + 7;
    const int y0 = menu->top - 2, y1 = menu->bottom + 2;
    panel_saved = Save_Screen_Rectangle(x0, y0, x1, y1);
    const int keep = pxQFgc();
    for (int k = 1; k <= 4; ++k) {
        // The panel unrolls in four steps: from 100 to 200 the bottom edge stands at 125, 150, 175
        // and 200. Each step's fill wipes the bottom line of the one before.
        const int bottom = y0 + (y1 - y0) * k / 4;
        pxFgc(-1);
        pxRect(x0, y0, x1, bottom);
        pxFgc(-15);
        pxLine(x0, bottom, x1, bottom);
        pxLine(x1, y0, x1, bottom);
        pxFgc(-3);
        pxLine(x0, y0, x1 - 1, y0);
        pxLine(x0, y0, x0, bottom - 1);
        pxFgc(-2);
        pxLine(x0 + 1, y0 + 1, x1 - 2, y0 + 1);
        pxFgc(Grey());
        pxLine(x1 - 1, y0 + 1, x1 - 1, bottom - 1);
        pxFlsh();
        QRNSleep(50);
    }
    pxFgc(keep);
    Draw_Popup_Menu(menu);
    pxFlsh();
    return 1;
}

void Popup_Tooltip_Box(const char* text, int mouse_x, int mouse_y, int* x0, int* y0, int* x1,
                       int* y1) {
    std::vector<std::string> lines;
    Lines(text, lines);
    // The widths must be measured in the font the tooltip is drawn with.
    Pop_RFont(Tooltip_Font);
    int widest = 0;
    for (const std::string& l : lines)
        widest = std::max(widest, Popup_Text_Width(l.c_str(), int(l.size())));
    Push_RFont();
    const int w = widest + 10, h = Line_Height * int(lines.size()) + 5;
    int x = mouse_x, y = mouse_y + 20;
    // Keeps 5 pixels free at the right: on an 800 wide screen a box of 60 at x = 750 moves to 735
    // and ends at 794.
    if (x + w - 1 > NPIXEL_X - 1 - 5) x = NPIXEL_X - 5 - w;
    if (y + h - 1 > NPIXEL_Y - 1 - 5) y = NPIXEL_Y - 5 - h;
    *x0 = x, *y0 = y, *x1 = x + w - 1, *y1 = y + h - 1;
}

void Show_Popup_Tooltip(const Popup_Item* item) {
    // The old box goes before the new area is saved, or its pixels would come back with the next
    // restore.
    if (tooltip_saved) Restore_Screen_Rectangle(tooltip_saved);
    tooltip_saved = 0;
    if (!item || !item->tooltip) {
        pxFlsh();
        return;
    }
    int x0, y0, x1, y1;
    Popup_Tooltip_Box(item->tooltip, M_XPOS, M_YPOS, &x0, &y0, &x1, &y1);
    tooltip_saved = Save_Screen_Rectangle(x0, y0, x1, y1);
    const int keep = pxQFgc();
    pxFgc(White());
    pxRect(x0, y0, x1, y1);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    std::vector<std::string> lines;
    Lines(item->tooltip, lines);
    Pop_RFont(Tooltip_Font);
    for (size_t i = 0; i < lines.size(); ++i)
        pxText(x0 + 5, y0 + int(i + 1) * Line_Height, lines[i].c_str(), int(lines[i].size()));
    Push_RFont();
    pxFgc(keep);
    pxFlsh();
}

int Track_Popup_Menu(Popup_Menu* menu) {
    return menu ? Track(menu) : 0;
}
