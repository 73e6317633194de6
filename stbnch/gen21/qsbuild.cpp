// Check cross-sections of the section checks (see qsbuild.h).
#include "stbnch/gen21/qsbuild.h"

#include "stbnch/fire/brand.h"
#include "stbnch/gen15/calc15rec.h"
#include "stbnch/gen21/memberlaw.h"
#include "vemoextr/annex/nadec2.h"
#include "qrnalloc.h"
#include "stbnch/gen21/qsgraphic.h"
#include "vemoextr/sections/querschnitt.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Turns check records into cross-sections made of a concrete outline and steel groups, for the
// generation-15 check and for the cold and hot generation-21 checks. Each build function creates a
// section, hands its laws over, draws the outline and places the bars through one builder, whose
// failure flag decides at the end whether the section is returned or released. Record dimensions
// are in cm, nodes in m and steel areas in m². Bar shares, hot bar areas and hot bar temperatures
// are left in global arrays that the next build overwrites, so they must be read before it.
double Check_Bar_Shares[128];
// In cm², one entry per steel group in the order the hot section was built.
double Hot_Bar_Areas[64];
// Written for arrangement 2 only; the other arrangements leave the values of an earlier build in
// place.
double Hot_Bar_Temperatures[64];
// Opened by the caller. The first section printed closes it and resets the pointer, so one opening
// serves one section.
FILE* Check_Section_Print_File = nullptr;

namespace {

// Cold sections are built with bars of 1 cm², so a group's steel grows with its number of bars;
// the real area is kept in the record.
constexpr double kUnitBar = 0.0001; // m²
// The literal is split after the escape because the following e is a hex digit and would otherwise
// be read as part of it.
constexpr const char* kHotTitle = "'hei\xE1" "er' Querschnitt:"; // 'heißer' Querschnitt:

// A section under construction: every node, edge, line and group also goes into the section.
struct Builder {
    Querschnitt* q = nullptr;
    // Once false it stays false. Later steps may still run, but Finish then gives the section up.
    bool ok = true;

    Querschnittsknoten* Node(int number, double y, double z) {  // cm
        Querschnittsknoten* n = New_Querschnittsknoten(number, 0.01 * y, 0.01 * z);
        if (!n || !Add_Querschnittsknoten(q, n)) {
            // A node the section did not take has no owner, so it is freed here; edges, lines and
            // groups follow the same rule.
            if (n) Free_Querschnittsknoten(n);
            ok = false;
            return nullptr;
        }
        return n;
    }
    Querschnittskante* Edge(int number, Querschnittsknoten* a, Querschnittsknoten* b) {
        if (!a || !b) return ok = false, nullptr;
        // The last argument is the rise of the edge; 0 makes it straight.
        Querschnittskante* e = New_Querschnittskante(number, a, b, 0);
        if (!e || !Add_Querschnittskante(q, e)) {
            if (e) Free_Querschnittskante(e);
            ok = false;
            return nullptr;
        }
        return e;
    }
    // Takes the line over in either case: it belongs to the section afterwards or has been freed,
    // so the caller must not free it.
    bool Line(Spannungsdehnungslinie* line) {
        if (!line) return ok = false;
        if (!Add_Spannungsdehnungslinie(q, line)) {
            Free_Spannungsdehnungslinie(line);
            return ok = false;
        }
        return true;
    }
    Querschnittsgruppe* Group(Querschnittsgruppe* g) {
        // A null group from a failed creation is accepted and counts as a failure, so callers can
        // pass the result of a New function straight in.
        if (!g || !Add_Querschnittsgruppe(q, g)) {
            if (g) Free_Querschnittsgruppe(g);
            ok = false;
            return nullptr;
        }
        return g;
    }
    // Closed outline of nodes first.. in order (cm), edges numbered like the nodes.
    Querschnittsgruppe* Outline(Spannungsdehnungslinie* line, int first, const double (*p)[2], int n) {
        Querschnittsgruppe* g = Group(New_Area_Group(1, line));
        if (!g) return nullptr;
        std::vector<Querschnittsknoten*> nodes;
        for (int i = 0; i < n; i++) nodes.push_back(Node(first + i, p[i][0], p[i][1]));
        for (int i = 0; i < n && ok; i++) {
            // The modulo closes the outline: with n = 4 the last edge runs from node 3 back to
            // node 0.
            Querschnittskante* e = Edge(first + i, nodes[i], nodes[(i + 1) % n]);
            if (e && !Add_Edge_To_Area_Group(g, e)) ok = false;
        }
        return ok ? g : nullptr;
    }
    void Bar(Querschnittsgruppe* g, int number, double y, double z, double area) {
        if (!g) return void(ok = false);
        Querschnittsknoten* n = Node(number, y, z);
        if (n && !Add_To_Point_Group(g, n, area)) ok = false;
    }
    // Face reinforcement from a to b with the area 'area' (m²) spread over the edge.
    void Face(Querschnittsgruppe* g, int number, Querschnittsknoten* a, Querschnittsknoten* b, double area) {
        Querschnittskante* e = Edge(number, a, b);
        if (!e || !g) return void(ok = false);
        // Node coordinates are already in m, so area / len is a thickness in m: 0.0001 m² over an
        // edge of 0.4 m gives 0.00025 m. An edge without length fails instead of dividing by zero.
        const double len = std::hypot(b->y - a->y, b->z - a->z);
        if (len <= 0 || !Add_To_Line_Group(g, e, area / len)) ok = false;
    }
    Querschnitt* Finish() {
        if (ok) return q;
        Release_Querschnitt(q);
        return nullptr;
    }
};

void Print_Section(Querschnitt* q, int flags, int holes, int bars, int edgeBars) {
    if (!q || !(flags & 1) || !Check_Section_Print_File) return;
    Print_Querschnitt_Graphic(Check_Section_Print_File, q, holes, bars, edgeBars, 0, kHotTitle);
    std::fclose(Check_Section_Print_File);
    Check_Section_Print_File = nullptr;
}

// The steel line of material i, made once per section.
struct SteelLines {
    const Material_Set* set;
    int option;
    // Indexed by material, so groups of the same material share one line and the section takes it
    // only once.
    std::vector<Spannungsdehnungslinie*> made;
    Spannungsdehnungslinie* Get(Builder& b, int i) {
        if (i < 0) return b.ok = false, nullptr;
        if (int(made.size()) <= i) made.resize(i + 1, nullptr);
        if (!made[i]) {
            Spannungsdehnungslinie* l = Member_Steel_Law(set, i, option);
            // If the line cannot be made or added, the entry stays null and the builder is marked
            // as failed.
            if (!b.Line(l)) return nullptr;
            made[i] = l;
        }
        return made[i];
    }
};

} // namespace

// ---- generation 15 ---------------------------------------------------------------------------

Querschnitt* Build_Check_Querschnitt(const Calc15_Record* rec, const Material_Set* set, int concreteOption,
                                     double top, double bottom, double side, int steelOption, int* groups,
                                     int flags) {
    // Up to two rings of bars are written to Check_Bar_Shares, so the bar count per ring must be 1
    // to 63; 63 gives 126 entries. The test applies to every kind, not just the circle.
    if (!rec || !set || set->concreteCount != 1 || rec->kind < 0 || rec->kind > 3 ||
        2 * Circle_Bar_Count > 127 || Circle_Bar_Count < 1)
        return nullptr;
    Builder b;
    b.q = New_Querschnitt(1, 0);
    if (!b.q) return nullptr;
    Spannungsdehnungslinie* concrete = Member_Concrete_Law(set, concreteOption);
    if (!b.Line(concrete)) return b.Finish();
    SteelLines steel{set, steelOption, {}};
    // These depths are cut off the outline only. The bars below are placed from the full
    // dimensions and keep their position.
    const double rt = top, rb = bottom, rs = side; // cm; the nodes convert to m
    const double h = rec->h, hf = rec->hf, hu = rec->hu, bw = rec->b, bf = rec->bf, bu = rec->bu;
    const double cu = rec->d_top, cl = rec->d_bottom, cs = rec->d_side;
    int count = 0, holes = 0;
    if (rec->kind <= 2) {
        int n = 0;
        double p[12][2];
        double y = 0, z1 = 0, z2 = 0;
        if (rec->kind == 0) {
            // The rectangle has its origin at the centre with z growing towards the bottom. For b
            // = 30, h = 50, side 2 and bottom 3, the lower corners lie at y = ±13 and z = 22.
            const double B = bw / 2, H = h / 2;
            const double r[4][2] = {{B - rs, H - rb}, {rs - B, H - rb}, {rs - B, rt - H}, {B - rs, rt - H}};
            n = 4;
            for (int i = 0; i < n; i++) p[i][0] = r[i][0], p[i][1] = r[i][1];
            y = B - cs, z1 = H - cl, z2 = cu - H;
        } else if (rec->kind == 1) {
            const double a = bw / 2, f = bf / 2;
            // The origin is now at the top edge. Only the narrower part loses the side depth on
            // its flanks; the wider part keeps its full width and is cut on the face it turns to
            // the narrower one.
            if (a <= f) {
                const double r[8][2] = {{f, rt},          {f, hf - rs},      {a - rs, hf - rs}, {a - rs, h - rb},
                                        {rs - a, h - rb}, {rs - a, hf - rs}, {-f, hf - rs},     {-f, rt}};
                for (int i = 0; i < 8; i++) p[i][0] = r[i][0], p[i][1] = r[i][1];
            } else {
                const double r[8][2] = {{f - rs, rt}, {f - rs, hf + rs}, {a, hf + rs},      {a, h - rb},
                                        {-a, h - rb}, {-a, hf + rs},     {rs - f, hf + rs}, {rs - f, rt}};
                for (int i = 0; i < 8; i++) p[i][0] = r[i][0], p[i][1] = r[i][1];
            }
            n = 8;
            // The bars must fit inside the narrower part, so the smaller half width sets their
            // distance from the axis.
            y = std::min(a, f) - cs, z1 = h - cl, z2 = cu;
        } else {
            const double a = bw / 2, f = bf / 2, u = bu / 2;
            // Here both flanges and the web lose the side depth on all flanks, including the inner
            // faces of the flanges at hf - rs and h - hu + rs.
            const double r[12][2] = {{f - rs, rt},          {f - rs, hf - rs},     {a - rs, hf - rs},
                                     {a - rs, h - hu + rs}, {u - rs, h - hu + rs}, {u - rs, h - rb},
                                     {rs - u, h - rb},      {rs - u, h - hu + rs}, {rs - a, h - hu + rs},
                                     {rs - a, hf - rs},     {rs - f, hf - rs},     {rs - f, rt}};
            n = 12;
            for (int i = 0; i < n; i++) p[i][0] = r[i][0], p[i][1] = r[i][1];
            y = a - cs, z1 = h - cl, z2 = cu;
        }
        b.Outline(concrete, 1, p, n);
        // With a cut at top or bottom each layer gets a bar on both sides. Otherwise it has a
        // single bar, the lower layer at +y and the upper one at -y.
        const bool twice = top > 0.001 || bottom > 0.001;
        int node = n + 1;
        for (int k = 1; k <= 2 && b.ok; k++) {
            Querschnittsgruppe* g = b.Group(New_Point_Group(k + 1, steel.Get(b, k - 1)));
            const double yk = k == 1 ? y : -y, zk = k == 1 ? z1 : z2;
            b.Bar(g, node++, yk, zk, kUnitBar);
            if (twice) b.Bar(g, node++, -yk, zk, kUnitBar);
            Check_Bar_Shares[k - 1] = 1.0;
        }
        count = 2;
    } else {
        // For the circle the record's h is the outer radius and hf the inner one.
        const double R = h, Ri = hf;
        Querschnittsknoten* centre = b.Node(1, 0, 0);
        b.Group(New_Circle_Group(1, concrete, centre, 0.01 * (R - rb)));
        int number = 2;
        if (Ri > 0) {
            // The hole is a second concrete circle with negative radius. It takes group number 2,
            // so the bars then start at 3.
            b.Group(New_Circle_Group(2, concrete, centre, -0.01 * Ri));
            number = 3, holes = 1;
        }
        const int n = Circle_Bar_Count;
        // An inner radius up to 0.1 cm still makes a hole but carries no inner ring of bars.
        const int rings = Ri > 0.1 ? 2 : 1;
        const int steels = set->steelCount;
        int node = 2;
        for (int ring = 0; ring < rings && b.ok; ring++) {
            const double r = ring == 0 ? R - cl : Ri + cu;
            for (int i = 0; i < n && b.ok; i++) {
                const int index = ring * n + i;
                int material;
                // Bars get a material each as far as the set reaches. With 12 bars per ring, 24
                // steels serve every bar, 12 steels give the outer ring its own and the inner ring
                // number 11, and 2 steels give one per ring.
                if (steels >= (ring + 1) * n) material = index;
                else if (ring == 0) material = 0;
                else material = steels < n ? 1 : n - 1;
                const double t = i * 2 * M_PI / n;
                Querschnittsgruppe* g = b.Group(New_Point_Group(number++, steel.Get(b, material)));
                b.Bar(g, node++, r * std::cos(t), r * std::sin(t), kUnitBar);
                // The shares of each ring add up to 1, so two rings add up to 2.
                Check_Bar_Shares[index] = 1.0 / n;
            }
        }
        count = rings * n;
    }
    Querschnitt* q = b.Finish();
    if (q) {
        if (groups) *groups = count;
        Print_Section(q, flags, holes, count, 0);
    }
    return q;
}

// ---- generation 21, cold ---------------------------------------------------------------------

Querschnitt* Build_Member_Querschnitt(Calc21_Record* rec, Spannungsdehnungslinie* concrete,
                                      Spannungsdehnungslinie** steels, int steelCount,
                                      Member_Group_List* list) {
    if (!rec) return nullptr;
    if (list) *list = Member_Group_List{};
    const int kind = rec->kind, arr = rec->arrangement;
    if (kind == 4) {
        // A given section: every layer holds one bar of 1 cm² per group item.
        for (int k = 0; k < rec->layer_count && k < CALC21_LAYERS; k++)
            if (rec->layers[k].area_m2 < -1.19e-7) rec->layers[k].area_m2 = rec->layers[k].area_cm2 * 1e-4;
        // The section still belongs to the record and the group list stays empty. Negative
        // square-metre areas have been filled from the cm² values before this.
        return rec->section;
    }
    Builder b;
    b.q = New_Querschnitt(1, 0);
    if (!b.q) return nullptr;
    b.Line(concrete);
    // Every line is passed on even after a failure, so each ends up either in the section or freed
    // and none is left to the caller.
    for (int i = 0; i < steelCount; i++) b.Line(steels ? steels[i] : nullptr);
    // Face reinforcement and free bars, arrangements 2 and 3, exist for the rectangle only.
    const bool shape = kind >= 0 && kind <= 2 && arr >= 0 && arr <= 3 && (kind == 0 || arr <= 1);
    if (!shape) b.ok = false;
    if (!b.ok) return b.Finish();
    const double h = rec->h, hf = rec->hf, hu = rec->hu, bw = rec->b, bf = rec->bf, bu = rec->bu;
    // In the cold section z runs from 0 to h, so cu is measured from z = 0 and cl from z = h; c1
    // and c2 are the side distances.
    const double cu = rec->a[0], cl = rec->a[1], c1 = rec->a[2], c2 = rec->a[3];
    const double B = bw / 2, a = bw / 2, f = bf / 2, u = bu / 2;
    const bool narrow = bf <= bw - 0.1; // the flange is narrower than the web
    Querschnittsgruppe* outline = nullptr;
    if (kind == 0) {
        const double p[4][2] = {{B, h}, {-B, h}, {-B, 0}, {B, 0}};
        outline = b.Outline(concrete, 1, p, 4);
    } else if (kind == 1) {
        const double p[8][2] = {{a, h}, {-a, h}, {-a, hf}, {-f, hf}, {-f, 0}, {f, 0}, {f, hf}, {a, hf}};
        outline = b.Outline(concrete, 1, p, 8);
    } else {
        const double p[12][2] = {{u, h},      {-u, h},  {-u, h - hu}, {-a, h - hu}, {-a, hf},    {-f, hf},
                                 {-f, 0},     {f, 0},   {f, hf},      {a, hf},      {a, h - hu}, {u, h - hu}};
        outline = b.Outline(concrete, 1, p, 12);
    }
    const int layers = arr == 3 ? std::min(rec->layer_count, CALC21_LAYERS) : std::min(rec->layer_count, 4);
    // The flanged kinds get all four layers even if the record names fewer, because their bar
    // patterns below address layers 1 to 4 directly.
    const int needed = arr == 3 ? layers : (kind == 0 ? layers : 4);
    if (needed > steelCount) b.ok = false;
    if (!b.ok) return b.Finish();
    Querschnittsgruppe* g[CALC21_LAYERS + 1] = {outline};
    int bars[CALC21_LAYERS + 1] = {};
    for (int k = 1; k <= needed && b.ok; k++) {
        // Index 0 is the outline with group number 1, so layer k has number k + 1 and takes steel
        // k - 1.
        Querschnittsgruppe* grp = arr == 2 ? New_Line_Group(k + 1, steels[k - 1]) : New_Point_Group(k + 1, steels[k - 1]);
        g[k] = b.Group(grp);
    }
    auto bar = [&](int layer, int number, double y, double z) {
        b.Bar(g[layer], number, y, z, kUnitBar);
        // The bars are counted per layer because the record's cm² value holds for one bar; the
        // total is formed at the end.
        bars[layer]++;
    };
    if (arr == 0 && kind == 1) {
        const double cs = c1;
        // Layers keep their role when the wide part changes ends: 1 at the far end of the narrow
        // part, 2 at the outer corners of the wide part, 3 at its inner face, 4 at its outer face
        // in line with the narrow part.
        if (!narrow) {
            bar(1, 9, a - cs, h - cl), bar(1, 10, cs - a, h - cl);
            bar(2, 11, cs - f, cu), bar(2, 14, f - cs, cu);
            bar(3, 15, f - cs, hf - cu), bar(3, 16, cs - f, hf - cu);
            bar(4, 12, cs - a, cu), bar(4, 13, a - cs, cu);
        } else {
            bar(1, 9, f - cs, cu), bar(1, 10, cs - f, cu);
            bar(2, 11, cs - a, h - cl), bar(2, 14, a - cs, h - cl);
            bar(3, 15, a - cs, hf + cl), bar(3, 16, cs - a, hf + cl);
            bar(4, 12, cs - f, h - cl), bar(4, 13, f - cs, h - cl);
        }
    } else if (arr == 0 && kind == 2) {
        const double cs = c1;
        // Layers 1 and 2 hold two bars each in the outer corners of the flanges. Layer 3 has four
        // bars at the inner faces of both flanges, layer 4 four in line with the web, so their
        // areas count fourfold.
        bar(1, 13, u - cs, h - cl), bar(1, 16, cs - u, h - cl);
        bar(2, 19, f - cs, cu), bar(2, 22, cs - f, cu);
        bar(3, 17, f - cs, hf - cu), bar(3, 18, cs - f, hf - cu), bar(3, 23, u - cs, h - hu + cl),
            bar(3, 24, cs - u, h - hu + cl);
        bar(4, 14, a - cs, cu), bar(4, 15, cs - a, cu), bar(4, 21, cs - a, h - cl), bar(4, 20, a - cs, h - cl);
    } else if (arr <= 2) {
        // The corner bars lie in the part that runs through the full height: the web, or the
        // narrower part of a two-part section.
        const double m = kind == 0 ? B : kind == 2 ? a : (narrow ? f : a);
        const double P[5][2] = {{m - c1, h - cl}, {c2 - m, h - cl}, {c2 - m, cu}, {m - c1, cu}, {m - c1, h - cl}};
        if (arr == 2) {
            Querschnittsknoten* n[4];
            for (int k = 0; k < 4; k++) n[k] = b.Node(k + 5, P[k][0], P[k][1]);
            for (int k = 1; k <= needed && b.ok; k++) {
                // Face k runs from corner k - 1 to corner k; for face 4 the modulo leads back to
                // corner 0.
                b.Face(g[k], k + 4, n[k - 1], n[k % 4], kUnitBar);
                bars[k] = 1;
            }
        } else {
            // Bar nodes are numbered after the outline, which has 4, 8 or 12 nodes.
            const int first = kind == 0 ? 5 : kind == 1 ? 9 : 13;
            for (int k = 1; k <= needed; k++) bar(k, first + k - 1, P[k - 1][0], P[k - 1][1]);
        }
    } else {
        int number = 5;
        const int nb = std::clamp(rec->free_bar_count, 0, CALC21_FREE_BARS);
        for (int k = 1; k <= needed; k++)
            for (int i = 0; i < nb; i++)
                if (rec->free_bars[i].layer == k) bar(k, number++, rec->free_bars[i].y, rec->free_bars[i].z + h / 2);
        // A free-bar layer's area is its own, whatever its bar count.
        for (int k = 1; k <= needed; k++) bars[k] = 1;
    }
    Querschnitt* q = b.Finish();
    if (!q) return nullptr;
    // The record is changed only after the section stands. A negative area_m2 means not yet set: 5
    // cm² per bar with four bars gives 0.002 m²; a value already there is kept.
    for (int k = 1; k <= needed; k++) {
        Calc21_Layer& l = rec->layers[k - 1];
        if (l.area_m2 < -1.19e-7) l.area_m2 = l.area_cm2 * 1e-4 * bars[k];
    }
    if (list) {
        list->count = needed;
        for (int k = 0; k <= needed; k++) list->groups[k] = g[k];
    }
    return q;
}

// ---- generation 21, hot ----------------------------------------------------------------------

Querschnitt* Build_Hot_Querschnitt(const Calc21_Record* rec, const Calc21_Layer* layers, Material_Set* set,
                                   double plusY, double minusY, double top, double bottom, int concreteOption,
                                   int steelOption, int gridCount, const Grid_Node* grid, int gridAngle, int mode,
                                   int* groups, int flags) {
    if (!rec || !layers || !set || set->concreteCount != 1 || rec->kind != 0) return nullptr;
    if (mode == 1 && (!grid || gridCount <= 0)) return nullptr;
    const int arr = rec->arrangement;
    if (arr < 0 || arr > 3) return nullptr;
    // Outside free bars there are four layers, one per corner or face, whatever layer count the
    // record gives.
    const int L = arr == 3 ? std::clamp(rec->layer_count, 0, CALC21_LAYERS) : 4;
    const bool split = mode == 1 && arr == 2;
    const int needed = split ? 10 * L : L;
    // The split faces need just one steel, since the other thirty-nine are copied from it.
    if (!set->steels || set->steelCount < (split ? 1 : L)) return nullptr;
    // Ten bars per face: forty materials, each a copy of the first. The set is changed only once
    // the section stands.
    std::vector<Steel_Material> hot;
    Builder b;
    b.q = New_Querschnitt(1, 0);
    if (!b.q) return nullptr;
    Spannungsdehnungslinie* concrete = Member_Concrete_Law(set, concreteOption);
    b.Line(concrete);
    SteelLines steel{set, steelOption, {}};
    // Unlike the cold section, this one has its origin at the centre, in z as well.
    const double B = rec->b / 2, H = rec->h / 2;
    const double cu = rec->a[0], cl = rec->a[1], c1 = rec->a[2], c2 = rec->a[3];
    // Each side loses its own depth: with b = 30, plusY = 3 and minusY = 0 the section reaches
    // from y = 12 to y = -15. The bars below stay where the full section has them.
    const double p[4][2] = {{B - plusY, H - bottom}, {minusY - B, H - bottom}, {minusY - B, top - H}, {B - plusY, top - H}};
    if (b.ok) b.Outline(concrete, 1, p, 4);
    // The first corner is repeated at the end so that the split face 4 can read its end point at
    // index k + 1.
    const double P[5][2] = {{B - c1, H - cl}, {c2 - B, H - cl}, {c2 - B, cu - H}, {B - c1, cu - H}, {B - c1, H - cl}};
    double area[64] = {};
    int count = 0;
    if (arr <= 1) {
        for (int k = 0; k < 4 && b.ok; k++) {
            Querschnittsgruppe* g = b.Group(New_Point_Group(k + 2, steel.Get(b, k)));
            b.Bar(g, k + 5, P[k][0], P[k][1], layers[k].area_m2);
            area[count++] = layers[k].area_m2;
        }
    } else if (arr == 2 && !split) {
        Querschnittsknoten* n[4];
        for (int k = 0; k < 4; k++) n[k] = b.Node(k + 5, P[k][0], P[k][1]);
        for (int k = 1; k <= 4 && b.ok; k++) {
            Querschnittsgruppe* g = b.Group(New_Line_Group(k + 1, steel.Get(b, k - 1)));
            b.Face(g, k + 4, n[k - 1], n[k % 4], layers[k - 1].area_m2);
            area[count++] = layers[k - 1].area_m2;
        }
    } else if (split) {
        // Materials 1..39 become copies of material 0 for the lines of this section.
        hot.assign(needed, set->steels[0]);
        // The copy shares everything with the set but the steel array, so the caller's materials
        // stay untouched while bars can still fail.
        Material_Set copy = *set;
        copy.steels = hot.data();
        copy.steelCount = needed;
        steel.set = &copy;
        int node = 5;
        for (int k = 0; k < 4 && b.ok; k++)
            for (int j = 0; j < 10 && b.ok; j++) {
                // The bars sit in the middle of ten equal strips, at 0.05 to 0.95 of the face.
                // Between corners at y = 11 and y = -11 the first lies at 9.9 and the last at
                // -9.9.
                const double t = 0.05 + 0.1 * j;
                Querschnittsgruppe* g = b.Group(New_Point_Group(count + 2, steel.Get(b, count)));
                b.Bar(g, node++, (1 - t) * P[k][0] + t * P[k + 1][0], (1 - t) * P[k][1] + t * P[k + 1][1],
                      layers[k].area_m2 / 10);
                area[count++] = layers[k].area_m2;
            }
        // The local copy ends with this block, so the pointer is set back before it would dangle.
        steel.set = set;
    } else {
        int node = 5;
        const int nb = std::clamp(rec->free_bar_count, 0, CALC21_FREE_BARS);
        for (int k = 1; k <= L && b.ok; k++) {
            Querschnittsgruppe* g = b.Group(New_Point_Group(k + 1, steel.Get(b, k - 1)));
            // Free bars are given from the centre of the section, so no half height is added here
            // as in the cold section.
            for (int i = 0; i < nb && b.ok; i++)
                if (rec->free_bars[i].layer == k)
                    b.Bar(g, node++, rec->free_bars[i].y, rec->free_bars[i].z, layers[k - 1].area_m2);
            area[count++] = layers[k - 1].area_m2;
        }
    }
    Querschnitt* q = b.Finish();
    if (!q) return nullptr;
    for (int i = 0; i < count && i < 64; i++) Hot_Bar_Areas[i] = area[i] * 10000.0;
    if (arr == 2) {
        // Without a grid the temperatures stay at 0 and the steel values are looked up for 0.
        for (int i = 0; i < count; i++) Hot_Bar_Temperatures[i] = 0;
        if (grid && gridCount > 0)
            Bar_Temperatures(rec->b, rec->h, q, gridCount, grid, gridAngle, 1, 64, Hot_Bar_Temperatures);
        if (split) {
            // The new array comes from the same allocator as the old one because it is handed to
            // the set, which the local vector could not do. If this fails, the set is still
            // unchanged.
            Steel_Material* grown =
                static_cast<Steel_Material*>(QRN_Calloc("calc_21", __LINE__, "steels", needed, sizeof(Steel_Material)));
            if (!grown) {
                Release_Querschnitt(q);
                return nullptr;
            }
            // Steel 0 is copied into all places before the old array is freed.
            for (int i = 0; i < needed; i++) Copy_Material_Record(&set->steels[0], &grown[i]);
            QRN_Free("calc_21", __LINE__, "steels", set->steels);
            set->steels = grown;
            set->steelCount = needed;
        }
        const int classX = set->annex ? set->annex->steel_class_fire : 0;
        // The values are reduced in place, so the set must arrive with cold values; a second pass
        // over the same set would reduce them again. Lines already in the section are not changed
        // by this.
        for (int i = 0; i < count; i++) {
            double ks = 1, kp = 1, ke = 1, th = 0;
            Hot_Steel_Values(Hot_Bar_Temperatures[i], rec->fire.cold_worked, rec->fire.law_set ? 1 : 0,
                             rec->fire.simplified == 1, classX, &ks, &kp, &ke, &th);
            Steel_Material& s = set->steels[i];
            // Both strengths refer to the cold value. With fyk = 500, ks = 0.6 and kp = 0.4,
            // fyLower becomes 200 and all other strengths 300, so the steel has no hardening
            // beyond yield.
            const double fyk = s.fyk;
            s.fyLower = kp * fyk;
            s.fyk = fyk * ks;
            s.ftk = s.fyd = s.ftd = s.fyk;
            s.Es *= ke;
            // The thermal strain enters as a negative prestrain, unless the record switches it
            // off.
            s.prestrain = rec->fire.no_thermal_strain ? 0.0 : -th;
        }
    }
    if (groups) *groups = count;
    // Unsplit faces are line groups and are reported as edge-bar groups; everything else counts as
    // bar groups.
    Print_Section(q, flags, 0, arr == 2 && !split ? 0 : count, arr == 2 && !split ? count : 0);
    return q;
}
