// Timber design records of frame members, their file blocks, conversion, copy and split.
#include "kwint/memberdata/kwtimbrec.h"

#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/memberdata/kwtimbfac.h"

#include <cstring>

namespace {

// Holds the timber design data of a frame section together: it writes and reads the DIN and
// Eurocode 5 records as text blocks, builds the Eurocode 5 record from the DIN one for older
// files, and copies chosen groups of fields between sections. Both records go through the same
// block and copy templates, which rely on equal field names. The copy choice stays in selective_
// and flags_ between calls, so it has to be set before Copy_Timber_Design_Data runs. On reading,
// the format level decides whether the Eurocode 5 record is scanned or converted.
Frame_Member_Lengths lengths_;
// While this is 0 the on() tests pass without looking at flags_, so the start state is a full
// copy.
int selective_ = 0;
int flags_[TIMBER_COPY_GROUPS] = {};

// A value that does not scan keeps the field's value.
void scan(FILE* f, int* v) {
    int x;
    // A failed match leaves the offending character in the stream, so the following scans meet it
    // as well and keep their fields too, unless their format accepts it.
    if (std::fscanf(f, "%d", &x) == 1) *v = x;
}
void scan(FILE* f, double* v) {
    double x;
    if (std::fscanf(f, "%lf", &x) == 1) *v = x;
}
void skip_int(FILE* f) {
    int x;
    scan(f, &x);
}
void skip_double(FILE* f) {
    double x;
    scan(f, &x);
}

// The block form shared by both records: X1..X3 and Y, Z are the DIN-only fields (0 in the
// Eurocode 5 block).
template <class R>
void write_block(const R& r, FILE* f, int x1, int x2, int x3, double first, double ltb, double y, double z) {
    // The order must match read_block token by token, as the file carries no field names. The
    // literal 0 before fire_check and the two 0.0 values hold places that read_block skips.
    std::fprintf(f, " %d %d %d %d %d", r.grade_from_material, r.timber_kind, r.timber_class, r.auto_values, r.uls_check);
    std::fprintf(f, " %d %d %d %d %d", r.buckling_n, r.kcz_auto, r.buckling_m, r.kcy_auto, r.ltb_check);
    std::fprintf(f, " %d %d %d %d %d", r.km_auto, r.cantilever_n, r.sls_rare, r.cantilever_m, x1);
    std::fprintf(f, " %d %d %d %d %d", 0, r.fire_check, r.fire_exposure, r.charring_auto, r.hardwood_beech);
    std::fprintf(f, " %d %d\n", x2, x3);
    std::fprintf(f, " %f %f %f %f %f %f\n", first, r.e_0_mean, r.e_0_05, r.g_mean, r.g_05, r.f_m_k);
    std::fprintf(f, " %f %f %f %f %f %f\n", r.f_t_0_k, r.f_c_0_k, r.f_v_k, r.l_ef_n, r.k_c_y, r.l_ef_m);
    std::fprintf(f, " %f %f %f %f %f %f\n", r.k_c_z, r.l_ef_ltb, ltb, r.l_c_n, r.l_c_m, 0.0);
    // The 1 after y and the 1 closing this line are continuation flags tested by read_block. The
    // next two lines carry one such 1 each, and the 0 at the very end closes the chain.
    std::fprintf(f, " %f %f %f %f 1 %d %f 1\n", 0.0, r.fire_duration, r.charring_depth, y, r.camber_direction, r.camber);
    std::fprintf(f, " %d %d 1 %f %f %f %f\n", r.lc_n_is_length, r.lc_m_is_length, r.beta_m, r.beta_n, r.s_m, r.s_n);
    std::fprintf(f, " %d %d 1 %f 0\n", r.length_kind_m, r.length_kind_n, z);
}

template <class R>
void read_block(R& r, FILE* f, int* x1, int* x2, int* x3, double* first, double* ltb, double* y, double* z) {
    scan(f, &r.grade_from_material), scan(f, &r.timber_kind), scan(f, &r.timber_class), scan(f, &r.auto_values);
    scan(f, &r.uls_check), scan(f, &r.buckling_n), scan(f, &r.kcz_auto), scan(f, &r.buckling_m);
    scan(f, &r.kcy_auto), scan(f, &r.ltb_check), scan(f, &r.km_auto), scan(f, &r.cantilever_n);
    scan(f, &r.sls_rare), scan(f, &r.cantilever_m), scan(f, x1), skip_int(f);
    scan(f, &r.fire_check), scan(f, &r.fire_exposure), scan(f, &r.charring_auto), scan(f, &r.hardwood_beech);
    scan(f, x2), scan(f, x3);
    scan(f, first), scan(f, &r.e_0_mean), scan(f, &r.e_0_05), scan(f, &r.g_mean), scan(f, &r.g_05), scan(f, &r.f_m_k);
    scan(f, &r.f_t_0_k), scan(f, &r.f_c_0_k), scan(f, &r.f_v_k), scan(f, &r.l_ef_n), scan(f, &r.k_c_y);
    scan(f, &r.l_ef_m);
    scan(f, &r.k_c_z), scan(f, &r.l_ef_ltb), scan(f, ltb), scan(f, &r.l_c_n), scan(f, &r.l_c_m), skip_double(f);
    skip_double(f), scan(f, &r.fire_duration), scan(f, &r.charring_depth), scan(f, y);
    // The continuation chain: each group ends with the flag of the next one.
    int more = 0;
    scan(f, &more);
    // A block may end at this flag or a later one: on 0, or when the flag does not scan, the
    // fields behind it keep what the record held before the call.
    if (!more) return;
    // Without the reset, the 1 of the previous group would still count when the next flag is
    // absent.
    more = 0;
    scan(f, &r.camber_direction), scan(f, &r.camber), scan(f, &more);
    if (!more) return;
    more = 0;
    scan(f, &r.lc_n_is_length), scan(f, &r.lc_m_is_length), scan(f, &more);
    if (!more) return;
    more = 0;
    scan(f, &r.beta_m), scan(f, &r.beta_n), scan(f, &r.s_m), scan(f, &r.s_n);
    scan(f, &r.length_kind_m), scan(f, &r.length_kind_n), scan(f, &more);
    if (!more) return;
    more = 0;
    // The last flag is read but not tested. Taking it off the stream lets the block that follows
    // start at its own first field.
    scan(f, z), scan(f, &more);
}

bool on(int group) {
    return !selective_ || flags_[group];
}
bool on(int group, int sub) {
    // A sub-group counts only with its parent: with TIMBER_COPY_EC5_SLS ticked and TIMBER_COPY_EC5
    // not, a selective copy leaves sls_rare alone.
    return !selective_ || (flags_[group] && flags_[sub]);
}
bool on(int group, int sub, int subsub) {
    return !selective_ || (flags_[group] && flags_[sub] && flags_[subsub]);
}

// Groups of the copy table common to both records, with the register and its sub-groups.
template <class R>
void copy_common(R& t, const R& s, int reg, int uls, int stab, int sls, int len, int camber, int fire, int expo) {
    if (on(reg, uls)) t.uls_check = s.uls_check;
    // The auto switches travel with the lengths and factors they govern, so a factor entered by
    // hand does not end up under another record's switch.
    if (on(reg, uls, stab)) {
        t.buckling_n = s.buckling_n, t.kcz_auto = s.kcz_auto, t.buckling_m = s.buckling_m, t.kcy_auto = s.kcy_auto;
        t.ltb_check = s.ltb_check, t.km_auto = s.km_auto, t.length_kind_m = s.length_kind_m;
        t.length_kind_n = s.length_kind_n, t.l_ef_n = s.l_ef_n, t.k_c_y = s.k_c_y, t.l_ef_m = s.l_ef_m;
        t.k_c_z = s.k_c_z, t.l_ef_ltb = s.l_ef_ltb, t.beta_m = s.beta_m, t.beta_n = s.beta_n, t.s_m = s.s_m;
        t.s_n = s.s_n;
    }
    if (on(reg, sls, len)) {
        t.lc_n_is_length = s.lc_n_is_length, t.lc_m_is_length = s.lc_m_is_length, t.cantilever_n = s.cantilever_n;
        t.cantilever_m = s.cantilever_m, t.l_c_n = s.l_c_n, t.l_c_m = s.l_c_m;
    }
    if (on(reg, sls, camber)) t.camber_direction = s.camber_direction, t.camber = s.camber;
    // A fire group counts only under its ticked register, as the selection sheet greys it.
    if (on(reg, fire)) {
        t.fire_check = s.fire_check, t.charring_auto = s.charring_auto, t.hardwood_beech = s.hardwood_beech;
        t.fire_duration = s.fire_duration, t.charring_depth = s.charring_depth;
    }
    if (on(reg, fire, expo)) t.fire_exposure = s.fire_exposure;
}

// Covers fields with the same meaning in both records. The callers add the others: k_red for DIN,
// and k_m with its two apply switches for Eurocode 5.
template <class R> void copy_material(R& t, const R& s) {
    t.grade_from_material = s.grade_from_material, t.timber_kind = s.timber_kind, t.timber_class = s.timber_class;
    t.auto_values = s.auto_values, t.e_0_mean = s.e_0_mean, t.e_0_05 = s.e_0_05, t.g_mean = s.g_mean;
    t.f_m_k = s.f_m_k, t.f_t_0_k = s.f_t_0_k, t.f_c_0_k = s.f_c_0_k, t.f_v_k = s.f_v_k;
}

void copy_ec5(Timber_Ec5_Record& t, const Timber_Ec5_Record& s) {
    if (on(TIMBER_COPY_EC5, TIMBER_COPY_EC5_MATERIAL)) {
        copy_material(t, s);
        t.k_m = s.k_m, t.apply_k_shape = s.apply_k_shape, t.apply_k_h = s.apply_k_h;
    }
    // Kept out of copy_common because the DIN record holds the matching factor in k_m, a name that
    // means something else in the Eurocode 5 record.
    if (on(TIMBER_COPY_EC5, TIMBER_COPY_EC5_ULS, TIMBER_COPY_EC5_STABILITY)) t.k_crit = s.k_crit;
    if (on(TIMBER_COPY_EC5, TIMBER_COPY_EC5_SLS)) t.sls_rare = s.sls_rare;
    copy_common(t, s, TIMBER_COPY_EC5, TIMBER_COPY_EC5_ULS, TIMBER_COPY_EC5_STABILITY, TIMBER_COPY_EC5_SLS,
                TIMBER_COPY_EC5_LENGTHS, TIMBER_COPY_EC5_CAMBER, TIMBER_COPY_EC5_FIRE, TIMBER_COPY_EC5_EXPOSURE);
}

} // namespace

void Set_Frame_Member_Lengths(double member, double chain, double start) {
    // Lengths of 5, 0 and 1 are stored as member 5, chain 5, start 1, so readers need no special
    // case for a member without a chain.
    lengths_ = {member, chain == 0 ? member : chain, start};
}

const Frame_Member_Lengths& Get_Frame_Member_Lengths(void) {
    return lengths_;
}

int Is_Timber_Rectangle(const Frame_Section* s) {
    // The source has to be tested too, since timber_shape is 0 by default and says nothing about a
    // profile or imported section. A null section counts as no rectangle.
    return s && s->section_source == 1 && s->timber_shape == 0;
}

void Set_Timber_Din_Defaults(Frame_Section* s) {
    if (s) s->din = Timber_Din_Record{};
}

void Set_Timber_Ec5_Defaults(Frame_Section* s) {
    if (s) s->ec5 = Timber_Ec5_Record{};
}

void Write_Timber_Din_Record(const Timber_Din_Record* r, FILE* f) {
    if (!r || !f) return;
    write_block(*r, f, r->sls_quasi_permanent, r->notch_start, r->notch_end, r->k_red, r->k_m, r->notch_depth_start,
                r->notch_depth_end);
}

void Write_Timber_Ec5_Record(const Timber_Ec5_Record* r, FILE* f) {
    if (!r || !f) return;
    // The first value slot carries k_m here but k_red in the DIN block, and the lateral buckling
    // slot carries k_crit here but k_m there. The zeros fill the DIN-only places so that both
    // blocks have the same length.
    write_block(*r, f, 0, 0, 0, r->k_m, r->k_crit, 0.0, 0.0);
}

int Read_Timber_Din_Record(Timber_Din_Record* r, FILE* f) {
    if (!r || !f) return 0;
    read_block(*r, f, &r->sls_quasi_permanent, &r->notch_start, &r->notch_end, &r->k_red, &r->k_m,
               &r->notch_depth_start, &r->notch_depth_end);
    // The 1 only tells that record and file were given; it is also returned when not one field
    // could be scanned.
    return 1;
}

int Read_Timber_Ec5_Record(Timber_Ec5_Record* r, FILE* f) {
    if (!r || !f) return 0;
    int x1 = 0, x2 = 0, x3 = 0;
    double y = 0, z = 0;
    read_block(*r, f, &x1, &x2, &x3, &r->k_m, &r->k_crit, &y, &z);
    // The block has no place for them.
    r->apply_k_shape = 1, r->apply_k_h = 1;
    return 1;
}

void Convert_Timber_Din_To_Ec5(Frame_Section* s) {
    if (!s) return;
    const Timber_Din_Record& d = s->din;
    Timber_Ec5_Record& e = s->ec5;
    e.grade_from_material = d.grade_from_material, e.timber_kind = d.timber_kind, e.timber_class = d.timber_class;
    e.auto_values = 1;
    e.uls_check = d.uls_check, e.buckling_n = d.buckling_n, e.kcz_auto = d.kcz_auto, e.buckling_m = d.buckling_m;
    e.kcy_auto = d.kcy_auto, e.ltb_check = d.ltb_check, e.km_auto = d.km_auto, e.lc_n_is_length = d.lc_n_is_length;
    e.lc_m_is_length = d.lc_m_is_length, e.cantilever_n = d.cantilever_n, e.cantilever_m = d.cantilever_m;
    // Two DIN switches become one: either of them being set turns the Eurocode 5 check on.
    e.sls_rare = d.sls_rare || d.sls_quasi_permanent ? 1 : 0;
    e.fire_check = d.fire_check, e.fire_exposure = d.fire_exposure, e.charring_auto = d.charring_auto;
    e.hardwood_beech = d.hardwood_beech, e.camber_direction = d.camber_direction;
    e.length_kind_m = d.length_kind_m, e.length_kind_n = d.length_kind_n, e.apply_k_shape = 1, e.apply_k_h = 1;
    // Must come before the lookups below, which take their kind and class from the record.
    if (e.grade_from_material) e.timber_kind = s->timber_kind, e.timber_class = s->timber_class;
    double v[4];
    // The lookups deliver numbers 1000 times those of the record, so 11000000 becomes 11000 N/mm².
    // If a lookup returns 0, the record keeps the values it already had.
    if (Get_Timber_Stiffness_Ec5(e.timber_kind, e.timber_class, &v[0], &v[1], &v[2], &v[3]))
        e.e_0_mean = v[0] * 0.001, e.g_mean = v[1] * 0.001, e.e_0_05 = v[2] * 0.001, e.g_05 = v[3] * 0.001;
    if (Get_Timber_Strengths_Ec5(e.timber_kind, e.timber_class, &v[0], &v[1], &v[2], &v[3]))
        e.f_m_k = v[0] * 0.001, e.f_t_0_k = v[1] * 0.001, e.f_c_0_k = v[2] * 0.001, e.f_v_k = v[3] * 0.001;
    e.k_m = Is_Timber_Rectangle(s) ? 0.7 : 1.0;
    e.beta_m = d.beta_m, e.beta_n = d.beta_n, e.l_ef_n = d.l_ef_n, e.k_c_y = d.k_c_y, e.l_ef_m = d.l_ef_m;
    // The DIN k_m is the lateral buckling factor and therefore goes to k_crit; the Eurocode 5 k_m
    // was set from the section's shape above.
    e.k_c_z = d.k_c_z, e.l_ef_ltb = d.l_ef_ltb, e.k_crit = d.k_m, e.l_c_n = d.l_c_n, e.l_c_m = d.l_c_m;
    e.s_m = d.s_m, e.s_n = d.s_n, e.fire_duration = d.fire_duration, e.charring_depth = d.charring_depth;
    e.camber = d.camber;
    // Has to run last, as the factors are worked out from the strengths, moduli and lengths set
    // above. For shape 3, or where an auto switch is 0, the values copied from DIN stay.
    if (e.uls_check && s->timber_shape < 3) {
        if (e.kcz_auto) {
            e.l_ef_n = Timber_Lef_Ec5(e.beta_n, e.length_kind_n, e.s_n);
            e.k_c_z = Timber_Kc_Ec5(s, 2, e.timber_kind, e.l_ef_n, e.f_c_0_k, e.e_0_05);
        }
        if (e.kcy_auto) {
            e.l_ef_m = Timber_Lef_Ec5(e.beta_m, e.length_kind_m, e.s_m);
            e.k_c_y = Timber_Kc_Ec5(s, 1, e.timber_kind, e.l_ef_m, e.f_c_0_k, e.e_0_05);
        }
        if (Is_Timber_Rectangle(s) && e.km_auto)
            e.k_crit = Timber_Kcrit_Ec5(s, e.timber_kind, e.l_ef_ltb, e.f_m_k, e.e_0_05, e.g_05);
    }
}

void Write_Frame_Timber_Part(const Frame_Section* s, FILE* f) {
    if (!s || !f) return;
    // Both blocks are written every time, so the result reads back in full only at level 8 or
    // higher.
    std::fprintf(f, " %d %d ", s->timber_generation, s->timber_kind);
    Write_Timber_Din_Record(&s->din, f);
    Write_Timber_Ec5_Record(&s->ec5, f);
}

void Read_Frame_Timber_Part(Frame_Section* s, int level, FILE* f) {
    if (!s || !f) return;
    s->timber_generation = 1;
    // Below level 6 nothing is scanned, and the conversion further down works on the DIN record
    // and timber kind the section already holds.
    if (level >= 6) {
        scan(f, &s->timber_generation), scan(f, &s->timber_kind);
        Read_Timber_Din_Record(&s->din, f);
    }
    if (level >= 8) {
        Read_Timber_Ec5_Record(&s->ec5, f);
        return;
    }
    Convert_Timber_Din_To_Ec5(s);
    // Changes the section's own index only, and after the conversion: a stored class 3 becomes 5
    // in the section, while the record built above was filled using 3.
    if (s->timber_kind == 1) s->timber_class += 2;
}

void Set_Timber_Copy_Selection(int selective, const int flags[TIMBER_COPY_GROUPS]) {
    selective_ = selective;
    // Null flags clear the table. With selective set nothing is then copied, with selective 0
    // everything is.
    for (int i = 0; i < TIMBER_COPY_GROUPS; ++i) flags_[i] = flags ? flags[i] : 0;
}

void Copy_Timber_Design_Data(Frame_Section* target, const Frame_Section* source) {
    if (!target || !source || target == source) return;
    if (on(TIMBER_COPY_DIN88)) target->din88_checks = source->din88_checks;
    if (on(TIMBER_COPY_DIN88, TIMBER_COPY_DIN88_OMEGA)) target->din88_omega = source->din88_omega;
    Timber_Din_Record& t = target->din;
    const Timber_Din_Record& d = source->din;
    if (on(TIMBER_COPY_DIN, TIMBER_COPY_DIN_MATERIAL)) copy_material(t, d), t.k_red = d.k_red;
    // The notches are edited in both registers: either register takes them.
    const bool notches = !selective_ || (flags_[TIMBER_COPY_DIN_NOTCHES] &&
                                         (flags_[TIMBER_COPY_DIN] || flags_[TIMBER_COPY_EC5]));
    // The target decides here: a section that is not a plain rectangle keeps its own notch data,
    // even in a full copy.
    if (notches && Is_Timber_Rectangle(target)) {
        t.notch_start = d.notch_start, t.notch_end = d.notch_end;
        t.notch_depth_start = d.notch_depth_start, t.notch_depth_end = d.notch_depth_end;
    }
    if (on(TIMBER_COPY_DIN, TIMBER_COPY_DIN_ULS, TIMBER_COPY_DIN_STABILITY)) t.k_m = d.k_m;
    if (on(TIMBER_COPY_DIN, TIMBER_COPY_DIN_SLS)) t.sls_rare = d.sls_rare, t.sls_quasi_permanent = d.sls_quasi_permanent;
    copy_common(t, d, TIMBER_COPY_DIN, TIMBER_COPY_DIN_ULS, TIMBER_COPY_DIN_STABILITY, TIMBER_COPY_DIN_SLS,
                TIMBER_COPY_DIN_LENGTHS, TIMBER_COPY_DIN_CAMBER, TIMBER_COPY_DIN_FIRE, TIMBER_COPY_DIN_EXPOSURE);
    copy_ec5(target->ec5, source->ec5);
}

void Copy_All_Timber_Design_Data(Frame_Section* target, const Frame_Section* source) {
    // This also discards a selection made earlier, so later calls of Copy_Timber_Design_Data copy
    // everything until a new one is set.
    Set_Timber_Copy_Selection(0, nullptr);
    Copy_Timber_Design_Data(target, source);
}

void Copy_Timber_Ec5_Groups(Timber_Ec5_Record* target, const Timber_Ec5_Record* source, int selective,
                            const int flags[TIMBER_COPY_GROUPS]) {
    if (!target || !source) return;
    // The selection is shared state, so it is saved and put back around this copy; otherwise a
    // pending choice for Copy_Timber_Design_Data would be lost.
    const int keep = selective_;
    int saved[TIMBER_COPY_GROUPS];
    std::memcpy(saved, flags_, sizeof saved);
    Set_Timber_Copy_Selection(selective, flags);
    copy_ec5(*target, *source);
    selective_ = keep;
    std::memcpy(flags_, saved, sizeof saved);
}

void Clear_Split_Notches(Frame_Section* first, Frame_Section* second) {
    // The cut creates a new end on the first part and a new start on the second, which take no
    // notch. The outer notches and the stored depths stay.
    if (first) first->din.notch_end = 0;
    if (second) second->din.notch_start = 0;
}
