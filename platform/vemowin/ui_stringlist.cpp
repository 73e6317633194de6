// String lists of property sheets: entries with colours and separators, drawn with their
// sheet, and the quick edit that lets the user choose one entry.
#include <algorithm>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemowin/ui_internal.h"

extern "C" const char STRING_LIST_SEPARATOR[] = "-";

namespace {

constexpr int kRow = 13;
constexpr int kFirstHandle = STRING_LIST_FIRST_HANDLE;
constexpr int kStepWidth = 13; // the column of the two step arrows of a single-step list

struct Entry {
    int colour;
    const char* text;
};

struct StringList {
    int sheet = 0;  // 0 once its sheet is gone
    int x0 = 0, y0 = 0;  // sheet coordinates of the top left corner
    int width = 1, lines = 5, capacity = 0;
    int font = 0;
    int* selected = nullptr;
    int top = 0;  // first entry shown
    int activity = 1;  // 1 active; 0 and -1 grey; -3 not shown (another control takes its place)
    // A drop-down list shows its selected entry in one row and its `lines` rows below it while
    // it is pressed; with single steps two arrows right of the row step the selection.
    bool dropdown = false, single_step = false;
    bool focus = false; // pressed last on its sheet: the list the keys move
    std::vector<Entry> entries;

    int Pixel_Width() const {
        if (dropdown) return 8 * width + 6 + (single_step ? kStepWidth : 0);
        return 8 * width + 6 + (int(entries.size()) > lines ? 17 : 0);
    }
    int Pixel_Height() const { return kRow * (dropdown ? 1 : lines) + 4; }
    int Selected() const { return selected ? *selected : 0; }
    bool Separator(int i) const { return entries[size_t(i)].text == STRING_LIST_SEPARATOR; }
};

std::vector<StringList> lists;  // handle = kFirstHandle + index

StringList* Get(int handle) {
    size_t i = size_t(handle - kFirstHandle);
    if (handle < kFirstHandle || i >= lists.size() || !lists[i].sheet) return nullptr;
    return &lists[i];
}

const unsigned char kStepUp[] = {0x10, 0x38, 0x7c, 0xfe};
const unsigned char kStepDown[] = {0xfe, 0x7c, 0x38, 0x10};

// The one row of a drop-down list: its selected entry, and the step arrows.
void Draw_Dropdown(StringList& l, int dx, int dy) {
    plat::ui::Keep keep;
    const int x0 = l.x0 + dx, y0 = l.y0 + dy;
    const int textRight = x0 + 8 * l.width + 5, y1 = y0 + l.Pixel_Height() - 1;
    const bool grey = l.activity != 1;
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x0, y0, textRight, y1);
    Draw_Funny_Area_to_PS(2, x0, y0, textRight, y1, 0);
    const int sel = l.Selected(), n = int(l.entries.size());
    if (sel >= 0 && sel < n && !l.Separator(sel) && l.entries[size_t(sel)].text) {
        Pop_RFont(l.font);
        pxFgc(grey ? Nearest_RGB_Color(150, 150, 150) : GetQRNColor(l.entries[size_t(sel)].colour));
        pxView(x0 + 2, y0 + 2, textRight - 2, y1 - 2);
        pxText(x0 + 3, y0 + 12, l.entries[size_t(sel)].text, -1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Push_RFont();
    }
    if (!l.single_step) return;
    const int sx0 = textRight + 1, sx1 = sx0 + kStepWidth - 1, mid = (y0 + y1) / 2;
    for (int k = 0; k < 2; ++k) {
        const int t = k == 0 ? y0 : mid + 1, b = k == 0 ? mid : y1;
        pxFgc(GetQRNColor(-5));
        pxRect(sx0, t, sx1, b);
        Draw_Funny_Area_to_PS(1, sx0, t, sx1, b, 0);
        pxFgc(grey ? Nearest_RGB_Color(150, 150, 150) : Nearest_RGB_Color(0, 0, 0));
        const int cx = (sx0 + sx1) / 2, cy = (t + b) / 2;
        pxMask(cx - 3, cy - 1, cx + 4, cy + 2, k == 0 ? kStepUp : kStepDown, 1);
    }
}

void Draw_List(StringList& l, int dx, int dy) {
    if (l.activity == -3) return;
    if (l.dropdown) {
        Draw_Dropdown(l, dx, dy);
        return;
    }
    plat::ui::Keep keep;
    int x0 = l.x0 + dx, y0 = l.y0 + dy;
    int x1 = x0 + l.Pixel_Width() - 1, y1 = y0 + l.Pixel_Height() - 1;
    bool grey = l.activity != 1;
    int n = int(l.entries.size());
    int sel = l.Selected();
    l.top = std::clamp(l.top, 0, std::max(0, n - l.lines));
    if (sel >= 0 && sel < n) {
        if (sel < l.top) l.top = sel;
        if (sel >= l.top + l.lines) l.top = sel - l.lines + 1;
    }
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x0, y0, x1, y1);
    Draw_Funny_Area_to_PS(2, x0, y0, x1, y1, 0);
    int textRight = x0 + 8 * l.width + 4;
    Pop_RFont(l.font);
    for (int k = 0; k < l.lines && l.top + k < n; ++k) {
        int i = l.top + k;
        int top = y0 + 2 + k * kRow;
        const Entry& e = l.entries[size_t(i)];
        if (l.Separator(i)) {
            pxFgc(GetQRNColor(BUTTON_CI));
            pxLine(x0 + 3, top + kRow / 2, textRight - 1, top + kRow / 2);
            continue;
        }
        bool chosen = i == sel;
        if (chosen && !grey) {
            pxFgc(Nearest_RGB_Color(0, 60, 130));
            pxRect(x0 + 2, top, textRight, top + kRow - 1);
        }
        pxFgc(grey ? Nearest_RGB_Color(150, 150, 150)
                   : chosen ? Nearest_RGB_Color(255, 255, 255) : GetQRNColor(e.colour));
        pxView(x0 + 2, top, textRight, top + kRow - 1);
        if (e.text) pxText(x0 + 3, top + 10, e.text, -1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    Push_RFont();
    if (n > l.lines) {
        int sx0 = x1 - 16, thumb = std::max(8, (l.Pixel_Height() - 4) * l.lines / n);
        int range = l.Pixel_Height() - 4 - thumb;
        int at = y0 + 2 + (n > l.lines ? range * l.top / (n - l.lines) : 0);
        pxFgc(Nearest_RGB_Color(225, 225, 225));
        pxRect(sx0, y0 + 2, x1 - 2, y1 - 2);
        pxFgc(GetQRNColor(BUTTON_CI));
        pxRect(sx0 + 1, at, x1 - 3, at + thumb - 1);
    }
}

// The next position from sel in direction d that is no separator; sel when there is none.
int Step_Entry(const StringList& l, int sel, int d) {
    int n = int(l.entries.size());
    for (int i = sel + d; i >= 0 && i < n; i += d)
        if (!l.Separator(i)) return i;
    return sel;
}

// The row of a list's entry shown now where a click chooses it: false when it is not shown.
bool Entry_Spot(const StringList& l, int dx, int dy, const char* name, plat::Script_Spot* spot) {
    const int n = int(l.entries.size());
    for (int k = 0; k < l.lines && l.top + k < n; ++k) {
        const int i = l.top + k;
        if (l.Separator(i) || !plat::Script_Name_Matches(l.entries[size_t(i)].text, name)) continue;
        spot->x = l.x0 + dx + 3 + 4 * l.width;
        spot->y = l.y0 + dy + 2 + k * kRow + kRow / 2;
        return true;
    }
    return false;
}

// The lists choosing now (Choose_Entry, nested), for the script's named lines.
struct Choosing {
    const StringList* list;
    int dx, dy;
};
std::vector<Choosing> choosing;

bool Named_Kind(int kind) {
    return kind == plat::Named_Click || kind == plat::Named_Choose || kind == plat::Named_Wait;
}

bool Locate_Choosing_Row(int kind, const char* name, plat::Script_Spot* spot) {
    if (choosing.empty() || !Named_Kind(kind)) return false;
    const Choosing& c = choosing.back();
    return Entry_Spot(*c.list, c.dx, c.dy, name, spot);
}

// The rows of the top sheet's lists; a drop-down that holds the row is pressed to open it.
bool Locate_Sheet_Row(int kind, const char* name, plat::Script_Spot* spot) {
    int id, x0, y0, x1, y1, dx, dy;
    if (!Named_Kind(kind) || !plat::ui::Top_Sheet(&id, &x0, &y0, &x1, &y1, &dx, &dy) ||
        !plat::ui::Top_Sheet_Shown())
        return false;
    for (const auto& l : lists) {
        if (l.sheet != id || l.activity != 1) continue;
        if (!l.dropdown) {
            if (Entry_Spot(l, dx, dy, name, spot)) return true;
            continue;
        }
        for (size_t i = 0; i < l.entries.size(); ++i)
            if (!l.Separator(int(i)) && plat::Script_Name_Matches(l.entries[i].text, name)) {
                spot->x = l.x0 + dx + 3 + 4 * l.width;
                spot->y = l.y0 + dy + l.Pixel_Height() / 2;
                spot->again = kind != plat::Named_Wait;
                return true;
            }
    }
    return false;
}
const bool row_locators = (plat::Add_Script_Locator(0, Locate_Choosing_Row),
                           plat::Add_Script_Locator(1, Locate_Sheet_Row), true);

// Until the left button is up again.
void Wait_Release() {
    while (M_LEFT)
        if (!Get_Mouse_Event()) QRNSleep(5);
}

// A press at (mx, my) on the box of a list at (x0, y0), w x h pixels: true once the button is
// up again; false at once beside it.
bool Take_Press(int mx, int my, int x0, int y0, int w, int h) {
    if (mx < x0 || mx > x0 + w - 1 || my < y0 || my > y0 + h - 1) return false;
    Wait_Release();
    return true;
}

// Lets the user choose an entry of the list where it is drawn: Up/Down (skipping separators)
// and the wheel move, Enter or a click on an entry choose it (answer: its position, also in the
// list's selected variable, which must be given); Esc, a click outside the rectangle (cx0, cy0)
// - (cx1, cy1) or a script at its end leave the choice (-1); a click inside the rectangle beside
// the entries is passed by.
int Choose_Entry(StringList& l, int dx, int dy, int cx0, int cy0, int cx1, int cy1) {
    const int n = int(l.entries.size());
    if (n == 0) return -1;
    int& sel = *l.selected;
    sel = std::clamp(sel, 0, n - 1);
    if (l.Separator(sel)) {
        int next = Step_Entry(l, sel, 1);
        sel = next != sel ? next : Step_Entry(l, sel, -1);
    }
    choosing.push_back({&l, dx, dy});
    struct Done {
        ~Done() { choosing.pop_back(); }
    } done;
    for (;;) {
        Draw_List(l, dx, dy);
        pxFlsh();
        QRNMessage m;
        InitQRNMessage(&m, 0);
        int ev = GetQRNMessage(QRN_EV_KEY | QRN_EV_LEFT_DOWN | QRN_EV_LEFT_DOUBLE | QRN_EV_WHEEL, &m);
        if (ev == 0) {
            if (plat::Input_Exhausted()) return -1;
            // Nothing came: the list waits for the user instead of spinning (a headless script
            // that waits for what this list cannot bring about is given up by the wait).
            QRNSleep(10);
            continue;
        }
        if (ev == QRN_EV_KEY) {
            int key = getkey();
            if (key == 328) sel = Step_Entry(l, sel, -1);
            else if (key == 336) sel = Step_Entry(l, sel, 1);
            else if (key == 13 && !l.Separator(sel)) return sel;
            else if (key == 27) return -1;
            continue;
        }
        if (ev == QRN_EV_WHEEL) {
            l.top -= M_SCROLL;
            M_SCROLL = 0;
            continue;
        }
        int mx = M_XPOS, my = M_YPOS;
        Wait_Release();
        if (mx < cx0 || mx > cx1 || my < cy0 || my > cy1) return -1;
        int x0 = l.x0 + dx, y0 = l.y0 + dy;
        int k = (my - y0 - 2) / kRow;
        if (mx < x0 + 2 || mx > x0 + 8 * l.width + 4 || my < y0 + 2 || k >= l.lines) continue;
        int i = l.top + k;
        if (i < n && !l.Separator(i)) return sel = i;
    }
}

// The top screen row of a popup `height` pixels high that drops from a box at screen row y0,
// box_height pixels high: below the box, above it where the screen ends first.
int Popup_Top(int y0, int box_height, int height) {
    return y0 + box_height + height > NPIXEL_Y ? y0 - height : y0 + box_height;
}

// A popup over the screen rectangle (x0, y0) - (x1, y1): the screen under it is kept while
// choose() draws it and lets the user choose, then put back and shown; answers choose()'s
// answer.
template <class Choose>
int Run_Popup(int x0, int y0, int x1, int y1, Choose choose) {
    const int buffer = pxBuff(-1);
    const int under = Save_Screen_Rectangle(x0, y0, x1, y1);
    const int answer = choose();
    if (under) Restore_Screen_Rectangle(under);
    pxBuff(buffer);
    pxFlsh();
    return answer;
}

// The rows of a drop-down list below its box (above it where the screen ends first), until a
// row is chosen (answer: its position) or the choice is left (-1): Up/Down and the wheel move,
// Enter or a click on a row choose, Esc, a click elsewhere or a script at its end leave it.
int Run_Dropdown(StringList& l, int dx, int dy) {
    const int n = int(l.entries.size());
    if (n == 0) return -1;
    StringList pop = l;
    pop.dropdown = pop.single_step = false;
    pop.lines = std::min(l.lines, n);
    int sel = l.Selected();
    pop.selected = &sel;
    pop.y0 = Popup_Top(l.y0 + dy, l.Pixel_Height(), pop.Pixel_Height()) - dy;
    const int px0 = pop.x0 + dx, py0 = pop.y0 + dy;
    const int px1 = px0 + pop.Pixel_Width() - 1, py1 = py0 + pop.Pixel_Height() - 1;
    return Run_Popup(px0, py0, px1, py1,
                     [&] { return Choose_Entry(pop, dx, dy, px0, py0, px1, py1); });
}

// A press on a drop-down list at (mx, my): the step arrows move the selection one entry, the
// row opens the drop-down. True when the press was on the list.
bool Press_Dropdown(StringList& l, int dx, int dy, int mx, int my) {
    const int x0 = l.x0 + dx, y0 = l.y0 + dy;
    const int textRight = x0 + 8 * l.width + 5, y1 = y0 + l.Pixel_Height() - 1;
    if (!Take_Press(mx, my, x0, y0, l.Pixel_Width(), l.Pixel_Height())) return false;
    const bool up = my <= (y0 + y1) / 2;
    if (mx > textRight) {
        int sel = std::clamp(l.Selected(), 0, std::max(0, int(l.entries.size()) - 1));
        sel = Step_Entry(l, sel, up ? -1 : 1);
        if (l.selected && !l.entries.empty()) *l.selected = sel;
    } else {
        const int chosen = Run_Dropdown(l, dx, dy);
        if (chosen >= 0 && l.selected) *l.selected = chosen;
    }
    Draw_List(l, dx, dy);
    pxFlsh();
    return true;
}


// ---- Symbol lists: pictures of masks in cells, one of them chosen --------------------------

constexpr int kFirstSymbolHandle = SYMBOL_LIST_FIRST_HANDLE;

struct Mask {
    std::vector<unsigned char> bits;  // rows of (width + 7) / 8 bytes, high bit first
    int colour;
};

struct Symbol {
    int ox = 0, oy = 0, width = 0, height = 0, background = 0;
    std::vector<Mask> masks;
};

struct SymbolList {
    int sheet = 0;
    int x0 = 0, y0 = 0;  // sheet coordinates of the top left corner
    int shown = 1, cellW = 1, cellH = 1, capacity = 0, pitch = 1, arrowW = 0;
    int* selected = nullptr;
    int activity = 1;
    std::vector<Symbol> symbols;

    bool Dropdown() const { return shown < capacity; }
    int Pixel_Width() const { return Dropdown() ? cellW + arrowW : cellW * capacity; }
    int Pixel_Height() const { return cellH; }
    int Selected() const { return selected ? *selected : 0; }
};

std::vector<SymbolList> symbol_lists;  // handle = kFirstSymbolHandle + index

SymbolList* Get_Symbols(int handle) {
    size_t i = size_t(handle - kFirstSymbolHandle);
    if (handle < kFirstSymbolHandle || i >= symbol_lists.size() || !symbol_lists[i].sheet)
        return nullptr;
    return &symbol_lists[i];
}

const int kMarkRgb[3] = {0, 60, 130};

// A colour of a symbol: an environment code (negative), a palette index or a packed RGB value.
int Colour_Value(int c) { return c < 0 ? GetQRNColor(c) : c; }

// One cell at (cx, cy): the panel, the symbol's background and masks, and the mark (a frame
// round the cell) when it holds the chosen symbol.
void Draw_Symbol_Cell(const SymbolList& l, int index, int cx, int cy, bool marked) {
    const int cx1 = cx + l.cellW - 1, cy1 = cy + l.cellH - 1;
    pxFgc(GetQRNColor(-1));
    pxRect(cx, cy, cx1, cy1);
    if (index >= 0 && index < int(l.symbols.size())) {
        const Symbol& s = l.symbols[size_t(index)];
        const int sx = cx + s.ox, sy = cy + s.oy;
        pxView(cx, cy, cx1, cy1);
        pxFgc(l.activity == 1 ? Colour_Value(s.background) : Nearest_RGB_Color(150, 150, 150));
        pxRect(sx, sy, sx + s.width - 1, sy + s.height - 1);
        if (l.activity == 1)
            for (const Mask& m : s.masks) {
                pxFgc(Colour_Value(m.colour));
                pxMask(sx, sy, sx + s.width - 1, sy + s.height - 1, m.bits.data(),
                       (s.width + 7) / 8);
            }
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    if (marked && l.activity == 1) {
        const int mark = Nearest_RGB_Color(kMarkRgb[0], kMarkRgb[1], kMarkRgb[2]);
        plat::ui::Frame_Lines(cx, cy, cx1, cy1, mark, mark);
    }
}

void Draw_Symbols(const SymbolList& l, int dx, int dy) {
    if (l.activity == -3) return;
    plat::ui::Keep keep;
    const int x0 = l.x0 + dx, y0 = l.y0 + dy;
    if (!l.Dropdown()) {
        for (int i = 0; i < l.capacity; ++i)
            Draw_Symbol_Cell(l, i, x0 + i * l.cellW, y0, i == l.Selected());
        return;
    }
    Draw_Symbol_Cell(l, l.Selected(), x0, y0, false);
    if (l.arrowW <= 0) return;
    const int ax0 = x0 + l.cellW, ax1 = ax0 + l.arrowW - 1, y1 = y0 + l.cellH - 1;
    pxFgc(GetQRNColor(-5));
    pxRect(ax0, y0, ax1, y1);
    Draw_Funny_Area_to_PS(1, ax0, y0, ax1, y1, 0);
    pxFgc(l.activity == 1 ? Nearest_RGB_Color(0, 0, 0) : Nearest_RGB_Color(150, 150, 150));
    const int cx = (ax0 + ax1) / 2, cy = (y0 + y1) / 2;
    pxMask(cx - 3, cy - 1, cx + 4, cy + 2, kStepDown, 1);
}

// The symbols of a drop-down list drawn in a column at (px0, py0) - (px1, py1), pitch apart,
// the chosen one marked, until a press: on a symbol it answers its position, elsewhere (or
// Esc, or a script at its end) -1.
int Choose_Symbol(const SymbolList& l, int px0, int py0, int px1, int py1) {
    const int n = int(l.symbols.size());
    {
        plat::ui::Keep keep;
        pxFgc(GetQRNColor(-1));
        pxRect(px0, py0, px1, py1);
        for (int i = 0; i < n; ++i)
            Draw_Symbol_Cell(l, i, px0, py0 + i * l.pitch, i == l.Selected());
    }
    pxFlsh();
    for (;;) {
        QRNMessage m;
        InitQRNMessage(&m, 0);
        const int ev = GetQRNMessage(QRN_EV_KEY | QRN_EV_LEFT_DOWN | QRN_EV_LEFT_DOUBLE, &m);
        if (ev == 0) {
            if (plat::Input_Exhausted()) return -1;
            QRNSleep(10); // waits for the user instead of spinning
            continue;
        }
        if (ev == QRN_EV_KEY) {
            if (getkey() == 27) return -1;
            continue;
        }
        const int mx = M_XPOS, my = M_YPOS;
        Wait_Release();
        if (mx >= px0 && mx <= px1 && my >= py0 && my <= py1) {
            const int i = (my - py0) / l.pitch;
            if (i < n && my - py0 - i * l.pitch < l.cellH) return i;
        }
        return -1;
    }
}

// The symbols of a drop-down list in a column below it (above it where the screen ends
// first) until a press chooses one (answer: its position) or leaves the choice (-1).
int Run_Symbol_Dropdown(const SymbolList& l, int dx, int dy) {
    const int n = int(l.symbols.size());
    if (n == 0) return -1;
    const int px0 = l.x0 + dx, height = l.pitch * (n - 1) + l.cellH;
    const int py0 = Popup_Top(l.y0 + dy, l.cellH, height);
    const int px1 = px0 + l.cellW - 1, py1 = py0 + height - 1;
    return Run_Popup(px0, py0, px1, py1, [&] { return Choose_Symbol(l, px0, py0, px1, py1); });
}

// A press at (mx, my) on a symbol list: a shown symbol is chosen; on a drop-down list the
// column of symbols opens and its press chooses. True when the press was on the list.
bool Press_Symbols(SymbolList& l, int dx, int dy, int mx, int my) {
    const int x0 = l.x0 + dx, y0 = l.y0 + dy;
    if (!Take_Press(mx, my, x0, y0, l.Pixel_Width(), l.cellH)) return false;
    int chosen = -1;
    if (l.Dropdown()) chosen = Run_Symbol_Dropdown(l, dx, dy);
    else chosen = (mx - x0) / l.cellW;
    if (chosen >= 0 && chosen < int(l.symbols.size()) && l.selected) *l.selected = chosen;
    Draw_Symbols(l, dx, dy);
    pxFlsh();
    return true;
}

}  // namespace

namespace plat::ui {

void Draw_Sheet_String_Lists(int id, int dx, int dy) {
    for (StringList& l : lists)
        if (l.sheet == id) Draw_List(l, dx, dy);
    for (const SymbolList& l : symbol_lists)
        if (l.sheet == id) Draw_Symbols(l, dx, dy);
}

std::vector<Shown_String_List> Sheet_String_Lists(int id, int dx, int dy) {
    std::vector<Shown_String_List> out;
    for (const StringList& l : lists) {
        if (l.sheet != id || l.activity == -3) continue;
        Shown_String_List s{l.x0 + dx, l.y0 + dy, l.x0 + dx + l.Pixel_Width() - 1,
                            l.y0 + dy + l.Pixel_Height() - 1, l.width, {}, l.font};
        for (int i = 0; i < int(l.entries.size()); ++i)
            if (!l.Separator(i) && l.entries[size_t(i)].text) s.rows.push_back(l.entries[size_t(i)].text);
        out.push_back(std::move(s));
    }
    return out;
}

int Press_Sheet_String_List(int id, int dx, int dy, int mx, int my) {
    for (size_t k = 0; k < symbol_lists.size(); ++k) {
        SymbolList& l = symbol_lists[k];
        if (l.sheet == id && l.activity == 1 && Press_Symbols(l, dx, dy, mx, my))
            return kFirstSymbolHandle + int(k);
    }
    for (size_t k = 0; k < lists.size(); ++k) {
        StringList& l = lists[k];
        if (l.sheet != id || l.activity != 1) continue;
        if (l.dropdown) {
            if (Press_Dropdown(l, dx, dy, mx, my)) return kFirstHandle + int(k);
            continue;
        }
        int x0 = l.x0 + dx, y0 = l.y0 + dy;
        // The rows: from 2 pixels inside the box, the text's width and the shown lines.
        if (!Take_Press(mx, my, x0 + 2, y0 + 2, 8 * l.width + 3, l.lines * kRow)) continue;
        for (StringList& o : lists)
            if (o.sheet == id) o.focus = false;
        l.focus = true;
        int i = l.top + (my - y0 - 2) / kRow;
        if (i >= int(l.entries.size()) || l.Separator(i)) return 0;
        if (l.selected) *l.selected = i;
        Draw_List(l, dx, dy);
        pxFlsh();
        return kFirstHandle + int(k);
    }
    return 0;
}

int Key_Sheet_String_List(int id, int dx, int dy, int key) {
    int d = 0;
    switch (key) {
    case 328: d = -1; break;       // Up
    case 336: d = 1; break;        // Down
    case 327: d = -1 << 20; break; // Home
    case 335: d = 1 << 20; break;  // End
    default: break;
    }
    StringList* l = nullptr;
    int handle = 0;
    for (size_t k = 0; k < lists.size(); ++k) {
        StringList& o = lists[k];
        if (o.sheet != id || o.activity != 1 || o.dropdown || !o.selected) continue;
        if (!l || o.focus) l = &o, handle = kFirstHandle + int(k);
        if (o.focus) break;
    }
    if (!l) return 0;
    if (key == 329 || key == 337) d = (key == 329 ? -1 : 1) * std::max(1, l->lines - 1); // Page
    if (d == 0) return 0;
    getkey();
    const int n = int(l->entries.size());
    if (n == 0) return handle;
    const int from = std::clamp(*l->selected, 0, n - 1);
    const int sign = d < 0 ? -1 : 1;
    // One step: the next entry that is no separator. A page, Home and End: the entry that far
    // (within the list), past a separator there to the next entry beyond it, else back to the
    // nearest one before it.
    int found = Step_Entry(*l, from, sign);
    if (d != sign) {
        const int target = std::clamp(from + d, 0, n - 1);
        found = target;
        if (l->Separator(target)) {
            found = Step_Entry(*l, target, sign);
            if (found == target) found = Step_Entry(*l, target, -sign);
            if (l->Separator(found)) found = from;
        }
    }
    *l->selected = found;
    Draw_List(*l, dx, dy);
    pxFlsh();
    return handle;
}

bool Change_String_List_Activity(int handle, int activity) {
    if (SymbolList* sl = Get_Symbols(handle)) {
        const int was = sl->activity;
        sl->activity = activity;
        int sid, sx0, sy0, sx1, sy1, dx, dy;
        if (Top_Sheet(&sid, &sx0, &sy0, &sx1, &sy1, &dx, &dy) && sid == sl->sheet &&
            Top_Sheet_Shown()) {
            if (was == -3 || activity == -3) {
                Keep keep;
                const int x0 = sl->x0 + dx, y0 = sl->y0 + dy;
                pxFgc(GetQRNColor(-1));
                pxRect(x0, y0, x0 + sl->Pixel_Width() - 1, y0 + sl->Pixel_Height() - 1);
            }
            Draw_Symbols(*sl, dx, dy);
        }
        return true;
    }
    StringList* l = Get(handle);
    if (!l) return false;
    int was = l->activity;
    l->activity = activity;
    int sid, sx0, sy0, sx1, sy1, dx, dy;
    // A list of a sheet still being defined is drawn with it when it is shown.
    if (Top_Sheet(&sid, &sx0, &sy0, &sx1, &sy1, &dx, &dy) && sid == l->sheet && Top_Sheet_Shown()) {
        if (was == -3 || activity == -3) {
            // The place is given back to the sheet's panel colour (or taken again).
            Keep keep;
            int x0 = l->x0 + dx, y0 = l->y0 + dy;
            pxFgc(GetQRNColor(-1));
            pxRect(x0, y0, x0 + l->Pixel_Width() - 1, y0 + l->Pixel_Height() - 1);
        }
        Draw_List(*l, dx, dy);
    }
    return true;
}

void Drop_Sheet_String_Lists(int id) {
    for (StringList& l : lists)
        if (id == 0 || l.sheet == id) l.sheet = 0;
    while (!lists.empty() && !lists.back().sheet) lists.pop_back();
    for (SymbolList& l : symbol_lists)
        if (id == 0 || l.sheet == id) l.sheet = 0;
    while (!symbol_lists.empty() && !symbol_lists.back().sheet) symbol_lists.pop_back();
}

}  // namespace plat::ui

extern "C" {

int Add_Stringlist_to_PS(int left, int top, int a, int b, int width, int lines, int entries,
                         int* selected) {
    (void)a;
    (void)b;
    int id, x0, y0, x1, y1, dx, dy;
    if (!plat::ui::Top_Sheet(&id, &x0, &y0, &x1, &y1, &dx, &dy)) return 0;
    StringList l;
    l.sheet = id;
    l.x0 = left - dx, l.y0 = top - dy;
    l.width = std::max(1, width);
    l.lines = std::max(1, lines);
    l.capacity = std::max(0, entries);
    l.selected = selected;
    lists.push_back(l);
    return kFirstHandle + int(lists.size()) - 1;
}

void Set_Stringlist_Font_of_PS(int handle, int font) {
    if (StringList* l = Get(handle)) l->font = font;
}

void Fill_Stringlist_of_PS(int handle, int colour, const char* text) {
    StringList* l = Get(handle);
    if (l && int(l->entries.size()) < l->capacity) l->entries.push_back({colour, text});
}

void Resize_Stringlist_of_PS(int handle, int entries) {
    StringList* l = Get(handle);
    if (!l) return;
    l->capacity = std::max(0, entries);
    l->entries.clear();
    l->top = 0;
}

void Truncate_Stringlist_of_PS(int handle, int first, int lines) {
    (void)first;
    StringList* l = Get(handle);
    if (!l) return;
    if (lines <= 0) {
        l->entries.clear();
        l->top = 0;
        return;
    }
    l->lines = lines;
}

void Set_Stringlist_Dropdown_of_PS(int handle) {
    if (StringList* l = Get(handle)) l->dropdown = true;
}

void Redraw_Stringlist_of_PS(int handle) {
    StringList* l = Get(handle);
    int sid, sx0, sy0, sx1, sy1, dx, dy;
    if (!l || !plat::ui::Top_Sheet(&sid, &sx0, &sy0, &sx1, &sy1, &dx, &dy) || sid != l->sheet ||
        !plat::ui::Top_Sheet_Shown())
        return;
    Draw_List(*l, dx, dy);
    pxFlsh();
}

void Add_SingleStep_to_Stringlist(int handle) {
    if (StringList* l = Get(handle)) l->dropdown = l->single_step = true;
}

int String_List_Activity(int handle) {
    const StringList* l = Get(handle);
    return l ? l->activity : 0;
}

int Stringlist_Entry_Count(int handle) {
    const StringList* l = Get(handle);
    return l ? int(l->entries.size()) : -1;
}

const char* Stringlist_Entry_Text(int handle, int index, int* colour) {
    const StringList* l = Get(handle);
    if (!l || index < 0 || index >= int(l->entries.size())) return nullptr;
    if (colour) *colour = l->entries[size_t(index)].colour;
    return l->entries[size_t(index)].text;
}

int Quick_Edit_Prop_Sheet(int handle) {
    StringList* l = Get(handle);
    if (!l) return plat::ui::Quick_Edit_Float(handle);
    int id, sx0, sy0, sx1, sy1, dx, dy;
    if (!plat::ui::Top_Sheet(&id, &sx0, &sy0, &sx1, &sy1, &dx, &dy) || id != l->sheet) return -1;
    if (l->dropdown) {
        const int chosen = Run_Dropdown(*l, dx, dy);
        if (chosen >= 0 && l->selected) *l->selected = chosen;
        Draw_List(*l, dx, dy);
        pxFlsh();
        return chosen;
    }
    int local = 0;
    if (!l->selected) l->selected = &local;
    const int answer = Choose_Entry(*l, dx, dy, sx0, sy0, sx1, sy1);
    if (l->selected == &local) l->selected = nullptr;
    return answer;
}

int Add_Symbollist_to_PS(int left, int top, int shown, int value, int cell_width,
                         int cell_height, int symbols, int pitch, int arrow_width, int* selected) {
    (void)value;
    int id, x0, y0, x1, y1, dx, dy;
    if (!plat::ui::Top_Sheet(&id, &x0, &y0, &x1, &y1, &dx, &dy)) return 0;
    SymbolList l;
    l.sheet = id;
    l.x0 = left - dx, l.y0 = top - dy;
    l.shown = std::max(1, shown);
    l.cellW = std::max(1, cell_width);
    l.cellH = std::max(1, cell_height);
    l.capacity = std::max(0, symbols);
    l.pitch = std::max(l.cellH, pitch);
    l.arrowW = std::max(0, arrow_width);
    l.selected = selected;
    symbol_lists.push_back(std::move(l));
    return kFirstSymbolHandle + int(symbol_lists.size()) - 1;
}

void Fill_Symbollist_of_PS(int handle, int left, int top, int width, int height, int masks,
                           int background) {
    SymbolList* l = Get_Symbols(handle);
    if (!l || int(l->symbols.size()) >= l->capacity || width <= 0 || height <= 0) return;
    Symbol s;
    s.ox = left, s.oy = top, s.width = width, s.height = height, s.background = background;
    s.masks.reserve(size_t(std::max(0, masks)));
    l->symbols.push_back(std::move(s));
}

void Add_Colored_Mask_to_Symbollist_of_PS(int handle, const unsigned char* bits, int colour) {
    SymbolList* l = Get_Symbols(handle);
    if (!l || l->symbols.empty() || !bits) return;
    Symbol& s = l->symbols.back();
    const size_t bytes = size_t((s.width + 7) / 8) * size_t(s.height);
    s.masks.push_back({std::vector<unsigned char>(bits, bits + bytes), colour});
}

int Symbollist_Symbol_Count(int handle) {
    const SymbolList* l = Get_Symbols(handle);
    return l ? int(l->symbols.size()) : -1;
}

}  // extern "C"
