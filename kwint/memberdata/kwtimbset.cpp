// Eurocode 5 deflection limits, named timber parameter sets and the timber sheet's values.
#include "kwint/memberdata/kwtimbset.h"

#include "kwint/loads/kwpscstore.h"
#include "kwint/memberdata/kwtimbcls.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/dialog/textinput.h"

namespace {

// Keeps three program-wide values, the Eurocode 5 deflection limits, a parameter set template and
// the timber sheet's working values, and moves data between them, files and sections. Stored sets
// pass through the template: the working values are saved into it, the store reads or writes it,
// and a loaded set is copied back. A section's Eurocode 5 record is copied into the working values
// for editing and returned group by group.
Ec5_Deflection_Limits limits_;
Timber_Param_Set template_;
Timber_Sheet_Values values_;

void read_set(FILE* file, void* user) {
    Read_Timber_Param_Set(file, static_cast<Timber_Param_Set*>(user));
}

void write_set(FILE* file, void* user) {
    Write_Timber_Param_Set(file, static_cast<const Timber_Param_Set*>(user));
}

} // namespace

Ec5_Deflection_Limits& Ec5_Limits(void) {
    return limits_;
}

Timber_Sheet_Values& Timber_Sheet_Working_Values(void) {
    return values_;
}

Timber_Param_Set& Timber_Param_Template(void) {
    return template_;
}

void Write_Ec5_Globals(FILE* f) {
    if (!f) return;
    const double* w = limits_.w;
    std::fprintf(f, "EC5_GLOBALS\n");
    std::fprintf(f, " %d %f %f %f %f %f %f 0\n\n", limits_.limits_from_nad, w[0], w[1], w[2], w[3], w[4], w[5]);
}

int Read_Ec5_Globals(FILE* f) {
    if (!f || !Find_Key_Line("EC5_GLOBALS", f, nullptr)) return 0;
    // Scanning into a copy that starts from the current limits lets a short line replace only the
    // values it has. A complete line returns 8, because the closing integer is counted as well.
    Ec5_Deflection_Limits v = limits_;
    int last = 0;
    const int n = std::fscanf(f, "%d%lf%lf%lf%lf%lf%lf%d", &v.limits_from_nad, &v.w[0], &v.w[1], &v.w[2], &v.w[3],
                              &v.w[4], &v.w[5], &last);
    if (n <= 0) return 0;
    limits_ = v;
    return n;
}

void Ec5_Limits_From_NAD(void) {
    // With the switch at 0 the limits entered by hand stay; otherwise all six are overwritten,
    // including those just read from a file.
    if (!limits_.limits_from_nad) return;
    const EC5_Record* nad = Get_NAD_EC5();
    for (int i = 0; i < 6; ++i) limits_.w[i] = nad->deflection[i];
}

void Write_Timber_Param_Set(FILE* f, const Timber_Param_Set* s) {
    if (!f || !s) return;
    std::fprintf(f, " %d %d %d %f\n", s->din88[0], s->din88[1], s->din88[2], s->omega);
    Write_Timber_Din_Record(&s->din, f);
    std::fprintf(f, "2\n");
    Write_Timber_Ec5_Record(&s->ec5, f);
}

void Read_Timber_Param_Set(FILE* f, Timber_Param_Set* s) {
    if (!f || !s) return;
    int a = s->din88[0], b = s->din88[1], c = s->din88[2];
    double w = s->omega;
    const int n = std::fscanf(f, "%d%d%d%lf", &a, &b, &c, &w);
    // Only numbers that were really scanned are taken: a line ending after two changes din88[0]
    // and din88[1] and leaves the rest.
    if (n >= 1) s->din88[0] = a;
    if (n >= 2) s->din88[1] = b;
    if (n >= 3) s->din88[2] = c;
    if (n >= 4) s->omega = w;
    Read_Timber_Din_Record(&s->din, f);
    int version = 0;
    if (std::fscanf(f, "%d", &version) != 1) version = 0;
    s->version = version;
    // Without the 2 that Write_Timber_Param_Set puts between the blocks, the set's Eurocode 5
    // record is left untouched.
    if (version == 2) Read_Timber_Ec5_Record(&s->ec5, f);
}

void Save_Ec5_Template_Values(Timber_Ec5_Record* record) {
    if (record) *record = values_.ec5;
}

void Load_Ec5_Template_Values(const Timber_Ec5_Record* record) {
    if (record) values_.ec5 = *record;
}

void Save_Timber_Param_Set(void) {
    for (int i = 0; i < 3; ++i) template_.din88[i] = values_.din88[i];
    template_.omega = values_.omega;
    template_.din = values_.din;
    Save_Ec5_Template_Values(&template_.ec5);
}

void Load_Timber_Param_Set(void) {
    for (int i = 0; i < 3; ++i) values_.din88[i] = template_.din88[i];
    values_.omega = template_.omega;
    values_.din = template_.din;
    Load_Ec5_Template_Values(&template_.ec5);
}

int Timber_Param_Sets(void) {
    // Filling the template first gives the store the current sheet to save, and gives fields
    // absent from a loaded set the sheet's present values. On 0 the working values are unchanged.
    Save_Timber_Param_Set();
    if (!Store_And_Load_Sheet("HOLZNACHWEISPARAMETER", "Holznachweisparameter", &template_, read_set, write_set))
        return 0;
    Load_Timber_Param_Set();
    return 1;
}

void Load_Ec5_Sheet_Values(Frame_Section* section) {
    if (!section) return;
    // The refresh has to precede the copy, or the sheet would show outdated values.
    Refresh_Timber_Ec5_Record(section);
    values_.ec5 = section->ec5;
    // A plain pointer without ownership: the section must outlive its use through the working
    // values.
    values_.section = section;
    values_.default_k_m = Is_Timber_Rectangle(section) ? 0.7 : 1.0;
}

void Store_Ec5_Sheet_Values(Frame_Section* section, int selective, const int flags[9]) {
    if (!section) return;
    static const int GROUPS[9] = {TIMBER_COPY_EC5,     TIMBER_COPY_EC5_MATERIAL, TIMBER_COPY_EC5_ULS,
                                  TIMBER_COPY_EC5_STABILITY, TIMBER_COPY_EC5_SLS, TIMBER_COPY_EC5_LENGTHS,
                                  TIMBER_COPY_EC5_CAMBER, TIMBER_COPY_EC5_FIRE, TIMBER_COPY_EC5_EXPOSURE};
    int all[TIMBER_COPY_GROUPS] = {};
    // Spreads the nine sheet flags over the full group table, so flags[4] lands at
    // TIMBER_COPY_EC5_SLS. In a selective copy flags[0], the register, must be set for the others
    // to take effect.
    for (int i = 0; i < 9; ++i) all[GROUPS[i]] = flags ? flags[i] : 0;
    Copy_Timber_Ec5_Groups(&section->ec5, &values_.ec5, selective, all);
}

void Link_Ec5_Notch_Values(Frame_Section*, int** notchStart, int** notchEnd, double** depthStart, double** depthEnd) {
    // The pointers lead into the working copy, not into a section, and Store_Ec5_Sheet_Values does
    // not carry notch changes over, as it copies the Eurocode 5 record alone.
    if (notchStart) *notchStart = &values_.din.notch_start;
    if (notchEnd) *notchEnd = &values_.din.notch_end;
    if (depthStart) *depthStart = &values_.din.notch_depth_start;
    if (depthEnd) *depthEnd = &values_.din.notch_depth_end;
}
