// Optimal membrane triangle family with drilling freedoms.
#include "sm3m.h"

#include <cstddef>
#include <cmath>
#include <cstdio>
#include <cstring>

// The text is padded with blanks, without a terminating zero, and cut at len: length 8 turns "Zero
// area" into "Zero are". A null text just blanks the field, which is how the routines clear an
// earlier message.
void Sm_Message(char* msg, int len, const char* text) {
    if (len <= 0 || msg == nullptr) return;
    std::memset(msg, ' ', static_cast<std::size_t>(len));
    if (text) {
        const std::size_t n = std::strlen(text);
        std::memcpy(msg, text,
                    n < static_cast<std::size_t>(len) ? n : static_cast<std::size_t>(len));
    }
}

namespace {

// The difference helpers count corners from 1, so xd(3, 2) is x3 - x2.
struct Tri {
    double x[3], y[3];
    double A2; // twice the signed area
    double xd(int i, int j) const { return x[i - 1] - x[j - 1]; }
    double yd(int i, int j) const { return y[i - 1] - y[j - 1]; }
};

Tri Make(const double* x, const double* y) {
    Tri t;
    for (int i = 0; i < 3; ++i)
        t.x[i] = x[i], t.y[i] = y[i];
    // Positive for counterclockwise corners: (0,0), (4,0), (0,3) give 4 * 3 - 0 = 12, twice the
    // area 6.
    t.A2 = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    return t;
}

// Area check: false (with the routine's message) for a clockwise or degenerate triangle.
bool Area_Ok(const Tri& t, const char* name, char* msg, int len) {
    // The comparison also turns away a NaN area, which is then reported as zero area. Callers rely
    // on this check for their divisions by the area, side lengths and corner distances.
    if (t.A2 > 0) return true;
    char text[64];
    std::snprintf(text, sizeof text, "%s:%s", name, t.A2 < 0 ? "Negative area" : "Zero area");
    Sm_Message(msg, len, text);
    return false;
}

// Lumping matrix L (9 x 3), rows in local freedom order; rows 7-9 only when alpha != 0.
void Lumping(const Tri& t, double a, double L[9][3]) {
    // L is twice the matrix that turns a constant stress into corner forces, and callers carry the
    // missing half in their factors. The translation rows sum to zero in each column, so a rigid
    // shift gives no strain. With a = 0 the three rotation rows are zero, and callers stop after
    // six rows so that rotation entries of LM, d or f are not touched.
    const double y23 = t.yd(2, 3), y31 = t.yd(3, 1), y12 = t.yd(1, 2);
    const double x32 = t.xd(3, 2), x13 = t.xd(1, 3), x21 = t.xd(2, 1);
    const double y13 = t.yd(1, 3), y21 = t.yd(2, 1), y32 = t.yd(3, 2);
    const double x31 = t.xd(3, 1), x12 = t.xd(1, 2), x23 = t.xd(2, 3);
    const double rows[6][3] = {{y23, 0, x32}, {0, x32, y23}, {y31, 0, x13},
                               {0, x13, y31}, {y12, 0, x21}, {0, x21, y12}};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 3; ++j)
            L[i][j] = rows[i][j];
    L[6][0] = a / 6 * y23 * (y13 - y21), L[6][1] = a / 6 * x32 * (x31 - x12),
    L[6][2] = a / 3 * (x31 * y13 - x12 * y21);
    L[7][0] = a / 6 * y31 * (y21 - y32), L[7][1] = a / 6 * x13 * (x12 - x23),
    L[7][2] = a / 3 * (x12 * y21 - x23 * y32);
    L[8][0] = a / 6 * y12 * (y32 - y13), L[8][1] = a / 6 * x21 * (x23 - x31),
    L[8][2] = a / 3 * (x23 * y32 - x31 * y13);
}

double Mat(const double* E, int r, int c) {
    return E[r + 3 * c];
} // column order

void Add_Full(double* K, int lda, const int* LM, int i, int j, double v) {
    if (lda < 0) lda = 0;
    // LM counts from 1 and K is stored by columns: destination (2, 3) with lda 9 is index 1 + 2 *
    // 9 = 19. Values are added, so the caller clears K beforehand.
    K[(LM[i] - 1) + static_cast<long>(LM[j] - 1) * lda] += v;
}

// Adds T^T Kth T for the deviatoric rotations th_i - rotation(u): row t over translations.
void Add_Deviatoric(double* K, int lda, const int* LM, const double t[6], const double Kt[3][3]) {
    // The three deviatoric rotations share the same translation row t, so the translation block
    // shrinks to t t^T times the sum of Kt, and the coupling to t times the column sums. Using
    // column sums for both couplings relies on Kt being symmetric, hence on a symmetric E.
    double total = 0, col[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            total += Kt[i][j], col[j] += Kt[i][j];
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            Add_Full(K, lda, LM, a, b, t[a] * t[b] * total);
    for (int a = 0; a < 6; ++a)
        for (int i = 0; i < 3; ++i) {
            Add_Full(K, lda, LM, a, 6 + i, t[a] * col[i]);
            Add_Full(K, lda, LM, 6 + i, a, t[a] * col[i]);
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            Add_Full(K, lda, LM, 6 + i, 6 + j, Kt[i][j]);
}

// Higher-order stiffness of the deviatoric-strain formulation, shared by the ANDES and EFF entries.
void Andes_Higher(const Tri& t, const double* E, double s, const int* LM, double* K, int lda) {
    // Works in three steps: strains along the sides are turned into Cartesian strains, E is
    // carried over to the side strains, and the result is condensed to the three corner rotations
    // before the translations are joined. The triangle must have passed Area_Ok.
    const double A = 0.5 * t.A2;
    const double x12 = t.xd(1, 2), x21 = -x12, x23 = t.xd(2, 3), x32 = -x23, x31 = t.xd(3, 1),
                 x13 = -x31;
    const double y12 = t.yd(1, 2), y21 = -y12, y23 = t.yd(2, 3), y32 = -y23, y31 = t.yd(3, 1),
                 y13 = -y31;
    // These are squared side lengths, and the formulas below use them without a root.
    const double l12 = x21 * x21 + y21 * y21, l23 = x32 * x32 + y32 * y32,
                 l31 = x13 * x13 + y13 * y13;
    const double f = 1 / (4 * A * A);
    // Column i is the Cartesian strain for a unit strain along one side and none along the other
    // two, in the side order 12, 23, 31. For corners (0,0), (4,0), (0,3) side 12 lies along x, and
    // the first column becomes 1, 0 and 4/3; along side 23 this gives (16 - 12 * 4/3) / 25 = 0.
    const double Te[3][3] = {{f * y23 * y13 * l12, f * y31 * y21 * l23, f * y12 * y32 * l31},
                             {f * x23 * x13 * l12, f * x31 * x21 * l23, f * x12 * x32 * l31},
                             {f * (y23 * x31 + x32 * y13) * l12, -f * (y31 * x21 + x31 * y21) * l23,
                              f * (y12 * x23 + x21 * y32) * l31}};
    const double F = 0.75 * A * s;
    double Et[3][3]; // Te^T (F E) Te
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double v = 0;
            for (int k = 0; k < 3; ++k)
                for (int l = 0; l < 3; ++l)
                    v += Te[k][i] * F * Mat(E, k, l) * Te[l][j];
            Et[i][j] = v;
        }
    // For the same triangle 4 * A / 3 is 8, so c1 = 8 / 16 = 0.5 and c2 = 8 / 25 = 0.32.
    const double c1 = (4 * A / 3) / l12, c2 = (4 * A / 3) / l23, c3 = (4 * A / 3) / l31;
    // Each of the three matrices maps the corner rotations (columns) to the side strains (rows);
    // Kt is the sum of their products with Et.
    const double Q[3][3][3] = {
        {{-c1 / 4, c1 / 4, 0}, {c2 / 4, c2 / 2, c2 / 4}, {-c3 / 2, -c3 / 4, -c3 / 4}},
        {{-c1 / 4, -c1 / 2, -c1 / 4}, {0, -c2 / 4, c2 / 4}, {c3 / 4, c3 / 4, c3 / 2}},
        {{c1 / 2, c1 / 4, c1 / 4}, {-c2 / 4, -c2 / 4, -c2 / 2}, {c3 / 4, 0, -c3 / 4}}};
    double Kt[3][3] = {};
    for (int q = 0; q < 3; ++q)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double v = 0;
                for (int k = 0; k < 3; ++k)
                    for (int l = 0; l < 3; ++l)
                        v += Q[q][k][i] * Et[k][l] * Q[q][l][j];
                Kt[i][j] += v;
            }
    const double r = 1 / (4 * A);
    // t times the translations is minus the mean rotation of the triangle. A rigid rotation by 1
    // gives -1, which cancels the corner rotations of 1, so no stiffness acts on it.
    const double tv[6] = {r * x32, r * y32, r * x13, r * y13, r * x21, r * y21};
    Add_Deviatoric(K, lda, LM, tv, Kt);
}

bool Invert3(const double M[3][3], double R[3][3]) {
    const double det = M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
                       M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
                       M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
    // Just an exact zero is refused, and R is then left unset, so callers must test the result.
    if (det == 0) return false;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // The row and column indices swap roles because the inverse uses the transposed
            // cofactors, and their cyclic order supplies the alternating signs without a separate
            // factor.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            R[r][c] = (M[r1][c1] * M[r2][c2] - M[r1][c2] * M[r2][c1]) / det;
        }
    return true;
}

} // namespace

extern "C" {

void SM3MB(const double* x, const double* y, const double* E, const double* alphab, const double* s,
           const int* LM, double* K, const int* lda, char* msg, int msglen) {
    Sm_Message(msg, msglen, nullptr);
    // A zero factor ends before the area check, so a degenerate triangle then leaves the message
    // blank.
    if (*s == 0) return;
    const Tri t = Make(x, y);
    if (!Area_Ok(t, "SM3MB", msg, msglen)) return;
    double L[9][3];
    Lumping(t, *alphab, L);
    const int rows = *alphab == 0 ? 6 : 9;
    // L carries a factor 2 on either side, so s / A becomes s / (4 A), and A2 is already 2 A.
    const double f = *s / (2 * t.A2); // s / (4 A)
    double LE[9][3];
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < 3; ++j) {
            double v = 0;
            for (int k = 0; k < 3; ++k)
                v += L[i][k] * Mat(E, k, j);
            LE[i][j] = v;
        }
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < rows; ++j) {
            double v = 0;
            for (int k = 0; k < 3; ++k)
                v += LE[i][k] * L[j][k];
            Add_Full(K, *lda, LM, i, j, f * v);
        }
}

void SM3MHANDES(const double* x, const double* y, const double* E, const double* s, const int* LM,
                double* K, const int* lda, char* msg, int msglen) {
    // Adds just the higher-order part. It resists deviatoric corner rotations, while SM3MB
    // supplies the constant-stress part for the same LM order: six translations, then three
    // rotations.
    Sm_Message(msg, msglen, nullptr);
    if (*s == 0) return;
    const Tri t = Make(x, y);
    if (!Area_Ok(t, "SM3MHANDES", msg, msglen)) return;
    Andes_Higher(t, E, *s, LM, K, *lda);
}

// The extended free formulation enters the element only as a higher-order part acting on the
// deviatoric corner rotations; it is built here on the deviatoric natural-strain template.
void SM3MBEFF(const double* x, const double* y, const double* E, const double* s, const int* LM,
              double* K, const int* lda, char* msg, int msglen) {
    Sm_Message(msg, msglen, nullptr);
    if (*s == 0) return;
    const Tri t = Make(x, y);
    if (!Area_Ok(t, "SM3MBEFF", msg, msglen)) return;
    // Adds the same stiffness as SM3MHANDES; just the name in the message differs. Calling both on
    // one K would count it twice.
    Andes_Higher(t, E, *s, LM, K, *lda);
}

void SM3MHFF(const double* x, const double* y, const double* E, const double* s, const int* LM,
             double* K, const int* lda, char* msg, int msglen) {
    Sm_Message(msg, msglen, nullptr);
    const Tri t = Make(x, y);
    // Here the area is checked before the factor, so a bad triangle is reported even when s is
    // zero.
    if (!Area_Ok(t, "SM3MHFF", msg, msglen)) return;
    if (*s == 0) return;
    const double A = 0.5 * t.A2, sA = std::sqrt(A);
    const double x0 = (x[0] + x[1] + x[2]) / 3, y0 = (y[0] + y[1] + y[2]) / 3;
    double xb[3], yb[3];
    // Coordinates are taken from the centroid and scaled to unit area, which makes the terms below
    // independent of the element's size; sA returns where rotations need a length.
    for (int i = 0; i < 3; ++i)
        xb[i] = (x[i] - x0) / sA, yb[i] = (y[i] - y0) / sA;
    // Centroid coordinates sum to zero, so this equals minus a third of the sum of squares: xb =
    // -1, 1, 0 gives -2/3. mxx and myy are thus negative, which is why Kq subtracts their terms,
    // while mxy is a plain product sum.
    const double mxx = 2.0 / 3 * (xb[1] * (xb[0] + xb[2]) + xb[0] * xb[2]);
    const double mxy = 1.0 / 3 * (xb[0] * yb[0] + xb[1] * yb[1] + xb[2] * yb[2]);
    const double myy = 2.0 / 3 * (yb[1] * (yb[0] + yb[2]) + yb[0] * yb[2]);
    double Es[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            Es[r][c] = *s * Mat(E, r, c);
    double al[3][3], be[3][3], cj[3], sj[3], rho2[3];
    for (int j = 0; j < 3; ++j) {
        rho2[j] = xb[j] * xb[j] + yb[j] * yb[j];
        const double rho = std::sqrt(rho2[j]);
        // The direction from the centroid to corner j. With a positive area no corner lies on the
        // centroid, so rho is not zero.
        cj[j] = 1.5 * xb[j] / (1.5 * rho), sj[j] = 1.5 * yb[j] / (1.5 * rho);
        const double c = cj[j], sn = sj[j];
        al[j][0] = c * c * sn / 2, al[j][1] = sn * sn * sn / 2, al[j][2] = c * sn * sn;
        be[j][0] = -c * c * c / 2, be[j][1] = -c * sn * sn / 2, be[j][2] = -c * c * sn;
    }
    auto EdotE = [&](const double* p, const double* q) { // (E p) . q
        double v = 0;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                v += Es[r][c] * p[c] * q[r];
        return v;
    };
    double Kq[3][3];
    // Stiffness for the amplitudes of three strain modes, one along each corner direction; it is
    // carried to the freedoms through T at the end.
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            Kq[j][k] = mxy * (EdotE(al[j], be[k]) + EdotE(be[j], al[k])) -
                       myy * EdotE(be[j], be[k]) - mxx * EdotE(al[j], al[k]);
    double H[3][3];
    for (int j = 0; j < 3; ++j) {
        const int p = (j + 1) % 3, q = (j + 2) % 3; // side opposite corner j
        const double dx = xb[p] - xb[q], dy = yb[p] - yb[q];
        // A median is 1.5 times the distance from centroid to corner, so r2 is its squared length.
        // At unit area the opposite side extends 2 / median across it, and dx * dx + dy * dy - 4 /
        // r2 is the squared part of that side along the median.
        const double r2 = 2.25 * rho2[j];
        const double O = (r2 - 0.75 * (dx * dx + dy * dy - 4 / r2)) *
                         (2 / (1.5 * std::sqrt(rho2[j]))) / (24 * sA);
        // Rows are corners and columns are modes: H gives the corner rotations for the mode
        // amplitudes, so its inverse recovers the amplitudes from the rotations.
        for (int k = 0; k < 3; ++k)
            H[k][j] = O + (cj[j] * xb[k] + sj[j] * yb[k]) / sA;
    }
    double Hi[3][3];
    // A singular H leaves K as it was, with a blank message.
    if (!Invert3(H, Hi)) return;
    const double r = 1 / (4 * sA);
    const double tv[6] = {r * (xb[2] - xb[1]), r * (yb[2] - yb[1]), r * (xb[0] - xb[2]),
                          r * (yb[0] - yb[2]), r * (xb[1] - xb[0]), r * (yb[1] - yb[0])};
    // T = Hi * [t e_i]: T(m, a) = (sum_i Hi(m, i)) t_a, T(m, th_i) = Hi(m, i)
    double T[3][9];
    for (int m = 0; m < 3; ++m) {
        const double rs = Hi[m][0] + Hi[m][1] + Hi[m][2];
        for (int a = 0; a < 6; ++a)
            T[m][a] = rs * tv[a];
        for (int i = 0; i < 3; ++i)
            T[m][6 + i] = Hi[m][i];
    }
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 9; ++b) {
            double v = 0;
            for (int m = 0; m < 3; ++m)
                for (int n = 0; n < 3; ++n)
                    v += T[m][a] * Kq[m][n] * T[n][b];
            Add_Full(K, *lda, LM, a, b, v);
        }
}

void SM3MB_STRESS(const double* d, const double* x, const double* y, const double* E,
                  const double* alphab, const double* s, double* sigma, char* msg, int msglen) {
    Sm_Message(msg, msglen, nullptr);
    // Cleared before the early returns, so a zero factor or a rejected triangle yields zero stress
    // instead of old values.
    sigma[0] = sigma[1] = sigma[2] = 0;
    if (*s == 0) return;
    const Tri t = Make(x, y);
    if (!Area_Ok(t, "SM3MB", msg, msglen)) return;
    double L[9][3];
    Lumping(t, *alphab, L);
    const int rows = *alphab == 0 ? 6 : 9;
    double e[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < rows; ++i)
            e[k] += L[i][k] * d[i];
    // L^T d / A2 is the mean strain. For corners (0,0), (4,0), (0,3), moving corner 2 by 1 in x
    // gives 3 / 12 = 0.25, one part in the base of 4. d is in local order, not through LM.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            sigma[r] += *s / t.A2 * Mat(E, r, c) * e[c];
}

void SM3MB_FORCES(const double* sigma, const double* x, const double* y, const double* alphab,
                  const double* s, const int* LM, double* f, char* msg, int msglen) {
    Sm_Message(msg, msglen, nullptr);
    if (*s == 0) return;
    const Tri t = Make(x, y);
    if (!Area_Ok(t, "SM3MB", msg, msglen)) return;
    double L[9][3];
    Lumping(t, *alphab, L);
    const int rows = *alphab == 0 ? 6 : 9;
    // Turns stress into corner forces added to f. The stress from SM3MB_STRESS already contains
    // its own s, so the pair reproduces SM3MB's K times d when one of the two factors is 1.
    for (int i = 0; i < rows; ++i)
        f[LM[i] - 1] += *s / 2 * (L[i][0] * sigma[0] + L[i][1] * sigma[1] + L[i][2] * sigma[2]);
}

void SM3MB_FIT(const double* f, const double* x, const double* y, const double* alphab,
               const double* s, double* sigma, char* msg, int msglen) {
    Sm_Message(msg, msglen, nullptr);
    sigma[0] = sigma[1] = sigma[2] = 0;
    if (*s == 0) return;
    const Tri t = Make(x, y);
    if (!Area_Ok(t, "SM3MB", msg, msglen)) return;
    double L[9][3];
    Lumping(t, *alphab, L);
    const int rows = *alphab == 0 ? 6 : 9;
    // Normal equations of a least-squares fit: M and g are built from L / 2, the matrix
    // SM3MB_FORCES applies at s = 1, so the stress found is the one whose forces come closest to
    // f. The factor s multiplies the result afterwards.
    double M[3][3] = {}, g[3] = {};
    for (int i = 0; i < rows; ++i)
        for (int a = 0; a < 3; ++a) {
            g[a] += 0.5 * L[i][a] * f[i];
            for (int b = 0; b < 3; ++b)
                M[a][b] += 0.25 * L[i][a] * L[i][b];
        }
    double Mi[3][3];
    // The zeros set at the start remain when M cannot be inverted.
    if (!Invert3(M, Mi)) return;
    for (int a = 0; a < 3; ++a)
        sigma[a] = *s * (Mi[a][0] * g[0] + Mi[a][1] * g[1] + Mi[a][2] * g[2]);
}

void SM3LL(const char* type, const char* part, const double* loads, const double* x,
           const double* y, const int* LM, double* f, char* msg, int typelen, int partlen,
           int msglen) {
    (void)part;
    (void)partlen;
    Sm_Message(msg, msglen, nullptr);
    const double dx = x[1] - x[0], dy = y[1] - y[0], L2 = dx * dx + dy * dy;
    // Written as a negation so that NaN coordinates are refused along with coinciding ends; f is
    // then unchanged.
    if (!(L2 > 0)) {
        Sm_Message(msg, msglen, "SM3LL:Zero line");
        return;
    }
    const double L = std::sqrt(L2), c = dx / L, sn = dy / L;
    // Just the first three characters are compared, with the length tested first because the text
    // need not end in a zero.
    const bool cst = typelen >= 3 && std::strncmp(type, "CST", 3) == 0;
    const double a = cst ? 2.0 / 3 : 0.75, b = cst ? 1.0 / 3 : 0.25, d = cst ? 0.0 : 0.25;
    // Loads hold x force, y force and moment per length at end 1, then at end 2. They are split
    // into parts along the side and along its normal, the side direction turned counterclockwise
    // by 90 degrees.
    const double t1 = c * loads[0] + sn * loads[1], t2 = c * loads[3] + sn * loads[4];
    const double n1 = c * loads[1] - sn * loads[0], n2 = c * loads[4] - sn * loads[3];
    const double m1 = loads[2], m2 = loads[5];
    // The weights sum to 1, so the total load is kept: n1 = 3, n2 = 0 gives N1 = 2 and N2 = 1, and
    // times L / 2 this is the triangular load 1.5 L.
    const double N1 = 2.0 / 3 * n1 + 1.0 / 3 * n2, N2 = 2.0 / 3 * n2 + 1.0 / 3 * n1;
    const double T1 = a * t1 + b * t2, T2 = a * t2 + b * t1;
    // Except for CST, a normal load also bends the side, with opposite moments at its ends. A
    // uniform load 1 on length 2 gives M1 = 0.25 * 2 * 1 = 0.5 and M2 = -0.5.
    const double M1 = 2.0 / 3 * m1 + 1.0 / 3 * m2 + d * L * N1,
                 M2 = 2.0 / 3 * m2 + 1.0 / 3 * m1 - d * L * N2;
    const double h = L / 2;
    // Forces are turned back to x and y and added to f, so several load cases can pile up.
    f[LM[0] - 1] += h * (c * T1 - sn * N1);
    f[LM[1] - 1] += h * (sn * T1 + c * N1);
    f[LM[2] - 1] += h * M1;
    f[LM[3] - 1] += h * (c * T2 - sn * N2);
    f[LM[4] - 1] += h * (sn * T2 + c * N2);
    f[LM[5] - 1] += h * M2;
}
}
