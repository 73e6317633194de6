// Numeric tools: rounding, the safe power and the index sort by real keys.
#include "numtools.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "toolalloc.h"

namespace {

// Powers of ten up to 1e22 are exact in a double, so the factor itself adds no error to the
// scaling.
const double POWERS_OF_TEN[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// Keys of the running index sort.
const double* sort_keys = nullptr;

// Reals closer than 1e-5 are equal.
bool key_less(int a, int b) { return sort_keys[a] - sort_keys[b] <= -0.00001; }

// Merge sort: it stays within its arrays whatever the tolerance does to the order.
void merge_sort(int* index, int* scratch, int count) {
    // Runs of 1, 2, 4 and so on are merged pairwise. On a tie the left run goes first, which makes
    // the merge stable. The tolerance is not transitive: of the keys 0, 0.9e-5 and 1.8e-5 each
    // equals its neighbour, yet the first is below the last.
    for (int width = 1; width < count; width *= 2) {
        for (int lo = 0; lo < count; lo += 2 * width) {
            // Both bounds are clipped to count. With count 5 and width 2 the last round has lo = 4
            // and mid = hi = 5, so the right run is empty and the single element is just copied.
            const int mid = lo + width < count ? lo + width : count;
            const int hi = lo + 2 * width < count ? lo + 2 * width : count;
            int i = lo, j = mid, k = lo;
            while (i < mid && j < hi) scratch[k++] = key_less(index[j], index[i]) ? index[j++] : index[i++];
            while (i < mid) scratch[k++] = index[i++];
            while (j < hi) scratch[k++] = index[j++];
        }
        for (int k = 0; k < count; k++) index[k] = scratch[k];
    }
}

} // namespace

// Halves go towards plus infinity, not away from zero: at n = 0, 2.5 gives 3 and -2.5 gives
// floor(-2.0) = -2.
double Round_Decimals(double x, int n) {
    if (n < 0) n = 0; // decimals are never negative; whole numbers then
    if (n <= 13) return std::floor(x * POWERS_OF_TEN[n] + 0.5) / POWERS_OF_TEN[n];
    char format[32];
    // Beyond 13 decimals the scaled value soon uses up the roughly 16 digits of a double, so the
    // rounding goes through decimal text. The first call below measures the length, the second
    // writes; if measuring fails, x comes back unrounded.
    std::snprintf(format, sizeof(format), "%%.%dlf", n);
    const double shifted = x + std::pow(10.0, -(n + 6));
    const int length = std::snprintf(nullptr, 0, format, shifted);
    if (length <= 0) return x;
    std::vector<char> text(size_t(length) + 1);
    std::snprintf(text.data(), text.size(), format, shifted);
    return std::strtod(text.data(), nullptr);
}

double Power_Safe(double a, double b) {
    // Keeps pow from returning NaN for a negative base with a fractional exponent. It also makes 0
    // to the power 0 give 0, where pow gives 1.
    if (a <= 0.0) return 0.0;
    if (b == 2.0) return a * a;
    return std::pow(a, b);
}

// A null array or a count below 1 leaves index untouched. The keys reach key_less through the
// file-wide sort_keys, so one sort must end before another begins, on other threads too.
void Sort_Index_By_Values(const double* values, int* index, int count) {
    if (!values || !index || count <= 0) return;
    for (int i = 0; i < count; i++) index[i] = i;
    if (count < 2) return;
    std::vector<int> scratch(static_cast<size_t>(count));
    sort_keys = values;
    merge_sort(index, scratch.data(), count);
    sort_keys = nullptr;
}

namespace {

const double BAR_MM[12] = {6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28, 32};
const double FOUR_NINTHS_UP = 5.0 / 9.0;

double Sign_Of(double x) { return x < 0 ? -1.0 : 1.0; }

} // namespace

const char* Format_Int_Text(int value) {
    static char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

int Bar_Diameter_mm(int number, double free_mm) {
    if (number >= 0 && number < 12) return static_cast<int>(BAR_MM[number]);
    // The free diameter counts by its magnitude and in whole millimetres, so 12.5 gives 13.
    if (number == 12 && std::fabs(free_mm) > 0.01) return static_cast<int>(Round_Whole(std::fabs(free_mm)));
    return 0;
}

double Bar_Diameter_cm(int number, double free_mm) {
    if (number >= 0 && number < 12) return BAR_MM[number] * 0.1;
    if (number == 12 && free_mm > 0.01) return free_mm * 0.1;
    return 0;
}

// The text lies in the buffer of Format_Int_Text. Two results used in one printf call would both
// show the later number.
const char* Bar_Diameter_Text(int number, double free_mm) { return Format_Int_Text(Bar_Diameter_mm(number, free_mm)); }

double Circle_Area(double diameter) { return diameter * diameter * M_PI / 4; }

// Works on the magnitude and puts the sign back, so -x always gives the negative of x's result.
// For 0.145, 1.45 + 0.556 is cut to 2 and gives 0.2.
double Round_Tenth(double x) {
    return Sign_Of(x) * static_cast<int>(10 * std::fabs(x) + FOUR_NINTHS_UP) * 0.1;
}

// The tenths, rounded first, decide: 3 to 7 give the half, the others the nearest whole number. So
// 2.3 gives 2.5, while 2.2 gives 2 and 2.8 gives 3.
double Round_Half(double x) {
    int c = static_cast<int>(10 * std::fabs(x) + FOUR_NINTHS_UP);
    double r = c % 10 >= 3 && c % 10 <= 7 ? c / 10 + 0.5 : static_cast<int>(std::fabs(x) + FOUR_NINTHS_UP);
    return Sign_Of(x) * r;
}

double Round_Whole(double x) { return Sign_Of(x) * static_cast<int>(std::fabs(x) + FOUR_NINTHS_UP); }

// The sentinel takes the sign of a alone; that of b is ignored, and 0 / 0 gives 1e100. Callers
// must expect +-1e100 as a result.
double Safe_Divide(double a, double b, int n) {
    if (Round_Decimals(std::fabs(b), n) > 0) return a / b;
    return a >= 0 ? 1e100 : -1e100;
}

double Safe_Divide_10(double a, double b) { return Safe_Divide(a, b, 10); }

namespace {

// The rules at the end of a table interpolation: equal ordinates give the lower one, equal
// abscissae with different ordinates the sentinel by the sign of the argument.
double Between(double a_lo, double v_lo, double a_hi, double v_hi, double x) {
    // This test also serves the clamped case: when Bracket sets lo and hi to one row, the
    // ordinates are equal and the end value is returned before any division.
    if (std::fabs(v_hi - v_lo) < 1e-5) return v_lo;
    if (a_hi != a_lo) return v_lo + (v_hi - v_lo) / (a_hi - a_lo) * (x - a_lo);
    return x >= 0 ? 1e100 : -1e100;
}

} // namespace

namespace {

// The rows lo and hi around x among the arguments a(0) .. a(n-1): the upper one is the first
// from 1 on that is not below x (not above for a falling table), the search stopping at the last;
// without extrapolation an x beyond either end by more than 1e-5 takes that end twice.
template <class Argument>
void Bracket(int n, Argument a, double x, bool rising, int extrapolate, int* lo, int* hi) {
    *hi = 1;
    while (*hi < n - 1 && (rising ? a(*hi) < x : a(*hi) > x)) ++*hi;
    *lo = *hi - 1;
    if (extrapolate) return;
    // Both distances are positive outside the table, whether it rises or falls. Within 1e-5 of an
    // end the normal pair stays in use.
    double beyond = rising ? x - a(n - 1) : a(n - 1) - x;
    double before = rising ? a(0) - x : x - a(0);
    if (beyond > 1e-5) *lo = *hi = n - 1;
    else if (before > 1e-5) *lo = *hi = 0;
}

} // namespace

// The table is stored row by row with stride reals each; abscissa and ordinate are column numbers
// within a row. The arguments must run in one direction, which is read from the first and last
// row.
double Interpolate_Table(const double* table, int n, int stride, double x, int abscissa,
                         int ordinate, int extrapolate) {
    if (!table || n < 1) return 0;
    auto a = [&](int k) { return table[static_cast<size_t>(k) * stride + abscissa]; };
    auto v = [&](int k) { return table[static_cast<size_t>(k) * stride + ordinate]; };
    // Bracket starts with rows 0 and 1, so a single row has to be answered here, as a constant.
    if (n == 1) return v(0);
    int lo, hi;
    Bracket(n, a, x, a(n - 1) > a(0), extrapolate, &lo, &hi);
    return Between(a(lo), v(lo), a(hi), v(hi), x);
}

double Interpolate_Table_2D(const double* table, int r, int m, double x, double y, int extrapolate) {
    if (!table || r < 2 || m < 2) return 0;
    // Column arguments from column 1 on, counted from 0 for the bracket.
    auto h = [&](int j) { return table[j + 1]; };
    // Passing table + m skips the row of column arguments, leaving r - 1 rows with their own
    // argument in column 0. The value column j is therefore table column j + 1.
    auto column = [&](int j) { return Interpolate_Table(table + m, r - 1, m, x, 0, j + 1, extrapolate); };
    // One value column gives no pair to interpolate between, so y plays no part.
    if (m == 2) return column(0);
    int lo, hi;
    Bracket(m - 1, h, y, h(1) > h(0), extrapolate, &lo, &hi);
    return Between(h(lo), column(lo), h(hi), column(hi), y);
}

double Interpolate_Points(int n, const double* a, const double* v, double x) {
    if (n < 1 || !a || !v) return 0;
    if (n == 1) return v[0];
    int* index = static_cast<int*>(Tool_Calloc(sizeof(int) * static_cast<size_t>(n)));
    Sort_Index_By_Values(a, index, n);
    // Points of one abscissa keep the caller's order.
    for (int j = 0; j + 1 < n; ++j)
        if (Round_Decimals(a[index[j + 1]] - a[index[j]], 4) == 0 && index[j] > index[j + 1])
            std::swap(index[j], index[j + 1]);
    // The last pair is the default, so an x above the largest abscissa is extrapolated from it.
    // For the points (0, 0) and (10, 5), x = 20 gives 0 + 5 / 10 * 20 = 10.
    int lo = n - 2;
    if (x <= a[index[0]]) {
        lo = 0;
    } else {
        for (int j = 0; j + 1 < n; ++j)
            if (a[index[j]] <= x && x <= a[index[j + 1]]) {
                lo = j;
                break;
            }
    }
    int i = index[lo], k = index[lo + 1];
    Tool_Free(&index);
    if (a[k] != a[i]) return v[i] + (v[k] - v[i]) / (a[k] - a[i]) * (x - a[i]);
    if (v[k] == v[i]) return v[k];
    return x >= 0 ? 1e100 : -1e100;
}

// An empty list gives -1e100, which loses against any ordinary value when the maxima of several
// lists are compared. Min_Of_Values mirrors this with 1e100.
double Max_Of_Values(int n, const double* values) {
    int i = Index_Of_Max(n, values);
    return i < 0 ? -1e100 : values[i];
}
double Min_Of_Values(int n, const double* values) {
    int i = Index_Of_Min(n, values);
    return i < 0 ? 1e100 : values[i];
}
// The strict comparison keeps the first of several equal maxima; -1 means there is no value.
int Index_Of_Max(int n, const double* values) {
    if (n < 1 || !values) return -1;
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (values[i] > values[best]) best = i;
    return best;
}
int Index_Of_Min(int n, const double* values) {
    if (n < 1 || !values) return -1;
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (values[i] < values[best]) best = i;
    return best;
}

// Needs a below b and values of opposite sign at the two ends; otherwise the answer is -1e100, or
// the plain midpoint when b lies below a.
double Find_Root_Bisection(double (*f)(double), double a, double b, double tolerance) {
    if (!f) return -1e100;
    double fa = f(a);
    if (f(b) * fa >= 0) return -1e100;
    // The cap ends the loop when the tolerance is finer than the spacing of doubles near the root,
    // where b - a stops shrinking.
    for (int halvings = 0; b - a > tolerance && halvings < 100; ++halvings) {
        double m = (a + b) / 2, fm = f(m);
        if (fm == 0) return m;
        if (fa * fm < 0) {
            b = m;
        } else {
            a = m;
            // fa must move along with a, since its sign tells in which half the change of sign
            // lies.
            fa = fm;
        }
    }
    return (a + b) / 2;
}

// Divides by ten until the value falls below 1. For 100 it passes 10, 1 and 0.1 and counts 3. The
// rounding to 8 decimals absorbs the error of multiplying by 0.1, which could otherwise leave 1
// slightly short. Zero and negative numbers give 1.
int Count_Digits(int n) {
    double x = n;
    int count = 0;
    do {
        x *= 0.1;
        ++count;
    } while (std::floor((x - 1) * 1e8 + 0.5) * 1e-8 >= 0);
    return count;
}

void Sort_Index_By_Values_Dir(int n, const double* values, int* index, int ascending) {
    Sort_Index_By_Values(values, index, n);
    // Reversing also turns round the order of keys that count as equal. Sort_Index_By_Ints, in
    // contrast, keeps the given order of equal keys in both directions.
    if (!ascending && index && n > 1) std::reverse(index, index + n);
}

void Sort_Index_By_Ints(int n, const int* keys, int* index, int ascending) {
    if (!keys || !index || n <= 0) return;
    for (int i = 0; i < n; ++i) index[i] = i;
    std::stable_sort(index, index + n, [&](int a, int b) {
        return ascending ? keys[a] < keys[b] : keys[a] > keys[b];
    });
}

void Sort_Pairs(int n, double* keys, int ascending, double* values, int with_ties, int decimals) {
    if (!keys || !values || n < 2) return;
    std::vector<int> index(static_cast<size_t>(n));
    Sort_Index_By_Values_Dir(n, keys, index.data(), ascending);
    if (with_ties)
        for (int start = 0; start < n;) {
            int end = start + 1;
            // Each key is compared with its neighbour, so a run can span more than the rounding
            // step in total.
            while (end < n && Round_Decimals(std::fabs(keys[index[end]] - keys[index[end - 1]]), decimals) == 0)
                ++end;
            // Within a run the values rise even when the keys fall. Keys 2, 1, 1 with values 5, 9,
            // 3 become, ascending, keys 1, 1, 2 with values 3, 9, 5.
            std::stable_sort(index.begin() + start, index.begin() + end,
                             [&](int a, int b) { return values[a] < values[b]; });
            start = end;
        }
    // The new order is gathered in copies, because writing into keys or values directly would
    // overwrite entries still to be read.
    std::vector<double> k(static_cast<size_t>(n)), v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) k[i] = keys[index[i]], v[i] = values[index[i]];
    std::copy(k.begin(), k.end(), keys);
    std::copy(v.begin(), v.end(), values);
}

void Sort_Doubles(int n, double* values, int ascending) {
    if (!values || n < 2) return;
    std::vector<int> index(static_cast<size_t>(n));
    Sort_Index_By_Values(values, index.data(), n);
    std::vector<double> sorted(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) sorted[i] = values[index[ascending ? i : n - 1 - i]];
    for (int i = 0; i < n; ++i) values[i] = sorted[i];
}

int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals) {
    if (!values || n < 1) return 0;
    Sort_Doubles(n, values, ascending);
    int kept = 1;
    double previous = values[0];
    for (int i = 1; i < n; ++i) {
        const double v = values[i];
        // Compared with the value before it, not the last one kept, so a chain of close values
        // shrinks to its first. At one decimal 1.00, 1.04 and 1.08 leave just 1.00. The survivors
        // move to the front; entries from the returned count on are leftovers.
        if (Round_Decimals(v - previous, decimals) != 0) values[kept++] = v;
        previous = v;
    }
    return kept;
}
