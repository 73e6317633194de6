#include "vemoextr/editors/nchwsel.h"
#include "vemoextr/editors/nchwtree.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/dialog/textinput.h"

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

NchwSelectionState state;
constexpr int kListFont = 4096;
constexpr int kRow = 16;

int colour(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

// One entry of the walk: its label, its take-part flag, and (load cases) its symbol flag.
struct Entry {
    const char* label;
    int* take_part;
    int* unfavourable; // none: no symbol
};

void text(int x, int y, const char* t) { pxText(x, y, t, static_cast<int>(std::strlen(t))); }

// The ticked box (black frame and tick on yellow) or the unticked one (a silver frame), in the
// colours of their sets.
void box(int cx, int cy, bool ticked) {
    if (ticked) {
        pxFgc(Nchw_Colour(NCHW_COLOURS_TICKED, 1));
        pxRect(cx - 5, cy - 5, cx + 5, cy + 5);
    }
    pxFgc(ticked ? Nchw_Colour(NCHW_COLOURS_TICKED, 0) : Nchw_Colour(NCHW_COLOURS_UNTICKED, 0));
    pxLine(cx - 5, cy - 5, cx + 5, cy - 5);
    pxLine(cx + 5, cy - 5, cx + 5, cy + 5);
    pxLine(cx + 5, cy + 5, cx - 5, cy + 5);
    pxLine(cx - 5, cy + 5, cx - 5, cy - 5);
    if (ticked) {
        pxLine(cx - 3, cy, cx - 1, cy + 3);
        pxLine(cx - 1, cy + 3, cx + 3, cy - 3);
    }
}

// The symbol behind a permanent load case: a blue downward arrow on a black stem
// (unfavourable) or a red upward one (favourable), in the colours of their sets.
void symbol(int cx, int cy, bool unfavourable) {
    const int set = unfavourable ? NCHW_COLOURS_UNFAVOURABLE : NCHW_COLOURS_FAVOURABLE;
    int d = unfavourable ? 1 : -1;
    pxFgc(Nchw_Colour(set, 0));
    pxLine(cx, cy - 5 * d, cx, cy + 5 * d);
    pxFgc(Nchw_Colour(set, unfavourable ? 1 : 0));
    pxLine(cx, cy + 5 * d, cx - 3, cy + 2 * d);
    pxLine(cx, cy + 5 * d, cx + 3, cy + 2 * d);
}

struct Walk {
    int x0, y0, x1, y1, x2, y2;
    bool rect;
    bool draw;
    int column = 0, row = 0;
    int symbols_drawn = 0;

    int tx() const { return x0 + 30 + column * state.column_width; }
    int ty() const { return y0 + 21 + row * kRow; }
    void next() {
        if (++row >= state.rows_per_column) row = 0, column++;
    }

    void entry(const Entry& e) {
        int x = tx(), y = ty();
        int w = Text_Pixel_Width(e.label);
        bool with_symbol = e.unfavourable != nullptr;
        if (rect && x2 >= x - 18 && y2 >= y - 10 && y >= y1 && x1 <= x + w + 1)
            *e.take_part = !*e.take_part;
        else if (rect && with_symbol && x + w + 4 < x1 && x1 <= x + w + 16)
            *e.unfavourable = !*e.unfavourable;
        if (draw) {
            bool on = *e.take_part != 0;
            int right = on && !with_symbol ? x + w + 7 : x + w + 20;
            pxFgc(on ? colour(160, 224, 128) : colour(255, 251, 240));
            pxRect(x - 19, y - 11, right, y + 3);
            box(x - 12, y - 4, on);
            if (on && with_symbol) {
                symbol(x + w + 11, y - 4, *e.unfavourable != 0);
                symbols_drawn++;
            }
            pxFgc(on ? colour(0, 0, 0) : colour(144, 144, 144));
            text(x, y, e.label);
        }
        next();
    }

    void legend() {
        if (state.rows_per_column - row >= 10 && row > 0)
            row++;
        else
            column++, row = 0;
        int x = tx() - 20, y = ty();
        pxFgc(colour(90, 130, 170));
        pxLine(x, y - 12, x, y + 9 * kRow);
        pxLine(x + 2, y - 12, x + 2, y + 9 * kRow);
        pxFgc(colour(0, 0, 0));
        const char* lines[] = {"Das Symbol hinter den", "Eigengewichtslastf\x84lle" "n", "bedeutet:"};
        for (const char* l : lines) {
            text(x + 8, y, l);
            y += kRow;
        }
        symbol(x + 14, y - 4, true);
        text(x + 26, y, "ung\x81nstig wirkend"); // ungünstig
        y += kRow;
        symbol(x + 14, y - 4, false);
        text(x + 26, y, "g\x81nstig wirkend");
        y += kRow;
        const char* more[] = {"Sie k\x94nnen den aktuellen", "Zustand des Symbols durch",
                              "Anklicken ver\x84ndern."};
        for (const char* l : more) {
            text(x + 8, y, l);
            y += kRow;
        }
    }
};

bool symbols_for(const LastfallEntry& l) {
    return state.symbols > 0 && state.rule_index != 3 && state.rule_index != 4 && l.action &&
           l.action->kind_code == 1;
}

bool listed_action(const EinwirkungEntry& a) {
    return !state.action_filter || (a.kind_code >= 2 && a.kind_code <= 4);
}

template <class F> void for_each_flag(F f) {
    Load_Tables& t = Einw_Tables();
    if (state.load_cases) {
        for (LastfallEntry& l : t.load_cases.entries)
            f(l.take_part);
        if (state.symbols == 2)
            for (ImperfektionEntry& i : t.imperfections.entries)
                f(i.take_part);
    } else {
        for (EinwirkungEntry& a : t.actions.entries)
            if (listed_action(a)) f(a.take_part);
    }
}

void redraw_generation_area() {
    Nchw_Redraw_Selection(state.origin_x + 193, state.origin_y + 68, state.origin_x + 572,
                          state.origin_y + 309);
}

} // namespace

NchwSelectionState& Nchw_Selection() { return state; }

void Nchw_Draw_Selection(int x, int y, int x1, int y1, int x2, int y2) {
    Pop_RFont(kListFont);
    bool rect = !(x1 == -1 && y1 == -1 && x2 == -1 && y2 == -1);
    Walk w{x, y, x1, y1, x2, y2, rect, true};
    Load_Tables& t = Einw_Tables();
    if (state.load_cases) {
        for (LastfallEntry& l : t.load_cases.entries)
            w.entry({l.label, &l.take_part, symbols_for(l) ? &l.unfavourable : nullptr});
        if (state.symbols == 2 && !t.imperfections.entries.empty()) {
            if (w.row > 0 && state.rows_per_column - w.row < 10)
                w.column++, w.row = 0;
            else if (w.row > 0)
                w.next();
            pxFgc(colour(0, 0, 0));
            Pop_RFont(kListFont | 0x10000);
            text(w.tx() - 19, w.ty(), "Imperfektionen:");
            Push_RFont();
            w.next();
            for (ImperfektionEntry& i : t.imperfections.entries)
                w.entry({i.label, &i.take_part, nullptr});
        }
        if (w.symbols_drawn > 0) w.legend();
    } else {
        for (EinwirkungEntry& a : t.actions.entries)
            if (listed_action(a)) w.entry({a.label, &a.take_part, nullptr});
    }
    Push_RFont();
}

void Nchw_Paint_List_Area(int left, int top, int right, int bottom, int scroll_x,
                          void (*paint)(int x, int y)) {
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(left, top, right, bottom);
    pxFgc(colour(255, 251, 240));
    pxRect(left, top, right, bottom);
    paint(left - scroll_x, top);
    pxView(v0, v1, v2, v3);
}

void Nchw_Selection_Area_Callback(int, int scroll_x, int, int left, int top, int right, int bottom,
                                  int) {
    Nchw_Paint_List_Area(left, top, right, bottom, scroll_x,
                         [](int x, int y) { Nchw_Draw_Selection(x, y, -1, -1, -1, -1); });
    state.scroll_x = scroll_x;
}

void Nchw_Redraw_Selection(int x1, int y1, int x2, int y2) {
    Load_Tables& t = Einw_Tables();
    int widest = state.load_cases ? t.load_cases.width : t.actions.width;
    state.column_width = widest + (state.symbols ? 40 : 30);
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(x1, y1, x2, y2);
    pxFgc(colour(255, 251, 240));
    pxRect(x1, y1, x2, y2);
    Nchw_Draw_Selection(x1 - state.scroll_x, y1, -1, -1, -1, -1);
    pxView(v0, v1, v2, v3);
}

void Nchw_Select_All(void) {
    for_each_flag([](int& f) { f = 1; });
    redraw_generation_area();
}

void Nchw_Deselect_All(void) {
    for_each_flag([](int& f) { f = 0; });
    redraw_generation_area();
}

void Nchw_Invert_Selection(void) {
    for_each_flag([](int& f) { f = !f; });
    redraw_generation_area();
}

int Nchw_Follow_Drag(int x1, int y1, int x2, int y2, int* sx, int* sy, int* ex, int* ey) {
    *sx = *ex = M_XPOS, *sy = *ey = M_YPOS;
    while (M_LEFT) {
        if (!Get_Mouse_Event()) {
            if (plat::Input_Mouse_Exhausted()) break;
            continue;
        }
        *ex = M_XPOS, *ey = M_YPOS;
        if (std::abs(*ex - *sx) > 8 || std::abs(*ey - *sy) > 8) {
            Pop_Mouse_Move_Restriction(x1, y1, x2, y2);
            Drag_Rubber_Rectangle(*sx, *sy, ex, ey);
            Push_Mouse_Move_Restriction();
            return 1;
        }
    }
    return 0;
}

void Drag_Select_List_Items(int x1, int y1, int x2, int y2, int scroll_x, Drag_List_Fct list) {
    int sx, sy, ex, ey;
    if (!Nchw_Follow_Drag(x1, y1, x2, y2, &sx, &sy, &ex, &ey)) ex = sx, ey = sy;
    const int hit[4] = {std::min(sx, ex), std::min(sy, ey), std::max(sx, ex), std::max(sy, ey)};
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(x1, y1, x2, y2);
    list(x1 - scroll_x, y1, hit);
    pxView(v0, v1, v2, v3);
}

void Nchw_Editor_Drag(int x1, int y1, int x2, int y2) {
    Drag_Select_List_Items(x1, y1, x2, y2, state.scroll_x, [](int x, int y, const int* hit) {
        int v0, v1, v2, v3;
        pxQVwp(&v0, &v1, &v2, &v3);
        pxFgc(colour(255, 251, 240));
        pxRect(v0, v1, v2, v3);
        Nchw_Draw_Selection(x, y, hit[0], hit[1], hit[2], hit[3]);
    });
}

void Nchw_Show_Forbidden_Hint(const char* type_name) {
    Init_Message();
    Fill_Message("Rot dargestellte Listenelemente");
    Fill_Message("sind im aktuellen Nachweis");
    Fill_Message(Trim_Blanks(type_name));
    Fill_Message("nicht erlaubt!");
    Draw_Message();
}
