// Move windows of the runtime stand-in: small floating windows over the frame, each an icon or
// an expanded panel (a property sheet of its own, kept off the sheet stack between its
// callbacks), with the screen under them kept and what their panels show kept for showing
// them again, moving and repairing them.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/gfx_internal.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemowin/ui_internal.h"

namespace {

constexpr int kIcon = 20;          // the icon picture
constexpr int kIconBox = kIcon + 4; // with its raised frame
constexpr int kBox = 10;           // the iconise box in the panel's top right corner

struct Window {
    bool defined = false;
    int kind = 0;
    std::vector<unsigned char> outline, fill; // 20 rows of 3 bytes
    int icon_x = 0, icon_y = 0;
    MoveWinFct build = nullptr, redraw = nullptr;
    MoveWinEventFct event = nullptr;
    int mode = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the panel where it stands now
    bool placed = false;
    int sheet = 0;                  // the panel's sheet, 0 while iconised
    int def_x = 0, def_y = 0;       // the panel's corner when its sheet was defined
    bool expanded = false, visible = false, destroyed = false;
    int under = 0;                  // the screen under the drawn window
    std::vector<uint32_t> image;    // what the panel shows, row by row
    std::string header;
    std::string name; // what the script's named lines know it by
};

std::vector<Window> windows; // handle = index + 1
int face_colour = -1, sunny_colour = 0, line_colour = 0;
bool own_colours = false;
int base_x0 = 0, base_y0 = 0, base_x1 = -1, base_y1 = -1; // -1: the whole screen
int animation = 1;
int style = 0;  // 1: each panel has a header bar of its own above it, with its title

int Header() { return style == 1 ? 15 : 0; }

Window* Get(int id) {
    if (id < 1 || id > int(windows.size())) return nullptr;
    Window& w = windows[size_t(id - 1)];
    return w.defined ? &w : nullptr;
}

std::vector<unsigned char> Icon_Bits(const PSButtonImage* image) {
    std::vector<unsigned char> bits(size_t(3 * kIcon), 0);
    if (!image || !image->bits || image->bytes_per_row <= 0) return bits;
    const int w = std::min(kIcon, image->width), h = std::min(kIcon, image->height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (image->bits[y * image->bytes_per_row + x / 8] & (0x80 >> (x % 8)))
                bits[size_t(y * 3 + x / 8)] |= (unsigned char)(0x80 >> (x % 8));
    return bits;
}

void Rect_Of(const Window& w, int* x0, int* y0, int* x1, int* y1) {
    if (w.expanded && w.sheet) {
        *x0 = w.x0, *y0 = w.y0 - Header(), *x1 = w.x1, *y1 = w.y1;
    } else {
        *x0 = w.icon_x, *y0 = w.icon_y, *x1 = w.icon_x + kIconBox - 1, *y1 = w.icon_y + kIconBox - 1;
    }
}

void Frame(int x0, int y0, int x1, int y1, int top_left, int bottom_right) {
    plat::ui::Frame_Lines(x0, y0, x1, y1, top_left, bottom_right);
}

int Face() { return own_colours ? face_colour : GetQRNColor(-1); }

void Save_Under(Window& w) {
    if (w.under) Free_Screen_Rectangle(w.under);
    int x0, y0, x1, y1;
    Rect_Of(w, &x0, &y0, &x1, &y1);
    w.under = Save_Screen_Rectangle(x0, y0, x1, y1);
}

void Restore_Under(Window& w) {
    if (w.under) Restore_Screen_Rectangle(w.under);
    w.under = 0;
}

void Draw_Icon(const Window& w) {
    plat::ui::Keep keep;
    const int x0 = w.icon_x, y0 = w.icon_y, x1 = x0 + kIconBox - 1, y1 = y0 + kIconBox - 1;
    pxFgc(Face());
    pxRect(x0, y0, x1, y1);
    Frame(x0, y0, x1, y1, GetQRNColor(-2), Nearest_RGB_Color(0, 0, 0));
    Frame(x0 + 1, y0 + 1, x1 - 1, y1 - 1, Face(), GetQRNColor(-3));
    pxFgc(own_colours ? sunny_colour : Nearest_RGB_Color(0, 128, 192));
    pxMask(x0 + 2, y0 + 2, x0 + 1 + kIcon, y0 + 1 + kIcon, w.fill.data(), 3);
    pxFgc(own_colours ? line_colour : Nearest_RGB_Color(0, 0, 0));
    pxMask(x0 + 2, y0 + 2, x0 + 1 + kIcon, y0 + 1 + kIcon, w.outline.data(), 3);
}

// The iconise box: a raised square with a bar in the panel's top right corner (in its header
// bar when it has one).
void Box_Of(const Window& w, int* x0, int* y0, int* x1, int* y1) {
    *x1 = w.x1 - 3, *x0 = *x1 - kBox + 1;
    *y0 = w.y0 - Header() + (style == 1 ? 2 : 3), *y1 = *y0 + kBox - 1;
}

// The header bar of style 1 with the window's title.
void Draw_Header(const Window& w) {
    if (style != 1) return;
    plat::ui::Keep keep;
    pxFgc(Nearest_RGB_Color(0, 60, 130));
    pxRect(w.x0, w.y0 - 15, w.x1, w.y0 - 1);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    Pop_RFont(2);
    pxText(w.x0 + 4, w.y0 - 4, w.header.c_str(), -1);
    Push_RFont();
}

void Draw_Box(const Window& w) {
    plat::ui::Keep keep;
    int x0, y0, x1, y1;
    Box_Of(w, &x0, &y0, &x1, &y1);
    pxFgc(GetQRNColor(-5));
    pxRect(x0, y0, x1, y1);
    Frame(x0, y0, x1, y1, GetQRNColor(-2), GetQRNColor(-3));
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(x0 + 2, y1 - 2, x1 - 2, y1 - 2);
}

// What the panel shows now, taken from the frame buffer, and put back at its place.
void Take_Image(Window& w) {
    std::lock_guard<std::recursive_mutex> guard(plat::gfx::Lock());
    if (!plat::gfx::Active()) return;
    const int buffer = pxBuff(-1);
    const uint32_t* t = plat::gfx::Target();
    int x0, y0, x1, y1;
    Rect_Of(w, &x0, &y0, &x1, &y1);
    const int w_ = x1 - x0 + 1, h_ = y1 - y0 + 1;
    w.image.assign(size_t(w_) * size_t(h_), 0);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const int sx = x0 + x, sy = y0 + y;
            if (sx >= 0 && sy >= 0 && sx < NPIXEL_X && sy < NPIXEL_Y)
                w.image[size_t(y * w_ + x)] = t[size_t(sy) * size_t(NPIXEL_X) + size_t(sx)];
        }
    pxBuff(buffer);
}

void Put_Image(const Window& w) {
    std::lock_guard<std::recursive_mutex> guard(plat::gfx::Lock());
    if (!plat::gfx::Active() || w.image.empty()) return;
    const int buffer = pxBuff(-1);
    uint32_t* t = plat::gfx::Target();
    int x0, y0, x1, y1;
    Rect_Of(w, &x0, &y0, &x1, &y1);
    const int w_ = x1 - x0 + 1, h_ = y1 - y0 + 1;
    if (w.image.size() == size_t(w_) * size_t(h_))
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const int sx = x0 + x, sy = y0 + y;
                if (sx >= 0 && sy >= 0 && sx < NPIXEL_X && sy < NPIXEL_Y)
                    t[size_t(sy) * size_t(NPIXEL_X) + size_t(sx)] = w.image[size_t(y * w_ + x)];
            }
    pxBuff(buffer);
}

// Draws the window as it stands (icon or panel) over the screen, keeping the screen under it.
void Show_Now(Window& w) {
    Save_Under(w);
    if (w.expanded && w.sheet)
        Put_Image(w);
    else
        Draw_Icon(w);
    w.visible = true;
    w.destroyed = false;
}

void Park(Window& w) {
    if (w.sheet && plat::ui::Sheet_On_Top(w.sheet)) {
        if (w.visible && !w.destroyed) Take_Image(w);
        plat::ui::Park_Sheet(w.sheet);
    }
}

// Expands an iconised window: its build callback makes the panel (and may define further
// windows, so the window is looked up again after it).
void Expand(int id) {
    Window* w = Get(id);
    if (!w || w->expanded) return;
    if (w->visible && !w->destroyed) Restore_Under(*w);
    w->expanded = true;
    w->visible = true;
    w->destroyed = false;
    w->placed = false;
    if (MoveWinFct build = w->build) build();
    w = Get(id);
    if (!w) return;
    if (!w->sheet) { // no panel was made: the icon stays
        w->expanded = false;
        Show_Now(*w);
    } else if (plat::ui::Sheet_On_Top(w->sheet)) {
        Activate_Move_Win(id);
    }
}

void Iconise(Window& w) {
    if (w.visible && !w.destroyed) Restore_Under(w);
    if (w.sheet) plat::ui::Drop_Sheet(w.sheet);
    w.sheet = 0;
    w.expanded = false;
    w.image.clear();
    Show_Now(w);
}

void Limits(int* x0, int* y0, int* x1, int* y1) {
    *x0 = base_x0, *y0 = base_y0;
    *x1 = base_x1 < 0 ? NPIXEL_X - 1 : base_x1;
    *y1 = base_y1 < 0 ? NPIXEL_Y - 1 : base_y1;
}

// Moves the panel's corner to (x, y), kept inside the move-window area.
void Move_Panel(Window& w, int x, int y) {
    int ax0, ay0, ax1, ay1;
    Limits(&ax0, &ay0, &ax1, &ay1);
    const int width = w.x1 - w.x0, height = w.y1 - w.y0;
    x = std::max(ax0, std::min(x, ax1 - width));
    y = std::max(ay0 + Header(), std::min(y, ay1 - height));
    if (x == w.x0 && y == w.y0) return;
    Restore_Under(w);
    w.x0 = x, w.y0 = y, w.x1 = x + width, w.y1 = y + height;
    plat::ui::Set_Sheet_Displacement(w.sheet, x - w.def_x, y - w.def_y);
    Show_Now(w);
    pxFlsh();
}

void Wait_Release() {
    while (M_LEFT)
        if (!Get_Mouse_Event()) QRNSleep(5);
}

bool Inside(int x, int y, int x0, int y0, int x1, int y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

} // namespace

extern "C" {

void Init_Move_Wins(void) {
    for (size_t k = 0; k < windows.size(); ++k)
        if (windows[k].defined) Undefined_Move_Win(int(k) + 1);
    windows.clear();
    const char* s = std::getenv("VEMO_MOVEWIN_STYLE");
    style = s && std::atoi(s) == 1 ? 1 : 0;
}

void Set_Move_Win_Colours(int face, int sunny, int line) {
    face_colour = face, sunny_colour = sunny, line_colour = line;
    own_colours = true;
}

void Set_Move_Win_Screen_Base(int x0, int y0, int x1, int y1) {
    base_x0 = std::min(x0, x1), base_x1 = std::max(x0, x1);
    base_y0 = std::min(y0, y1), base_y1 = std::max(y0, y1);
}

void Set_Move_Win_Animation(int on) { animation = on; }

int Get_Move_Win_Style(void) { return style; }

int Define_Move_Win(int kind, const PSButtonImage* outline, const PSButtonImage* fill) {
    Window w;
    w.defined = true;
    w.kind = kind;
    w.outline = Icon_Bits(outline);
    w.fill = Icon_Bits(fill);
    windows.push_back(std::move(w));
    return int(windows.size());
}

void Set_Move_Win_Panel_Control(int id, int icon_x, int icon_y, MoveWinFct build,
                                MoveWinFct redraw) {
    Window* w = Get(id);
    if (!w) return;
    const bool shown = w->visible && !w->destroyed && !w->expanded;
    if (shown) Restore_Under(*w);
    w->icon_x = icon_x, w->icon_y = icon_y;
    w->build = build, w->redraw = redraw;
    if (!w->expanded) Show_Now(*w);
}

void Set_Move_Win_Start_Position(int id, int x0, int y0, int x1, int y1) {
    Window* w = Get(id);
    if (!w) return;
    w->x0 = std::min(x0, x1), w->x1 = std::max(x0, x1);
    w->y0 = std::min(y0, y1), w->y1 = std::max(y0, y1);
    w->placed = true;
}

void Set_Move_Win_to_Prop_Sheet(int id, int mode, MoveWinEventFct event) {
    Window* w = Get(id);
    if (!w) return;
    w->event = event;
    w->mode = mode;
    if (w->sheet) {
        if (w->visible && !w->destroyed) Restore_Under(*w);
        plat::ui::Drop_Sheet(w->sheet);
        w->sheet = 0;
    }
    if (!w->placed) Set_Move_Win_Start_Position(id, w->icon_x, w->icon_y, w->icon_x + 149, w->icon_y + 99);
    plat::ui::Keep keep;
    if (w->visible && !w->destroyed && !w->expanded) Restore_Under(*w);
    w->sheet = plat::ui::Define_Panel_Sheet(w->x0, w->y0, w->x1, w->y1);
    if (!w->sheet) return;
    w->def_x = w->x0, w->def_y = w->y0;
    w->expanded = true;
    w->visible = true;
    w->destroyed = false;
    Save_Under(*w);
    plat::ui::Draw_Top_Sheet(true, false);
    Draw_Header(*w);
    Draw_Box(*w);
}

void Set_Move_Win_Header_String(int id, const char* text) {
    Window* w = Get(id);
    if (!w) return;
    w->header = text ? text : "";
    if (w->expanded && w->sheet && w->visible && !w->destroyed) {
        Draw_Header(*w);
        Draw_Box(*w);
    }
}

void Activate_Move_Win(int id) {
    Window* w = Get(id);
    if (!w || !w->sheet) return;
    if (plat::ui::Sheet_On_Top(w->sheet)) {
        if (w->visible && !w->destroyed) {
            plat::ui::Draw_Top_Sheet(false, true);
            Draw_Box(*w);
        }
        Park(*w);
    }
}

void Show_Move_Win(int id) {
    Window* w = Get(id);
    if (!w) return;
    if (!w->expanded) {
        Expand(id);
        return;
    }
    if (!w->visible || w->destroyed) {
        if (w->destroyed) w->visible = true;
        Show_Now(*w);
    }
}

void Show_All_Move_Wins(void) {
    for (auto& w : windows)
        if (w.defined && !w.visible && (w.build || w.sheet)) Show_Now(w);
}

void Hide_Really_All_Move_Wins(void) {
    for (auto& w : windows) {
        if (!w.defined || !w.visible) continue;
        if (!w.destroyed) Restore_Under(w);
        w.visible = false;
        w.destroyed = false;
    }
}

void Hide_Move_Wins_by_Rectangle(int x0, int y0, int x1, int y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (auto& w : windows) {
        if (!w.defined || !w.visible || w.destroyed) continue;
        int a0, b0, a1, b1;
        Rect_Of(w, &a0, &b0, &a1, &b1);
        if (a1 < x0 || a0 > x1 || b1 < y0 || b0 > y1) continue;
        Restore_Under(w);
        w.destroyed = true;
    }
}

void Repair_Destroyed_Move_Wins(void) {
    for (auto& w : windows)
        if (w.defined && w.visible && w.destroyed) Show_Now(w);
}

int Move_Win_Is_Icon(int id) {
    const Window* w = Get(id);
    return !w || !w->expanded ? 1 : 0;
}

int Move_Win_Is_Visible(int id) {
    const Window* w = Get(id);
    return w && w->visible && !w->destroyed ? 1 : 0;
}

void Inquire_Move_Win_Position(int id, int* x, int* y) {
    const Window* w = Get(id);
    int x0 = 0, y0 = 0, x1, y1;
    if (w) Rect_Of(*w, &x0, &y0, &x1, &y1);
    if (w && w->expanded && w->sheet) y0 = w->y0;  // the panel's corner, below a header bar
    if (x) *x = x0;
    if (y) *y = y0;
}

int Refresh_Move_Win(int id) {
    Window* w = Get(id);
    if (!w || !w->expanded || !w->sheet || !w->visible || w->destroyed) return 0;
    const bool on_top = plat::ui::Sheet_On_Top(w->sheet);
    if (!on_top && !plat::ui::Unpark_Sheet(w->sheet)) return 0;
    plat::ui::Draw_Top_Sheet(false, true);
    Draw_Box(*w);
    Take_Image(*w);
    if (!on_top) plat::ui::Park_Sheet(w->sheet);
    return 0;
}

int Push_Move_Win_Prop_Sheet(int id) {
    if (Window* w = Get(id)) Park(*w);
    return 0;
}

int Pop_Move_Win_Prop_Sheet(int id) {
    Window* w = Get(id);
    if (w && w->sheet && !plat::ui::Sheet_On_Top(w->sheet)) plat::ui::Unpark_Sheet(w->sheet);
    return 0;
}

void Undefined_Move_Win(int id) {
    Window* w = Get(id);
    if (!w) return;
    if (w->visible && !w->destroyed)
        Restore_Under(*w);
    else if (w->under)
        Free_Screen_Rectangle(w->under);
    w->under = 0;
    if (w->sheet) plat::ui::Drop_Sheet(w->sheet);
    *w = Window();
}

int Check_Move_Wins(void) {
    if (!M_LEFT) return 0;
    const int mx = M_XPOS, my = M_YPOS;
    for (size_t k = windows.size(); k-- > 0;) {
        Window& w = windows[k];
        if (!w.defined || !w.visible || w.destroyed) continue;
        int x0, y0, x1, y1;
        Rect_Of(w, &x0, &y0, &x1, &y1);
        if (!Inside(mx, my, x0, y0, x1, y1)) continue;
        const int id = int(k) + 1;
        if (!w.expanded || !w.sheet) {
            Wait_Release();
            if (Get(id) && Inside(M_XPOS, M_YPOS, x0, y0, x1, y1)) Expand(id);
            pxFlsh();
            return 1;
        }
        int b0, c0, b1, c1;
        Box_Of(w, &b0, &c0, &b1, &c1);
        if (Inside(mx, my, b0, c0, b1, c1)) {
            Wait_Release();
            if (Window* v = Get(id); v && Inside(M_XPOS, M_YPOS, b0, c0, b1, c1)) Iconise(*v);
            pxFlsh();
            return 1;
        }
        if (!plat::ui::Unpark_Sheet(w.sheet) && !plat::ui::Sheet_On_Top(w.sheet)) return 1;
        const int code = plat::ui::Press_Top_Sheet(mx, my);
        if (code < 0) {
            Park(windows[k]);
            // A press beside the controls drags the window.
            Wait_Release();
            if (Window* v = Get(id); v && v->sheet && (M_XPOS != mx || M_YPOS != my))
                Move_Panel(*v, v->x0 + M_XPOS - mx, v->y0 + M_YPOS - my);
            return 1;
        }
        if (MoveWinEventFct event = w.event; code > 0 && event) event(code);
        if (Window* v = Get(id)) Park(*v);
        pxFlsh();
        return 1;
    }
    return 0;
}

} // extern "C"

namespace plat {

void Set_Move_Win_Style(int s) { style = s == 1 ? 1 : 0; }

bool Move_Win_Rectangle(int id, int* x0, int* y0, int* x1, int* y1) {
    const Window* w = Get(id);
    if (!w) return false;
    Rect_Of(*w, x0, y0, x1, y1);
    return true;
}

int Move_Win_Count() {
    return int(std::count_if(windows.begin(), windows.end(), [](const Window& w) { return w.defined; }));
}

void Name_Move_Win(int id, const char* name) {
    if (Window* w = Get(id)) w->name = name ? name : "";
}

} // namespace plat

namespace {

// The move windows by their names or header texts: a click on a window shown as its icon
// presses the icon; a window or wait line finds a window shown expanded (any shown, for wait).
bool Locate_Move_Win(int kind, const char* name, plat::Script_Spot* spot) {
    if (kind == plat::Named_Field || kind == plat::Named_Drag) return false;
    for (const Window& w : windows) {
        if (!w.defined || !w.visible || w.destroyed) continue;
        if (!plat::Script_Name_Matches(w.name.c_str(), name) &&
            !plat::Script_Name_Matches(w.header.c_str(), name))
            continue;
        const bool icon = !(w.expanded && w.sheet);
        if (kind == plat::Named_Wait || (kind == plat::Named_Window && !icon)) return true;
        if (kind == plat::Named_Window || !icon) continue;
        spot->x = w.icon_x + kIconBox / 2, spot->y = w.icon_y + kIconBox / 2;
        return true;
    }
    return false;
}
const bool move_win_locator = (plat::Add_Script_Locator(2, Locate_Move_Win), true);

} // namespace
