// Simplified fire-resistance verification: tables and equation (5.7).
#include "stbnch/fire/firecol.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "ctools.h"

namespace {

// Marks a class without a table value in both outputs. It exceeds every real table entry, and
// en_table_52a looks for it before interpolating.
constexpr double NOT_ALLOWED = 1000.0;
// Indexed by the class index 0 to 5, in the same order as R_NAMES and REI_NAMES, so the arrays
// have to change together.
constexpr int CLASS_MINUTES[6] = {30, 60, 90, 120, 180, 240};

// The names are padded to seven characters, so a buffer that receives one by strcpy needs at least
// eight bytes. ColumnFireResistance strips the blanks before printing.
const char* const R_NAMES[6] = {" R 30  ", " R 60  ", " R 90  ", " R 120 ", " R 180 ", " R 240 "};
const char* const REI_NAMES[6] = {"REI 30 ", "REI 60 ", "REI 90 ", "REI 120", "REI 180", "REI 240"};
const char* const F_NAMES[5] = {"F 30-A ", "F 60-A ", "F 90-A ", "F 120-A", "F 180-A"};

// The line prefix of the verification print, shared by the whole process.
std::string s_prefix[2];

// Linear value between two table rows; the load level is the abscissa.
double between(double x1, double y1, double x2, double y2, double x) {
    // Preset so that the function returns a defined value even if the call leaves y unwritten.
    double y = y1;
    Interpolate_Linear(x1, y1, x2, y2, x, &y);
    return y;
}

// Both areas must be in the same unit. The small addition lets a section with exactly 4 % steel
// pass: for Ac = 900 the limit is 36.001.
bool steel_too_much(double As, double Ac) { return As > 0.04 * Ac + 0.001; }

// Three rows of five classes at three abscissae: fixed below lo + 0.001, interpolated between
// rows 0/1 and 1/2, not applicable from hi + 0.001.
struct Rows5 {
    // Load levels in ascending order. The rows of dim and axis belong to these levels, the columns
    // to the five classes.
    double x[3];
    double dim[3][5];
    double axis[3][5];
};

// Returns 1 without touching the outputs when the load lies above the last row, otherwise 0 with
// all six entries written.
int three_rows(const Rows5& t, double load, double* dim, double* axis) {
    if (load >= t.x[2] + 0.001) return 1;
    for (int k = 0; k < 5; ++k) {
        // Loads below the first row take its values unchanged; nothing is extrapolated towards
        // smaller requirements.
        if (load < t.x[0] + 0.001) {
            dim[k] = t.dim[0][k];
            axis[k] = t.axis[0][k];
        } else {
            // Picks the pair of rows around the load. With DIN4102_4_T31, load 0.5 and class index
            // 2, r is 0 and the width lies halfway between 180 and 210, which gives 195.
            const int r = load < t.x[1] + 0.001 ? 0 : 1;
            dim[k] = between(t.x[r], t.dim[r][k], t.x[r + 1], t.dim[r + 1][k], load);
            axis[k] = between(t.x[r], t.axis[r][k], t.x[r + 1], t.axis[r + 1][k], load);
        }
    }
    // Fire_Table_Values copies up to six entries, so a five-class table has to fill the sixth too;
    // otherwise an uninitialised value would reach the class search.
    dim[5] = axis[5] = NOT_ALLOWED;
    return 0;
}

// DIN 4102-4 Table 31 (utilisation factor alpha).
const Rows5 DIN4102_4_T31 = {{0.3, 0.7, 1.0},
                             {{150, 150, 180, 200, 240}, {150, 180, 210, 250, 320},
                              {150, 200, 240, 280, 360}},
                             {{0, 0, 0, 40, 50}, {0, 0, 0, 40, 50}, {0, 0, 0, 40, 50}}};
const Rows5 DIN_T35 = {{0.1, 0.5, 1.0},
                       {{80, 90, 100, 120, 150}, {100, 110, 120, 150, 180},
                        {120, 130, 140, 160, 210}},
                       {{10, 10, 10, 10, 35}, {10, 10, 20, 25, 45}, {10, 10, 25, 35, 55}}};
// The axis distances are the same as in DIN_T35; the two tables differ in the dimensions.
const Rows5 DIN_T36 = {{0.1, 0.5, 1.0},
                       {{120, 120, 120, 140, 170}, {120, 120, 140, 160, 200},
                        {120, 140, 170, 220, 300}},
                       {{10, 10, 10, 10, 35}, {10, 10, 20, 25, 45}, {10, 10, 25, 35, 55}}};

// DIN 4102-22 Table 31: per load row 0.2, 0.5, 0.7 the values at the lower and upper length
// bound of the shape.
const double D22_DIM[3][2][5] = {{{120, 120, 150, 180, 240}, {120, 120, 180, 240, 290}},
                                 {{120, 160, 200, 260, 350}, {120, 180, 270, 300, 400}},
                                 {{120, 190, 250, 320, 440}, {120, 250, 320, 360, 490}}};
// Same index order as D22_DIM: load row, length bound, class.
const double D22_AXIS[3][2][5] = {{{34, 34, 34, 37, 37}, {34, 34, 37, 37, 40}},
                                  {{34, 34, 34, 40, 40}, {34, 37, 37, 40, 46}},
                                  {{34, 34, 37, 40, 46}, {34, 37, 40, 46, 46}}};
// Permitted length range per shape, which also gives the two abscissae for the interpolation over
// length. Fire_Table_Class passes length 0 for shape 2 and so lands on the lower bound of that
// row.
const double D22_LENGTH[3][2] = {{2.0, 6.0}, {1.7, 5.0}, {0.0, 2.0}};

// Interpolates twice for each class, first over the length within each load row, then over the
// load between two rows. Returns 1 with the outputs untouched if shape, length, steel area or load
// is out of range.
int din4102_22(int shape, double load, double length, double As, double Ac, double* dim,
               double* axis) {
    // Has to come before the table access, because shape is used directly as an index.
    if (shape < 0 || shape > 2) return 1;
    const double lo = D22_LENGTH[shape][0], hi = D22_LENGTH[shape][1];
    if (length < lo - 0.001 || length > hi + 0.001 || steel_too_much(As, Ac)) return 1;
    if (load >= 0.701) return 1;
    // Position of the length between the bounds, 0 at the lower and 1 at the upper. For shape 0
    // and length 4.0 it is 0.5; at load 0.5 and class index 1 the width is then midway between 160
    // and 180, that is 170.
    const double H = (length - lo) / (hi - lo);
    const double rows[3] = {0.2, 0.5, 0.7};
    for (int k = 0; k < 5; ++k) {
        double d[3], a[3];
        for (int r = 0; r < 3; ++r) {
            d[r] = between(0.0, D22_DIM[r][0][k], 1.0, D22_DIM[r][1][k], H);
            a[r] = between(0.0, D22_AXIS[r][0][k], 1.0, D22_AXIS[r][1][k], H);
        }
        // Below the first load row the length-interpolated values of that row stay in force.
        if (load < 0.201) {
            dim[k] = d[0];
            axis[k] = a[0];
        } else {
            const int r = load < 0.501 ? 0 : 1;
            dim[k] = between(rows[r], d[r], rows[r + 1], d[r + 1], load);
            axis[k] = between(rows[r], a[r], rows[r + 1], a[r + 1], load);
        }
    }
    dim[5] = axis[5] = NOT_ALLOWED;
    return 0;
}

// EN 1992-1-2 Table 5.2a, method A: per class and load column 0.2, 0.5, 0.7 the two value
// pairs b_min/a (one pair repeated where the cell has one). R 240 at 0.7 is left open by the
// standard and refused.
const double T52A[6][3][4] = {
    {{200, 25, 200, 25}, {200, 25, 200, 25}, {200, 32, 300, 27}},
    {{200, 25, 200, 25}, {200, 36, 300, 31}, {250, 46, 350, 40}},
    {{200, 31, 300, 25}, {300, 45, 400, 38}, {350, 53, 450, 40}},
    {{250, 40, 350, 35}, {350, 45, 450, 40}, {350, 57, 450, 51}},
    {{350, 45, 350, 45}, {350, 63, 350, 63}, {450, 70, 450, 70}},
    {{350, 61, 350, 61}, {450, 75, 450, 75}, {NOT_ALLOWED, NOT_ALLOWED, NOT_ALLOWED, NOT_ALLOWED}}};

// Works out six classes from the first or second value pair of each cell. Single classes can come
// back as NOT_ALLOWED while the function still returns 0; a return of 1 means that no class can be
// judged.
int en_table_52a(int second, int shape, double load, double length, double As, double Ac,
                 int bars, double* dim, double* axis) {
    // Fire_Table_Class sets the length to 0 for shape 2, so the larger limit takes effect only for
    // callers that pass a length to the value functions directly.
    const double maxLength = shape == 2 ? 10.0 : 3.0;
    if (length > maxLength + 0.001 || steel_too_much(As, Ac) || load >= 0.701) return 1;
    const double cols[3] = {0.2, 0.5, 0.7};
    // Offset of the chosen pair within a cell: the dimension stands at p, the axis distance at p +
    // 1.
    const int p = second ? 2 : 0;
    for (int k = 0; k < 6; ++k) {
        if (load < 0.201) {
            dim[k] = T52A[k][0][p];
            axis[k] = T52A[k][0][p + 1];
        } else {
            const int c = load < 0.501 ? 0 : 1;
            // Must be tested before interpolating. At load 0.6 the last class would otherwise get
            // the mean of 450 and 1000, a width of 725 that looks like a real requirement. Testing
            // the upper column is enough because the marker stands in the last column alone.
            if (T52A[k][c + 1][p] >= NOT_ALLOWED) {
                dim[k] = axis[k] = NOT_ALLOWED;
                continue;
            }
            dim[k] = between(cols[c], T52A[k][c][p], cols[c + 1], T52A[k][c + 1][p], load);
            axis[k] = between(cols[c], T52A[k][c][p + 1], cols[c + 1], T52A[k][c + 1][p + 1], load);
        }
    }
    // Cells marked "at least 8 bars": from R 180 at 0.2, from R 120 above it, and for the
    // second pairs from R 90 once the 0.7 column takes part.
    if (bars <= 7) {
        // Index of the first class to be struck out. With six bars at load 0.4 it is 3, so R 30 to
        // R 90 keep their values and R 120 and above are overwritten. This has to follow the loop,
        // which would otherwise write the values back.
        int first = load < 0.201 ? 4 : 3;
        if (second && load >= 0.501) first = 2;
        for (int k = first; k < 6; ++k) dim[k] = axis[k] = NOT_ALLOWED;
    }
    return 0;
}

// EN 1992-1-2 Table 5.4, load-bearing walls exposed on one side [0] or on two sides [1]; rows
// at load 0.35 and 0.7.
const double T54_DIM[2][2][6] = {{{100, 110, 120, 150, 180, 230}, {120, 130, 140, 160, 210, 270}},
                                 {{120, 120, 140, 160, 200, 250}, {120, 140, 170, 220, 270, 350}}};
const double T54_AXIS[2][2][6] = {{{10, 10, 20, 25, 40, 55}, {10, 10, 25, 35, 50, 60}},
                                  {{10, 10, 10, 25, 45, 55}, {10, 10, 25, 35, 55, 60}}};

// twoSides is used as an index and must be 0 or 1; the caller passes the result of a comparison.
// Length, steel area and bar count play no part here.
int en_table_54(int twoSides, double load, double* dim, double* axis) {
    if (load >= 0.701) return 1;
    for (int k = 0; k < 6; ++k) {
        if (load < 0.351) {
            dim[k] = T54_DIM[twoSides][0][k];
            axis[k] = T54_AXIS[twoSides][0][k];
        } else {
            // For one exposed side, load 0.525 and class index 2, the load is halfway between the
            // rows and the width becomes 130, from 120 and 140.
            dim[k] = between(0.35, T54_DIM[twoSides][0][k], 0.7, T54_DIM[twoSides][1][k], load);
            axis[k] = between(0.35, T54_AXIS[twoSides][0][k], 0.7, T54_AXIS[twoSides][1][k], load);
        }
    }
    return 0;
}

// EN 1992-1-2 Table 5.8 (two-way slabs, ly/lx <= 1.5) and 5.9 (flat slabs); DIN code 912.
const double T58_DIM[6] = {60, 80, 100, 120, 150, 175};
const double T58_AXIS[6] = {10, 10, 15, 20, 30, 40};
const double T59_DIM[6] = {150, 180, 200, 200, 200, 200};
const double T59_AXIS[6] = {10, 15, 25, 35, 45, 50};
// The sixth class does not exist for this code, hence the marker; class_names accordingly reports
// five names for it.
const double T912_DIM[6] = {80, 80, 100, 120, 150, NOT_ALLOWED};
const double T912_AXIS[6] = {10, 15, 25, 30, 40, NOT_ALLOWED};

// For tables without a load axis. Both source arrays must hold six values.
void fixed_row(const double* d, const double* a, double* dim, double* axis) {
    std::copy(d, d + 6, dim);
    std::copy(a, a + 6, axis);
}

// The class names of a code, or none.
const char* const* class_names(int oldCode, int code, int* count) {
    *count = 5;
    // The count keeps callers from indexing past the five entries of F_NAMES. An unknown code
    // still leaves the count at 5, so the returned pointer has to be tested as well.
    switch (code) {
    case 31: if (oldCode) return F_NAMES; return R_NAMES;
    case 35: case 36: case 912: return F_NAMES;
    case 521: case 522: *count = 6; return R_NAMES;
    case 58: case 59: case 541: case 542: *count = 6; return REI_NAMES;
    default: return nullptr;
    }
}

} // namespace

// Selects the table by code, evaluates it into local buffers and copies the first count entries
// out. Returns 0 on success; on 1 the caller's arrays are unchanged. Either output pointer may be
// null.
int Fire_Table_Values(int oldCode, int code, int shape, double load, double length, double As,
                      double Ac, int bars, double* dimension, double* axis, int count) {
    double dim[6], ax[6];
    int result;
    switch (code) {
    case 31:
        result = oldCode ? three_rows(DIN4102_4_T31, load, dim, ax)
                         : din4102_22(shape, load, length, As, Ac, dim, ax);
        break;
    case 35: result = three_rows(DIN_T35, load, dim, ax); break;
    case 36: result = three_rows(DIN_T36, load, dim, ax); break;
    case 58: fixed_row(T58_DIM, T58_AXIS, dim, ax); result = 0; break;
    case 59: fixed_row(T59_DIM, T59_AXIS, dim, ax); result = 0; break;
    case 912: fixed_row(T912_DIM, T912_AXIS, dim, ax); result = 0; break;
    case 521: case 522:
        // 521 and 522 share the table and differ in the value pair that is read.
        result = en_table_52a(code == 522, shape, load, length, As, Ac, bars, dim, ax);
        break;
    case 541: case 542: result = en_table_54(code == 542, load, dim, ax); break;
    default: return 1;
    }
    if (result != 0) return 1;
    // The local buffers hold six entries; a larger count would read beyond them, and a negative
    // one copies nothing.
    count = std::clamp(count, 0, 6);
    for (int k = 0; k < count; ++k) {
        if (dimension) dimension[k] = dim[k];
        if (axis) axis[k] = ax[k];
    }
    return 0;
}

// Calls Fire_Table_Values but clears the outputs first, so they read 0 after a failure. Note the
// argument order: load comes before shape here, after it there.
int Fire_Table_Requirements(int oldCode, int code, double load, int shape, double length,
                            double As, double Ac, int bars, double* dimension, double* axis,
                            int count) {
    count = std::clamp(count, 0, 6);
    for (int k = 0; k < count; ++k) {
        if (dimension) dimension[k] = 0.0;
        if (axis) axis[k] = 0.0;
    }
    // A tiny negative load from rounding is accepted and treated like the lowest load row.
    if (load < -0.001) return 1;
    return Fire_Table_Values(oldCode, code, shape, load, length, As, Ac, bars, dimension, axis,
                             count);
}

// Returns the index of the highest class that both dimension and axis distance satisfy, or -1. The
// optional outputs are preset before the first return, so they are defined on failure too.
// dimension and axis are compared directly with the table values and need their unit.
int Fire_Table_Class(int oldCode, int code, double load, int shape, double length, double As,
                     double Ac, int bars, double dimension, double axis, double* needDimension,
                     double* needAxis, char* className) {
    if (className) std::strcpy(className, "---");
    if (needDimension) *needDimension = 0.0;
    if (needAxis) *needAxis = 0.0;
    // Walls have no buckling length in the tables; their load level counts like a column's.
    if (shape == 2) length = 0.0;
    if (load < -0.001) return -1;
    double dim[6], ax[6];
    // All six entries are requested because the search below may look at each of them.
    if (Fire_Table_Values(oldCode, code, shape, load, length, As, Ac, bars, dim, ax, 6) != 0)
        return -1;
    // The tolerances let a section that misses the table value by rounding still reach the class.
    const auto wide = [&](int k) { return dimension >= dim[k] - 0.1; };
    const auto deep = [&](int k) { return axis > ax[k] - 0.01; };
    int found = -1;
    // The width sets the highest candidate, then the axis distance may lower it. For code 58 with
    // dimension 125 and axis 12 the candidate is index 3; axis 20 and 15 are not met, 10 is, so
    // the result is index 1.
    if (wide(0)) {
        int candidate = 0;
        while (candidate < 5 && wide(candidate + 1)) ++candidate;
        for (int k = candidate; k >= 0; --k)
            if (deep(k)) { found = k; break; }
    }
    // If no class is reached, the requirements of the lowest one are reported, which shows what is
    // lacking for it.
    const int k = found < 0 ? 0 : found;
    if (needDimension) *needDimension = Round_To_Step(dim[k], 1.0);
    if (needAxis) *needAxis = Round_To_Step(ax[k], 1.0);
    if (found >= 0 && className) {
        int n = 0;
        const char* const* names = class_names(oldCode, code, &n);
        // The name stays "---" when the code has no names or fewer than the index found.
        if (names && found < n) std::strcpy(className, names[found]);
    }
    return found;
}

// Code 57 is handled here because class_names does not know it. The comma expression sets n along
// with the table; an unknown code or an index out of range gives null.
const char* Fire_Class_Name(int oldCode, int code, int k) {
    int n = 0;
    const char* const* names = code == 57 ? (n = 6, R_NAMES) : class_names(oldCode, code, &n);
    return names && k >= 0 && k < n ? names[k] : nullptr;
}

// Scans the load levels covered by the table and returns the highest one at which Fire_Table_Class
// still reaches requiredClass. Returns -1 if no level does, and 0 for codes without a load axis.
double Fire_Utilisation_By_Table(int oldCode, int code, int shape, double length, double As,
                                 double Ac, int bars, double dimension, double axis,
                                 int requiredClass) {
    struct Range { double start, step, end; };
    Range ranges[2];
    int n = 2;
    switch (code) {
    case 31:
        // Each range has 100 steps and joins the next at a table row. The 1e-8 on the end keeps
        // the last level, such as 0.7, in the scan despite rounding.
        if (oldCode) { ranges[0] = {0.3, 0.004, 0.7 + 1e-8}; ranges[1] = {0.7, 0.003, 1.0 + 1e-8}; }
        else { ranges[0] = {0.2, 0.003, 0.5 + 1e-8}; ranges[1] = {0.5, 0.002, 0.7 + 1e-8}; }
        break;
    case 521: case 522:
        ranges[0] = {0.2, 0.003, 0.5 + 1e-8};
        ranges[1] = {0.5, 0.002, 0.7 + 1e-8};
        break;
    case 35: case 36:
        ranges[0] = {0.1, 0.004, 0.5 + 1e-8};
        ranges[1] = {0.5, 0.005, 1.0 + 1e-8};
        break;
    case 541: case 542: ranges[0] = {0.35, 0.0035, 0.7 + 1e-8}; n = 1; break;
    default: return 0.0;
    }
    double best = -1.0;
    for (int r = 0; r < n; ++r) {
        const Range& g = ranges[r];
        for (int i = 0;; ++i) {
            // Computed from the index instead of summed up, so rounding errors do not accumulate
            // over the steps.
            const double w = g.start + i * g.step;
            if (w >= g.end) break;
            const int k = Fire_Table_Class(oldCode, code, w, shape, length, As, Ac, bars,
                                           dimension, axis, nullptr, nullptr, nullptr);
            // The scan goes on after a failure, so the result does not depend on the class falling
            // steadily with the load. The margin stops the shared border of two ranges from
            // counting as an improvement.
            if (k >= requiredClass && w > best + 1e-8) best = w;
        }
    }
    return best;
}

namespace {

// Output-list markup: subscript, bold and the raised multiplication dot.
std::string sub(const char* s) { return std::string("\xCE\\") + s + "\xCEr"; }
std::string bold(const char* s) { return std::string("\xCEH") + s + "\xCEr"; }
const char* const DOT = "\xCE/.\xCEr";
const char* const LE = "\xF3";  // less or equal
const char* const GE = "\xF2";  // greater or equal
const char* const MU = "\xC6";
const char* const OMEGA = "\xD0";
const char* const ALPHA = "\xBA";
const char* const DIAMETER = "\x8C";

// Section of equation (5.7) in mm: area and b' = 2 Ac/(b + h) with each side limited to 1.5
// times the other (only h when h > 1.5 b), b' = D for a circle. The limited sides stand in the
// area of b' as well, so that a long section gets b' = 1.2 b: with the full area over the limited
// sides a 20 x 60 column would count as 480 mm thick instead of 240 mm, and a long column be
// given a fire resistance it does not have.
void formula_section(int shape, double b, double h, double* Ac, double* bPrime) {
    // For a circle b is the diameter and h is not read.
    if (shape == 1) {
        *Ac = M_PI / 4.0 * b * b;
        *bPrime = b;
        return;
    }
    *Ac = b * h;
    double bl = b, hl = h;
    // At most one side is cut. 200 x 600 gives 2 * 200 * 300 / 500 = 240, and the else branch
    // gives the same for 600 x 200.
    if (h > 1.5 * b) hl = 1.5 * b;
    else bl = std::min(b, 1.5 * h);
    *bPrime = 2.0 * bl * hl / (bl + hl);
}

// Load share of equation (5.7), falling linearly as mu grows. With G = 1 and mu = 0.7 it is 24.9.
double eta_share(double mu, double G) { return 83.0 * (1.0 - std::min(mu, 1.0) * G); }

// S must be positive, since pow with a negative base and the exponent 1.8 yields no number; both
// callers check this. S = 120 gives 120 min, S = 100 about 86 min.
double time_of(double S) { return 120.0 * std::pow(S / 120.0, 1.8); }

// Does nothing without a list, so callers need not test the pointer before each line.
void line(FILE* f, const std::string& text) {
    if (!f) return;
    std::fputs(s_prefix[0].c_str(), f);
    std::fputs(text.c_str(), f);
    std::fputc('\n', f);
}

// fmt must contain exactly one conversion for a double. Text beyond 127 characters is cut off.
std::string format(const char* fmt, double v) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

std::string error_line(const std::string& text) { return bold("Fehler:") + text; }

} // namespace

// Evaluates equation (5.7) and returns minutes, or -1 if a condition is violated or R stays below
// 29.9. b, h and a come in cm, As in cm2, l0fi in m. list, classIndex and prefix may be null;
// without classIndex the plain time is returned and no class is determined.
double ColumnFireResistance(int shape, double b, double h, double a, double l0fi, int bars,
                            double As, double fyd, double fcd, double alphaCC, double muFi,
                            int* classIndex, FILE* list, const char* prefix) {
    s_prefix[0] = s_prefix[1] = prefix ? prefix : "";
    // Set before the first return, so every failure leaves a defined index.
    if (classIndex) *classIndex = -1;
    if (shape >= 2 || shape < 0) return -1.0;
    // The formula needs mm; the factor 100 further down does the same for the steel area.
    b *= 10.0;
    h *= 10.0;
    a *= 10.0;
    const double AsMM = As * 100.0;
    const bool circle = shape == 1;

    if (list) {
        std::fputs(s_prefix[0].c_str(), list);
        std::fputs("\xCEH" "Feuerwiderstandsdauer (EC 2-1-2, 5.3.2(4), Gl. (5.7)):\n", list);
        std::string s;
        if (circle)
            s = std::string("Kreis: ") + DIAMETER + format(" = %.0lf mm, d", b) + sub("1") +
                format(" = %.0lf mm", a);
        else
            s = format("Rechteck: b = %.0lf mm, ", b) + format("h = %.0lf mm, d", h) + sub("1") +
                format(" = %.0lf mm", a);
        s += ", l" + sub("0,fi") + format(" = %.2lf m", l0fi);
        if (As > -0.001) s += ", A" + sub("s") + format(" = %.0lf mm\xFD", AsMM);
        if (muFi > -0.1) s += ", " + std::string(MU) + sub("fi") + format(" = %.3lf", muFi);
        line(list, s);
        s = "Voraussetzungen: d" + sub("1") + " " + GE + " 25 mm, l" + sub("0,fi") + " " + LE +
            format(" %.0lf m", 6.0) + ", 200 mm " + LE + " b' " + LE + " 450 mm";
        if (As > -0.001) s += ", A" + sub("s") + " " + LE + " 0.04" + DOT + "A" + sub("c");
        if (muFi > -0.1) s += ", " + std::string(MU) + sub("fi") + " " + LE + " 1";
        line(list, s);
    }

    bool error = false;
    // Violations are collected first, so the list names each failed geometric condition before the
    // function returns.
    if (a < 24.999) {
        error = true;
        line(list, error_line(" d" + sub("1") + " < 25 mm !!"));
    }
    if (l0fi > 6.001) {
        error = true;
        line(list, error_line(" l" + sub("0,fi") + format(" > %.0lf m !!", 6.0)));
    }
    // A larger axis distance brings no further gain: the share Ra ends at 1.6 * 50 = 80.
    a = std::min(a, 80.0);
    // Lengths below 2 m count as 2 m, which limits Rl to 28.8; at 6 m it is -9.6.
    l0fi = std::clamp(l0fi, 2.0, 6.0);

    double Ac = 0.0, bPrime = 0.0;
    formula_section(shape, b, h, &Ac, &bPrime);
    if (circle)
        line(list, "A" + sub("c") + format(" = %.0lf mm\xFD, b' = ", Ac) + DIAMETER +
                       format(" = %.0lf mm", bPrime));
    else
        line(list, "A" + sub("c") + format(" = %.0lf mm\xFD, b' = 2", Ac) + DOT +
                       format("Ac/(b+h) = %.0lf mm mit h ", bPrime) + LE + " 1.5" + DOT +
                       "b und b " + LE + " 1.5" + DOT + "h");
    if (bPrime < 199.999) {
        error = true;
        line(list, error_line(" b' < 200 mm !!"));
    } else if (bPrime > 450.001) {
        error = true;
        line(list, error_line(" b' > 450 mm !!"));
    }
    // For a section that passed, this removes the tolerance of the checks above, for example
    // 199.9995 becomes 200.
    bPrime = std::clamp(bPrime, 200.0, 450.0);
    // Steel area and load level are checked after this return, so their messages appear only when
    // the geometry is in order.
    if (error) return -1.0;

    if (AsMM > 0.04 * Ac + 0.001) {
        error = true;
        line(list, error_line(" A" + sub("s") + format(" = %.1lf mm\xFD > 0.04", AsMM) + DOT +
                              "A" + sub("c") + format(" = %.1lf mm\xFD !!", 0.04 * Ac)));
    }
    if (muFi > 1.001) {
        error = true;
        line(list, error_line(" " + std::string(MU) + sub("fi") + " > 1 !!"));
    }
    if (error) return -1.0;

    // Mechanical reinforcement ratio; fcd must be greater than zero. For 300 x 300 mm, As = 1200
    // mm2, fyd = 435 and fcd = 20 it is 522000 / 1800000 = 0.29.
    const double omega = fyd * std::min(AsMM, 0.04 * Ac) / (fcd * Ac);
    // With alphaCC = 0.85 this is 1 whatever the reinforcement. With alphaCC = 1 the example gives
    // 1.29 / 1.14 = 1.132, and Reta at muFi = 0.5 becomes 36.0.
    const double G = (1.0 + omega) / (0.85 / alphaCC + omega);
    const double Reta = eta_share(muFi, G);
    const double Ra = 1.6 * (a - 30.0);
    const double Rl = 9.6 * (5.0 - l0fi);
    const double Rb = 0.09 * bPrime;
    const double Rn = bars <= 4 ? 0.0 : 12.0;
    if (list) {
        line(list, std::string(OMEGA) + " = (A" + sub("s") + DOT + "f" + sub("yd") + ")/(A" +
                       sub("c") + DOT + "f" + sub("cd") + format(") = %.3lf ", omega) + "mit f" +
                       sub("yd") + format(" = %.1lf N/mm\xFD, f", fyd) + sub("cd") +
                       format(" = %.2lf N/mm\xFD", fcd));
        line(list, "R" + sub("\xC1,fi") + " = 83" + DOT + "(1-" + MU + sub("fi") + DOT + "(1+" +
                       OMEGA + ")/((0.85/" + ALPHA + sub("cc") + ")+" + OMEGA +
                       format(")) = %.2lf", Reta) + ", " + ALPHA + sub("cc") +
                       format(" = %.2lf", alphaCC));
        line(list, "R" + sub("a") + " = 1.6" + DOT + "(d" + sub("1") + format("-30) = %.2lf", Ra) +
                       ", R" + sub("l") + " = 9.6" + DOT + "(5-l" + sub("0,fi") +
                       format(") = %.2lf", Rl) + ", R" + sub("b") + " = 0.09" + DOT +
                       format("b' = %.2lf", Rb) + ", R" + sub("n") +
                       format(" = %.0lf f\x81r n ", Rn) + (bars <= 4 ? LE : ">") + " 4 St\x84" "be");
    }
    // Continuing with a = 40 mm, l0fi = 3 m and four bars: 36.0 + 16 + 19.2 + 27 + 0 = 98.2, which
    // time_of turns into about 84 min, class R 60.
    const double S = Reta + Ra + Rl + Rb + Rn;
    const double R = S > 0.0 ? time_of(S) : 0.0;
    if (S > 0.0)
        line(list, "Feuerwiderstandsdauer R = 120" + std::string(DOT) + "((R" + sub("\xC1,fi") +
                       "+R" + sub("a") + "+R" + sub("l") + "+R" + sub("b") + "+R" + sub("n") +
                       ")/120)\xCE/1.8\xCEr" + format(" = %.0lf min", R));
    if (S <= 0.0 || R < 29.9) {
        line(list, error_line(format(" R < %.0lf min !!", 30.0)));
        if (classIndex) line(list, error_line(" Feuerwiderstandsklasse nicht ermittelbar !!"));
        return -1.0;
    }
    if (!classIndex) return R;
    int k = -1;
    // Each limit lies 0.1 min below its class, so a time just short through rounding still counts.
    // The search runs from the top and stops at the highest class reached.
    const double limits[6] = {29.9, 59.9, 89.9, 119.9, 179.9, 239.9};
    for (int i = 5; i >= 0; --i)
        if (R > limits[i]) { k = i; break; }
    *classIndex = k;
    // Reached when R is exactly 29.9, because the test above and the class limits are both strict.
    if (k < 0) {
        line(list, error_line(" Feuerwiderstandsklasse nicht ermittelbar !!"));
        return R;
    }
    std::string name = R_NAMES[k];
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    line(list, std::string(" \x88  Feuerwiderstandsklasse ") + name);
    // Keeps the returned time consistent with the class: 59.95 min is classed as R 60 and returned
    // as 60.
    return std::max(R, double(CLASS_MINUTES[k]));
}

// Inverts ColumnFireResistance: looks for the largest load level, in steps of 0.01 from 0.70 down,
// that still gives the required class. Units are the same as there; -1 means that a condition
// fails or no level is found.
double Fire_Utilisation_By_Formula(int shape, double b, double h, double a, double l0fi,
                                   int bars, double As, double fyd, double fcd, double alphaCC,
                                   int requiredClass) {
    s_prefix[0].clear();
    s_prefix[1].clear();
    if (requiredClass > 5) return 0.7;
    if (shape >= 2 || shape < 0 || requiredClass < 0) return -1.0;
    b *= 10.0;
    h *= 10.0;
    a *= 10.0;
    const double AsMM = As * 100.0;
    double Ac = 0.0, bPrime = 0.0;
    formula_section(shape, b, h, &Ac, &bPrime);
    if (AsMM > 0.04 * Ac + 0.001) return -1.0;
    const double omega = fyd * std::min(AsMM, 0.04 * Ac) / (fcd * Ac);
    const double G = (1.0 + omega) / (omega + 0.85 / alphaCC);
    // The candidates' common conditions do not depend on the load level.
    if (a < 24.999 || l0fi > 6.001 || bPrime < 199.999 || bPrime > 450.001) return -1.0;
    // The shares that do not depend on the load. Terms and limits repeat those of
    // ColumnFireResistance and must stay equal to them, or the two functions would contradict each
    // other.
    const double rest = 1.6 * (std::min(a, 80.0) - 30.0) + 9.6 * (5.0 - std::clamp(l0fi, 2.0, 6.0)) +
                        0.09 * std::clamp(bPrime, 200.0, 450.0) + (bars <= 4 ? 0.0 : 12.0);
    const double need = CLASS_MINUTES[requiredClass] - 0.001;
    for (int i = 0; i < 1000; ++i) {
        // Resistance grows as mu falls, so the first hit is the largest level on this grid. The
        // column from the example above has rest = 62.2; for R 90 it needs S of about 102.3, which
        // gives 0.45.
        const double mu = 0.70 - 0.01 * i;
        const double S = eta_share(mu, G) + rest;
        // time_of needs a positive sum; a smaller mu raises S, so the search simply goes on.
        if (S <= 0.0) continue;
        const double R = time_of(S);
        if (R >= 29.9 && R >= need) return mu;
    }
    return -1.0;
}
