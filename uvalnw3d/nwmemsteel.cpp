// Steel section kinds of member points.
#include "nwmemsteel.h"

#include "vemoextr/designframe/chkout.h"
#include "vemoextr/results/extrinfo.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nchweval.h"
#include "vemoextr/results/nchwnode.h"
#include "nwarea.h"
#include "nwmember.h"
#include "vemoextr/results/nwprint.h"
#include "vemoextr/results/nwtables.h"
#include "vemoextr/results/nwprogress.h"
#include "vemoextr/members/steelflags.h"
#include "vemoextr/members/stmcheck.h"
#include "vemoextr/members/stmpoint.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

bool force_item(const Node_Item& it) {
    return it.flags && it.flags[0] && it.main && it.extra && (it.component == -1 || (it.component >= 6 && it.component <= 11));
}

// The member check's detail text goes into the point's detail print while a point is checked.
struct Detail_Target {
    FILE* old;
    explicit Detail_Target(FILE* f) : old(Detail_Output()) { Set_Detail_Output(f); }
    ~Detail_Target() { Set_Detail_Output(old); }
};

int family_of(int32_t kind) { return Member_Steel_Family(kind); }

#define MK "\xCE"

int compute(Nwdata* d, int point, Node_Record* rec, int threeD, int family) {
    if (!d || !rec) return 0;
    Member_Point p;
    if (!Read_Member_Point(point, &p) || family_of(p.kind) != family) return 0;
    // The general-section family checks the section by its values A, W_o, W_u.
    if (family == 2 && p.sectionType >= 0) p.sectionType = -1;
    const Steel_Material_Words words = Steel_Check_Flags_Of(d);
    double gM0 = 1.1, gM1 = 1.1;
    Member_Steel_Factors(d, &gM0, &gM1);
    // The combinations' headings and rows as the member design prints them, then their checks.
    Member_Print_Design_Rows(point, rec->items, rec->item_count, Member_Running_Verification());
    const Detail_Target target(Get_Point_Print_Stream());
    int checked = 0;
    for (int k = 0; k < rec->item_count; ++k) {
        Node_Item& it = rec->items[k];
        if (!force_item(it)) continue;
        const double* row = it.main;
        const double forces[8] = {row[6], row[7], row[8], row[9], row[10], row[11], 0.0, 0.0};
        Steel_Member_Outputs o{};
        Steel_Member_Record checkRecord{};
        const int32_t result = Steel_Member_Check_Rec(&words, forces, &p, gM0, gM1, 0, threeD, &o, &checkRecord);
        double* v = it.extra;
        v[MSTEEL_SMAX] = std::max(o.s1, o.s2);
        v[MSTEEL_SMIN] = std::min(o.s1, o.s2);
        v[MSTEEL_TAU] = o.tau;
        v[MSTEEL_SV] = o.sv;
        // A general section's utilisation is that of its normal stresses.
        v[MSTEEL_US] = family == 2 ? o.U : checkRecord.Us;
        v[MSTEEL_BT_INTERNAL] = o.bt[0];
        v[MSTEEL_BT_OUTSTAND] = o.bt[1];
        v[MSTEEL_RESULT] = double(result);
        v[MSTEEL_U] = (result & STM_BT_DONE) ? std::max({o.U, o.bt[0], o.bt[1]}) : o.U;
        // A member that buckles fails whatever its section stresses: the point's utilisation
        // holds the buckling utilisation when the check ran it.
        if (checkRecord.Ub > v[MSTEEL_U]) v[MSTEEL_U] = checkRecord.Ub;
        it.flags[1] = result;
        if (result == STM_NOT_BUILT) {
            // A section that cannot be built, or whose thickness its grade gives no yield strength
            // for, is not checked: its utilisation is not determined, never a zero that would pass;
            // the combination's block states it with the check's reason.
            v[MSTEEL_U] = -1.0;
            Write_Utilisation_Line_2(point, v[MSTEEL_U]);
            ++checked;
            continue;
        }
        Print_Member_Steel_Values(Get_Point_Print_Stream(), "   ", v);
        Write_Utilisation_Line_2(point, v[MSTEEL_U]);
        ++checked;
    }
    Progress_Set_Point(point);
    return checked;
}

} // namespace

int Member_Steel_Family(int32_t kind) { return kind == 2 ? 1 : (kind == 5 || kind == 6) ? 2 : kind == 1 ? 3 : 0; }

int Member_Tension_Compute(Nwdata* d, int point, Node_Record* rec, int threeD) {
    if (!d || !rec) return 0;
    Member_Point p;
    if (!Read_Member_Point(point, &p) || family_of(p.kind) != 3) return 0;
    const Steel_Material_Words words = Steel_Check_Flags_Of(d);
    double gM0 = 1.1, gM1 = 1.1;
    Member_Steel_Factors(d, &gM0, &gM1);
    const double A = p.dims[0]; // m²
    const double fy = Material_Fy(&words.material, Material_Grade_Code(&words.material, p.grade), 0.0);
    const double fd = gM0 > 0.0 ? fy / gM0 : 0.0;
    Member_Print_Design_Rows(point, rec->items, rec->item_count, Member_Running_Verification());
    FILE* f = Get_Point_Print_Stream();
    int checked = 0;
    for (int k = 0; k < rec->item_count; ++k) {
        Node_Item& it = rec->items[k];
        if (!force_item(it)) continue;
        const double* row = it.main;
        double* v = it.extra;
        std::fill(v, v + MSTEEL_VALUES, 0.0);
        ++checked;
        if (!(A > 0.0) || !(fd > 0.0)) {
            // Without an area or a design strength the stresses cannot be checked: not
            // determined, never a zero that would pass.
            v[MSTEEL_RESULT] = double(MTENS_NOT_CHECKED);
            v[MSTEEL_U] = -1.0;
            it.flags[1] = MTENS_NOT_CHECKED;
            if (f)
                std::fprintf(f, "   Nachweis nicht m\x94glich:  A = %.4f m" MK "/2" MK "r,  f" MK "\\y,d" MK
                                "r = %.1f MN/m" MK "/2" MK "r\n",
                             A, fd);
            continue;
        }
        const double sigma = row[6] / A * 0.001;
        const double Q = threeD ? std::hypot(row[7], row[8]) : std::fabs(row[8]);
        v[MTENS_SZ] = sigma > 0.0 ? sigma : 0.0;
        v[MTENS_SD] = sigma < 0.0 ? -sigma : 0.0;
        v[MTENS_TAU] = Q / A * 0.001;
        int32_t result = MTENS_CHECKED;
        if (v[MTENS_TAU] > 0.0) result |= MTENS_HAS_TAU;
        v[MSTEEL_RESULT] = double(result);
        v[MSTEEL_U] = std::max({v[MTENS_SZ], v[MTENS_SD], std::sqrt(3.0) * v[MTENS_TAU]}) / fd;
        it.flags[1] = result;
        Print_Member_Tension_Values(f, "   ", v);
        Write_Utilisation_Line_2(point, v[MSTEEL_U]);
    }
    Progress_Set_Point(point);
    return checked;
}

void Member_Steel_Factors(const Nwdata* d, double* gM0, double* gM1) {
    double g0 = 1.1, g1 = 1.1;
    const int k = d ? d->kind_id : 0;
    if (k >= 211 && k <= 214) {
        double a[4] = {1.0, 1.1, 1.0, 1.0};
        Get_Area_Factors(a, 4);
        const bool accidental = k == 214;
        g0 = accidental ? a[2] : a[0];
        g1 = accidental ? a[3] : a[1];
    }
    if (gM0) *gM0 = g0;
    if (gM1) *gM1 = g1;
}

int Member_Steel_Section_Compute(Nwdata* d, int point, Node_Record* rec, int threeD) {
    return compute(d, point, rec, threeD, 1);
}

int Member_General_Section_Compute(Nwdata* d, int point, Node_Record* rec, int threeD) {
    return compute(d, point, rec, threeD, 2);
}

int Member_Steel_Extremes(int first, Nwdata*, int point, double* N, double* E, Source_Cell* cell,
                          Extr_Source_Table* t) {
    if (!N || !E) return 0;
    if (!first || N[MSTEEL_U] < 0.0 || (E[MSTEEL_U] >= 0.0 && N[MSTEEL_U] > E[MSTEEL_U])) {
        std::copy(N, N + MSTEEL_VALUES, E);
        if (cell && t) Track_Extreme_Source(cell, t, point, MSTEEL_U);
    }
    return 1;
}

void Print_Member_Steel_Values(FILE* f, const char* indent, const double* v) {
    if (!f || !v) return;
    const char* ind = indent ? indent : "";
    const int32_t r = int32_t(v[MSTEEL_RESULT]);
    std::fprintf(f, "%sSpannungen:  %s\xCE\\max\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\min\xCEr = %.2f MN/m\xCE/2\xCEr", ind,
                 STM_SYM_SIGMA, v[MSTEEL_SMAX], STM_SYM_SIGMA, v[MSTEEL_SMIN]);
    if (r & MSTEEL_HAS_TAU) std::fprintf(f, ",  %s = %.2f MN/m\xCE/2\xCEr", STM_SYM_TAU, v[MSTEEL_TAU]);
    if (r & MSTEEL_HAS_SV) std::fprintf(f, ",  %s\xCE\\v\xCEr = %.2f MN/m\xCE/2\xCEr", STM_SYM_SIGMA, v[MSTEEL_SV]);
    std::fputc('\n', f);
    if (!(r & (MSTEEL_HAS_RATIOS | MSTEEL_HAS_BT))) return;
    std::fprintf(f, "%sAusnutzungen:", ind);
    const char* sep = "";
    if (r & MSTEEL_HAS_RATIOS) {
        std::fprintf(f, "  U\xCE\\%s\xCEr = %.3f", STM_SYM_SIGMA, v[MSTEEL_US]);
        sep = ",";
    }
    if (r & MSTEEL_HAS_BT)
        std::fprintf(f, "%s  grenz(b/t)\xCE\\o-o\xCEr = %.3f,  grenz(b/t)\xCE\\--o\xCEr = %.3f", sep,
                     v[MSTEEL_BT_INTERNAL], v[MSTEEL_BT_OUTSTAND]);
    std::fputc('\n', f);
}

void Print_Member_Tension_Values(FILE* f, const char* indent, const double* v) {
    if (!f || !v) return;
    const char* ind = indent ? indent : "";
    std::fprintf(f, "%sSpannungen:  %s" MK "\\Z" MK "r = %.2f MN/m" MK "/2" MK "r,  %s" MK "\\D" MK "r = %.2f MN/m" MK "/2" MK "r",
                 ind, STM_SYM_SIGMA, v[MTENS_SZ], STM_SYM_SIGMA, v[MTENS_SD]);
    if (int32_t(v[MSTEEL_RESULT]) & MTENS_HAS_TAU)
        std::fprintf(f, ",  %s = %.2f MN/m" MK "/2" MK "r", STM_SYM_TAU, v[MTENS_TAU]);
    std::fputc('\n', f);
}

namespace {

struct Summary_Column {
    int32_t bit; // 0: always
    int index;
    const char* format;
};

#define MNM " = %.2f MN/m" MK "/2" MK "r"
const Summary_Column kSteelColumns[] = {
    {0, MSTEEL_SMAX, "\xE5" MK "\\max" MK "r" MNM},
    {0, MSTEEL_SMIN, "\xE5" MK "\\min" MK "r" MNM},
    {MSTEEL_HAS_TAU, MSTEEL_TAU, "\xE7" MNM},
    {MSTEEL_HAS_SV, MSTEEL_SV, "\xE5" MK "\\v" MK "r" MNM},
    {MSTEEL_HAS_RATIOS, MSTEEL_US, "U" MK "\\\xE5" MK "r = %.3f"},
    {MSTEEL_HAS_BT, MSTEEL_BT_INTERNAL, "grenz(c/t)" MK "\\o-o" MK "r = %.3f"},
    {MSTEEL_HAS_BT, MSTEEL_BT_OUTSTAND, "grenz(c/t)" MK "\\--o" MK "r = %.3f"},
    {0, MSTEEL_U, "U = %.3f"},
};
const Summary_Column kGeneralColumns[] = {
    {0, MSTEEL_SMAX, "\xE5" MK "\\max" MK "r" MNM},
    {0, MSTEEL_SMIN, "\xE5" MK "\\min" MK "r" MNM},
    {MSTEEL_HAS_TAU, MSTEEL_TAU, "\xE7" MNM},
    {MSTEEL_HAS_SV, MSTEEL_SV, "\xE5" MK "\\v" MK "r" MNM},
    {0, MSTEEL_U, "U = %.3f"},
};
const Summary_Column kTensionColumns[] = {
    {0, MTENS_SZ, "\xE5" MK "\\Z" MK "r" MNM},
    {0, MTENS_SD, "\xE5" MK "\\D" MK "r" MNM},
    {MTENS_HAS_TAU, MTENS_TAU, "\xE7" MNM},
    {0, MSTEEL_U, "U = %.3f"},
};
#undef MNM

} // namespace

int Print_Member_Steel_Summary(FILE* f, int point, int family, const double* maximum, int stride,
                               const Extr_Source_Table* sources) {
    if (!f || !maximum || stride < 1 || family < 1 || family > 3) return 0;
    const Summary_Column* set = family == 1 ? kSteelColumns : family == 2 ? kGeneralColumns : kTensionColumns;
    const int n = family == 1 ? int(std::size(kSteelColumns))
                  : family == 2 ? int(std::size(kGeneralColumns))
                                : int(std::size(kTensionColumns));
    const double U = maximum[size_t(MSTEEL_U) * size_t(stride)];
    const int32_t result = int32_t(maximum[size_t(MSTEEL_RESULT) * size_t(stride)]);
    Factor_Item items[8];
    const char* formats[8];
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (!set[i].bit || (result & set[i].bit)) {
            items[count] = {5, set[i].index};
            formats[count++] = set[i].format;
        }
    // A point whose governing combination could not be checked shows no stresses.
    if (U >= 0.0 && sources) {
        Factorisation_Descriptor d{};
        d.flags = 1 | 2;
        d.maximum = maximum;
        d.stride = stride;
        d.sources = sources;
        d.items = items;
        d.formats = formats;
        d.count = count;
        d.value_width = -1;
        d.minimum_width = 81;
        d.indent = 3;
        Write_Factorisation_Table(f, point, &d);
    }
    Write_Utilisation_Line(f, "   ", U);
    return 1;
}

int Print_Member_Steel_Summary_All(FILE* f, int point, const double* row, const Extr_Source_Table* sources) {
    if (!f || !row) return 0;
    const Source_Cell* cell = sources ? Get_Row_Source_Cell(sources, point, MSTEEL_U) : nullptr;
    if (cell) {
        std::fputs("  Lastkombination Ausnutzung: ", f);
        Print_Source_Label(f, cell, 0, "", 80, "  ", 80, '.', nullptr);
        std::fputc('\n', f);
    }
    Write_Utilisation_Line(f, "  ", row[MSTEEL_U]);
    return 1;
}

#undef MK
