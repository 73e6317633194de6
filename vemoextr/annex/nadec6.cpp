/*
 * Presets, stores, rereads, compares and copies the masonry partial factors. Both initialisers and
 * the reader go through the same fill function, so a record is complete before any number from a
 * file reaches it. Writer and reader share one order of values, and a change to one side needs the
 * same change to the other.
 */
#include "vemoextr/annex/nadec6.h"

#include "vemoextr/annex/nadtext.h"

namespace {

// The flag changes only two factors: accidental 1.3 instead of 1.5 and seismic 1.2 instead of 1.5.
void fill(EC6_Record* r, bool variant) {
    r->variant = variant ? 1 : 0;
    r->gamma_m_persistent = 1.5;
    r->gamma_m_accidental = variant ? 1.3 : 1.5;
    r->gamma_m_seismic = variant ? 1.2 : 1.5;
    r->gamma_m_serviceability = 1.0;
}

} // namespace

void Init_EC6_Record(EC6_Record* record) {
    if (record) fill(record, false);
}

EC6_Record* Init_EC6_Record_Variant(EC6_Record* record) {
    if (record) fill(record, true);
    return record;
}

// Changes the word alone; the factors keep their values, so this does not switch between the two
// default sets.
void Set_EC6_Variant(EC6_Record* record, int variant) {
    if (record) record->variant = variant;
}

int Write_EC6_Block(FILE* file, const EC6_Record* r) {
    if (!file || !r) return 0;
    // Six decimals are written, finer than the tolerance used by the comparison.
    return std::fprintf(file, " %d\n %d\n %lf %lf %lf %lf\n", 1, r->variant, r->gamma_m_persistent,
                        r->gamma_m_accidental, r->gamma_m_seismic, r->gamma_m_serviceability);
}

// The factors start from the defaults, so that a block without them cannot leave a factor 0.
int Read_EC6_Block(FILE* file, EC6_Record* r) {
    if (!file || !r) return 1;
    fill(r, false);
    int version = 0;
    if (!NAD_Read_Int(file, &version) || !NAD_Read_Int(file, &r->variant)) return 1;
    // A version 0 block ends here; reading on would take numbers from whatever follows it.
    if (version <= 0) return 0;
    double* factor[4] = {&r->gamma_m_persistent, &r->gamma_m_accidental, &r->gamma_m_seismic,
                         &r->gamma_m_serviceability};
    for (double* f : factor)
        if (!NAD_Read_Real(file, f)) return 1;
    return 0;
}

int EC6_Records_Equal(const EC6_Record* a, const EC6_Record* b) {
    if (!a || !b || a->variant != b->variant) return 0;
    return NAD_Reals_Differ(a->gamma_m_persistent, b->gamma_m_persistent) ||
                   NAD_Reals_Differ(a->gamma_m_accidental, b->gamma_m_accidental) ||
                   NAD_Reals_Differ(a->gamma_m_seismic, b->gamma_m_seismic) ||
                   NAD_Reals_Differ(a->gamma_m_serviceability, b->gamma_m_serviceability)
               ? 0
               : 1;
}

void Copy_EC6_Record(EC6_Record* target, const EC6_Record* source) {
    if (target && source) *target = *source;
}
