// View-area creation, activation and scrolling on the property sheet.
#include "vemoextr/dialog/viewcreate.h"

#include <algorithm>
#include <cstdio>

#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewdraw.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {

// Ties the slots of the view-area table to the scrollable areas of the property sheet.
// Init_View_Area takes a free slot and creates its sheet area at once, while Reserve_View_Area
// holds a slot under handle 9999 until Create_Reserved_View_Area does the same. Content size and
// scroll position are kept in the slot, and Activate_View_Area hands both to the sheet, so it has
// to run after items are added or the stored position is changed. The sheet keeps its own
// position, which is read back into the slot before closing, clearing or scrolling by a distance.
bool keys_read = false;
int short_keys[4];

// A setting that is absent or does not start with a number leaves its entry as it was, which is 0
// after program start or View_Area_Forget_Short_Keys.
void Read_Short_Keys() {
    if (keys_read) return;
    // The result is dropped; the call makes the one-time colour lookup happen here.
    View_Area_Default_Colour();
    static const char* const names[4] = {"UseSheetBreakShortKey", "UseSheetOkShortKey",
                                         "UseSheetHelpShortKey", "UseSheetJumpShortKey"};
    for (int k = 0; k < 4; ++k) {
        char buffer[21] = "";
        int value = 0;
        if (QRNGetUserString(names[k], buffer, 21) && std::sscanf(buffer, "%d", &value) == 1)
            short_keys[k] = value;
    }
    // Set even when no setting was found, so missing ones are not looked up again for each new
    // area.
    keys_read = true;
}

// Answers the lowest free slot without marking it, so the caller has to set its handle before the
// next search. When all 20 are taken it prints a message and answers -1.
int Free_Slot() {
    for (int n = 0; n < VIEW_AREA_COUNT; ++n)
        if (View_Area_Slot(n)->handle < 0) return n;
    std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    std::fflush(stdout);
    return -1;
}

// The visible rectangle with the room of the sliders taken off, and the sheet's area.
void Create_On_Sheet(int n, ViewAreaSlot* s, int left, int top, int right, int bottom, int h,
                     int v) {
    s->left = left;
    s->top = top;
    // Each slider takes 17 pixels from the visible part: left 10 and right 210 with a vertical
    // slider store right 193, a visible width of 183.
    s->right = v ? right - 17 : right;
    s->bottom = h ? bottom - 17 : bottom;
    s->handle = Add_Scrollable_Area_to_PS(s->left, s->top, s->right, s->bottom, 1, 0, 10, 10,
                                          View_Area_Draw_Callback, n, 1);
    // 0 stands for no slider, which the activation and scroll functions test before they touch an
    // axis.
    s->vslider = 0;
    s->hslider = 0;
    if (v) {
        s->vslider = Add_VSlider_to_Scrollable_Area(s->handle, 5, 10, -1, 0);
        Set_VSlider_Speed(s->vslider, 0.1, 0);
    }
    if (h) {
        s->hslider = Add_HSlider_to_Scrollable_Area(s->handle, 5, 10, -1, 0);
        Set_HSlider_Speed(s->hslider, 0.1, 0);
    }
}

// The reserved mark 9999 is not a sheet handle and must not reach the sheet's functions.
bool Exists(const ViewAreaSlot* s) {
    return s->handle >= 0 && s->handle != 9999;
}

// Content size and stored position to the sheet, the accepted position back, the sliders
// active where the content is larger than the visible part.
void Hand_To_Sheet(ViewAreaSlot* s, bool activate_area) {
    // The size goes first; otherwise the position would meet the old content size.
    Resize_Origin_of_Scrollable_Area_PS(s->handle, s->content_w, s->content_h);
    Set_Scrollable_Area_PS(s->handle, s->scroll_x, s->scroll_y);
    Inquire_Scrollable_Area_PS(s->handle, &s->scroll_x, &s->scroll_y);
    // Content that fits exactly gets -1: height 300 in a view from 20 to 320 needs no scrolling.
    if (s->vslider)
        Change_Activity_PS(s->vslider, s->content_h > s->bottom - s->top ? 1 : -1);
    if (s->hslider)
        Change_Activity_PS(s->hslider, s->content_w > s->right - s->left ? 1 : -1);
    if (activate_area) Change_Activity_PS(s->handle, 1);
}

void Read_Back(ViewAreaSlot* s) {
    if (s->activity == 1 && Exists(s))
        Inquire_Scrollable_Area_PS(s->handle, &s->scroll_x, &s->scroll_y);
}

} // namespace

int View_Area_Short_Key(int which) {
    return which >= 0 && which < 4 ? short_keys[which] : 0;
}

// Zeroing matters because Read_Short_Keys does not overwrite entries whose setting is missing.
void View_Area_Forget_Short_Keys(void) {
    keys_read = false;
    for (int& k : short_keys)
        k = 0;
}

int Init_View_Area(int left, int top, int right, int bottom, int hslider, int vslider) {
    Read_Short_Keys();
    int n = Free_Slot();
    if (n < 0) return -1;
    ViewAreaSlot* s = View_Area_Slot(n);
    // Value-initialised, so the item list, stop flag and key targets of the slot's former use
    // become null; just the four hover edges are carried over.
    ViewAreaSlot fresh{};
    fresh.hover_left = s->hover_left;
    fresh.hover_top = s->hover_top;
    fresh.hover_right = s->hover_right;
    fresh.hover_bottom = s->hover_bottom;
    *s = fresh;
    s->background = View_Area_Default_Colour();
    s->frame = 1;
    s->activity = 1;
    Create_On_Sheet(n, s, left, top, right, bottom, hslider, vslider);
    return n;
}

int Reserve_View_Area(void) {
    int n = Free_Slot();
    if (n < 0) return -1;
    ViewAreaSlot* s = View_Area_Slot(n);
    // Not negative, so Free_Slot passes over the slot from here on.
    s->handle = 9999;
    s->background = View_Area_Default_Colour();
    s->content_w = s->content_h = 0;
    s->scroll_x = s->scroll_y = 0;
    s->first = s->last = nullptr;
    s->activity = 0;
    return n;
}

// Works once per reservation, since creation replaces the 9999. The slot is not cleared, so items
// added while it was reserved stay.
void Create_Reserved_View_Area(int n, int left, int top, int right, int bottom, int hslider,
                               int vslider) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s || s->handle != 9999) return;
    s->activity = 1;
    Create_On_Sheet(n, s, left, top, right, bottom, hslider, vslider);
}

void Close_View_Area(int n) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    Read_Back(s);
    Free_View_Area_Items(n);
    // Comes last because Read_Back still needs the handle. From here a draw callback for this slot
    // finds no used area and draws nothing.
    s->handle = -1;
}

void Close_All_View_Areas(void) {
    for (int n = 0; n < VIEW_AREA_COUNT; ++n)
        Close_View_Area(n);
}

// The slot and its sheet area stay in use, so new items can be added and shown with
// Activate_View_Area.
void Clear_View_Area(int n) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    Read_Back(s);
    Free_View_Area_Items(n);
}

void Activate_View_Area(int n) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s || !Exists(s)) return;
    Hand_To_Sheet(s, true);
}

void Reshape_View_Area(int n, int left, int top, int right, int bottom) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    Reshape_Scrollable_Area_PS(s->handle, left, top, right, bottom, 5, 10, 5, 10);
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // Stored without the sheet's displacement, which Get_View_Area_Origin adds again: left 150
    // with dx 50 is kept as 100.
    s->left = left - dx, s->top = top - dy, s->right = right - dx, s->bottom = bottom - dy;
}

// Takes fractions of the scrollable range: content height 500 in a view of 200 with fy 0.5 gives
// 150. A negative fraction leaves its axis alone, one above 1 counts as 1.
void Set_View_Area_Scroll(int n, double fx, double fy) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    if (s->hslider && fx >= 0)
        s->scroll_x = int(std::max(0, s->content_w - (s->right - s->left)) * std::min(fx, 1.0));
    if (s->vslider && fy >= 0)
        s->scroll_y = int(std::max(0, s->content_h - (s->bottom - s->top)) * std::min(fy, 1.0));
}

// Reverses Set_View_Area_Scroll from the stored position: 150 of a range of 300 gives 0.5. Content
// that fits gives 0, which also avoids a division by zero.
void Get_View_Area_Scroll(int n, double* fx, double* fy) {
    ViewAreaSlot* s = View_Area_Used(n);
    double x = 0, y = 0;
    if (s) {
        int rx = s->content_w - (s->right - s->left), ry = s->content_h - (s->bottom - s->top);
        if (s->hslider && rx > 0) x = double(s->scroll_x) / rx;
        if (s->vslider && ry > 0) y = double(s->scroll_y) / ry;
    }
    if (fx) *fx = x;
    if (fy) *fy = y;
}

void Scroll_View_Area_By(int n, int* dx, int* dy) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    Update_View_Area_Scroll(n);
    auto apply = [](int32_t& pos, int* d, int range) {
        if (!d) return;
        int want = pos + *d;
        int got = std::clamp(want, 0, std::max(0, range));
        *d -= want - got;
        pos = got;
    };
    if (s->hslider) apply(s->scroll_x, dx, s->content_w - (s->right - s->left));
    if (s->vslider) apply(s->scroll_y, dy, s->content_h - (s->bottom - s->top));
}

// Brings a content rectangle into view in ten steps, blocking for at least 300 ms. With a view of
// 200 by 100 at 0, 0 and content 600 by 500, the rectangle 50, 300 to 150, 340 leads to tx -50,
// clamped to 0, and ty 240.
void Scroll_View_Area_To(int n, int left, int top, int right, int bottom) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    int W = s->right - s->left, H = s->bottom - s->top;
    int sx = s->scroll_x, sy = s->scroll_y;
    int tx = std::max(left, 0), ty = std::max(top, 0);
    int b = std::min(bottom, s->content_h);
    bool skip_vertical = false;
    if (tx >= sx) {
        int r = std::min(right, s->content_w);
        bool narrow = r - tx < W;
        if (r <= sx + W) {
            if (ty < sy) {
                if (narrow)
                    tx = r - W;
                else
                    skip_vertical = true;
            } else {
                if (b <= sy + H) return; // the rectangle is visible
                if (narrow) tx = r - W;
            }
        } else if (narrow) {
            tx = r - W;
        }
    }
    // A rectangle that fits and starts at or below the view's top is aligned at its bottom; one
    // above or too tall is shown from its top.
    if (!skip_vertical && b - ty < H && ty >= sy) ty = b - H;
    tx = std::clamp(tx, 0, std::max(0, s->content_w - W));
    ty = std::clamp(ty, 0, std::max(0, s->content_h - H));
    for (int k = 1; k <= 10; ++k) {
        // Counted from the start position each time, so rounding does not add up and step 10 lands
        // exactly on the goal.
        s->scroll_x = sx + k * (tx - sx) / 10;
        s->scroll_y = sy + k * (ty - sy) / 10;
        if (Exists(s)) Hand_To_Sheet(s, true);
        QRNSleep(30);
    }
}

// Leaves x and y untouched when the area is not in use, so callers preset them.
void Inquire_View_Area(int n, int* x, int* y) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    Inquire_Scrollable_Area_PS(s->handle, x, y);
}

int View_Area_Content_Origin(int n, int* x, int* y) {
    const ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return 0;
    int dx = 0, dy = 0, sx = 0, sy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Inquire_View_Area(n, &sx, &sy);
    if (x) *x = s->left + dx - sx;
    if (y) *y = s->top + dy - sy;
    return 1;
}

void Update_View_Area_Scroll(int n) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s || !Exists(s)) return;
    Inquire_Scrollable_Area_PS(s->handle, &s->scroll_x, &s->scroll_y);
}

void Get_View_Area_Origin(int n, int* x, int* y) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x) *x = dx + s->left;
    if (y) *y = dy + s->top;
}

void Get_View_Area_Size(int n, int* width, int* height) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    if (width) *width = s->right - s->left;
    if (height) *height = s->bottom - s->top;
}

void Get_View_Area_Content_Size(int n, int* width, int* height) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    if (width) *width = s->content_w;
    if (height) *height = s->content_h;
}
