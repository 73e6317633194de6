// Element states of the cracked-state iteration: kinds, layered sections, material curves,
// plate point response, start and step.
#include "yzst2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <new>
#include <string>
#include <vector>

#include "anamat.h"
#include "stbnch/gen21/checklaw.h"
#include "eltypes.h"
#include "vemoextr/cracked/fdarize.h"
#include "feforce.h"
#include "matkern.h"
#include "plate.h"
#include "matcat.h"
#include "stbnch/gen21/memberlaw.h"
#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/results/nwstate.h"
#include "stbcode.h"
#include "stbmat.h"
#include "xzst2.h"
#include "duvidev/blksolve.h"
#include "ptrans2d.h"

namespace {

// Radians per degree, used in Init_Zst2_Element because the record holds bar angles in degrees: 90
// becomes 1.5708. The later steps of the section work in radians.
constexpr double DEG = 0.017453292519943295;
constexpr double PI = 3.14159265358979323846;

// ---------------------------------------------------------------- process-wide state
std::deque<Zst2_Elementart> kinds; // records never move

// The key that the states' curves and layer areas were last built for. R[3] chooses provided or
// design areas and R[4] = 1 turns concrete tension off. Reset_Zst2_Schluessel repeats these start
// values, so change both together.
Zst2_Schluessel key_cache{48, 0, {0, 1, 0, 0, 0, 0, 0}};

// The first three values are those Set_Zst2_Parameter restores without mode bit 1: 0.3 squared,
// its complement to 1, and a ramp of 3 iterations. The pair in braces is the minimum stiffness
// ratio; its second value lies above the 1e-8 limit of Has_Zst2_Minimum_Stiffness, so the minimum
// stiffness is available.
Zst2_Parameter parameters{0.09, 0.91, 3, 0.01, 0.001, {0.0, 0.0001}, 7};

// Code, catalogue, base strength and partial factors of the latest curve build. Each build that
// gets past its class and grade checks overwrites it, so it describes the last element handled.
Zst2_Kurven_Protokoll protocol{};

// Largest values of the current step over all elements. Worker threads do not write here: they
// fill a share each, and Merge_Zst2_Step_Share joins the shares on the calling thread.
Zst2_Step_Maxima maxima{};

// While false, plates skip the library strain solver and go straight to the correction loop of
// Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0.
bool membrane_solver = true;

// ---------------------------------------------------------------- element states
struct Curves {
    Spannungsdehnungslinie* concrete = nullptr;
    Spannungsdehnungslinie* steel = nullptr;
    // The builder writes straight into these two pointers, so a build that fails after the
    // concrete curve still leaves that curve here to be released. The struct owns both curves and
    // must not be copied.
    ~Curves() {
        Free_Spannungsdehnungslinie(concrete);
        Free_Spannungsdehnungslinie(steel);
    }
};

// Builds the curves of the current key for the check point of the first node.
bool Make_Curves(const Zst2_Element* s, int mode, Curves& c, int32_t* flag) {
    // Exactly one steel curve is asked for, since all four layers share one steel. The curves come
    // from the first corner alone, which is why Init_Zst2_Element insists on equal materials at
    // all corners.
    int32_t count = 0;
    Zst2_Kurven_Auftrag a{key_cache.check_kind, key_cache.R, s->data->node[0], mode, &c.concrete,
                          &c.steel, 1, &count, 1, flag};
    return Build_Zst2_Material_Curves(&a) == 0 && count == 1 && c.concrete && c.steel;
}

// The strain status was made from the section, so it goes first. Clearing s->state makes a second
// call do nothing, which Free_Zst2_Element relies on after the kind's own free function has run.
void Free_Section_State(Zst2_Element* s) {
    Zst2_Querschnittszustand* q = s->state;
    if (!q) return;
    if (q->entry.status) Free_BTN_Flaeche_Dehnung_Status(q->entry.status);
    if (q->entry.section) Release_Flaeche(q->entry.section);
    delete q;
    s->state = nullptr;
}

double Layer_Area(const Zst2_Bewehrung& r, int L) {
    return (key_cache.R[3] != 0 ? r.provided[L] : r.design[L]) * 1e-4;
}

// Averages the node values of the layers: areas as vectors along the bar directions.
void Average_Reinforcement(int n, const double (*a)[4], const double (*b)[4], const double (*c)[4],
                           double (*theta)[4], const double* limit, Zst2_Bewehrung& r) {
    // Areas are summed as vectors and then divided by n, so corners whose bars point differently
    // give less than the plain mean: 5 at 0 degrees and 5 at 60 degrees average to 4.33 at 30
    // degrees.
    const double w = 1.0 / n;
    for (int L = 0; L < 4; ++L) {
        double A[2] = {}, B[2] = {}, C[2] = {}, cover = 0;
        for (int j = 0; j < n; ++j) {
            // One bar direction has two angles a half turn apart: each node's angle is taken
            // within a quarter turn of the first node's.
            double t = theta[j][L];
            // Example: with the first node at 0 degrees, 175 degrees is brought to -5, so the two
            // bars add up instead of nearly cancelling. The 1e-9 margin stops rounding from
            // flipping a bar that lies exactly a quarter turn away.
            if (j > 0) {
                const double reach = PI / 2 + 1e-9;
                t = -Raise_By_Turns(-t, -(theta[0][L] + reach), PI);
                t = Raise_By_Turns(t, theta[0][L] - reach, PI);
            }
            const double cs = std::cos(t), sn = std::sin(t);
            A[0] += a[j][L] * cs, A[1] += a[j][L] * sn;
            B[0] += b[j][L] * cs, B[1] += b[j][L] * sn;
            C[0] += cs, C[1] += sn;
            cover += c[j][L];
        }
        r.provided[L] = w * std::hypot(A[0], A[1]);
        // The design area never falls below the provided one. As a result a design area cut to
        // zero below means that the provided area is zero too.
        r.design[L] = std::max(r.provided[L], w * std::hypot(B[0], B[1]));
        // The direction comes from unit vectors without area weights, so a layer with no area
        // still gets one. The zero test catches directions that cancel completely.
        r.direction[L] = C[0] == 0 && C[1] == 0 ? 0.0 : std::atan2(C[1], C[0]);
        r.cover[L] = w * cover;
        if (r.provided[L] <= 1e-6) r.provided[L] = 0;
        if (r.design[L] <= 1e-6) r.design[L] = 0;
    }
    double g = 0;
    for (int j = 0; j < n; ++j) g += limit[j];
    // Zero stands for "no deflection limit": the step and the point forces then form no ratio,
    // which also keeps them from dividing by a tiny number.
    r.deflection_limit = w * g > 1e-6 ? w * g : 0;
}

// The layered section of a state whose reinforcement is averaged; none on any failure.
Flaeche* Build_Section(Zst2_Element* s) {
    // Puts together one concrete strip over the full thickness and up to four steel points. The
    // reinforcement must already be averaged into s->state, because layer areas, covers and
    // directions are read from there.
    const Zst2_Bewehrung& r = s->state->reinforcement;
    Curves c;
    int32_t flag = 0;
    if (!Make_Curves(s, key_cache.mode, c, &flag)) return nullptr;
    Flaeche* f = New_Flaeche(s->index, 0);
    if (!f) return nullptr;
    // An object belongs to the section once its Add call has succeeded. Until then the failing
    // branch has to free the object itself and then call this, which frees the section with what
    // was added so far.
    auto fail = [&]() -> Flaeche* {
        Free_Flaeche(f);
        return nullptr;
    };
    // A nonzero linear flag of the curve build becomes option bit 0x40. The options must be set
    // before the laws are created, as each law is given &f->options.
    const Stoffgesetz_Optionen options{flag ? 0x40 : 0, 0, 0.0};
    if (!Set_Flaeche_Options(f, &options)) return fail();
    const double t = s->data->t;
    Flaechenstoffgesetz* concrete =
        New_Flaechenstoffgesetz_Zweiachsig(1, c.concrete->typ, "BETON", Get_Integrationsregel(parameters.concrete_rule),
                                           c.concrete->block, &f->options, s->data->nu);
    if (!concrete) return fail();
    if (!Add_Flaechenstoffgesetz(f, concrete)) {
        Free_Flaechenstoffgesetz(concrete);
        return fail();
    }
    // The two faces lie at minus and plus half the thickness, so a plate of 0.3 runs from -0.15 to
    // 0.15 and strains refer to the middle plane.
    Flaechenknoten* n1 = New_Flaechenknoten(1, -t / 2);
    if (!n1 || !Add_Flaechenknoten(f, n1)) {
        Free_Flaechenknoten(n1);
        return fail();
    }
    Flaechenknoten* n2 = New_Flaechenknoten(2, t / 2);
    if (!n2 || !Add_Flaechenknoten(f, n2)) {
        Free_Flaechenknoten(n2);
        return fail();
    }
    Flaechenabschnitt* piece = New_Flaechenabschnitt(1, n1, n2);
    if (!piece || !Add_Flaechenabschnitt(f, piece)) {
        Free_Flaechenabschnitt(piece);
        return fail();
    }
    Flaechengruppe* g = New_Flaechenabschnittsgruppe(1, concrete);
    if (!g || !Add_Flaechengruppe(f, g)) {
        Free_Flaechengruppe(g);
        return fail();
    }
    if (!Add_To_Flaechenabschnittsgruppe(g, piece)) return fail();
    // The concrete is law 1, so the steel laws count on from 2 without gaps, even when layers are
    // left out: with layers 0 and 2 present they are laws 2 and 3.
    int laws = 1;
    for (int L = 0; L < 4; ++L) {
        // A layer with only a design area is built as well, though its present area may be 0.
        // Update_Zst2_Bewehrung can only change points that exist, so a later switch of R[3] needs
        // the point to be there.
        if (r.provided[L] * 1e-4 <= 0 && r.design[L] * 1e-4 <= 0) continue;
        Flaechenstoffgesetz* steel = New_Flaechenstoffgesetz_Einachsig(
            laws + 1, c.steel->typ, "BETONSTAHL", nullptr, c.steel->block, &f->options, r.direction[L]);
        if (!steel) return fail();
        if (!Add_Flaechenstoffgesetz(f, steel)) {
            Free_Flaechenstoffgesetz(steel);
            return fail();
        }
        // Layers 0 and 1 are measured from the negative face, 2 and 3 from the positive one, with
        // the cover divided by 100: thickness 0.3 and cover 3.5 give -0.115 and 0.115.
        const double z = L < 2 ? -t / 2 + r.cover[L] / 100 : t / 2 - r.cover[L] / 100;
        // The number carries the layer: layer index 2 gets 10003, and Update_Zst2_Bewehrung takes
        // it modulo 10000 to find layer 3 again. Changing the 10000 here means changing it there.
        Flaechenknoten* n = New_Flaechenknoten(10000 + L + 1, z);
        if (!n || !Add_Flaechenknoten(f, n)) {
            Free_Flaechenknoten(n);
            return fail();
        }
        Flaechengruppe* pg = New_Flaechenpunktgruppe(laws, steel);
        if (!pg || !Add_Flaechengruppe(f, pg)) {
            Free_Flaechengruppe(pg);
            return fail();
        }
        if (!Add_To_Flaechenpunktgruppe(pg, n, Layer_Area(r, L))) return fail();
        ++laws;
    }
    return f;
}

// ---------------------------------------------------------------- material curves
struct Section_Record {
    Material_Set set{};
    bool made = false;
};
// One material record reused by every curve build and set up at the first. Because each build
// rewrites it, two builds must not run at the same time; the parallel loops below therefore build
// no curves.
Section_Record section_record;

// Undoes the analysis switch of the section record when the builder leaves.
struct Switch_Guard {
    Material_Set* set = nullptr;
    ~Switch_Guard() {
        if (set) Restore_Section_Materials(set);
    }
};

// ---------------------------------------------------------------- plate point response
double T(const Flaeche_Schnittgroessen* r, int i, int j) { return r->k[6 * i + j]; }

// The six values run along the rows of the upper triangle, as Inv_BTN_Flaeche_Scheibe writes them.
// Unpack3 expects a different order, so the two are not interchangeable.
void Symmetric_From_Packed(const double* p, double A[3][3]) {
    A[0][0] = p[0], A[0][1] = A[1][0] = p[1], A[0][2] = A[2][0] = p[2];
    A[1][1] = p[3], A[1][2] = A[2][1] = p[4], A[2][2] = p[5];
}

// Membrane correction A^-1 (nx, ny, nxy) of a response.
void Membrane_Correction(const Flaeche_Schnittgroessen* r, double* d) {
    // This is the Newton step for the three membrane strains: the forces times the inverse
    // membrane tangent. The caller subtracts d to drive the forces towards zero.
    double p[6], A[3][3];
    Inv_BTN_Flaeche_Scheibe(r, p);
    Symmetric_From_Packed(p, A);
    for (int i = 0; i < 3; ++i) d[i] = A[i][0] * r->f[0] + A[i][1] * r->f[1] + A[i][2] * r->f[2];
}

void Add_Response(const Flaeche_Schnittgroessen* c, Flaeche_Schnittgroessen* r) {
    for (int i = 0; i < 6; ++i) r->f[i] += c->f[i];
    for (int i = 0; i < 36; ++i) r->k[i] += c->k[i];
}

} // namespace

// ==================================================================== element kinds

Zst2_Elementart* Get_Zst2_Elementart(int code, int structure, int nodes, int dofs) {
    // Elements with the same four numbers share one record, so a function pointer set in it takes
    // effect for all of them at once. The list is searched from the front and a new record is
    // appended only when none matches.
    for (Zst2_Elementart& k : kinds)
        if (k.code == code && k.structure == structure && k.nodes == nodes && k.dofs == dofs) return &k;
    try {
        kinds.push_back(Zst2_Elementart{});
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    Zst2_Elementart& k = kinds.back();
    k.code = code, k.structure = structure, k.nodes = nodes, k.dofs = dofs;
    return &k;
}

int Count_Zst2_Elementarten(void) { return int(kinds.size()); }

// ==================================================================== element state

Zst2_Element* New_Zst2_Element(int index, int structure, int type, int nodes, int dofs,
                               const int* node_numbers, const double* xy, const double* axes,
                               const double* mat, const double* mat2) {
    // The element starts with the linear kind, code 1, and without a section state.
    // Set_Zst2_Zustand2 and then the kind's setup turn it into a layered one.
    Zst2_Element* s = new (std::nothrow) Zst2_Element{};
    if (!s) return nullptr;
    s->index = -1, s->type = -1;
    s->data = &s->own;
    s->kind = Get_Zst2_Elementart(1, structure, nodes, dofs);
    if (s->kind) {
        s->kind->code = 1;
        s->kind->stiffness = [](Zst2_Element* e, double* K, const double* u, double* r, uint32_t) {
            return Calc_Zst2_Element_Steifigkeit_Linear(e, K, u, r);
        };
    }
    Zst2_Elementdaten& d = s->own;
    // Defaults for arguments passed as null: global axes, a unit square and a plain material. They
    // are written first and then overwritten by whatever is given.
    static const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    static const double square[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::memcpy(d.axes, identity, sizeof d.axes);
    std::memcpy(d.xy, square, sizeof d.xy);
    d.E = 3e7, d.nu = 0.2, d.t = 0.3;
    d.second[0] = 0.001, d.second[1] = 0;
    d.penalty = 1.0;
    d.check_kind = 0;
    for (int& n : d.node) n = -1;
    // The arrays hold four corners, so the copy is limited to that, while the kind keeps the count
    // as passed. Init_Zst2_Element and Fields_Of reject counts that do not fit.
    const int n = std::clamp(nodes, 0, 4);
    if (axes) std::memcpy(d.axes, axes, sizeof d.axes);
    for (int j = 0; j < n; ++j) {
        if (xy) d.xy[j][0] = xy[2 * j], d.xy[j][1] = xy[2 * j + 1];
        if (node_numbers) d.node[j] = node_numbers[j];
    }
    if (mat) {
        d.E = mat[0], d.nu = mat[1], d.t = mat[2];
        // mat is read up to index 14, so it needs at least 15 values. The penalty scales the small
        // rotation stiffness in State_Stiffness; zero or a negative value falls back to 1.
        d.penalty = mat[14] > 0 ? mat[14] : 1.0;
    }
    if (mat2) d.second[0] = mat2[0], d.second[1] = mat2[1];
    s->index = index, s->type = type;
    // An element with corners needs a readable record for its first node, so the check-point file
    // must be open before elements are created. Otherwise the element is given up and null
    // returned.
    if (n > 0) {
        int32_t* I;
        float* F;
        if (!Zst2_Read_Node_Record(d.node[0], &I, &F)) {
            delete s;
            return nullptr;
        }
        // A record of kind 3 whose word 11 is zero counts as kind 0. Init_Zst2_Element accepts
        // only kind 3, so such an element cannot get a layered section.
        d.check_kind = I[0] == 3 && I[11] == 0 ? 0 : I[0];
    }
    return s;
}

void Free_Zst2_Element(Zst2_Element* s) {
    if (!s) return;
    // The kind's function goes first because it may need the state. For layered elements it has
    // already freed the section state, and the next call then finds nothing to do.
    if (s->kind && s->kind->free) s->kind->free(s, s->kind->user);
    Free_Section_State(s);
    delete s;
}

namespace {
// A named function instead of a lambda, because Zst2_Has_Section_Point_Forces recognises layered
// elements by comparing this address.
int Section_Point_Forces(Zst2_Element* e, const double* u, double* F, int m, uint32_t) {
    return Calc_Zst2_Punktschnittgroessen(e, u, F, m);
}
} // namespace

int Zst2_Has_Section_Point_Forces(const Zst2_Element* s) {
    return s && s->kind && s->kind->point_forces == Section_Point_Forces;
}

// Moves the element to the shared kind with code 2 and the same structure and size, and fills in
// its functions. No section is made here: the kind's setup has to run before stiffness or forces
// give anything.
int Set_Zst2_Zustand2(Zst2_Element* s) {
    if (!s || !s->kind) return 0;
    Zst2_Elementart* k = Get_Zst2_Elementart(2, s->kind->structure, s->kind->nodes, s->kind->dofs);
    if (!k) return 0;
    k->setup = Init_Zst2_Element;
    k->start = Start_Zst2_Element;
    k->step = Step_Zst2_Element;
    k->stiffness = [](Zst2_Element* e, double* K, const double* u, double* r, uint32_t) {
        return Calc_Zst2_Element_Steifigkeit(e, K, u, r);
    };
    k->point_forces = Section_Point_Forces;
    k->free = Free_Zst2_Querschnitt;
    s->kind = k;
    return 1;
}

// Reads every corner's record, averages the reinforcement and builds the section. It returns 0 on
// success; each failure after the state is created frees the state again, so no half-built section
// remains.
int Init_Zst2_Element(Zst2_Element* s, uint32_t) {
    if (!s || !s->kind || !s->data) return 1;
    Free_Section_State(s);
    Zst2_Querschnittszustand* q = new (std::nothrow) Zst2_Querschnittszustand{};
    if (!q) return 1;
    s->state = q;
    auto fail = [&]() {
        Free_Section_State(s);
        return 1;
    };
    try {
        // The length fixed here is the number of displacements the step copies, and
        // Zst2_State_Stiffness refuses a state whose length differs from the kind's freedoms.
        q->u.assign(size_t(std::max(s->kind->dofs, 0)), 0.0);
    } catch (const std::bad_alloc&) {
        return fail();
    }
    const int n = s->kind->nodes;
    if (n < 1 || n > 4 || s->data->check_kind != 3) return fail();
    double a[4][4], b[4][4], c[4][4], theta[4][4], limit[4];
    for (int j = 0; j < n; ++j) {
        int32_t* I;
        float* F;
        const int node = s->data->node[j];
        if (!Zst2_Read_Node_Record(node, &I, &F) || I[0] != 3) return fail();
        // One section serves the whole element, so corners with different concrete or steel words
        // cannot be joined and the set-up fails.
        if (j == 0) {
            q->material[0] = I[27], q->material[1] = I[28];
        } else if (I[27] != q->material[0] || I[28] != q->material[1]) {
            return fail();
        }
        // The values are copied into local arrays at once, since the next read reuses the record
        // buffer.
        for (int L = 0; L < 4; ++L) a[j][L] = F[15 + L], c[j][L] = F[10 + L];
        // The second layer of each face is stored as an angle relative to the first: 30 and 90
        // give directions of 30 and 120 degrees. The cast makes the addition run in double
        // precision.
        theta[j][0] = F[1] * DEG;
        theta[j][1] = (double(F[1]) + F[2]) * DEG;
        theta[j][2] = F[3] * DEG;
        theta[j][3] = (double(F[3]) + F[4]) * DEG;
        limit[j] = F[90];
        // The design state lies in rows of the mesh generator's numbering, as the records.
        if (!Get_Point_State(node - 1, b[j], 4)) return fail();
        // A record or state that is no number cannot give a section.
        bool finite = std::isfinite(limit[j]);
        // Without this test a single NaN would pass through the averaging into the areas and
        // directions and from there into the section.
        for (int L = 0; L < 4; ++L)
            finite = finite && std::isfinite(a[j][L]) && std::isfinite(b[j][L]) && std::isfinite(c[j][L]) &&
                     std::isfinite(theta[j][L]);
        if (!finite) return fail();
    }
    Average_Reinforcement(n, a, b, c, theta, limit, q->reinforcement);
    q->valid = 1;
    Flaeche* f = Build_Section(s);
    if (!f) return fail();
    // The section is stored before the status is tested, so that fail() can release it if the
    // status could not be made.
    q->entry.section = f;
    q->entry.status = New_BTN_Flaeche_Dehnung_Status(f);
    q->entries = 1;
    if (!q->entry.status) return fail();
    std::fill(q->strain, q->strain + 6, 0.0);
    std::fill(q->u.begin(), q->u.end(), 0.0);
    return 0;
}

int Free_Zst2_Querschnitt(Zst2_Element* s, uint32_t) {
    if (!s) return 1;
    Free_Section_State(s);
    return 0;
}

// Brings an existing section up to the current key without rebuilding it: the laws get the new
// curves and the steel points their new areas. Elements without a layered section are left alone.
void Update_Zst2_Bewehrung(Zst2_Element* s) {
    if (!s || !s->kind || s->kind->code != 2 || !s->data || !s->state || !s->state->entry.section) return;
    // Cleared before anything can fail, so the next request forms the matrix anew instead of
    // returning one of the old key.
    s->state->cached_valid = 0;
    Curves c;
    // The partial-factor pair of the load case counts here as at the set-up.
    if (!Make_Curves(s, key_cache.mode, c, nullptr)) return;
    Flaeche* f = s->state->entry.section;
    for (int i = 0; i < Count_Flaechenstoffgesetze(f); ++i) {
        Flaechenstoffgesetz* law = Get_Flaechenstoffgesetz(f, i);
        // Only the low 14 bits tell concrete (1) from steel (2). A softening concrete has type
        // 0x8000001, which masks to 1 and is still updated as concrete.
        const uint32_t typ = law->typ & 0x3fff;
        if (typ == 1) Prepare_Flaechenstoffgesetz(law, &f->options, c.concrete->block);
        if (typ == 2) Prepare_Flaechenstoffgesetz(law, &f->options, c.steel->block);
    }
    if (Count_Flaechengruppen(f) < 1 || !s->state->valid) return;
    for (int i = 0; i < Count_Flaechengruppen(f); ++i) {
        Flaechengruppe* g = Get_Flaechengruppe(f, i);
        if (g->type != FLAECHENPUNKTGRUPPE) continue;
        for (int k = 0; k < Count_Flaechenpunktgruppe_Items(g); ++k) {
            Flaechenpunkt* p = Get_Flaechenpunktgruppe_Item(g, k);
            // Number 10003 gives 3 and thus area index 2. A missing point or node gives 0 and is
            // skipped by the range test.
            const int L = p && p->node ? p->node->header.number % 10000 : 0;
            if (L >= 1 && L <= 4) Set_Group_Item_Value(p, Layer_Area(s->state->reinforcement, L - 1));
        }
    }
}

// ==================================================================== key and parameters

const Zst2_Schluessel* Get_Zst2_Schluessel(void) { return &key_cache; }

// Only the stored key changes; element states keep their curves until Refresh_Zst2_Schluessel sees
// a difference or they are set up again.
void Reset_Zst2_Schluessel(void) { key_cache = Zst2_Schluessel{48, 0, {0, 1, 0, 0, 0, 0, 0}}; }

int Refresh_Zst2_Schluessel(int check_kind, const int* R, int depth, int code) {
    // Bits 8 and 9 of the code move to bits 20 and 21: 0x100 becomes 0x100000 and 0x200 becomes
    // 0x200000, the masks by which the curve builder picks its partial factors.
    const int mode = ((code >> 8) & 3) << 20;
    // At most seven key words exist. With a smaller depth only the leading words are compared and
    // stored, and the rest keep their old values.
    const int m = std::clamp(depth, 0, 7);
    bool changed = check_kind != key_cache.check_kind || mode != key_cache.mode;
    for (int i = 0; i < m && !changed; ++i) changed = R[i] != key_cache.R[i];
    if (!changed) return 0;
    // The key must be stored before the loop over the states, because Update_Zst2_Bewehrung reads
    // it from key_cache for both curves and areas.
    key_cache.check_kind = check_kind;
    key_cache.mode = mode;
    for (int i = 0; i < m; ++i) key_cache.R[i] = R[i];
    int length = 0;
    Zst2_Element** table = XZST2_GET_STATES(&length);
    for (int i = 0; i < length; ++i)
        if (table[i]) Update_Zst2_Bewehrung(table[i]);
    return 1;
}

const Zst2_Parameter* Get_Zst2_Parameter(void) { return &parameters; }

int Set_Zst2_Parameter(int mode, const double* shear, int* minimum_iterations) {
    const int b = minimum_iterations ? *minimum_iterations : 3;
    double c = shear ? *shear : 0.3;
    // With mode bit 1 the given shear value is limited to 0 .. 1 and squared: 0.5 gives shares of
    // 0.25 and 0.75. A minimum of 1 or 2 iterations is raised to 3, while 0 stays 0 and switches
    // the blending off.
    if (mode & 1) {
        c = std::clamp(c, 0.0, 1.0);
        parameters.shear2 = c * c;
        parameters.one_minus_shear2 = 1 - c * c;
        parameters.ramp = b == 1 || b == 2 ? 3 : b;
    } else {
        parameters.shear2 = 0.09;
        parameters.one_minus_shear2 = 0.91;
        parameters.ramp = 3;
    }
    // The caller's value is replaced by the ramp in use, so that its iteration count agrees with
    // the blending.
    if (minimum_iterations) *minimum_iterations = parameters.ramp;
    Set_Layer_Accumulator(Accumulate_Layer_BetonZug, 1);
    return 1;
}

// Switches the law settings of the current thread. A nonzero return tells the caller that the
// minimum is on and must be taken off again with 0 when the evaluation is done.
int Set_Zst2_Minimum_Stiffness(int on) {
    if (!on) {
        const double zero[2] = {0.0, 0.0};
        Set_Stoffgesetz_Settings(zero);
        return 0;
    }
    Set_Stoffgesetz_Settings(parameters.minimum_ratio);
    return Has_Zst2_Minimum_Stiffness();
}

int Has_Zst2_Minimum_Stiffness(void) {
    return parameters.minimum_ratio[0] > 1e-8 || parameters.minimum_ratio[1] > 1e-8;
}

// ==================================================================== material curves

double Zst2_Class_Strength(int k, double option) {
    static const double table[25] = {12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80,
                                     90, 100, 11.3, 15.0, 18.8, 22.5, 27.8, 30.0, 33.8, 37.5, 41.3, 45.0};
    // Class 5 is the first table entry, so class 10 gives 35 and class 20 gives 11.3. Lower
    // classes count as 12, and classes above 29 take the value handed in.
    if (k < 5) return 12.0;
    if (k <= 29) return table[k - 5];
    return option;
}

const Zst2_Kurven_Protokoll* Get_Zst2_Kurven_Protokoll(void) { return &protocol; }

// Turns the record of one check point into one concrete and up to max_steel steel curves; 0 on
// success. The curves are handed over as they are made, so after a failure the caller still has to
// free those already stored.
int Build_Zst2_Material_Curves(const Zst2_Kurven_Auftrag* in) {
    if (!in || !in->key || !in->concrete || !in->steel) return 1;
    NadEc2Params* annex = Get_NAD_EC2();
    // Unpack_Design_Codes reduces the check number in kind; from there on 7 uses the partial
    // factors chosen by the mode and 8 the service factors of the annex.
    int kind = in->check_kind, fa = 0, fb = 0, fc = 0, fd = 0;
    const int decoded = Unpack_Design_Codes(&kind, &fa, &fb, &fc, &fd);
    if ((kind != 7 && kind != 8) || !(decoded || fb || fd)) return 1;
    int32_t* I;
    float* F;
    if (!Zst2_Read_Node_Record(in->point, &I, &F) || I[0] != 3) return 1;
    // The record buffer is shared with every other read: the values needed are taken now.
    const Check_Number_Codes codes = Design_Code_Of_Check_Number(in->check_kind);
    const int b = codes.codeId, u = codes.catalogue;
    auto opt = [&](int n) { return Decode_Option_Value(I, b, n); };
    auto real = [&](int n) { return double(Decode_Option_Real(F, b, n)); };
    // The concrete-in-tension values (f_ct,R, E_ct,R and the two softening factors) lie at reals
    // 91 to 94 of the record in every layout: the Eurocode option table has no keys for them.
    auto tension_real = [&](int n) { return double(F[n]); };
    const int32_t* R = in->key;
    // Key words out of range fall back to a default: R[1] of 3 or more counts as 1, and for kind 8
    // R[2] of 2 or more counts as 0. Only w = 0 lets creep and shrinkage in.
    const int n = R[1] < 3 ? R[1] : 1;
    const int w = kind == 8 ? (R[2] < 2 ? R[2] : 0) : R[2];
    // Three parties must agree before concrete carries tension: the request, the key word R[4] and
    // word 70 of the record.
    const bool tension = in->tension != 0 && R[4] != 1 && I[70] != 0;
    const bool softening = I[72] != 0;
    const int linear = I[73];

    // Partial factors: persistent, accidental and fatigue pairs of the annex of the code family.
    double pc[3] = {1.5, 1.3, 1.5}, ps[3] = {1.15, 1.0, 1.15};
    // The tens digit picks the code family: 48 gives 4 for the general annex values, 97 gives 9
    // for the bridge values. With another digit, or without an annex, the preset factors stay.
    const int tens = (in->check_kind / 10) % 10;
    if (annex && (tens == 4 || tens == 9)) {
        const double* gc = tens == 4 ? annex->gamma_c : annex->gamma_c_bridge;
        const double* gs = tens == 4 ? annex->gamma_s : annex->gamma_s_bridge;
        // The annex arrays are ordered differently from pc and ps: their entries 0, 3 and 1 become
        // pairs 0, 1 and 2, the order in which the mode bits select them.
        pc[0] = gc[0], pc[1] = gc[3], pc[2] = gc[1];
        ps[0] = gs[0], ps[1] = gs[3], ps[2] = gs[1];
    }
    const double tensile_factor = annex ? (tens == 9 ? annex->alpha_ct_bridge : annex->alpha_ct) : 1.0;

    int32_t light = 0;
    const int k = Get_Unified_Concrete_Class(opt(27), u, &light);
    // A freely defined concrete has no class to tell whether it is lightweight, so its density
    // decides: below 2200 it is.
    if (k == Concrete_Free) light = real(27) < 2200;
    const int g = Get_Unified_Steel_Grade(opt(28), u);
    if (k < 0 || g < 0) return 1;

    Material_Set& set = section_record.set;
    // The record is initialised once and afterwards only reset to one concrete and two steels, so
    // the inputs of an earlier element have to be cleared by that reset.
    if (!section_record.made) {
        Init_Section_Record(&set);
        section_record.made = true;
    }
    if (Reset_Section_Materials(&set, 1, 2) != 0) return 1;
    set.newerCode = decoded, set.bridgeCode = fa, set.austrianCode = fc;
    set.en1992_1_1 = fb, set.en1992_2 = fd;
    if (annex && set.annex) Copy_NAD_EC2(set.annex, annex);
    Concrete_Material& c = set.concretes[0];
    c.classIndex = k;
    c.lightweight = light;
    c.density = light ? real(27) : 2200;
    // Creep and shrinkage need both w = 0 and a nonzero option 80; otherwise they are written as
    // zero, and the divisions by 1 + creep below do not take place.
    const bool creep = w == 0 && opt(80) != 0;
    c.creepCoefficient = creep ? real(111) : 0.0;
    c.shrinkageStrain = creep ? real(112) : 0.0;
    for (int i = 0; i < 2; ++i) set.steels[i].classIndex = g;
    set.situationKind = 2;

    double gamma_c = 1.0, gamma_s = 1.0;
    protocol = Zst2_Kurven_Protokoll{b, u, 0.0, 0.0, 0.0};
    if (kind == 7) {
        // Bit 0x200000 is tested first, so it wins if both bits are set. Without either bit the
        // persistent pair is used.
        const int pair = in->mode & 0x200000 ? 2 : in->mode & 0x100000 ? 1 : 0;
        gamma_c = pc[pair], gamma_s = ps[pair];
        const double base = Zst2_Class_Strength(k, real(36));
        // The protocol is taken before Get_Partial_Safety_Factors may alter the factors, so it
        // shows the values as chosen from the annex.
        protocol = Zst2_Kurven_Protokoll{b, u, base, gamma_c, gamma_s};
        Get_Partial_Safety_Factors(b, base, 2, &gamma_c, &gamma_s, set.annex);
    } else {
        if (annex) gamma_c = annex->gamma_c_sls, gamma_s = annex->gamma_s_sls;
        protocol = Zst2_Kurven_Protokoll{b, u, 0.0, gamma_c, gamma_s};
        c.alphaInput = 1.0;
    }
    // Classes above 29 lie beyond the strength table, so the strengths and strains come from the
    // record. The second value is a product: real 37 is a factor on the strength in real 36.
    if (k > 29) {
        const double v[7] = {real(36), real(36) * real(37), real(38), real(39), real(40), real(56), real(116)};
        Set_Free_Material_Values(&set, 0, 0, v);
    }
    for (int i = 0; i < 2; ++i)
        if (g > 12) {
            const double v[7] = {real(41), real(42), real(43), real(43), real(44), real(44), 0.0};
            Set_Free_Material_Values(&set, 1, i, v);
        }
    if (Setup_Material_Set(&set, 0) != 0) return 1;
    if (kind == 8) c.alpha_cc = 1.0;
    set.analysisLawKind = n;
    if (!Set_Analysis_Materials(&set, gamma_c, gamma_s, 0)) return 1;
    // Armed only after the switch has succeeded. Every return below this line, including the
    // failures, then puts the shared record back.
    Switch_Guard guard{&set};
    if (n == 1 && k == Concrete_Free) {
        c.eps_c2 = Get_Nonlinear_Law_Strains(b, Concrete_Free, c.fck, c.density, &c.eps_cu);
        // The curve parameter is worked out from the strain without creep, so it must come before
        // the stretching. Creep then scales both strains alike: a coefficient of 2 makes them
        // three times as large.
        c.n = Get_Concrete_Law_K(b, c.fcm, c.Ecm, c.eps_c2);
        if (c.creepCoefficient > 0.001) {
            c.eps_c2 *= 1 + c.creepCoefficient;
            c.eps_cu *= 1 + c.creepCoefficient;
        }
    }
    if (set.concreteCount != 1 || set.steelCount < 1) return 1;
    const int steels = std::min(set.steelCount, in->max_steel);

    Spannungsdehnungslinie* line = New_Concrete_Law(decoded, k, c.fcd, c.eps_c2, c.eps_cu, c.offsetStrain, c.n,
                                                    c.lineCreepCoefficient, c.lineShrinkageStrain, 0);
    if (!line) return 1;
    // Handed over at once, so a later failure leaves the curve with the caller and does not lose
    // it.
    in->concrete[0] = line;
    double* p = line->block;
    if (tension) {
        // A strength below 1e-6 counts as none. The factor 1000 brings the record's value to the
        // unit of the curve, and the annex factor for tension is applied on top.
        double fct = tension_real(91) < 1e-6 ? 0.0 : 1000 * tension_real(91);
        fct *= tensile_factor;
        double Ec = 1000 * (tension_real(92) > 1e-6 ? tension_real(92) : c.Ecm);
        double s1 = 0, s2 = 0;
        if (softening) {
            // Softening factors under 0.001 are treated as zero. The changed type keeps 1 in its
            // low bits, so Update_Zst2_Bewehrung still finds the law.
            s1 = tension_real(93) < 0.001 ? 0.0 : tension_real(93);
            s2 = tension_real(94) < 0.001 ? 0.0 : tension_real(94);
            line->typ = 0x8000001;
        }
        if (c.creepCoefficient > 0) {
            Ec /= 1 + c.creepCoefficient; // effective modulus, EN 1992-1-1 (7.20)
            s1 /= 1 + c.creepCoefficient;
        }
        if (softening) Set_Section_Kernel_Point(p, s1, s2);
        p[LP_BETA_Z] = fct;
        // Strain at the tensile strength in per mille: 2900 with a modulus of 33000000 gives
        // 0.088. With creep the modulus is already reduced, so the strain grows accordingly.
        p[LP_EPS_Z] = Ec > 0 ? fct * 1000 / Ec : 0.0;
    }
    // Shrinkage enters as an initial strain of opposite sign, whether or not the concrete carries
    // tension.
    p[LP_EPS_V] = -c.shrinkageStrain;
    int made = 0;
    for (int i = 0; i < steels; ++i) {
        Spannungsdehnungslinie* s = Member_Steel_Law(&set, i, 0);
        if (!s) return 1;
        in->steel[i] = s;
        made = i + 1;
    }
    if (linear) {
        // A straight line is described by equal strengths reached at strains of 1000 per mille,
        // that is at strain 1, so the strength value equals the modulus. This overwrites the
        // tension values set above and so has to come last.
        auto elastic = [](double* v, double first) {
            v[LP_BETA_D] = v[LP_BETA_Z] = first;
            v[LP_EPS_D] = v[LP_EPS_U] = -1000;
            v[LP_EPS_Z] = 1000;
            v[LP_EXPONENT] = 1.0;
            v[LP_STEIGUNG] = 0;
        };
        if (p[LP_EPS_D] != 0) elastic(p, c.Ecm * 1000);
        for (int i = 0; i < made; ++i) {
            double* v = in->steel[i]->block;
            // The steel modulus is recovered from its own curve: 435000 at -2.175 per mille gives
            // 200000000. A zero strain would make the division impossible, and such a curve stays
            // as it is.
            if (v[LP_EPS_D] != 0) elastic(v, std::fabs(v[LP_BETA_D] * 1000 / v[LP_EPS_D]));
        }
    }
    if (in->steel_count) *in->steel_count = made;
    if (in->linear_flag) *in->linear_flag = linear;
    return 0;
}

// ==================================================================== plate point response

void Inv_BTN_Flaeche_Scheibe(const Flaeche_Schnittgroessen* r, double* out) {
    // Only the upper triangle of the membrane block is read, so the tangent is taken as symmetric.
    // The inverse is formed from cofactors and written along the rows of the upper triangle.
    const double a = T(r, 0, 0), b = T(r, 1, 1), c = T(r, 2, 2), d = T(r, 1, 2), f = T(r, 0, 1), g = T(r, 0, 2);
    const double c00 = b * c - d * d, c01 = g * d - f * c, c02 = f * d - b * g;
    const double det = a * c00 + f * c01 + g * c02;
    // A singular membrane block gives an all-zero inverse instead of a division by zero; the
    // condensation that uses it then leaves the bending block unchanged.
    if (det == 0) {
        std::fill(out, out + 6, 0.0);
        return;
    }
    out[0] = c00 / det, out[1] = c01 / det, out[2] = c02 / det;
    out[3] = (a * c - g * g) / det, out[4] = (f * g - a * d) / det, out[5] = (a * b - f * f) / det;
}

// Evaluates the section at strains whose membrane part is already solved and condenses the
// membrane strains out of the tangent. The forces in r stay those of the section at e; only the
// matrix is replaced.
int Calc_BTN_Flaeche_Schnittgroessen_Platte_0(Flaeche* f, const double* e, Flaeche_Schnittgroessen* r,
                                              Extremwerte* status, double* e_out) {
    int result = 0;
    if (Calc_Flaeche_Tangente_Extrema(f, e, 1.0, r, status)) {
        double p[6], A[3][3];
        Inv_BTN_Flaeche_Scheibe(r, p);
        Symmetric_From_Packed(p, A);
        // Bending block for zero membrane force: D - C A^-1 B (C = B^T for a symmetric tangent).
        double AB[3][3], D[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                AB[i][j] = 0;
                for (int l = 0; l < 3; ++l) AB[i][j] += A[i][l] * T(r, l, 3 + j);
            }
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                D[i][j] = T(r, 3 + i, 3 + j);
                for (int l = 0; l < 3; ++l) D[i][j] -= T(r, 3 + i, l) * AB[l][j];
            }
        // The whole tangent is cleared first, so the membrane and coupling blocks read as zero
        // afterwards. Only rows and columns 3 to 5 are filled, starting at index 21.
        std::fill(r->k, r->k + 36, 0.0);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r->k[6 * (3 + i) + 3 + j] = D[i][j];
        result = 1;
    }
    // The strains are handed back even when the evaluation failed. The pointer test avoids copying
    // a block onto itself.
    if (e_out && e_out != e) std::memcpy(e_out, e, 6 * sizeof(double));
    return result;
}

void Set_Zst2_Membrane_Solver(int on) { membrane_solver = on != 0; }

// For structure 1 it looks for the membrane strains at which the membrane forces vanish under the
// given curvatures, as a plate carries none. Other structures are evaluated directly at the given
// strains.
int Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(Flaeche* f, const double* e, const double* start,
                                                       Flaeche_Schnittgroessen* r, int structure,
                                                       double* e_out, Extremwerte* status, int sw) {
    Extremwerte local{};
    Extremwerte* ls = status ? &local : nullptr;
    // This call also sets the thread's law settings to zero when sw is 0. Callers that need their
    // settings afterwards must save and restore them, as State_Stiffness does.
    const int minimum = Set_Zst2_Minimum_Stiffness(sw);
    double given[6];
    // Working on a copy lets e_out share storage with e.
    std::memcpy(given, e, sizeof given);
    int result = 0;
    if (structure != 1) {
        result = Calc_Flaeche_Tangente_Extrema(f, given, 1.0, r, ls);
        if (e_out) std::memcpy(e_out, given, sizeof given);
    } else if (f && Calc_Flaeche_Tangente_Extrema(f, given, 1.0, r, ls)) {
        const double tF = parameters.force_tolerance;
        double w[6];
        std::memcpy(w, given, sizeof w);
        // Only the three membrane strains are taken from the start values, usually those of the
        // last step; the curvatures remain the given ones.
        if (start) std::memcpy(w, start, 3 * sizeof(double));
        Strain_Solver_Options options{tF, 50};
        Strain_Solver_Result solved{};
        std::memcpy(solved.strain, w, sizeof w);
        // If the membrane forces are already within the tolerance, the given strains are the
        // answer and no search is made. Both sides are squares, which saves the root.
        if (r->f[0] * r->f[0] + r->f[1] * r->f[1] + r->f[2] * r->f[2] <= tF * tF) {
            if (e_out) std::memcpy(e_out, given, sizeof given);
            result = 1;
        } else if (membrane_solver &&
                   Solve_Membrane_Strains_Retry(f, given, 1.0, &options, &solved, STRAIN_SOLVE_START_GIVEN)) {
            result = Calc_BTN_Flaeche_Schnittgroessen_Platte_0(f, solved.strain, r, ls, e_out);
        } else {
            Darize_Note("Aufruf _Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0: tol = %e, maxit = %d\n",
                        solved.residual_norm, solved.iterations);
            const double tol2 = parameters.strain_tolerance * parameters.strain_tolerance;
            Flaeche_Schnittgroessen C{};
            const double zero[6] = {};
            bool ok = Calc_Flaeche_Tangente(f, zero, 1.0, &C) != 0;
            // A ten-thousandth of the response at zero strain is added to each evaluation. It
            // keeps some membrane stiffness in the matrix when the cracked section itself has next
            // to none.
            for (double& v : C.f) v *= 1e-4;
            for (double& v : C.k) v *= 1e-4;
            // One Newton correction of the membrane strains in w. E returns the squared length of
            // the correction and is compared with the squared tolerance; false means the section
            // could not be evaluated.
            auto correct = [&](double& E) {
                Flaeche_Schnittgroessen R{};
                if (!Calc_Flaeche_Tangente(f, w, 1.0, &R)) return false;
                Add_Response(&C, &R);
                double d[3];
                Membrane_Correction(&R, d);
                for (int i = 0; i < 3; ++i) w[i] -= d[i];
                E = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
                return true;
            };
            double E = 0;
            bool converged = false;
            int s = 2;
            // Each pass tries 20 corrections. If they do not converge, the strains reached are
            // rebuilt from zero in s equal steps with one correction after each; s is 4, 8, 16 and
            // then 32. Since corrections touch only the membrane part, the curvatures arrive at
            // their given values again.
            for (int pass = 0; pass < 4 && ok && !converged; ++pass) {
                for (int it = 0; it < 20 && ok; ++it) {
                    ok = correct(E);
                    if (ok && E <= tol2) {
                        converged = true;
                        break;
                    }
                }
                if (converged || !ok) break;
                s *= 2;
                double step[6];
                for (int i = 0; i < 6; ++i) step[i] = w[i] / s, w[i] = 0;
                for (int i = 0; i < s && ok; ++i) {
                    Add_Vector6(w, step, w);
                    ok = correct(E);
                }
            }
            // The strains are used even if the last ramp ended without meeting the tolerance; a
            // squared correction above 1 is then reported in the notes.
            if (ok) {
                result = Calc_BTN_Flaeche_Schnittgroessen_Platte_0(f, w, r, ls, e_out);
                if (E > 1.0) Darize_Note("_Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0: t2 = %e\n", E);
            }
        }
    }
    // Extremes are collected locally and merged only on success, so a failed point cannot raise
    // the caller's maxima.
    if (status && result) Merge_Extremwerte(&local, status);
    if (minimum) Set_Zst2_Minimum_Stiffness(0);
    return result;
}

// ==================================================================== start and step

int Start_Zst2_Element(Zst2_Element* s, uint32_t) {
    // Puts a state back to the start of a load case: no displacements, no strains, no stored
    // matrix and a fresh strain status. The section itself and its reinforcement are kept.
    if (!s || !s->state) return 1;
    Zst2_Querschnittszustand* q = s->state;
    q->cached_valid = 0;
    std::fill(q->u.begin(), q->u.end(), 0.0);
    std::fill(q->strain, q->strain + 6, 0.0);
    if (q->entries < 1 || !q->entry.status) return 0;
    return Reset_BTN_Flaeche_Dehnung_Status(q->entry.status, 1.0) ? 0 : 1;
}

// Strains at the element mean. The result is zeroed first, so a failure leaves zeros; of the eight
// values delivered only the first six are strains used here.
int Get_Zst2_Element_Dehnungen(Zst2_Element* s, const double* u, double* e) {
    std::fill(e, e + 6, 0.0);
    if (!s || !s->data || !s->kind || s->kind->nodes <= 0) return 0;
    double X[8], out[8];
    for (int j = 0; j < 4; ++j) X[2 * j] = s->data->xy[j][0], X[2 * j + 1] = s->data->xy[j][1];
    int status = 0;
    ELEMENT_MEAN_STRAINS(&s->type, X, s->data->axes, u, &status, out, &s->kind->structure);
    std::copy(out, out + 6, e);
    return status == 0;
}

Zst2_Step_Maxima* Get_Zst2_Step_Maxima(void) { return &maxima; }

void XZST2_STEP_RESET(void) { maxima = Zst2_Step_Maxima{}; }

void XZST2_STEP_MAXIMA(double* utilisation, double* ratio) {
    double v = 0;
    // The flag bits tell which of the two utilisations was ever recorded. An unset one is left
    // out, as its value has no meaning.
    if (maxima.merged.flags & 1) v = std::max(v, maxima.merged.v[EXT_EPS_UTIL]);
    if (maxima.merged.flags & 2) v = std::max(v, maxima.merged.v[EXT_EPS_UTIL + 1]);
    *utilisation = v;
    *ratio = maxima.count > 0 && maxima.ratio > 0 ? maxima.ratio : 0.0;
}

void Zst2_Step_Deflection(double* deflection, double* limit) {
    const bool any = maxima.count > 0 && maxima.ratio > 0;
    *deflection = any ? maxima.deflection : 0.0;
    *limit = any ? maxima.limit : 0.0;
}

// A share is merged only when marked valid, which happens after the last possible failure, so the
// status can be returned after the merge without further tests.
int Step_Zst2_Element(Zst2_Element* s, const double* u, uint32_t) {
    Zst2_Step_Share share{};
    const int status = Step_Zst2_Element_Share(s, u, &share);
    Merge_Zst2_Step_Share(&share);
    return status;
}

void Merge_Zst2_Step_Share(const Zst2_Step_Share* share) {
    if (!share->valid) return;
    // The first valid share after a reset clears the maxima, and the later ones add to them.
    // XZST2_STEP_RESET must therefore run between steps, or the old maxima carry on.
    if (!maxima.cleared) {
        maxima = Zst2_Step_Maxima{};
        maxima.cleared = 1;
    }
    if (share->has_ratio) {
        // The first ratio is taken even if it is 0. Later ones must be strictly larger, so among
        // equal ratios the element merged first supplies the deflection and the limit.
        if (maxima.count == 0 || share->ratio > maxima.ratio) {
            maxima.ratio = share->ratio;
            maxima.deflection = share->deflection;
            maxima.limit = share->limit;
        }
        ++maxima.count;
    }
    if (share->local.flags) Merge_Extremwerte(&share->local, &maxima.merged);
}

int Zst2_Step_States(Zst2_Element* const* table, const double* const* u, int count, int* status) {
    double settings[2];
    // Law settings belong to a thread, so each task starts with the caller's. They are restored
    // afterwards because the calling thread may have run tasks itself.
    Get_Stoffgesetz_Settings(settings);
    std::vector<std::string> notes(size_t(std::max(0, count)));
    std::vector<Zst2_Step_Share> shares(size_t(std::max(0, count)));
    Block_Solver_For_Each(count, [&](int i) {
        Set_Stoffgesetz_Settings(settings);
        std::string* before = Set_Darize_Notes(&notes[size_t(i)]);
        shares[size_t(i)] = Zst2_Step_Share{};
        status[i] = Step_Zst2_Element_Share(table[i], u[i], &shares[size_t(i)]);
        Set_Darize_Notes(before);
    });
    Set_Stoffgesetz_Settings(settings);
    // Notes and shares are joined in table order, so text and ties do not depend on thread timing.
    // The return value is the index of the first failing element, whose share and successors are
    // not merged, or count if none failed.
    for (int i = 0; i < count; ++i) {
        if (!notes[size_t(i)].empty()) std::fputs(notes[size_t(i)].c_str(), stdout);
        if (status[i] != 0) return i;
        Merge_Zst2_Step_Share(&shares[size_t(i)]);
    }
    return count;
}

int Step_Zst2_Element_Share(Zst2_Element* s, const double* u, Zst2_Step_Share* share) {
    *share = Zst2_Step_Share{};
    if (!s || !s->state) return 1;
    Zst2_Querschnittszustand* q = s->state;
    q->cached_valid = 0;
    if (!s->kind || q->u.empty()) return 0;
    double previous[6];
    // The old strains are needed as start values while q->strain is being overwritten with the new
    // ones.
    std::memcpy(previous, q->strain, sizeof previous);
    Extremwerte local{};
    // These displacements become the point about which State_Stiffness forms the matrix and the
    // forces, so they are stored along with the strains of the same step.
    std::copy(u, u + q->u.size(), q->u.begin());
    Flaeche_Schnittgroessen response{};
    if (s->kind->structure == 1) {
        double e[6];
        if (!Get_Zst2_Element_Dehnungen(s, u, e)) return 1;
        if (!Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(q->entry.section, e, previous, &response, 1,
                                                                q->strain, &local, 0))
            return 1;
    } else {
        if (!Get_Zst2_Element_Dehnungen(s, u, q->strain)) return 1;
        Extremwerte fresh{};
        if (!q->entry.section || !Calc_Flaeche_Tangente_Extrema(q->entry.section, q->strain, 1.0, &response, &fresh))
            return 1;
        Merge_Extremwerte(&fresh, &local);
    }
    // Set only after the section has been evaluated; the earlier returns leave the share invalid
    // and thus without effect on the maxima.
    share->valid = 1;
    const double g = q->reinforcement.deflection_limit;
    const int n = s->kind->nodes;
    if (g > 1e-6 && n > 0 && s->kind->dofs > 0) {
        double local_values[12];
        const int two = 2;
        LOCAL_FREEDOMS_FROM_NODES(&n, u, &two, s->data->axes, local_values);
        double l = 0;
        // Each corner has three plate freedoms with the deflection first, hence the stride of 3.
        for (int j = 0; j < n; ++j) l = std::max(l, std::fabs(local_values[3 * j]));
        share->has_ratio = 1;
        // The factor 1000 brings the deflection to the unit of the limit: 0.012 against a limit of
        // 20 is 12 of 20, a ratio of 0.6.
        share->ratio = 1000 * l / g;
        share->deflection = 1000 * l;
        share->limit = g;
    }
    share->local = local;
    return 0;
}

// ==================================================================== stiffness and forces

namespace {

// While no query is set, Blending uses the pure section tangent, and the stored matrices count as
// those of iteration 0.
int (*iteration_query)(void) = nullptr;

constexpr int MAXN = 4;          // corners of a surface element
constexpr int MAXL = 6 * MAXN;   // element freedoms
constexpr int MAXFUN = 12;       // functions of a rotation field

// What an element needs of its geometry and its two fields. With the formulation word 1 the
// in-plane field is the quadratic one of the corner translations and rotations about the normal
// (the field functions of the rotation field), else the linear one of the corner translations.
struct Element_Fields {
    int nodes = 0, plate_type = 0, nf = 0, shear_deformable = 0, word = 0;
    double X[8] = {};
    // Filled column by column with 2 * nf rows, not with the full 2 * MAXFUN, so an index must use
    // the nf of the element at hand.
    double rotation[2 * MAXFUN * 3 * MAXN] = {}; // field parameters from the plate freedoms
    double inplane[2 * MAXFUN * 3 * MAXN] = {};  // field values from a, b, drilling (word 1)
    double plate[3 * MAXN] = {};                  // w, th_x, th_y per corner (element axes)
    double membrane[3 * MAXN] = {};               // a, b, drilling per corner (element axes)
    // In-plane freedoms per corner of the strain operator: a, b (word 0) or a, b, drilling.
    int per_corner() const { return word ? 3 : 2; }
};

// The formulation word of the run: 1 when the general data chose the constant-strain membranes.
int Formulation_Word() {
    int count = 0;
    CST_COUNT(&count);
    return count == 1 ? 1 : 0;
}

// The element's corner count, plate type and its local freedoms of u; false for a state the
// kernel cannot evaluate. With the formulation word 1 the plate type is the discrete-Kirchhoff
// triangle or quadrilateral of quadratic rotation fields (3, 4) and the in-plane field that of
// the shapes with the same functions (7, 8).
bool Fields_Of(const Zst2_Element* s, const double* u, Element_Fields& f) {
    const int a = s->type;
    // The type indexes the kind tables, so the range has to be tested before the first lookup.
    if (a < 1 || a > 5) return false;
    const int shape = SHELL_KINDS[a - 1][0];
    f.nodes = ELEMENT_SHAPES[shape - 1][0];
    f.word = Formulation_Word();
    f.plate_type = f.word ? (f.nodes == 3 ? 3 : 4) : SHELL_KINDS[a - 1][1];
    if (f.nodes > MAXN || f.nodes != s->kind->nodes || s->kind->dofs != 6 * f.nodes) return false;
    f.shear_deformable = ELEMENT_TYPES[f.plate_type - 1][2] == 2;
    for (int j = 0; j < 4; ++j) f.X[2 * j] = s->data->xy[j][0], f.X[2 * j + 1] = s->data->xy[j][1];
    if (PLATE_ROTATION_OPERATOR(&f.plate_type, f.X, f.rotation, &f.nf) != 0 || f.nf > MAXFUN) return false;
    if (f.word) {
        const int field_shape = f.nodes == 3 ? 7 : 8, kind = 13;
        int st = 0;
        FIELD_MATRIX(&field_shape, f.X, &kind, &st, f.inplane);
        // The in-plane and the rotation field share the same function derivatives in
        // Point_Operators, so their counts must agree: 6 for a triangle and 8 for a quadrilateral.
        if (st != 0 || 2 * f.nodes != f.nf) return false;
    }
    const int two = 2, four = 4;
    LOCAL_FREEDOMS_FROM_NODES(&f.nodes, u, &two, s->data->axes, f.plate);
    LOCAL_FREEDOMS_FROM_NODES(&f.nodes, u, &four, s->data->axes, f.membrane);
    return true;
}

// Strain operators at point p of rule r: Bm (3 x 2n, in-plane translations a, b per corner, or
// 3 x 3n with the rotations about the normal, a, b, drilling) and Bk (3 x 3n, plate freedoms),
// both row by row in unit strains and curvatures (engineering shear and twist), and det J.
bool Point_Operators(const Element_Fields& f, const RuleInfo& r, int p, double Bm[3][3 * MAXN],
                     double Bk[3][3 * MAXN], double* det) {
    const int dim = 2, n = f.nodes, nf = f.nf;
    // The rule's tabulated functions must match the element's corner and field counts, otherwise
    // the tables would be read with the wrong stride.
    if (r.ngeo != n || r.nsecond != nf) return false;
    double Dg[2 * MAXN], Db[2 * MAXFUN], d2;
    int st = 0;
    JACOBI_MATRIX(f.X, &dim, &n, &n, r.geo + 2 * r.ngeo * p, r.geo + 2 * r.ngeo * p, &st, Dg, &d2);
    if (st) return false;
    JACOBI_MATRIX(f.X, &dim, &n, &nf, r.geo + 2 * r.ngeo * p, r.sec + 2 * r.nsecond * p, &st, Db, det);
    if (st) return false;
    for (int i = 0; i < 3; ++i) {
        std::fill(Bm[i], Bm[i] + 3 * MAXN, 0.0);
        std::fill(Bk[i], Bk[i] + 3 * MAXN, 0.0);
    }
    const int rows = 2 * nf;
    if (f.word) {
        // The quadratic in-plane field: its functions' derivatives times the field values.
        for (int c = 0; c < 3 * n; ++c)
            for (int a = 0; a < nf; ++a) {
                // Entry 2a of a column is the first in-plane component of function a and entry 2a
                // + 1 the second. The third row adds both cross derivatives, which gives the
                // engineering shear.
                const double u = f.inplane[2 * a + rows * c], v = f.inplane[2 * a + 1 + rows * c];
                Bm[0][c] += Db[2 * a] * u;
                Bm[1][c] += Db[2 * a + 1] * v;
                Bm[2][c] += Db[2 * a + 1] * u + Db[2 * a] * v;
            }
    } else {
        for (int j = 0; j < n; ++j) {
            Bm[0][2 * j] = Dg[2 * j];
            Bm[1][2 * j + 1] = Dg[2 * j + 1];
            Bm[2][2 * j] = Dg[2 * j + 1], Bm[2][2 * j + 1] = Dg[2 * j];
        }
    }
    // The curvatures are minus the derivatives of the rotation field (the plate's sign).
    for (int c = 0; c < 3 * n; ++c)
        for (int a = 0; a < nf; ++a) {
            const double bx = f.rotation[2 * a + rows * c], by = f.rotation[2 * a + 1 + rows * c];
            Bk[0][c] -= Db[2 * a] * bx;
            Bk[1][c] -= Db[2 * a + 1] * by;
            Bk[2][c] -= Db[2 * a + 1] * bx + Db[2 * a] * by;
        }
    return true;
}

// The six strains (per mille) of the fields at the point.
void Point_Strains(const Element_Fields& f, const double Bm[3][3 * MAXN], const double Bk[3][3 * MAXN],
                   double* e) {
    // The operator has 2 or 3 columns per corner, but f.membrane always holds 3 values, so the two
    // strides differ. Without the formulation word the drilling value is passed over.
    const int m_per = f.per_corner();
    for (int i = 0; i < 3; ++i) {
        double m = 0, k = 0;
        for (int j = 0; j < f.nodes; ++j)
            for (int c = 0; c < m_per; ++c) m += Bm[i][m_per * j + c] * f.membrane[3 * j + c];
        for (int c = 0; c < 3 * f.nodes; ++c) k += Bk[i][c] * f.plate[c];
        e[i] = 1000 * m, e[3 + i] = 1000 * k;
    }
}

// The linear blending of the iteration: alpha the share of the elastic plate, beta that of the
// section tangent.
void Blending(double& alpha, double& beta) {
    const Zst2_Parameter& p = parameters;
    const int N = p.ramp;
    const double c2 = p.shear2;
    const int it = iteration_query ? iteration_query() : 0;
    // Example with a ramp of 3 and a share of 0.09: iteration 1 gives alpha 0.09 and beta 0.91,
    // iteration 2 gives 0.045 and 0.955, and from iteration 3 on only the section tangent is left.
    if (N == 0 || !iteration_query || it > N) {
        alpha = 0, beta = 1;
    } else if (it > 0 && N > 1) {
        const double rho = double(it - 1) / (N - 1);
        alpha = c2 * (1 - rho), beta = 1 - c2 * (1 - rho);
    } else {
        alpha = c2, beta = 1 - c2;
    }
}

// Transformation of the local freedoms of corner j (a, b, drilling, w, th_x, th_y) from the six
// global freedoms of the node: the rows of LOCAL_FREEDOMS_FROM_NODES kinds 4 and 2.
void Node_Transform(const double* E, double T[6][6]) {
    for (int i = 0; i < 6; ++i) std::fill(T[i], T[i] + 6, 0.0);
    for (int k = 0; k < 3; ++k) {
        // E holds the three element axes one after another. The plate rotations are not plain
        // projections: th_x is minus the rotation about the second axis, and th_y the rotation
        // about the first.
        T[0][k] = E[k], T[1][k] = E[3 + k], T[2][3 + k] = E[6 + k];
        T[3][k] = E[6 + k], T[4][3 + k] = -E[3 + k], T[5][3 + k] = E[k];
    }
}

} // namespace

void FIELD_MATRIX(const int* shape, const double* X, const int* kind, int* status, double* T) {
    *status = 0;
    // Status 1 means an unknown shape and 3 a kind the shape does not offer; T is left untouched
    // in both cases.
    if (*shape < 1 || *shape > 8) {
        *status = 1;
        return;
    }
    const int nc = *shape % 2 ? 3 : 4; // corners of the odd (triangle) and even shapes
    // The shapes whose functions are those of the corners and edge middles.
    const bool middles = *shape == 3 || *shape == 4 || *shape == 7 || *shape == 8;
    if (*kind == 1) {
        const int rows = 2 * nc;
        std::fill(T, T + rows * rows, 0.0);
        for (int r = 0; r < rows; ++r) T[r + rows * r] = 1;
        return;
    }
    if (*kind != 13 || !middles) {
        *status = 3;
        return;
    }
    // Corner k: (a, b) of the corner; the middle of edge k (corner i = k to j = k + 1): the mean
    // of its ends plus the normal bulge of the edge that the difference of the end rotations
    // gives, a = (a_i + a_j) / 2 + dy (t_j - t_i) / 8, b = (b_i + b_j) / 2 - dx (t_j - t_i) / 8.
    const int rows = 4 * nc, cols = 3 * nc;
    // T is stored by columns, 12 by 9 for triangles and 16 by 12 for quadrilaterals. Corner k and
    // the middle of the edge after it take four successive rows.
    std::fill(T, T + rows * cols, 0.0);
    auto at = [&](int row, int col) -> double& { return T[row + rows * col]; };
    for (int k = 0; k < nc; ++k) {
        const int i = k, j = (k + 1) % nc;
        const double dx = X[2 * j] - X[2 * i], dy = X[2 * j + 1] - X[2 * i + 1];
        at(4 * k, 3 * i) = 1;
        at(4 * k + 1, 3 * i + 1) = 1;
        at(4 * k + 2, 3 * i) = at(4 * k + 2, 3 * j) = 0.5;
        at(4 * k + 2, 3 * i + 2) = -dy / 8, at(4 * k + 2, 3 * j + 2) = dy / 8;
        at(4 * k + 3, 3 * i + 1) = at(4 * k + 3, 3 * j + 1) = 0.5;
        // Example: for an edge from (0, 0) to (2, 0) the middle's b gets 0.25 times the first
        // rotation minus 0.25 times the second, so equal rotations produce no bulge.
        at(4 * k + 3, 3 * i + 2) = dx / 8, at(4 * k + 3, 3 * j + 2) = -dx / 8;
    }
}

void Set_Zst2_Iteration_Query(int (*query)(void)) { iteration_query = query; }

int Zst2_Point_Material(const Flaeche_Schnittgroessen* r, double alpha, double beta, double E, double nu,
                        double t, double* M) {
    // The section tangent refers to strains in per mille, while the element operators give unit
    // strains, hence the factor 1000.
    auto T = [&](int i, int j) { return 1000 * r->k[6 * i + j]; };
    static const int pos[6][2] = {{0, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 2}};
    for (int k = 0; k < 6; ++k) {
        const int i = pos[k][0], j = pos[k][1];
        M[k] = T(i, j);
        M[6 + k] = T(i, 3 + j);
        M[12 + k] = T(3 + i, 3 + j);
    }
    // Mixes in the elastic plate: with E = 3e7, nu = 0.2 and t = 0.3, C is 9375000 and D is
    // 70312.5. Only the four entries that are nonzero in an isotropic plate are blended; the
    // coupling block stays that of the section.
    if (alpha > 0) {
        const double C = E * t / (1 - nu * nu), D = E * t * t * t / (12 * (1 - nu * nu));
        const int at[4] = {0, 1, 2, 5};
        const double f[4] = {1, nu, 1, (1 - nu) / 2};
        for (int k = 0; k < 4; ++k) {
            M[at[k]] = beta * M[at[k]] + alpha * C * f[k];
            M[12 + at[k]] = beta * M[12 + at[k]] + alpha * D * f[k];
        }
    }
    return 0;
}

namespace {

// A block of the point material table: (0,0), (0,1), (1,1), (0,2), (1,2), (2,2).
void Unpack3(const double* p, double A[3][3]) {
    A[0][0] = p[0], A[0][1] = A[1][0] = p[1], A[1][1] = p[2];
    A[0][2] = A[2][0] = p[3], A[1][2] = A[2][1] = p[4], A[2][2] = p[5];
}

// Builds the element matrix (packed, 6n freedoms) and the internal force vector in the element
// freedoms from the local matrix Kl and vector rl (order a, b, drilling, w, th_x, th_y per
// corner).
void To_Element_Freedoms(const double* E, int n, const double Kl[MAXL][MAXL], const double* rl, double* K,
                         double* r) {
    double T[6][6];
    Node_Transform(E, T);
    const int N = 6 * n;
    // G = T^T Kl T with the block-diagonal T.
    static thread_local double H[MAXL][MAXL];
    for (int i = 0; i < N; ++i)
        for (int c = 0; c < N; ++c) {
            double s = 0;
            const int b = c / 6, cc = c % 6;
            for (int k = 0; k < 6; ++k) s += Kl[i][6 * b + k] * T[k][cc];
            H[i][c] = s;
        }
    for (int c = 0; c < N; ++c)
        for (int i = 0; i <= c; ++i) {
            double s = 0;
            const int b = i / 6, ii = i % 6;
            for (int k = 0; k < 6; ++k) s += T[k][ii] * H[6 * b + k][c];
            // Only the upper triangle is formed, packed by columns: row 1 of column 2 goes to
            // index 4.
            K[c * (c + 1) / 2 + i] = s;
        }
    for (int i = 0; i < N; ++i) {
        double s = 0;
        const int b = i / 6, ii = i % 6;
        for (int k = 0; k < 6; ++k) s += T[k][ii] * rl[6 * b + k];
        r[i] = s;
    }
}

} // namespace

int Calc_Zst2_Element_Steifigkeit_Linear(Zst2_Element* s, double* K, const double* u, double* r) {
    if (!s || !s->data || !s->kind) return 0;
    double X[8];
    for (int j = 0; j < 4; ++j) X[2 * j] = s->data->xy[j][0], X[2 * j + 1] = s->data->xy[j][1];
    const double mat[3] = {s->data->E, s->data->nu, s->data->t};
    const int structure = s->kind->structure;
    // The structure chooses which stiffness parts SHELL_STIFFNESS_II forms; the forces are then
    // simply this matrix times u.
    const int mode = structure == 1 ? 1 : structure == 3 ? 3 : 0, sw = structure == 5 ? 2 : 0;
    int status = 0;
    SHELL_STIFFNESS_II(&s->type, X, s->data->axes, mat, &status, K, &mode, &sw);
    if (status != 0) return status;
    const int n = s->kind->dofs, set = 0;
    SYM_PACKED_MAT_VEC(K, u, r, &n, &set);
    return 0;
}

namespace {

// The element matrix and internal forces of the state at its own displacements (those of its
// last step): the tangent of the section at the strains of that step, blended, and its forces.
int State_Stiffness(Zst2_Element* s, double* K, double* r) {
    // Integrates the section response over the element at the displacements of the last step, not
    // at those of the caller. Calc_Zst2_Element_Steifigkeit later corrects the forces for the
    // difference.
    Zst2_Querschnittszustand* q = s->state;
    Element_Fields f;
    if (!Fields_Of(s, q->u.data(), f)) return 1;
    const int n = f.nodes, structure = s->kind->structure;
    const bool membrane = structure != 1, bending = structure != 3;
    double alpha, beta;
    Blending(alpha, beta);
    // The point evaluation below changes the law settings, so they are saved here and restored
    // after the loop, also when a point fails.
    double saved[2];
    Get_Stoffgesetz_Settings(saved);
    const int minimum = Has_Zst2_Minimum_Stiffness();
    RuleInfo rule;
    if (!Rule_Info(ELEMENT_TYPES[f.plate_type - 1][4], &rule) || !rule.w) return 1;
    double Kl[MAXL][MAXL] = {}, rl[MAXL] = {};
    const double E = s->data->E, nu = s->data->nu, t = s->data->t;
    int result = 0;
    // In-plane freedoms of the element: pc per corner.
    const int pc = f.per_corner(), nm = pc * n;
    for (int p = 0; p < rule.points && result == 0; ++p) {
        double Bm[3][3 * MAXN], Bk[3][3 * MAXN], det, e[6];
        if (!Point_Operators(f, rule, p, Bm, Bk, &det)) {
            result = 1;
            break;
        }
        Point_Strains(f, Bm, Bk, e);
        Flaeche_Schnittgroessen R{};
        // The strains of the last step serve as the start of the membrane search. They are only
        // read, since no output strains are asked for, so the order of the points does not matter.
        if (!Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(q->entry.section, e, q->strain, &R, structure,
                                                                nullptr, nullptr, minimum)) {
            result = 1;
            break;
        }
        double M[18], A[3][3], B[3][3], D[3][3];
        Zst2_Point_Material(&R, alpha, beta, E, nu, t, M);
        Unpack3(M, A), Unpack3(M + 6, B), Unpack3(M + 12, D);
        const double w = rule.w[p] * det;
        // Local freedom index of in-plane freedom c (pc of them per corner) and of plate freedom c.
        auto mi = [pc](int c) { return 6 * (c / pc) + c % pc; };
        auto bi = [](int c) { return 6 * (c / 3) + 3 + c % 3; };
        double SB[3][3 * MAXN], SA[3][3 * MAXN], SC[3][3 * MAXN];
        for (int i = 0; i < 3; ++i) {
            for (int c = 0; c < 3 * n; ++c) {
                SB[i][c] = SC[i][c] = 0;
                for (int k = 0; k < 3; ++k) SB[i][c] += D[i][k] * Bk[k][c], SC[i][c] += B[i][k] * Bk[k][c];
            }
            for (int c = 0; c < nm; ++c) {
                SA[i][c] = 0;
                for (int k = 0; k < 3; ++k) SA[i][c] += A[i][k] * Bm[k][c];
            }
        }
        if (bending) {
            for (int a = 0; a < 3 * n; ++a) {
                for (int c = 0; c < 3 * n; ++c) {
                    double v = 0;
                    for (int k = 0; k < 3; ++k) v += Bk[k][a] * SB[k][c];
                    Kl[bi(a)][bi(c)] += w * v;
                }
                double v = 0;
                // The forces come from the section response alone. Blending changes only the
                // matrix, so it affects the path of the iteration but not the forces being
                // balanced.
                for (int k = 0; k < 3; ++k) v += Bk[k][a] * R.f[3 + k];
                rl[bi(a)] += w * v;
            }
        }
        if (membrane) {
            for (int a = 0; a < nm; ++a) {
                for (int c = 0; c < nm; ++c) {
                    double v = 0;
                    for (int k = 0; k < 3; ++k) v += Bm[k][a] * SA[k][c];
                    Kl[mi(a)][mi(c)] += w * v;
                }
                double v = 0;
                for (int k = 0; k < 3; ++k) v += Bm[k][a] * R.f[k];
                rl[mi(a)] += w * v;
            }
        }
        if (membrane && bending)
            for (int a = 0; a < nm; ++a)
                for (int c = 0; c < 3 * n; ++c) {
                    double v = 0;
                    for (int k = 0; k < 3; ++k) v += Bm[k][a] * SC[k][c];
                    // The coupling is written to both halves, since To_Element_Freedoms multiplies
                    // with the full local matrix.
                    Kl[mi(a)][bi(c)] += w * v;
                    Kl[bi(c)][mi(a)] += w * v;
                }
    }
    Set_Stoffgesetz_Settings(saved);
    if (result != 0) return result;
    if (bending && f.shear_deformable) {
        // The transverse shear of the shear-deformable types stays elastic: their curvatures
        // come from the rotations alone, so that without it the section would leave the
        // deflections without any stiffness.
        double Ks[3 * MAXN * (3 * MAXN + 1) / 2] = {};
        const double mat[3] = {E, nu, t};
        int st = 0;
        PLATE_SHEAR_STIFFNESS(&f.plate_type, f.X, mat, &st, Ks);
        if (st) return st;
        for (int c = 0; c < 3 * n; ++c)
            for (int a = 0; a <= c; ++a) {
                // The packed half is spread over both triangles, and the force vector gets the
                // same matrix times the plate freedoms. The test a != c keeps the diagonal from
                // being added twice.
                const double v = Ks[c * (c + 1) / 2 + a];
                Kl[6 * (a / 3) + 3 + a % 3][6 * (c / 3) + 3 + c % 3] += v;
                if (a != c) Kl[6 * (c / 3) + 3 + c % 3][6 * (a / 3) + 3 + a % 3] += v;
                rl[6 * (a / 3) + 3 + a % 3] += v * f.plate[c];
                if (a != c) rl[6 * (c / 3) + 3 + c % 3] += v * f.plate[a];
            }
    }
    if (membrane && f.word) {
        // A small stiffness of the rotations about the normal: the quadratic in-plane field
        // strains nothing when all corners turn alike without moving, and the linear elements
        // of the constant-strain membranes have none either.
        const double drill = s->data->penalty * 1e-8 * E * t / (1 - nu * nu);
        for (int j = 0; j < n; ++j) {
            Kl[6 * j + 2][6 * j + 2] += drill;
            rl[6 * j + 2] += drill * f.membrane[3 * j + 2];
        }
    }
    To_Element_Freedoms(s->data->axes, n, Kl, rl, K, r);
    return 0;
}

bool Has_Section_Kernel(const Zst2_Element* s) {
    return s && s->data && s->kind && s->state && s->state->entry.section;
}

} // namespace

// Forms the matrix and forces once per step and iteration and keeps them in the state. 0 is also
// returned for an element without a section, which has nothing stored.
int Zst2_State_Stiffness(Zst2_Element* s) {
    if (!Has_Section_Kernel(s)) return 0;
    Zst2_Querschnittszustand* q = s->state;
    const size_t n = size_t(s->kind->dofs);
    if (q->u.size() != n) return 1;
    const int it = iteration_query ? iteration_query() : 0;
    // The iteration number is part of the test because the blending depends on it. A failure is
    // stored as well, so a repeated request returns the same status without a new attempt.
    if (q->cached_valid && q->cached_it == it) return q->cached_status;
    q->cached_K.assign(n * (n + 1) / 2, 0.0);
    q->cached_r.assign(n, 0.0);
    q->cached_status = State_Stiffness(s, q->cached_K.data(), q->cached_r.data());
    q->cached_it = it;
    q->cached_valid = 1;
    return q->cached_status;
}

void Zst2_State_Stiffnesses(Zst2_Element* const* table, int count) {
    // Task i touches state i only (its section, its layer states, its store) and the thread's
    // own scratch; the parameters, the key, the curves and the iteration are only read. The
    // law settings are per thread and start as the caller's.
    double settings[2];
    Get_Stoffgesetz_Settings(settings);
    std::vector<std::string> notes(size_t(std::max(0, count)));
    Block_Solver_For_Each(count, [&](int i) {
        Zst2_Element* s = table[i];
        if (!Has_Section_Kernel(s)) return;
        Set_Stoffgesetz_Settings(settings);
        std::string* before = Set_Darize_Notes(&notes[size_t(i)]);
        // The status is not lost: it is kept in the state and returned when
        // Calc_Zst2_Element_Steifigkeit asks for the matrix.
        Zst2_State_Stiffness(s);
        Set_Darize_Notes(before);
    });
    Set_Stoffgesetz_Settings(settings);
    for (const std::string& text : notes)
        if (!text.empty()) std::fputs(text.c_str(), stdout);
}

int Calc_Zst2_Element_Steifigkeit(Zst2_Element* s, double* K, const double* u, double* r) {
    // Without a section 0 is returned and K and r stay as they were.
    if (!Has_Section_Kernel(s)) return 0;
    const int status = Zst2_State_Stiffness(s);
    if (status != 0) return status;
    const Zst2_Querschnittszustand* q = s->state;
    std::copy(q->cached_K.begin(), q->cached_K.end(), K);
    std::copy(q->cached_r.begin(), q->cached_r.end(), r);
    // The linearisation at u of the internal forces of the saved state.
    const int N = s->kind->dofs, add = 1;
    double du[MAXL];
    // The forces become the saved ones plus K times the change since the last step. If u equals
    // the saved displacements, the change is zero and r is the stored vector.
    for (int i = 0; i < N; ++i) du[i] = u[i] - q->u[size_t(i)];
    SYM_PACKED_MAT_VEC(K, du, r, &N, &add);
    return 0;
}


// ==================================================================== point forces

int Add_Zst2_Knotenwerte(const Zst2_Knotenwerte* a, Zst2_Knotenwerte* b) {
    if (!b) return 0;
    if (!a || a->count <= 0) return 1;
    // The first record is copied whole. Merging into zeros would spoil the extremes: a smallest
    // deflection of 0.004 would lose against the initial 0.
    if (b->count <= 0) {
        *b = *a;
        return 1;
    }
    // Strains, areas and limits are summed and turned into means later with the count, while
    // deflections and ratio keep their extremes.
    Add_Vector6(b->strain, a->strain, b->strain);
    Merge_Extremwerte(&a->extremes, &b->extremes);
    for (int L = 0; L < 4; ++L) b->area[L] += a->area[L];
    b->deflection_limit += a->deflection_limit;
    b->smallest = std::min(b->smallest, a->smallest);
    b->largest = std::max(b->largest, a->largest);
    b->ratio = std::max(b->ratio, a->ratio);
    b->count += a->count;
    return 1;
}

int Calc_Zst2_Punktschnittgroessen(Zst2_Element* s, const double* u, double* F, int m) {
    Zst2_Point_Forces r;
    r.status = Calc_Zst2_Punktschnittgroessen_Alone(s, u, F, m, &r);
    // Accumulators are changed only after the element is finished. Corners completed before a
    // failure are included, as r.corners counts them.
    for (int i = 0; i < r.corners; ++i)
        Zst2_Add_Check_Point_Values(r.node[i], &r.local[i]);
    return r.status;
}

// Counterpart of Zst2_Point_Forces_Of: calling this for the results in element order, on one
// thread, gives the same sums and text as handling the elements one by one.
void Take_Zst2_Point_Forces(const Zst2_Point_Forces& r) {
    if (!r.notes.empty()) std::fputs(r.notes.c_str(), stdout);
    for (int i = 0; i < r.corners; ++i)
        Zst2_Add_Check_Point_Values(r.node[i], &r.local[i]);
}

void Zst2_Point_Forces_Of(Zst2_Element* const* table, const double* const* u, double* const* F, int m,
                          int count, Zst2_Point_Forces* out) {
    double settings[2];
    Get_Stoffgesetz_Settings(settings);
    // Each task writes only to its own entry of out and its own F. The shared check-point
    // accumulators are left to Take_Zst2_Point_Forces, so corners shared by elements cause no
    // conflict.
    Block_Solver_For_Each(count, [&](int i) {
        Set_Stoffgesetz_Settings(settings);
        Zst2_Point_Forces& r = out[i];
        r = Zst2_Point_Forces{};
        std::string* before = Set_Darize_Notes(&r.notes);
        r.status = Calc_Zst2_Punktschnittgroessen_Alone(table[i], u[i], F[i], m, &r);
        Set_Darize_Notes(before);
    });
    Set_Stoffgesetz_Settings(settings);
}

int Calc_Zst2_Punktschnittgroessen_Alone(Zst2_Element* s, const double* u, double* F, int m,
                                         Zst2_Point_Forces* out) {
    out->corners = 0;
    if (!s || !s->data || !s->kind || !s->state || !s->state->entry.section) return 0;
    Zst2_Querschnittszustand* q = s->state;
    Element_Fields f;
    // Unlike the stiffness, the point forces use the displacements passed in, not those stored by
    // the step.
    if (!Fields_Of(s, u, f)) return 1;
    RuleInfo rule;
    // This rule must have at least one point per corner, because point i is taken as corner i
    // below.
    if (!Rule_Info(ELEMENT_TYPES[f.plate_type - 1][3], &rule) || rule.points < f.nodes) return 1;
    const Zst2_Bewehrung& rb = q->reinforcement;
    const double g = rb.deflection_limit;
    for (int i = 0; i < f.nodes; ++i) {
        double Bm[3][3 * MAXN], Bk[3][3 * MAXN], det, e[6];
        if (!Point_Operators(f, rule, i, Bm, Bk, &det)) return 1;
        Point_Strains(f, Bm, Bk, e);
        Zst2_Knotenwerte local{};
        Flaeche_Schnittgroessen R{};
        if (!Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(q->entry.section, e, q->strain, &R,
                                                                s->kind->structure, local.strain,
                                                                &local.extremes, 0))
            return 1;
        // Areas stay in the record's unit here; only Layer_Area converts them for the section.
        for (int L = 0; L < 4; ++L) local.area[L] = key_cache.R[3] != 0 ? rb.provided[L] : rb.design[L];
        const double w = f.plate[3 * i];
        local.smallest = local.largest = w;
        if (g > 1e-6) {
            local.deflection_limit = g;
            // The sign is dropped for the ratio but kept in smallest and largest: a deflection of
            // -0.012 with a limit of 20 gives 0.6.
            local.ratio = 1000 * std::fabs(w) / g;
        }
        local.count = 1;
        if (out->corners < 4) {
            out->node[out->corners] = s->data->node[i];
            out->local[out->corners] = local;
            ++out->corners;
        }
        // Row i starts at i * m and eight values are written, so m must be at least 8. The last
        // two are set to zero because the layered section yields six forces.
        double* row = F + size_t(i) * size_t(m);
        for (int k = 0; k < 6; ++k) row[k] = R.f[k];
        row[6] = row[7] = 0;
    }
    return 0;
}
