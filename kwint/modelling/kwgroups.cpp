#include "kwint/modelling/kwgroups.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwsheet.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwsellist.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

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
    case 1: return "Gruppe von Fl\x84" "chenpositionen einer Ebene"; // FlÃ¤chenpositionen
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
    if (!g) return 0;
    constexpr int W = 376, H = 196;
    int x0, y0;
    if (!Open_Sheet_At(place, W, H, "Einrichtung einer neuen Gruppe", 10, &x0, &y0)) return 0;
    const int x1 = x0 + W, y1 = y0 + H;
    Set_Windows_Break_Button(Area_Sheet_Cancel);
    Add_Single_Button_to_PS(x0 + 10, y1 - 30, Area_Sheet_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y1 - 30, "#EDIT_GROUP_SHEET");
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, Area_Sheet_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    // The type (bold: twice, one pixel apart) and the number with its single steps on the sheet,
    // the name and the switch in a view area below.
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 46, "Typ", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 110, y0 + 46, Kind_Label(g->kind), 0, 0);
    Draw_Funny_Text_to_PS(x0 + 111, y0 + 46, Kind_Label(g->kind), 0, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 76, "Nummer", 0, 0);
    double number = g->number;
    const int field = Add_Float_to_PS(x0 + 110, y0 + 62, 5, "%5.0f", 1, 0, &number);
    Add_SingleStep_to_Float(field, 1, 1, 10000);
    const int ax0 = x0 + 10, ay0 = y0 + 88, ax1 = x1 - 10, ay1 = y1 - 40;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Area_Sheet_Event);
    const int n = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    const int black = 0;
    int always = 1;
    int same_list = 0;
    char name[26];
    std::snprintf(name, sizeof name, "%s", g->name);
    const auto fill = [&]() {
        Free_View_Area_Items(n);
        Add_Text_to_View_Area(n, 10, 18, "Bezeichnung", 4098, black, 0);
        Add_Text_Field_to_View_Area(n, 100, 10, 300, 26, name, 25, black,
                                    Nearest_RGB_Color(255, 255, 255), black, &always);
        Add_Logical_Text_to_View_Area(n, 30, 48, "gleichnamige Auswahlliste erzeugen", 4098,
                                      black, &same_list, &always);
    };
    const int code = Run_Area_Sheet(n, fill, nullptr, nullptr);
    Close_Area_Sheet(place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) return 0;
    // The number is a whole one from 1 to 10000.
    number = std::floor(number + 0.5);
    g->number = int(number < 1 ? 1 : number > 10000 ? 10000 : number);
    std::snprintf(g->name, sizeof g->name, "%-25.25s", name);
    if (same_list) Create_Selection_List_From_Selection(g->name, g->kind != 1);
    return 1;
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

void Drop_Group_Line(Line_Group* g, Model_Line* line) {
    if (!g || !line) return;
    int at = -1;
    for (int i = 0; i < g->count && at < 0; ++i)
        if (g->items[i].object == line) at = i;
    if (at < 0) return;
    for (int i = at; i + 1 < g->count; ++i)
        g->items[i] = g->items[i + 1];
    --g->count;
    Clear_Line_Group_Link(line, g->kind);
    if (g->count <= 1) Free_Group(g);
}

void Replace_Group_Line(Line_Group* g, Model_Line* old_line, Model_Line* new_line, int flip) {
    if (!g || !old_line || !new_line) return;
    for (int i = 0; i < g->count; ++i)
        if (g->items[i].object == old_line) {
            g->items[i].object = new_line;
            if (flip) g->items[i].reversed = !g->items[i].reversed;
            Clear_Line_Group_Link(old_line, g->kind);
            Set_Line_Group_Link(new_line, g, g->kind);
            return;
        }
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

void Reorder_Groups(Line_Group* const* groups, int n) {
    if (n != count) return;
    head = tail = nullptr;
    for (int i = 0; i < n; ++i) {
        Line_Group* g = groups[i];
        g->prev = tail, g->next = nullptr;
        if (tail)
            tail->next = g;
        else
            head = g;
        tail = g;
    }
}

Line_Group* First_Group(void) {
    return head;
}

int Count_Groups(void) {
    return count;
}

void Draw_Group_Tree_Picture(const Line_Group* group, int x, int y, int colour) {
    if (!group) return;
    const int keep = pxQFgc();
    pxFgc(colour);
    pxLine(x, y, x + 9, y);
    pxLine(x + 9, y, x + 9, y + 9);
    pxLine(x + 9, y + 9, x, y + 9);
    pxLine(x, y + 9, x, y);
    if (group->mark) {
        pxLine(x + 2, y + 4, x + 4, y + 7);
        pxLine(x + 4, y + 7, x + 8, y + 1);
    }
    pxFgc(keep);
}

int Get_Group_Number(const Line_Group* g) {
    return g ? g->number : 0;
}

int Get_Group_Line_Reversal(const Line_Group* g, const Model_Line* line) {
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

double Get_Line_Station_In_Group(const Line_Group* g, const Model_Line* line) {
    if (!g) return 0;
    double station = 0;
    for (int i = 0; i < g->count; ++i) {
        if (g->items[i].object == line) return station;
        station += Get_Line_Length(static_cast<Model_Line*>(g->items[i].object));
    }
    return 0;
}

void Normalize_Frame_Chains(void) {
    if (Problem_Class() != Class_Ebener_Rahmen && Problem_Class() != Class_Rotationsschale) return;
    for (Line_Group* g = head; g; g = g->next) {
        if (g->kind != 3) continue;
        for (int i = 0; i < g->count; ++i)
            if (g->items[i].reversed) {
                Reverse_Line(static_cast<Model_Line*>(g->items[i].object));
                g->items[i].reversed = 0;
            }
    }
}

// ---- The model-file section ----

int Write_Groups(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, "\nGROUPS %d\n", count));
    for (const Line_Group* g = head; g; g = g->next) {
        ok &= Printed_Ok(
            std::fprintf(file, "%d %d %d \xAE%s\xAF\n", g->number, g->kind, g->count, g->name));
        for (int i = 0; i < g->count; ++i) {
            const int number = g->kind == 1
                                   ? static_cast<const Model_Area*>(g->items[i].object)->number
                                   : static_cast<const Model_Line*>(g->items[i].object)->running;
            ok &= Printed_Ok(std::fprintf(file, "    %d %d\n", number, g->items[i].reversed));
        }
    }
    return Write_Done(file, ok);
}

int Read_Groups(FILE* file) {
    int n = 0;
    if (!file) return 0;
    if (head) {
        Init_Message();
        Set_Message_Title("Warnung! (Read_Groups())");
        Fill_Message("Es existieren noch Gruppen!!!!");
        Draw_Message();
    }
    if (!Find_Key_Line("GROUPS", file, &n)) return 0;
    std::vector<std::string> dropped;
    int read = 0;
    for (int k = 0; k < n; ++k) {
        int number = 0, kind = 0, members = 0;
        char name[256];
        if (std::fscanf(file, "%d %d %d", &number, &kind, &members) != 3 ||
            Read_Quoted_String(file, name) < 0) {
            Report_Section_Read_Error("GROUPS", k + 1);
            break;
        }
        Line_Group* g = kind >= 1 && kind <= 5 && members >= 2 ? New_Group(kind, members) : nullptr;
        if (g) {
            g->number = number;
            std::snprintf(g->name, sizeof g->name, "%.25s", name);
        }
        bool broken = false;
        for (int i = 0; i < members && !broken; ++i) {
            int object = 0, reversed = 0;
            if (std::fscanf(file, "%d %d", &object, &reversed) != 2) {
                broken = true;
                break;
            }
            if (!g) continue;
            if (kind == 1) {
                Model_Area* a = Find_Area_By_Number(object);
                if (!a || a->group) continue;
                Add_Group_Item(g, a, 0);
                Set_Area_Group(a, g);
            } else {
                Model_Line* l = Find_Line_By_Number(object);
                if (!l || Get_Line_Group_Link(l, kind)) continue;
                Add_Group_Item(g, l, reversed ? 1 : 0);
                Set_Line_Group_Link(l, g, kind);
            }
        }
        if (broken) {
            if (g) Free_Group(g);
            Report_Section_Read_Error("GROUPS", k + 1);
            break;
        }
        char line[120];
        if (kind < 1 || kind > 5) {
            std::snprintf(line, sizeof line, "Gruppe %d: unbekannter Typ %d, nicht \x81"
                          "bernommen.", number, kind); // übernommen
            dropped.push_back(line);
        } else if (!g || g->count < 2) {
            if (g) Free_Group(g);
            std::snprintf(line, sizeof line, "Gruppe %d (Typ %d): weniger als 2 Elemente, nicht \x81"
                          "bernommen.", number, kind);
            dropped.push_back(line);
        } else {
            g->mark = 0;
            ++read;
        }
    }
    if (!dropped.empty()) {
        Init_Message();
        Set_Message_Title("Lesefehler");
        Fill_Message("Abschnitt GROUPS der Modelldatei:");
        for (const std::string& line : dropped)
            Fill_Message(line.c_str());
        Draw_Message();
    }
    Normalize_Frame_Chains();
    return read;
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

int Write_Group_Records(FILE* file, int selector) {
    int n = 0;
    const int frame =
        Problem_Class() == Class_Ebener_Rahmen || Problem_Class() == Class_Rotationsschale;
    const auto records = [&](int kind, int code, int category) {
        for (const Line_Group* g = head; g; g = g->next) {
            if (g->kind != kind) continue;
            ++n;
            if (file)
                std::fprintf(file, " %d %d %d %d %d \xAE%s\xAF\n", code, g->number,
                             kind == 3 && frame ? 34 : -1, category, g->number,
                             Trimmed_Name(g->name).c_str());
        }
    };
    if (selector == 0) {
        records(3, 1002, 2);
        records(2, 1003, 3);
        records(5, 1009, 9);
    } else if (selector == 1) {
        records(1, 1008, 8);
    }
    return n;
}

int Write_Sy3_Groups(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fputs("\nGROUPS\n", file));
    for (const Line_Group* g = head; g; g = g->next) {
        if (g->kind != 5) continue;
        ok &= Printed_Ok(std::fprintf(file, "%d %d \xAE%s\xAF\n   ", g->number, g->count,
                                      Trimmed_Name(g->name).c_str()));
        for (int i = 0; i < g->count; ++i)
            ok &= Printed_Ok(std::fprintf(
                file, " %d", static_cast<const Model_Line*>(g->items[i].object)->number));
        ok &= Printed_Ok(std::fputs("\n", file));
    }
    return Write_Done(file, ok);
}

namespace {

// Print-list switches of the four group tables.
constexpr int Oli_Position_Groups = Oli_Linienfederzuege - 3;
constexpr int Oli_Lagerbaenke = Oli_Linienfederzuege - 2;
constexpr int Oli_Stabzuege = Oli_Linienfederzuege - 1;

int Point_Number(const Model_Point* p) {
    return p ? p->number : 0;
}

// One chain row: the name, the start point, then per member its line and the point where the
// chain leaves it; a row longer than 67 characters goes on indented by 28 blanks.
void Print_Chain_Row(FILE* file, const Line_Group* g) {
    const Model_Line* first = static_cast<const Model_Line*>(g->items[0].object);
    std::fprintf(file, " %s (%d)", g->name,
                 Point_Number(g->items[0].reversed ? first->end : first->start));
    std::string row;
    char piece[40];
    for (int i = 0; i < g->count; ++i) {
        const Model_Line* l = static_cast<const Model_Line*>(g->items[i].object);
        std::snprintf(piece, sizeof piece, "-%d-(%d)", l->number,
                      Point_Number(g->items[i].reversed ? l->start : l->end));
        row += piece;
        if (row.size() > 67) {
            std::fprintf(file, "%s\n%28s", row.c_str(), "");
            row.clear();
        }
    }
    std::fprintf(file, "%s\n", row.c_str());
}

void Print_Table_Head(FILE* file, const char* title, const char* layout, const char* heading) {
    std::fprintf(file, "#SHOWTABLE\n 1 0 0\n%s\n%s\n%s\n", title, layout, heading);
}

} // namespace

void Print_Position_Groups(FILE* file) {
    if (!file) return;
    const bool shell = Problem_Class() == Class_Rotationsschale;
    const char* lines_heading = " Bezeichnung               (Punkte) und -Linien-";
    const char* nodes_heading = shell ? " Bezeichnung               (Knoten) und -Positionen-"
                                      : lines_heading;
    if (Oli_Option(Oli_Position_Groups) && Count_Of_Kind(1)) {
        Print_Table_Head(file, " Protokoll der Fl\x84" "chenpositionsgruppen",
                         " 1 0 -1 -1 2\n 24.7 47.0",
                         " Bezeichnung               in Ebene              zugeordnete Positionen");
        for (const Line_Group* g = head; g; g = g->next) {
            if (g->kind != 1 || g->count == 0) continue;
            const Model_Area* a = static_cast<const Model_Area*>(g->items[0].object);
            std::fprintf(file, " %s %s ", g->name, a->plane ? a->plane->name : "");
            for (int i = 0; i < g->count; ++i)
                std::fprintf(file, i ? ", %d" : "%d",
                             static_cast<const Model_Area*>(g->items[i].object)->ext_number);
            std::fputs("\n", file);
        }
        std::fputs("#END_OF_TEXT\n", file);
    }
    struct Chain_Table {
        int kind, option;
        const char* title;
        const char* heading;
    };
    const Chain_Table tables[] = {
        {2, Oli_Lagerbaenke, " Protokoll der Lagerb\x84nke", lines_heading},
        {3, Oli_Stabzuege,
         shell ? " Protokoll der Positionsz\x81ge" : " Protokoll der Stabz\x81ge", nodes_heading},
        {5, Oli_Linienfederzuege, " Protokoll der Linienfederz\x81ge", nodes_heading},
    };
    for (const Chain_Table& t : tables) {
        if (!Oli_Option(t.option) || !Count_Of_Kind(t.kind)) continue;
        Print_Table_Head(file, t.title, " 1 0 -1 -1 1\n 24.7", t.heading);
        for (const Line_Group* g = head; g; g = g->next)
            if (g->kind == t.kind && g->count > 0) Print_Chain_Row(file, g);
        std::fputs("#END_OF_TEXT\n", file);
    }
}
