/*
 * Keeps the aluminium factors as a record and as text whose layout depends on a leading version
 * number. The reader sets the defaults and then leaves at the point where the block's version
 * ends, so values an older layout lacks are still defined. The comparison walks one table of
 * addresses, while writer and reader spell out their own order, which departs from the record
 * order for gamma M1.
 */
#include "vemoextr/annex/nadec9.h"

#include "vemoextr/annex/nadtext.h"

namespace {

void fill(EC9_Record* r, int variant) {
    r->variant = variant;
    r->version = 5;
    r->gamma_m0 = 1.1;
    r->gamma_m1 = 1.1;
    r->gamma_m2 = 1.25;
    r->gamma_mp = 1.25;
    r->gamma_mw = 1.25;
    r->gamma_ms_ser = 1.1;
    r->gamma_ms_ult = 1.25;
    r->gamma_ma = 3.0;
    r->gamma_mp_ser = 1.0;
    r->c = 1.2;
}

// The values in record order, gamma M0 to C.
const double* values(const EC9_Record& r, int k) {
    // A value added to the record must be entered here and the loop bound in EC9_Records_Equal
    // raised, or differences in it go unnoticed. k must lie in 0 to 9.
    const double* v[10] = {&r.gamma_m0,     &r.gamma_m1,     &r.gamma_m2, &r.gamma_mp,
                           &r.gamma_mw,     &r.gamma_ms_ser, &r.gamma_ms_ult,
                           &r.gamma_ma,     &r.gamma_mp_ser, &r.c};
    return v[k];
}

} // namespace

void Init_EC9_Record(EC9_Record* record) {
    if (record) fill(record, 0);
}

EC9_Record* Init_EC9_Record_Variant(EC9_Record* record) {
    if (record) fill(record, 1);
    return record;
}

void Set_EC9_Variant(EC9_Record* record, int variant) {
    if (record) record->variant = variant;
}

int Write_EC9_Block(FILE* file, const EC9_Record* r) {
    if (!file || !r) return 0;
    // The layout number 5 is fixed and does not follow r->version, because the order below, with
    // gamma M1 behind C, is the one the reader expects for 5.
    return std::fprintf(file, " %d\n %d\n %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", 5, r->variant,
                        r->gamma_m0, r->gamma_m2, r->gamma_mp, r->gamma_mw, r->gamma_ms_ser,
                        r->gamma_ms_ult, r->gamma_ma, r->gamma_mp_ser, r->c, r->gamma_m1);
}

// Version 4 carried gamma M1 right behind gamma M0, version 5 carries it last; the others
// had none and take gamma M0.
int Read_EC9_Block(FILE* file, EC9_Record* r) {
    if (!file || !r) return 1;
    fill(r, 0);
    int v = 0;
    if (!NAD_Read_Int(file, &v) || !NAD_Read_Int(file, &r->variant)) return 1;
    r->version = v;
    if (v <= 0) return 0;
    if (!NAD_Read_Real(file, &r->gamma_m0)) return 1;
    if (v == 4) {
        if (!NAD_Read_Real(file, &r->gamma_m1)) return 1;
    } else {
        // A version 3 block with gamma M0 1.0 thus gets gamma M1 1.0, not the default 1.1. For
        // version 5 the value is provisional, since the last read replaces it.
        r->gamma_m1 = r->gamma_m0;
    }
    if (!NAD_Read_Real(file, &r->gamma_m2) || !NAD_Read_Real(file, &r->gamma_mp)) return 1;
    // Version 1 ends after three factors, version 2 after eight, version 3 after nine; versions 4
    // and 5 carry ten.
    if (v == 1) return 0;
    double* joints[5] = {&r->gamma_mw, &r->gamma_ms_ser, &r->gamma_ms_ult, &r->gamma_ma,
                         &r->gamma_mp_ser};
    for (double* f : joints)
        if (!NAD_Read_Real(file, f)) return 1;
    if (v == 2) return 0;
    if (!NAD_Read_Real(file, &r->c)) return 1;
    if (v < 5) return 0;
    return NAD_Read_Real(file, &r->gamma_m1) ? 0 : 1;
}

int EC9_Records_Equal(const EC9_Record* a, const EC9_Record* b) {
    if (!a || !b || a->variant != b->variant) return 0;
    for (int k = 0; k < 10; k++)
        if (NAD_Reals_Differ(*values(*a, k), *values(*b, k))) return 0;
    return 1;
}

void Copy_EC9_Record(EC9_Record* target, const EC9_Record* source) {
    if (!target || !source) return;
    // The struct assignment overwrites the version too, so it is saved first and put back.
    int version = target->version;
    *target = *source;
    target->version = version;
}
