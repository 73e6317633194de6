/*
 * Opens, runs and closes small sheets and checks what is typed into them. Open_Sheet_At turns a
 * remembered centre into a frame, and Keep_Sheet_Place turns the frame the user moved back into a
 * centre. Area sheets build on this pair: Open_Area_Sheet, Run_Area_Sheet and Close_Area_Sheet are
 * meant to follow one another with the same corner, size and area. The wait loops take their codes
 * from Next_Sheet_Code, so that they end when scripted input runs out.
 */
#include "kwint/app/kwsheet.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "kwint/app/kwdrawq.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {
const unsigned char check_bits[] = {0x00, 0x00, 0x00, 0x20, 0x00, 0x60, 0x00, 0xC0,
                                    0x41, 0x80, 0x63, 0x00, 0x36, 0x00, 0x1C, 0x00,
                                    0x08, 0x00, 0x00, 0x00, 0x00, 0x00};
const unsigned char dot_bits[] = {0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x1F, 0x00,
                                  0x1F, 0x00, 0x1F, 0x00, 0x0E, 0x00, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const unsigned char blank_bits[22] = {};
const PSButtonImage check_picture{11, 11, 2, check_bits};
const PSButtonImage dot_picture{11, 11, 2, dot_bits};
// Mark buttons are built with this empty face, and the check or dot is added as a separate mark.
const PSButtonImage blank_face{11, 11, 2, blank_bits};
} // namespace

int Add_Mark_Button(int x, int y, int action, int on, const PSButtonImage* mark, int activity) {
    const int b = Add_Single_Button_to_PS(x, y, action, activity, 1, &blank_face, 0);
    Set_Mark_Button(b, mark, on);
    return b;
}

void Set_Mark_Button(int handle, const PSButtonImage* mark, int on) {
    // Lets Add_Mark_Button pass its handle on unchecked.
    if (!handle) return;
    Set_Button_Mark_PS(handle, mark, Nearest_RGB_Color(0, 0, 0));
    Change_Action_State_PS(handle, on ? 1 : 0);
}

int Open_Sheet_At(Sheet_Place& place, int width, int height, const char* title, int actions,
                  int* x0, int* y0, int first_x, int first_y) {
    // Only a negative cx marks a place as unused. The first point is stored even if defining the
    // sheet then fails, so it is not asked for again.
    if (place.cx < 0) {
        place.cx = first_x >= 0 ? first_x : NPIXEL_X / 2;
        place.cy = first_y >= 0 ? first_y : NPIXEL_Y / 2;
    }
    // The right and lower edges are derived from the left and upper ones, so an odd size keeps its
    // full extent: centre 150 and width 225 give 38 to 263. The frame check may move the edges,
    // which is why the corner is handed out only after it.
    int l = place.cx - width / 2, t = place.cy - height / 2, r = l + width, b = t + height;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    *x0 = l, *y0 = t;
    return Define_Prop_Sheet(l, t, r, b, 1, 1, title, actions, 1);
}

void Keep_Sheet_Place(Sheet_Place& place, int x0, int y0, int width, int height) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // Uses the same integer halves as Open_Sheet_At, so an unmoved sheet gets its centre back
    // exactly (38 + 112 = 150) and does not creep from one opening to the next. The displacement
    // can only be asked while the sheet exists.
    place.cx = x0 + dx + width / 2;
    place.cy = y0 + dy + height / 2;
}

int Next_Sheet_Code(int cancel) {
    const int code = Edit_Prop_Sheet();
    // A code of 0 alone is no cancel; it is returned, and the callers' loops wait again.
    return code == 0 && plat::Input_Exhausted() ? cancel : code;
}

const PSButtonImage* Check_Mark_Picture(void) {
    return &check_picture;
}

const PSButtonImage* Radio_Dot_Picture(void) {
    return &dot_picture;
}

int Open_Area_Sheet(Sheet_Place& place, int width, int height, const char* title, const char* help,
                    int sliders, int* x0, int* y0) {
    if (!Open_Sheet_At(place, width, height, title, 10, x0, y0)) return -2;
    const int x1 = *x0 + width, y1 = *y0 + height;
    Set_Windows_Break_Button(Area_Sheet_Cancel);
    Add_Single_Button_to_PS(*x0 + 10, y1 - 30, Area_Sheet_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(*x0 + width / 2 - 10, y1 - 30, help);
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, Area_Sheet_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    // The area leaves 10 pixels at each side, 36 above and 40 below for the buttons: a sheet of
    // 300 x 200 has an area of 280 x 124. The escape area covers the same rectangle, which is how
    // a click there becomes Area_Sheet_Event.
    const int ax0 = *x0 + 10, ay0 = *y0 + 36, ax1 = x1 - 10, ay1 = y1 - 40;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Area_Sheet_Event);
    return Init_View_Area(ax0, ay0, ax1, ay1, sliders, sliders);
}

void Close_Area_Sheet(Sheet_Place& place, int x0, int y0, int width, int height, int area) {
    Keep_Sheet_Place(place, x0, y0, width, height);
    // Area -1 means that the sheet ran without one, so only the sheet is closed.
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
}

int Run_Area_Sheet(int n, const std::function<void()>& fill, const std::function<void()>& changed,
                   const std::function<bool()>& confirm) {
    // Without an area fill is not called, yet the sheet still runs with OK and cancel.
    if (n >= 0) fill();
    Activate_Prop_Sheet();
    if (n >= 0) Activate_View_Area(n);
    for (;;) {
        const int code = Next_Sheet_Code(Area_Sheet_Cancel);
        if (code == Area_Sheet_Cancel) return code;
        if (code == Area_Sheet_Ok) {
            // An empty confirm accepts at once; one that answers false keeps the sheet open for
            // further editing.
            if (!confirm || confirm()) return code;
            continue;
        }
        if (code != Area_Sheet_Event || n < 0 || !Run_View_Area(n)) continue;
        // changed runs before fill, so whatever it corrects is already shown when the area is
        // filled again.
        if (changed) changed();
        fill();
        Activate_View_Area(n);
    }
}

namespace {
void Bold_Line(int x, int y, const char* text, int bold) {
    Pop_RFont(0);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxText(x, y, text, -1);
    if (bold) pxText(x + 1, y, text, -1);
    Push_RFont();
}
} // namespace

int Select_Groups_At_Pointer(const Group_Choice& choice, int* mask) {
    // The pointer is read once, so that frame and animation start from the same point even if the
    // mouse moves on.
    const int mx = M_XPOS, my = M_YPOS;
    int l = mx - choice.left, t = my - choice.above, r = mx + choice.right,
        b = my + choice.below;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    // Must follow the frame check, as the animation ends on the corrected frame.
    Zoom_Rect_Animation(mx, my, mx, my, l, t, r, b);
    if (!Define_Prop_Sheet(l, t, r, b, 1, 1, "Auswahl", 2, 1)) return 0;
    Set_Windows_Break_Button(2);
    const int field_bottom = b - 36;
    Draw_Funny_Area_to_PS(2, l + 6, t + 26, r - 6, field_bottom, 0);
    std::vector<int> checks;
    for (int k = 0; k < choice.count; ++k) {
        // Codes from 10 upward keep the check boxes apart from OK (1) and cancel (2); the wait
        // loop ignores them.
        const int h = Add_Mark_Button(l + 14, t + 80 + 22 * k, 10 + k, 0, Check_Mark_Picture());
        Change_Action_State_PS(h, 1);
        Add_Connected_Text_to_Button_of_PS(h, choice.groups[k].text);
        checks.push_back(h);
    }
    Add_Single_Button_to_PS(l + 10, b - 30, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(r - 35, b - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int keep = pxQFgc();
    pxFgc(Nearest_RGB_Color(176, 255, 216));
    pxRect(l + dx + 8, t + dy + 28, r + dx - 8, t + dy + 72);
    for (int k = 0; k < 3; ++k)
        if (choice.lines[k]) Bold_Line(l + dx + 12, t + dy + 42 + 13 * k, choice.lines[k], k == 0);
    pxFgc(keep);
    pxFlsh();
    int code = 0;
    do
        code = Next_Sheet_Code(2);
    while (code != 1 && code != 2);
    int got = 0;
    // The ticks live only in the buttons, so they are read before the sheet is undefined. Ticked
    // groups with bits 1 and 4 give 5; OK with nothing ticked still answers 1, with a mask of 0.
    for (int k = 0; k < choice.count; ++k)
        if (Action_State_of_Button_PS(checks[size_t(k)])) got |= choice.groups[k].bit;
    Undefine_Prop_Sheet();
    if (code != 1) return 0;
    *mask = got;
    return 1;
}

int Name_Field_Refused(const char* name, int length) {
    for (int k = 0; k < length && name[k]; ++k) {
        // Where plain char is signed, 0xAE would compare as a negative number and never match,
        // hence the conversion.
        const unsigned char c = static_cast<unsigned char>(name[k]);
        if (c != 0xAE && c != 0xAF) continue;
        Init_Message();
        Fill_Message("Die Bezeichnung darf die Zeichen");
        Fill_Message("\xAE und \xAF nicht enthalten!");
        Draw_Message();
        return 1;
    }
    return 0;
}

void Faces_From_Picture(const char* picture, int pitch, int w, int h, const Picture_Face* faces,
                        int count) {
    const std::string file = Dlgkit_Picture(picture);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The faces are taken from what the screen shows: drawn into the frame buffer, unclipped.
    const int buffer = pxBuff(-1);
    Push_Viewport(Viewport_Screen);
    for (int k = 0; k < count; ++k) {
        const Picture_Face& f = faces[k];
        // The displacement applies to the screen position only; the cell is found from the slot,
        // so slot 2 at a pitch of 36 starts at x = 72.
        const int x = f.x + dx, y = f.y + dy, sx = f.slot * pitch;
        Change_Activity_PS(f.handle, 1); // the face taken unveiled
        const bool drawn = pxDrawPartialTransparentDIB(file.c_str(), sx, 0, sx + w - 1, h - 1, x, y,
                                                       x + w - 1, y + h - 1, 201, -1, 192, 192, 192) == 0;
        if (drawn) Snap_Colored_Layout_of_Single_Button(f.handle);
        // Set also after a failed drawing, so the button is not left active by the step above.
        Change_Activity_PS(f.handle, f.activity);
        if (!drawn) break; // no picture: the plain faces stay
    }
    Pop_Viewport();
    pxBuff(buffer);
    pxFlsh();
}

double Value_In_Range(const char* field, double value, double lo, double hi, const char* unit) {
    if (value >= lo && value <= hi) return value;
    // A NaN fails both comparisons of the range test and comes out as hi.
    const double taken = value < lo ? lo : hi;
    // Numbers as the user reads them: the decimal comma, no trailing zeros.
    auto shown = [](double v) {
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", v);
        std::string s(t);
        // The decimal point stops the stripping, so 12.500 becomes "12.5" and 100.000 becomes
        // "100." without losing its own zeros; the bare point goes next.
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        std::replace(s.begin(), s.end(), '.', ',');
        return s;
    };
    const std::string u = unit && *unit ? std::string(" ") + unit : std::string();
    Init_Message();
    Set_Message_Title("Hinweis 1424");
    Fill_Message(("Das Feld \"" + std::string(field ? field : "") + "\" nimmt Werte von " + shown(lo) + " bis " +
                  shown(hi) + u + ":")
                     .c_str());
    Fill_Message(("der eingegebene Wert " + shown(value) + " wird zu " + shown(taken) + u + ".").c_str());
    Draw_Message();
    return taken;
}

// With a range of 0 to 10, typing 12 shows the box once and stores 10 in both value and seen, so
// the next event passes silently. If the upper bound drops to 8 meanwhile, the unchanged 10
// becomes 8 without a box. lo must not exceed hi, as std::clamp requires.
double Held_In_Range(const char* field, double value, double* seen, double lo, double hi,
                     const char* unit) {
    *seen = value != *seen ? Value_In_Range(field, value, lo, hi, unit) : std::clamp(value, lo, hi);
    return *seen;
}
