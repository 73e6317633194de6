// Sheet engine, bar-area sheet and framed label.
#include "vemoextr/dialog/sheetengine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/hints.h"
#include "numtools.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "sketch.h"
#include "vemoextr/dialog/tablerows.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemogrft/widgets.h"

namespace {

// The state of one open sheet. It lives on the stack of Run_Dlgkit_Sheet, which hands out its
// address and those of its displacement, so every such reference must be withdrawn before that
// function returns.
struct Run {
    SheetDef* sheet;
    SheetPage* pages;
    int page = 0;
    int view_area = -1;
    int escape = 0;
    int table = -1;
    bool table_on = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int disp_x = 0, disp_y = 0;
};

// Nested sheets in opening order; the last entry is the innermost one.
std::vector<Run*> runs;
bool hover_installed = false;
bool focus_mouse = true;
// The centre outlives a sheet and takes up its displacement, so the next sheet opens where the
// user moved the last one.
bool centre_known = false;
int centre_x = 0, centre_y = 0;

bool bar_centre_known = false;
int bar_cx = 0, bar_cy = 0;
// The bar counts are kept between calls and are edited in place by the bar-area sheet, so they
// also survive a cancel.
double bar_counts[9] = {};

void Screen_Centre(bool& known, int& x, int& y) {
    if (known) return;
    x = NPIXEL_X / 2, y = NPIXEL_Y / 2;
    known = true;
}

void Build_Page(Run& r, bool& restore_scroll) {
    SheetPage& p = r.pages[0];
    // The content callback may ask for a redraw while it builds, for instance after changing a
    // value already placed. One repeat is granted; a request made in the second pass does not lead
    // to a third, so the building ends in any case.
    for (int pass = 0; pass < 2; ++pass) {
        Clear_View_Area(r.view_area);
        Begin_Dlgkit_Sheet(r.view_area);
        p.content(r.view_area, r.table);
        if (r.table_on) Add_Table_Items(r.table);
        if (restore_scroll) {
            // Scroll positions noted at the end of an earlier run are applied once, in the first
            // build. Only positive values count; the other direction keeps the position just
            // inquired, and a used value is set to -1.
            if (p.scroll_x > 0 || p.scroll_y > 0) {
                int sx = 0, sy = 0;
                Inquire_View_Area(r.view_area, &sx, &sy);
                if (p.scroll_x > 0) sx = p.scroll_x, p.scroll_x = -1;
                if (p.scroll_y > 0) sy = p.scroll_y, p.scroll_y = -1;
                ViewAreaSlot* s = View_Area_Slot(r.view_area);
                Set_Scrollable_Area_PS(s->handle, sx, sy);
            }
            restore_scroll = false;
        }
        Set_View_Area_Activity(r.view_area, 1);
        Activate_View_Area(r.view_area);
        Change_Activity_PS(r.escape, 1);
        if (!Take_Redraw_Request()) break;
    }
}

// The acceptance: the level's values and checks, the page check and the sheet's accept check.
bool Accepted(Run& r) {
    // The field values are taken over first because the two checks after it are meant to judge
    // them. A nonzero answer from any of the three steps keeps the sheet open.
    if (Accept_Level_Values(Dlgkit_Level())) return false;
    const SheetPage& p = r.pages[0];
    if (p.content && p.check && p.check(r.table)) return false;
    if (r.sheet->confirm_check && r.sheet->confirm_check()) return false;
    return true;
}

void Move_Centre(const Run& r) {
    centre_x += r.disp_x;
    centre_y += r.disp_y;
}

} // namespace

extern "C" {

void Set_Dlgkit_Focus_Mouse(int on) {
    focus_mouse = on != 0;
}

int Dlgkit_Focus_Mouse(void) {
    return focus_mouse ? 1 : 0;
}

void Dlgkit_Sheet_Geometry(int* x0, int* y0, int* x1, int* y1, int* view_area, int* table) {
    // The corners are those at opening, without the displacement the user has added since. With no
    // open sheet they are 0, and the view area and table are -1.
    const Run* r = runs.empty() ? nullptr : runs.back();
    if (x0) *x0 = r ? r->x0 : 0;
    if (y0) *y0 = r ? r->y0 : 0;
    if (x1) *x1 = r ? r->x1 : 0;
    if (y1) *y1 = r ? r->y1 : 0;
    if (view_area) *view_area = r ? r->view_area : -1;
    if (table) *table = r ? r->table : -1;
}

// Opens the sheet, then loops: draw the status text, rebuild the page, wait for an event, act on
// it. Returns 1 after an accepted confirmation and 0 after a cancel or when the sheet cannot be
// opened. Only pages[0] is used.
int Run_Dlgkit_Sheet(SheetDef* sd, SheetPage* pages) {
    if (!sd || !pages) return 0;
    Show_Hover_Info();
    const int noted = pxBuff(-1);
    pxBuff(noted);
    // An unknown kind is treated as kind 0. Kinds 4 and 8 fill the screen and have neither title
    // nor button band; kind 2 lacks only the button band.
    const int kind = sd->kind >= 0 && sd->kind <= 9 ? sd->kind : 0;
    const bool whole = kind == 4 || kind == 8;
    const int top_band = whole ? 0 : 33;
    const int bottom_band = whole || kind == 2 ? 0 : 27;

    Run r{sd, pages};
    if (whole) {
        // Despite the names, this Pop call sets the restriction and Push ends it; every return
        // after this point needs the matching Push.
        Pop_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        r.x0 = 2, r.y0 = 2, r.x1 = NPIXEL_X - 10, r.y1 = NPIXEL_Y - 10;
        Set_NoFrameFlag_to_Next_PropSheet(); // no frame, no title band
        if (!Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr,
                               sd->extra_items + 105, 1)) {
            Push_Mouse_Move_Restriction();
            return 0;
        }
        if (kind == 8) {
            pxFgc(MENUE_CI);
            pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        }
    } else {
        // The content shrinks so that the sheet with its bands leaves at least 30 pixels of screen
        // height. With 768 pixels and margins of 10 and 10, a wanted height of 800 becomes 768 -
        // 33 - 10 - 10 - 27 - 30 = 658.
        int ch = std::min(sd->height, NPIXEL_Y - top_band - sd->top - sd->bottom - bottom_band - 30);
        int cw = std::min(sd->width, NPIXEL_X - sd->left - sd->right - 15);
        int h = top_band + sd->top + ch + sd->bottom + bottom_band;
        int w = sd->left + cw + sd->right;
        Screen_Centre(centre_known, centre_x, centre_y);
        r.x0 = centre_x - w / 2, r.y0 = centre_y - h / 2;
        r.x1 = r.x0 + w - 1, r.y1 = r.y0 + h - 1;
        Check_Prop_Sheet_Frames(&r.x0, &r.y0, &r.x1, &r.y1);
        if (!Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, sd->title, sd->extra_items + 105, 1))
            return 0;
    }
    // Each sheet has a level of its own for its fields: a sheet beyond the deepest one is
    // refused, as it would convert the fields of the sheet below it.
    if (!Push_Dlgkit_Level()) {
        // The sheet is already defined here, so a refusal has to undo it, and the mouse
        // restriction too, before returning 0.
        Undefine_Prop_Sheet();
        if (whole) Push_Mouse_Move_Restriction();
        Hint_Box(-1, "Zu viele ge\x94" "ffnete Bl\x84tter ineinander (h\x94" "chstens %d): das Blatt "
                     "\"%s\" wird nicht ge\x94" "ffnet",
                 DLGKIT_MAX_LEVEL, sd->title);
        return 0;
    }
    const bool pushed = true;
    // From here on there must be no early return: the list holds the address of a local variable
    // until the pop at the end.
    runs.push_back(&r);
    Set_Dlgkit_Level_Items(Dlgkit_Level(), 1, nullptr);

    // The page area with its view area, sheet-register entry and table.
    SheetPage& page = pages[0];
    const bool has_page = page.kind != -2 && page.content;
    bool registered = false;
    if (has_page) {
        int l = r.x0 + sd->left, t = r.y0 + top_band + sd->top;
        int rt = r.x1 - sd->right, b = r.y1 - sd->bottom - bottom_band;
        // The page's own area is relative to the content corner and can only narrow the sheet's
        // area on the right and below. The ends are inclusive: l = 100 with a width of 200 ends at
        // 299.
        if (page.area_x >= 0) l += page.area_x;
        if (page.area_y >= 0) t += page.area_y;
        if (page.area_w > 0) rt = std::min(rt, l + page.area_w - 1);
        if (page.area_h > 0) b = std::min(b, t + page.area_h - 1);
        const int slider_v = page.v_slider ? 17 : 0, slider_h = page.h_slider ? 17 : 0;
        // The escape area reports clicks in the page as event 2000. It stops short of the 17-pixel
        // slider strips, while the view area below takes the full rectangle including them.
        r.escape = Add_Escape_Area_to_PS(l, t, rt - slider_v, b - slider_h, 0, 2000);
        Set_Escape_Area_to_MouseMoveEvent(r.escape);
        r.view_area = Init_View_Area(l, t, rt, b, page.h_slider, page.v_slider);
        if (r.view_area >= 0 && kind != 1 && kind != 3) {
            // The entry carries the addresses of this run's displacement, so it has to be popped
            // before the run ends. Kinds 1 and 3 are not entered.
            DlgkitSheetEntry e{r.escape, r.view_area, r.x0, r.y0, r.x1, &r.disp_x, &r.disp_y};
            registered = Push_Dlgkit_Sheet_Entry(&e) != 0;
            // The hover callback is shared by all nested sheets: the first entered sheet installs
            // it and the one that empties the list removes it.
            if (registered && !hover_installed) {
                Set_CallSometimesFunc_to_PS(Show_Hover_Info);
                hover_installed = true;
            }
        }
        if (r.view_area >= 0) {
            // Without a width of its own a row takes the area less 10 pixels and the slider: 400
            // pixels with a slider give 373.
            int width = page.row_width > 0 ? page.row_width : (rt - l + 1) - 10 - slider_v;
            r.table = Create_Table(r.view_area, page.row_y, page.row_x, page.row_x + width, 20,
                                   page.row_option, page.row_callback);
            r.table_on = r.table >= 0 && page.row_callback != nullptr;
        }
    }

    // Buttons of the kind.
    SheetButtons sb = Add_Sheet_Kind_Buttons(kind, r.x0, r.y0, r.x1, r.y1, sd->left, sd->right,
                                             sd->help_key[0] != 0, sd->status_text != nullptr);
    if (sb.cancel_action) Set_Windows_Break_Button(sb.cancel_action);
    if (sd->after_build) sd->after_build(r.x0, r.y0, r.x1, r.y1);
    if (has_page && page.init_hook) page.init_hook(r.table);
    if (focus_mouse && sb.focus) msStCu(sb.focus_x, sb.focus_y);
    Activate_Prop_Sheet();
    Face_Sheet_Button_Texts();
    pxBuff(noted);
    Prop_Sheet_Displacement(&r.disp_x, &r.disp_y);

    const int middle = (r.x0 + r.x1) / 2;
    const int status_right =
        kind == 0 || kind == 5 || kind == 6 || kind == 7 || kind == 9 ? sb.ok_x : middle;
    int result = 0, last_page = r.page;
    bool restore_scroll = true;
    for (;;) {
        if (sd->status_text) {
            // The callback gets a buffer of 201 bytes and no length, so it must write at most 200
            // characters and the end zero.
            char text[201] = "";
            sd->status_text(text);
            text[200] = 0;
            Draw_Framed_Label(sb.help_x + 30 + r.disp_x, r.y1 - 26 + r.disp_y,
                              status_right - 20 + r.disp_x, r.y1 - 9 + r.disp_y, text, 209, 1,
                              4096, BLACK_CI, BUTTON_CI);
        }
        if (sb.focus) Change_Activity_PS(sb.focus, 1);
        pxBuff(-1);
        if (sd->each_pass) sd->each_pass(r.page);
        if (r.page != last_page) {
            if (r.view_area >= 0) {
                Set_View_Area_Activity(r.view_area, 0);
                Change_Activity_PS(r.escape, 0);
            }
            if (sd->register_change && sd->register_change(last_page, r.page)) r.page = last_page;
            last_page = r.page;
        }
        // The page is built anew on every pass, so the content callback must derive everything
        // from current data and must not rely on items of the previous pass.
        if (has_page && r.view_area >= 0) Build_Page(r, restore_scroll);
        pxBuff(noted);

        const int event = Next_Sheet_Event(sd, sb.default_action);
        bool accept = false, cancel = false;
        if (event == 100) {
            cancel = true;
        } else if (event == 200) {
            accept = true;
        } else {
            int handled = 0;
            if (sd->event_filter) {
                // The hover callback is suspended while the filter works, and comes back only if a
                // sheet had installed it. A nonzero answer of the filter skips the standard
                // handling of help and page clicks.
                Set_CallSometimesFunc_to_PS(nullptr);
                handled = sd->event_filter(event);
                if (hover_installed) Set_CallSometimesFunc_to_PS(Show_Hover_Info);
            }
            // The help button shows the sheet's help topic unless a callback took it.
            if (!handled && event == 300 && sd->help_key[0]) Helpview(sd->help_key);
            if (!handled && event >= 2000 && event <= 2999 && r.view_area >= 0) {
                // The table has the first claim on a click; only when it answers 0 does the view
                // area handle it.
                if (Handle_Table_Click(r.table) == 0) Run_View_Area(r.view_area);
            }
            // Callbacks can end the sheet by request. Cancel is asked first and so wins over a
            // confirmation made in the same pass.
            if (Take_Cancel_Request())
                cancel = true;
            else if (Take_Confirm_Request())
                accept = true;
        }
        if (cancel) {
            Move_Centre(r);
            // A nonzero answer of the check keeps the sheet open, and the loop goes on with a
            // fresh build.
            if (sd->cancel_check && sd->cancel_check()) continue;
            result = 0;
            break;
        }
        if (accept) {
            Move_Centre(r);
            if (!Accepted(r)) continue;
            result = 1;
            break;
        }
    }

    // End of the run.
    Release_Level_Values();
    if (r.view_area >= 0) {
        // The scroll position goes into the caller's page for the next run and must be read before
        // the view area is closed. The tables belong to the view area and go before it.
        Inquire_View_Area(r.view_area, &page.scroll_x, &page.scroll_y);
        Delete_Tables_of_View_Area(r.view_area);
        Close_View_Area(r.view_area);
    }
    if (registered) {
        Pop_Dlgkit_Sheet_Entry();
        if (Dlgkit_Sheet_Entry_Count() == 0 && hover_installed) {
            Set_CallSometimesFunc_to_PS(nullptr);
            hover_installed = false;
        }
    }
    // Runs while the sheet is still defined and its level still exists, but after the page's view
    // area is closed.
    if (sd->at_end) sd->at_end();
    sd->last_register = r.page;
    if (registered) Hide_Hover_Info();
    Undefine_Prop_Sheet();
    if (whole) Push_Mouse_Move_Restriction();
    runs.pop_back();
    if (pushed) Pop_Dlgkit_Level();
    // Requests left over are used up here, so they cannot close the sheet below this one.
    Take_Cancel_Request();
    Take_Confirm_Request();
    return result;
}

double* Bar_Area_Count(int i) {
    // The pointer leads to the stored count itself: a caller can preset the sheet or read the last
    // entries through it.
    return i >= 0 && i < 9 ? &bar_counts[i] : nullptr;
}

// Returns the total area in square metres, since the diameters are in metres, or -1 after a cancel
// or when the sheet cannot be opened.
double Bar_Area_Sheet(void) {
    static const double diameters[9] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                        0.016, 0.020, 0.025, 0.028};
    static const char* const labels[9] = {"\x8C  6 =", "\x8C  8 =", "\x8C 10 =", "\x8C 12 =", "\x8C 14 =",
                                          "\x8C 16 =", "\x8C 20 =", "\x8C 25 =", "\x8C 28 ="};
    Screen_Centre(bar_centre_known, bar_cx, bar_cy);
    int x0 = bar_cx - 109, y0 = bar_cy - 165, x1 = bar_cx + 108, y1 = bar_cy + 164;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Bew.fl\x84" "che Stabstahl", 29, 1)) // Bew.fläche
        return -1;
    Set_Windows_Break_Button(1);
    // The rows stand in a view area over the sheet below its title band.
    const int ax = 3, ay = 33;
    const int area = Init_View_Area(x0 + ax, y0 + ay, x1 - 3, y0 + 292, 0, 0);
    Add_Escape_Area_to_PS(x0 + ax, y0 + ay, x1 - 3, y0 + 292, 1, 2000);
    const int black = Nearest_RGB_Color(0, 0, 0);
    for (int i = 0; i < 9; ++i) {
        // The positions are written as sheet coordinates; taking off ax and ay turns them into
        // coordinates of the view area.
        Add_Text_to_View_Area(area, 68 - ax, 54 + 25 * i - ay, labels[i], 4096, black, 0);
        Add_Float_to_View_Area(area, 13 - ax, 54 + 25 * i - ay, &bar_counts[i], "%2.0f", 4096,
                               black, nullptr);
        // The value arrives as an address in an integer. Rounding and limiting keep it a whole
        // number that fits the two-digit field: 2.6 becomes 3, 120 becomes 99 and -1 becomes 0.
        Set_Last_Item_Callback(area, [](intptr_t v) {
            double* d = reinterpret_cast<double*>(v);
            *d = std::clamp(std::round(*d), 0.0, 99.0);
        });
    }
    Add_Line_to_View_Area(area, 80 - ax, 264 - ay, 203 - ax, 264 - ay, black);
    Add_Text_to_View_Area(area, 91 - ax, 283 - ay, "\xB2 =", 4096, black, 0);
    int cancel = Add_Single_Button_to_PS(x0 + 12, y0 + 301, 1, 1, 0, Sheet_Button_Image(0), 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    int ok = Add_Single_Button_to_PS(x0 + 179, y0 + 302, 2, 1, 0, Sheet_Button_Image(1), 0);
    Set_Comment_to_Button_PS(ok, "\x81" "bernehmen"); // übernehmen
    plat::Name_Button_PS(ok, "OK");
    msStCu(x0 + 22, y0 + 311);
    Activate_Prop_Sheet();
    Activate_View_Area(area);

    double answer = -1;
    for (;;) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        double sum = 0;
        char text[32];
        // Row 9 is the total, so it must come after the nine diameters have been added up.
        for (int i = 0; i <= 9; ++i) {
            double a;
            if (i < 9) {
                // Four bars of 12 mm give 4 * pi / 4 * 0.012 * 0.012 = 0.000452 square metres,
                // shown as 4.52. Six decimals match the two shown in square centimetres, so the
                // visible rows add up to the visible total.
                a = Round_Decimals(bar_counts[i] * 3.14159265358979323846 / 4 * diameters[i] *
                                       diameters[i],
                                   6);
                sum += a;
            } else {
                a = sum;
            }
            int y = y0 + dy + (i < 9 ? 54 + 25 * i : 283);
            std::snprintf(text, sizeof text, "%6.2f cm\xFD", a * 10000);
            Clear_Text_Field(x0 + dx + 123, y, 11);
            Draw_State_Text(x0 + dx + 123, y, text, 4096, 1);
        }
        pxFlsh();
        int event = Edit_Prop_Sheet();
        // Event 0 is treated like the cancel button, and the answer stays -1.
        if (event == 1 || event == 0) break;
        if (event == 2) {
            answer = sum;
            break;
        }
        if (event == 2000) Run_View_Area(area);
    }
    int dx = 0, dy = 0;
    // The displacement must be read while the sheet still exists; it moves the centre for the next
    // call.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    bar_cx += dx, bar_cy += dy;
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    return answer;
}

void Draw_Framed_Label(int x0, int y0, int x1, int y1, const char* text, int alignment, int frame,
                       int font, int text_colour, int fill_colour) {
    // Colour and clipping view are noted here and put back at the end, so the caller's drawing
    // state stays as it was.
    const int colour = pxQFgc();
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(x0, y0, x1, y1);
    int g = 0;
    if (frame > 0) {
        Draw_Funny_Area_to_PS(frame, x0, y0, x1, y1, 0);
        g = frame == 1 || frame == 2 ? 1 : 2;
        // The view shrinks by the frame's width, 1 pixel for frames 1 and 2 and otherwise 2, so
        // that fill and text cannot paint over the frame.
        pxView(x0 + g, y0 + g, x1 - g, y1 - g);
    }
    // The value -10000 means no colour: no fill here, and no text below.
    if (fill_colour != -10000) {
        pxFgc(fill_colour);
        pxRect(x0 + g, y0 + g, x1 - g, y1 - g);
    }
    if (text && text_colour != -10000) {
        // As with the mouse restriction, Pop selects the font and Push ends it; a negative font
        // leaves the current one in use and skips both.
        if (font >= 0) Pop_RFont(font);
        pxFgc(text_colour);
        pxBTxt(x0 + g + 3, y0 + g, frame > 0 ? x1 - g - 1 : x1, y1 - g, text, -1, alignment);
        if (font >= 0) Push_RFont();
    }
    pxFgc(colour);
    pxView(v0, v1, v2, v3);
    pxFlsh();
}
}
