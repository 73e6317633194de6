// Counter sheet and wait box.
#include "vemoextr/dialog/countersheet.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/hints.h"
#include "vemoextr/grades/modeldraw.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// Shows progress in two independent ways: a sheet with up to five counters, each with a label,
// text and bar, and a wait box with one changing line. Open_Counter_Sheet clears the counters and
// creates the view area; after that the setters change one counter and Redraw paints the whole
// sheet again. Setters called without an open sheet still change the counters, but paint nothing,
// and the next opening overwrites what they stored. The wait box is built by its first text and
// stands until Close_Wait_Box.
int enabled = 1;
// Points to the caller's description, whose count, labels and styles are read on each redraw, so
// it must live until the sheet is closed. The maxima are copied at opening.
CounterSheetDesc* desc = nullptr;
struct Counter {
    int value = 0, maximum = 0;
    char text[100] = "";
};
Counter counters[5];
int bar_colour = 0, background = 0;
// The centre is kept between openings, so that a later sheet appears where the last one stood.
bool centre_known = false;
int centre_x = 0, centre_y = 0;
int area = -1;
int content_w = 0, content_h = 0, frame_w = 0, frame_h = 0;
int wait_shown = 0;

bool Slot_Ok(int slot) {
    return slot >= 0 && slot <= 4;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round_Half(double v) {
    return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

void Redraw() {
    if (!desc || !enabled || area < 0) return;
    Clear_View_Area(area);
    Begin_Dlgkit_Sheet(area);
    Set_View_Area_Colour(area, background);
    const int W = content_w;
    const int n = std::clamp(int(desc->count), 0, 5);
    for (int i = 0; i < n; ++i) {
        const Counter& c = counters[i];
        const int y = 30 + 47 * i;
        Set_Dlgkit_Highlight(c.maximum >= 1 ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
        Set_Dlgkit_Font(4096);
        Add_Label(20, y, desc->counters[i].label, nullptr);
        // A counter without a maximum gets a grey, empty bar and no numbers; this also keeps the
        // division below from meeting zero.
        if (c.maximum < 1) {
            Set_Dlgkit_Highlight(Nearest_RGB_Color(80, 80, 80));
            Model_Rectangle(20, y + 7, W - 40, y + 22);
            Set_Dlgkit_Fill(Nearest_RGB_Color(225, 225, 225));
            Model_Filled_Rectangle(22, y + 9, W - 42, y + 20);
            continue;
        }
        Set_Dlgkit_Font(4098);
        if (c.text[0]) Add_Aligned_Label((W - 60) / 2 + 20, y, c.text, 2, 4, nullptr);
        Set_Dlgkit_Font(0);
        char numbers[64];
        std::snprintf(numbers, sizeof numbers,
                      desc->counters[i].style == 1 ? "%d von maximal %d" : "%d von %d", c.value,
                      c.maximum);
        Add_Aligned_Label(W - 40, y, numbers, 2, 1, nullptr);
        Set_Dlgkit_Fill(Nearest_RGB_Color(255, 255, 225));
        Model_Filled_Rectangle(20, y + 7, W - 40, y + 22);
        Set_Dlgkit_Highlight(BLACK_CI);
        Model_Rectangle(20, y + 7, W - 40, y + 22);
        // With W = 400 and 3 of 8, the bar is 336 * 3 / 8 = 126 pixels long. A full one ends at
        // 358, two pixels inside the frame.
        const int L = Round_Half(double(W - 64) * c.value / c.maximum);
        // Each pass paints over the middle of the one before with another shade, so the order from
        // outside to inside matters.
        for (int k = 0; k <= 6; ++k) {
            Set_Dlgkit_Fill(k == 0 ? bar_colour : Shade_Colour(bar_colour, 10.0 * k));
            Model_Filled_Rectangle(22, y + 9 + k, L + 22, y + 20 - k);
        }
    }
    Set_View_Area_Activity(area, 1);
    Activate_View_Area(area);
}

// Prints nothing while hints are off. Longer texts are cut to 255 characters, and only_shown lets
// an update pass only when the box already stands.
void Format_And_Show(bool only_shown, const char* format, va_list ap) {
    if (!Hints_Enabled() || !format) return;
    if (only_shown && !wait_shown) return;
    char text[256];
    std::vsnprintf(text, sizeof text, format, ap);
    Show_Wait_Box(text);
}

} // namespace

extern "C" {

void Enable_Counter_Sheet(void) {
    enabled = 1;
}

void Disable_Counter_Sheet(void) {
    enabled = 0;
}

void Init_Counter_Sheet_Desc(CounterSheetDesc* d, int n) {
    if (!d) return;
    d->title[0] = d->second[0] = 0;
    // A width of -1 lies below the minimum, so opening raises it to 200.
    d->width = -1;
    d->count = n;
    for (int i = 0; i < std::clamp(n, 0, 5); ++i) {
        d->counters[i].label[0] = 0;
        d->counters[i].maximum = 0;
        d->counters[i].style = 0;
    }
}

void Open_Counter_Sheet(CounterSheetDesc* d) {
    if (!enabled || !d) return;
    desc = d;
    bar_colour = Nearest_RGB_Color(0, 88, 176);
    background = Nearest_RGB_Color(233, 240, 245);
    for (int i = 0; i < 5; ++i) {
        counters[i].text[0] = 0;
        counters[i].value = 0;
        counters[i].maximum = d->counters[i].maximum;
    }
    if (!centre_known) {
        centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
        centre_known = true;
    }
    const int noted = pxBuff(-1);
    pxBuff(noted);
    content_w = std::min(std::max(int(d->width), 200), NPIXEL_X - 44);
    // Two counters give 2 * 48 + 31 = 127, and the frame adds 42 for 169, unless the screen is too
    // low.
    content_h = std::min(48 * std::clamp(int(d->count), 0, 5) + 31, NPIXEL_Y - 87);
    frame_w = content_w + 14, frame_h = content_h + 42;
    int left = centre_x - frame_w / 2, top = centre_y - frame_h / 2;
    int right = left + frame_w - 1, bottom = top + frame_h - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    // The check may have changed the frame, so the centre is taken from the result. The same
    // halves are added as were subtracted, so an unchanged frame does not drift.
    centre_x = left + frame_w / 2, centre_y = top + frame_h / 2;
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 0, d->title, 40, 1)) {
        // Without a sheet, clearing desc makes later redraws and the closing call do nothing.
        desc = nullptr;
        return;
    }
    area = Init_View_Area(left + 14, top + 42, right - 14, bottom - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(noted);
}

int Counter_Sheet_Is_Open(void) {
    return desc && enabled ? 1 : 0;
}

void Set_Counter_Text(int slot, const char* text) {
    if (!Slot_Ok(slot) || !text) return;
    // The text goes through "%s", so percent signs in it are harmless; it is cut to 99 characters.
    std::snprintf(counters[slot].text, sizeof counters[slot].text, "%s", text);
    Redraw();
}

void Set_Counter_Max(int slot, int maximum) {
    if (!Slot_Ok(slot)) return;
    counters[slot].maximum = maximum;
    // A new maximum starts the count again from 0.
    counters[slot].value = 0;
    Redraw();
}

void Step_Counter(int slot) {
    if (!Slot_Ok(slot) || counters[slot].maximum <= 0) return;
    ++counters[slot].value;
    Redraw();
}

void Step_Counter_Text(int slot, const char* text) {
    if (!Slot_Ok(slot)) return;
    if (text) std::snprintf(counters[slot].text, sizeof counters[slot].text, "%s", text);
    // The text is kept even when the counter has no maximum, but it is not painted then. Otherwise
    // text and step share one redraw.
    if (counters[slot].maximum <= 0) return;
    ++counters[slot].value;
    Redraw();
}

void Set_Counter_Value(int slot, int value) {
    if (!Slot_Ok(slot) || counters[slot].maximum <= 0) return;
    counters[slot].value = value;
    Redraw();
}

int Get_Counter_Value(int slot) {
    if (slot > 4) return -1;
    return slot >= 0 ? counters[slot].value : -1;
}

void Reset_Counter(int slot) {
    if (!Slot_Ok(slot)) return;
    counters[slot].value = 0;
    // Greys the counter out and blocks stepping until Set_Counter_Max gives it a new maximum.
    counters[slot].maximum = -1;
    Redraw();
}

void Close_Counter_Sheet(void) {
    if (desc && enabled) {
        // The view area is closed before the sheet that holds it.
        Close_View_Area(area);
        Undefine_Prop_Sheet();
        area = -1;
    }
    desc = nullptr;
}

void Counter_Sheet_Geometry(int* w, int* h, int* fw, int* fh, int* view_area) {
    if (w) *w = content_w;
    if (h) *h = content_h;
    if (fw) *fw = frame_w;
    if (fh) *fh = frame_h;
    if (view_area) *view_area = area;
}

void Show_Wait_Box(const char* text) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // The box and its animation are set up only once; later calls just replace the text line.
    if (!wait_shown) {
        Init_Message();
        for (int i = 0; i < 6; ++i) Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_Wait_Animation(cx - 48, cy - 62);
    }
    pxFgc(GetQRNColor(-1));
    // Wipes the strip of the previous text, which would otherwise show beside a shorter new one.
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(4098);
    const char* t = text ? text : "";
    pxBTxt(cx, cy + 53, cx, cy + 53, t, int(std::strlen(t)), 210);
    pxFlsh();
    wait_shown = 1;
}

void Wait_Box_Printf(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    Format_And_Show(false, format, ap);
    va_end(ap);
}

void Update_Wait_Box(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    Format_And_Show(true, format, ap);
    va_end(ap);
}

int Wait_Box_Is_Shown(void) {
    return wait_shown;
}

void Close_Wait_Box(void) {
    // Closed whether or not the collector is enabled: a box left standing would keep its
    // animation thread drawing on the screen after the step has ended.
    if (!wait_shown) return;
    // The animation stops before the box is taken down, so that it cannot draw on the screen
    // underneath.
    Stop_Wait_Animation();
    Quit_Message();
    wait_shown = 0;
}
}
