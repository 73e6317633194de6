// Sheet and register records and the modal register sheet.
#include "vemoextr/grades/regsheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/hints.h"
#include "vemoextr/dialog/sheetengine.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/tablerows.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemoextr/grades/hoverbtn.h"
#include "vemogrft/widgets.h"

namespace {

// Runs modal property sheets whose pages, the registers, each draw into a view area of their own.
// Run_Register_Sheet and Run_Simple_Register_Sheet build the sheet, push a level, loop over
// drawing and events until confirm or cancel, and tear everything down in reverse. Hooks called
// from the loop may open another sheet, which pushes its own level, and the small access functions
// work on the topmost one. Hooks talk back to the loop through the level's current register and
// through the request flags, which all sheets share. The vectors of a level are indexed by
// register, and kinds are 1 active, 0 inactive and -2 hidden.
struct Level {
    Sheet_Def* sheet;
    Register_Def* registers;
    int count;
    int current;
    int view_area; // the current register's
    int x1, y1, x2, y2;
    std::vector<int> areas, escapes; // per register, -1 and 0 for none
    std::vector<int> marks;          // per register: draw the row table on the next pass
    std::vector<int> tables;         // per register: its row table, -1 for none
    int hovering = 0;                // hover registrations made for the level
    int bar = 0;          // the tab bar (0 without tabs)
    int approved = -1;    // a register Select_Register had the change hook agree to
};

// A deque keeps a running sheet's level in place while a sheet opened from its hooks pushes.
std::deque<Level> levels;
// Set by hooks through the Request functions. They are cleared at the start of each pass of a
// sheet's loop and when a sheet closes, so a request made in an inner sheet does not act on the
// one below it.
bool cancel_request = false, confirm_request = false, redraw_request = false;
// The centre of the sheet closed last, so that the next one opens where the user had moved it. The
// simple sheets remember their own centre separately.
bool centre_known = false;
int centre_x = 0, centre_y = 0;
bool simple_centre_known = false;
int simple_cx = 0, simple_cy = 0;

// 16 x 16 symbols of the cancel and the confirm button.
const unsigned char cancel_bits[32] = {0x00, 0x00, 0x60, 0x06, 0x70, 0x0E, 0x38, 0x1C,
                                       0x1C, 0x38, 0x0E, 0x70, 0x07, 0xE0, 0x03, 0xC0,
                                       0x03, 0xC0, 0x07, 0xE0, 0x0E, 0x70, 0x1C, 0x38,
                                       0x38, 0x1C, 0x70, 0x0E, 0x60, 0x06, 0x00, 0x00};
const unsigned char confirm_bits[32] = {0x00, 0x00, 0x00, 0x03, 0x00, 0x07, 0x00, 0x0E,
                                        0x00, 0x1C, 0x00, 0x38, 0x00, 0x70, 0x60, 0xE0,
                                        0x71, 0xC0, 0x3B, 0x80, 0x1F, 0x00, 0x0E, 0x00,
                                        0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const PSButtonImage cancel_image = {16, 16, 2, cancel_bits};
const PSButtonImage confirm_image = {16, 16, 2, confirm_bits};
// Faces without a bitmap: this one is drawn as text once the sheet shows.
const PSButtonImage text_face = {96, 17, 0, nullptr};
const PSButtonImage help_face = {16, 16, 0, nullptr};

struct Button {
    int handle;
    int x, y;
    const char* text; // drawn on a blank face
};
// Text buttons of the sheet being built, faced once it shows.
std::vector<Button> pending_texts;

// A text button: its text drawn on the blank face once the sheet shows, then kept as face.
void Face_Texts(const std::vector<Button>& buttons) {
    for (const Button& b : buttons) {
        if (!b.text) continue;
        Pop_RFont(0);
        pxFgc(BLACK_CI);
        // The text goes onto the screen over the button's blank face, and the snapshot after it
        // takes the face from there. The sheet must therefore already be shown.
        pxBTxt(b.x + 2, b.y + 2, b.x + 2 + 95, b.y + 2 + 16, b.text, -1, 0x80 | 0x40);
        Push_RFont();
        Snap_Colored_Layout_of_Single_Button(b.handle);
    }
}

// The wanted index is clamped into the range first, so -1 for no earlier register leads to 0 and
// an index left over from a longer list leads to the last. Count must be at least 1. If all
// registers are hidden the answer is 0, so callers cannot rely on a visible one.
int First_Visible(const Register_Def* r, int count, int wanted) {
    if (wanted < 0) wanted = 0;
    if (wanted >= count) wanted = count - 1;
    if (r[wanted].kind != -2) return wanted;
    for (int i = 0; i < count; ++i)
        if (r[i].kind != -2) return i;
    return 0;
}

// The first active register, else the one given.
int First_Active(const Register_Def* r, int count, int otherwise) {
    for (int i = 0; i < count; ++i)
        if (r[i].kind == 1) return i;
    return otherwise;
}

// A register's view area and escape area out of use (another register is shown).
// The sheet's title picture over the tab bar (x0, y0)-(x1, y1), where the sheet stands now: the
// bar in the panel colour, the picture from its top left corner, cut at the bar. The tabs keep
// their places for clicks and keys.
void Draw_Title_Picture(const char* picture, int x0, int y0, int x1, int y1) {
    int dx = 0, dy = 0;
    // The sheet may have been moved since it was built, and the stored coordinates are those of
    // the building. Direct drawing has to add the displacement.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pxFgc(GetQRNColor(-1));
    pxRect(x0 + dx, y0 + dy, x1 + dx, y1 + dy);
    pxDrawDIB(Dlgkit_Picture(picture).c_str(), x0 + dx, y0 + dy, x1 + dx, y1 + dy);
}

// Takes register i out of use without deleting anything, so that it can be shown again. A register
// without an escape area or a view area is skipped for that part.
void Put_Away(const Level& l, int i) {
    if (l.escapes[size_t(i)]) Change_Activity_PS(l.escapes[size_t(i)], 0);
    if (ViewAreaSlot* s = View_Area_Used(l.areas[size_t(i)])) Change_Activity_PS(s->handle, 0);
}

} // namespace

extern "C" {

// Wipes the whole record, so it has to run before any field is set. The zeroed strings and hooks
// mean that there is no title picture, no help button and no callback, and -1 marks a missing last
// register and a missing preset event.
Sheet_Def* Init_Sheet_Def(Sheet_Def* s) {
    if (!s) return s;
    std::memset(s, 0, sizeof *s);
    s->kind = 0;
    s->extra_items = 40;
    s->height = 150;
    s->width = 200;
    s->top = s->bottom = s->left = s->right = 8;
    s->last_register = -1;
    s->preset_event = -1;
    return s;
}

void Init_Register_Defs(int count, Register_Def* r) {
    for (int i = 0; r && i < count; ++i) {
        std::memset(&r[i], 0, sizeof r[i]);
        r[i].kind = 1;
        r[i].active_colour = -9;
        r[i].inactive_colour = -6;
        // A value of -1 leaves the place to the sheet: the view area fills the page, the row width
        // follows from the view area and the scroll position is left alone.
        r[i].area_x = r[i].area_y = r[i].area_w = r[i].area_h = -1;
        r[i].scroll_x = r[i].scroll_y = -1;
        r[i].row_width = -1;
        r[i].row_x = 30;
        r[i].row_y = 10;
    }
}

int Get_Current_Register(void) {
    return levels.empty() ? 0 : levels.back().current;
}

void Select_Register(int r) {
    if (levels.empty()) return;
    Level& l = levels.back();
    if (r < 0 || r >= l.count || r == l.current) return;
    const int old = l.current;
    // The hook refuses by a non-zero answer. It is asked before anything changes, so a refusal
    // leaves the level and the tab bar as they were.
    if (l.sheet->register_change && l.sheet->register_change(old, r)) return;
    // Just records the change; the sheet's loop puts the old register away and draws the new one
    // on its next pass. The approval keeps that pass from asking the hook a second time. Tab
    // members count from 1, registers from 0.
    l.current = l.approved = r;
    if (l.bar) Set_Selected_Register_Member(l.bar, r + 1);
}

void Set_Register_Kind(int r, int kind) {
    if (!levels.empty() && r >= 0 && r < levels.back().count) levels.back().registers[r].kind = kind;
}

int Get_Register_Kind(int r) {
    if (levels.empty() || r < 0 || r >= levels.back().count) return -1;
    return levels.back().registers[r].kind;
}

void Mark_Register(int r, int value) {
    if (!levels.empty() && r >= 0 && r < levels.back().count)
        levels.back().marks[size_t(r)] = value;
}

int Register_Mark(int r) {
    if (levels.empty() || r < 0 || r >= levels.back().count) return 0;
    return levels.back().marks[size_t(r)];
}

int Commit_All_Levels(void) {
    // The current level's fields back in storage units; a sheet closing meanwhile keeps its
    // integer fields for the level that owns them.
    Set_Dlgkit_Release_Switch(0);
    int objection = Accept_Level_Values(Dlgkit_Level());
    // The checks run from the topmost sheet down to the lowest and stop at the first objection,
    // which is answered. The release switch is set back on either way.
    for (auto l = levels.rbegin(); !objection && l != levels.rend(); ++l)
        for (int i = 0; !objection && i < l->count; ++i)
            if (l->registers[i].check) objection = l->registers[i].check(l->tables[size_t(i)]);
    Set_Dlgkit_Release_Switch(1);
    return objection;
}

void Set_Cursor_To_Default(int on) {
    Set_Dlgkit_Focus_Mouse(on);
}
void Enable_Cursor_To_Default(void) {
    Set_Dlgkit_Focus_Mouse(1);
}
void Disable_Cursor_To_Default(void) {
    Set_Dlgkit_Focus_Mouse(0);
}
void Request_Cancel(void) {
    cancel_request = true;
}
void Request_Confirm(void) {
    confirm_request = true;
}
void Request_Redraw(void) {
    redraw_request = true;
}
void Get_Sheet_Position(int* x, int* y) {
    int dx = 0, dy = 0;
    if (!levels.empty()) Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The position on the screen, with the distance the sheet was moved included.
    // Running_Sheet_Geometry gives the place as built instead.
    if (x) *x = levels.empty() ? 0 : levels.back().x1 + dx;
    if (y) *y = levels.empty() ? 0 : levels.back().y1 + dy;
}

const PSButtonImage* Sheet_Button_Image(int which) {
    return which == 0 ? &cancel_image : which == 1 ? &confirm_image : &help_face;
}

// Reading a request clears it, so it is answered once.
int Take_Cancel_Request(void) {
    bool was = cancel_request;
    cancel_request = false;
    return was;
}
int Take_Confirm_Request(void) {
    bool was = confirm_request;
    confirm_request = false;
    return was;
}
int Take_Redraw_Request(void) {
    bool was = redraw_request;
    redraw_request = false;
    return was;
}

void Running_Sheet_Geometry(int* x1, int* y1, int* x2, int* y2, int* view_area) {
    const Level* l = levels.empty() ? nullptr : &levels.back();
    if (x1) *x1 = l ? l->x1 : 0;
    if (y1) *y1 = l ? l->y1 : 0;
    if (x2) *x2 = l ? l->x2 : 0;
    if (y2) *y2 = l ? l->y2 : 0;
    if (view_area) *view_area = l ? l->view_area : -1;
}

SheetButtons Add_Sheet_Kind_Buttons(int kind, int x1, int y1, int x2, int y2, int left, int right,
                                    int help, int status) {
    (void)y1;
    // Texts left from a sheet whose faces were not drawn must not land on this one.
    pending_texts.clear();
    SheetButtons sb{0, 0, 0, x2 - right - 23, 0, 0, 0};
    int by = y2 - 29, centre = (x1 + x2) / 2;
    sb.help_x = status ? x1 + left + 32 : centre - 23;
    // Captures by reference: a case that changes the row height before calling it moves its
    // buttons, and each call overwrites the focus point with that of the button just added.
    auto add = [&](int x, int action, const PSButtonImage* image, const char* text,
                   const char* comment) {
        int h = Add_Single_Button_to_PS(x, by, action, 1, 0, image, 0);
        if (comment) Set_Comment_to_Button_PS(h, comment);
        if (text) pending_texts.push_back(Button{h, x, by, text});
        // The name a script clicks it by: its text, or what its picture says.
        plat::Name_Button_PS(h, text                    ? text
                                : image == &confirm_image ? "OK"
                                : image == &cancel_image  ? "Abbrechen"
                                                          : "");
        // The middle of the face (the picture stands 2 pixels inside the frame).
        sb.focus_x = x + 2 + image->width / 2;
        // For a text button at centre - 50 this is centre - 50 + 2 + 48, the middle of the sheet.
        sb.focus_y = by + 2 + image->height / 2;
        return h;
    };
    const char* weiter = "Weiter      ";
    // The kind decides the buttons and two codes: 100 cancels and 200 confirms in the loop of
    // Run_Register_Sheet. The default action is what the end of a script triggers, the cancel
    // action what the break button triggers. Kinds 2 and 4 have no buttons and leave both at 0.
    switch (kind) {
    case 1:
        sb.focus = add(centre - 50, 100, &text_face, weiter, nullptr);
        sb.default_action = sb.cancel_action = 100;
        break;
    case 3:
        sb.focus = add(centre - 50, 200, &text_face, weiter, nullptr);
        sb.default_action = 200;
        break;
    case 2:
    case 4:
        break;
    case 8:
        by = y2 - 37;
        sb.focus = add(centre - 50, 200, &text_face, weiter, nullptr);
        sb.default_action = 200;
        break;
    case 6:
        sb.focus = add(sb.ok_x, 200, &confirm_image, nullptr, "best\x84tigen"); // bestätigen
        sb.default_action = 200;
        break;
    case 9:
        if (help) add(centre - 23, 300, &help_face, "?", "Hilfe");
        sb.focus = add(sb.ok_x, 200, &confirm_image, nullptr, "best\x84tigen");
        sb.default_action = 200;
        break;
    default: {
        int cancel = add(x1 + left - 3, 100, &cancel_image, nullptr, "abbrechen");
        // Kept because adding the help and confirm buttons overwrites the focus point. Kind 5
        // leaves it on the confirm button, and the others here get the cancel button's point back.
        const int cancel_x = sb.focus_x, cancel_y = sb.focus_y;
        if (help) add(sb.help_x, 300, &help_face, nullptr, "Hilfe");
        int ok = kind != 7 ? add(sb.ok_x, 200, &confirm_image, nullptr, "best\x84tigen") : 0;
        sb.focus = kind == 5 ? ok : cancel;
        if (kind != 5) sb.focus_x = cancel_x, sb.focus_y = cancel_y;
        sb.default_action = kind == 5 ? 200 : 100;
        sb.cancel_action = 100;
        break;
    }
    }
    return sb;
}

int Next_Sheet_Event(Sheet_Def* sheet, int default_action) {
    // A preset event is taken instead of waiting for the user. It is cleared first and so works
    // once.
    if (sheet->preset_event != -1) {
        const int event = sheet->preset_event;
        sheet->preset_event = -1;
        return event;
    }
    const int event = Edit_Prop_Sheet();
    // Headless, with the script at its end, nobody is there to press a button: the sheet takes
    // its default (a kind without buttons is cancelled), so that it cannot wait for ever.
    if (event == 0 && plat::Input_Exhausted()) return default_action ? default_action : 100;
    return event;
}

void Face_Sheet_Button_Texts(void) {
    Face_Texts(pending_texts);
    pending_texts.clear();
}

// Answers 1 after a confirm that no check refused. A cancel answers 0, and so does a sheet that
// could not be opened, so the caller cannot tell these apart by the result.
int Run_Register_Sheet(Sheet_Def* sd, int count, Register_Def* regs) {
    if (!sd || !regs || count < 1) return 0;
    int visible = 0;
    for (int i = 0; i < count; ++i) visible += regs[i].kind != -2;
    if (visible == 0) return 0; // every register hidden: nothing to show
    const int kind = sd->kind;
    const bool whole_screen = kind == 4 || kind == 8;
    const bool tabs = count > 1;
    const int title_bar = whole_screen ? 0 : 33;
    const int button_row = kind == 2 || whole_screen ? 0 : 27;
    const int tab_height = tabs ? (sd->tab_height > 0 ? sd->tab_height : 30) : 0;
    const int tab_space = tabs ? tab_height + 10 : 0, inner = tabs ? 10 : 0;
    int width = sd->width, screen_w = NPIXEL_X - (2 * inner + sd->left + sd->right + 15);
    // Limited to the screen before the page's margins are added. With the defaults 200 and 8 and
    // with tabs, the page becomes 220 and the sheet 236 wide, and the view area between x1 + 18
    // and x2 - 18 is 200 again.
    if (width > screen_w) width = screen_w;
    width += 2 * inner;
    // The visible tabs share the page with one pixel between neighbours. A page of 621 with 3 tabs
    // gives (621 - 3 + 1) / 3 = 206 each, starting at 0, 207 and 414, and the last one is
    // stretched over the pixel left over.
    const int tab_width = sd->tab_width > 0 ? sd->tab_width : (width - visible + 1) / visible;
    int height = sd->height;
    int screen_h = NPIXEL_Y - (2 * inner + tab_height + title_bar + sd->top + sd->bottom +
                               button_row + 30);
    if (height > screen_h) height = screen_h;

    if (!centre_known) {
        centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
        centre_known = true;
    }
    int x1, y1, x2, y2;
    if (whole_screen) {
        x1 = 0, y1 = 0, x2 = NPIXEL_X - 1, y2 = NPIXEL_Y - 1;
    } else {
        int w = width + sd->left + sd->right;
        int h = height + tab_space + inner + title_bar + sd->top + sd->bottom + button_row;
        x1 = centre_x - w / 2, y1 = centre_y - h / 2;
        x2 = x1 + w - 1, y2 = y1 + h - 1;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    }
    const int items = tabs ? 100 + sd->extra_items + 5 * count : 105 + sd->extra_items;
    // Each sheet has a level of its own for its fields: a sheet beyond the deepest one is
    // refused, as it would convert the fields of the sheet below it.
    if (!Push_Dlgkit_Level()) {
        // The string is split after each \x94 because a following f or c would be read as a
        // further digit of the hexadecimal escape.
        Hint_Box(-1, "Zu viele ge\x94" "ffnete Bl\x84tter ineinander (h\x94" "chstens %d): das Blatt "
                     "\"%s\" wird nicht ge\x94" "ffnet",
                 DLGKIT_MAX_LEVEL, sd->title);
        return 0;
    }
    // The whole-screen kinds are bare sheets: no frame, no title band.
    if (whole_screen) Set_NoFrameFlag_to_Next_PropSheet();
    if (!Define_Prop_Sheet(x1, y1, x2, y2, whole_screen ? 0 : 1, 0,
                           whole_screen ? nullptr : sd->title, items, 1)) {
        // The level was pushed above and must be given back on this way out too, or the nesting
        // depth would stay one too high.
        Pop_Dlgkit_Level();
        return 0;
    }
    // A sheet with tabs reopens on the register it was closed with. First_Visible makes the index
    // valid, and an inactive register then gives way to the first active one, if there is one.
    int start = tabs && !whole_screen ? sd->last_register : 0;
    start = First_Visible(regs, count, start);
    if (regs[start].kind == 0) start = First_Active(regs, count, start);
    // From here on the access functions refer to this sheet. It has to stand before the hooks
    // below run, as they may call Select_Register or Mark_Register.
    levels.push_back(Level{sd, regs, count, start, -1, x1, y1, x2, y2,
                           std::vector<int>(size_t(count), -1), std::vector<int>(size_t(count), 0),
                           std::vector<int>(size_t(count), 0), std::vector<int>(size_t(count), -1)});
    // The reference stays valid while inner sheets push and pop levels of their own, because a
    // deque does not move its other elements at the end.
    Level& level = levels.back();

    // The tab bar: one member per register with the code 1000 + index; a hidden register's is
    // an empty one at the right edge, the last visible one reaches the right edge.
    const int bar_left = x1 + sd->left, bar_top = y1 + title_bar + sd->top;
    const int page_right = x2 - sd->right, page_bottom = y2 - sd->bottom - button_row;
    int bar = 0;
    if (tabs) {
        bar = Add_Register_to_PS(bar_left, bar_top, page_right, page_bottom);
        Set_Register_Tab_Height(bar, tab_height);
        int shown = 0, last_visible = 0;
        for (int i = 0; i < count; ++i)
            if (regs[i].kind != -2) last_visible = i;
        for (int i = 0; i < count; ++i) {
            if (regs[i].kind == -2) {
                // A hidden register still gets a member, so that member i + 1 and the code 1000 +
                // i keep belonging to register i.
                Add_Member_to_Register(bar, page_right, page_right, 1000 + i, "");
                continue;
            }
            const int tx0 = bar_left + shown * (tab_width + 1);
            int tx1 = tx0 + tab_width - 1;
            if (i == last_visible && sd->tab_width <= 0) tx1 = page_right;
            std::string tip = regs[i].title;
            if (regs[i].upper_title[0]) tip = std::string(regs[i].upper_title) + "\n" + tip;
            Add_Member_to_Register(bar, tx0, tx1, 1000 + i, tip.c_str());
            ++shown;
        }
        Set_Selected_Register_Member(bar, level.current + 1);
        level.bar = bar;
    }

    // A view area and its escape area for every visible register with a content callback.
    for (int i = 0; i < count; ++i) {
        const Register_Def& r = regs[i];
        if (!r.content || r.kind == -2) continue;
        int al = x1 + inner + sd->left, ar = x2 - inner - sd->right;
        int at = bar_top + tab_space + inner, ab = y2 - inner - sd->bottom - button_row;
        // A place given in the record counts from the sheet's corner and replaces the computed
        // one, separately for each direction and only when both position and size are positive.
        if (r.area_x > 0 && r.area_w > 0) al = x1 + r.area_x, ar = al + r.area_w - 1;
        if (r.area_y > 0 && r.area_h > 0) at = y1 + r.area_y, ab = at + r.area_h - 1;
        // Clicks in the page arrive as 2000 + i. The 17 pixels at the right and the bottom are
        // left out where the view area has a slider.
        level.escapes[size_t(i)] = Add_Escape_Area_to_PS(
            al, at, ar - (r.v_slider ? 17 : 0), ab - (r.h_slider ? 17 : 0), 1, 2000 + i);
        level.areas[size_t(i)] = Init_View_Area(al, at, ar, ab, r.h_slider, r.v_slider);
        level.marks[size_t(i)] = 1;
        if (level.areas[size_t(i)] >= 0) {
            // Without a given width the rows take the view area less 10 pixels, and less the
            // vertical slider if there is one.
            const int rw = r.row_width > 0 ? r.row_width : (ar - al + 1) - 10 - (r.v_slider ? 17 : 0);
            level.tables[size_t(i)] = Create_Table(level.areas[size_t(i)], r.row_y, r.row_x,
                                                   r.row_x + rw, 20, r.row_option, r.row_callback);
        }
        // Beyond the hover table's room the register runs without comments.
        if (level.areas[size_t(i)] >= 0 && kind != 1 && kind != 3)
            level.hovering += Push_Hover_View(level.escapes[size_t(i)], level.areas[size_t(i)], x1,
                                              y1, x2, y2, nullptr, nullptr);
        if (i != level.current) Put_Away(level, i);
    }
    level.view_area = level.areas[size_t(level.current)];

    // Buttons of the kind; the default is the one that takes Esc and the end of a script.
    SheetButtons sb = Add_Sheet_Kind_Buttons(kind, x1, y1, x2, y2, sd->left, sd->right,
                                             sd->help_key[0] != 0, sd->status_text != nullptr);
    const int default_action = sb.default_action, cancel_action = sb.cancel_action;
    if (cancel_action) Set_Windows_Break_Button(cancel_action);
    if (sd->after_build) sd->after_build(x1, y1, x2, y2);
    // Runs for all registers, the hidden ones included. Those without a table get -1.
    for (int i = 0; i < count; ++i)
        if (regs[i].init_hook) regs[i].init_hook(level.tables[size_t(i)]);
    if (Dlgkit_Focus_Mouse() && sb.focus) msStCu(sb.focus_x, sb.focus_y);
    if (kind == 8) {
        pxFgc(MENUE_CI);
        pxRect(x1, y1, x2, y2);
    }
    Activate_Prop_Sheet();
    Face_Sheet_Button_Texts();
    const bool title_picture = tabs && sd->title_picture[0] != 0;
    const int status_right =
        kind == 0 || kind == 5 || kind == 6 || kind == 7 || kind == 9 ? sb.ok_x : (x1 + x2) / 2;

    int result = 0;
    int shown = level.current; // the register whose view area is in use
    for (;;) {
        // Requests from the build or the pass before end here. A request made by the hooks further
        // down stays until the event of this pass has been handled.
        cancel_request = confirm_request = redraw_request = false;
        if (sd->status_text) {
            char text[201] = "";
            sd->status_text(text);
            // Ends the text at 200 characters, the most the buffer has room for besides the
            // terminator.
            text[200] = 0;
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            Draw_Framed_Label(sb.help_x + 30 + dx, y2 - 26 + dy, status_right - 20 + dx,
                              y2 - 9 + dy, text, 209, 1, 4096, BLACK_CI, BUTTON_CI);
        }
        if (sb.focus) Change_Activity_PS(sb.focus, 1);
        // Stands before the change of register, so a register selected by this hook is shown in
        // the same pass.
        if (sd->each_pass) sd->each_pass(level.current);
        // A change of register: an inactive or hidden register's tab leads back, and the
        // register_change hook may refuse it; a current register that became inactive gives
        // way to the first active one.
        if (level.current != shown) {
            // A change Select_Register had agreed to is not asked about again.
            const int wanted = level.current;
            if (regs[wanted].kind != 1 ||
                (wanted != level.approved && sd->register_change &&
                 sd->register_change(shown, wanted)))
                level.current = shown;
        }
        // The approval holds for one change; the next one is asked about again.
        level.approved = -1;
        // The current register can lose its active state while it is shown. This forced change is
        // not put to the hook.
        if (tabs && regs[level.current].kind != 1)
            level.current = First_Active(regs, count, level.current);
        if (level.current != shown) {
            Put_Away(level, shown);
            // The page is cleared of the old register's content.
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            pxFgc(GetQRNColor(-1));
            pxRect(bar_left + 2 + dx, bar_top + tab_height + 2 + dy, page_right - 2 + dx,
                   page_bottom - 2 + dy);
            // The counterpart of Put_Away for the escape area. The view area is activated further
            // down, after its content has been built.
            if (level.escapes[size_t(level.current)])
                Change_Activity_PS(level.escapes[size_t(level.current)], 1);
            shown = level.current;
        }
        if (tabs && Selected_Register_Member(bar) != level.current + 1)
            Set_Selected_Register_Member(bar, level.current + 1);
        // The titles of inactive registers other than the current one in their inactive
        // colour, the others in black as the tabs were drawn.
        for (int i = 0; tabs && i < count; ++i)
            if (regs[i].kind != -2)
                Set_Register_Member_Colour(bar, i + 1,
                                           regs[i].kind == 0 && i != level.current
                                               ? regs[i].inactive_colour
                                               : Nearest_RGB_Color(0, 0, 0));
        // The title picture stands over the tabs in place of their titles (the tabs were
        // drawn anew by the selection).
        if (title_picture)
            Draw_Title_Picture(sd->title_picture, bar_left, bar_top, page_right,
                               bar_top + tab_height - 1);
        level.view_area = level.areas[size_t(level.current)];
        Register_Def& reg = regs[level.current];
        const int table = level.tables[size_t(level.current)];
        // A second pass follows only if the content asked for a redraw while it was being built.
        // The limit of two keeps a callback that asks each time from holding the loop here.
        for (int pass = 0; level.view_area >= 0 && pass < 2; ++pass) {
            Clear_View_Area(level.view_area);
            Begin_Dlgkit_Sheet(level.view_area);
            reg.content(level.view_area, table);
            // The rows are added while the register's mark is set, so Mark_Register with 0 leaves
            // the table out.
            if (level.marks[size_t(level.current)] && table >= 0 && reg.row_callback)
                Add_Table_Items(table);
            // A position in the record is applied once and then reset to -1. Otherwise each pass
            // would put the view back and the user could not scroll.
            if (reg.scroll_x >= 0 || reg.scroll_y >= 0) {
                ViewAreaSlot* s = View_Area_Slot(level.view_area);
                if (reg.scroll_x >= 0) s->scroll_x = reg.scroll_x;
                if (reg.scroll_y >= 0) s->scroll_y = reg.scroll_y;
                reg.scroll_x = reg.scroll_y = -1;
            }
            Activate_View_Area(level.view_area);
            if (!redraw_request) break;
            redraw_request = false;
        }
        pxFlsh();

        int event = Next_Sheet_Event(sd, default_action);
        bool cancel = event == 100, confirm = event == 200;
        // Cancel and confirm do not pass the event filter. Any other event goes to it first, and a
        // non-zero answer keeps it from the tabs and the view area.
        if (!cancel && !confirm) {
            bool handled = sd->event_filter && sd->event_filter(event);
            if (!handled && tabs && event >= 1000 && event < 1000 + count)
                level.current = event - 1000;
            else if (!handled && event >= 2000 && event <= 2999 && level.view_area >= 0 &&
                     Handle_Table_Click(level.tables[size_t(level.current)]) == 0)
                Run_View_Area(level.view_area);
            // Requests take effect once the event has been handled, and a cancel wins over a
            // confirm made in the same pass.
            cancel = cancel_request;
            confirm = !cancel && confirm_request;
        }
        if (confirm) {
            // The level's fields back in storage units and its integers rounded, then the
            // registers' checks.
            bool objects = Accept_Level_Values(Dlgkit_Level()) != 0;
            // The checks of all registers run, those of hidden and inactive ones too, up to the
            // first objection. They come after the conversion, so they see the values in storage
            // units. An objection leads to another pass with the sheet still open.
            for (int i = 0; i < count && !objects; ++i)
                objects = regs[i].check && regs[i].check(level.tables[size_t(i)]);
            if (objects) continue;
            if (sd->confirm_check && sd->confirm_check()) continue;
            result = 1;
            break;
        }
        if (cancel) {
            // A non-zero answer keeps the sheet open, as with the confirm check.
            if (sd->cancel_check && sd->cancel_check()) continue;
            result = 0;
            break;
        }
    }

    // Closing: the fields back in storage units also on cancel, the scroll positions kept, the
    // view areas closed, the centre remembered.
    Release_Level_Values();
    while (level.hovering-- > 0) Pop_Hover_View();
    for (int i = 0; i < count; ++i) {
        const int area = level.areas[size_t(i)];
        if (area < 0) continue;
        ViewAreaSlot* s = View_Area_Slot(area);
        // Read before the view area is closed and its slot given up. The next run with the same
        // records starts at these positions.
        regs[i].scroll_x = s->scroll_x;
        regs[i].scroll_y = s->scroll_y;
        Delete_Tables_of_View_Area(area);
        Close_View_Area(area);
    }
    // The level and the sheet still exist here, so the hook can use the access functions.
    if (sd->at_end) sd->at_end();
    sd->last_register = level.current;
    if (!whole_screen) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        // The displacement has to be asked for before the sheet is undefined. The rounding matches
        // the opening: a width of 201 about 400 gives x1 300, and 300 + 100 leads back to 400, so
        // repeated opening does not drift.
        centre_x = x1 + (x2 - x1 + 1) / 2 + dx, centre_y = y1 + (y2 - y1 + 1) / 2 + dy;
    }
    Undefine_Prop_Sheet();
    // Ends the life of the level's record; nothing may use the reference after this.
    levels.pop_back();
    Pop_Dlgkit_Level();
    cancel_request = confirm_request = redraw_request = false;
    return result;
}

// A reduced variant with fixed margins, without the sheet's hooks and kinds. Height comes before
// width in the parameters. It answers 1 on confirm and 0 on cancel or when the sheet cannot be
// opened.
int Run_Simple_Register_Sheet(int height, int width, const char* title, int count,
                              Register_Def* regs, SheetStatusFct status_text,
                              const char* help_key) {
    if (!regs || count < 1) return 0;
    const bool tabs = count > 1;
    const int side = tabs ? 10 : 7, inset = tabs ? 20 : 14, top = tabs ? 40 : 35;
    const int bottom = tabs ? 35 : 30, bar = tabs ? 30 : 0;
    const int cw = std::min(width, NPIXEL_X - (tabs ? 50 : 44));
    // Four margins, two on each side. With tabs and a width of 400 the sheet is 440 wide and the
    // view area, 20 pixels in from both edges, is 400 again.
    const int w = cw + 4 * side;
    const int h = std::min(height, NPIXEL_Y - (top + bottom + bar + 45)) + side + top + bottom +
                  (tabs ? 40 : 7);
    if (!simple_centre_known) {
        simple_cx = NPIXEL_X / 2, simple_cy = NPIXEL_Y / 2;
        simple_centre_known = true;
    }
    int x1 = simple_cx - w / 2, y1 = simple_cy - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    if (!Push_Dlgkit_Level()) {
        Hint_Box(-1, "Zu viele ge\x94" "ffnete Bl\x84tter ineinander (h\x94" "chstens %d): das Blatt "
                     "\"%s\" wird nicht ge\x94" "ffnet",
                 DLGKIT_MAX_LEVEL, title ? title : "");
        return 0;
    }
    if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 140, 1)) {
        Pop_Dlgkit_Level();
        return 0;
    }
    // The record the level's register control reads: no hooks.
    Sheet_Def sd;
    // The level keeps a pointer to this local record, so it must live until the level is popped at
    // the end of the function.
    Init_Sheet_Def(&sd);
    std::snprintf(sd.title, sizeof sd.title, "%s", title ? title : "");
    sd.status_text = status_text;
    // Starts at the first visible register, as no last register is kept for this kind of sheet.
    int start = First_Visible(regs, count, 0);
    if (regs[start].kind == 0) start = First_Active(regs, count, start);
    levels.push_back(Level{&sd, regs, count, start, -1, x1, y1, x2, y2,
                           std::vector<int>(size_t(count), -1), std::vector<int>(size_t(count), 0),
                           std::vector<int>(size_t(count), 0), std::vector<int>(size_t(count), -1)});
    Level& level = levels.back();

    const int page_left = x1 + side, page_right = x2 - side;
    const int page_top = y1 + top, page_bottom = y2 - bottom;
    int bar_handle = 0;
    // Remembers the kind each tab was last coloured for, so that a register whose kind a callback
    // changes is recoloured once and not on each pass.
    std::vector<int> drawn_kind(size_t(count), 1);
    if (tabs) {
        bar_handle = Add_Register_to_PS(page_left, page_top, page_right, page_bottom);
        Set_Register_Tab_Height(bar_handle, bar);
        int visible = 0;
        for (int i = 0; i < count; ++i) visible += regs[i].kind != -2;
        // The guard avoids a division by zero when all registers are hidden.
        const int tab_w = visible > 0 ? (page_right - page_left + 1 - visible + 1) / visible : 0;
        int shown = 0;
        for (int i = 0; i < count; ++i) {
            drawn_kind[size_t(i)] = regs[i].kind;
            if (regs[i].kind == -2) {
                Add_Member_to_Register(bar_handle, page_right, page_right, 1000 + i, "");
                continue;
            }
            const int tx0 = page_left + shown * (tab_w + 1);
            const int tx1 = shown == visible - 1 ? page_right : tx0 + tab_w - 1;
            std::string tip = regs[i].title;
            if (regs[i].upper_title[0]) tip = std::string(regs[i].upper_title) + "\n" + tip;
            Add_Member_to_Register(bar_handle, tx0, tx1, 1000 + i, tip.c_str());
            Set_Register_Member_Colour(bar_handle, i + 1,
                                       regs[i].kind == 0 ? regs[i].inactive_colour
                                                         : regs[i].active_colour);
            ++shown;
        }
        Set_Selected_Register_Member(bar_handle, level.current + 1);
        level.bar = bar_handle;
    }
    // Every register has its view area, escape area and hover registration.
    const int al = x1 + inset, ar = x2 - inset;
    const int at = tabs ? page_top + bar + (inset - side) : page_top;
    const int ab = tabs ? page_bottom - (inset - side) : page_bottom;
    for (int i = 0; i < count; ++i) {
        const Register_Def& r = regs[i];
        if (r.kind == -2) continue;
        level.escapes[size_t(i)] = Add_Escape_Area_to_PS(al, at, ar - (r.v_slider ? 17 : 0),
                                                         ab - (r.h_slider ? 17 : 0), 1, 2000 + i);
        level.areas[size_t(i)] = Init_View_Area(al, at, ar, ab, r.h_slider, r.v_slider);
        if (level.areas[size_t(i)] >= 0) {
            const int rw = r.row_width > 0 ? r.row_width : (ar - al + 1) - 10 - (r.v_slider ? 17 : 0);
            level.tables[size_t(i)] = Create_Table(level.areas[size_t(i)], r.row_y, r.row_x,
                                                   r.row_x + rw, 20, r.row_option, r.row_callback);
            level.marks[size_t(i)] = 1;
        }
        if (level.areas[size_t(i)] >= 0)
            level.hovering += Push_Hover_View(level.escapes[size_t(i)], level.areas[size_t(i)], x1,
                                              y1, x2, y2, nullptr, nullptr);
        if (i != level.current) Put_Away(level, i);
    }

    // Buttons: cancel (1), help, confirm (2); the mouse always onto the cancel button.
    const int by = y2 - 29;
    // The codes differ from those of Run_Register_Sheet: 1 cancels, 2 confirms and 3 shows the
    // help.
    const int cancel = Add_Single_Button_to_PS(x1 + side - 3, by, 1, 1, 0, &cancel_image, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    plat::Name_Button_PS(cancel, "Abbrechen");
    const bool help = help_key && *help_key;
    if (help) {
        const int hx = status_text ? x1 + side + 30 : (x1 + x2) / 2 - 8;
        const int hb = Add_Single_Button_to_PS(hx, by, 3, 1, 0, &help_face, 0);
        Set_Comment_to_Button_PS(hb, "Hilfe");
        plat::Name_Button_PS(hb, "Hilfe");
    }
    const int ok = Add_Single_Button_to_PS(x2 - side - 20, by, 2, 1, 0, &confirm_image, 0);
    Set_Comment_to_Button_PS(ok, "best\x84tigen");
    plat::Name_Button_PS(ok, "OK");
    Set_Windows_Break_Button(1);
    // The button's corner, plus 2 for the frame and 8 for half the symbol.
    msStCu(x1 + side - 3 + 2 + 8, by + 2 + 8);
    Activate_Prop_Sheet();

    int result = 0, shown = level.current;
    for (;;) {
        // This loop acts on the redraw request alone. The cancel and confirm requests are cleared
        // without being read, so closing takes a button event.
        cancel_request = confirm_request = redraw_request = false;
        if (status_text) {
            char text[201] = "";
            status_text(text);
            text[200] = 0;
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            Draw_Framed_Label(x1 + side + 60 + dx, y2 - 26 + dy, x2 - side - 40 + dx, y2 - 9 + dy,
                              text, 209, 1, 4096, BLACK_CI, BUTTON_CI);
        }
        // A click on the tab of an inactive or hidden register is undone. If the register on
        // display has itself become inactive, the next step moves on to the first active one.
        if (level.current != shown && regs[level.current].kind != 1) level.current = shown;
        if (tabs && regs[level.current].kind != 1)
            level.current = First_Active(regs, count, level.current);
        // A register whose kind changed: its tab's colour and activity follow.
        for (int i = 0; tabs && i < count; ++i) {
            if (regs[i].kind == drawn_kind[size_t(i)] || regs[i].kind == -2) continue;
            drawn_kind[size_t(i)] = regs[i].kind;
            Set_Register_Member_Colour(bar_handle, i + 1,
                                       regs[i].kind == 0 ? regs[i].inactive_colour
                                                         : regs[i].active_colour);
        }
        if (level.current != shown) {
            Put_Away(level, shown);
            if (level.escapes[size_t(level.current)])
                Change_Activity_PS(level.escapes[size_t(level.current)], 1);
            shown = level.current;
        }
        if (tabs && Selected_Register_Member(bar_handle) != level.current + 1)
            Set_Selected_Register_Member(bar_handle, level.current + 1);
        level.view_area = level.areas[size_t(level.current)];
        Register_Def& reg = regs[level.current];
        for (int pass = 0; level.view_area >= 0 && pass < 2; ++pass) {
            Clear_View_Area(level.view_area);
            Begin_Dlgkit_Sheet(level.view_area);
            const int table = level.tables[size_t(level.current)];
            // The content callback may be missing here, unlike in Run_Register_Sheet, which builds
            // no view area without one. The register then shows just its table.
            if (reg.content) reg.content(level.view_area, table);
            if (level.marks[size_t(level.current)] && table >= 0 && reg.row_callback)
                Add_Table_Items(table);
            if (reg.scroll_x >= 0 || reg.scroll_y >= 0) {
                ViewAreaSlot* s = View_Area_Slot(level.view_area);
                // Must precede the activation, and is reset so that later passes keep the user's
                // own scrolling.
                if (reg.scroll_x >= 0) s->scroll_x = reg.scroll_x;
                if (reg.scroll_y >= 0) s->scroll_y = reg.scroll_y;
                reg.scroll_x = reg.scroll_y = -1;
            }
            Activate_View_Area(level.view_area);
            if (!redraw_request) break;
            redraw_request = false;
        }
        pxFlsh();

        // The default 1 makes a script that has run out cancel the sheet.
        const int event = Next_Sheet_Event(&sd, 1);
        if (event == 3 && help) Helpview(help_key);
        if (tabs && event >= 1000 && event < 1000 + count) level.current = event - 1000;
        if (event >= 2000 && event <= 2999 && level.view_area >= 0 &&
            Handle_Table_Click(level.tables[size_t(level.current)]) == 0)
            Run_View_Area(level.view_area);
        if (event == 1) break;
        if (event == 2) {
            // Conversion first, then the registers' checks up to the first objection, which keeps
            // the sheet open.
            bool objects = Accept_Level_Values(Dlgkit_Level()) != 0;
            for (int i = 0; i < count && !objects; ++i)
                objects = regs[i].check && regs[i].check(level.tables[size_t(i)]);
            if (objects) continue;
            result = 1;
            break;
        }
    }

    Release_Level_Values();
    while (level.hovering-- > 0) Pop_Hover_View();
    // Scroll positions are saved from the slot before the area closes, and the tables go before
    // the area they belong to. Hidden registers have no area and are skipped.
    for (int i = 0; i < count; ++i) {
        const int area = level.areas[size_t(i)];
        if (area < 0) continue;
        ViewAreaSlot* s = View_Area_Slot(area);
        regs[i].scroll_x = s->scroll_x;
        regs[i].scroll_y = s->scroll_y;
        Delete_Tables_of_View_Area(area);
        Close_View_Area(area);
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // Stored apart from the centre of the other sheets, and taken while the sheet still exists and
    // knows its displacement.
    simple_cx = x1 + (x2 - x1 + 1) / 2 + dx, simple_cy = y1 + (y2 - y1 + 1) / 2 + dy;
    Undefine_Prop_Sheet();
    levels.pop_back();
    Pop_Dlgkit_Level();
    // Leaves no request behind for a sheet that may be waiting below this one.
    cancel_request = confirm_request = redraw_request = false;
    return result;
}
}
