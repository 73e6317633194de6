// Property-sheet widget helpers.
#include "vemoextr/dialog/sheetwidgets.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "vemoextr/dialog/dlgkit.h"
#include "plotcolour.h"
#include "sketch.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// A limit belongs to a pair of level and field address, so the same variable can be held between
// limits on two nested sheets through separate entries.
struct LimitEntry {
    int level;
    double* field;
    double low, high;
};
// The address of copy is what callers receive and edit, so an entry must stay where it is in
// memory while its sheet runs; field takes the rounded value at write-back.
struct ProxyEntry {
    int level;
    int32_t* field;
    double copy;
};
// The field itself already holds the multiplied value while its entry exists. The entry is what
// allows the division back, so losing it would leave the variable in the wrong unit.
struct ScaledEntry {
    int level;
    double* field;
    double factor;
};

// The registers are searched with this number, so changing it switches which limits, proxies and
// factors are found.
int level = 0;
std::vector<LimitEntry> limits;
std::vector<ProxyEntry> proxies; // reserved to the register size: copies keep their addresses
std::vector<ScaledEntry> scaled;
// items points to the caller's array, which is not copied and has to live until the level's values
// have been accepted.
struct LevelItems {
    int n = 0;
    DlgkitLevelItem* items = nullptr;
};
// One slot more than the deepest level, because level 0, outside every sheet, has its own items
// too.
LevelItems level_items[DLGKIT_MAX_LEVEL + 1];
bool release_switch = true;
// The copy handed out when the proxy register is full: edited, never written back.
double spare_copy = 0;

// The buffer belongs to the caller; just its address and capacity are kept here until the editor
// is added.
char* editor_buffer = nullptr;
int editor_capacity = 0;
// The text field is given the address of this variable, so it must outlive the sheet.
int editor_activity = 1;
int polygon_n = 0;
int32_t* polygon_x = nullptr;
int32_t* polygon_y = nullptr;

// Hover display.
int box_handle = 0;       // saved screen under the text box
int picture_handle = 0;   // saved screen under the hover picture
// An index into the hover picture list, with -1 for none, since 0 is a valid entry.
int picture_entry = -1;   // the entry whose hover picture is shown

// Value levels and palettes.
double level_base = 10.0, level_step = 20.0;
// A -1 in the first element marks the whole palette as unfilled; Ensure_Palettes tests no other
// element.
int palette_a[3] = {-1, -1, -1}, palette_b[3] = {-1, -1, -1};

// Remembered mouse places of the two choice sheets, relative to the sheet.
bool choice_mouse_known[2] = {false, false};
// Index 0 belongs to the row sheet and index 1 to the column sheet.
int choice_mouse_x[2] = {0, 0}, choice_mouse_y[2] = {0, 0};

// The cast cuts towards zero, so half is first added away from zero: 2.5 becomes 3.0 and gives 3,
// -2.5 becomes -3.0 and gives -3.
int Round_Half(double v) {
    return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

// The 35 x 20 picture of the "optische Kontrolle" button: an eye.
struct CheckPicture {
    // A row of 35 pixels needs 35 bits, rounded up to 5 bytes; the 5 here, in the index below and
    // in check_image must agree.
    unsigned char bits[20 * 5] = {};
    CheckPicture() {
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 35; ++x) {
                // u and v scale the eye to about -1 to 1 around its centre at column 17, between
                // rows 9 and 10; columns 2 to 32 lie within the corners.
                double u = (x - 17) / 15.0, v = (y - 9.5) / 7.0;
                double lid = 1 - u * u; // the lids: two arcs meeting at the corners
                bool outline = std::fabs(std::fabs(v) - lid) < 0.16 && std::fabs(u) <= 1;
                // Unlike the lids, iris and pupil are measured in plain pixels, which keeps them
                // round although u and v are scaled differently.
                double r = std::hypot((x - 17) / 1.0, (y - 9.5) / 1.0);
                bool iris = r <= 4.2 && r >= 2.6, pupil = r <= 1.6;
                // The leftmost pixel is the highest bit of its byte: x = 10 falls in byte 1 with
                // the mask 0x80 >> 2 = 0x20.
                if (outline || iris || pupil) bits[y * 5 + x / 8] |= uint8_t(0x80 >> (x % 8));
            }
    }
};
// Defined before check_image, which keeps a pointer to these bits; both last as long as the
// program, so buttons may refer to them.
const CheckPicture check_picture;
const PSButtonImage check_image = {35, 20, 5, check_picture.bits};

// Buttons carry the actions 1 to n and the break button n + 1. The latter comes back as -1, as
// does a sheet that could not be defined; other answers are passed on unchanged.
int Choice_Sheet(const ChoiceSheet& cs, bool column) {
    // A negative count is treated as 0, since it would turn into a huge size in the vectors below.
    const int n = std::max(0, int(cs.n)), bw = cs.button_width, bh = cs.button_height;
    const PSButtonImage face = {bw, bh, 0, nullptr};
    // In this code Pop_RFont opens a stretch of text work and Push_RFont closes it. The measuring
    // has to sit between them so that the widths belong to the font the title and texts are drawn
    // with later.
    Pop_RFont(0);
    const int font_h = RFONT_HEIGHT;
    const int title_w = cs.title ? pxQTxX(cs.title, -1) : 0;
    std::vector<int> text_w(size_t(n), 0);
    for (int i = 0; i < n; ++i)
        text_w[size_t(i)] = cs.texts && cs.texts[i] ? pxQTxX(cs.texts[i], -1) : 0;
    Push_RFont();

    int w, h;
    if (!column) {
        // Buttons stand 5 pixels apart with 11 pixels over for the margins: three buttons of 40
        // give 120 + 10 + 11 = 141. A longer title widens the sheet instead.
        int strip = n * bw + std::max(0, n - 1) * 5 + 11;
        w = std::max(strip, title_w + 16);
        h = font_h + bh + 20;
    } else {
        w = std::max(bw + 16, title_w + 16);
        // The 21 pixels are 8 before the text, 5 between text and button and 8 to the right of the
        // button, matching the places used below; the widest text decides.
        for (int i = 0; i < n; ++i) w = std::max(w, bw + text_w[size_t(i)] + 21);
        h = font_h + n * (bh + 5) + 15;
    }
    int x0 = cs.sheet_x, y0 = cs.sheet_y, x1 = x0 + w - 1, y1 = y0 + h - 1;
    // The corners are passed by address and may come back changed, so buttons, title and mouse are
    // placed from them afterwards and not from cs.sheet_x and cs.sheet_y.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Quick_Zoom_Rect(cs.anchor_x, cs.anchor_y, cs.anchor_x + w / 2, cs.anchor_y + h / 2, x0, y0,
                    x1, y1);
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, nullptr, n, 1)) return -1;
    Set_Windows_Break_Button(n + 1);

    // Button places: a row centred under the title, or a column at the right edge.
    std::vector<int> bx(static_cast<size_t>(n)), by(static_cast<size_t>(n)), handles(static_cast<size_t>(n));
    const int top = y0 + font_h + 10;
    int row_left = x0 + 6;
    // The row is centred on the sheet width. With the 141 pixels of three 40-pixel buttons the
    // left margin is (141 - 130) / 2 = 5; a wide title makes it larger.
    if (!column) row_left = x0 + (w - (n * bw + std::max(0, n - 1) * 5)) / 2;
    for (int i = 0; i < n; ++i) {
        bx[size_t(i)] = column ? x1 - 7 - bw : row_left + i * (bw + 5);
        by[size_t(i)] = column ? top + i * (bh + 5) : top;
        // The face has a size but no bits; what the button shows is drawn on the screen later and
        // then taken over by the snapshot.
        int hd = Add_Single_Button_to_PS(bx[size_t(i)], by[size_t(i)], i + 1, 1, 0, &face, 0);
        Change_Action_State_PS(hd, 0);
        Reset_Button_Frame(hd);
        if (cs.texts && cs.texts[i]) Set_Comment_to_Button_PS(hd, cs.texts[i]);
        handles[size_t(i)] = hd;
    }
    Add_Escape_Area_to_PS(x0, y0, x1, y1, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);
    const int which = column ? 1 : 0;
    // The first run of each kind puts the mouse on the middle of the first button. Without buttons
    // there is no bx[0] to start from, and the place stays unknown.
    if (!choice_mouse_known[which] && n > 0) {
        choice_mouse_x[which] = bx[0] - x0 + bw / 2;
        choice_mouse_y[which] = by[0] - y0 + bh / 2;
        choice_mouse_known[which] = true;
    }
    msStCu(x0 + choice_mouse_x[which], y0 + choice_mouse_y[which]);
    Activate_Prop_Sheet();

    // Title, texts and the picture over the buttons, then each button keeps what it shows.
    Pop_RFont(0);
    pxFgc(BLACK_CI);
    int ty = y0 + font_h + 6;
    int tx = column ? x0 + 8 : x0 + (w - title_w) / 2;
    if (cs.title) {
        // Drawing the title twice, one pixel apart, makes it look bold.
        pxText(tx, ty, cs.title, -1);
        pxText(tx + 1, ty, cs.title, -1);
    }
    if (column)
        for (int i = 0; i < n; ++i)
            if (cs.texts && cs.texts[i])
                pxText(x0 + 8, by[size_t(i)] + bh / 2 + 6, cs.texts[i], -1);
    Push_RFont();
    // One picture covers all buttons, from the corner of the first to the far corner of the last,
    // so it has to include the gaps between them.
    if (cs.picture && *cs.picture && n > 0) {
        std::string file = Dlgkit_Picture(cs.picture);
        pxDrawTransparentDIB(file.c_str(), bx[0] + 2, by[0] + 2, bx[size_t(n - 1)] + bw + 1,
                             by[size_t(n - 1)] + bh + 1, 201, -1, 192, 192, 192);
    }
    // The snapshots must follow the drawing of the picture, since the buttons were added blank.
    for (int hd : handles) Snap_Colored_Layout_of_Single_Button(hd);
    pxFlsh();

    int answer = Edit_Prop_Sheet();
    // The user may have moved the sheet. The displacement is asked for while the sheet still
    // exists and taken off the mouse position: with x0 = 100, dx = 30 and the mouse at 170, the
    // remembered place is 40.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    choice_mouse_x[which] = M_XPOS - (x0 + dx);
    choice_mouse_y[which] = M_YPOS - (y0 + dy);
    Undefine_Prop_Sheet();
    return answer == n + 1 ? -1 : answer;
}

// The current level's scaled values divided back and its integer proxies written back rounded
// half away from zero; both leave the registers (the proxies while the release switch is on).
void Write_Back_Level() {
    // The fields are written through their stored addresses, so the variables must still exist
    // here. A field scaled twice has two entries and is divided by both factors.
    for (const ScaledEntry& e : scaled)
        if (e.level == level) *e.field /= e.factor;
    // The scaled entries go whatever the release switch says, because a second write-back would
    // otherwise divide the same field again.
    std::erase_if(scaled, [](const ScaledEntry& e) { return e.level == level; });
    // With the switch off the entries stay registered, and each later write-back on this level
    // stores their copies again.
    for (const ProxyEntry& e : proxies)
        if (e.level == level) *e.field = Round_Half(e.copy);
    // Proxies sit at the end of the register (the current level's are the last ones), so the
    // removal leaves the copies of the outer levels where they are.
    if (release_switch)
        std::erase_if(proxies, [](const ProxyEntry& e) { return e.level == level; });
}

// A button number of 0 or less means the hover entry is tied to no button and counts as active.
bool Button_Active(int button) {
    return button <= 0 || ActivState_of_Button_PS(button) == 1;
}

// The mouse in the content coordinates of the kit's view area, and that area's screen offset.
bool Mouse_In_Area(int* mx, int* my, int* ox, int* oy) {
    // On failure the mouse coordinates are left unset, so callers must test the answer before
    // using them.
    if (!View_Area_Content_Origin(Dlgkit_View_Area(), ox, oy)) return false;
    *mx = M_XPOS - *ox;
    *my = M_YPOS - *oy;
    return true;
}

// The corners may come in either order, and the border itself does not count: between 10 and 20
// the places 11 to 19 match, and a rectangle one pixel apart has no inside.
bool Strictly_Inside(int x, int y, int x0, int y0, int x1, int y1) {
    return x > std::min(x0, x1) && x < std::max(x0, x1) && y > std::min(y0, y1) &&
           y < std::max(y0, y1);
}

// The box starts at the middle of the entry and runs to the right, or ends there with alignment 3.
// It keeps 5 pixels away vertically: for an entry from y = 100 to 120, a box below starts at 125,
// and one of height 50 above covers 45 to 94.
void Show_Text_Box(const DlgkitHoverText& e, int ox, int oy) {
    int mid = (e.x0 + e.x1) / 2 + ox;
    int left = e.alignment == 3 ? mid - e.width : mid;
    int top = e.below ? std::max(e.y0, e.y1) + oy + 5 : std::min(e.y0, e.y1) + oy - 5 - e.height;
    int right = left + e.width - 1, bottom = top + e.height - 1;
    // The screen has to be saved before the first drawing call; the handle also serves as the sign
    // that a box is up.
    box_handle = Save_Screen_Rectangle(left, top, right, bottom);
    int saved = pxQFgc();
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_RGB_Color(64, 64, 64));
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    // At most five lines are drawn, 12 pixels apart, even when the entry states more.
    for (int i = 0; i < std::min(5, int(e.lines)); ++i) pxText(left + 3, top + 12 + 12 * i, e.line[i], -1);
    Push_RFont();
    pxFgc(saved);
    pxFlsh();
}

void Remove_Text_Box() {
    if (!box_handle) return;
    Restore_Screen_Rectangle(box_handle);
    box_handle = 0;
    pxFlsh();
}

void Draw_Picture_Entry(const DlgkitHoverPicture& e, const char* picture, int ox, int oy) {
    int r = 0, g = 0, b = 0;
    // The entry holds a colour index, while the drawing call takes its red, green and blue parts.
    pxQCR(e.colour, &r, &g, &b);
    std::string file = Dlgkit_Picture(picture);
    pxDrawTransparentDIB(file.c_str(), e.x0 + ox, e.y0 + oy, e.x1 + ox, e.y1 + oy, 201, -1, r, g,
                         b);
}

void Show_Picture(int i, int ox, int oy) {
    const DlgkitHoverPicture& e = *Dlgkit_Hover_Picture(i);
    // Saved before anything is drawn, so that the picture and its text can both be taken away
    // again.
    picture_handle = Save_Screen_Rectangle(e.x0 + ox, e.y0 + oy, e.x1 + ox, e.y1 + oy);
    picture_entry = i;
    if (e.hover_picture[0]) Draw_Picture_Entry(e, e.hover_picture, ox, oy);
    if (e.text[0]) {
        int saved = pxQFgc();
        // Bit 0x10000 is a mark of this code and is stripped before the font is chosen; when set,
        // the text is drawn a second time one pixel to the right to look bold.
        Pop_RFont(e.font & ~0x10000);
        pxFgc(e.text_colour);
        pxText(e.text_x + ox, e.text_y + oy, e.text, -1);
        if (e.font & 0x10000) pxText(e.text_x + ox + 1, e.text_y + oy, e.text, -1);
        Push_RFont();
        pxFgc(saved);
    }
    pxFlsh();
}

void Remove_Picture(int ox, int oy) {
    if (picture_entry < 0) return;
    // The list may have become shorter since the picture was shown, so the remembered index is
    // checked before use; an entry that is gone is handled by restoring the screen.
    const DlgkitHoverPicture* e = picture_entry < Dlgkit_Hover_Picture_Count()
                                      ? Dlgkit_Hover_Picture(picture_entry)
                                      : nullptr;
    // An entry with a standing picture gets that picture drawn again and the saved screen is just
    // released; without one, the saved screen is put back.
    if (e && e->picture[0]) {
        Draw_Picture_Entry(*e, e->picture, ox, oy);
        Free_Screen_Rectangle(picture_handle);
    } else {
        Restore_Screen_Rectangle(picture_handle);
    }
    picture_handle = 0;
    picture_entry = -1;
    pxFlsh();
}

void Ensure_Palettes() {
    if (palette_a[0] == -1) {
        palette_a[0] = Nearest_Color_Index(0, 0, 0);
        palette_a[1] = Nearest_Color_Index(132, 97, 66);
        palette_a[2] = Nearest_Color_Index(64, 128, 192);
    }
    if (palette_b[0] == -1) {
        palette_b[0] = Nearest_Color_Index(0, 0, 0);
        palette_b[1] = Nearest_Color_Index(100, 72, 49);
        palette_b[2] = Nearest_Color_Index(0, 0, 150);
    }
}

// With base 10 and step 20, values from 50 give 2, values from 30 give 1 and everything lower
// gives 0, including values under the base itself.
int Level_Entry(double v) {
    if (v >= level_base + 2 * level_step) return 2;
    if (v >= level_base + level_step) return 1;
    return 0;
}

} // namespace

std::string Dlgkit_Picture(const char* name) {
    if (!name || !*name) return "";
    if (!plat::Find_Existing(name).empty()) return name;
    std::string folder = CurOb_Programpath();
    // Without a known program folder the second lookup is skipped, as the path would otherwise
    // begin at the root of the file system.
    if (!folder.empty()) {
        std::string p = plat::Find_Existing(folder + "/pictures/" + plat::Map_Path(name));
        if (!p.empty()) return p;
    }
    return name;
}

extern "C" {

int Dlgkit_Level(void) {
    return level;
}

// The item list of the new level is emptied, so that checks left by an earlier sheet on the same
// level do not run for this one. After a 0 the caller must not pop, or the outer sheet would lose
// its own level.
int Push_Dlgkit_Level(void) {
    if (level >= DLGKIT_MAX_LEVEL) return 0;
    ++level;
    level_items[level] = LevelItems{};
    return 1;
}

// Only the number goes down and the register entries stay. Release_Level_Values therefore has to
// run first, while the level is still current.
void Pop_Dlgkit_Level(void) {
    if (level > 0) --level;
}

// The array is kept by address; a level outside 0 to 5 is ignored.
void Set_Dlgkit_Level_Items(int lv, int n, DlgkitLevelItem* items) {
    if (lv < 0 || lv > DLGKIT_MAX_LEVEL) return;
    level_items[lv] = LevelItems{n, items};
}

void Set_Dlgkit_Release_Switch(int on) {
    release_switch = on != 0;
}

int Dlgkit_Release_Switch(void) {
    return release_switch ? 1 : 0;
}

void Set_Dlgkit_Text_Buffer(char* buffer, int capacity) {
    editor_buffer = buffer;
    editor_capacity = capacity;
}

// The arrays stay the caller's, and Draw_Dlgkit_Polygon writes into them.
void Set_Dlgkit_Polygon(int n, int32_t* xs, int32_t* ys) {
    polygon_n = n, polygon_x = xs, polygon_y = ys;
}

void Set_Dlgkit_Editor_Activity(int on) {
    editor_activity = on;
}

int Add_Grey_Float_to_View_Area(int x, int y, double* field, int* activity) {
    const int area = Dlgkit_View_Area();
    char format[16];
    // The doubled percent sign leaves one in the result, so the format becomes "%8.1f".
    std::snprintf(format, sizeof format, "%%%d.%df", 8, 1);
    // A null activity pointer means the field is active. The colour follows from the state at this
    // moment.
    const bool active = !activity || *activity != 0;
    const int colour = active ? Dlgkit_Highlight() : Nearest_Color_Index(198, 195, 198);
    Add_Float_to_View_Area(area, x + 7, y, field, format, Dlgkit_Font() & DLGKIT_STYLE_BITS,
                           colour, activity);
    // A field added twice on one level keeps a single entry. When the register is full the field
    // is still added, but without limits, and clamping then leaves its value alone.
    bool known = false;
    for (const LimitEntry& e : limits) known = known || (e.level == level && e.field == field);
    if (!known && limits.size() < DLGKIT_REGISTER_SIZE)
        limits.push_back(LimitEntry{level, field, 500.0, 2200.0});
    // This refers to the item added last, so no other item may be added between the float field
    // and this call.
    Set_Last_Item_Callback(area, Clamp_Float_Field);
    return 79;
}

// The argument is the address of the field. With the limits 500 and 2200, an entry of 480 becomes
// 500 and 2300 becomes 2200; a field without an entry on the current level is not changed.
void Clamp_Float_Field(intptr_t arg) {
    double* field = reinterpret_cast<double*>(arg);
    if (!field) return;
    for (const LimitEntry& e : limits)
        if (e.level == level && e.field == field) {
            if (*field < e.low) *field = e.low;
            if (*field > e.high) *field = e.high;
            return;
        }
}

int Float_Field_Limits(const double* field, double* low, double* high) {
    for (const LimitEntry& e : limits)
        if (e.level == level && e.field == field) {
            if (low) *low = e.low;
            if (high) *high = e.high;
            return 1;
        }
    return 0;
}

double* Int_Field_Proxy(int32_t* field) {
    // Reserving the full size before the first entry keeps push_back from moving the entries,
    // which would break the addresses already handed out.
    if (proxies.capacity() < DLGKIT_REGISTER_SIZE) proxies.reserve(DLGKIT_REGISTER_SIZE);
    // Asking again for a known field stores the edited copy in the field and returns the same
    // address. A value written directly to the field in the meantime is overwritten; Set_Int_Field
    // avoids this.
    for (ProxyEntry& e : proxies)
        if (e.level == level && e.field == field) {
            *field = Round_Half(e.copy);
            return &e.copy;
        }
    // All requests that get no entry share one spare copy, which takes the value of the latest of
    // them.
    if (!field || proxies.size() >= DLGKIT_REGISTER_SIZE) {
        spare_copy = field ? *field : 0;
        return &spare_copy;
    }
    proxies.push_back(ProxyEntry{level, field, double(*field)});
    return &proxies.back().copy;
}

void Set_Int_Field(int32_t* field, int value) {
    // Field and copy are set together, because a stale copy would overwrite the field at the next
    // write-back. A field without a proxy on this level is left untouched.
    for (ProxyEntry& e : proxies)
        if (e.level == level && e.field == field) {
            *field = value;
            e.copy = value;
            return;
        }
}

// This gives the integer itself, not the copy being edited, so an edit shows here after it has
// been written back. -99999999 stands for a field without a proxy on this level.
int Get_Int_Field(const int32_t* field) {
    for (const ProxyEntry& e : proxies)
        if (e.level == level && e.field == field) return *field;
    return -99999999;
}

void Scale_Float_Field(double* field, double factor) {
    // A refused field keeps its plain value. Zero is refused because it could not be divided back,
    // and a full register because the factor could not be remembered: 0.025 scaled by 1000 shows
    // 25 and returns to 0.025 through its entry.
    if (!field || factor == 0 || scaled.size() >= DLGKIT_REGISTER_SIZE) return;
    *field *= factor;
    scaled.push_back(ScaledEntry{level, field, factor});
}

int Scaled_Float_Factor(const double* field, double* factor) {
    for (const ScaledEntry& e : scaled)
        if (e.level == level && e.field == field) {
            if (factor) *factor = e.factor;
            return 1;
        }
    return 0;
}

// The write-back concerns the current level, while the checks are those of lv. Values are written
// first so that a check that looks at the fields finds them in their own units. The first non-zero
// answer ends the run and is returned; 0 means no check objected.
int Accept_Level_Values(int lv) {
    Write_Back_Level();
    if (lv >= 0 && lv <= DLGKIT_MAX_LEVEL) {
        const LevelItems& li = level_items[lv];
        for (int i = 0; li.items && i < li.n; ++i)
            if (li.items[i].check) {
                int answer = li.items[i].check(li.items[i].value);
                if (answer) return answer;
            }
    }
    return 0;
}

// To be called before Pop_Dlgkit_Level, as it works on the current level. After
// Accept_Level_Values the scaled entries are already gone, so nothing is divided twice.
void Release_Level_Values(void) {
    Write_Back_Level();
    std::erase_if(limits, [](const LimitEntry& e) { return e.level == level; });
}

int Choice_Sheet_Row(ChoiceSheet sheet) {
    return Choice_Sheet(sheet, false);
}

int Choice_Sheet_Column(ChoiceSheet sheet) {
    return Choice_Sheet(sheet, true);
}

int Add_Check_Button(int x, int y, int action) {
    int h = Add_Single_Button_to_PS(x, y, action, 1, 0, &check_image, 0);
    Reset_Button_Frame(h);
    Set_Comment_to_Button_PS(h, "optische Kontrolle");
    return h;
}

// Meant to be called again and again while the mouse moves: it draws when an entry is entered or
// left and not in between, which avoids flicker.
void Show_Hover_Info(void) {
    int mx, my, ox, oy;
    if (!Mouse_In_Area(&mx, &my, &ox, &oy)) {
        Remove_Text_Box();
        return;
    }
    // Texts: a box is shown for the first active entry under the mouse and stays while the
    // mouse is inside any entry.
    int match = -1;
    // The loop ends at the first match, so where entries overlap the earlier one in the list wins.
    for (int i = 0; i < Dlgkit_Hover_Text_Count() && match < 0; ++i) {
        const DlgkitHoverText& e = *Dlgkit_Hover_Text(i);
        if (Button_Active(e.button) && Strictly_Inside(mx, my, e.x0, e.y0, e.x1, e.y1)) match = i;
    }
    if (match >= 0 && !box_handle)
        Show_Text_Box(*Dlgkit_Hover_Text(match), ox, oy);
    else if (match < 0)
        Remove_Text_Box();
    // Pictures in the same way.
    match = -1;
    for (int i = 0; i < Dlgkit_Hover_Picture_Count() && match < 0; ++i) {
        const DlgkitHoverPicture& e = *Dlgkit_Hover_Picture(i);
        if (Button_Active(e.button) && Strictly_Inside(mx, my, e.x0, e.y0, e.x1, e.y1)) match = i;
    }
    if (match >= 0 && picture_entry < 0)
        Show_Picture(match, ox, oy);
    else if (match < 0)
        Remove_Picture(ox, oy);
}

// Here the saved screen is put back even for an entry with a standing picture, so no view area
// offset is needed, unlike in Remove_Picture.
void Hide_Hover_Info(void) {
    Remove_Text_Box();
    if (picture_entry >= 0) {
        Restore_Screen_Rectangle(picture_handle);
        picture_handle = 0;
        picture_entry = -1;
        pxFlsh();
    }
}

int Hover_Box_Shown(void) {
    return box_handle != 0;
}

int Hover_Picture_Shown(void) {
    return picture_entry >= 0;
}

// On entry the arrays hold places relative to x0, y0; afterwards they hold the shifted points.
// Fresh coordinates have to be set before the next drawing.
void Draw_Dlgkit_Polygon(int x0, int y0, int x1, int y1) {
    if (polygon_n < 1 || !polygon_x || !polygon_y) return;
    // pxFill takes the points as one array with x and y in turn.
    std::vector<int> xy(size_t(polygon_n) * 2);
    for (int i = 0; i < polygon_n; ++i) {
        polygon_x[i] += x0;
        polygon_y[i] += y0;
        xy[size_t(2 * i)] = polygon_x[i];
        xy[size_t(2 * i + 1)] = polygon_y[i];
    }
    pxFgc(Dlgkit_Fill());
    pxFill(polygon_n, xy.data());
    pxLine(x0, y0, x1, y1);
}

// Without a buffer set beforehand no field is added.
void Add_Dlgkit_Text_Editor(int area) {
    if (!editor_buffer) return;
    Add_Text_Field_to_View_Area(area, 10, 10, 430, 210, editor_buffer, editor_capacity,
                                Nearest_RGB_Color(0, 0, 0), Nearest_RGB_Color(255, 255, 255), 1,
                                &editor_activity);
}

void Shade_RGB(int* r, int* g, int* b, double percent) {
    if (!r || !g || !b) return;
    // The percentage becomes a factor around 1: 20 gives 1.2 and -30 gives 0.7.
    Change_Lightness(*r, *g, *b, 1 + percent / 100, r, g, b);
}

int Shade_Colour(int colour, double percent) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Shade_RGB(&r, &g, &b, percent);
    // Each part is held within 0 to 255 before the nearest colour is looked up.
    return Nearest_RGB_Color(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

void Reset_Value_Levels(void) {
    level_base = 10;
    level_step = 20;
}
void Set_Value_Level_Base(double value) {
    level_base = value;
}
void Set_Value_Level_Step(double value) {
    level_step = value;
}
// With the starting values, level 1 gives 30 and level 2 gives 50, the bounds used by Level_Entry.
// The cast drops fractions: a base of 10.5 gives 30 here, while Level_Entry compares with 30.5.
int Value_Level_Threshold(int lv) {
    return static_cast<int>(lv * level_step + level_base);
}

void Init_Level_Palettes(void) {
    // Marking the first elements is enough, as Ensure_Palettes then refills all three; colours set
    // by callers are lost.
    palette_a[0] = palette_b[0] = -1;
    Ensure_Palettes();
}

void Set_Level_Palette_A(int index, int colour) {
    // The palette is filled before the colour is set, since a later first fill would overwrite it.
    // An index outside 0 to 2 goes to the nearest end.
    Ensure_Palettes();
    palette_a[std::clamp(index, 0, 2)] = colour;
}

void Set_Level_Palette_B(int index, int colour) {
    Ensure_Palettes();
    palette_b[std::clamp(index, 0, 2)] = colour;
}

int Level_Colour_A(double value) {
    Ensure_Palettes();
    return palette_a[Level_Entry(value)];
}

int Level_Colour_B(double value) {
    Ensure_Palettes();
    return palette_b[Level_Entry(value)];
}
}

namespace {

// The lines of a text face (split at line feeds), each centred on its own 13-pixel row.
int Face_Lines(const char* text) {
    // An empty text counts as one line, and a line feed at the end adds an empty one;
    // Draw_Face_Text steps through the lines in the same way.
    int n = 1;
    for (const char* c = text; *c; ++c) n += *c == '\n';
    return n;
}

void Draw_Face_Text(const SheetTextButton& b, int x, int y) {
    Pop_RFont(0);
    pxFgc(b.colour);
    const char* line = b.text;
    for (int k = 0; line; ++k) {
        const char* end = std::strchr(line, '\n');
        // The length is passed along because a line inside the text ends at a line feed and not at
        // a zero byte.
        const int len = end ? int(end - line) : int(std::strlen(line));
        const int top = y + 2 + 13 * k;
        pxBTxt(x + 2, top, x + 2 + b.width - 1, top + 16, line, len, 0x80 | 0x40);
        line = end ? end + 1 : nullptr;
    }
    Push_RFont();
}

} // namespace

SheetTextButton Sheet_Text_Button(int x, int y, int action, const char* text, int colour,
                                  int width) {
    // The face records live as long as the sheets (one per size).
    static std::vector<std::unique_ptr<PSButtonImage>> faces;
    // One line gives a height of 17 and two lines give 30; the 13 has to match the row step in
    // Draw_Face_Text.
    const int height = 4 + 13 * Face_Lines(text);
    PSButtonImage* face = nullptr;
    // Buttons of equal size share one blank face. Each record is allocated on its own, so its
    // address, already given to buttons, holds when the vector grows.
    for (auto& f : faces)
        if (f->width == width && f->height == height) face = f.get();
    if (!face) {
        faces.push_back(std::make_unique<PSButtonImage>(PSButtonImage{width, height, 0, nullptr}));
        face = faces.back().get();
    }
    const int handle = Add_Single_Button_to_PS(x, y, action, 1, 0, face, 0);
    plat::Name_Button_PS(handle, text); // the text its face shows
    // The text is kept by address, so it must last as long as Face_Text_Buttons may be called with
    // this record.
    const SheetTextButton b{handle, x, y, colour, text, width};
    if (handle) {
        // The face is composed at once where the button will stand and the screen put back, so
        // that the sheet shows its buttons with their texts in the first frame it is drawn in.
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        const int sx = x + dx, sy = y + dy;
        const int saved = Save_Screen_Rectangle(sx + 2, sy + 2, sx + 2 + width - 1, sy + 2 + height - 1);
        pxFgc(GetQRNColor(-5));
        pxRect(sx + 2, sy + 2, sx + 2 + width - 1, sy + 2 + height - 1);
        Draw_Face_Text(b, sx, sy);
        // The snapshot has to come after the text is drawn and before the screen is restored, or
        // the button would keep the wrong picture.
        Snap_Colored_Layout_of_Single_Button(handle);
        if (saved) {
            Restore_Screen_Rectangle(saved);
            Free_Screen_Rectangle(saved);
        }
    }
    return b;
}

void Face_Text_Buttons(const SheetTextButton* buttons, int n) {
    // The faces anew on the shown sheet (the colour or the text may have changed since).
    for (int i = 0; i < n; i++) {
        const SheetTextButton& b = buttons[i];
        int dx = 0, dy = 0;
        // The recorded places are those from when the button was added, so the sheet's present
        // displacement is added to draw on the button where it now stands.
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        Draw_Face_Text(b, b.x + dx, b.y + dy);
        Snap_Colored_Layout_of_Single_Button(b.handle);
    }
}
