#include "kwint/geometry/kwlinesplit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <vector>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwarcisect.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwlload.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/shell/kwshellmat.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"

namespace {

double snap_distance = 0.001;
int cleanup_running = 0;
int cleanup_scope = -1;

bool Plane_Mode() {
    return View_Mode() == 2;
}

// One line of the report protocol; nothing for a negative area.
void Report(int area, int* y, bool red, const char* text) {
    if (area < 0 || !y) return;
    const int colour = red ? Nearest_RGB_Color(255, 0, 0) : Nearest_RGB_Color(0, 0, 0);
    Add_Text_to_View_Area(area, 15, *y, text, 4096, colour, 0);
    *y += 15;
}

// ---- The box grid of the crossing searches ----
// Every line is listed with its place in the list in the cells of a uniform grid that its box
// (the end points, or the arc's circle, grown by the snap distance) covers. A search asks for
// the lines whose cells meet a box and visits them in list order, so that it finds the same
// pairs in the same order as a walk over every later line would, skipping only lines that
// cannot come within the snap distance. Lines appended by splits are added as they come; a
// shortened line keeps its larger box, which only lets more lines be tested.
struct Line_Grid {
    double cell = 1.0;
    std::unordered_map<uint64_t, std::vector<int>> cells;
    std::vector<int> wide;              // lines over too many cells: always candidates
    std::vector<Model_Line*> by_place;  // the lines by place in the list
    std::unordered_map<const Model_Line*, int> place;
    Model_Line* tail = nullptr;         // the last line added
    std::vector<unsigned> seen;
    unsigned stamp = 0;
    bool valid = true; // a moved point makes the boxes unsure: the search walks every line

    bool Valid() const { return valid; }
    void Invalidate() { valid = false; }
    int Place(const Model_Line* l) {
        Catch_Up();
        const auto it = place.find(l);
        return it == place.end() ? 0 : it->second;
    }

    static void Box(const Model_Line* l, double grow, double lo[3], double hi[3]) {
        if (l->arc && l->arc->radius > 0) {
            double c[3];
            Arc_Centre_To_Global(l->arc, &c[0], &c[1], &c[2]);
            for (int k = 0; k < 3; ++k)
                lo[k] = c[k] - l->arc->radius - grow, hi[k] = c[k] + l->arc->radius + grow;
        } else {
            lo[0] = std::min(l->start->X, l->end->X) - grow, hi[0] = std::max(l->start->X, l->end->X) + grow;
            lo[1] = std::min(l->start->Y, l->end->Y) - grow, hi[1] = std::max(l->start->Y, l->end->Y) + grow;
            lo[2] = std::min(l->start->Z, l->end->Z) - grow, hi[2] = std::max(l->start->Z, l->end->Z) + grow;
        }
        // The ends as well: an arc's points lie on its circle, its ends may have moved.
        for (const Model_Point* p : {l->start, l->end}) {
            lo[0] = std::min(lo[0], p->X - grow), hi[0] = std::max(hi[0], p->X + grow);
            lo[1] = std::min(lo[1], p->Y - grow), hi[1] = std::max(hi[1], p->Y + grow);
            lo[2] = std::min(lo[2], p->Z - grow), hi[2] = std::max(hi[2], p->Z + grow);
        }
    }
    static uint64_t Key(int64_t i, int64_t j, int64_t k) {
        return (uint64_t(i) & 0x1FFFFF) | (uint64_t(j) & 0x1FFFFF) << 21 | (uint64_t(k) & 0x1FFFFF) << 42;
    }
    void Range(const double lo[3], const double hi[3], int64_t a[3], int64_t b[3], double* count) const {
        *count = 1;
        for (int k = 0; k < 3; ++k) {
            a[k] = int64_t(std::floor(lo[k] / cell)), b[k] = int64_t(std::floor(hi[k] / cell));
            *count *= double(b[k] - a[k] + 1);
        }
    }
    void Add(Model_Line* l) {
        tail = l;
        const int n = int(by_place.size());
        by_place.push_back(l);
        place[l] = n;
        if (!l->start || !l->end) return;
        double lo[3], hi[3];
        Box(l, snap_distance, lo, hi);
        int64_t a[3], b[3];
        double count;
        Range(lo, hi, a, b, &count);
        if (count > 512) {
            wide.push_back(n);
            return;
        }
        for (int64_t i = a[0]; i <= b[0]; ++i)
            for (int64_t j = a[1]; j <= b[1]; ++j)
                for (int64_t k = a[2]; k <= b[2]; ++k) cells[Key(i, j, k)].push_back(n);
    }
    // The lines appended to the list since the last one added.
    void Catch_Up() {
        for (Model_Line* l = tail ? tail->next : First_Line(); l; l = l->next) Add(l);
    }
    void Build() {
        // The cell: the mean extent of the lines, at least twice the snap distance.
        double sum = 0;
        int n = 0;
        for (const Model_Line* l = First_Line(); l; l = l->next) {
            if (!l->start || !l->end) continue;
            double lo[3], hi[3];
            Box(l, 0, lo, hi);
            sum += std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
            ++n;
        }
        cell = std::max(n ? sum / n : 1.0, 2 * snap_distance);
        if (!(cell > 0)) cell = 1.0;
        Catch_Up();
    }
    // The lines at places from `from` on whose cells meet the box, in list order.
    std::vector<Model_Line*> Near(const double lo[3], const double hi[3], int from) {
        Catch_Up();
        if (seen.size() < by_place.size()) seen.resize(by_place.size(), 0);
        ++stamp;
        std::vector<int> found;
        auto take = [&](int n) {
            if (n < from || seen[size_t(n)] == stamp) return;
            seen[size_t(n)] = stamp;
            found.push_back(n);
        };
        for (int n : wide) take(n);
        int64_t a[3], b[3];
        double count;
        Range(lo, hi, a, b, &count);
        if (count > 4096) {
            for (int n = from; n < int(by_place.size()); ++n) take(n);
        } else {
            for (int64_t i = a[0]; i <= b[0]; ++i)
                for (int64_t j = a[1]; j <= b[1]; ++j)
                    for (int64_t k = a[2]; k <= b[2]; ++k) {
                        const auto it = cells.find(Key(i, j, k));
                        if (it != cells.end())
                            for (int n : it->second) take(n);
                    }
        }
        std::sort(found.begin(), found.end());
        std::vector<Model_Line*> out;
        out.reserve(found.size());
        for (int n : found) out.push_back(by_place[size_t(n)]);
        return out;
    }
};

// The grids of the searches running (a search inside another builds its own), the innermost
// in use.
std::vector<std::unique_ptr<Line_Grid>> grids;
Line_Grid* grid = nullptr;
int use_grid = 1;
int search_depth = 0;

bool Is_Candidate_Line(const Model_Line* l) {
    return l->role != 0;
}

// Whether the line may be split at the point, its scope while the clean-up runs aside.
bool Admits_Point_In_Any_Scope(const Model_Line* l, const Model_Point* p) {
    if (!l->start || !l->end) return false;
    if (Plane_Mode() && !l->in_plane) return false;
    if (l->start == p || l->end == p) return false;
    if (l->layer != 0 && p->layer != 0 && l->layer != p->layer) return false;
    if (l->layer == 0 && p->layer != 0) return false;
    if (!cleanup_running && l->selection && l->layer != p->layer) return false;
    return true;
}

// Whether the line may be split at the point.
bool Admits_Point(const Model_Line* l, const Model_Point* p) {
    if (cleanup_running && !Is_Candidate_Line(l)) return false;
    return Admits_Point_In_Any_Scope(l, p);
}

// The parameter (0 .. 1 from the start) of the point's foot on the straight line when the
// point lies within the snap distance of it strictly between its ends, else -1.
double Straight_Parameter_At(const Model_Line* l, const Model_Point* p) {
    const double S[3] = {l->start->X, l->start->Y, l->start->Z};
    const double d[3] = {l->end->X - S[0], l->end->Y - S[1], l->end->Z - S[2]};
    const double v[3] = {p->X - S[0], p->Y - S[1], p->Z - S[2]};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (dd <= 0) return -1;
    const double c[3] = {d[1] * v[2] - d[2] * v[1], d[2] * v[0] - d[0] * v[2],
                         d[0] * v[1] - d[1] * v[0]};
    if (std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / std::sqrt(dd) > snap_distance)
        return -1;
    const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / dd;
    return t > 0 && t < 1 ? t : -1;
}

// The lines that may take the point (all of them from first on with the grid's help, the
// pieces splits appended included), in list order, for visit.
template <class F> void Visit_Lines_Near(Model_Line* first, const Model_Point* p, F visit) {
    if (!grid || !grid->Valid()) {
        for (Model_Line* l = first; l; l = l->next) visit(l);
        return;
    }
    // The lines near the point in list order, then the pieces the splits appended.
    const double at[3] = {p->X, p->Y, p->Z};
    const std::vector<Model_Line*> near = grid->Near(at, at, grid->Place(first));
    Model_Line* last = grid->tail;
    for (Model_Line* l : near) visit(l);
    for (Model_Line* l = last ? last->next : nullptr; l; l = l->next) visit(l);
}

// A new straight piece from the point to the line's end, joined to the line, with its data.
Model_Line* Split_Straight_At(Model_Line* l, Model_Point* p) {
    Model_Line* piece = Create_Line_Between_Points(p, l->end);
    Link_Split_Piece(l, piece, p, nullptr);
    Update_Line_End_Coords(l);
    Update_Line_End_Coords(piece);
    Copy_Split_Piece_Data(l, piece);
    return piece;
}

bool Shares_End(const Model_Line* a, const Model_Line* b) {
    return a->start == b->start || a->start == b->end || a->end == b->start || a->end == b->end;
}

// The crossing of two straight lines as a new point; none when they do not cross.
Model_Point* Straight_Crossing(const Model_Line* a, const Model_Line* b, int layer) {
    if (Shares_End(a, b)) return nullptr;
    const double s1[3] = {a->start->X, a->start->Y, a->start->Z};
    const double s2[3] = {b->start->X, b->start->Y, b->start->Z};
    double u1[3] = {a->end->X - s1[0], a->end->Y - s1[1], a->end->Z - s1[2]};
    double u2[3] = {b->end->X - s2[0], b->end->Y - s2[1], b->end->Z - s2[2]};
    const double l1 = std::sqrt(u1[0] * u1[0] + u1[1] * u1[1] + u1[2] * u1[2]);
    const double l2 = std::sqrt(u2[0] * u2[0] + u2[1] * u2[1] + u2[2] * u2[2]);
    if (l1 <= 0 || l2 <= 0) return nullptr;
    for (int k = 0; k < 3; ++k)
        u1[k] /= l1, u2[k] /= l2;
    const double n[3] = {u1[1] * u2[2] - u1[2] * u2[1], u1[2] * u2[0] - u1[0] * u2[2],
                         u1[0] * u2[1] - u1[1] * u2[0]};
    const double nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (nl <= 0.01) return nullptr;
    const double D[3] = {s2[0] - s1[0], s2[1] - s1[1], s2[2] - s1[2]};
    if (std::fabs(D[0] * n[0] + D[1] * n[1] + D[2] * n[2]) / nl > snap_distance) return nullptr;
    double t1, t2;
    if (std::fabs(n[2]) > 0.5 * nl) {
        t1 = (D[0] * u2[1] - D[1] * u2[0]) / n[2];
        t2 = (D[0] * u1[1] - D[1] * u1[0]) / n[2];
    } else if (std::fabs(n[1]) > 0.5 * nl) {
        t1 = (D[2] * u2[0] - D[0] * u2[2]) / n[1];
        t2 = (D[2] * u1[0] - D[0] * u1[2]) / n[1];
    } else {
        t1 = (D[1] * u2[2] - D[2] * u2[1]) / n[0];
        t2 = (D[1] * u1[2] - D[2] * u1[1]) / n[0];
    }
    if (!(snap_distance < t1 && t1 < l1 - snap_distance)) return nullptr;
    if (!(snap_distance < t2 && t2 < l2 - snap_distance)) return nullptr;
    double X[3];
    for (int k = 0; k < 3; ++k)
        X[k] = 0.5 * ((s1[k] + t1 * u1[k]) + (s2[k] + t2 * u2[k]));
    Model_Point* p = Create_Point(X[0], X[1], X[2]);
    Set_Point_Layer(p, layer);
    Mark_Point_Used(p);
    return p;
}

bool Admitted_For_Crossings(const Model_Line* l) {
    if (!l->start || !l->end) return false;
    if (cleanup_running) return Is_Candidate_Line(l);
    return l->selection && (l->layer == 0 || l->layer == Chooser().load_image_key);
}

} // namespace

int Get_Cleanup_Scope(void) {
    return cleanup_scope;
}
void Set_Cleanup_Scope(int scope) {
    cleanup_scope = scope >= 0 && scope <= 2 ? scope : -1;
}

double Get_Cleanup_Snap_Distance(void) {
    return snap_distance;
}
void Set_Cleanup_Snap_Distance(double metres) {
    if (metres > 0) snap_distance = metres;
}
int Is_Cleanup_Running(void) {
    return cleanup_running;
}
void Set_Cleanup_Running(int on) {
    cleanup_running = on ? 1 : 0;
}

void Link_Split_Piece(Model_Line* line, Model_Line* piece, Model_Point* point, Line_Arc* arc) {
    if (!line || !piece || !point) return;
    Add_Point_Line_Count(line->end, -1);
    Add_Point_Lock_Count(point, 2 * line->lock_count);
    // The piece stays on its line's layer, also outside the clean-up (a piece on the current
    // load case's layer would move half of a system line into that load case).
    piece->layer = line->layer;
    if (!cleanup_running && line->selection) Select_Object(Line_Pick_Kind(), piece);
    line->end = point;
    line->end_number = point->number;
    Add_Point_Line_Count(point, 1);
    line->epx = point->px, line->epy = point->py;
    if (Plane_Mode()) piece->in_plane = 1;
    piece->use_count = line->use_count;
    piece->lock_count = line->lock_count;
    piece->role = line->role;
    if (arc) {
        Free_Arc(piece->arc);
        piece->arc = arc;
    }
    if (line->use_count != 0) Insert_Line_Beside_In_Areas(line, piece);
    for (int kind = 2; kind <= 5; ++kind)
        if (Line_Group* g = Get_Line_Group_Link(line, kind)) Insert_Split_Group_Line(g, line, piece);
}

void Copy_Split_Piece_Data(Model_Line* line, Model_Line* piece) {
    if (!line || !piece) return;
    Copy_Line_Support_And_Hinges(line, piece);
    Copy_Line_Member_Data(line, piece);
    // A beam goes on across the cut: no hinges there, a haunch's section at the cut.
    const int cls = Problem_Class();
    if (cls != Class_Ebener_Rahmen && cls != Class_Rotationsschale && Is_Valid_Beam_Data(line->beam))
        piece->beam = Split_Beam_Material(line, line->beam, piece, piece->beam);
    if (cls == Class_Ebener_Rahmen && line->section)
        piece->section = Split_Frame_Section(line, line->section, piece, piece->section);
    if (cls == Class_Rotationsschale && line->shell)
        piece->shell = Split_Shell_Material(line, line->shell, piece, piece->shell);
    Split_Line_Loads(line, piece);
    piece->generation = Copy_Generation_Data(line->generation, piece->generation);
}

int Split_Lines_At_Point(Model_Line* first, Model_Point* p, int report_area, int* y) {
    if (!first || !p) return 0;
    int count = 0;
    char text[120];
    auto visit = [&](Model_Line* l) {
        if (!Admits_Point(l, p)) return;
        if (l->arc) {
            const int r = Split_Arc_At_Point(l, l->arc, p);
            if (r) {
                std::snprintf(text, sizeof text,
                              "Punkt %d in Kreisbogen %d gefunden. Linie wird geteilt.", p->number,
                              l->number);
                Report(report_area, y, true, text);
                count += r;
            }
            return;
        }
        const double t = Straight_Parameter_At(l, p);
        if (t < 0) return;
        const double S[3] = {l->start->X, l->start->Y, l->start->Z};
        const double d[3] = {l->end->X - S[0], l->end->Y - S[1], l->end->Z - S[2]};
        if (!Is_Candidate_Point(p)) {
            Set_Point_Coords(p, S[0] + t * d[0], S[1] + t * d[1], S[2] + t * d[2]);
            if (grid) grid->Invalidate();
        }
        std::snprintf(text, sizeof text, "Punkt %d in Linie %d gefunden. Linie wird geteilt.",
                      p->number, l->number);
        Report(report_area, y, true, text);
        ++count;
        Split_Straight_At(l, p);
    };
    Visit_Lines_Near(first, p, visit);
    return count;
}

std::vector<const Model_Line*> Lines_Out_Of_Scope_At(Model_Point* p) {
    std::vector<const Model_Line*> found;
    if (!p || !cleanup_running) return found;
    const bool point_in_scope = Is_Candidate_Point(p) != 0;
    Visit_Lines_Near(First_Line(), p, [&](Model_Line* l) {
        if ((point_in_scope && Is_Candidate_Line(l)) || !Admits_Point_In_Any_Scope(l, p)) return;
        if (l->arc ? Arc_Passes_Through(l->arc, p) : Straight_Parameter_At(l, p) >= 0)
            found.push_back(l);
    });
    return found;
}

void Begin_Line_Search_Grid(void) {
    // The searches only add lines and points: their largest numbers are kept, not counted anew.
    if (search_depth++ == 0) Hold_Max_Line_Ext_Number(1), Hold_Max_Point_Ext_Number(1);
    grids.emplace_back(use_grid ? std::make_unique<Line_Grid>() : nullptr);
    if (grids.back()) grids.back()->Build();
    grid = grids.back().get();
}

void End_Line_Search_Grid(void) {
    if (grids.empty()) return;
    grids.pop_back();
    grid = grids.empty() ? nullptr : grids.back().get();
    if (--search_depth == 0) Hold_Max_Line_Ext_Number(0), Hold_Max_Point_Ext_Number(0);
}

void Set_Line_Search_Grid(int on) {
    use_grid = on ? 1 : 0;
}

int Calc_Line_Intersections(int report_area, int* y) {
    if (Plane_Mode())
        for (Model_Line* l = First_Line(); l; l = l->next)
            Update_Line_End_Coords(l);
    int total = 0;
    char text[160];
    Begin_Line_Search_Grid();
    std::vector<Model_Line*> later;
    for (Model_Line* a = First_Line(); a; a = a->next) {
        if (!Admitted_For_Crossings(a)) continue;
        bool again = true;
        while (again) {
            again = false;
            // Every later line, or those whose boxes meet the line's own, in list order.
            later.clear();
            if (grid && grid->Valid()) {
                double lo[3], hi[3];
                Line_Grid::Box(a, snap_distance, lo, hi);
                later = grid->Near(lo, hi, grid->Place(a) + 1);
            } else {
                for (Model_Line* b = a->next; b; b = b->next) later.push_back(b);
            }
            for (Model_Line* b : later) {
                if (!Admitted_For_Crossings(b)) continue;
                const int layer = a->layer > b->layer ? a->layer : b->layer;
                int splits = 0;
                Model_Point* pts[2] = {nullptr, nullptr};
                int found = 0;
                if (a->arc && b->arc) {
                    found = Intersect_Arc_With_Arc(a->arc, b->arc, layer, &pts[0], &pts[1]);
                    std::snprintf(text, sizeof text,
                                  "Linie %d und Linie %d (beides Kreisb\x94gen) schneiden sich.",  // Kreisbögen
                                  a->number, b->number);
                } else if (!a->arc && b->arc) {
                    found = Intersect_Arc_With_Line(b->arc, a, layer, &pts[0], &pts[1]);
                    std::snprintf(text, sizeof text,
                                  "Linie %d (Gerade) und Linie %d (Kreisbogen) schneiden sich.",
                                  a->number, b->number);
                } else if (a->arc && !b->arc) {
                    found = Intersect_Arc_With_Line(a->arc, b, layer, &pts[0], &pts[1]);
                    std::snprintf(text, sizeof text,
                                  "Linie %d (Kreisbogen) und Linie %d (Gerade) schneiden sich.",
                                  a->number, b->number);
                } else if (Model_Point* x = Straight_Crossing(a, b, layer)) {
                    std::snprintf(text, sizeof text, "Linie %d und Linie %d schneiden sich.",
                                  a->number, b->number);
                    Report(report_area, y, false, text);
                    splits += Split_Lines_At_Point(a, x, report_area, y);
                    total += splits;
                }
                if (found > 0) {
                    total += found;
                    Report(report_area, y, false, text);
                    for (Model_Point* p : pts)
                        if (p) splits += Split_Lines_At_Point(a, p, report_area, y);
                }
                if (splits != 0) {
                    again = true;
                    break;
                }
            }
        }
    }
    End_Line_Search_Grid();
    return total;
}

int Division_Distances(double length, int regular, int n, const double* rows, int from_end,
                       double* distances) {
    if (n < 1 || n > 299) return 1;
    if (regular) {
        for (int i = 0; i < n; ++i)
            distances[i] = length / (n + 1);
        return 0;
    }
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        if (rows[i] < 0) return 2;
        sum += rows[i];
        if (sum >= length) return 3;
        if (!from_end)
            distances[i] = rows[i];
        else if (i > 0)
            distances[n - i] = rows[i]; // the first row is the piece ending at E
    }
    // From E the rows run backwards: the points lie at l - r1, l - r1 - r2, ...; the first piece
    // from A is what the rows leave.
    if (from_end) distances[0] = length - sum;
    return 0;
}

int Divide_Line(Model_Line* line, const double* distances, int n) {
    if (!line || !line->start || !line->end || !distances || n < 1) return 0;
    if (line->arc) {
        std::vector<double> lengths(distances, distances + n);
        return Split_Arc_Into_Pieces(line, line->arc, lengths.data(), n);
    }
    const double S[3] = {line->start->X, line->start->Y, line->start->Z};
    const double d[3] = {line->end->X - S[0], line->end->Y - S[1], line->end->Z - S[2]};
    const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (l <= 0) return 0;
    const double u[3] = {d[0] / l, d[1] / l, d[2] / l};
    Model_Line* current = line;
    int made = 0;
    for (int i = 0; i < n; ++i) {
        const double s = distances[i];
        if (!(s > 0)) continue;
        const Model_Point* a = current->start;
        Model_Point* p = Create_Point(a->X + s * u[0], a->Y + s * u[1], a->Z + s * u[2]);
        Set_Point_Layer(p, current->layer);
        current = Split_Straight_At(current, p);
        ++made;
    }
    return made;
}
