// Checks with given reinforcement of a generation-21 member point.
#include "stbfr21sls.h"

#include "chain21.h"
#include "driver21.h"
#include "vemoextr/results/nwprint.h"
#include "stbfr15.h"
#include "stbfr15prt.h"
#include "stbfr15run.h"
#include "stbfr15sls.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTiny = 0.001;
constexpr double kGiven = 0.002;
constexpr const char* kIndent = "   ";

bool Done(const Design_Row& row, int kind) {
    const int32_t bit = kind == 2 ? ROW_CRACK : kind == 3 ? ROW_FATIGUE : ROW_STRESS;
    return (row.status[1] & bit) != 0;
}

bool Applicable(const Member21_Point& c, const Design_Row& row) {
    return row.status && row.status[0] && Row_Takes_Part(&row, c.kind, c.memberKind) && !Done(row, c.kind);
}

// The given reinforcement of the checks: the input, or what a control bending design needs.
int Given_Reinforcement(Member21_Point& c, double given[4], bool* fromControl) {
    Calc21_Record* r = c.rec;
    for (int g = 0; g < 4; ++g) given[g] = c.groups[g];
    *fromControl = false;
    const bool control = c.kind == 2 ? c.o[1] : c.kind == 3 ? c.o[0] : c.o[2];
    if (!control) return 0;
    r->shear.check = 0;
    for (int g = 0; g < 4 && g < r->layer_count; ++g) r->layers[g].given_area = c.groups[g];
    int rc = Member21_Run(c, 1);
    if (rc < 0) return rc;
    if (rc == 0 && r->safety_or_fire >= 1.0) return 0;
    rc = Member21_Run(c, 0);
    if (rc == 1) {
        static const char* const texts[3] = {
            " Abbruch: Fehler beim Rissnachweis !\n",
            " Abbruch: Fehler beim Erm\x81" "dungsnachweis !\n", // Ermüdungsnachweis
            " Abbruch: Fehler beim Spannungsnachweis !\n"};
        static const int classes[3] = {4, 5, 3};
        return Member21_Abort(c, texts[c.kind - 2], classes[c.kind - 2]);
    }
    if (rc < 0) return rc;
    int t = 0;
    for (int i = 0; i < c.rows->count && t < c.gathered; ++i) {
        const Design_Row& row = c.rows->rows[i];
        if (!Applicable(c, row)) continue;
        const Calc21_Set_Result& e = r->results[t++];
        if (e.flags & 0xda) continue;
        for (int g = 0; g < 4; ++g) given[g] = Member21_Given_Area(given[g], e.required[g], fromControl);
    }
    for (int g = 0; g < 4; ++g)
        if (given[g] > 0 && given[g] < kGiven) given[g] = kGiven;
    return 0;
}

void Print_Heading(Member21_Point& c, const double given[4], bool fromControl) {
    FILE* f = c.print;
    std::fputc('\n', f);
    Write_Point_Heading(c.point, "Zweiachsiger Gebrauchsf\x84higkeitsnachweis:"); // Gebrauchsfähigkeitsnachweis
    std::fprintf(f, "%sEingangsbewehrung in cm\xCE/2\xCEr\xCE" "b:  ", kIndent);
    for (int g = 0; g < 4 && given[g] > kTiny; ++g) std::fprintf(f, "%sA\xCE\\s0%d\xCEr = %.2f", g ? ",  " : "", g + 1, given[g]);
    if (fromControl) std::fprintf(f, " (aus Kontrollbemessung !)");
    if (c.linkReinf > 0.01) std::fprintf(f, ",  a\xCE\\sb0\xCEr = %.2f cm\xCE/2\xCEr/m", c.linkReinf);
    std::fputc('\n', f);
}

// Stress check of the rows of one label.
void Stress_Rows(Member21_Point& c, const std::vector<int>& rows, const double given[4], bool fromControl, int rc) {
    Calc21_Record* r = c.rec;
    const bool steel = r->stress.tension_switch != 0, concrete = r->stress.compression_switch != 0;
    const double sigmaC = -r->stress_results[0] / 1000.0; // MN/m², compression positive
    const bool concreteExceeded = concrete && sigmaC - r->stress.concrete_limit > 0.01;
    double add[4] = {};
    bool lost = rc != 0;
    for (int g = 0; g < 4; ++g) {
        const double total = r->summary[g][SUMMARY_TOTAL];
        if (total < ROW_NOT_DETERMINABLE) lost = true;
        add[g] = std::max(0.0, total - given[g]);
    }
    for (size_t k = 0; k < rows.size(); ++k) {
        Design_Row& row = c.rows->rows[rows[k]];
        double* v = row.result;
        row.status[1] |= ROW_STRESS | (steel ? ROW_VARIANT_1 : 0) | (concrete ? ROW_VARIANT_2 : 0);
        for (int g = 0; g < 4; ++g) v[MR_BASE + g] = fromControl ? c.groups[g] : given[g];
        if (lost || concreteExceeded) {
            if (steel)
                for (int g = 0; g < 4; ++g) v[MR_CHECK_1 + g] = 0;
            if (concrete) v[MR_CHECK_2] = 0;
            row.status[1] |= ROW_MARK_STRESS;
            continue;
        }
        bool governs = false;
        for (int g = 0; g < 4; ++g) {
            v[MR_AS1 + g] = given[g] + add[g];
            v[MR_INC + g] = v[MR_AS1 + g] - v[MR_BASE + g];
            if (r->row_index[g][1] == int(k) + 1) governs = true;
        }
        v[MR_RHO] = Member21_Ratio(c, v + MR_AS1);
        if (Member21_Ratio_Exceeded(c, v[MR_RHO])) row.status[1] |= ROW_MARK_MAX_RATIO;
        if (steel)
            for (int g = 0; g < 4; ++g)
                v[MR_CHECK_1 + g] = std::max(std::fabs(Layer_Value(r, g, 20)), std::fabs(Layer_Value(r, g, 22))) / 1000.0;
        if (concrete) v[MR_CHECK_2] = sigmaC;
        if (!governs && rows.size() > 1) {
            for (int g = 0; g < 4; ++g) v[MR_AS1 + g] = c.groups[g], v[MR_INC + g] = 0;
            v[MR_RHO] = 0;
        }
    }
    if (!c.print) return;
    FILE* f = c.print;
    std::fprintf(f, "%sMaximale Stahlzugspannungen, minimale Betondruckspannungen in MN/m\xCE/2\xCEr:\n", kIndent);
    if (lost) {
        std::fprintf(f, "%sFehler !\n\n", kIndent);
        return;
    }
    std::fprintf(f, "%saus erf. Bewehrung:  ", kIndent);
    for (int g = 0; g < 4 && steel; ++g)
        std::fprintf(f, "%s\xCC\xCE\\s%d\xCEr = %.2f", g ? ",  " : "", g + 1,
                     std::max(std::fabs(Layer_Value(r, g, 20)), std::fabs(Layer_Value(r, g, 22))) / 1000.0);
    if (concrete) std::fprintf(f, "%s\xCC\xCE\\c\xCEr = %.2f", steel ? ",  " : "", -sigmaC);
    std::fprintf(f, "\n\n");
}

} // namespace

double Member21_Given_Area(double given, double designed, bool* fromControl) {
    if (designed > given) {
        const double raised = designed + kGiven;
        if (raised - given > kGiven) *fromControl = true;
        given = raised;
    }
    if (given > 0 && given < kGiven) given = kGiven;
    return given;
}

int Member21_Service_Checks(Member21_Point& c) {
    Calc21_Record* r = c.rec;
    if (int a = Member21_Run_Materials(c, 1.0, 1.0, 3)) return a;
    if (int a = Member21_Gather_Loads(c, 0)) return a;
    if (c.kind == 3 && c.gathered == 1) {
        for (int i = 0; i < c.rows->count; ++i)
            if (Applicable(c, c.rows->rows[i])) c.rows->rows[i].status[1] |= ROW_FATIGUE;
        return 0;
    }
    // Crack-width and fatigue checks of members are not made by this design: their rows stay
    // without a done mark and are reported as not determined.
    if (c.kind != 4 || c.gathered == 0) return 0;
    double given[4];
    bool fromControl = false;
    if (int a = Given_Reinforcement(c, given, &fromControl)) return a;
    for (int g = 0; g < 4 && g < r->layer_count; ++g) r->layers[g].given_area = given[g];
    Calc21_Stress& st = r->stress;
    st = Calc21_Stress{};
    st.mode = 1;
    st.tension_switch = c.o[1];
    st.compression_switch = c.o[0];
    st.concrete_limit = c.o[0] ? std::fabs(Member21_Pn(c, 57)) : 0.0;
    st.steel_limit = c.o[1] ? std::fabs(Member21_Pn(c, 58)) : 0.0;
    st.iterate = 1;
    if (c.print) Print_Heading(c, given, fromControl);
    // One run per verification label.
    std::vector<bool> handled(size_t(c.rows->count), false);
    for (int i = 0; i < c.rows->count; ++i) {
        Design_Row& first = c.rows->rows[i];
        if (handled[size_t(i)] || !Applicable(c, first)) continue;
        std::vector<int> label;
        for (int k = i; k < c.rows->count; ++k) {
            Design_Row& row = c.rows->rows[k];
            if (handled[size_t(k)] || !Applicable(c, row)) continue;
            if (k != i && (!first.group || row.group != first.group)) continue;
            handled[size_t(k)] = true;
            label.push_back(k);
        }
        // The loads of the label only.
        std::vector<Calc21_Force_Set> loads;
        for (int k : label) {
            const Design_Row& row = c.rows->rows[k];
            Calc21_Force_Set f{};
            f.v[0] = 1.0;
            for (int j = 0; j < 3; ++j) {
                const double x = row.forces ? row.forces[j == 0 ? 0 : 3 + j] : 0.0;
                f.v[1 + j] = std::fabs(x) < kGiven ? 0.0 : x;
            }
            loads.push_back(f);
        }
        Free_Calc21_Force_List(&r->main_list);
        if (Alloc_Calc21_Data(&r->main_list.sets, int(loads.size())) > 0 ||
            Alloc_Calc21_Results(&r->results, int(loads.size())) > 0)
            return Member21_Abort(c, " Abbruch: Speicherfehler bei den Lasten oder Ergebnisdaten !\n", 6);
        r->main_list.count = int(loads.size());
        std::copy(loads.begin(), loads.end(), r->main_list.sets);
        c.gathered = int(loads.size());
        const int rc = Member21_Run(c, 4);
        if (rc < 0) return rc;
        Stress_Rows(c, label, given, fromControl, rc);
    }
    return 0;
}
