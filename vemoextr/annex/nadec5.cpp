/*
 * Fills the EC5 parameters with defaults, writes them as one text block, reads blocks of the
 * current and the earlier versions, and compares and copies records. Reading starts from the
 * defaults, lets the block's version decide which numbers follow, and at the end derives options
 * an older block lacks from its variant word. Some factors stand twice in a block, in the place
 * early versions used and again further on, and the later place wins where the version has it.
 * Writer and reader share no field table, so a change of order in one needs the same change in the
 * other.
 */
#include "vemoextr/annex/nadec5.h"

#include "vemoextr/annex/nadfile.h" // Find_NAD_Block_Line, NAD_Trace_Switch
#include "vemoextr/annex/nadtext.h"

#include <cstring>

namespace {

// Used for the block and for the defaults. The highest version test in Read_EC5_Block is for this
// number, so both must be raised together.
constexpr int kWrittenVersion = 17;

// Indexed as in the record, by the row of five and then the column of three; the block holds it
// the other way round, as three lines of five.
const double kKmod[5][3] = {
    {0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65}, {0.90, 0.90, 0.70}, {1.10, 1.10, 0.90}};

// Reads numbers in turn; after the first failure nothing more is read.
struct Scan {
    FILE* file;
    bool ok = true;
    // Returning the object allows chains. As a failed scan does nothing more, the version tests in
    // Read_EC5_Block need not check ok at every step.
    Scan& i(int* v) {
        ok = ok && NAD_Read_Int(file, v);
        return *this;
    }
    Scan& r(double* v) {
        ok = ok && NAD_Read_Real(file, v);
        return *this;
    }
};

// Accumulates the first negative write result.
struct Out {
    FILE* file;
    int result = 0;
    // The arguments go straight to fprintf, so the format must fit their types. Character counts
    // are dropped: result is 0 or the first negative value.
    template <typename... A> void operator()(const char* format, A... values) {
        if (result < 0) return;
        int n = std::fprintf(file, format, values...);
        if (n < 0) result = n;
    }
};

} // namespace

// Answers the pointer it was given, null included. The old content is lost, the variant word too,
// so Set_EC5_Variant has to come after this call.
EC5_Record* Init_EC5_Record(EC5_Record* r) {
    if (!r) return r;
    *r = EC5_Record{};
    r->version = kWrittenVersion;
    r->gamma_m_lvl = 1.2;
    r->gamma_m_particle = r->gamma_m_hard_fibre = r->gamma_m_medium_fibre = 1.3;
    r->gamma_m_mdf = r->gamma_m_soft_fibre = r->gamma_m_connections = 1.3;
    r->gamma_m_punched_plates = 1.25;
    r->gamma_m_steel = r->gamma_m_plasterboard = 1.3;
    r->fire_companion = 1;
    r->gamma_m_solid = 1.3;
    r->gamma_m_glulam = 1.3;
    r->gamma_m_accidental = 1.0;
    r->gamma_m_fire = 1.0;
    // The size is taken from the record, so the constant table must have the same shape as the
    // field.
    std::memcpy(r->kmod, kKmod, sizeof r->kmod);
    r->kdef[0] = 0.6;
    r->kdef[1] = 0.8;
    r->kdef[2] = 2.0;
    // Even places hold 300, 200, 300 and odd places 150, 100, 150; the block lists the even ones
    // first.
    const double deflection[6] = {300, 150, 200, 100, 300, 150};
    std::memcpy(r->deflection, deflection, sizeof r->deflection);
    r->kcr_choice = 1;
    r->third_check = 1;
    r->kcr_solid = 0.67;
    r->kcr_other = 1.0;
    r->kshape_coefficient = 0.15;
    r->kshape_maximum = 2.0;
    r->buckling_factor = 1.0;
    r->gamma_m_clt = 1.3;
    return r;
}

void Set_EC5_Variant(EC5_Record* record, int variant) {
    if (record) record->variant = variant;
}

// 0 is also the answer for a missing file or record, so it does not prove that a block was
// written.
int Write_EC5_Block(FILE* file, const EC5_Record* r) {
    if (!file || !r) return 0;
    Out out{file};
    out(" %d\n", kWrittenVersion);
    out(" %d\n", r->variant);
    out(" %d\n", r->na1);
    // Early place of the kcr values: the flag is 1 when kcr_choice is 0, and the solid value
    // stands twice. The reader skips the flag and the second value and uses the other two only for
    // versions 1 to 7, but all four must be there to keep the later numbers in step.
    out(" %d %lf %lf %lf\n", r->kcr_choice == 0 ? 1 : 0, r->kcr_solid, r->kcr_solid, r->kcr_other);
    out(" %d\n", r->na11);
    out(" %lf %lf %lf %lf %lf %lf\n", r->gamma_m_solid, r->gamma_m_glulam, r->gamma_m_lvl,
        r->gamma_m_particle, r->gamma_m_hard_fibre, r->gamma_m_medium_fibre);
    out(" %lf %lf %lf %lf %lf\n", r->gamma_m_mdf, r->gamma_m_soft_fibre, r->gamma_m_connections,
        r->gamma_m_punched_plates, r->gamma_m_accidental);
    out(" %lf %lf\n", r->gamma_m_steel, r->gamma_m_plasterboard);
    out(" %d\n", r->na4);
    out(" %d\n", r->na15);
    out(" %d\n", r->threaded_rods);
    out(" %d %d\n", r->buckling, r->fasteners);
    // Second place of the three factors, the one that counts from version 7 on. It has two
    // decimals, so a gamma_m_solid of 1.234 comes back as 1.23, while gamma_m_lvl above is written
    // with six.
    out(" %d %.2f %.2f %.2f\n", r->na1_index_b, r->gamma_m_solid, r->gamma_m_glulam,
        r->gamma_m_accidental);
    // Written column by column; with the defaults the first line is 0.60 0.70 0.80 0.90 1.10.
    for (int s = 0; s < 3; s++)
        out(" %.2f %.2f %.2f %.2f %.2f\n", r->kmod[0][s], r->kmod[1][s], r->kmod[2][s],
            r->kmod[3][s], r->kmod[4][s]);
    out(" %.2f %.2f %.2f\n", r->kdef[0], r->kdef[1], r->kdef[2]);
    out(" %.0f %.0f %.0f", r->deflection[0], r->deflection[2], r->deflection[4]);
    out(" %.0f %.0f %.0f", r->deflection[1], r->deflection[3], r->deflection[5]);
    out(" %d %.2f %.2f", r->kcr_choice, r->kcr_solid, r->kcr_other);
    out(" %d", r->third_check);
    out(" %d %.2f\n", r->fire_companion, r->gamma_m_fire);
    out(" %d  \n", r->na21);
    out(" %d  \n", r->na20);
    out(" %d  \n", r->na8_1_6);
    out(" %d  \n", r->na8_6);
    out(" %f %f %f\n", r->kshape_coefficient, r->kshape_maximum, r->buckling_factor);
    out(" %lf \n", r->gamma_m_clt);
    return out.result;
}

int Read_EC5_Block(FILE* file, EC5_Record* r, int mode) {
    if (!r) return 1;
    Init_EC5_Record(r);
    r->version = 0;
    if (!file) return 1;
    // In mode 0 a missing key is not an error: the defaults stand and get the current version, so
    // the record takes part in comparisons. In another mode reading starts at the current
    // position.
    if (mode == 0 && Find_NAD_Block_Line(file, " EC5 Parameter", "#NAD", nullptr) != 1) {
        r->version = kWrittenVersion;
        return 0;
    }
    int v = 0;
    Scan s{file};
    s.i(&v).i(&r->variant);
    // Set only once version and variant word are both read; it then stays even if a later number
    // fails.
    if (s.ok) r->version = v;
    // These start from the defaults, so places not reached after a failure still copy back as
    // default values.
    double discard = 0, solid_old = r->gamma_m_solid, glulam_old = r->gamma_m_glulam,
           accidental_old = r->gamma_m_accidental;
    double kcr_solid_old = r->kcr_solid, kcr_other_old = r->kcr_other;
    int discard_int = 0;
    // A version 0 block has one real after the variant word that no field takes.
    if (s.ok && v == 0) s.r(&discard);
    if (v >= 1) s.i(&r->na1).i(&discard_int).r(&kcr_solid_old).r(&discard).r(&kcr_other_old);
    if (v >= 2) s.i(&r->na11);
    if (v >= 3) {
        s.r(&solid_old).r(&glulam_old).r(&r->gamma_m_lvl).r(&r->gamma_m_particle);
        s.r(&r->gamma_m_hard_fibre).r(&r->gamma_m_medium_fibre);
        s.r(&r->gamma_m_mdf).r(&r->gamma_m_soft_fibre).r(&r->gamma_m_connections);
        s.r(&r->gamma_m_punched_plates).r(&accidental_old);
        s.r(&r->gamma_m_steel).r(&r->gamma_m_plasterboard).i(&r->na4);
    }
    if (v >= 4) s.i(&r->na15);
    if (v >= 5) s.i(&r->threaded_rods);
    if (v >= 6) s.i(&r->buckling).i(&r->fasteners);
    if (v >= 7) {
        s.i(&r->na1_index_b).r(&r->gamma_m_solid).r(&r->gamma_m_glulam).r(&r->gamma_m_accidental);
        for (int c = 0; c < 3; c++)
            for (int d = 0; d < 5; d++)
                s.r(&r->kmod[d][c]);
        s.r(&r->kdef[0]).r(&r->kdef[1]).r(&r->kdef[2]);
        s.r(&r->deflection[0]).r(&r->deflection[2]).r(&r->deflection[4]);
        s.r(&r->deflection[1]).r(&r->deflection[3]).r(&r->deflection[5]);
    } else if (v >= 3) {
        // Older blocks carry these factors only in their first places.
        r->gamma_m_solid = solid_old;
        r->gamma_m_glulam = glulam_old;
        r->gamma_m_accidental = accidental_old;
    }
    // For versions 1 to 7 the early place supplies the two values; its flag was discarded, so
    // kcr_choice keeps the default 1.
    if (v >= 8) {
        s.i(&r->kcr_choice).r(&r->kcr_solid).r(&r->kcr_other);
    } else if (v >= 1) {
        r->kcr_solid = kcr_solid_old;
        r->kcr_other = kcr_other_old;
    }
    if (v >= 9) s.i(&r->third_check);
    if (v >= 10) s.i(&r->fire_companion).r(&r->gamma_m_fire);
    if (v >= 11) s.i(&r->na21);
    if (v >= 12) s.i(&r->na20);
    if (v >= 13) s.i(&r->na8_1_6);
    if (v >= 14) s.i(&r->na8_6);
    if (v >= 15) s.r(&r->kshape_coefficient).r(&r->kshape_maximum);
    if (v >= 16) s.r(&r->buckling_factor);
    if (v >= 17) s.r(&r->gamma_m_clt);
    // What was read stays in the record, but the options below are not derived from the variant
    // word.
    if (!s.ok) {
        if (NAD_Trace_Switch) std::printf(" EC5:              (failed)\n");
        return 1;
    }
    // Older blocks: the later national options follow the variant word.
    int national = r->variant != 0 ? 1 : 0;
    // A version 12 block with variant 2 brings its own na21 and na20; na8_1_6 and na8_6 become 1,
    // kshape_coefficient 0.05 and kshape_maximum 1.3.
    if (v < 11) r->na21 = national;
    if (v < 12) r->na20 = national;
    if (v < 13) r->na8_1_6 = national;
    if (v < 14) r->na8_6 = national;
    if (v < 15) {
        r->kshape_coefficient = national ? 0.05 : 0.15;
        r->kshape_maximum = national ? 1.3 : 2.0;
    }
    if (NAD_Trace_Switch) std::printf(" EC5: version=%2d  (ok)\n", v);
    return 0;
}

int EC5_Records_Differ(const EC5_Record* a, const EC5_Record* b) {
    if (!a || !b) return 1;
    // A version below 10 in either record ends the comparison as equal, which includes version 0
    // left by a failed start of reading.
    if (a->version < 10 || b->version < 10) return 0;
    const EC5_Record &x = *a, &y = *b;
    // Exact comparison, field by field.
    auto same = [](const auto& p, const auto& q) { return p == q; };
    // No tolerance, unlike the EC3 comparisons: a kcr_solid of 0.667 is written as 0.67 and
    // differs from the original once read back.
    auto same_reals = [](const double* p, const double* q, size_t n) {
        for (size_t k = 0; k < n; k++)
            if (p[k] != q[k]) return false;
        return true;
    };
    // The version is not part of this, so records from blocks of different versions can be equal.
    // The tables are compared as flat runs whose lengths follow from the field sizes.
    bool equal = same(x.variant, y.variant) && same(x.na1, y.na1) && same(x.na11, y.na11) &&
                 same(x.gamma_m_lvl, y.gamma_m_lvl) && same(x.gamma_m_particle, y.gamma_m_particle) &&
                 same(x.gamma_m_hard_fibre, y.gamma_m_hard_fibre) &&
                 same(x.gamma_m_medium_fibre, y.gamma_m_medium_fibre) &&
                 same(x.gamma_m_mdf, y.gamma_m_mdf) && same(x.gamma_m_soft_fibre, y.gamma_m_soft_fibre) &&
                 same(x.gamma_m_connections, y.gamma_m_connections) &&
                 same(x.gamma_m_punched_plates, y.gamma_m_punched_plates) &&
                 same(x.gamma_m_steel, y.gamma_m_steel) &&
                 same(x.gamma_m_plasterboard, y.gamma_m_plasterboard) && same(x.na4, y.na4) &&
                 same(x.na15, y.na15) && same(x.threaded_rods, y.threaded_rods) &&
                 same(x.buckling, y.buckling) && same(x.fasteners, y.fasteners) &&
                 same(x.na1_index_b, y.na1_index_b) && same(x.gamma_m_solid, y.gamma_m_solid) &&
                 same(x.gamma_m_glulam, y.gamma_m_glulam) &&
                 same(x.gamma_m_accidental, y.gamma_m_accidental) &&
                 same_reals(&x.kmod[0][0], &y.kmod[0][0], sizeof x.kmod / sizeof(double)) &&
                 same_reals(&x.kdef[0], &y.kdef[0], sizeof x.kdef / sizeof(double)) &&
                 same_reals(&x.deflection[0], &y.deflection[0], sizeof x.deflection / sizeof(double)) &&
                 same(x.kcr_choice, y.kcr_choice) && same(x.third_check, y.third_check) &&
                 same(x.kcr_solid, y.kcr_solid) && same(x.kcr_other, y.kcr_other) &&
                 same(x.na20, y.na20) && same(x.na21, y.na21) && same(x.na8_1_6, y.na8_1_6) &&
                 same(x.na8_6, y.na8_6) && same(x.kshape_coefficient, y.kshape_coefficient) &&
                 same(x.kshape_maximum, y.kshape_maximum) &&
                 same(x.buckling_factor, y.buckling_factor) && same(x.gamma_m_clt, y.gamma_m_clt);
    return equal ? 0 : 1;
}

void Copy_EC5_Record(EC5_Record* target, const EC5_Record* source) {
    if (!target || !source) return;
    // The target keeps its own version, on which EC5_Records_Differ depends; the variant word is
    // copied, unlike in Copy_EC3_Record.
    int version = target->version;
    *target = *source;
    target->version = version;
}
