#include "kwint/geometry/kwlinegroup.h"

#include <cmath>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwgroups.h"
#include "vemowin/ui.h"

namespace {

Line_Group** Link_Of(Model_Line* l, int kind) {
    switch (kind) {
    case 2: return &l->lagerbank;
    case 3: return &l->stabzug;
    case 4: return &l->loose_group;
    case 5: return &l->federzug;
    default: return nullptr;
    }
}

void Deselect_Line(Model_Line* l) {
    if (l->selection) Deselect_Object(l->selection);
    l->selection = nullptr;
}

std::vector<Model_Line*> Selected_Lines(void) {
    std::vector<Model_Line*> lines;
    for (void* o = First_Selected_Object(Line_Pick_Kind()); o; o = Next_Selected_Object())
        lines.push_back(static_cast<Model_Line*>(o));
    return lines;
}

int Count_Selected_Any(void) {
    int n = 0, kind = 0;
    for (void* o = First_Selected_Any(&kind); o; o = Next_Selected_Any(&kind))
        ++n;
    return n;
}

// The work counters of the end points of the lines: how many of them end there.
void Count_Line_Ends(const std::vector<Model_Line*>& lines) {
    for (Model_Line* l : lines)
        for (Model_Point* p : {l->start, l->end})
            if (p) p->work = 0;
    for (Model_Line* l : lines)
        for (Model_Point* p : {l->start, l->end})
            if (p) ++p->work;
}

void Refresh_View(void) {
    Redraw_View();
    Update_Menu_Status();
}

void Chain_Error(void) {
    Discard_Undo_State();
    Init_Message();
    Set_Message_Title("Fehler bei der Gruppenerzeugung");
    Fill_Message("Die ausgew\x84hlten Linien m\x81ssen einen"); // ausgewählten, müssen
    Fill_Message("eindeutigen Polygonzug darstellen!");
    Draw_Message();
    Refresh_View();
}

bool Frame_Class(void) {
    return Problem_Class() == 3 || Problem_Class() == 4;
}

void Add_Chain_Member(Line_Group* g, Model_Line* l, int reversed, int kind) {
    if (kind == 3 && l->loose_group) {
        Line_Group* loose = l->loose_group;
        l->loose_group = nullptr;
        Remove_Group_Member(loose, l);
    }
    Add_Group_Item(g, l, reversed);
    Set_Line_Group_Link(l, g, kind);
}

void Create_Loose_Group(void) {
    for (Model_Line* l : Selected_Lines())
        if (l->stabzug) Deselect_Line(l);
    const std::vector<Model_Line*> lines = Selected_Lines();
    if (lines.size() < 2) return;
    Line_Group* g = Create_Valid_Group(4, static_cast<int>(lines.size()));
    if (!g) return;
    for (Model_Line* l : lines) {
        if (Line_Group* old = l->loose_group) {
            l->loose_group = nullptr;
            Remove_Group_Member(old, l);
        }
        Add_Group_Item(g, l, 0);
        Set_Line_Group_Link(l, g, 4);
    }
}

// Follows the chain from its first line; false when a selected line is left that the chain
// does not reach (the group is then dissolved).
bool Fill_Chain(Line_Group* g, std::vector<Model_Line*> lines, Model_Line* first, int kind) {
    const bool frame = Frame_Class();
    auto take = [&](Model_Line* l, bool at_start) -> Model_Point* {
        Deselect_Line(l);
        for (auto it = lines.begin(); it != lines.end(); ++it)
            if (*it == l) {
                lines.erase(it);
                break;
            }
        if (at_start) {
            Add_Chain_Member(g, l, 0, kind);
            return l->end;
        }
        if (frame) {
            Reverse_Line(l);
            Add_Chain_Member(g, l, 0, kind);
            return l->end;
        }
        Add_Chain_Member(g, l, 1, kind);
        return l->start;
    };
    // The first line runs with the chain when its end point continues it.
    Model_Point* current = take(first, first->end && first->end->work == 2);
    while (!lines.empty()) {
        Model_Line* next = nullptr;
        for (Model_Line* l : lines)
            if (l->start == current || l->end == current) {
                next = l;
                break;
            }
        if (!next) {
            Free_Group(g);
            return false;
        }
        current = take(next, next->start == current);
    }
    return true;
}

} // namespace

Line_Group* Get_Line_Group_Link(const Model_Line* line, int kind) {
    if (!line) return nullptr;
    Line_Group** link = Link_Of(const_cast<Model_Line*>(line), kind);
    return link ? *link : nullptr;
}

void Set_Line_Group_Link(Model_Line* line, Line_Group* group, int kind) {
    if (!line) return;
    if (Line_Group** link = Link_Of(line, kind)) *link = group;
}

void Clear_Line_Group_Link(Model_Line* line, int kind) {
    Set_Line_Group_Link(line, nullptr, kind);
}

int Get_Line_Chain_Orientation(int selector, const Model_Line* line) {
    if (!line) return 0;
    const Line_Group* g = selector == 1   ? line->stabzug
                          : selector == 2 ? line->lagerbank
                          : selector == 3 ? line->federzug
                                          : nullptr;
    return Get_Group_Line_Reversal(g, line);
}

double Get_Line_Chain_Station(const Model_Line* line) {
    return line && line->stabzug ? Get_Group_Station(line->stabzug, line) : 0.0;
}

void Create_Line_Group(int kind) {
    if (kind < 2 || kind > 5) return;
    if (Count_Selected_Any() < 2) {
        Init_Message();
        Fill_Message("Bei der Definition einer Liniengruppe");
        Fill_Message("m\x81ssen mindestens 2 Linien ausgew\x84hlt sein."); // müssen, ausgewählt
        Draw_Message();
        return;
    }
    static const char* const actions[] = {"Lagerbank erzeugen", "Stabzug erzeugen",
                                          "lose Stabgruppe erzeugen", "Linienfederzug erzeugen"};
    Save_Current_Data_to_Undo(actions[kind - 2]);
    if (kind == 4) {
        Create_Loose_Group();
        Refresh_View();
        return;
    }
    const std::vector<Model_Line*> lines = Selected_Lines();
    for (Model_Line* l : lines)
        if (Get_Line_Group_Link(l, kind)) {
            Init_Message();
            Fill_Message("Eine (oder mehrere) der ausgew\x84hlten Linien"); // ausgewählten
            Fill_Message(kind == 2   ? "geh\x94ren bereits zu einer Lagerbank!"     // gehören
                         : kind == 3 ? "geh\x94ren bereits zu einem Stabzug!"       // gehören
                                     : "geh\x94ren bereits zu einem Linienfederzug!"); // gehören
            Draw_Message();
            return;
        }
    Count_Line_Ends(lines);
    int open_ends = 0;
    bool branched = lines.size() < 2;
    Model_Line* first = nullptr;
    for (Model_Line* l : lines)
        for (Model_Point* p : {l->start, l->end}) {
            if (!p || p->work >= 3) branched = true;
            if (p && p->work == 1) {
                ++open_ends;
                if (!first) first = l;
            }
        }
    if (branched || open_ends > 2) {
        Chain_Error();
        return;
    }
    if (!first) first = lines.front(); // a closed ring
    Line_Group* g = Create_Valid_Group(kind, static_cast<int>(lines.size()));
    if (!g) return;
    if (!Fill_Chain(g, lines, first, kind)) {
        Chain_Error();
        return;
    }
    Refresh_View();
}

int Build_Selected_Line_Chain(double tolerance, double* total_length,
                              std::vector<Line_Chain_Entry>* chain) {
    chain->clear();
    *total_length = 0;
    if (Count_Selected_Any() < 2) return 0;
    const std::vector<Model_Line*> lines = Selected_Lines();
    if (lines.size() < 2) return 0;
    double first[3] = {};
    for (size_t i = 0; i < lines.size(); ++i) {
        Model_Line* l = lines[i];
        const double length = Get_Line_Length(l);
        if (!l->start || !l->end || length <= 0) return 0;
        const double d[3] = {(l->X2 - l->X1) / length, (l->Y2 - l->Y1) / length,
                             (l->Z2 - l->Z1) / length};
        if (i == 0) first[0] = d[0], first[1] = d[1], first[2] = d[2];
        for (int k = 0; k < 3; ++k)
            if (std::fabs(d[k] - first[k]) > tolerance) return 0;
        *total_length += length;
    }
    Count_Line_Ends(lines);
    Model_Line* current = nullptr;
    int open_ends = 0;
    for (Model_Line* l : lines)
        for (Model_Point* p : {l->start, l->end}) {
            if (p->work >= 3) return 0;
            if (p->work == 1) ++open_ends;
        }
    for (Model_Line* l : lines)
        if (l->start->work == 1) current = l;
    if (open_ends != 2 || !current) return 0;
    double station = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (!current) {
            chain->clear();
            return 0;
        }
        const double length = Get_Line_Length(current);
        chain->push_back({station, station + length, current});
        station += length;
        Model_Line* next = nullptr;
        if (n + 1 < lines.size())
            for (Model_Line* l : lines)
                if (l->start == current->end) next = l;
        current = next;
    }
    return static_cast<int>(chain->size());
}
