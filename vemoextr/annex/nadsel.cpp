/*
 * Keeps a doubly linked list of heap-allocated parameter sets with one current set, and copies EN
 * 1990 factors into the verification editor's tables. A load empties the list, puts the built-in
 * set at its head and appends the sets of the list file. A component's own set is then appended,
 * compared with those before it and dropped when one matches. Pointers to a set or its name end
 * with the next load or reset. The EN 1990 take-over does not touch the list; it works from the
 * annex record and the editor's settings.
 */
#include "vemoextr/annex/nadsel.h"

#include "vemoextr/annex/nadec0.h"
#include "vemoextr/annex/nadec0sheet.h"
#include "vemoextr/annex/nadec2blk.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/nadselect.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwframe.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwval.h"
#include "qrnstream.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// first and last are null together when the list is empty. current is null or points to a listed
// set, which is why sets are removed through unlink_and_free.
EC2_Parameter_Set* first = nullptr;
EC2_Parameter_Set* last = nullptr;
EC2_Parameter_Set* current = nullptr;
int count = 0;
// A load sets this even when the list file is absent, so ensure_loaded does not look for the file
// again.
bool loaded = false;

// Indexed by group, row and side (0 sup, 1 inf). The layout has to match load_factors in the set,
// because factor_defaults copies the block whole. Row 5 is non-zero only in group 1, row 6 only in
// group 2.
const double kLoadFactors[4][7][2] = {
    {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
};
const double kPsi[12][3] = {{0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6},
                            {0.7, 0.5, 0.3}, {0, 0, 0},       {0.5, 0.2, 0},   {0.7, 0.5, 0.2},
                            {0.6, 0.2, 0},   {0.6, 0.5, 0},   {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5}};

// target needs limit + 1 bytes: 31 characters and the terminator fill name[32] exactly. Longer
// text is cut.
void copy_name(char* target, const char* text, size_t limit) {
    size_t n = strnlen(text, limit);
    std::memcpy(target, text, n);
    target[n] = '\0';
}

void part_defaults(EC2_Parameter_Set* s) {
    NAD_EC2_Standard_Defaults(&s->ec2);
    Init_EC3_Record(&s->ec3);
    Init_EC5_Record(&s->ec5);
}

void factor_defaults(EC2_Parameter_Set* s) {
    std::memcpy(s->load_factors, kLoadFactors, sizeof kLoadFactors);
    std::memcpy(s->psi, kPsi, sizeof kPsi);
}

// The set is zeroed and not yet listed; the caller has to append it. Memory comes from calloc and
// goes back through std::free, so the struct must stay free of members that need a constructor.
EC2_Parameter_Set* allocate() {
    auto* s = static_cast<EC2_Parameter_Set*>(std::calloc(1, sizeof(EC2_Parameter_Set)));
    if (!s) return nullptr;
    s->type_id = 19;
    s->origin = 1;
    copy_name(s->name, "EC-Standardparameter", 31);
    part_defaults(s);
    factor_defaults(s);
    return s;
}

void append(EC2_Parameter_Set* s) {
    s->prev = last;
    s->next = nullptr;
    if (last) last->next = s;
    else first = s;
    last = s;
    count++;
}

// A missing neighbour means the set is an end of the list, so first or last moves instead.
// Removing the current set leaves current null until the caller assigns another.
void unlink_and_free(EC2_Parameter_Set* s) {
    if (s->prev) s->prev->next = s->next;
    else first = s->next;
    if (s->next) s->next->prev = s->prev;
    else last = s->prev;
    count--;
    if (current == s) current = nullptr;
    std::free(s);
}

// Factors count as equal up to a difference of 0.0001, and the extra 1e-12 absorbs binary
// rounding: 1.3501 matches 1.35, 1.3502 does not.
bool factors_equal(const EC2_Parameter_Set* a, const EC2_Parameter_Set* b) {
    for (int g = 0; g < 4; g++)
        for (int k = 0; k < 7; k++)
            for (int i = 0; i < 2; i++)
                if (std::fabs(a->load_factors[g][k][i] - b->load_factors[g][k][i]) > 0.0001 + 1e-12)
                    return false;
    for (int j = 0; j < 12; j++)
        for (int i = 0; i < 3; i++)
            if (std::fabs(a->psi[j][i] - b->psi[j][i]) > 0.0001 + 1e-12) return false;
    return true;
}

// Name, type id and origin are left out, so sets match by content whatever they are called.
bool sets_equal(EC2_Parameter_Set* a, EC2_Parameter_Set* b) {
    return !NAD_EC2_Differs(&a->ec2, &b->ec2) && !EC3_Records_Differ(&a->ec3, &b->ec3) &&
           !EC5_Records_Differ(&a->ec5, &b->ec5) && factors_equal(a, b);
}

void ensure_loaded() {
    if (!loaded) Nadsel_Load_Set_List();
}

} // namespace

EC2_Parameter_Set* Nadsel_New_Set(void) {
    EC2_Parameter_Set* s = allocate();
    if (!s) return nullptr;
    append(s);
    current = s;
    return s;
}

// A complete block gives 3; another word in place of Lastfaktoren gives 1 and leaves the factors
// untouched. A scan failing midway keeps what was read so far, so the defaults must be filled in
// beforehand.
int Nadsel_Read_Load_Factors(FILE* file, EC2_Parameter_Set* s) {
    if (!file || !s) return 0;
    char word[64];
    int r = std::fscanf(file, "%63s", word);
    if (r != 1 || std::strcmp(word, "Lastfaktoren") != 0) return r;
    int n = 0;
    if ((r = std::fscanf(file, "%d", &n)) != 1) return r;
    for (int k = 0; k < 7; k++)
        if ((r = std::fscanf(file, "%lf%lf", &s->load_factors[0][k][0], &s->load_factors[0][k][1])) != 2)
            return r;
    // n above 0 announces the other three groups after the persistent one; otherwise they keep
    // their values and the psi rows follow at once.
    if (n > 0)
        for (int g = 1; g < 4; g++)
            for (int k = 0; k < 7; k++)
                if ((r = std::fscanf(file, "%lf%lf", &s->load_factors[g][k][0],
                                     &s->load_factors[g][k][1])) != 2)
                    return r;
    for (int j = 0; j < 12; j++)
        if ((r = std::fscanf(file, "%lf%lf%lf", &s->psi[j][0], &s->psi[j][1], &s->psi[j][2])) != 3)
            return r;
    return r;
}

EC2_Parameter_Set* Nadsel_Load_Set_List(void) {
    Nadsel_Reset();
    if (EC2_Parameter_Set* b = Nadsel_New_Set()) b->origin = 0;
    if (const char* dram = QRNGetEnv("DRAM")) {
        std::string path = plat::Find_Existing(std::string(dram) + "\\NADs-EC2.DEF");
        if (FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "r")) {
            char line[202];
            while (std::fgets(line, sizeof line, f)) {
                if (std::strncmp(line, "#NAD", 4) != 0) continue;
                EC2_Parameter_Set* s = Nadsel_New_Set();
                if (!s) break;
                if (std::fscanf(f, " %d", &s->type_id) != 1) s->type_id = 0;
                char name[100] = "";
                if (Read_Quoted_Name(f, name)) copy_name(s->name, name, 25);
                part_defaults(s);
                Read_EC2_Block(f, &s->ec2);
                Read_EC3_Block(f, &s->ec3, 0);
                Read_EC5_Block(f, &s->ec5, 0);
                Nadsel_Read_Load_Factors(f, s);
            }
            std::fclose(f);
        }
    }
    // Each Nadsel_New_Set moved current to the set just read, so it is settled here: the first set
    // of type id 18, otherwise the head of the list.
    EC2_Parameter_Set* chosen = nullptr;
    for (EC2_Parameter_Set* s = first; s && !chosen; s = s->next)
        if (s->type_id == 18) chosen = s;
    current = chosen ? chosen : first;
    loaded = true;
    return chosen;
}

int Nadsel_Read_Active_Set(FILE* file) {
    EC2_Parameter_Set* s = allocate();
    if (!s) return 1;
    // Listed before it is read, so the search below can stop at s and unlink_and_free can remove
    // it like the others.
    append(s);
    s->type_id = 17;
    s->origin = 2;
    copy_name(s->name, "lokale Definitionen", 31);
    Read_EC2_Block(file, &s->ec2);
    Read_EC3_Block(file, &s->ec3, 0);
    Read_EC5_Block(file, &s->ec5, 0);
    factor_defaults(s);
    Nadsel_Read_Load_Factors(file, s);
    current = s;
    // Compared with the sets listed before it only: compared with itself it would always match
    // and be freed while current.
    for (EC2_Parameter_Set* o = first; o && o != s; o = o->next) {
        // Two sets marked as variant in the same part match even when their values differ; a mark
        // on one side only does not count.
        bool variant = (s->ec2.variant && o->ec2.variant) || (s->ec3.variant && o->ec3.variant) ||
                       (s->ec5.variant && o->ec5.variant);
        if (sets_equal(o, s) || variant) {
            // Unlinking clears current, which still points to s here, so the match is assigned
            // afterwards.
            unlink_and_free(s);
            current = o;
            break;
        }
    }
    return 1;
}

int Nadsel_Read_Component_Set(FILE* file) {
    // The load must come before the component's set is appended, since it starts with a reset that
    // would free that set.
    ensure_loaded();
    if (!file) return 0;
    int number = 0;
    if (!Find_Key_Line("ACTIV_NAD_EC2", file, &number)) return 0;
    return Nadsel_Read_Active_Set(file);
}

int Nadsel_Read_Component_Set_2(FILE* file) { return Nadsel_Read_Component_Set(file); }

const char* Nadsel_Active_Set_Name(void) {
    ensure_loaded();
    return current ? current->name : "*** unbekannt ***";
}

// Unlike Nadsel_Active_Set_Name this does not load the list, so the answer can be null before a
// load.
EC2_Parameter_Set* Nadsel_Current_Set(void) { return current; }

int Nadsel_Set_Count(void) { return count; }

// Tiles lie 19 rows apart: index 3 begins at row 57, and 20 or -1 gives 19 * 17 = 323.
int Nadsel_Flag_Row(int flag_index) {
    // Indices outside the picture's 20 tiles (above 19, and negative ones, which would read
    // above the picture) take the tile of index 17.
    return flag_index > 19 || flag_index < 0 ? 323 : 19 * flag_index;
}

void Nadsel_Draw_Flag(int x1, int y1, int x2, int y2, int mode, int flag_index) {
    std::string picture = NAD_Data_Path("NAD\\EuroFlags.bmp");
    if (picture.empty()) return;
    int row = Nadsel_Flag_Row(flag_index);
    pxDrawPartialTransparentDIB(picture.c_str(), 0, row, 25, row + 18, x1, y1, x2, y2, mode, -1,
                                255, 251, 240);
}

void Nadsel_Do_Nothing(void) {}
int Nadsel_Reload(void) { return Select_NAD_Sheet(); }
void Nadsel_Write_Active_Name(FILE* file) { Write_Active_NAD_Name(file); }
void Nadsel_Write_Active_Name_2(FILE* file) { Write_Active_NAD_Name(file); }
void Nadsel_Draw_Flags(int x, int y) { Draw_NAD_Flags(x, y); }
void Nadsel_Print_Summary(FILE* file) {
    const NadVerificationUses uses = Count_NAD_Verification_Uses();
    Print_NAD_Factor_Report(file, &uses);
}
void Nadsel_Print_Summary_2(FILE* file) { Nadsel_Print_Summary(file); }
int Nadsel_Zero(void) { return 0; }

void Nadsel_Take_Over_EC0(const NadEc0Factors* r) {
    double* psi[3] = {Nchw_Val_Table("Eurocode_psi_0:", nullptr),
                      Nchw_Val_Table("Eurocode_psi_1:", nullptr),
                      Nchw_Val_Table("Eurocode_psi_2:", nullptr)};
    NchwFixedTables& fixed = Nchw_Fixed_Tables();
    const bool snow = Nchw_Settings().altitude != 0;
    if (!r) {
        const double above[3] = {0.7, 0.5, 0.2}, below[3] = {0.5, 0.2, 0.0};
        for (int i = 0; i < 3; i++)
            if (psi[i]) psi[i][6] = snow ? above[i] : below[i];
        fixed.eq_psi[6] = 0.5;
        return;
    }
    // Building partial factors of group g (persistent, accidental, seismic, serviceability),
    // row k: reals 1 + 14 g + 2 k (sup) and the next (inf).
    auto sup = [r](int g, int k) { return r->factor[14 * g + 2 * k]; };
    // The array index is zero-based, one less than the numbering above: g 2, k 3 reads 14 * 2 + 2
    // * 3 = 34 for sup and 35 for inf.
    auto inf = [r](int g, int k) { return r->factor[14 * g + 2 * k + 1]; };
    double* gs[2] = {Nchw_Val_Table("Eurocode_gamma_sup1_norm:", nullptr),
                     Nchw_Val_Table("Eurocode_gamma_sup1_spec:", nullptr)};
    double* gi[2] = {Nchw_Val_Table("Eurocode_gamma_inf1_norm:", nullptr),
                     Nchw_Val_Table("Eurocode_gamma_inf1_spec:", nullptr)};
    for (int k = 0; k < 5; k++) {
        if (gs[0]) gs[0][k] = sup(0, k);
        if (gi[0]) gi[0][k] = inf(0, k);
        if (gs[1]) gs[1][k] = sup(1, k);
        if (gi[1]) gi[1][k] = inf(1, k);
        fixed.eq_sup[k] = sup(2, k);
        fixed.eq_inf[k] = inf(2, k);
        fixed.sls_sup[k] = sup(3, k);
        fixed.sls_inf[k] = inf(3, k);
    }
    // Row 5 has a different source in each group: k 5 for accidental, k 6 for seismic, and 0 for
    // persistent and serviceability. Its sup and inf entries both take the sup value.
    if (gs[0]) gs[0][5] = 0;
    if (gi[0]) gi[0][5] = 0;
    if (gs[1]) gs[1][5] = sup(1, 5);
    if (gi[1]) gi[1][5] = sup(1, 5);
    fixed.eq_sup[5] = fixed.eq_inf[5] = sup(2, 6);
    fixed.sls_sup[5] = fixed.sls_inf[5] = 0;
    // psi rows: categories 0 to 5, the snow row by the switch, then wind to other actions.
    for (int row = 0; row < 11; row++) {
        // The record has 12 psi rows for the editor's 11, because snow has two. With a non-zero
        // altitude row 6 reads j 7, otherwise j 6; row 7 goes on at j 8 and row 10 ends at j 11.
        int j = row < 6 ? row : row == 6 ? (snow ? 7 : 6) : row + 1;
        // The partial factors take 4 * 14 = 56 places, then each row has four values: j 8 starts
        // at 88, with psi0 to psi2 first and the eq_psi value last.
        const double* q = r->factor + 56 + 4 * j;
        for (int i = 0; i < 3; i++)
            if (psi[i]) psi[i][row] = q[i];
        fixed.eq_psi[row] = q[3];
    }
}

// The tables are filled before the rebuild and the redraw, so both work with the new factors.
int Nadsel_Load_EC0_Factors(void) {
    Nadsel_Take_Over_EC0(Get_NAD_EC0());
    Nchw_Refresh_Tree();
    return Nchw_Redraw_Selected();
}

// unlink_and_free moves first on to the next set, which ends the loop.
void Nadsel_Reset(void) {
    while (first) unlink_and_free(first);
    current = nullptr;
    count = 0;
    loaded = false;
}
