#include "kwint/modelling/kwgroups.h"

#include <cstring>
#include <string>

#include "kwint/app/kwsheet.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/app/kwmain.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/dialog/viewarea.h"

namespace {

Line_Group* head = nullptr;
Line_Group* tail = nullptr;
int count = 0;
Sheet_Place place;

void Clear_Member_Link(const Line_Group* g, void* object) {
    if (g->kind == 1)
        Clear_Area_Group(static_cast<Model_Area*>(object));
    else
        Clear_Line_Group_Link(static_cast<Model_Line*>(object), g->kind);
}

const char* Kind_Label(int kind) {
    switch (kind) {
    case 1: return "Gruppe von Fl\x84" "chenpositionen einer Ebene"; // Flächenpositionen
    case 2: return "Lagerbank";
    case 3: return "Stabzug";
    case 4: return "lose Gruppe";
    default: return "Linienfederzug";
    }
}

} // namespace

int Next_Group_Number(int kind) {
    int highest = 0;
    for (const Line_Group* g = head; g; g = g->next)
        if (g->kind == kind && g->number > highest) highest = g->number;
    return highest + 1;
}

Line_Group* New_Group(int kind, int capacity) {
    if (kind < 1 || kind > 5 || capacity < 2) return nullptr;
    Line_Group* g = new Line_Group;
    g->kind = kind;
    g->capacity = capacity;
    g->items = new Group_Member[capacity];
    g->number = Next_Group_Number(kind);
    std::snprintf(g->name, sizeof g->name, "%-25.25s", ("Gruppe " + std::to_string(g->number)).c_str());
    List_Append(head, tail, g);
    ++count;
    return g;
}

int Edit_New_Group(Line_Group* g) {
    constexpr int W = 376, H = 196;
    int x0, y0;
    const int n = Open_Area_Sheet(place, W, H, "Einrichtung einer neuen Gruppe", "#EDIT_GROUP_SHEET",
                                  0, &x0, &y0);
    if (n == -2) return 0;
    const int black = 0;
    const auto fill = [&]() {
        Add_Text_to_View_Area(n, 10, 10, "Typ", 4098, black, 0);
        Add_Text_to_View_Area(n, 100, 10, Kind_Label(g->kind), 4098, black, 0);
        Add_Text_to_View_Area(n, 101, 10, Kind_Label(g->kind), 4098, black, 0);
        Add_Text_to_View_Area(n, 10, 40, "Nummer", 4098, black, 0);
        Add_Text_to_View_Area(n, 100, 40, std::to_string(g->number).c_str(), 4098, black, 0);
        Add_Text_to_View_Area(n, 10, 70, "Bezeichnung", 4098, black, 0);
        Add_Text_to_View_Area(n, 100, 70, g->name, 4098, black, 0);
    };
    const int code = Run_Area_Sheet(n, fill, [] {}, nullptr);
    Close_Area_Sheet(place, x0, y0, W, H, n);
    return code == Area_Sheet_Ok;
}

Line_Group* Create_Valid_Group(int kind, int capacity) {
    Line_Group* g = New_Group(kind, capacity);
    if (g && !Edit_New_Group(g)) {
        Free_Group(g);
        return nullptr;
    }
    return g;
}

void Add_Group_Item(Line_Group* g, void* object, int reversed) {
    if (!g || g->count >= g->capacity) return;
    g->items[g->count].reversed = reversed;
    g->items[g->count].object = object;
    ++g->count;
}

void Insert_Split_Group_Line(Line_Group* g, Model_Line* line, Model_Line* part) {
    if (!g || !line || !part) return;
    int at = -1;
    for (int i = 0; i < g->count && at < 0; ++i)
        if (g->items[i].object == line) at = i;
    if (at < 0) return;
    const int flag = g->items[at].reversed;
    if (g->count >= g->capacity) {
        const int capacity = g->capacity + 1;
        Group_Member* grown = new Group_Member[capacity];
        for (int i = 0; i < g->count; ++i)
            grown[i] = g->items[i];
        delete[] g->items;
        g->items = grown;
        g->capacity = capacity;
    }
    const int slot = flag == 0 ? at + 1 : at;
    for (int i = g->count; i > slot; --i)
        g->items[i] = g->items[i - 1];
    g->items[slot].reversed = flag;
    g->items[slot].object = part;
    ++g->count;
    Set_Line_Group_Link(part, g, g->kind);
}

void Remove_Group_Member(Line_Group* g, void* object) {
    if (!g) return;
    int at = -1;
    for (int i = 0; i < g->count && at < 0; ++i)
        if (g->items[i].object == object) at = i;
    if (at < 0) return;
    const bool inner = at > 0 && at < g->count - 1;
    for (int i = at; i + 1 < g->count; ++i)
        g->items[i] = g->items[i + 1];
    --g->count;
    const bool chain = g->kind == 2 || g->kind == 3 || g->kind == 5;
    if (g->count <= 1 || (chain && inner)) Free_Group(g);
}

void Free_Group(Line_Group* g) {
    if (!g) return;
    for (int i = 0; i < g->count; ++i)
        Clear_Member_Link(g, g->items[i].object);
    List_Unlink(head, tail, g);
    delete[] g->items;
    delete g;
    --count;
}

void Free_All_Groups(void) {
    while (head)
        Free_Group(head);
}

Line_Group* First_Group(void) {
    return head;
}

int Count_Groups(void) {
    return count;
}

int Get_Group_Number(const Line_Group* g) {
    return g ? g->number : 0;
}

int Group_Contains_Line(const Line_Group* g, const Model_Line* line) {
    if (!g || g->kind == 1) return 0;
    for (int i = 0; i < g->count; ++i)
        if (g->items[i].object == line) return g->items[i].reversed;
    return 0;
}

double Get_Group_Station(const Line_Group* g, const Model_Line* line) {
    if (!g || g->kind == 1) return 0;
    double station = 0;
    for (int i = 0; i < g->count && g->items[i].object != line; ++i)
        station += Get_Line_Length(static_cast<Model_Line*>(g->items[i].object));
    return station;
}

// ---- Group blocks of the inputs ----

namespace {

// The name (without its outer blanks when trimmed), every apostrophe as the byte 0xB4.
std::string Input_Name(const Line_Group* g, bool trimmed = true) {
    std::string name = trimmed ? Trimmed_Name(g->name) : std::string(g->name);
    for (char& c : name)
        if (c == '\'') c = '\xB4';
    return name;
}

int Count_Of_Kind(int kind) {
    int n = 0;
    for (const Line_Group* g = head; g; g = g->next)
        if (g->kind == kind) ++n;
    return n;
}

// The chains of the kind: per chain its head, member count and one line per member (its
// running number, negated when the line lacks what the chain is about, its direction and
// length), then "   0 0".
int Write_Chain_Block(FILE* file, int kind, int (*carries)(const Model_Line*)) {
    int ok = Printed_Ok(std::fprintf(file, "%d\n", Count_Of_Kind(kind)));
    int index = 0;
    for (const Line_Group* g = head; g; g = g->next) {
        if (g->kind != kind) continue;
        ok &= Printed_Ok(std::fprintf(file, "  %d %d \xAE%s\xAF\n   %d\n", g->number, ++index,
                                      Input_Name(g).c_str(), g->count));
        for (int i = 0; i < g->count; ++i) {
            Model_Line* l = static_cast<Model_Line*>(g->items[i].object);
            const int number = carries(l) ? l->running : -l->running;
            ok &= Printed_Ok(std::fprintf(file, g->items[i].reversed ? "    %d -1" : "    %d  1",
                                          number));
            ok &= Printed_Ok(std::fprintf(file, " %f\n", Get_Line_Length(l)));
        }
        ok &= Printed_Ok(std::fprintf(file, "   0 0\n"));
    }
    return ok;
}

} // namespace

int Write_Groups_Calc_Input(FILE* file) {
    if (!file) return 0;
    int ok = 1;
    if (Problem_Class() == Class_Ebener_Rahmen || Problem_Class() == Class_Rotationsschale) {
        ok &= Printed_Ok(std::fprintf(file, "\nGROUPS\n%d /\n", count));
        for (const Line_Group* g = head; g; g = g->next) {
            ok &= Printed_Ok(std::fprintf(file, "%d %d %d '%s' /\n", g->number, g->count,
                                          5 - g->kind, Input_Name(g, false).c_str()));
            for (int i = 0; i < g->count; ++i)
                ok &= Printed_Ok(std::fprintf(
                    file, "  %d /\n", static_cast<Model_Line*>(g->items[i].object)->number));
        }
        return Write_Done(file, ok);
    }
    ok &= Write_Chain_Block(file, 3, Has_Beam_Data);
    ok &= Write_Chain_Block(file, 2, Has_Line_Support);
    ok &= Printed_Ok(std::fprintf(file, "%d\n", Count_Of_Kind(1)));
    int index = 0;
    for (const Line_Group* g = head; g; g = g->next) {
        if (g->kind != 1) continue;
        ok &= Printed_Ok(std::fprintf(file, "  %d %d \xAE%s\xAF\n", g->number, ++index,
                                      Input_Name(g).c_str()));
        const Model_Area* first = g->count ? static_cast<Model_Area*>(g->items[0].object) : nullptr;
        ok &= Write_Plane_Axes(file, first ? first->plane : nullptr);
        ok &= Printed_Ok(std::fprintf(file, "   %d\n", g->count));
        for (int i = 0; i < g->count; ++i)
            ok &= Printed_Ok(std::fprintf(
                file, "    %d\n", static_cast<Model_Area*>(g->items[i].object)->number));
        ok &= Printed_Ok(std::fprintf(file, "   0 0\n"));
    }
    return Write_Done(file, ok);
}

int Write_Linienfederzug_Groups(FILE* file) {
    if (!file) return 0;
    if (Problem_Class() > Class_Platte) return 1;
    return Write_Done(file, Write_Chain_Block(file, 5, Has_Line_Spring));
}

int Write_Groups_Plot(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fputs("GROUPS\n", file));
    for (const Line_Group* g = head; g; g = g->next) {
        ok &= Printed_Ok(std::fprintf(file, " %d %d %d\n\xAE%s\xAF\n", g->kind, g->number,
                                      g->count, Trimmed_Name(g->name).c_str()));
        for (int i = 0; i < g->count; ++i) {
            const int number = g->kind == 1
                                   ? static_cast<const Model_Area*>(g->items[i].object)->ext_number
                                   : static_cast<const Model_Line*>(g->items[i].object)->number;
            ok &= Printed_Ok(
                std::fprintf(file, "  %d %d\n", number, g->items[i].reversed ? -1 : 1));
        }
    }
    ok &= Printed_Ok(std::fputs(" -1 0 0\n", file));
    return Write_Done(file, ok);
}

// The object-list records and the print protocols of the groups are not written yet.
int Write_Group_Records(FILE*, int) {
    return 0;
}
void Print_Position_Groups(FILE*) {}
