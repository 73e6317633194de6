#include "kwint/geometry/kwlineclean.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwmain.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinesplit.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/loads/kwlload.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwlsupport.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

int marker_number = 0;
int no_finding_colour = -1;

constexpr int Report_Font = 4096;

int Black(void) { return Nearest_RGB_Color(0, 0, 0); }
int Red(void) { return Nearest_RGB_Color(255, 0, 0); }

// The first half of "...nummer" in the problem class's words: lines, members or positions.
const char* Number_Word(void) {
    switch (Problem_Class()) {
    case 3: return "Stab";
    case 4: return "Positions";
    default: return "Linien";
    }
}

// The points of the point list, for membership tests of many lines.
std::unordered_set<const Model_Point*> Point_Set(void) {
    std::unordered_set<const Model_Point*> set;
    for (const Model_Point* p = First_Point(); p; p = p->next) set.insert(p);
    return set;
}

} // namespace


int Get_Cleanup_No_Finding_Colour(void) {
    if (no_finding_colour < 0) no_finding_colour = Nearest_RGB_Color(0, 120, 0);
    return no_finding_colour;
}

// ---- Report protocol ----

void Add_Cleanup_Text(int area, int x, int y, const char* text, int style, int colour) {
    if (area < 0) return;
    // Style 1 is the bit 0x10000 beside the font number.
    Add_Text_to_View_Area(area, x, y, text, Report_Font | (style == 1 ? 0x10000 : 0), colour, 0);
}

void Begin_Cleanup_Step(int area, int* y, const char* heading, int colour, double bar_total,
                        int bar_length) {
    if (area < 0) return;
    Add_Cleanup_Text(area, 10, *y, heading, 1, colour);
    if (bar_length > 0) {
        *y += 22;
        Add_Marker_to_View_Area(area, marker_number);
        Init_Progress_Bar(area, 0, bar_total, bar_length, 10, *y - 16,
                          Nearest_RGB_Color(255, 50, 50), Nearest_RGB_Color(255, 230, 230));
    } else {
        *y += 15;
    }
}

void Report_Cleanup_Finding(int area, int* y, const char* text, int is_change) {
    if (area < 0) return;
    Add_Cleanup_Text(area, 15, *y, text, 0, is_change ? Red() : Black());
    *y += 15;
}

void End_Cleanup_Step(int area, int* y, int findings, int had_bar, const char* no_finding) {
    if (area < 0) return;
    if (findings > 0) {
        ++marker_number;
    } else {
        if (had_bar) {
            Remove_View_Area_Items_From_Marker(area, marker_number);
            *y -= 7;
        }
        char text[160];
        std::snprintf(text, sizeof text, "%s  %c", no_finding, 6);
        Add_Cleanup_Text(area, 15, *y, text, 0, Get_Cleanup_No_Finding_Colour());
        *y += 15;
    }
    *y += 5;
    Set_View_Area_Scroll(area, -1, 1.0);
    Activate_View_Area(area);
}

// ---- Membership ----

int Line_Exists(const Model_Line* line) {
    if (!line) return 0;
    for (const Model_Line* l = First_Line(); l; l = l->next)
        if (l == line) return 1;
    return 0;
}

// ---- Relinking ----

void Relink_Lines_To_Point(Model_Point* kept, Model_Point* removed, int area, int* y) {
    if (!kept || !removed || kept == removed) return;
    char text[120];
    for (Model_Line* l = First_Line(); l; l = l->next) {
        for (int end = 0; end < 2; ++end) {
            Model_Point*& p = end ? l->end : l->start;
            if (p != removed) continue;
            p = kept;
            (end ? l->end_number : l->start_number) = kept->number;
            Add_Point_Line_Count(kept, 1);
            Add_Point_Line_Count(removed, -1);
            Add_Point_Lock_Count(kept, l->lock_count);
            if (area >= 0 && y) {
                std::snprintf(text, sizeof text,
                              "Linie %d von Punkt %d gel\x94st und mit Punkt %d verkn\x81pft.",
                              l->number, removed->number, kept->number); // gelöst, verknüpft
                Report_Cleanup_Finding(area, y, text, 1);
            }
        }
    }
}

// ---- Crossings and points on lines ----

int Create_Points_At_Line_Crossings(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    Begin_Cleanup_Step(area, y, "Punkte an sich schneidenden Linien generieren",
                       Nearest_RGB_Color(0, 0, 0), 0, 0);
    const int n = Calc_Line_Intersections(area, y);
    End_Cleanup_Step(area, y, n, 0, "keine sich schneidenden Linien gefunden");
    return n;
}

namespace {

// The points lying on lines that the clean-up's scope keeps from being linked, each with its
// line, and what the scope takes; answers their number.
int Report_Points_Out_Of_Scope(int area, int* y) {
    const int scope = Get_Cleanup_Scope();
    if (scope < 0) return 0;
    static const char* const objects[3] = {"Fixobjekt", "ausgew\x84hltes Objekt", // ausgewähltes
                                           "sichtbares Objekt"};
    int count = 0;
    char text[200];
    for (Model_Point* p = First_Point(); p; p = p->next)
        for (const Model_Line* l : Lines_Out_Of_Scope_At(p)) {
            const bool point_out = !Is_Candidate_Point(p);
            std::snprintf(text, sizeof text, "Punkt %d auf Linie %d nicht verkn\x81pft: %s kein %s",
                          p->number, l->number, point_out ? "Punkt" : "Linie",
                          objects[scope]); // verknüpft
            Report_Cleanup_Finding(area, y, text, 0);
            ++count;
        }
    if (count == 0) return 0;
    if (scope == 0)
        Report_Cleanup_Finding(area, y,
                               "Fixobjekte: Punkte und Linien mit Lager-, Netz- oder Positionsbezug;",
                               0);
    if (scope != 2)
        Report_Cleanup_Finding(area, y,
                               "alle Punkte verkn\x81pft der Bereich \"alle aktuell sichtbaren Objekte\".",
                               0);
    return count;
}

} // namespace

int Link_Points_On_Lines(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const int total = Count_Points();
    Begin_Cleanup_Step(area, y, "im Linienbereich liegende Punkte verkn\x81pfen", // verknüpfen
                       Nearest_RGB_Color(0, 0, 0), total, 130);
    int n = 0;
    Begin_Line_Search_Grid();
    // Points made while splitting are appended: the walk visits them too.
    int i = 0;
    for (Model_Point* p = First_Point(); p; p = p->next, ++i) {
        if (area >= 0) Update_Progress_Bar(0, i + 1);
        if (Is_Candidate_Point(p)) n += Split_Lines_At_Point(First_Line(), p, area, y);
    }
    // What the scope of the manual clean-up kept apart is said, with the scope that would
    // link it.
    const int kept = area >= 0 ? Report_Points_Out_Of_Scope(area, y) : 0;
    End_Line_Search_Grid();
    End_Cleanup_Step(area, y, n + kept, 1, "keine Punkte im Linienbereich gefunden");
    return n;
}

// ---- Duplicate lines ----

namespace {

struct Pair_Key {
    const Model_Point* a;
    const Model_Point* b;
    bool operator==(const Pair_Key&) const = default;
};
struct Pair_Hash {
    size_t operator()(const Pair_Key& k) const {
        return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
    }
};

// The end points of a line in a fixed order, whichever way the line runs.
Pair_Key Key_Of(const Model_Line* l) {
    const Model_Point* a = l->start;
    const Model_Point* b = l->end;
    if (std::less<const Model_Point*>()(b, a)) std::swap(a, b);
    return {a, b};
}

// 1 same direction, -1 reversed, 0 no duplicate.
int Duplicate_Kind(const Model_Line* a, const Model_Line* b) {
    if (a->start == b->start && a->end == b->end) {
        if (!a->arc && !b->arc) return 1;
        if (a->arc && b->arc && Arcs_Equal(a->arc, b->arc, 1.0)) return 1;
    }
    if (a->start == b->end && a->end == b->start) {
        if (!a->arc && !b->arc) return -1;
        if (a->arc && b->arc && Arcs_Equal(a->arc, b->arc, -1.0)) return -1;
    }
    return 0;
}

// The first duplicate pair in the order of the pair-by-pair search (A by list order, then B
// after A by list order): lines are grouped by their unordered end-point pair, so only lines
// of one group are compared.

// The kept line takes over what the removed one carries and it lacks; what both carry with
// different values is reported (the kept line's value stays).
void Take_Over_Line_Data(Model_Line* kept, Model_Line* removed, int area, int* y) {
    char text[160];
    auto conflict = [&](const char* what) {
        std::snprintf(text, sizeof text, "Linie %d und Linie %d: %s unterschiedlich, Linie %d "
                      "beh\x84lt ihre Angaben.", // behält
                      kept->number, removed->number, what, kept->number);
        Report_Cleanup_Finding(area, y, text, 0);
    };
    if (Is_Line_Support_Set(removed->support)) {
        if (!Is_Line_Support_Set(kept->support))
            std::swap(kept->support, removed->support);
        else if (Compare_Line_Supports(kept->support, removed->support))
            conflict("Lagerangaben");
    }
    if (removed->hinges) {
        if (!kept->hinges) std::swap(kept->hinges, removed->hinges);
        else conflict("Gelenkangaben");
    }
    if (removed->beam) {
        if (!kept->beam) std::swap(kept->beam, removed->beam);
        else if (Compare_Beam_Data(kept->beam, removed->beam)) conflict("Unterzugsangaben");
    }
    // A mesh density counts as given when it differs from that of a new line.
    auto density_set = [](const Line_Generation* g) {
        const Line_Generation fresh;
        return g && (g->fix_line != fresh.fix_line || g->refine != fresh.refine ||
                     g->edge_length != fresh.edge_length);
    };
    if (density_set(removed->generation)) {
        if (!density_set(kept->generation)) std::swap(kept->generation, removed->generation);
        else if (kept->generation->fix_line != removed->generation->fix_line ||
                 kept->generation->refine != removed->generation->refine ||
                 kept->generation->edge_length != removed->generation->edge_length)
            conflict("Netzdichten");
    }
    if (removed->member_options && !kept->member_options)
        std::swap(kept->member_options, removed->member_options);
    if (removed->shell_options && !kept->shell_options)
        std::swap(kept->shell_options, removed->shell_options);
}

// The removed line's group memberships: where the kept line has no group of the kind the
// membership passes to it (orientation inverted for a reversed pair); otherwise only the
// removed member leaves its group.
void Pass_Group_Links(Model_Line* kept, Model_Line* removed, int reversed) {
    for (int kind = 2; kind <= 5; ++kind) {
        Line_Group* g = Get_Line_Group_Link(removed, kind);
        if (!g || Get_Line_Group_Link(kept, kind)) continue;
        Replace_Group_Line(g, removed, kept, reversed);
    }
}

} // namespace

int Remove_Duplicate_Lines(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    long long candidates = 0;
    for (const Model_Line* l = First_Line(); l; l = l->next)
        if (l->role) ++candidates;
    Begin_Cleanup_Step(area, y, "doppelte Linien eliminieren", Black(),
                       double(candidates * (candidates - 1) / 2), 75);
    int removed_count = 0;
    char text[80];
    // The pair-by-pair search takes the first line A in list order that has a duplicate B after
    // it, the first such B, and starts again after each removal. A removal makes no new pairs,
    // so one walk over A in list order, each A's later lines of the same end points in list
    // order, removes the same lines in the same order.
    std::unordered_map<Pair_Key, std::vector<Model_Line*>, Pair_Hash> groups;
    std::vector<Model_Line*> order;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->role || !l->start || !l->end) continue;
        groups[Key_Of(l)].push_back(l);
        order.push_back(l);
    }
    std::unordered_set<const Model_Line*> deleted;
    for (Model_Line* a : order) {
        if (deleted.count(a)) continue;
        const std::vector<Model_Line*>& g = groups[Key_Of(a)];
        bool after = false;
        for (Model_Line* b : g) {
            if (b == a) {
                after = true;
                continue;
            }
            if (!after || deleted.count(b)) continue;
            const int kind = Duplicate_Kind(a, b);
            if (!kind) continue;
            Model_Line* kept = a;
            Model_Line* gone = b;
            if (a->layer > 0 && b->layer == 0) kept = b, gone = a;
            const int reversed = kind < 0;
            Replace_Line_In_Areas(gone, kept, reversed);
            Pass_Group_Links(kept, gone, reversed);
            Take_Over_Line_Data(kept, gone, area, y);
            std::snprintf(text, sizeof text, "Linie %d gel\x94scht.", gone->number); // gel�scht
            Report_Cleanup_Finding(area, y, text, 1);
            Replace_Line_Of_Line_Loads(gone, kept, reversed);
            deleted.insert(gone);
            Delete_Line(gone);
            ++removed_count;
            if (gone == a) break;
        }
    }
    // The pairs are found through the hash, not compared one by one: the bar shows the step
    // done when it ends.
    if (area >= 0) Update_Progress_Bar(0, double(candidates * (candidates - 1) / 2));
    End_Cleanup_Step(area, y, removed_count, 1, "keine doppelten Linien gefunden");
    return removed_count;
}

// ---- Degenerate lines ----

int Remove_Degenerate_Lines(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    Begin_Cleanup_Step(area, y, "entartete Linien l\x94schen", Get_Cleanup_No_Finding_Colour(),
                       0, 0); // löschen
    const std::unordered_set<const Model_Point*> points = Point_Set();
    int n = 0;
    char text[100];
    for (Model_Line* l = First_Line(); l;) {
        Model_Line* next = l->next;
        const char* why = nullptr;
        if (!l->start || !l->end) {
            why = "Punktverweis = Nullpointer";
        } else if (!points.count(l->start) || !points.count(l->end)) {
            why = "Punktverweis korrupt";
            // The deletion must not change the counts of points that are not ours.
            l->start = nullptr;
            l->end = nullptr;
        } else if (l->start == l->end) {
            why = "Anfangsknoten = Endknoten";
        }
        if (why) {
            Remove_Line_From_Areas(l);
            std::snprintf(text, sizeof text, "Linie %d gel\x94scht (%s).", l->number,
                          why); // gelöscht
            Report_Cleanup_Finding(area, y, text, 1);
            // A degenerate line leaves its chains without dissolving them.
            for (int kind = 2; kind <= 5; ++kind)
                if (Line_Group* g = Get_Line_Group_Link(l, kind)) Drop_Group_Line(g, l);
            Delete_Line(l);
            ++n;
        }
        l = next;
    }
    End_Cleanup_Step(area, y, n, 0, "keine entarteten Linien gefunden");
    return n;
}

// ---- Duplicate numbers ----

int Fix_Duplicate_Numbers(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const char* word = Number_Word();
    char text[120];
    std::snprintf(text, sizeof text, "doppelte %snummern bereinigen", word);
    Begin_Cleanup_Step(area, y, text, Black(), 0, 0);
    std::vector<Model_Line*> list;
    for (Model_Line* l = First_Line(); l; l = l->next) list.push_back(l);
    const int n = Renumber_Later_Duplicates(list, &Model_Line::number, [&](Model_Line* a, Model_Line* b) {
        b->number = Get_Max_Line_Ext_Number() + 1;
        std::snprintf(text, sizeof text, "%snummer %d in %d ge\x84ndert.", word, a->number,
                      b->number); // geändert
        Report_Cleanup_Finding(area, y, text, 1);
    });
    std::snprintf(text, sizeof text, "keine doppelten %snummern gefunden", word);
    End_Cleanup_Step(area, y, n, 0, text);
    return n;
}

// ---- Checks ----

int Check_Line_Lengths(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const double limit = Globals().cleanup_snap * 0.01;
    int n = 0;
    char text[80];
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->start || !l->end || l->start == l->end) continue;
        const double dx = l->end->X - l->start->X, dy = l->end->Y - l->start->Y,
                     dz = l->end->Z - l->start->Z;
        const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (len >= limit) continue;
        ++n;
        if (area < 0) continue;
        std::snprintf(text, sizeof text, "Die Linie %d hat die L\x84nge %.3f", l->number,
                      len); // Länge
        Add_Cleanup_Text(area, 10, *y, text, len < 0.001 ? 1 : 0, Black());
        *y += 15;
    }
    if (area < 0) return n;
    if (n == 0) {
        std::snprintf(text, sizeof text, "geometrische Eindeutigkeit der Linien  %c", 6);
        Add_Cleanup_Text(area, 10, *y, text, 0, Get_Cleanup_No_Finding_Colour());
        *y += 20;
    } else {
        *y += 5;
    }
    Activate_View_Area(area);
    return n;
}

int Check_Line_Numbers(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const char* word = Number_Word();
    // Every later line with the same number is one finding: a number held k times gives
    // k (k - 1) / 2, reported at the earlier line of each pair.
    std::unordered_map<int, int> later; // number -> lines with it not yet passed
    for (const Model_Line* l = First_Line(); l; l = l->next) ++later[l->number];
    int n = 0;
    char text[100];
    auto put = [&](int style) {
        ++n;
        if (area < 0) return;
        Add_Cleanup_Text(area, 10, *y, text, style, Black());
        *y += 15;
    };
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        int& rest = later[l->number];
        --rest;
        if (l->number < 1) {
            std::snprintf(text, sizeof text, "Die %snummer %d ist unzul\x84ssig!", word,
                          l->number); // unzulässig
            put(1);
        }
        std::snprintf(text, sizeof text, "Die %snummer %d ist mehrfach vergeben", word, l->number);
        for (int i = 0; i < rest; ++i) put(0);
    }
    if (n > 0) *y += 5;
    return n;
}

int Check_Line_End_Points(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    int n = 0;
    char text[100];
    auto put = [&](const char* format, int number) {
        ++n;
        if (area < 0) return;
        std::snprintf(text, sizeof text, format, number);
        Add_Cleanup_Text(area, 10, *y, text, 1, Black());
        *y += 15;
    };
    const std::unordered_set<const Model_Point*> points = Point_Set();
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->start) put("Der Anfangspunkt der Linie %d existiert nicht! (Nullpointer)", l->number);
        else if (!points.count(l->start))
            put("Der Anfangspunkt der Linie %d existiert nicht! (Fatalpointer)", l->number);
        if (!l->end) put("Der Endpunkt der Linie %d existiert nicht! (Nullpointer)", l->number);
        else if (!points.count(l->end))
            put("Der Endpunkt der Linie %d existiert nicht! (Fatalpointer)", l->number);
        if (l->start && l->start == l->end) put("Linie %d: Anfangspunkt = Endpunkt! (Pointer)", l->number);
    }
    return n;
}
