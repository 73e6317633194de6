// Membrane quadrilateral from sub-triangles, and the membrane element routines.
#include "sm4m.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "eltypes.h"
#include "sm3m.h"

extern "C" {
// These are five characters with no terminating zero, so a length of 5 has to travel with the
// pointer on every call. The words are compared by prefix, and the blanks after FF only fill the
// field.
char MEMBRANE_TYPE[5] = {'F', 'F', ' ', ' ', ' '};
char MEMBRANE_PART[1] = {'A'};
// A value of zero does more than drop the drilling terms of the basic stiffness:
// MEMBRANE_EDGE_LOAD then switches its edge weights to the CST type as well.
double ALPHA_B = 1.5;
// Reaches SM4M as fb = 1 - BETA_0, where the higher-order weight is formed with 1 - fb, so this
// number is itself the factor on the higher-order stiffness.
double BETA_0 = 0.5;
// Twelve 1-based positions, three per corner, followed by the switch in slot 12. A triangle reads
// just the first nine, which must then stay within 1..9 because its matrix is 9 by 9.
int MEMBRANE_FREEDOMS[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1};
}

namespace {

enum Formulation { F_CST, F_AND, F_EFF, F_FF, F_BAD };

// Matches the leading characters only and is case-sensitive; whatever follows the word is ignored.
// The length is tested first, so a short unterminated word is not read past its end.
Formulation Kind_Of(const char* type, int len) {
    auto is = [&](const char* w, int n) {
        return len >= n && std::strncmp(type, w, static_cast<std::size_t>(n)) == 0;
    };
    if (is("CST", 3)) return F_CST;
    if (is("AND", 3)) return F_AND;
    if (is("EFF", 3)) return F_EFF;
    if (is("FF", 2)) return F_FF;
    return F_BAD;
}

// Keeps the configuration inside the four rows of SUBTRI, NSUB and CW; -2 becomes 0 and 7 becomes
// 3.
int Clamp_Config(int c) {
    return c < 0 ? 0 : (c > 3 ? 3 : c);
}

// Corner numbers are 1-based and run cyclically in each triangle, so every sub-triangle keeps the
// turning sense of the element. Configuration 1 cuts along diagonal 1-3, 2 along diagonal 2-4, and
// 3 overlays both cuts. Unlisted rows are zero and must not be gathered, since corner 0 would
// index before the arrays; NSUB bounds the loops for that reason.
const int SUBTRI[4][4][3] = {
    {{1, 2, 3}},
    {{1, 2, 3}, {3, 4, 1}},
    {{4, 1, 2}, {2, 3, 4}},
    {{4, 1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 1}},
};
const int NSUB[4] = {1, 2, 2, 4};
// Share of sub-triangle t in the stress at corner i, indexed [config][t][i] in the order of
// SUBTRI. Over the triangles the shares of each used corner add up to 1, so a uniform stress is
// reproduced: corner 1 of configuration 3 gets 5/12 + 1/4 + 1/12 + 1/4. The 5/12 belongs to the
// triangle whose middle vertex is that corner, the 1/12 to the one that does not touch it.
const double CW[4][4][4] = {
    {{1, 1, 1, 0}},
    {{0.5, 1, 0.5, 0}, {0.5, 0, 0.5, 1}},
    {{1, 0.5, 0, 0.5}, {0, 0.5, 1, 0.5}},
    {{5.0 / 12, 0.25, 1.0 / 12, 0.25},
     {0.25, 5.0 / 12, 0.25, 1.0 / 12},
     {1.0 / 12, 0.25, 5.0 / 12, 0.25},
     {0.25, 1.0 / 12, 0.25, 5.0 / 12}},
};

struct Sub {
    double x[3], y[3];
    int LM[9];
};

// Reorders the corner-wise table (u, v, th per corner) into the kernel order, with all
// translations first and the rotations last. With the default table, configuration 3 and t = 0
// take corners 4, 1, 2 and give LM = 10, 11, 1, 2, 4, 5, 12, 3, 6.
Sub Gather(int c, int t, const double* x, const double* y, const int* ftab) {
    Sub s;
    for (int k = 0; k < 3; ++k) {
        const int corner = SUBTRI[c][t][k];
        s.x[k] = x[corner - 1], s.y[k] = y[corner - 1];
        s.LM[2 * k] = ftab[3 * (corner - 1)];
        s.LM[2 * k + 1] = ftab[3 * (corner - 1) + 1];
        s.LM[6 + k] = ftab[3 * (corner - 1) + 2];
    }
    return s;
}

// A kernel reports failure through its message alone, so an all-blank buffer means success. A
// buffer of length zero can therefore never show a failure.
bool Failed(const char* msg, int len) {
    for (int i = 0; i < len; ++i)
        if (msg[i] != ' ') return true;
    return false;
}

// The element routines test the message only for being blank and never pass its text on, so a cut
// text is enough.
constexpr int MSG = 10;

// Plane-stress membrane rigidity in column order.
void Rigidity(const double* mat, double* E) {
    // The thickness is included, so the stresses obtained with this matrix are forces per unit
    // length. For E = 96, nu = 0.5 and t = 1, d is 96 / 0.75 = 128, the coupling term 64 and the
    // shear term 32. nu must not be 1 or -1.
    const double nu = mat[1], d = mat[0] * mat[2] / (1 - nu * nu);
    const double v[9] = {d, nu * d, 0, nu * d, d, 0, 0, 0, d * (1 - nu) / 2};
    for (int k = 0; k < 9; ++k)
        E[k] = v[k];
}

// Zero stands for both a code outside 1..8 and a shape with neither three nor four corners, so
// callers that must tell the two apart test the code themselves first.
int Corner_Count(int code) {
    if (code < 1 || code > 8) return 0;
    const int n = ELEMENT_SHAPES[code - 1][0];
    return n == 3 || n == 4 ? n : 0;
}

// Corner and sub-triangle stresses of the element routine (rigidity E, part letter) for n
// corners (x1, y1, x2, y2, ...) and the local freedoms U; false when the routine fails.
bool Corner_Stresses(int n, const double* X, const double* E, const char* part, const double* U,
                     double* corner, double* sub);

} // namespace

extern "C" {

// Places the sub-triangle stiffnesses on top of each other in K without clearing it, so the caller
// supplies a zeroed matrix. On failure K keeps what was placed before the failing kernel.
void SM4M(const char* type, const char* part, const double* x, const double* y, const double* E,
          const int* estride, const double* alphab, const double* fb, const int* config,
          const int* ftab, double* K, const int* lda, char* msg, int typelen, int partlen,
          int msglen) {
    Sm_Message(msg, msglen, nullptr);
    const int c = Clamp_Config(*config);
    // Integer division: c / 3 is 1 only for configuration 3, whose four triangles cover the area
    // twice and so count half each. The other configurations cover it once and get weight 1.
    const double w = 1.0 / (c / 3 + 1);
    // The basic part keeps its full weight and only the higher-order part is scaled. With fb = 0.5
    // and configuration 3, wb is 0.5 and wh is 0.25.
    double wb = w, wh = w * (1 - *fb);
    // Part B leaves the basic stiffness and part H the higher-order one; another letter or an
    // empty part keeps both. The excluded kernel is still called, with weight zero.
    if (partlen >= 1 && part[0] == 'B') wh = 0;
    if (partlen >= 1 && part[0] == 'H') wb = 0;
    const Formulation f = Kind_Of(type, typelen);
    if (f == F_BAD) {
        Sm_Message(msg, msglen, "SM4M:Illegal TYPE argument");
        return;
    }
    const double zero = 0;
    for (int t = 0; t < NSUB[c]; ++t) {
        const Sub s = Gather(c, t, x, y, ftab);
        // The stride counts doubles between the rigidities of successive sub-triangles; with
        // stride 0 all of them use the same matrix.
        const double* Et = E + static_cast<long>(t) * *estride;
        switch (f) {
        case F_CST:
            // The constant-strain type has the basic part alone, with the drilling parameter
            // forced to zero whatever alphab holds, so wh has no effect here.
            SM3MB(s.x, s.y, Et, &zero, &wb, s.LM, K, lda, msg, msglen);
            break;
        case F_AND:
            SM3MB(s.x, s.y, Et, alphab, &wb, s.LM, K, lda, msg, msglen);
            if (!Failed(msg, msglen)) SM3MHANDES(s.x, s.y, Et, &wh, s.LM, K, lda, msg, msglen);
            break;
        case F_EFF:
            SM3MB(s.x, s.y, Et, alphab, &wb, s.LM, K, lda, msg, msglen);
            if (!Failed(msg, msglen)) SM3MBEFF(s.x, s.y, Et, &wh, s.LM, K, lda, msg, msglen);
            break;
        // Only F_FF arrives here, as F_BAD has already returned.
        default:
            SM3MB(s.x, s.y, Et, alphab, &wb, s.LM, K, lda, msg, msglen);
            if (!Failed(msg, msglen)) SM3MHFF(s.x, s.y, Et, &wh, s.LM, K, lda, msg, msglen);
            break;
        }
        if (Failed(msg, msglen)) return;
    }
}

void SM4M_ONE(const char* type, const char* part, const double* x, const double* y, const double* E,
              const double* alphab, const double* fb, const int* config, const int* ftab, double* K,
              const int* lda, char* msg, int typelen, int partlen, int msglen) {
    // A zero stride makes every sub-triangle read the one rigidity passed in.
    const int zero = 0;
    SM4M(type, part, x, y, E, &zero, alphab, fb, config, ftab, K, lda, msg, typelen, partlen,
         msglen);
}

// Adds to corner and sub instead of overwriting them, so both must be zeroed before the first
// call. Each sub-triangle yields one constant stress, which is stored in sub and spread over the
// corners with CW.
void SM4M_STRESS(const char* type, const char* part, const double* d, const double* x,
                 const double* y, const double* E, const int* estride, const double* alphab,
                 const int* config, const int* ftab, double* corner, double* sub, char* msg,
                 int typelen, int partlen, int msglen) {
    Sm_Message(msg, msglen, nullptr);
    const int c = Clamp_Config(*config);
    // The recovered stress comes from the basic part, so part H scales it to zero. No factor 1/2
    // is needed for configuration 3, since the corner shares in CW already average the overlapping
    // triangles.
    const double scale = partlen >= 1 && part[0] == 'H' ? 0.0 : 1.0;
    const Formulation f = Kind_Of(type, typelen);
    if (f == F_BAD) {
        Sm_Message(msg, msglen, "SM4M:Illegal TYPE argument");
        return;
    }
    const double zero = 0;
    // Configuration 0 has three corners, so a corner array of nine values is enough for it.
    const int ncorner = c == 0 ? 3 : 4;
    for (int t = 0; t < NSUB[c]; ++t) {
        const Sub s = Gather(c, t, x, y, ftab);
        double de[9], sig[3];
        // LM is 1-based, and the values are picked in kernel order, rotations last.
        for (int k = 0; k < 9; ++k)
            de[k] = d[s.LM[k] - 1];
        SM3MB_STRESS(de, s.x, s.y, E + static_cast<long>(t) * *estride, f == F_CST ? &zero : alphab,
                     &scale, sig, msg, msglen);
        if (Failed(msg, msglen)) return;
        for (int k = 0; k < 3; ++k)
            sub[3 * t + k] += sig[k];
        for (int i = 0; i < ncorner; ++i)
            for (int k = 0; k < 3; ++k)
                corner[3 * i + k] += CW[c][t][i] * sig[k];
    }
}

void SM4M_STRESS_ONE(const char* type, const char* part, const double* d, const double* x,
                     const double* y, const double* E, const double* alphab, const int* config,
                     const int* ftab, double* corner, double* sub, char* msg, int typelen,
                     int partlen, int msglen) {
    const int zero = 0;
    SM4M_STRESS(type, part, d, x, y, E, &zero, alphab, config, ftab, corner, sub, msg, typelen,
                partlen, msglen);
}

// Turns sub-triangle stresses into nodal forces added to f, which the caller clears first. With
// stride 0 a single stress serves all sub-triangles.
void SM4M_FORCES(const char* type, const char* part, const double* sub, const int* sstride,
                 const double* x, const double* y, const double* alphab, const double* fb,
                 const int* config, const int* ftab, double* f, char* msg, int typelen, int partlen,
                 int msglen) {
    (void)fb;
    Sm_Message(msg, msglen, nullptr);
    const int c = Clamp_Config(*config);
    // Uses the same weight as the basic stiffness in SM4M, so the four overlapping triangles of
    // configuration 3 do not count the area twice. Part H gives no forces.
    const double w = partlen >= 1 && part[0] == 'H' ? 0.0 : 1.0 / (c / 3 + 1);
    const Formulation fk = Kind_Of(type, typelen);
    if (fk == F_BAD) {
        Sm_Message(msg, msglen, "SM4M:Illegal TYPE argument");
        return;
    }
    const double zero = 0;
    for (int t = 0; t < NSUB[c]; ++t) {
        const Sub s = Gather(c, t, x, y, ftab);
        SM3MB_FORCES(sub + static_cast<long>(t) * *sstride, s.x, s.y, fk == F_CST ? &zero : alphab,
                     &w, s.LM, f, msg, msglen);
        if (Failed(msg, msglen)) return;
    }
}

void SM4M_FORCES_ONE(const char* type, const char* part, const double* sigma, const double* x,
                     const double* y, const double* alphab, const double* fb, const int* config,
                     const int* ftab, double* f, char* msg, int typelen, int partlen, int msglen) {
    const int zero = 0;
    SM4M_FORCES(type, part, sigma, &zero, x, y, alphab, fb, config, ftab, f, msg, typelen, partlen,
                msglen);
}

// Runs the stress fit once per sub-triangle and leaves three values each in sub. The fit has
// weight 1 and does not depend on the part letter.
void SM4M_FIT(const char* type, const char* part, const double* f, const double* x, const double* y,
              const double* alphab, const int* config, const int* ftab, double* sub, char* msg,
              int typelen, int partlen, int msglen) {
    (void)part;
    (void)partlen;
    Sm_Message(msg, msglen, nullptr);
    const int c = Clamp_Config(*config);
    const Formulation fk = Kind_Of(type, typelen);
    if (fk == F_BAD) {
        Sm_Message(msg, msglen, "SM4M:Illegal TYPE argument");
        return;
    }
    const double zero = 0, one = 1;
    for (int t = 0; t < NSUB[c]; ++t) {
        const Sub s = Gather(c, t, x, y, ftab);
        double fe[9];
        // A corner shared by several sub-triangles hands its whole force to each of them; nothing
        // is divided here.
        for (int k = 0; k < 9; ++k)
            fe[k] = f[s.LM[k] - 1];
        SM3MB_FIT(fe, s.x, s.y, fk == F_CST ? &zero : alphab, &one, sub + 3 * t, msg, msglen);
        if (Failed(msg, msglen)) return;
    }
}

// Obtains stresses by way of forces: each sub-triangle's own stiffness times its displacements
// gives nodal forces, and a constant stress is fitted to them. Unlike SM4M_STRESS, the
// higher-order stiffness enters these forces. The results are added to corner and sub, so both
// start from zero.
void SM4M_FORCE_STRESS(const char* type, const char* part, const double* x, const double* y,
                       const double* E, const int* estride, const double* alphab, const double* fb,
                       const int* config, const int* ftab, const double* d, double* corner,
                       double* sub, char* msg, int typelen, int partlen, int msglen) {
    Sm_Message(msg, msglen, nullptr);
    const int c = Clamp_Config(*config);
    const int ncorner = c == 0 ? 3 : 4;
    const Formulation fk = Kind_Of(type, typelen);
    if (fk == F_BAD) {
        Sm_Message(msg, msglen, "SM4M:Illegal TYPE argument");
        return;
    }
    const double zero = 0, one = 1;
    const int lda = 9, self[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const int c0 = 0;
    for (int t = 0; t < NSUB[c]; ++t) {
        const Sub s = Gather(c, t, x, y, ftab);
        // full stiffness of the sub-triangle alone, in its local freedom order
        double Kt[81] = {};
        // The fourth corner is padding for the four-corner interface; configuration 0 reads only
        // the first three.
        const double x3[4] = {s.x[0], s.x[1], s.x[2], 0}, y3[4] = {s.y[0], s.y[1], s.y[2], 0};
        // Numbers the freedoms so that Gather returns LM = 1..9 for the single triangle: corner 1
        // holds 1, 2, 7, corner 2 holds 3, 4, 8 and corner 3 holds 5, 6, 9. Kt then has the same
        // order as de, and the product below needs no renumbering.
        const int ft[12] = {1, 2, 7, 3, 4, 8, 5, 6, 9, 0, 0, 0};
        SM4M_ONE(type, part, x3, y3, E + static_cast<long>(t) * *estride, alphab, fb, &c0, ft, Kt,
                 &lda, msg, typelen, partlen, msglen);
        if (Failed(msg, msglen)) return;
        double de[9], fe[9] = {}, sig[3];
        for (int k = 0; k < 9; ++k)
            de[k] = d[s.LM[k] - 1];
        // Kt is stored by columns, hence the index i + 9 * j.
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                fe[i] += Kt[i + 9 * j] * de[j];
        (void)self;
        SM3MB_FIT(fe, s.x, s.y, fk == F_CST ? &zero : alphab, &one, sig, msg, msglen);
        if (Failed(msg, msglen)) return;
        for (int k = 0; k < 3; ++k)
            sub[3 * t + k] += sig[k];
        for (int i = 0; i < ncorner; ++i)
            for (int k = 0; k < 3; ++k)
                corner[3 * i + k] += CW[c][t][i] * sig[k];
    }
}

// Returns the upper triangle of the element matrix packed by columns. Status 1 leaves Kp
// untouched, while status 2 fills it with zeros.
void MEMBRANE_STIFFNESS(const int* code, const double* X, const double* mat, int* status,
                        double* Kp) {
    const int n = Corner_Count(*code);
    if (n == 0) {
        *status = 1;
        return;
    }
    double E[9];
    Rigidity(mat, E);
    // Quadrilaterals use both diagonal cuts, so neither diagonal is preferred. N is also the
    // leading dimension, so a triangle occupies the first 81 entries of K.
    const int config = n == 4 ? 3 : 0, N = 3 * n;
    double K[144] = {};
    double x[4], y[4];
    for (int i = 0; i < n; ++i)
        x[i] = X[2 * i], y[i] = X[2 * i + 1];
    const double fb = 1 - BETA_0;
    char msg[MSG];
    SM4M_ONE(MEMBRANE_TYPE, MEMBRANE_PART, x, y, E, &ALPHA_B, &fb, &config, MEMBRANE_FREEDOMS, K,
             &N, msg, 5, 1, MSG);
    // A clockwise or degenerate sub-triangle leaves a partial matrix: the element is reported
    // as degenerate with an empty matrix instead of entering the system with too little stiffness.
    const bool failed = Failed(msg, MSG);
    // Entry (i, j) with i <= j goes to j(j-1)/2 + i - 1, so (2, 3) lands at index 4. Kp needs
    // N(N+1)/2 places: 45 for a triangle, 78 for a quadrilateral.
    for (int j = 1; j <= N; ++j)
        for (int i = 1; i <= j; ++i)
            Kp[j * (j - 1) / 2 + i - 1] = failed ? 0.0 : K[(i - 1) + (j - 1) * N];
    *status = failed ? 2 : 0;
}

// Mode 1 loads the edge between the first two points of X and returns six values; mode 2 loads the
// whole area and returns three values per node. Another mode, or a code out of range, gives status
// 1 and leaves out unchanged.
void MEMBRANE_EDGE_LOAD(const int* code, const double* X, const double* loads, const int* stride,
                        const int* mode, int* status, double* out) {
    if (*code < 1 || *code > 8) {
        *status = 1;
        return;
    }
    const int* shape = ELEMENT_SHAPES[*code - 1];
    if (*mode == 1) {
        // Edges of the straight-sided families only: a curved edge has no drilling edge load.
        if (shape[1] != 2) {
            *status = 1;
            return;
        }
        for (int k = 0; k < 6; ++k)
            out[k] = 0;
        // The kernel takes three load values per end; the third is set to zero, so only the two
        // force components of each end act.
        const double q[6] = {loads[0], loads[1], 0, loads[*stride], loads[*stride + 1], 0};
        const double x[2] = {X[0], X[2]}, y[2] = {X[1], X[3]};
        const int LM[6] = {1, 2, 3, 4, 5, 6};
        char msg[MSG];
        // The weights of the edge follow the basic stiffness in use: without its drilling terms
        // (walls) the element's edges stay straight, and a load along them is shared as along a
        // constant-strain edge, without end moments that no stiffness of the element balances.
        SM3LL(ALPHA_B == 0 ? "CST  " : MEMBRANE_TYPE, MEMBRANE_PART, q, x, y, LM, out, msg, 5, 1, MSG);
        *status = 0;
        return;
    }
    if (*mode != 2) {
        *status = 1;
        return;
    }
    // Unlike the other routines here, the area load takes the node count straight from the shape
    // table and is not limited to three or four.
    const int n = shape[0];
    RuleInfo r;
    Rule_Info(shape[4], &r);
    // The pair loads are written with a stride of 3 and fill two slots per node, so the drilling
    // slot has to be cleared separately.
    for (int i = 0; i < n; ++i)
        out[3 * i + 2] = 0;
    *status = Consistent_Pair_Loads(r, X, 2, n, loads, *stride, out, 3);
}

void MEMBRANE_NODE_STRESSES(const int* code, const double* X, const double* mat, const double* U,
                            const int* stride, int* status, double* out) {
    const int n = Corner_Count(*code);
    if (n == 0) {
        *status = 1;
        return;
    }
    double E[9];
    Rigidity(mat, E);
    // Both arrays must start at zero because the stress routine adds to them.
    double corner[12] = {}, sub[12] = {};
    if (!Corner_Stresses(n, X, E, MEMBRANE_PART, U, corner, sub)) {
        *status = 2;
        return;
    }
    double res[12];
    // A triangle has a single constant stress, so its three corners receive the same values.
    if (n == 3) {
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                res[3 * i + k] = sub[k];
    } else {
        const int sw = MEMBRANE_FREEDOMS[12];
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) {
                const double P = corner[3 * i + k];
                if (sw == 1) {
                    const double prev = corner[3 * ((i + 3) % 4) + k],
                                 next = corner[3 * ((i + 1) % 4) + k];
                    const double opp = corner[3 * ((i + 2) % 4) + k];
                    // Extrapolates the averaged corner values outwards. The factors 4 - 2 - 2 + 1
                    // add up to 1, so a uniform stress is unchanged. With P = 10, neighbours 8 and
                    // 8 and opposite corner 6, the result is 40 - 32 + 6 = 14: the deviation from
                    // the mean 8 has grown from 2 to 6.
                    res[3 * i + k] = 4 * P - 2 * (prev + next) + opp;
                } else {
                    res[3 * i + k] =
                        P; // the weighted corner values; equal to the corner sums of step 2
                }
            }
    }
    // Three values are written per corner; with a larger stride the places between them stay as
    // they were.
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            out[static_cast<long>(i) * *stride + k] = res[3 * i + k];
    *status = 0;
}

void ELEMENT_MEAN_MEMBRANE_STRAINS(const int* code, const double* X, const double* U, int* status,
                                   double* out) {
    // Cleared before any test, so the caller gets zeros with status 1 and 2 too.
    out[0] = out[1] = out[2] = 0;
    if (*code < 1 || *code > 8) {
        *status = 1;
        return;
    }
    const int n = Corner_Count(*code);
    *status = 0;
    if (n == 0) return;
    // A unit rigidity turns the element's point stresses into its point strains.
    const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double corner[12] = {}, sub[12] = {};
    // The part is fixed to A because a setting of H would scale the recovered values to zero.
    if (!Corner_Stresses(n, X, I, "A", U, corner, sub)) {
        *status = 2;
        return;
    }
    const int c = NSUB[n == 4 ? 3 : 0];
    for (int t = 0; t < c; ++t)
        for (int k = 0; k < 3; ++k)
            out[k] += sub[3 * t + k];
    // Forms the mean and converts to per mille in one step: four strains of 0.001 sum to 0.004,
    // and 0.004 * 250 gives 1.
    for (int k = 0; k < 3; ++k)
        out[k] *= 1000.0 / c;
}

void SHELL_MEMBRANE_TEMPERATURE_LOAD(const int* a, const double* X, const double* unused,
                                     const double* mat, const double* T, const int* tstride,
                                     int* status, double* F) {
    (void)unused;
    if (*a < 1 || *a > 8) {
        *status = 1;
        return;
    }
    // Without thermal expansion there is no load, and F is left as it is.
    if (mat[3] == 0) {
        *status = 0;
        return;
    }
    // A shape that does not have four nodes is handled as a triangle on its first three points.
    const int n = ELEMENT_SHAPES[*a - 1][0] == 4 ? 4 : 3;
    double Tm = 0;
    for (int i = 0; i < n; ++i)
        Tm += T[static_cast<long>(i) * *tstride];
    Tm /= n;
    // This is the biaxial stress of fully restrained expansion, times the thickness; it is equal
    // in both directions and free of shear. With E = 1000, t = 0.5, mat[3] = 0.001, Tm = 16 and nu
    // = 0.2 it is 8 / 0.8 = 10. nu must not be 1.
    const double sig = mat[0] * mat[2] * mat[3] * Tm / (1 - mat[1]);
    const double s3[3] = {sig, sig, 0};
    double x[4], y[4];
    for (int i = 0; i < n; ++i)
        x[i] = X[2 * i], y[i] = X[2 * i + 1];
    const double fb = 1 - BETA_0;
    const int config = n == 4 ? 3 : 0;
    char msg[MSG];
    // The forces are collected locally and added to F only after success, so a failing element
    // does not leave part of its load in the caller's vector.
    double f[12] = {};
    SM4M_FORCES_ONE(MEMBRANE_TYPE, MEMBRANE_PART, s3, x, y, &ALPHA_B, &fb, &config,
                    MEMBRANE_FREEDOMS, f, msg, 5, 1, MSG);
    if (Failed(msg, MSG)) {
        *status = 2;
        return;
    }
    for (int k = 0; k < 3 * n; ++k)
        F[k] += f[k];
    *status = 0;
}

void SHELL_MEMBRANE_PRESTRESS_LOAD(const int* a, const double* X, const double* S,
                                   const int* sstride, int* status, double* F) {
    if (*a < 1 || *a > 8) {
        *status = 1;
        return;
    }
    const int n = ELEMENT_SHAPES[*a - 1][0] == 4 ? 4 : 3;
    // The nodal prestresses are reduced to one mean per component, since the force routine takes a
    // constant stress. Values 4, 8, 8, 12 at four nodes add up as 1 + 2 + 2 + 3 = 8.
    double m[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            m[k] += S[static_cast<long>(i) * *sstride + k] / n;
    double x[4], y[4];
    for (int i = 0; i < n; ++i)
        x[i] = X[2 * i], y[i] = X[2 * i + 1];
    const double fb = 1 - BETA_0;
    const int config = n == 4 ? 3 : 0;
    char msg[MSG];
    double f[12] = {};
    SM4M_FORCES_ONE(MEMBRANE_TYPE, MEMBRANE_PART, m, x, y, &ALPHA_B, &fb, &config,
                    MEMBRANE_FREEDOMS, f, msg, 5, 1, MSG);
    if (Failed(msg, MSG)) {
        *status = 2;
        return;
    }
    // Adds to F, so this load can be combined with others already there. The order of the values
    // follows MEMBRANE_FREEDOMS.
    for (int k = 0; k < 3 * n; ++k)
        F[k] += f[k];
    *status = 0;
}
}

namespace {

// Uses the same sub-triangle layout as MEMBRANE_STIFFNESS, so the stresses belong to the stiffness
// that produced the displacements. Values are added to corner and sub; after a failure both may
// hold the contributions of the earlier sub-triangles and should be discarded.
bool Corner_Stresses(int n, const double* X, const double* E, const char* part, const double* U,
                     double* corner, double* sub) {
    const int config = n == 4 ? 3 : 0;
    double x[4], y[4];
    for (int i = 0; i < n; ++i)
        x[i] = X[2 * i], y[i] = X[2 * i + 1];
    char msg[MSG];
    SM4M_STRESS_ONE(MEMBRANE_TYPE, part, U, x, y, E, &ALPHA_B, &config, MEMBRANE_FREEDOMS, corner,
                    sub, msg, 5, 1, MSG);
    return !Failed(msg, MSG);
}

} // namespace
