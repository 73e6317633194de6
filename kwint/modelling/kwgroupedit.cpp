#include "kwint/modelling/kwgroupedit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareapick.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

Group_Editor_State state;
Sheet_Place place;

constexpr int W = 493, H = 394;
enum {
    Code_Ok = 1,
    Code_Cancel = 2,
    Code_Reverse = 3,
    Code_Delete = 4,
    Code_Number = 5,
    Code_Name = 6,
    Code_List = 10,
    Code_Tab = 10000
};

struct Colours {
    int background = 0, highlight = 0, grey = 0, red = 0, black = 0;
};
Colours Editor_Colours(void) {
    static Colours c;
    static bool fetched = false;
    if (!fetched) {
        // Packed RGB values: the colours exactly, not the palette's nearest.
        c.background = Nearest_RGB_Color(255, 251, 240);
        c.highlight = Nearest_RGB_Color(160, 224, 128);
        c.grey = Nearest_RGB_Color(144, 144, 144);
        c.red = Nearest_RGB_Color(255, 0, 0);
        c.black = Nearest_RGB_Color(0, 0, 0);
        fetched = true;
    }
    return c;
}

std::string Trimmed(const char* name) {
    return Trim_Blanks(name);
}

std::vector<Line_Group*> Groups_Of(int kind) {
    std::vector<Line_Group*> v;
    for (Line_Group* g = First_Group(); g; g = g->next)
        if (g->kind == kind) v.push_back(g);
    return v;
}

const char* Kind_Heading(int kind) {
    const bool shell = Problem_Class() == Class_Rotationsschale;
    switch (kind) {
    case 1: return "Fl\x84" "chenpositionen";
    case 2: return "Lagerb\x84nke";
    case 3: return shell ? "Positionsz\x81ge" : "Stabz\x81ge";
    case 4: return "lose Gruppen";
    default: return "Linienfederz\x81ge";
    }
}

// The point where a chain enters (exit 0) or leaves (exit 1) the member.
Model_Point* Member_Point(const Group_Member& m, int exit) {
    const Model_Line* l = static_cast<const Model_Line*>(m.object);
    if (!l) return nullptr;
    return (m.reversed != 0) == (exit != 0) ? l->start : l->end;
}

// The screen parts of the open sheet.
struct Sheet_Layout {
    int x0 = 0, y0 = 0;
    int list[4] = {0, 0, 0, 0};    // left, top, right, bottom
    int members[4] = {0, 0, 0, 0}; // left, top, right, bottom
    int number_field = 0, reverse = 0, remove = 0;
    double number = 0;
    int list_area = 0, member_area = 0; // the scrollable areas of list and members
    int list_scroll = 0, member_scroll = 0;
    int name_area = -1; // the view area of the name field
    char name[26] = {};
    int name_active = 0;
} layout;

// The name field of the current group drawn anew.
void Fill_Name_Field(void) {
    if (layout.name_area < 0) return;
    Free_View_Area_Items(layout.name_area);
    Add_Text_Field_to_View_Area(layout.name_area, 2, 2, 210, 22, layout.name, 25,
                                Nearest_RGB_Color(0, 0, 0), Nearest_RGB_Color(255, 255, 255),
                                Nearest_RGB_Color(0, 0, 0), &layout.name_active);
    Activate_View_Area(layout.name_area);
}

// The list drawn (hit < 0) or, for a click at (mx, my), tested: a click on the image toggles
// the mark, on the text makes the row current. Answers 1 when the click took a row.
int Draw_Group_List(int click, int mx, int my) {
    const Colours c = Editor_Colours();
    const std::vector<Line_Group*> groups = Groups_Of(state.kind);
    const int left = layout.list[0], top = layout.list[1] - layout.list_scroll;
    int hit = 0;
    if (click) {
        for (size_t i = 0; i < groups.size(); ++i) {
            Line_Group* g = groups[i];
            const int base = top + 16 * int(i + 1), tx = left + 30;
            char text[64];
            std::snprintf(text, sizeof text, "%d: %s", g->number, Trimmed(g->name).c_str());
            const int width = pxQTxX(text, int(std::strlen(text)));
            if (my < base - 10 || my > base || mx < tx - 18 || mx > tx + width) continue;
            if (mx < tx)
                g->mark = !g->mark;
            else
                state.index[state.kind] = int(i);
            hit = 1;
            break;
        }
    }
    pxFgc(c.background);
    pxRect(layout.list[0], layout.list[1], layout.list[2], layout.list[3]);
    for (size_t i = 0; i < groups.size(); ++i) {
        const Line_Group* g = groups[i];
        const int base = top + 16 * int(i + 1), tx = left + 30;
        if (base - 12 < layout.list[1]) continue; // scrolled away above
        if (base + 3 > layout.list[3]) break;
        char text[64];
        std::snprintf(text, sizeof text, "%d: %s", g->number, Trimmed(g->name).c_str());
        const int width = pxQTxX(text, int(std::strlen(text)));
        pxFgc(int(i) == state.index[state.kind] ? c.highlight : c.background);
        pxRect(tx - 3, base - 12, tx + width + 7, base + 3);
        // The tree-view image: a box, ticked for a marked group.
        Draw_Group_Tree_Picture(g, tx - 12 - 9, base - 10, c.black);
        pxFgc(g->mark ? c.red : c.black);
        pxText(tx, base, text, int(std::strlen(text)));
        if (g->mark) pxText(tx + 1, base, text, int(std::strlen(text)));
    }
    return hit;
}

void Draw_Group_Members(void) {
    const Colours c = Editor_Colours();
    pxFgc(GetQRNColor(-4));
    pxRect(layout.members[0], layout.members[1], layout.members[2], layout.members[3]);
    const Line_Group* g = state.current;
    if (!g) return;
    const int x = layout.members[0] + 20;
    int y = layout.members[1] + 16 - layout.member_scroll;
    char text[96];
    auto row = [&](int dx, int colour, const char* t) {
        if (y - 12 < layout.members[1] || y + 3 > layout.members[3]) return;
        pxFgc(colour);
        pxText(x + dx, y, t, int(std::strlen(t)));
    };
    const bool shell = Problem_Class() == Class_Rotationsschale;
    if (g->kind == 1) {
        row(0, c.black, "Fl\x84" "chenpositionen in Ebene");
        y += 16;
        const Model_Area* first = g->count ? static_cast<const Model_Area*>(g->items[0].object) : nullptr;
        std::snprintf(text, sizeof text, "%s:",
                      first && first->plane ? Trimmed(first->plane->name).c_str() : "");
        row(0, c.black, text);
        for (int i = 0; i < g->count; ++i) {
            y += 16;
            const Model_Area* a = static_cast<const Model_Area*>(g->items[i].object);
            if (i > 0) row(-12, c.black, "+");
            std::snprintf(text, sizeof text, "Pos. %d: %s", a ? a->ext_number : 0,
                          a ? Trimmed(a->name).c_str() : "");
            row(0, c.black, text);
        }
        return;
    }
    if (g->kind == 4) {
        std::snprintf(text, sizeof text, shell ? "%d Positionen in loser Gruppe:"
                                               : "%d St\x84" "be in loser Gruppe:", g->count);
        row(0, c.black, text);
        for (int i = 0; i < g->count; ++i) {
            y += 16;
            const Model_Line* l = static_cast<const Model_Line*>(g->items[i].object);
            if (i > 0) row(-12, c.black, "+");
            const std::string name = l ? Trimmed(l->name) : "";
            const char* word = shell ? "Position" : "Stab";
            if (!name.empty())
                std::snprintf(text, sizeof text, "%s %d: %s", word, Get_Line_Ext_Number(l),
                              name.c_str());
            else
                std::snprintf(text, sizeof text, "%s %d", word, Get_Line_Ext_Number(l));
            row(0, c.black, text);
        }
        return;
    }
    if (g->count == 0) return;
    std::snprintf(text, sizeof text, "Anfangspunkt = Punkt %d",
                  Get_Point_Ext_Number(Member_Point(g->items[0], 0)));
    row(0, c.red, text);
    for (int i = 0; i < g->count; ++i) {
        if (i > 0) {
            std::snprintf(text, sizeof text, "zu Punkt %d",
                          Get_Point_Ext_Number(Member_Point(g->items[i], 0)));
            row(95, c.red, text);
        }
        y += 16;
        if (i > 0) row(-12, c.black, "+");
        std::snprintf(text, sizeof text, "\x81" "ber Linie %d",
                      Get_Line_Ext_Number(static_cast<const Model_Line*>(g->items[i].object)));
        row(0, c.black, text);
    }
    y += 16;
    std::snprintf(text, sizeof text, "Endpunkt = Punkt %d",
                  Get_Point_Ext_Number(Member_Point(g->items[g->count - 1], 1)));
    row(0, c.red, text);
}

// The virtual heights of list and member area: 16 pixels per group of the most numerous kind
// plus 16, and 16 per member of the largest group plus 66.
void Get_Group_List_Heights(int* list, int* members) {
    int most = 0, largest = 0;
    for (int kind = 1; kind <= 5; ++kind)
        most = std::max(most, int(Groups_Of(kind).size()));
    for (const Line_Group* g = First_Group(); g; g = g->next)
        largest = std::max(largest, g->count);
    *list = 16 * most + 16;
    *members = 16 * largest + 66;
}

// The scroll callbacks: the area drawn at its new offset, which is kept for later redraws.
void Redraw_Group_List_Area(int, int, int scroll_y, int, int, int, int, int) {
    layout.list_scroll = scroll_y;
    Draw_Group_List(0, 0, 0);
}
void Redraw_Group_Member_Area(int, int, int scroll_y, int, int, int, int, int) {
    layout.member_scroll = scroll_y;
    Draw_Group_Members();
}

// The member area enabled with its slider while a group is current, else filled with the
// panel colour and disabled.
void Show_Group_Member_Area(void) {
    if (!layout.member_area) return;
    Change_Activity_PS(layout.member_area, state.current ? 1 : -1);
    if (!state.current) {
        pxFgc(GetQRNColor(-1));
        pxRect(layout.members[0], layout.members[1], layout.members[2], layout.members[3]);
    }
}

// The fields and buttons after the current group changed, then both areas drawn anew.
void Show_Current_Group(void) {
    Line_Group* g = Select_Current_Group();
    layout.number = g ? g->number : 0;
    std::snprintf(layout.name, sizeof layout.name, "%-25.25s", g ? g->name : "");
    layout.name_active = g ? 1 : 0;
    Fill_Name_Field();
    if (layout.number_field) {
        Change_Activity_PS(layout.number_field, g ? 1 : -1);
        Change_Activity_PS(layout.remove, g ? 1 : -1);
        Change_Activity_PS(layout.reverse,
                           g && (g->kind == 2 || g->kind == 3 || g->kind == 5) ? 1 : -1);
    }
    // The heading of the kind, bold, above the list.
    pxFgc(GetQRNColor(-1));
    pxRect(layout.list[0], layout.list[1] - 24, layout.list[2], layout.list[1] - 6);
    pxFgc(Editor_Colours().black);
    const char* heading = Kind_Heading(state.kind);
    pxText(layout.list[0] + 2, layout.list[1] - 10, heading, int(std::strlen(heading)));
    pxText(layout.list[0] + 3, layout.list[1] - 10, heading, int(std::strlen(heading)));
    Draw_Group_List(0, 0, 0);
    Draw_Group_Members();
    Show_Group_Member_Area();
    pxFlsh();
}

// The two icon buttons: opposite arrows, and a cross.
const char* const reverse_face[14] = {
    "................", "...#............", "..##............", ".##########.....",
    "..##............", "...#............", "................", "................",
    "............#...", "............##..", ".....##########.", "............##..",
    "............#...", "................"};
const char* const delete_face[14] = {
    "................", ".##..........##.", "..##........##..", "...##......##...",
    "....##....##....", ".....##..##.....", "......####......", "......####......",
    ".....##..##.....", "....##....##....", "...##......##...", "..##........##..",
    ".##..........##.", "................"};

int Run_Group_Sheet(void) {
    const int pc = Problem_Class();
    state.kind = Offered_Group_Kind(state.kind);
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(place, W, H, "Objektgruppierungen", Code_Tab + 5, &x0, &y0)) return 0;
    layout.x0 = x0, layout.y0 = y0;
    // The tabs of the kinds the class offers.
    std::vector<int> kinds;
    if (pc == Class_Ebener_Rahmen || pc == Class_Rotationsschale)
        kinds = {3, 4};
    else if (pc == Class_Platte)
        kinds = {1, 2, 3, 5};
    else
        kinds = {1, 2, 3};
    const int reg = Add_Register_to_PS(x0 + 10, y0 + 26, x0 + W - 10, y0 + 50);
    const bool shell = pc == Class_Rotationsschale;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const int k = kinds[i];
        const char* tab = k == 1   ? "Fl\x84" "chenpositionen"
                          : k == 2 ? "Lagerb\x84nke"
                          : k == 3 ? (shell ? "Positionsz\x81ge" : "Stabz\x81ge")
                          : k == 4 ? "lose Gruppen"
                                   : "Linienfederz\x81ge";
        Add_Member_to_Register(reg, x0 + 12 + 118 * int(i), x0 + 12 + 118 * int(i) + 114,
                               Code_Tab + k, tab);
        if (k == state.kind) Set_Selected_Register_Member(reg, int(i) + 1);
    }
    // Left: the list; right: number, buttons and members.
    layout.list[0] = x0 + 14, layout.list[1] = y0 + 78;
    layout.list[2] = x0 + 226, layout.list[3] = y0 + H - 46;
    Draw_Funny_Area_to_PS(2, layout.list[0] - 2, layout.list[1] - 2, layout.list[2] + 2,
                          layout.list[3] + 2, 0);
    Add_Escape_Area_to_PS(layout.list[0], layout.list[1], layout.list[2], layout.list[3], 1,
                          Code_List);
    int list_height = 0, member_height = 0;
    Get_Group_List_Heights(&list_height, &member_height);
    layout.list_area =
        Add_Scrollable_Area_to_PS(layout.list[0], layout.list[1], layout.list[2], layout.list[3], 0,
                                  0, 16, 16, Redraw_Group_List_Area, 0, 0);
    Add_VSlider_to_Scrollable_Area(layout.list_area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(layout.list_area, layout.list[2] - layout.list[0],
                                        list_height);
    Draw_Funny_Text_to_PS(x0 + 250, y0 + 72, "Nummer und Bezeichnung", 4097, 0);
    layout.number_field = Add_Float_to_PS(x0 + 250, y0 + 80, 4, "%4.0f", 1, Code_Number,
                                          &layout.number);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    static const PSButtonImage* faces[2] = {};
    if (!faces[0]) faces[0] = Modelling_Button_Face(reverse_face);
    if (!faces[1]) faces[1] = Modelling_Button_Face(delete_face);
    layout.reverse =
        Add_Single_Button_to_PS(x0 + 400, y0 + 80, Code_Reverse, 1, 0, faces[0], 0);
    Set_Comment_to_Button_PS(layout.reverse, "Linienzugrichtung umschalten");
    layout.remove = Add_Single_Button_to_PS(x0 + 440, y0 + 80, Code_Delete, 1, 0, faces[1], 0);
    Set_Comment_to_Button_PS(layout.remove, "Objektgruppe l\x94schen");
    layout.name_area = Init_View_Area(x0 + 250, y0 + 106, x0 + W - 14, y0 + 130, 0, 0);
    Add_Escape_Area_to_PS(x0 + 250, y0 + 106, x0 + W - 14, y0 + 130, 1, Code_Name);
    Draw_Funny_Text_to_PS(x0 + 250, y0 + 150, "Objekte in der Gruppe", 4096, 0);
    layout.members[0] = x0 + 250, layout.members[1] = y0 + 156;
    layout.members[2] = x0 + W - 32, layout.members[3] = y0 + H - 46;
    layout.member_area = Add_Scrollable_Area_to_PS(layout.members[0], layout.members[1],
                                                   layout.members[2], layout.members[3], 0, 0, 16,
                                                   16, Redraw_Group_Member_Area, 0, 0);
    Add_VSlider_to_Scrollable_Area(layout.member_area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(layout.member_area, layout.members[2] - layout.members[0],
                                        member_height);
    Set_Windows_Break_Button(Code_Cancel);
    const int cancel =
        Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    (void)cancel;
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#EDIT_GROUP_SHEET");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    msStCu(x0 + 20, y0 + H - 20);
    Show_Current_Group();
    int code = Code_Cancel;
    while (true) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel) break;
        if (code > Code_Tab && code <= Code_Tab + 5) {
            state.kind = code - Code_Tab;
            Show_Current_Group();
        } else if (code == Code_List) {
            const int before = state.index[state.kind];
            Draw_Group_List(1, M_XPOS, M_YPOS);
            Wait_For_Button_Release();
            if (state.index[state.kind] != before) Show_Current_Group();
            pxFlsh();
        } else if (code == Code_Reverse) {
            Reverse_Group_Chain();
            Show_Current_Group();
        } else if (code == Code_Delete) {
            if (Delete_Current_Group()) Show_Current_Group();
        } else if (code == Code_Name) {
            // The field edits the buffer in place; leaving it answers 0 either way.
            Run_View_Area(layout.name_area);
            if (state.current) {
                for (char& ch : layout.name)
                    if (ch == '\n' || ch == '\r') ch = ' ';
                std::snprintf(state.current->name, sizeof state.current->name, "%-25.25s",
                              layout.name);
                Draw_Group_List(0, 0, 0);
                pxFlsh();
            }
            Fill_Name_Field();
        } else if (code == Code_Number && state.current) {
            state.current->number = int(layout.number);
            Sort_Groups_By_Number();
            Find_Current_Group_Index();
            Show_Current_Group();
        }
    }
    Keep_Sheet_Place(place, x0, y0, W, H);
    if (layout.name_area >= 0) Close_View_Area(layout.name_area);
    Undefine_Prop_Sheet();
    layout = Sheet_Layout();
    return code;
}

} // namespace

Group_Editor_State& Group_Editor(void) {
    return state;
}

int Offered_Group_Kind(int kind) {
    const int pc = Problem_Class();
    if (pc == Class_Ebener_Rahmen || pc == Class_Rotationsschale) return kind < 3 ? 3 : kind > 4 ? 3 : kind;
    if (pc == Class_Platte) return kind == 4 || kind < 1 || kind > 5 ? 1 : kind;
    return kind > 3 || kind < 1 ? 1 : kind;
}

Line_Group* Select_Current_Group(void) {
    const std::vector<Line_Group*> groups = Groups_Of(state.kind);
    const int i = state.index[state.kind];
    state.current = i >= 0 && i < int(groups.size()) ? groups[size_t(i)] : nullptr;
    return state.current;
}

void Reverse_Group_Chain(void) {
    Line_Group* g = state.current;
    if (!g || g->kind == 1) return;
    for (int i = 0; i < g->count / 2; ++i) {
        Group_Member a = g->items[i];
        g->items[i] = g->items[g->count - 1 - i];
        g->items[g->count - 1 - i] = a;
        g->items[i].reversed = !g->items[i].reversed;
        g->items[g->count - 1 - i].reversed = !g->items[g->count - 1 - i].reversed;
    }
    if (g->count % 2) g->items[g->count / 2].reversed = !g->items[g->count / 2].reversed;
}

int Delete_Current_Group(void) {
    Line_Group* g = state.current;
    if (!g) return 0;
    char head[48];
    std::snprintf(head, sizeof head, "Die Gruppe %d:", g->number);
    Init_Message();
    Fill_Message(head);
    Fill_Message(Trim_Blanks(g->name));
    Fill_Message("soll aufgegeben werden?");
    if (!Answer_is_Yes(1)) return 0;
    Free_Group(g);
    state.current = nullptr;
    if (state.index[state.kind] > 0) --state.index[state.kind];
    return 1;
}

void Sort_Groups_By_Number(void) {
    // Repeatedly the first pair whose later group has the smaller number is swapped; the
    // groups of equal numbers keep their order.
    std::vector<Line_Group*> v;
    for (Line_Group* g = First_Group(); g; g = g->next)
        v.push_back(g);
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < v.size() && !swapped; ++i)
            for (size_t j = i + 1; j < v.size(); ++j)
                if (v[j]->number < v[i]->number) {
                    std::swap(v[i], v[j]);
                    swapped = true;
                    break;
                }
    }
    Reorder_Groups(v.data(), int(v.size()));
}

void Find_Current_Group_Index(void) {
    const std::vector<Line_Group*> groups = Groups_Of(state.kind);
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i] == state.current) state.index[state.kind] = int(i);
}

namespace {

void Select_Members_Of(const Line_Group* g) {
    for (int i = 0; i < g->count; ++i) {
        if (g->kind == 1) {
            Model_Area* a = static_cast<Model_Area*>(g->items[i].object);
            if (a && !a->selection) Toggle_Area_Selection(a);
        } else if (Model_Line* l = static_cast<Model_Line*>(g->items[i].object)) {
            if (!l->selection) Select_Line(l);
        }
    }
}

} // namespace

void Select_Marked_Group_Members(void) {
    bool any = false;
    for (Line_Group* g = First_Group(); g; g = g->next) {
        if (!g->mark) continue;
        any = true;
        Select_Members_Of(g);
        g->mark = 0;
    }
    if (any) {
        Redraw_View();
        Update_Menu_Status();
    }
}

void Select_Group_Members(Line_Group* group) {
    if (!group) return;
    Select_Members_Of(group);
    Redraw_View();
    Update_Menu_Status();
}

void Edit_Groups(void) {
    const int snapshot = Save_Current_Data_to_Undo("Gruppendefinitionen\nbearbeiten");
    const int code = Run_Group_Sheet();
    if (code == Code_Ok) {
        Select_Marked_Group_Members();
    } else if (snapshot) {
        Restore_Current_Data_from_Undo(1);
        if (View_Mode() == 2) Restore_Data_State();
    }
    state.current = nullptr;
    const int pc = Problem_Class();
    if (pc == Class_Ebener_Rahmen || pc == Class_Rotationsschale) Normalize_Frame_Chains();
    Redraw_View();
    Update_Menu_Status();
}

void Edit_Group(Line_Group* group) {
    if (!group) return;
    state.kind = group->kind;
    const std::vector<Line_Group*> groups = Groups_Of(group->kind);
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i] == group) state.index[group->kind] = int(i);
    Edit_Groups();
}

void Project_Group_Items(void) {}
