// Timber kinds, strength classes and characteristic values.
#include "kwint/memberdata/kwtimbcls.h"

#include "kwint/memberdata/kwtimbrec.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/members/timbercls.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The class lists of the sheets: the design module's names, but the two orientations of a board
// of beech or Kerto laminated veneer marked by the sheets' symbol (byte 0xF0) and by "lll".
const char* const BEECH_SHEET_NAMES[] = {"Tr\x84ger GL70",    "Pl. S 20-80 \xF0", "Pl. S 20-80 lll",
                                         "Pl. Q 20 \xF0",     "Pl. Q 20 lll",     "Pl. S 30-80 \xF0",
                                         "Pl. S 30-80 lll"}; // Träger
const char* const KERTO_SHEET_NAMES[] = {"S 21-90  \xF0", "S 21-90  lll", "Q 21-24  \xF0",
                                         "Q 21-24  lll", "Q 27-75  \xF0", "Q 27-75  lll"};
const char* const OLD_GRADES[] = {"S7",   "S10",  "S13",  "MS7",  "MS10", "MS13", "MS17", "BS11",
                                  "BS14", "B16",  "BS18", "LH A", "LH B", "LH C", "Kerto"};
const char* const KIND_NAMES[] = {"Nadelholz", "Laubholz", "BSH (DIN)", "BSH (EC)", "FSH Baubuche", "Kerto"};
// Number of classes for kinds 0 to 5, then for the old grades as entry 6. The name tables above
// are indexed up to these counts, so a table and its count must change together.
const int COUNTS[] = {12, 8, 8, 14, 7, 6, 15};

// The design module's kind of a timber kind under a code: its DIN 1052:2008 lists 0 to 2, the
// Eurocode lists 4 to 6, the lists of both codes 7 to 9.
int design_kind(int kind, int ec5) {
    // Only kinds 0 to 2 depend on the code: kind 1 becomes 1, or 5 with ec5. Kinds 3 to 5 ignore
    // ec5, so kind 4 becomes 8 either way.
    if (kind >= 0 && kind <= 2) return ec5 ? kind + 4 : kind;
    return kind >= 3 && kind <= 5 ? kind + 4 : -1;
}

// Position of a class in the design module's list: it holds the hardwoods from D30 on, D18 and
// D24 last.
int design_index(int kind, int cls) {
    if (kind != 1) return cls;
    // Classes 0 and 1 (D18, D24) are entries 6 and 7 of the design list; class 2 (D30) is entry 0
    // and class 7 is entry 5.
    return cls < 2 ? cls + 6 : cls - 2;
}

int stiffness(const MaterialClass* c, int kind, double* e0mean, double* gmean, double* e005, double* g05) {
    if (!c) return 0;
    const double e = c->E0mean * 1000, g = c->Gmean * 1000;
    // The 5 % values are 2/3 of the mean for softwood and 5/6 for the other kinds: a mean of 11
    // gives 11000 and, for kind 0, an e005 of about 7333.
    const double f = kind == 0 ? 2 * (1.0 / 3) : 5 * (1.0 / 6);
    if (e0mean) *e0mean = e;
    if (gmean) *gmean = g;
    if (e005) *e005 = e * f;
    if (g05) *g05 = g * f;
    return 1;
}

void strengths(const MaterialClass* c, double* fmk, double* ft0k, double* fc0k, double* fvk) {
    if (fmk) *fmk = c->fmk * 1000;
    if (ft0k) *ft0k = c->ft0k * 1000;
    if (fc0k) *fc0k = c->fc0k * 1000;
    if (fvk) *fvk = c->fvk * 1000;
}

// True when neither side exceeds four times the other: 10 by 40 passes, 10 by 41 does not.
// Comparing products avoids a division by a zero side.
bool within_4(const double* d) {
    return d[0] <= 4 * d[1] && d[1] <= 4 * d[0];
}

// Kind and class from the material, then the characteristic values of the code's tables.
template <class R, class S, class F>
void refresh(Frame_Section* s, R& r, S stiff, F strong) {
    // Comes before the auto_values test, so the grade follows the material even when the numbers
    // were entered by hand, and before the lookups, which need the new kind and class.
    if (s->timber_generation == 2 && r.grade_from_material) r.timber_kind = s->timber_kind, r.timber_class = s->timber_class;
    if (!r.auto_values) return;
    double e = 0, g = 0, e05 = 0, g05 = 0;
    // The lookups deliver kN/m² and the record holds a thousandth of that. If a lookup fails, the
    // record keeps its previous numbers.
    if (stiff(r.timber_kind, r.timber_class, &e, &g, &e05, &g05))
        r.e_0_mean = e * 0.001, r.g_mean = g * 0.001, r.e_0_05 = e05 * 0.001, r.g_05 = g05 * 0.001;
    double fm = 0, ft = 0, fc = 0, fv = 0;
    if (strong(r.timber_kind, r.timber_class, &fm, &ft, &fc, &fv))
        r.f_m_k = fm * 0.001, r.f_t_0_k = ft * 0.001, r.f_c_0_k = fc * 0.001, r.f_v_k = fv * 0.001;
}

} // namespace

const MaterialClass* Timber_Class_Record(int kind, int cls, int ec5) {
    // A kind outside 0 to 5 gets the count 0, so the next test refuses every class and design_kind
    // is not asked for an unknown kind.
    const int n = kind >= 0 && kind <= 5 ? COUNTS[kind] : 0;
    if (cls < 0 || cls >= n) return nullptr;
    return Get_Material_Class_Record(Get_Material_Class_Code(design_kind(kind, ec5), design_index(kind, cls)));
}

const char* Timber_Sheet_Class_Name(int kind, int cls) {
    if (kind == 4 && cls >= 0 && cls < COUNTS[4]) return BEECH_SHEET_NAMES[cls];
    if (kind == 5 && cls >= 0 && cls < COUNTS[5]) return KERTO_SHEET_NAMES[cls];
    // Reached by kinds 0 to 3 and by indices refused above, for which the record is null and the
    // name empty. The DIN list supplies the names here, whichever code is in use.
    const MaterialClass* c = Timber_Class_Record(kind, cls, 0);
    return c ? c->name : "";
}

int Get_Timber_Stiffness_Din(int kind, int cls, double* e0mean, double* gmean, double* e005, double* g05) {
    return stiffness(Timber_Class_Record(kind, cls, 0), kind, e0mean, gmean, e005, g05);
}

int Get_Timber_Stiffness_Ec5(int kind, int cls, double* e0mean, double* gmean, double* e005, double* g05) {
    return stiffness(Timber_Class_Record(kind, cls, 1), kind, e0mean, gmean, e005, g05);
}

int Get_Timber_Strengths_Din(int kind, int cls, double* fmk, double* ft0k, double* fc0k, double* fvk) {
    const MaterialClass* c = Timber_Class_Record(kind, cls, 0);
    if (!c) return 0;
    strengths(c, fmk, ft0k, fc0k, fvk);
    return 1;
}

int Get_Timber_Strengths_Ec5(int kind, int cls, double* fmk, double* ft0k, double* fc0k, double* fvk) {
    const MaterialClass* c = Timber_Class_Record(kind, cls, 1);
    if (!c) return 0;
    strengths(c, fmk, ft0k, fc0k, fvk);
    // The national annex's k_cr rule 2 goes with fv,k 3.5 N/mm² of the DIN glulam classes.
    if (kind == 2 && fvk && Get_NAD_EC5()->kcr_choice == 2) *fvk = 3500;
    return 1;
}

const char* Get_Timber_Kind_Name(int kind, int cls) {
    // One static string serves all calls, so the returned text holds only until the next call; a
    // caller that needs two names must copy the first.
    static std::string text;
    const MaterialClass* c = Timber_Class_Record(kind, cls, 0);
    if (!c) return text = "nicht definiertes Material", text.c_str();
    const std::string name = c->name;
    switch (kind) {
    case 0: text = "Nadelholz: " + name.substr(0, 3); break;
    case 1: text = "Laubholz: " + name; break;
    case 2: text = "BSH (DIN): " + name.substr(0, 5); break;
    case 3: text = "BSH (EC): " + name; break;
    case 4: text = "FSH Buche: " + name; break;
    default: text = "Kerto: " + name; break;
    }
    return text.c_str();
}

const Timber_Choice* Get_Timber_Choice_List(int kind, int* width, int* count) {
    // Slots 0 to 5 belong to the kinds and slot 6 to the list of kinds. Each list is filled once
    // and not changed later, so the returned pointer stays valid for the rest of the run.
    static std::vector<Timber_Choice> lists[7];
    static const int WIDTHS[] = {7, 3, 10, 6, 14, 14, 14};
    if (kind < -1 || kind > 5) return nullptr;
    const int slot = kind < 0 ? 6 : kind;
    std::vector<Timber_Choice>& list = lists[slot];
    if (list.empty()) {
        const int black = Nearest_Color_Index(0, 0, 0);
        if (kind < 0) {
            for (const char* n : KIND_NAMES) list.push_back({black, n});
        } else {
            for (int i = 0; i < COUNTS[kind]; ++i) list.push_back({black, Timber_Sheet_Class_Name(kind, i)});
        }
    }
    if (width) *width = WIDTHS[slot];
    if (count) *count = int(list.size());
    return list.data();
}

void Fill_Timber_Class_List(int list, int kind) {
    if (kind < 0 || kind > 6) return;
    const int n = COUNTS[kind];
    Truncate_Stringlist_of_PS(list, 0, n);
    Resize_Stringlist_of_PS(list, n);
    for (int i = 0; i < n; ++i)
        Fill_Stringlist_of_PS(list, BLACK_CI, kind < 6 ? Timber_Sheet_Class_Name(kind, i) : OLD_GRADES[i]);
}

int Clamp_Timber_Class(int cls, int kind) {
    // Limits the upper end only: class 9 of kind 5 becomes 5, while a negative class is returned
    // as it is. An unknown kind counts as having one class, so positive classes become 0.
    const int n = kind >= 0 && kind <= 6 ? COUNTS[kind] : 1;
    return cls > n - 1 ? n - 1 : cls;
}

void Refresh_Timber_Din_Record(Frame_Section* s) {
    if (!s) return;
    Timber_Din_Record& r = s->din;
    refresh(s, r, Get_Timber_Stiffness_Din, Get_Timber_Strengths_Din);
    // Tested again because refresh returns without a result; a k_red entered by hand has to
    // survive as well.
    if (!r.auto_values) return;
    // A haunched member must keep the ratio of 4 at both ends; one slender end is enough for 1.0.
    bool ok = Is_Timber_Rectangle(s) && within_4(s->start) && (!s->haunched || within_4(s->end));
    r.k_red = ok ? 0.7 : 1.0;
}

void Refresh_Timber_Ec5_Record(Frame_Section* s) {
    if (!s) return;
    Timber_Ec5_Record& r = s->ec5;
    refresh(s, r, Get_Timber_Stiffness_Ec5, Get_Timber_Strengths_Ec5);
    if (!r.auto_values) return;
    // Unlike k_red of the DIN record, this factor depends on the shape alone and not on the side
    // ratio.
    r.k_m = Is_Timber_Rectangle(s) ? 0.7 : 1.0;
}
