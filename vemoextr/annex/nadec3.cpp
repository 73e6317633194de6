/*
 * Fills the EN 1993 records with one of two default sets, writes them as text blocks, reads such
 * blocks back, and compares and copies records. The writers put out one fixed version, while the
 * readers start from the defaults and then read the groups that the block's own version holds, so
 * older blocks still give complete records. Small tables of pointers give readers and comparisons
 * a common field order. The part functions at the end frame both blocks with key lines and look
 * for them in the same order. The version kept in a record decides whether a comparison looks at
 * its fields at all.
 */
#include "vemoextr/annex/nadec3.h"

#include "vemoextr/annex/nadfile.h" // Find_NAD_Block_Line, NAD_Trace_Switch
#include "vemoextr/annex/nadtext.h"

namespace {

// Stamped on written blocks and on default records. A new field needs a higher number here and a
// matching version test at the end of the reader, or blocks written earlier would be read out of
// step.
constexpr int kWrittenVersion = 5;

const double kElastic[5] = {350, 300, 250, 200, 150};
const double kPlastic[5] = {300, 250, 200, 150, 100};
// The variant set uses this one row for both the elastic and the plastic values.
const double kVariantImperfection[5] = {600, 550, 350, 250, 150};

// Both default sets come from here; they differ in gamma_m1, gamma_m2_acc, apply_f and the
// imperfections. The record is emptied first, so this cannot complete a partly filled one.
void fill_ec3_1(EC3_1_Record* r, bool variant) {
    *r = EC3_1_Record{};
    r->version = kWrittenVersion;
    r->gamma_m0 = 1.0;
    r->gamma_m1 = variant ? 1.1 : 1.0;
    r->gamma_m2 = 1.25;
    r->gamma_m0_acc = 1.0;
    r->gamma_m1_acc = 1.0;
    r->gamma_m2_acc = variant ? 1.15 : 1.25;
    r->apply_f = variant ? 1 : 0;
    r->gamma_m_fi = 1.0;
    r->lambda_lt0 = 0.4;
    r->beta = 0.75;
    r->f_given = 0;
    r->f = 1.0;
    r->kc_from_table = 1;
    r->kc = 1.0;
    for (int k = 0; k < 5; k++) {
        r->e0_elastic[k] = variant ? kVariantImperfection[k] : kElastic[k];
        r->e0_plastic[k] = variant ? kVariantImperfection[k] : kPlastic[k];
    }
}

// The reals of the EC3-1 record after the version, in block order, and its three ints.
struct Ec3_1_Fields {
    // Indices 0 to 10 are the single values, 11 to 15 the elastic and 16 to 20 the plastic
    // imperfections. Read_EC3_1_Block starts its loop at 11, so a real inserted before them must
    // move that start too.
    static constexpr int kReals = 21;
    double* real[kReals];
    int* integer[3];
    // The pointers lead into the record passed in, so the table must not outlive it.
    explicit Ec3_1_Fields(EC3_1_Record& r)
        : real{&r.gamma_m0,      &r.gamma_m1,      &r.gamma_m2,      &r.gamma_m0_acc,
               &r.gamma_m1_acc,  &r.gamma_m2_acc,  &r.gamma_m_fi,    &r.lambda_lt0,
               &r.beta,          &r.f,             &r.kc,            &r.e0_elastic[0],
               &r.e0_elastic[1], &r.e0_elastic[2], &r.e0_elastic[3], &r.e0_elastic[4],
               &r.e0_plastic[0], &r.e0_plastic[1], &r.e0_plastic[2], &r.e0_plastic[3],
               &r.e0_plastic[4]},
          integer{&r.apply_f, &r.f_given, &r.kc_from_table} {}
};

// Block order with shear_lag_note left out, as that integer stands between reals 5 and 6. The
// readers take slices by index, 0 to 5 for the joint factors and 7 to 10 for the gamma_mf values,
// so reordering the entries would put numbers into the wrong fields without an error.
struct Ec3_8_Fields {
    double* real[13];
    explicit Ec3_8_Fields(EC3_8_Record& r)
        : real{&r.gamma_m3,
               &r.gamma_m4,
               &r.gamma_m5,
               &r.gamma_m6_ser,
               &r.gamma_m7,
               &r.gamma_m3_ser,
               &r.eta,
               &r.gamma_mf_tolerant_low,
               &r.gamma_mf_safe_low,
               &r.gamma_mf_tolerant_high,
               &r.gamma_mf_safe_high,
               &r.gamma_m_ser,
               &r.gamma_mu} {}
};

// Stops at the first number that fails: the ones before it are already stored, the later ones keep
// what they held.
bool read_reals(FILE* file, double* const* values, int count) {
    for (int k = 0; k < count; k++)
        if (!NAD_Read_Real(file, values[k])) return false;
    return true;
}

void trace(const char* part, int ok, int version) {
    if (!NAD_Trace_Switch) return;
    if (ok)
        std::printf(" %s: version=%2d  (ok)\n", part, version);
    else
        std::printf(" %s:              (failed)\n", part);
}

} // namespace

void Init_EC3_1_Record(EC3_1_Record* record) {
    if (record) fill_ec3_1(record, false);
}

EC3_1_Record* Init_EC3_1_Record_Variant(EC3_1_Record* record) {
    if (record) fill_ec3_1(record, true);
    return record;
}

void Init_EC3_8_Record(EC3_8_Record* r) {
    if (!r) return;
    *r = EC3_8_Record{};
    r->version = kWrittenVersion;
    r->gamma_m3 = 1.25;
    r->gamma_m4 = 1.0;
    r->gamma_m5 = 1.0;
    r->gamma_m6_ser = 1.0;
    r->gamma_m7 = 1.1;
    r->gamma_m3_ser = 1.1;
    r->shear_lag_note = 3;
    r->eta = 1.2;
    r->gamma_mf_tolerant_low = 1.0;
    r->gamma_mf_safe_low = 1.15;
    r->gamma_mf_tolerant_high = 1.15;
    r->gamma_mf_safe_high = 1.35;
    r->gamma_m_ser = 1.0;
    r->gamma_mu = 1.1;
}

// This record has no second set; the variant gives the same values as Init_EC3_8_Record.
EC3_8_Record* Init_EC3_8_Record_Variant(EC3_8_Record* record) {
    Init_EC3_8_Record(record);
    return record;
}

void Write_EC3_1_Block(FILE* file, const EC3_1_Record* r) {
    if (!file || !r) return;
    // The constant goes out instead of r->version because the full current layout follows it. A
    // record read from a version 2 block is written as version 5, with its defaults in the fields
    // that block lacked.
    std::fprintf(file, " %d %lf %lf %lf %lf %lf %lf %d %lf\n", kWrittenVersion, r->gamma_m0,
                 r->gamma_m1, r->gamma_m2, r->gamma_m0_acc, r->gamma_m1_acc, r->gamma_m2_acc,
                 r->apply_f, r->gamma_m_fi);
    std::fprintf(file, " %lf %lf %d %lf %d %lf\n", r->lambda_lt0, r->beta, r->f_given, r->f,
                 r->kc_from_table, r->kc);
    for (double v : r->e0_elastic)
        std::fprintf(file, " %lf", v);
    for (double v : r->e0_plastic)
        std::fprintf(file, " %lf", v);
    std::fprintf(file, "\n");
}

void Write_EC3_8_Block(FILE* file, const EC3_8_Record* r) {
    if (!file || !r) return;
    std::fprintf(file, " %d %lf %lf %lf %lf %lf %lf\n", kWrittenVersion, r->gamma_m3, r->gamma_m4,
                 r->gamma_m5, r->gamma_m6_ser, r->gamma_m7, r->gamma_m3_ser);
    std::fprintf(file, " %d %lf\n", r->shear_lag_note, r->eta);
    std::fprintf(file, " %lf %lf %lf %lf\n", r->gamma_mf_tolerant_low, r->gamma_mf_safe_low,
                 r->gamma_mf_tolerant_high, r->gamma_mf_safe_high);
    std::fprintf(file, " %lf %lf\n", r->gamma_m_ser, r->gamma_mu);
}

int Read_EC3_1_Block(FILE* file, EC3_1_Record* r) {
    if (!r) return 1;
    fill_ec3_1(r, false);
    // The defaults carry version 5; it is cleared so that a failure before the version is read
    // does not look like a current block.
    r->version = 0;
    int v;
    if (!file || !NAD_Read_Int(file, &v)) {
        trace("EC3_1", 0, 0);
        return 1;
    }
    r->version = v;
    bool ok = NAD_Read_Real(file, &r->gamma_m0) && NAD_Read_Real(file, &r->gamma_m1) &&
              NAD_Read_Real(file, &r->gamma_m2);
    // The tests add up, one group per version. A version 2 block gives the three factors, the
    // three accidental ones and apply_f, while gamma_m_fi stays at 1.0 and lambda_lt0 at 0.4.
    if (ok && v > 0)
        ok = NAD_Read_Real(file, &r->gamma_m0_acc) && NAD_Read_Real(file, &r->gamma_m1_acc) &&
             NAD_Read_Real(file, &r->gamma_m2_acc);
    if (ok && v > 1) ok = NAD_Read_Int(file, &r->apply_f);
    if (ok && v > 2) ok = NAD_Read_Real(file, &r->gamma_m_fi);
    if (ok && v > 3)
        ok = NAD_Read_Real(file, &r->lambda_lt0) && NAD_Read_Real(file, &r->beta) &&
             NAD_Read_Int(file, &r->f_given) && NAD_Read_Real(file, &r->f) &&
             NAD_Read_Int(file, &r->kc_from_table) && NAD_Read_Real(file, &r->kc);
    // The imperfections came last; a block cut inside them keeps the defaults for the rest.
    if (ok && v > 4) {
        Ec3_1_Fields fields(*r);
        // A failed read here leaves ok true, so the function still answers 0.
        for (int k = 11; k < Ec3_1_Fields::kReals; k++)
            if (!NAD_Read_Real(file, fields.real[k])) break;
    }
    trace("EC3_1", ok, v);
    return ok ? 0 : 1;
}

int Read_EC3_8_Block(FILE* file, EC3_8_Record* r) {
    if (!r) return 1;
    Init_EC3_8_Record(r);
    r->version = 0;
    int v = 0;
    Ec3_8_Fields fields(*r);
    // The six factors belong to every version and need no test. The file check must stay first,
    // before the reads that use it.
    bool ok = file && NAD_Read_Int(file, &v) && read_reals(file, fields.real, 6);
    if (ok && v > 1) ok = NAD_Read_Int(file, &r->shear_lag_note) && NAD_Read_Real(file, &r->eta);
    if (ok && v > 2) ok = read_reals(file, fields.real + 7, 4);
    // A version 3 block ends before this, so gamma_m_ser keeps 1.0 and gamma_mu 1.1.
    if (ok && v > 3) ok = NAD_Read_Real(file, &r->gamma_m_ser);
    if (ok && v > 4) ok = NAD_Read_Real(file, &r->gamma_mu);
    if (ok) r->version = v;
    trace("EC3_8", ok, v);
    return ok ? 0 : 1;
}

int EC3_1_Records_Differ(const EC3_1_Record* a, const EC3_1_Record* b) {
    if (!a || !b) return 1;
    // One such record is enough to answer 0 whatever the fields hold, so 0 does not prove equal
    // content.
    if (a->version <= 1 || b->version <= 1) return 0;
    // The casts only satisfy the table's constructor; nothing is written through these pointers.
    Ec3_1_Fields fa(const_cast<EC3_1_Record&>(*a)), fb(const_cast<EC3_1_Record&>(*b));
    for (int k = 0; k < Ec3_1_Fields::kReals; k++)
        if (NAD_Reals_Differ(*fa.real[k], *fb.real[k])) return 1;
    for (int k = 0; k < 3; k++)
        if (*fa.integer[k] != *fb.integer[k]) return 1;
    return 0;
}

int EC3_8_Records_Differ(const EC3_8_Record* a, const EC3_8_Record* b) {
    if (!a || !b) return 1;
    if (a->version <= 0 || b->version <= 0) return 0;
    Ec3_8_Fields fa(const_cast<EC3_8_Record&>(*a)), fb(const_cast<EC3_8_Record&>(*b));
    for (int k = 0; k < 13; k++)
        if (NAD_Reals_Differ(*fa.real[k], *fb.real[k])) return 1;
    return a->shear_lag_note != b->shear_lag_note ? 1 : 0;
}

void Copy_EC3_1_Record(EC3_1_Record* target, const EC3_1_Record* source) {
    if (!target || !source) return;
    int version = target->version;
    *target = *source;
    target->version = version;
}

void Copy_EC3_8_Record(EC3_8_Record* target, const EC3_8_Record* source) {
    if (!target || !source) return;
    int version = target->version;
    *target = *source;
    target->version = version;
}

void Init_EC3_Record(EC3_Record* record) {
    if (!record) return;
    record->variant = 0;
    Init_EC3_1_Record(&record->ec3_1);
    Init_EC3_8_Record(&record->ec3_8);
}

void Init_EC3_Record_Variant(EC3_Record* record) {
    if (!record) return;
    record->variant = 1;
    Init_EC3_1_Record_Variant(&record->ec3_1);
    Init_EC3_8_Record_Variant(&record->ec3_8);
}

void Set_EC3_Variant(EC3_Record* record, int variant) {
    if (record) record->variant = variant;
}

// The variant word does not go into the block, so reading it back in mode 1 leaves the word at 0
// until Set_EC3_Variant supplies it.
void Write_EC3_Block(FILE* file, const EC3_Record* record) {
    if (!file || !record) return;
    std::fprintf(file, " EC3-1 Parameter\n");
    Write_EC3_1_Block(file, &record->ec3_1);
    std::fprintf(file, " EC3-8 Parameter\n");
    Write_EC3_8_Block(file, &record->ec3_8);
}

int Read_EC3_Block(FILE* file, EC3_Record* record, int mode) {
    if (!file || !record) return mode == 0 ? 1 : mode;
    Init_EC3_1_Record(&record->ec3_1);
    Init_EC3_8_Record(&record->ec3_8);
    record->variant = 0;
    // Cleared before the searches: when a key is missing, the record holds defaults with version
    // 0, which the comparisons take as equal.
    record->ec3_1.version = 0;
    record->ec3_8.version = 0;
    if (mode == 0) {
        if (Find_NAD_Block_Line(file, " EC3 Parameter", "#NAD", nullptr) != 1) {
            // The older layout: the EC3-1 block and the six joint factors of the time.
            if (Find_NAD_Block_Line(file, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 2;
            if (!NAD_Read_Int(file, &record->variant)) return 1;
            if (Read_EC3_1_Block(file, &record->ec3_1) != 0) return 1;
            Ec3_8_Fields fields(record->ec3_8);
            // Only reals 0 to 5 are filled, and ec3_8.version stays 0 even on success, so
            // EC3_8_Records_Differ finds no difference for such a record.
            return read_reals(file, fields.real, 6) ? 0 : 1;
        }
        if (!NAD_Read_Int(file, &record->variant)) return 1;
    }
    // Both modes meet here. From here on 2 means a missing key and 1 a broken block.
    if (Find_NAD_Block_Line(file, " EC3-1 Parameter", "#NAD", nullptr) != 1) return 2;
    if (Read_EC3_1_Block(file, &record->ec3_1) != 0) return 1;
    if (Find_NAD_Block_Line(file, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 2;
    return Read_EC3_8_Block(file, &record->ec3_8);
}

int EC3_Records_Differ(const EC3_Record* a, const EC3_Record* b) {
    if (!a || !b) return 1;
    // The variant word counts even when the versions are too low for the fields to be compared.
    if (a->variant != b->variant) return 1;
    return EC3_1_Records_Differ(&a->ec3_1, &b->ec3_1) || EC3_8_Records_Differ(&a->ec3_8, &b->ec3_8)
               ? 1
               : 0;
}

void Copy_EC3_Record(EC3_Record* target, const EC3_Record* source) {
    if (!target || !source) return;
    // Two record copies instead of one assignment, so the target keeps both its versions and its
    // variant word.
    Copy_EC3_1_Record(&target->ec3_1, &source->ec3_1);
    Copy_EC3_8_Record(&target->ec3_8, &source->ec3_8);
}
