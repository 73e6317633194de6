#include "talmurix/present/tlx_propsheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

void Sheet_Label(int x, int y, const char* text) {
    pxText(x, y, text, int(std::strlen(text)));
}

int Sheet_Switch(int x, int y, int action, bool on) {
    static const PSButtonImage blank = {10, 10, 0, nullptr};
    int h = Add_Single_Button_to_PS(x, y, action, 1, 1, &blank, 0);
    Change_Action_State_PS(h, on ? 1 : 0);
    return h;
}

bool Sheet_Switch_On(int handle) { return Action_State_of_Button_PS(handle) == 1; }

void Sheet_Field_Init(SheetField& f, int x, int y, int width, const char* format, double value,
                      int action) {
    f = {x, y, width, format, value, 0};
    f.action = action;
    f.area = Add_Escape_Area_to_PS(x, y, x + 8 * width + 16, y + 18, 0, action);
}

namespace {
constexpr int Step_Width = 13;  // the column of the two arrows right of a field
int Field_Right(const SheetField& f) { return f.x + 8 * f.width + 16; }
}  // namespace

void Sheet_Field_Draw(const SheetField& f, bool active) {
    Draw_Funny_Area_to_PS(2, f.x, f.y, Field_Right(f), f.y + 18, 1);
    char text[64];
    std::snprintf(text, sizeof text, f.format, f.value);
    const int ink = active ? -7 : -3;
    pxFgc(ink);
    pxText(f.x + 8, f.y + 14, text, int(std::strlen(text)));
    if (f.steps) Draw_Step_Arrows(Field_Right(f) + 1, f.y, Field_Right(f) + Step_Width, f.y + 18, ink);
    pxFgc(-7);
}

void Sheet_Field_Steps(SheetField& f, double lo, double step, double hi) {
    f.steps = true;
    f.lo = std::min(lo, hi), f.hi = std::max(lo, hi), f.step = step;
    // The arrows answer what the field answers.
    f.steps_area = Add_Escape_Area_to_PS(Field_Right(f) + 1, f.y, Field_Right(f) + Step_Width,
                                         f.y + 18, 0, f.action);
}

void Sheet_Edit_Field(SheetField& f) {
    if (f.steps && hitkey() == -1) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        const int mx = M_XPOS - dx, my = M_YPOS - dy;
        if (mx > Field_Right(f) && mx <= Field_Right(f) + Step_Width && my >= f.y &&
            my <= f.y + 18) {
            while (M_LEFT)
                if (!Get_Mouse_Event()) QRNSleep(5);
            f.value = Single_Step_Value(f.value, f.lo, f.step, f.hi, my <= f.y + 9 ? 1 : -1);
            Sheet_Field_Draw(f, true);
            return;
        }
    }
    Short_Edit_Float(f.x, f.y, f.format, &f.value);
    Sheet_Field_Draw(f, true);
}

void Sheet_Field_Activity(SheetField& f, bool active) {
    f.active = active;
    Change_Activity_PS(f.area, active ? 1 : -1);
    if (f.steps_area) Change_Activity_PS(f.steps_area, active ? 1 : -1);
    Sheet_Field_Draw(f, active);
}

void Sheet_Field_Show(SheetField& f, double value) {
    f.value = value;
    Sheet_Field_Draw(f, f.active);
}

int Sheet_List(int x, int y, int width, int lines, const char* const* entries, int n,
               int* selected) {
    int h = Add_Stringlist_to_PS(x, y, 0, 0, width, lines, n, selected);
    for (int i = 0; i < n; ++i) Fill_Stringlist_of_PS(h, -7, entries[i]);
    return h;
}

void Sheet_Choice_Init(SheetChoice& c, int x, int y, int width, const char* const* entries, int n,
                       int selected, int action) {
    c = {x, y, width, entries, n, selected, 0};
    c.area = Add_Escape_Area_to_PS(x, y, x + 8 * width + 20, y + 17, 0, action);
}

void Sheet_Choice_Draw(const SheetChoice& c) {
    if (c.activity == 0) return;
    Draw_Funny_Area_to_PS(2, c.x, c.y, c.x + 8 * c.width + 20, c.y + 17, 1);
    pxFgc(c.activity == 1 ? -7 : -3);
    if (c.selected >= 0 && c.selected < c.n)
        pxText(c.x + 4, c.y + 13, c.entries[c.selected], int(std::strlen(c.entries[c.selected])));
    // The small arrow of a list that opens.
    const int ax = c.x + 8 * c.width + 10, ay = c.y + 7;
    for (int k = 0; k < 4; ++k) pxLine(ax - 3 + k, ay + k, ax + 3 - k, ay + k);
    pxFgc(-7);
}

void Sheet_Choice_Activity(SheetChoice& c, int activity) {
    c.activity = activity;
    Change_Activity_PS(c.area, activity == 1 ? 1 : 0);
    Sheet_Choice_Draw(c);
}

bool Sheet_Choice_Pick(SheetChoice& c) {
    if (c.activity != 1) return false;
    // The press that opened the list ends first, so that the list waits for a new one.
    while (M_LEFT)
        if (!Get_Mouse_Event()) QRNSleep(5);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    int left = c.x + dx, top = c.y + 18 + dy;
    int right = left + 8 * c.width + 12, bottom = top + 13 * c.n + 8;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 0, nullptr, 1, 1)) return false;
    int chosen = c.selected;
    int list = Add_Stringlist_to_PS(left + 2, top + 2, 0, 0, c.width, c.n, c.n, &chosen);
    for (int i = 0; i < c.n; ++i) Fill_Stringlist_of_PS(list, -7, c.entries[i]);
    Set_ClickOutsideEvent_to_PS(-1);
    Set_Windows_Break_Button(-1);
    Activate_Prop_Sheet();
    bool picked = Edit_Prop_Sheet() == list && chosen >= 0 && chosen < c.n;
    Undefine_Prop_Sheet();
    if (picked) c.selected = chosen;
    Sheet_Choice_Draw(c);
    return picked;
}

void Sheet_Activity(int handle, bool active) { Change_Activity_PS(handle, active ? 1 : -1); }

void Sheet_Slider_Init(SheetSlider& s, int x0, int y0, int x1, int y1, double lo, double hi,
                       double value, int action) {
    s = {x0, y0, x1, y1, lo, hi, std::clamp(value, lo, hi), 0};
    s.area = Add_Escape_Area_to_PS(x0, y0 - 3, x1, y1 + 3, 0, action);
}

void Sheet_Slider_Draw(const SheetSlider& s) {
    Draw_Funny_Area_to_PS(2, s.x0, s.y0, s.x1, s.y1, 1);
    int k = s.x0 + int((s.value - s.lo) / (s.hi - s.lo) * (s.x1 - s.x0) + 0.5);
    Draw_Funny_Area_to_PS(1, std::max(s.x0, k - 3), s.y0 - 3, std::min(s.x1, k + 3), s.y1 + 3, 1);
}

void Sheet_Slider_From_Mouse(SheetSlider& s) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    for (;;) {
        const double t = double(M_XPOS - dx - s.x0) / double(s.x1 - s.x0);
        const double v = s.lo + std::clamp(t, 0.0, 1.0) * (s.hi - s.lo);
        if (v != s.value) {
            // The old knob goes: the panel under the slider is drawn anew.
            pxFgc(-1);
            pxRect(s.x0, s.y0 - 3, s.x1, s.y1 + 3);
            s.value = v;
            Sheet_Slider_Draw(s);
            pxFlsh();
        }
        if (!M_LEFT) break;
        if (!Get_Mouse_Event()) QRNSleep(5);
    }
}

namespace {
const unsigned char Up_Bits[5] = {0x10, 0x38, 0x7C, 0xFE, 0x00};
const unsigned char Down_Bits[5] = {0xFE, 0x7C, 0x38, 0x10, 0x00};
const PSButtonImage Up_Image = {8, 5, 1, Up_Bits};
const PSButtonImage Down_Image = {8, 5, 1, Down_Bits};
}  // namespace

int Sheet_Up_Button(int x, int y, int action) {
    return Add_Single_Button_to_PS(x, y, action, 1, 0, &Up_Image, 0);
}
int Sheet_Down_Button(int x, int y, int action) {
    return Add_Single_Button_to_PS(x, y, action, 1, 0, &Down_Image, 0);
}

void Sheet_Place(int& cx, int& cy, int hl, int hr, int hu, int hd, int& left, int& top,
                 int& right, int& bottom) {
    if (cx < 0) {
        cx = NPIXEL_X / 2;
        cy = NPIXEL_Y / 2;
    }
    left = cx - hl, right = cx + hr, top = cy - hu, bottom = cy + hd;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    cx = left + hl;
    cy = top + hu;
}

void Sheet_Place_Open(SheetPlace& p) {
    Sheet_Place(p.cx, p.cy, p.halfLeft, p.halfRight, p.halfUp, p.halfDown, p.left, p.top, p.right,
                p.bottom);
    p.dx = p.dy = 0;
}

void Sheet_Place_Track(SheetPlace& p) { Prop_Sheet_Displacement(&p.dx, &p.dy); }

void Sheet_Place_Close(SheetPlace& p) {
    p.cx = p.left + p.halfLeft + p.dx;
    p.cy = p.top + p.halfUp + p.dy;
    Undefine_Prop_Sheet();
}

void Sheet_Message(const char* line1, const char* line2) {
    Init_Message();
    Fill_Message(line1);
    Fill_Message(line2);
    Draw_Message();
}
