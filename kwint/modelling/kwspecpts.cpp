/*
 * Keeps the detail check points of four kinds (1 areas, 2 beams, 3 line supports, 4 points) in
 * file-wide vectors, together with one standard set of output switches per kind. Points hold only
 * the numbers of their lines, areas and points, not pointers, so each check or output looks the
 * objects up afresh and has to cope with ones that are gone. Read_SpecialPoints and
 * Write_SpecialPoints move the records from and to the model file, with a point's own switches
 * packed into one hex mask. Write_Nachweispunkte turns the records into calculation input,
 * resolving distances along lines and chains and choosing the switches by each point's mode.
 */
#include "kwint/modelling/kwspecpts.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "kwint/app/kwmain.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

// One row per kind, 1 to 4. Kinds 3 and 4 differ from 1 and 2 only in switch 11, which starts at
// 0. Entries 9 and 13 are choices counted from 1 rather than on/off flags, as the packing below
// shows.
constexpr Output_Scope Standard_Start[4] = {
    {{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}},
    {{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}},
    {{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1}},
    {{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1}}};
constexpr Output_Scope Maximal = {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};

std::vector<Detail_Point_Area> area_points;
// Indexed by kind - 2, a shift repeated throughout the reader, the writers and the check.
std::vector<Detail_Point_Line> line_points[2]; // kinds 2 and 3
std::vector<Detail_Point_Point> point_points;
// The working copy, changed through Standard_Output_Scope or by reading a model file;
// Standard_Start stays untouched so that Reset_Detail_Points can restore it.
Output_Scope standard[4] = {Standard_Start[0], Standard_Start[1], Standard_Start[2],
                            Standard_Start[3]};

// Mode 0 gives the maximal scope, 2 the point's own, anything else the standard of the kind, which
// must be 1 to 4. The standard is looked up at output time, so editing it changes every point in
// mode 1. The result is a reference, possibly to the own argument, and must not outlive it.
const Output_Scope& Effective(int kind, int mode, const Output_Scope& own) {
    if (mode == 0) return Maximal;
    if (mode == 2) return own;
    return standard[kind - 1];
}

// Mode and mask of a record of the current version, or the standard record for old files.
void Read_Mode_And_Mask(FILE* file, int version, int kind, int* mode, Output_Scope* own) {
    if (version <= 0) {
        *mode = 1;
        // Own switches are filled although mode 1 ignores them, so a later change to mode 2 starts
        // from the standard values.
        Copy_Output_Scope(&standard[kind - 1], own);
        return;
    }
    int m = 0;
    unsigned mask = 0;
    // A failed read or a mode outside 0 to 2 ends as mode 0, so the point is put out with the
    // maximal scope instead of being dropped.
    if (std::fscanf(file, "%d%x", &m, &mask) != 2) m = 0;
    *mode = m >= 0 && m <= 2 ? m : 0;
    Unpack_Output_Scope(int(mask), own);
}

// An unreadable or negative count gives 0, so the caller's loop simply does not run.
int Read_Count(FILE* file) {
    int n = 0;
    if (std::fscanf(file, "%d", &n) != 1 || n < 0) return 0;
    // A count beyond any model ends the section instead of a huge allocation.
    return n > 10000000 ? 0 : n;
}

bool Plate_Class() {
    const int cls = Problem_Class();
    return cls == Class_Faltwerk || cls == Class_Scheibe || cls == Class_Platte;
}

// The chain of a line point's kind: Stabzug for beams, Lagerbank for line supports.
Line_Group* Chain_Of(int kind, const Model_Line* line) {
    return Get_Line_Group_Link(line, kind == 2 ? 3 : 2);
}

// Whether the line is of the point's kind.
bool Line_Of_Kind(int kind, const Model_Line* line) {
    if (kind == 3) return Has_Line_Support(line) != 0;
    return !Plate_Class() || Has_Beam_Data(line);
}

// d' from the distance, the line's length, its station and orientation in the chain.
double Position_On_Line(const Detail_Point_Line& p, double length, double station, int reversed) {
    // Reference 0 measures from the line's start, 1 from its end, 2 from the start of the chain.
    // With length 6 and distance 2, reference 0 gives 2, or 4 if the line lies reversed in the
    // chain; reference 1 gives the opposite. With reference 2, distance 10 and station 7 give 3.
    double d = p.distance;
    if (p.reference == 2) {
        d -= station;
    } else if ((p.reference == 1) != (reversed != 0)) {
        d = length - d;
    }
    // Negative results become 0, which leaves -1 free as the failure value of
    // Detail_Point_Line_Position.
    return d < 0 ? 0 : d;
}

// Stations of the lines of each chain met, as prefix sums of the member lengths.
struct Chain_Stations {
    std::unordered_map<const Line_Group*, std::unordered_map<const Model_Line*, double>> of;
    // The first query for a chain stores the stations of all its lines, so many points on a long
    // chain do not sum the lengths again. Members of lengths 4, 3 and 5 get 0, 4 and 7. The stored
    // values go stale if chains or lengths change, so an object should live for one output only.
    // Without a chain, or for a line not in it, the station is 0.
    double Station(const Line_Group* g, const Model_Line* line) {
        if (!g) return 0;
        auto it = of.find(g);
        if (it == of.end()) {
            it = of.emplace(g, std::unordered_map<const Model_Line*, double>()).first;
            double s = 0;
            for (int i = 0; i < g->count; ++i) {
                Model_Line* l = static_cast<Model_Line*>(g->items[i].object);
                it->second.emplace(l, s);
                s += Get_Line_Length(l);
            }
        }
        const auto at = it->second.find(line);
        return at == it->second.end() ? 0 : at->second;
    }
};

std::unordered_map<int, Model_Line*> Lines_By_Number() {
    std::unordered_map<int, Model_Line*> index;
    // If a number occurs twice, emplace keeps the first line of the list. The pointers hold only
    // while the line list is unchanged.
    for (Model_Line* l = First_Line(); l; l = l->next)
        index.emplace(l->number, l);
    return index;
}

void Write_Switches(FILE* file, const Output_Scope& scope) {
    Write_Output_Scope(file, &scope);
    std::fputs(" \n", file);
}

} // namespace

// ---- Switches ----

int Pack_Output_Scope(const Output_Scope* o) {
    if (!o) return 0;
    int mask = 0;
    for (int i = 0; i <= 8; ++i)
        if (o->s[i]) mask |= 1 << i;
    for (int i = 10; i <= 12; ++i)
        if (o->s[i]) mask |= 1 << (i - 1);
    if (o->s[14]) mask |= 1 << 12;
    if (o->s[9] == 2) mask |= 1 << 13;
    // Two bits carry the values 1 to 4 as 0 to 3: a 3 becomes 2 and sets bit 15. Values outside 1
    // to 4 do not survive the round trip.
    mask |= ((o->s[13] - 1) & 3) << 14;
    for (int i = 15; i <= 17; ++i)
        if (o->s[i]) mask |= 1 << (i + 1);
    return mask;
}

// A mask of 0 still gives 1 in entries 9 and 13, the lowest values of these two choices.
void Unpack_Output_Scope(int mask, Output_Scope* o) {
    if (!o) return;
    for (int i = 0; i <= 8; ++i)
        o->s[i] = (mask >> i) & 1;
    for (int i = 10; i <= 12; ++i)
        o->s[i] = (mask >> (i - 1)) & 1;
    o->s[14] = (mask >> 12) & 1;
    o->s[9] = (mask >> 13) & 1 ? 2 : 1;
    o->s[13] = ((mask >> 14) & 3) + 1;
    for (int i = 15; i <= 17; ++i)
        o->s[i] = (mask >> (i + 1)) & 1;
}

void Copy_Output_Scope(const Output_Scope* from, Output_Scope* to) {
    if (from && to) *to = *from;
}

int Read_Output_Scope(FILE* file, Output_Scope* o) {
    if (!file || !o) return 0;
    // Reading into a copy leaves the target unchanged when fewer than 18 numbers can be read.
    Output_Scope read = *o;
    for (int& v : read.s)
        if (std::fscanf(file, "%d", &v) != 1) return 0;
    *o = read;
    return 1;
}

// Writes the 18 numbers with single blanks between them and no line end; callers add the indent
// and the newline.
int Write_Output_Scope(FILE* file, const Output_Scope* o) {
    if (!file || !o) return 0;
    int ok = 1;
    for (int i = 0; i < 18; ++i)
        ok &= Printed_Ok(std::fprintf(file, i ? " %d" : "%d", o->s[i]));
    return ok;
}

// ---- The records ----

std::vector<Detail_Point_Area>& Detail_Points_Area(void) {
    return area_points;
}

// Any kind other than 3 yields the beam points.
std::vector<Detail_Point_Line>& Detail_Points_Line(int kind) {
    return line_points[kind == 3 ? 1 : 0];
}

std::vector<Detail_Point_Point>& Detail_Points_Point(void) {
    return point_points;
}

Output_Scope* Standard_Output_Scope(int kind) {
    return kind >= 1 && kind <= 4 ? &standard[kind - 1] : nullptr;
}

const Output_Scope* Maximal_Output_Scope(void) {
    return &Maximal;
}

// Also restores the standard switches, which Read_SpecialPoints alone does not do when the file
// has none.
void Reset_Detail_Points(void) {
    area_points.clear();
    line_points[0].clear();
    line_points[1].clear();
    point_points.clear();
    for (int k = 0; k < 4; ++k)
        standard[k] = Standard_Start[k];
}

// ---- The model file ----

int Write_SpecialPoints(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fputs("\nSPECIAL-POINTS 1\n", file));
    ok &= Printed_Ok(std::fprintf(file, "%d\n", int(area_points.size())));
    for (const Detail_Point_Area& p : area_points)
        ok &= Printed_Ok(std::fprintf(file, "  %d %f %f %d %x\n", p.number, p.x, p.y, p.mode,
                                      unsigned(Pack_Output_Scope(&p.own))));
    for (const std::vector<Detail_Point_Line>& v : line_points) {
        ok &= Printed_Ok(std::fprintf(file, "%d\n", int(v.size())));
        for (const Detail_Point_Line& p : v)
            ok &= Printed_Ok(std::fprintf(file, "  %d %d %f %d %x\n", p.number, p.reference,
                                          p.distance, p.mode, unsigned(Pack_Output_Scope(&p.own))));
    }
    ok &= Printed_Ok(std::fprintf(file, "%d\n", int(point_points.size())));
    for (const Detail_Point_Point& p : point_points)
        ok &= Printed_Ok(std::fprintf(file, "  %d %d %x\n", p.number, p.mode,
                                      unsigned(Pack_Output_Scope(&p.own))));
    for (const Output_Scope& s : standard) {
        ok &= Printed_Ok(std::fputs("  ", file));
        ok &= Write_Output_Scope(file, &s);
        ok &= Printed_Ok(std::fputc('\n', file));
    }
    return ok;
}

// Returns 0 only without a file or section; the old points are cleared even then. A broken record
// ends reading with 1 and keeps the records before it, and the standard rows are then not read.
int Read_SpecialPoints(FILE* file) {
    area_points.clear();
    line_points[0].clear();
    line_points[1].clear();
    point_points.clear();
    int version = 0;
    if (!file || !Find_Key_Line("SPECIAL-POINTS", file, &version)) return 0;
    int n = Read_Count(file);
    for (int k = 0; k < n; ++k) {
        Detail_Point_Area p{};
        if (std::fscanf(file, "%d%lf%lf", &p.number, &p.x, &p.y) != 3) return 1;
        Read_Mode_And_Mask(file, version, 1, &p.mode, &p.own);
        area_points.push_back(p);
    }
    for (int kind = 2; kind <= 3; ++kind) {
        n = Read_Count(file);
        for (int k = 0; k < n; ++k) {
            Detail_Point_Line p{};
            if (std::fscanf(file, "%d%d%lf", &p.number, &p.reference, &p.distance) != 3) return 1;
            // An unknown reference is taken as a distance along the chain, so later code can rely
            // on 0 to 2.
            if (p.reference < 0 || p.reference > 2) p.reference = 2;
            Read_Mode_And_Mask(file, version, kind, &p.mode, &p.own);
            line_points[kind - 2].push_back(p);
        }
    }
    n = Read_Count(file);
    for (int k = 0; k < n; ++k) {
        Detail_Point_Point p{};
        if (std::fscanf(file, "%d", &p.number) != 1) return 1;
        Read_Mode_And_Mask(file, version, 4, &p.mode, &p.own);
        point_points.push_back(p);
    }
    // Older sections have no standard rows, so the current ones stay. If a row cannot be read, it
    // and the ones after it keep their values.
    if (version >= 1)
        for (Output_Scope& s : standard)
            if (!Read_Output_Scope(file, &s)) break;
    return 1;
}

// ---- The calculation input ----

double Detail_Point_Line_Position(int kind, const Detail_Point_Line& p, double* station) {
    if (station) *station = 0;
    Model_Line* line = Find_Line_By_Ext_Number(p.number);
    if (!line || !Line_Of_Kind(kind, line)) return -1;
    const Line_Group* chain = Chain_Of(kind, line);
    const double s = chain ? Get_Group_Station(chain, line) : 0;
    if (station) *station = s;
    return Position_On_Line(p, Get_Line_Length(line), s, chain ? Get_Group_Line_Reversal(chain, line) : 0);
}

void Write_Nachweispunkte(FILE* file) {
    if (!file) return;
    const bool shell = Problem_Class() == Class_Rotationsschale;
    const std::unordered_map<int, Model_Line*> lines = Lines_By_Number();
    Chain_Stations chains;
    // Per line point of kinds 2 and 3: the line (none when not of the kind), d' and the station.
    struct Placed {
        const Model_Line* line;
        double d, station;
    };
    // Runs parallel to line_points, with an empty entry for an unusable point, because both blocks
    // below address it by the same index and each position is worked out once.
    std::vector<Placed> placed[2];
    for (int kind = 2; kind <= 3; ++kind)
        for (const Detail_Point_Line& p : line_points[kind - 2]) {
            const auto it = lines.find(p.number);
            Model_Line* l = it == lines.end() ? nullptr : it->second;
            const bool of_kind = l && (kind == 3 ? Has_Line_Support(l) != 0
                                                 : shell || !Plate_Class() || Has_Beam_Data(l));
            if (!of_kind) {
                placed[kind - 2].push_back({nullptr, 0, 0});
                continue;
            }
            const Line_Group* chain = Chain_Of(kind, l);
            const double s = chains.Station(chain, l);
            const int reversed = chain ? Get_Group_Line_Reversal(chain, l) : 0;
            placed[kind - 2].push_back({l, Position_On_Line(p, Get_Line_Length(l), s, reversed), s});
        }
    std::fputs("\nNACHWEISPUNKTE\n", file);
    std::fprintf(file, "%d\n", int(area_points.size()));
    for (const Detail_Point_Area& p : area_points) {
        const Model_Area* a = Find_Area(Area_Position, p.number);
        // A point whose object is missing is still written, with number 0, so that the records
        // match the count printed before them.
        std::fprintf(file, "  %d %f %f\n", a ? a->number : 0, p.x, p.y);
    }
    for (int kind = 2; kind <= 3; ++kind) {
        const std::vector<Detail_Point_Line>& v = line_points[kind - 2];
        std::fprintf(file, "%d\n", int(v.size()));
        for (size_t k = 0; k < v.size(); ++k) {
            const Placed& at = placed[kind - 2][k];
            // For a rotational shell, beam points carry the line's user number; otherwise, and for
            // line supports in every case, the running number is used as it stands at this moment.
            const int number = !at.line ? 0 : shell && kind == 2 ? v[k].number : at.line->running;
            std::fprintf(file, "  %d %f\n", number, at.line ? at.d : 0.0);
        }
    }
    std::fprintf(file, "%d\n", int(point_points.size()));
    for (const Detail_Point_Point& p : point_points) {
        const Model_Point* q = Find_Point_By_Ext_Number(p.number);
        std::fprintf(file, "  %d\n", !q ? 0 : shell ? p.number : q->running);
    }
    std::fprintf(file, "\n1DETAILPOINTS\n0\n%d\n", int(area_points.size()));
    for (const Detail_Point_Area& p : area_points) {
        std::fprintf(file, "  %d %f %f 18 ", p.number, p.x, p.y);
        Write_Switches(file, Effective(1, p.mode, p.own));
    }
    for (int kind = 2; kind <= 3; ++kind) {
        const std::vector<Detail_Point_Line>& v = line_points[kind - 2];
        std::fprintf(file, "\n%dDETAILPOINTS\n0\n%d\n", kind, int(v.size()));
        for (size_t k = 0; k < v.size(); ++k) {
            const Placed& at = placed[kind - 2][k];
            // This block measures from the start of the chain, the first one from the start of the
            // line: d' 3 on a line at station 7 is written as 3 there and 10 here.
            std::fprintf(file, "  %d %f 18 ", v[k].number, at.line ? at.d + at.station : 0.0);
            Write_Switches(file, Effective(kind, v[k].mode, v[k].own));
        }
    }
    std::fprintf(file, "\n4DETAILPOINTS\n0\n%d\n", int(point_points.size()));
    for (const Detail_Point_Point& p : point_points) {
        const Model_Point* q = Find_Point_By_Ext_Number(p.number);
        std::fprintf(file, "  %d %f %f %f 18 ", p.number, q ? q->X : 0.0, q ? q->Y : 0.0,
                     q ? q->Z : 0.0);
        Write_Switches(file, Effective(4, p.mode, p.own));
    }
}

// ---- Check and line reversal ----

int Check_Detail_Points(int view_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    const int black = Nearest_RGB_Color(0, 0, 0);
    int findings = 0;
    char text[160];
    // Prints whatever is in text, so each caller must fill it first.
    const auto report = [&]() {
        if (view_area >= 0) Add_Text_to_View_Area(view_area, 10, *y, text, 0, black, 0);
        *y += 15;
        ++findings;
    };
    for (const Detail_Point_Area& p : area_points)
        if (!Find_Area(Area_Position, p.number)) {
            // The literal is split after \x84 because a hex escape takes in every hex digit that
            // follows, and the c of "chen" would become part of it.
            std::snprintf(text, sizeof text,
                          "Detailnachweispunkt der Fl\x84" "chentr\x84ger: Position %d existiert nicht!",
                          p.number);
            report();
        }
    const std::unordered_map<int, Model_Line*> lines = Lines_By_Number();
    for (int kind = 2; kind <= 3; ++kind)
        for (const Detail_Point_Line& p : line_points[kind - 2]) {
            const auto it = lines.find(p.number);
            const char* what = kind == 2 ? "St\x84" "be" : "Linienlager";
            if (it == lines.end()) {
                std::snprintf(text, sizeof text,
                              "Detailnachweispunkt der %s: Linie %d existiert nicht!", what, p.number);
                report();
            } else if (kind == 2 && Plate_Class() && !Has_Beam_Data(it->second)) {
                std::snprintf(text, sizeof text,
                              "Detailnachweispunkt der St\x84" "be: Linie %d ist nicht als Stab definiert.",
                              p.number);
                report();
            } else if (kind == 3 && !Has_Line_Support(it->second)) {
                std::snprintf(text, sizeof text,
                              "Detailnachweispunkt der Linienlager: Linie %d ist nicht als Lager "
                              "definiert.",
                              p.number);
                report();
            }
        }
    for (const Detail_Point_Point& p : point_points)
        if (!Find_Point_By_Ext_Number(p.number)) {
            std::snprintf(text, sizeof text, "Detailnachweispunkt der Punkte: Punkt %d existiert nicht!",
                          p.number);
            report();
        }
    if (findings == 0) {
        std::snprintf(text, sizeof text, "Detailnachweispunkte  %c", 6);
        if (view_area >= 0)
            Add_Text_to_View_Area(view_area, 10, *y, text, 0, Nearest_RGB_Color(0, 120, 0), 0);
        *y += 20;
    }
    if (view_area >= 0) Activate_View_Area(view_area);
    return findings;
}

// A point 2 from the start becomes one 2 from the end, which is the same place once the line is
// reversed. Call it exactly once per reversal, as a second call undoes the first. Chain distances,
// reference 2, are left alone.
void Reverse_Detail_Points_On_Line(int line_number) {
    // Measured from an end point, a point would move to the mirrored place: the end follows.
    for (std::vector<Detail_Point_Line>& v : line_points)
        for (Detail_Point_Line& p : v)
            if (p.number == line_number && (p.reference == 0 || p.reference == 1))
                p.reference = 1 - p.reference;
}
