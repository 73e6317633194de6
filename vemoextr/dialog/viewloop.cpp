// View-area event loop: hover effects, clicks, short keys and the field editors.
#include "vemoextr/dialog/viewloop.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "vemoextr/dialog/choicelist.h"
#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/textfield.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewdraw.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

struct Geometry {
    int AL, AT, AR, AB; // the area on the screen
    int sx, sy;         // the scroll position
    int X(int x) const { return AL + x - sx; }
    int Y(int y) const { return AT + y - sy; }
};

Geometry Compute(const ViewAreaSlot* s) {
    Geometry g;
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g.AL = dx + s->left, g.AT = dy + s->top, g.AR = dx + s->right, g.AB = dy + s->bottom;
    Inquire_Scrollable_Area_PS(s->handle, &g.sx, &g.sy);
    return g;
}


bool Any_Short_Key() {
    for (int k = 0; k < 4; ++k)
        if (View_Area_Short_Key(k)) return true;
    return false;
}

// A waiting key that is one of the enabled short keys (Esc, Enter, F1).
bool Short_Key_Waits() {
    int key = hitkey();
    return (key == 27 && View_Area_Short_Key(0)) || (key == 13 && View_Area_Short_Key(1)) ||
           (key == 315 && View_Area_Short_Key(2));
}

bool Inside(int x, int y, int x0, int y0, int x1, int y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// The ends of a wait that do not depend on where the mouse is.
bool Wait_Ends(const ViewAreaSlot* s) {
    if (M_LEFT || M_SCROLL || getkeymask() == 1) return true;
    if (s->key_events && hitkey() != -1) return true;
    if (s->right_button && M_RIGHT) return true;
    return Short_Key_Waits();
}

int Event_Mask(const ViewAreaSlot* s) {
    // Mouse moves are asked for too: the hover effects and the watched rectangle need them;
    // and the second press of a double click, which is a press too.
    int mask = 0x84022 | QRN_EV_MOUSE_MOVE | QRN_EV_LEFT_DOUBLE;
    if (Any_Short_Key() || s->key_events) mask |= 0x10000;
    if (s->right_button) mask |= 8;
    if (s->stop) mask |= 0x40000000;
    return mask;
}

void Wait_Release() {
    while (M_LEFT)
        if (!Get_Mouse_Event()) QRNSleep(5);
}

void Redraw(int n, const ViewAreaSlot* s) {
    if (s->activity != 1) return;
    Geometry g = Compute(s);
    Draw_View_Area(g.sx, g.sy, g.AL, g.AT, g.AR, g.AB, n);
}

int X_Width() {
    return Text_Pixel_Width("X");
}

// Opens the editor of a field of kind 10, 15, 16 or 17 at its place; answers the editor's
// result (non-zero: ended with the key that moves on).
int Open_Editor(ViewAreaItem* it, const Geometry& g) {
    int X1 = g.X(it->x1), Y1 = g.Y(it->y1);
    int r = 0;
    switch (it->kind) {
    case 17:
        r = Run_Image_List(g.AT, g.AB, X1, Y1, it);
        break;
    case 16:
        r = Run_Text_List(X1, Y1, it);
        break;
    case 10:
        Pop_RFont(it->font);
        r = Short_Edit_Float(X1 - 8, Y1 - 14, it->text, it->value);
        Push_RFont();
        break;
    case 15: {
        char work[512];
        int capacity = std::min(it->number, 511);
        std::strncpy(work, it->text, size_t(capacity));
        work[capacity] = 0;
        if (it->y2 < capacity) Set_Short_Edit_Text_Scrollmode(capacity);
        Pop_RFont(it->font);
        r = Short_Edit_Text(X1 - 8, Y1 - 14, work, it->y2, 0);
        Push_RFont();
        std::memcpy(it->text, work, std::strlen(work) + 1);
        break;
    }
    default:
        break;
    }
    if (it->change) {
        if (it->kind == 10)
            it->change(reinterpret_cast<intptr_t>(it->value));
        else if (it->kind != 15 && it->target)
            it->change(*it->target);
    }
    M_XPOS = X1;
    M_YPOS = Y1 - 8;
    return r;
}

// Width of a field for scrolling it into view.
int Field_Width(const ViewAreaItem* it) {
    switch (it->kind) {
    case 15: {
        Pop_RFont(it->font);
        int w = it->y2 * (X_Width() + 1);
        Push_RFont();
        return w;
    }
    case 10: {
        char shown[128];
        int w = Text_Pixel_Width_in_Font(View_Float_Text(it, shown, sizeof shown), it->font);
        return w + (w & 1) + 2;
    }
    case 16:
        return it->number + 18;
    default:
        return it->x2 + 20;
    }
}

bool Is_Field(const ViewAreaItem* it) {
    return (it->kind == 10 || it->kind == 15 || it->kind == 16 || it->kind == 17) &&
           View_Item_Active(it);
}

// Opens the field that was clicked and, while its editor ends with the key that moves on,
// the next active fields of the list.
int Open_Field(int n, ViewAreaSlot* s, ViewAreaItem* it) {
    Wait_Release();
    while (hitkey() != -1)
        getkey();
    Geometry g = Compute(s);
    int r = Open_Editor(it, g);
    Redraw(n, s);
    if (r == 0) return 1;
    for (ViewAreaItem* next = it->next; next; next = next->next) {
        if (!Is_Field(next)) continue;
        g = Compute(s);
        int w = Field_Width(next);
        int x = next->x1, y = next->y1;
        int nx = x - g.sx < 9 ? x - 9 : g.sx;
        if (g.AL + x - nx + w + 5 >= g.AR) nx = g.AL + x + w - g.AR + 6;
        nx = std::max(0, nx);
        int ny = y - g.sy < 13 ? y - 13 : g.sy;
        if (g.AT + y - ny + 4 >= g.AB) ny = g.AT + y - g.AB + 5;
        ny = std::max(0, ny);
        if (nx != g.sx || ny != g.sy) {
            s->scroll_x = nx;
            s->scroll_y = ny;
            Activate_View_Area(n);
            Redraw(n, s);
            g = Compute(s);
        }
        if (Open_Editor(next, g) == 0) break;
    }
    Redraw(n, s);
    return 1;
}

// The hover effect of one item under the mouse; answers false when the wait must end.
bool Hover(const ViewAreaSlot* s, const ViewAreaItem* it, const Geometry& g, int mask,
           QRNMessage* rec) {
    int X1 = g.X(it->x1), Y1 = g.Y(it->y1), X2 = g.X(it->x2), Y2 = g.Y(it->y2);
    int cursor = it->kind == 18 ? it->colour : it->number;
    const char* hint = it->kind == 18 ? it->text2 : it->text;
    int v0, v1, v2, v3;
    if (it->kind == 18) {
        pxQVwp(&v0, &v1, &v2, &v3);
        pxView(g.AL, g.AT, g.AR, g.AB);
        Draw_Bitmap_Button(it, 2, X1, Y1, X2, Y2);
        pxView(v0, v1, v2, v3);
    }
    if (cursor) setMouseCursor(cursor);
    if (hint) Show_Tooltip(hint, 1);
    for (;;) {
        if (s->stop && *s->stop) break;
        int ev = GetQRNMessage(mask, rec);
        if (M_LEFT || !Inside(M_XPOS, M_YPOS, X1, Y1, X2, Y2) ||
            !Inside(M_XPOS, M_YPOS, g.AL, g.AT, g.AR, g.AB) || Wait_Ends(s))
            break;
        if (ev == 0 && plat::Input_Mouse_Exhausted()) break;
    }
    if (hint) Show_Tooltip(hint, 0);
    if (it->kind == 18) {
        pxQVwp(&v0, &v1, &v2, &v3);
        pxView(g.AL, g.AT, g.AR, g.AB);
        Draw_Bitmap_Button(it, View_Item_Active(it) ? 1 : 0, X1, Y1, X2, Y2);
        pxView(v0, v1, v2, v3);
    }
    if (cursor) setMouseCursor(0);
    // A press on the lit item ends the wait too, else the click would be lost.
    return !Wait_Ends(s);
}

} // namespace

int Tooltip_Shown(void) {
    return plat::Tip_Shown() ? 1 : 0;
}

void Show_Tooltip(const char* text, int show) {
    if (!text) return;
    if (show) plat::Show_Tip(text, M_XPOS, M_YPOS);
    else plat::Hide_Tip();
}

void Wait_View_Area(int n) {
    if (View_Area_Used(n)) Wait_View_Area_Event(n);
}

void Wait_View_Area_Event(int n) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    QRNMessage rec;
    InitQRNMessage(&rec, 0);
    if (s->stop) rec.timeout_ms = 100;
    Geometry g = Compute(s);
    int w0 = g.AL, w1 = g.AT, w2 = g.AR, w3 = g.AB;
    if (s->hover) {
        w0 = g.AL + s->hover_left - g.sx, w1 = g.AT + s->hover_top - g.sy;
        w2 = g.AL + s->hover_right - g.sx, w3 = g.AT + s->hover_bottom - g.sy;
    }
    int mask = Event_Mask(s);
    for (;;) {
        if (s->stop && *s->stop) return;
        int ev = GetQRNMessage(mask, &rec);
        if (!Inside(M_XPOS, M_YPOS, w0, w1, w2, w3) || Wait_Ends(s)) return;
        for (const ViewAreaItem* it = s->first; it; it = it->next) {
            bool lights = (it->kind == 18 && View_Item_Active(it)) ||
                          (it->kind == 12 && (it->number || it->text));
            if (!lights) continue;
            if (!Inside(M_XPOS, M_YPOS, g.X(it->x1), g.Y(it->y1), g.X(it->x2), g.Y(it->y2)))
                continue;
            if (!Hover(s, it, g, mask, &rec)) return;
        }
        // Headless, nobody is there to move the mouse on; a key this wait does not take stays
        // for the caller.
        if (ev == 0 && plat::Input_Mouse_Exhausted()) return;
    }
}

int Open_View_Area_Text_Field(int n, const char* text) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s || s->activity != 1 || !text) return 0;
    for (ViewAreaItem* it = s->first; it; it = it->next)
        if (it->kind == 15 && it->text == text && View_Item_Active(it)) return Open_Field(n, s, it);
    return 0;
}

int Run_View_Area(int n) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return 0;
    if (!M_LEFT) Wait_View_Area_Event(n);
    if (getkeymask() == 1) return 0;
    if (M_LEFT) {
        Geometry g = Compute(s);
        int mx = M_XPOS, my = M_YPOS;
        bool reset = false;
        for (ViewAreaItem* it = s->first; it; it = it->next) {
            int* t = static_cast<int*>(it->ptr3);
            if (it->kind == 9 && t && *t != 0) *t = 0, reset = true;
        }
        bool change = false;
        for (ViewAreaItem* it = s->first; it; it = it->next) {
            int X1 = g.X(it->x1), Y1 = g.Y(it->y1), X2 = g.X(it->x2), Y2 = g.Y(it->y2);
            bool active = View_Item_Active(it);
            switch (it->kind) {
            case 7:
            case 8: {
                if (!active) continue;
                int w = Text_Pixel_Width_in_Font(it->text, it->font);
                if (w == 0) w = -9;
                if (!Inside(mx, my, X1 - 20, Y1 - 10, X1 + w, Y1 + 2)) continue;
                if (it->target) {
                    *it->target = it->kind == 7 ? (*it->target == 0 ? 1 : 0) : it->number;
                    if (it->change) it->change(*it->target);
                }
                change = true;
                break;
            }
            case 9: {
                int w = Text_Pixel_Width_in_Font(it->text, it->font);
                if (!Inside(mx, my, X1 - 2, Y1 - 9, X1 + w + 2, Y1 + 2)) continue;
                if (int* t = static_cast<int*>(it->ptr3)) *t = int32_t(intptr_t(it->ptr2));
                change = true;
                break;
            }
            case 12:
                if (!Inside(mx, my, X1, Y1, X2, Y2)) continue;
                if (int* t = static_cast<int*>(it->ptr3)) *t = int32_t(intptr_t(it->ptr2));
                change = true;
                break;
            case 18: {
                if (!active || !Inside(mx, my, X1, Y1, X2, Y2)) continue;
                int v0, v1, v2, v3;
                pxQVwp(&v0, &v1, &v2, &v3);
                pxView(g.AL, g.AT, g.AR, g.AB);
                Draw_Bitmap_Button(it, 3, X1, Y1, X2, Y2);
                pxFlsh();
                Wait_Release();
                Draw_Bitmap_Button(it, 1, X1, Y1, X2, Y2);
                pxView(v0, v1, v2, v3);
                if (it->target) *it->target = it->font;
                change = true;
                break;
            }
            case 17:
                if (!active || !Inside(mx, my, X1, Y1, X1 + it->x2 + 20, Y1 + it->y2 + 5)) continue;
                return Open_Field(n, s, it);
            case 10:
            case 15:
            case 16: {
                if (!active) continue;
                int w;
                if (it->kind == 16) {
                    w = it->number + 18;
                } else if (it->kind == 15) {
                    Pop_RFont(it->font);
                    w = it->y2 * (X_Width() + 1);
                    Push_RFont();
                } else {
                    char shown[128];
                    w = Text_Pixel_Width_in_Font(View_Float_Text(it, shown, sizeof shown), it->font);
                }
                if (!Inside(mx, my, X1 - 6, Y1 - 13, X1 + w + 6, Y1 + 5)) continue;
                // A field cut by the area's top or bottom edge does not open.
                if (it->y1 - g.sy < 12 || Y1 + 2 >= g.AB) continue;
                return Open_Field(n, s, it);
            }
            case 19:
                if (!Inside(mx, my, X1, Y1, X2, Y2)) continue;
                Edit_Text_Field(it, g.AL, g.AT, g.AR, g.AB, X1, Y1, X2, Y2);
                return 0;
            default:
                continue;
            }
            break; // the item took the click
        }
        if (!change) change = reset;
        if (change && s->activity == 1) Draw_View_Area(g.sx, g.sy, g.AL, g.AT, g.AR, g.AB, n);
        Wait_Release();
        return change ? 1 : 0;
    }
    if (!Any_Short_Key()) return 0;
    int key = hitkey();
    if (key == -1) return 0;
    int* target = nullptr;
    int value = 0;
    if (key == 27 && View_Area_Short_Key(0)) target = s->break_target, value = s->break_value;
    if (key == 13 && View_Area_Short_Key(1)) target = s->ok_target, value = s->ok_value;
    if (key == 315 && View_Area_Short_Key(2)) target = s->help_target, value = s->help_value;
    if (!target) return 0;
    *target = value;
    getkey();
    return 1;
}

// ---- Named lines of the event script: the items of the view areas on the top sheet ---------

namespace {

// An item shown inside its area: its start and its text's body, from the baseline y up by the
// height of the small font (8 pixels) over the point a press takes (4 above the baseline), and
// the descent.
bool Item_Shown(const Geometry& g, int x, int y) {
    return x >= g.AL && x <= g.AR && y - 8 >= g.AT && y + 2 < g.AB;
}

// The field that belongs to a label: the nearest active field right of it on its row, else the
// nearest left of it on its row (a count in front of what it counts), else the first active
// field after it.
const ViewAreaItem* Labelled_Field(const ViewAreaSlot* s, const ViewAreaItem* label) {
    const ViewAreaItem *right = nullptr, *left = nullptr;
    for (const ViewAreaItem* it = s->first; it; it = it->next) {
        if ((it->kind != 10 && it->kind != 15) || !View_Item_Active(it)) continue;
        if (std::abs(it->y1 - label->y1) > 6) continue;
        if (it->x1 > label->x1 && (!right || it->x1 < right->x1)) right = it;
        if (it->x1 < label->x1 && (!left || it->x1 > left->x1)) left = it;
    }
    if (right) return right;
    if (left) return left;
    for (const ViewAreaItem* it = label->next; it; it = it->next)
        if ((it->kind == 10 || it->kind == 15) && View_Item_Active(it)) return it;
    return nullptr;
}

// Whether a hover comment over exactly the rectangle carries the name (its lines joined, or one
// of them).
bool Comment_Names(int x1, int y1, int x2, int y2, const char* name) {
    for (int i = 0; i < Dlgkit_Hover_Text_Count(); ++i) {
        const DlgkitHoverText& e = *Dlgkit_Hover_Text(i);
        if (e.x0 != x1 || e.x1 != x2 || e.y0 != y1 || e.y1 != y2) continue;
        std::string joined;
        for (int k = 0; k < e.lines && k < 5; ++k) {
            if (plat::Script_Name_Matches(e.line[k], name)) return true;
            joined += (k ? " " : "") + std::string(e.line[k]);
        }
        if (plat::Script_Name_Matches(joined.c_str(), name)) return true;
    }
    return false;
}

// A picture button of the area: a click area named by its hint, by a text lying on it (the
// face of a text button) or by the hover comment over it; the middle of its shown part.
bool Locate_Click_Area(const ViewAreaSlot* s, const Geometry& g, int kind, const char* name,
                       plat::Script_Spot* spot) {
    for (const ViewAreaItem* area = s->first; area; area = area->next) {
        if (area->kind != 12) continue;
        const int x1 = std::min(area->x1, area->x2), x2 = std::max(area->x1, area->x2);
        const int y1 = std::min(area->y1, area->y2), y2 = std::max(area->y1, area->y2);
        bool named = plat::Script_Name_Matches(area->text, name) ||
                     Comment_Names(area->x1, area->y1, area->x2, area->y2, name);
        for (const ViewAreaItem* t = s->first; t && !named; t = t->next)
            named = t->kind == 1 && t->x1 >= x1 && t->x1 <= x2 && t->y1 - 4 >= y1 &&
                    t->y1 - 4 <= y2 && plat::Script_Name_Matches(t->text, name);
        if (!named) continue;
        // Pressed where it is shown inside the area.
        const int l = std::max(g.X(x1), g.AL), r = std::min(g.X(x2), g.AR);
        const int t = std::max(g.Y(y1), g.AT), b = std::min(g.Y(y2), g.AB);
        if (l > r || t > b) continue;
        if (kind == plat::Named_Wait) return true;
        spot->x = (l + r) / 2, spot->y = (t + b) / 2;
        return true;
    }
    return false;
}

// A view area of the top sheet that the script may name items in, or none.
const ViewAreaSlot* Top_Sheet_Area(int n) {
    const ViewAreaSlot* s = View_Area_Used(n);
    return s && s->activity == 1 && s->handle >= 0 && plat::Control_On_Top_Sheet(s->handle) ? s : nullptr;
}

// Where a click on a text item lands: the middle of its text, just above its base line.
void Text_Spot(const Geometry& g, const ViewAreaItem* it, plat::Script_Spot* spot) {
    spot->x = g.X(it->x1) + Text_Pixel_Width_in_Font(it->text, it->font) / 2;
    spot->y = g.Y(it->y1) - 4;
}

// "ROW > TEXT": the choice or check text TEXT of the row that the text ROW heads, where several
// rows offer the same choices (a row's heading of two lines is named by either line; the
// choices stand on its first line). The candidate nearest the heading's line, on it or above it.
bool Locate_Row_Item(int kind, const std::string& row, const std::string& text,
                     plat::Script_Spot* spot) {
    for (int n = 0; n < VIEW_AREA_COUNT; ++n) {
        const ViewAreaSlot* s = Top_Sheet_Area(n);
        if (!s) continue;
        const Geometry g = Compute(s);
        for (const ViewAreaItem* label = s->first; label; label = label->next) {
            if (label->kind != 1 || !plat::Script_Name_Matches(label->text, row.c_str())) continue;
            const ViewAreaItem* best = nullptr;
            for (const ViewAreaItem* it = s->first; it; it = it->next) {
                const bool choice = it->kind == 7 || it->kind == 8 || it->kind == 9;
                if (!choice || !View_Item_Active(it) || !plat::Script_Name_Matches(it->text, text.c_str()))
                    continue;
                const int dy = label->y1 - it->y1; // the heading's line below the choices, or on it
                if (dy < -6 || dy > 16 || !Item_Shown(g, g.X(it->x1), g.Y(it->y1))) continue;
                if (!best || std::abs(dy) < std::abs(label->y1 - best->y1)) best = it;
            }
            if (!best) continue;
            if (kind != plat::Named_Wait) Text_Spot(g, best, spot);
            return true;
        }
    }
    return false;
}

bool Locate_View_Item(int kind, const char* name, plat::Script_Spot* spot) {
    if (kind == plat::Named_Window || kind == plat::Named_Drag) return false;
    if (const char* at = kind != plat::Named_Field ? std::strstr(name, " > ") : nullptr)
        return Locate_Row_Item(kind, std::string(name, at), std::string(at + 3), spot);
    for (int n = 0; n < VIEW_AREA_COUNT; ++n) {
        const ViewAreaSlot* s = Top_Sheet_Area(n);
        if (!s) continue;
        const Geometry g = Compute(s);
        for (const ViewAreaItem* it = s->first; it; it = it->next) {
            if (it->kind == 16 && kind != plat::Named_Field && View_Item_Active(it) &&
                Item_Shown(g, g.X(it->x1), g.Y(it->y1))) {
                // A text list holding the entry: its field is pressed to open it, and the entry
                // is looked up again in the open list.
                const auto* entries = static_cast<const TextListEntry*>(it->ptr3);
                for (int k = 0; entries && k < it->extra; ++k)
                    if (plat::Script_Name_Matches(entries[k].text, name)) {
                        spot->x = g.X(it->x1) + 2, spot->y = g.Y(it->y1) - 4;
                        spot->again = kind != plat::Named_Wait;
                        return true;
                    }
                continue;
            }
            const bool text = it->kind == 1 || it->kind == 7 || it->kind == 8 || it->kind == 9;
            const char* shown = text ? it->text : it->kind == 18 ? it->text2 : nullptr;
            if (!plat::Script_Name_Matches(shown, name)) continue;
            if (kind == plat::Named_Field) {
                const ViewAreaItem* f = text ? Labelled_Field(s, it) : nullptr;
                if (!f || !Item_Shown(g, g.X(f->x1), g.Y(f->y1))) continue;
                // Inside the place a press opens the field, and inside the editor it opens.
                spot->x = g.X(f->x1) + 2, spot->y = g.Y(f->y1) - 4;
                return true;
            }
            if (it->kind == 18) {
                if (!View_Item_Active(it)) continue;
                spot->x = (g.X(it->x1) + g.X(it->x2)) / 2, spot->y = (g.Y(it->y1) + g.Y(it->y2)) / 2;
                return true;
            }
            if (!Item_Shown(g, g.X(it->x1), g.Y(it->y1))) continue;
            if (kind == plat::Named_Wait) return true;
            if (it->kind == 1 && Locate_Click_Area(s, g, kind, name, spot)) return true;
            if (it->kind == 1 || !View_Item_Active(it)) continue;
            Text_Spot(g, it, spot);
            return true;
        }
        if (kind != plat::Named_Field && Locate_Click_Area(s, g, kind, name, spot)) return true;
    }
    return false;
}
const bool view_locator = (plat::Add_Script_Locator(1, Locate_View_Item), true);

} // namespace
