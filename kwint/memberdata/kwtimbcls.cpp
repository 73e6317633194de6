// Timber kinds, strength classes and characteristic values.
#include "kwint/memberdata/kwtimbcls.h"

#include "kwint/memberdata/kwtimbrec.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/nadec5.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const Timber_Class SOFTWOOD_DIN[] = {
    {"C14", {7000, 230, 440, 290, 14, 8, 0.4, 16, 2, 2}},
    {"C16 (S7)", {8000, 270, 500, 310, 16, 10, 0.4, 17, 2.2, 2}},
    {"C18", {9000, 300, 560, 320, 18, 11, 0.4, 18, 2.2, 2}},
    {"C20", {9500, 320, 590, 330, 20, 12, 0.4, 19, 2.3, 2}},
    {"C22", {10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 2}},
    {"C24 (S10)", {11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 2}},
    {"C27", {11500, 380, 720, 370, 27, 16, 0.4, 22, 2.6, 2}},
    {"C30 (S13)", {12000, 400, 750, 380, 30, 18, 0.4, 23, 2.7, 2}},
    {"C35", {13000, 430, 810, 400, 35, 21, 0.4, 25, 2.8, 2}},
    {"C40", {14000, 470, 880, 420, 40, 24, 0.4, 26, 2.9, 2}},
    {"C45", {15000, 500, 940, 440, 45, 27, 0.4, 27, 3.1, 2}},
    {"C50", {16000, 530, 1000, 460, 50, 30, 0.4, 29, 3.2, 2}},
};
const Timber_Class SOFTWOOD_EC5[] = {
    {"C14", {7000, 230, 440, 290, 14, 7.2, 0.4, 16, 2, 3}},
    {"C16 (S7)", {8000, 270, 500, 310, 16, 8.5, 0.4, 17, 2.2, 3.2}},
    {"C18", {9000, 300, 560, 320, 18, 10, 0.4, 18, 2.2, 3.4}},
    {"C20", {9500, 320, 590, 330, 20, 11.5, 0.4, 19, 2.3, 3.6}},
    {"C22", {10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 3.8}},
    {"C24 (S10)", {11000, 370, 690, 350, 24, 14.5, 0.4, 21, 2.5, 4}},
    {"C27", {11500, 380, 720, 360, 27, 16.5, 0.4, 22, 2.5, 4}},
    {"C30 (S13)", {12000, 400, 750, 380, 30, 19, 0.4, 24, 2.7, 4}},
    {"C35", {13000, 430, 810, 390, 35, 22.5, 0.4, 25, 2.7, 4}},
    {"C40", {14000, 470, 880, 400, 40, 26, 0.4, 27, 2.8, 4}},
    {"C45", {15000, 500, 940, 410, 45, 30, 0.4, 29, 2.9, 4}},
    {"C50", {16000, 530, 1000, 430, 50, 33.5, 0.4, 30, 3, 4}},
};
const Timber_Class HARDWOOD_DIN[] = {
    {"D18", {9500, 630, 590, 475, 18, 11, 0.6, 18, 7.5, 2.3}},
    {"D24", {10000, 670, 620, 485, 24, 14, 0.6, 21, 7.8, 2.7}},
    {"D30", {10000, 640, 600, 530, 30, 18, 0.5, 23, 8, 3}},
    {"D35", {10000, 690, 650, 560, 35, 21, 0.5, 25, 8.4, 3.4}},
    {"D40", {11000, 750, 700, 590, 40, 24, 0.5, 26, 8.8, 3.8}},
    {"D50", {14000, 930, 880, 650, 50, 30, 0.5, 29, 9.7, 4.6}},
    {"D60", {17000, 1130, 1060, 700, 60, 36, 0.5, 32, 10.5, 5.3}},
    {"D70", {20000, 1330, 1250, 900, 70, 42, 0.5, 34, 13.5, 6}},
};
const Timber_Class HARDWOOD_EC5[] = {
    {"D18", {9500, 630, 590, 475, 18, 11, 0.6, 18, 7.5, 3.4}},
    {"D24", {10000, 670, 620, 485, 24, 14, 0.6, 21, 7.8, 4}},
    {"D30", {11000, 730, 690, 530, 30, 18, 0.6, 23, 8, 4}},
    {"D35", {12000, 800, 750, 540, 35, 21, 0.6, 25, 8.1, 4}},
    {"D40", {13000, 860, 810, 550, 40, 24, 0.6, 26, 8.3, 4}},
    {"D50", {14000, 930, 880, 620, 50, 30, 0.6, 29, 9.3, 4}},
    {"D60", {17000, 1130, 1060, 700, 60, 36, 0.6, 32, 10.5, 4.5}},
    {"D70", {20000, 1330, 1250, 900, 70, 42, 0.6, 34, 13.5, 5}},
};
const Timber_Class GLULAM_DIN_DIN[] = {
    {"GL24h (BS11)", {11600, 390, 720, 380, 24, 16.5, 0.5, 24, 2.7, 2.5}},
    {"GL24c (BS11)", {11600, 320, 590, 350, 24, 14, 0.5, 21, 2.4, 2.5}},
    {"GL28h (BS14)", {12600, 420, 780, 410, 28, 19.5, 0.5, 26.5, 3, 2.5}},
    {"GL28c (BS14)", {12600, 390, 720, 380, 28, 16.5, 0.5, 24, 2.7, 2.5}},
    {"GL32h (BS16)", {13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 2.5}},
    {"GL32c (BS16)", {13700, 420, 780, 410, 32, 19.5, 0.5, 26.5, 3, 2.5}},
    {"GL36h (BS18)", {14700, 490, 910, 450, 36, 26, 0.5, 31, 3.6, 2.5}},
    {"GL36c (BS18)", {14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 2.5}},
};
const Timber_Class GLULAM_DIN_EC5[] = {
    {"GL24h (BS11)", {11600, 390, 720, 380, 24, 16.5, 0.4, 24, 2.7, 2.7}},
    {"GL24c (BS11)", {11600, 320, 590, 350, 24, 14, 0.35, 21, 2.4, 2.2}},
    {"GL28h (BS14)", {12600, 420, 780, 410, 28, 19.5, 0.45, 26.5, 3, 3.2}},
    {"GL28c (BS14)", {12600, 390, 720, 380, 28, 16.5, 0.4, 24, 2.7, 2.7}},
    {"GL32h (BS16)", {13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 3.8}},
    {"GL32c (BS16)", {13700, 420, 780, 410, 32, 19.5, 0.45, 26.5, 3, 3.2}},
    {"GL36h (BS18)", {14700, 490, 910, 450, 36, 26, 0.6, 31, 3.6, 4.3}},
    {"GL36c (BS18)", {14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 3.8}},
};
const Timber_Class GLULAM_EC[] = {
    {"GL20h", {8400, 300, 650, 340, 20, 16, 0.5, 20, 2.5, 3.5}},
    {"GL22h", {10500, 300, 650, 370, 22, 17.6, 0.5, 22.5, 2.5, 3.5}},
    {"GL24h", {11500, 300, 650, 385, 24, 19.2, 0.5, 24, 2.5, 3.5}},
    {"GL26h", {12100, 300, 650, 405, 26, 20.8, 0.5, 26, 2.5, 3.5}},
    {"GL28h", {12600, 300, 650, 425, 28, 22.3, 0.5, 28, 2.5, 3.5}},
    {"GL30h", {13600, 300, 650, 430, 30, 24, 0.5, 30, 2.5, 3.5}},
    {"GL32h", {14200, 300, 650, 440, 32, 25.6, 0.5, 32, 2.5, 3.5}},
    {"GL20c", {10400, 300, 650, 355, 20, 15, 0.5, 18.5, 2.5, 3.5}},
    {"GL22c", {10400, 300, 650, 355, 22, 16, 0.5, 20, 2.5, 3.5}},
    {"GL24c", {11000, 300, 650, 365, 24, 17, 0.5, 21.5, 2.5, 3.5}},
    {"GL26c", {12000, 300, 650, 385, 26, 19, 0.5, 23.5, 2.5, 3.5}},
    {"GL28c", {12500, 300, 650, 390, 28, 19.5, 0.5, 24, 2.5, 3.5}},
    {"GL30c", {13000, 300, 650, 390, 30, 19.5, 0.5, 24.5, 2.5, 3.5}},
    {"GL32c", {13500, 300, 650, 400, 32, 19.5, 0.5, 24.5, 2.5, 3.5}},
};
const Timber_Class BEECH_LVL[] = {
    {"Tr\x84ger GL70", {16700, 470, 850, 680, 70, 55, 0.6, 49.5, 8.5, 4}},
    {"Pl. S 20-80 \xF0", {16800, 470, 850, 730, 80, 60, 1.5, 57.5, 10, 8}},
    {"Pl. S 20-80 lll", {16800, 470, 760, 730, 75, 60, 1.5, 57.5, 14, 8}},
    {"Pl. Q 20 \xF0", {11800, 3900, 430, 730, 70, 45, 16, 45.6, 13, 3.8}},
    {"Pl. Q 20 lll", {11800, 3900, 820, 730, 54, 45, 16, 45.6, 37, 7.8}},
    {"Pl. S 30-80 \xF0", {13200, 2200, 430, 730, 75, 51, 8, 53.3, 13, 3.8}},
    {"Pl. S 30-80 lll", {13200, 2200, 820, 730, 60, 51, 8, 53.3, 19, 7.8}},
};
const Timber_Class KERTO[] = {
    {"S 21-90  \xF0", {13800, 130, 600, 480, 50, 35, 0.8, 35, 1.8, 2.3}},
    {"S 21-90  lll", {13800, 430, 600, 480, 44, 35, 0.8, 35, 6, 4.1}},
    {"Q 21-24  \xF0", {10000, 1200, 60, 480, 32, 19, 0.01, 19, 2.2, 1.3}},
    {"Q 21-24  lll", {10000, 1200, 600, 480, 28, 19, 6, 19, 9, 4.5}},
    {"Q 27-75  \xF0", {10500, 2000, 120, 480, 36, 26, 0.01, 26, 2.2, 1.3}},
    {"Q 27-75  lll", {10500, 2000, 600, 480, 32, 26, 6, 26, 9, 4.5}},
};

const char* const BEECH_NAMES[] = {"Tr\x84ger GL70",  "Pl. S 20-80 (w)", "Pl. S 20-80 (s)", "Pl. Q 20 (w)",
                                   "Pl. Q 20 (s)",    "Pl. S 30-80 (w)", "Pl. S 30-80 (s)"};
const char* const KERTO_NAMES[] = {"S 21-90 (w)", "S 21-90 (s)", "Q 21-24 (w)",
                                   "Q 21-24 (s)", "Q 27-75 (w)", "Q 27-75 (s)"};
const char* const OLD_GRADES[] = {"S7",   "S10",  "S13",  "MS7",  "MS10", "MS13", "MS17", "BS11",
                                  "BS14", "B16",  "BS18", "LH A", "LH B", "LH C", "Kerto"};
const char* const KIND_NAMES[] = {"Nadelholz", "Laubholz", "BSH (DIN)", "BSH (EC)", "FSH Baubuche", "Kerto"};
const int COUNTS[] = {12, 8, 8, 14, 7, 6, 15};

template <int N> const Timber_Class* with_count(const Timber_Class (&t)[N], int* count) {
    if (count) *count = N;
    return t;
}

const Timber_Class* record_of(int kind, int cls, int ec5) {
    int n = 0;
    const Timber_Class* t = Timber_Class_Table(kind, ec5, &n);
    return t && cls >= 0 && cls < n ? &t[cls] : nullptr;
}

int stiffness(const Timber_Class* c, int kind, double* e0mean, double* gmean, double* e005, double* g05) {
    if (!c) return 0;
    const double e = c->v[0] * 1000, g = c->v[2] * 1000;
    const double f = kind == 0 ? 2 * (1.0 / 3) : 5 * (1.0 / 6);
    if (e0mean) *e0mean = e;
    if (gmean) *gmean = g;
    if (e005) *e005 = e * f;
    if (g05) *g05 = g * f;
    return 1;
}

void strengths(const Timber_Class* c, double* fmk, double* ft0k, double* fc0k, double* fvk) {
    if (fmk) *fmk = c->v[4] * 1000;
    if (ft0k) *ft0k = c->v[5] * 1000;
    if (fc0k) *fc0k = c->v[7] * 1000;
    if (fvk) *fvk = c->v[9] * 1000;
}

bool within_4(const double* d) {
    return d[0] <= 4 * d[1] && d[1] <= 4 * d[0];
}

// Kind and class from the material, then the characteristic values of the code's tables.
template <class R, class S, class F>
void refresh(Frame_Section* s, R& r, S stiff, F strong) {
    if (s->timber_generation == 2 && r.grade_from_material) r.timber_kind = s->timber_kind, r.timber_class = s->timber_class;
    if (!r.auto_values) return;
    double e = 0, g = 0, e05 = 0, g05 = 0;
    if (stiff(r.timber_kind, r.timber_class, &e, &g, &e05, &g05))
        r.e_0_mean = e * 0.001, r.g_mean = g * 0.001, r.e_0_05 = e05 * 0.001, r.g_05 = g05 * 0.001;
    double fm = 0, ft = 0, fc = 0, fv = 0;
    if (strong(r.timber_kind, r.timber_class, &fm, &ft, &fc, &fv))
        r.f_m_k = fm * 0.001, r.f_t_0_k = ft * 0.001, r.f_c_0_k = fc * 0.001, r.f_v_k = fv * 0.001;
}

} // namespace

const Timber_Class* Timber_Class_Table(int kind, int ec5, int* count) {
    switch (kind) {
    case 0: return ec5 ? with_count(SOFTWOOD_EC5, count) : with_count(SOFTWOOD_DIN, count);
    case 1: return ec5 ? with_count(HARDWOOD_EC5, count) : with_count(HARDWOOD_DIN, count);
    case 2: return ec5 ? with_count(GLULAM_DIN_EC5, count) : with_count(GLULAM_DIN_DIN, count);
    case 3: return with_count(GLULAM_EC, count);
    case 4: return with_count(BEECH_LVL, count);
    case 5: return with_count(KERTO, count);
    }
    if (count) *count = 0;
    return nullptr;
}

int Get_Timber_Stiffness_Din(int kind, int cls, double* e0mean, double* gmean, double* e005, double* g05) {
    return stiffness(record_of(kind, cls, 0), kind, e0mean, gmean, e005, g05);
}

int Get_Timber_Stiffness_Ec5(int kind, int cls, double* e0mean, double* gmean, double* e005, double* g05) {
    return stiffness(record_of(kind, cls, 1), kind, e0mean, gmean, e005, g05);
}

int Get_Timber_Strengths_Din(int kind, int cls, double* fmk, double* ft0k, double* fc0k, double* fvk) {
    const Timber_Class* c = record_of(kind, cls, 0);
    if (!c) return 0;
    strengths(c, fmk, ft0k, fc0k, fvk);
    return 1;
}

int Get_Timber_Strengths_Ec5(int kind, int cls, double* fmk, double* ft0k, double* fc0k, double* fvk) {
    const Timber_Class* c = record_of(kind, cls, 1);
    if (!c) return 0;
    strengths(c, fmk, ft0k, fc0k, fvk);
    // The national annex's k_cr rule 2 goes with fv,k 3.5 N/mm² of the DIN glulam classes.
    if (kind == 2 && fvk && Get_NAD_EC5()->kcr_choice == 2) *fvk = 3500;
    return 1;
}

const char* Get_Timber_Kind_Name(int kind, int cls) {
    static std::string text;
    const Timber_Class* c = record_of(kind, cls, 0);
    if (!c) return text = "nicht definiertes Material", text.c_str();
    const std::string name = c->name;
    switch (kind) {
    case 0: text = "Nadelholz: " + name.substr(0, 3); break;
    case 1: text = "Laubholz: " + name; break;
    case 2: text = "BSH (DIN): " + name.substr(0, 5); break;
    case 3: text = "BSH (EC): " + name; break;
    case 4: text = std::string("FSH Buche: ") + BEECH_NAMES[cls]; break;
    default: text = std::string("Kerto: ") + KERTO_NAMES[cls]; break;
    }
    return text.c_str();
}

const Timber_Choice* Get_Timber_Choice_List(int kind, int* width, int* count) {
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
            int n = 0;
            const Timber_Class* t = Timber_Class_Table(kind, 0, &n);
            for (int i = 0; i < n; ++i) list.push_back({black, t[i].name});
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
    const Timber_Class* t = kind < 6 ? Timber_Class_Table(kind, 0, nullptr) : nullptr;
    for (int i = 0; i < n; ++i) Fill_Stringlist_of_PS(list, BLACK_CI, t ? t[i].name : OLD_GRADES[i]);
}

int Clamp_Timber_Class(int cls, int kind) {
    const int n = kind >= 0 && kind <= 6 ? COUNTS[kind] : 1;
    return cls > n - 1 ? n - 1 : cls;
}

void Refresh_Timber_Din_Record(Frame_Section* s) {
    if (!s) return;
    Timber_Din_Record& r = s->din;
    refresh(s, r, Get_Timber_Stiffness_Din, Get_Timber_Strengths_Din);
    if (!r.auto_values) return;
    bool ok = Is_Timber_Rectangle(s) && within_4(s->start) && (!s->haunched || within_4(s->end));
    r.k_red = ok ? 0.7 : 1.0;
}

void Refresh_Timber_Ec5_Record(Frame_Section* s) {
    if (!s) return;
    Timber_Ec5_Record& r = s->ec5;
    refresh(s, r, Get_Timber_Stiffness_Ec5, Get_Timber_Strengths_Ec5);
    if (!r.auto_values) return;
    r.k_m = Is_Timber_Rectangle(s) ? 0.7 : 1.0;
}
