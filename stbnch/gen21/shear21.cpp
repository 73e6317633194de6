// Shear and torsion design of the generation-21 force sets.
#include "stbnch/gen21/shear21.h"

#include "stbnch/checks/shear.h"
#include "stbnch/checks/shearrec.h"
#include "stbnch/gen21/stress21.h"
#include "stbnch/gen21/testsect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Section values for shear of one set (cm, cm², cm⁴).
struct ShearSection {
    int kind;        // 0 rectangle, 4 given section
    double b, h;     // width and height
    double b2, h2;   // second width and height (given section)
    double Iz_v, Iy_l; // second moments for vertical and for lateral shear
    double Az, Ay;   // old code: the areas for vertical and lateral shear
    double axis[4];  // cu, cl, c1, c2
    double webs[4];  // web 1, web 2, flange 1, flange 2
};

// The common zero threshold for shear forces, torsion and the moment of the other axis; the sign
// does not matter.
bool Below(double v) { return std::fabs(v) < 0.001; }

// For a given section (kind 4) this also writes to the record: missing dimensions and axis
// distances are filled in from the engine context, so the following sets find them already
// present. For the other kinds the record stays as it is and b2, h2 and the webs remain zero.
ShearSection Section_For_Shear(Calc21_Record* rec, const Engine21_Context* e) {
    ShearSection s{};
    Calc21_Shear& in = rec->shear;
    // One missing distance is enough to replace all four, so entered and design values are never
    // mixed.
    const bool axisMissing = std::any_of(in.axis, in.axis + 4, [](double a) { return a < 0.001; });
    if (rec->kind == 4) {
        if (in.bw < 0.001 || in.h < 0.001) {
            in.bw = e->width, in.h = e->height;
            // The wall thicknesses belong to the entered outline. Once that is replaced by the
            // context's width and height they are cleared, and the section counts as solid.
            in.web[0] = in.web[1] = in.flange[0] = in.flange[1] = 0.0;
        }
        if (axisMissing) std::copy(e->axis, e->axis + 4, in.axis);
        s.kind = SHEAR_BOX;
        s.b = in.bw, s.h = in.h;
        s.b2 = in.bw, s.h2 = in.h;
        std::copy(in.axis, in.axis + 4, s.axis);
        s.webs[0] = in.web[0], s.webs[1] = in.web[1], s.webs[2] = in.flange[0], s.webs[3] = in.flange[1];
        // With walls, vertical shear is carried by the webs and lateral shear by the flanges. A
        // height of 100 cm and two webs of 20 cm give Az = 4000 cm².
        if (in.web[0] > 0.001) {
            s.Az = s.h * (in.web[0] + in.web[1]);
            s.Ay = s.b * (in.flange[0] + in.flange[1]);
        } else {
            s.Az = s.Ay = s.b * s.h;
        }
    } else {
        s.kind = SHEAR_RECTANGLE;
        // Kind 1 takes the narrower of its two widths.
        s.b = rec->kind == 1 ? std::min(rec->b, rec->bf) : rec->b;
        s.h = rec->h;
        // The axis distances for shear when all are given, else those of the design.
        if (axisMissing)
            std::copy(rec->a, rec->a + 4, s.axis);
        else
            std::copy(in.axis, in.axis + 4, s.axis);
        s.Az = s.Ay = s.b * s.h;
    }
    // Shear area times depth squared over 12, which is exact for a solid rectangle: 30 by 50 cm
    // gives 1500 * 2500 / 12 = 312500 cm⁴.
    s.Iz_v = s.Az * s.h * s.h / 12.0;
    s.Iy_l = s.Ay * s.b * s.b / 12.0;
    return s;
}

// The parts of the shear record common to every run of a set.
void Fill_Common(ShearSectionRecord* r, Calc21_Record* rec, const ShearSection& s, int newer, int unreinforced) {
    const Calc21_Shear& in = rec->shear;
    // The reset has to come first, as the fields not assigned below keep the values it leaves.
    Reset_Section_Record(r);
    r->kind = s.kind;
    r->design = &rec->materials;
    r->member_type = 0;
    r->stirrup_grade = in.stirrup_grade;
    r->check_min = in.check_min;
    r->use_principal = unreinforced;
    r->principal_only = newer ? 0 : in.old_principal;
    r->x_from_d = newer ? 1 : in.old_x_from_d;
    r->use_vmin = in.use_vmin;
    r->joint_check = 0;
    // Joint data is handed over only for the newer codes and a reinforced section. The check
    // itself stays off here and is switched on by the caller for the run that crosses the joint.
    if (newer && in.joint && !unreinforced) {
        r->joint_kind = std::clamp(in.joint_kind, 0, 3);
        r->n_joint = in.joint_normal;
        r->b_joint = in.joint_width;
    }
    r->theta_fixed = in.theta_fixed;
    r->theta_user = newer ? in.strut_angle : static_cast<double>(in.strut_angle_old);
    r->alpha = 90.0;
    r->share_top = r->share_bot = 0.0;
    // Overrides the minimum checks copied from the input above, so it must stay after those
    // assignments.
    if (unreinforced) r->check_min = 0, r->use_vmin = 0, r->dx_flange = 0.0;
}

// The resultant is designed in one run only if the option is on and the set has a usable cracked
// state. The positive d also protects the divisions x / d and z / d made by the caller.
bool Resultant_Counts(const Calc21_Record* rec, const Calc21_Set_Result* el) {
    return rec->shear.resultant == 1 && el->z > 0.0 && el->x > 0.0 && el->d > 0.0 && !(el->case_word & 2) &&
           !(static_cast<uint32_t>(el->flags) & 0x400000u);
}

// The longitudinal reinforcement under the set: the sum (cm²) handed to the shear design, and
// the steel stress and compression reinforcement of the Austrian rules.
double Longitudinal_Sum(Calc21_Record* rec, const Engine21_Context* e, Calc21_Set_Result* el, double N, double My,
                        double Mz, double* sigma, double* As2) {
    *sigma = *As2 = 0.0;
    // The clamp keeps every loop over the layers inside the fixed arrays.
    const int n = std::clamp(rec->layer_count, 0, CALC21_LAYERS);
    double areas[CALC21_LAYERS] = {};
    // Each layer counts with the larger of its given and its designed area.
    for (int i = 0; i < n; i++) areas[i] = std::max(rec->layers[i].given_area, el->required[i]);
    double perLayer[CALC21_LAYERS] = {};
    double c1 = 0, c2 = 0;
    // If no stress state is found, the sum, the stress and the compression reinforcement all stay
    // zero.
    if (Calc_Stress_Envelope_21(N, My, Mz, areas, rec, e->further, e->extra, e->table, e->force, e->result, &c1,
                                perLayer, &c2) != 0)
        return 0.0;
    // The Austrian branch hands over a stress and no sum. Layers without tension add up to the
    // compression reinforcement: areas of 12 and 4 with stresses of 250 and -80 give As2 = 4 and
    // sigma = 0.25.
    if (rec->materials.austrianCode) {
        double largest = 0.0;
        for (int i = 0; i < n; i++) {
            if (perLayer[i] < 0.001 && areas[i] > 0.001) *As2 += areas[i];
            // The search starts from the first layer instead of zero, so the result stays negative
            // when every layer is compressed.
            largest = i == 0 ? perLayer[i] : std::max(largest, perLayer[i]);
        }
        *sigma = 0.001 * largest;
        return 0.0;
    }
    double sum = 0.0;
    // An entered reinforcement takes precedence over the sum of the layers.
    if (rec->shear.longitudinal > 0.001) {
        sum = rec->shear.longitudinal;
    } else {
        // The envelope works on a copy. The sum reads that copy after the call, while the fallback
        // below still finds the original areas.
        double second[CALC21_LAYERS];
        std::copy(areas, areas + CALC21_LAYERS, second);
        if (Calc_Stress_Envelope_21(N, My, Mz, second, rec, e->further, e->extra, e->table, e->force, e->result,
                                    &c1, perLayer, &c2) == 0) {
            for (int i = 0; i < n; i++)
                if (perLayer[i] >= 0.0 && el->required[i] > 0.001) sum += second[i];
        } else {
            // If the second envelope fails, all layers are added, whatever their stress.
            for (int i = 0; i < n; i++) sum += areas[i];
        }
    }
    // Less than 0.005 cm² counts as none, and the flag is then not set.
    if (sum < 0.005) return 0.0;
    el->flags = static_cast<int32_t>(static_cast<uint32_t>(el->flags) | SHEAR21_LONGITUDINAL);
    return sum;
}

// Slot 25 of the result array carries two 32-bit integers in the eight bytes of one double. They
// are copied with memcpy because access through a cast pointer would break the aliasing rules; the
// slot must not be read as a number.
void Set_Pair(Calc21_Set_Result* el, int32_t first, int32_t second) {
    const int32_t pair[2] = {first, second};
    std::memcpy(&el->shear[25], pair, sizeof pair);
}

// The results of one run into the slots of its direction (0 direction 1, 1 direction 2).
void Store_Direction(Calc21_Set_Result* el, int dir, const ShearSectionRecord& r, int newer, bool noShear) {
    double* S = el->shear;
    // Direction 1 writes to the slots from 10 upwards, direction 2 to those from 0.
    const int o = dir == 0 ? 10 : 0;
    S[o + 0] = r.rho_l;
    S[o + 1] = r.V_Rdc;
    S[o + 2] = r.dF_td;
    S[o + 3] = r.theta;
    S[o + 4] = r.V_Rdmax;
    // The force dF_td times z over the shear force is a length in the unit of z: 100 * 45 / 150 =
    // 30. It is zero for the older codes and whenever the shear force would make the division
    // fail.
    S[o + 5] = newer && r.dF_td > 0.0 && std::fabs(r.V_red) > 0.0 ? r.dF_td * r.z / std::fabs(r.V_red) : 0.0;
    S[o + 6] = r.z;
    S[o + 8] = r.b_core;
    S[o + 9] = r.t_ef;
    // From slot 36 on the values lie in pairs, with direction 2 in the even slot and direction 1
    // in the odd one.
    const int p = dir == 0 ? 1 : 0;
    // Under torsion alone the per-direction runs get a token shear force, so their utilisation is
    // not reported.
    S[36 + p] = noShear ? 0.0 : r.u_VT[0];
    S[38 + p] = r.T_Rdmax;
    S[40 + p] = r.T_Rdc;
    S[42 + p] = r.V_lim;
    int32_t pair[2];
    // The pair is read back first so that the level of the other direction survives.
    std::memcpy(pair, &S[25], sizeof pair);
    pair[dir == 0 ? 1 : 0] = r.level;
    std::memcpy(&S[25], pair, sizeof pair);
}

// The joint results of the run across it, as forces: the shear flows times the lever arm.
void Store_Joint(Calc21_Set_Result* el, const ShearSectionRecord& r) {
    // The lever arm goes from cm to m: a flow of 400 and z_i = 45 cm give 400 * 0.45 = 180.
    const double z = r.z_i * 0.01;
    el->joint_V = std::fabs(r.v_Edi) * z;
    el->joint_VRdi0 = r.v_Rdi0 * z;
    el->joint_VRdimax = r.v_Rdimax * z;
    el->joint_theta = r.theta_i;
    el->joint_z = r.z_i;
    el->joint_reinf = r.a_si;
    el->joint_level = r.level_i;
}

void Keep_Maximum(double& m, double v) {
    if (m != -1.0) m = std::max(m, v);
}

} // namespace

// Derives the effective depth d, the relative compression depth xd and the lever arm factor z / d
// from the extreme strains of the section, where s1 is the smallest, s2 the largest and t that of
// the bars. Compression is negative. A factor of zero passes no lever arm on.
void Shear_Lever_Arm_21(int direction, double H, double top, double bottom, double M, double otherM, double s1,
                        double s2, double t, int unreinforced, int newer, int resultant, int strutLimit,
                        double stateZ, double stateD, double* xd, double* factor, double* d, int32_t* flags) {
    uint32_t f = static_cast<uint32_t>(*flags);
    // Without any strain there is no neutral axis to locate, and the division below would be 0 /
    // 0. The depth then uses the larger axis distance, and the flags stay untouched.
    if (s1 == 0.0 && s2 == 0.0) {
        *d = H - std::max(top, bottom), *factor = 1.0, *xd = 0.0;
        return;
    }
    // A section wholly in tension has no compression zone; d becomes the distance between the
    // reinforcement of the two faces.
    if (s1 >= 0.0) {
        *d = H - (top + bottom);
        *xd = 0.0;
    } else if (s2 <= 0.0) {
        *xd = 1.0, *d = H;
    } else {
        // Zero point of a linear strain over H. With H = 50, s1 = -2 and s2 = 3, x is 20; with the
        // tension bars 5 cm from the edge, d is 45 and xd is 0.444.
        const double x = H * s1 / (s1 - s2);
        // Without tension in a bar, or without reinforcement, the compression zone itself serves
        // as the depth, and xd = 1 sends the case to the uncracked lever arm below.
        if (t <= 0.0 || unreinforced) {
            *d = x, *xd = 1.0;
        } else {
            *d = H - (M < 0.0 ? top : bottom);
            *xd = x / *d;
        }
    }
    // Also reached when the neutral axis lies below the bars: x = 47 and d = 45 give 1.04. The
    // factor then makes z = 2/3 H whatever d is, the elastic lever arm of a rectangle; H = 60
    // gives z = 40.
    if (*xd >= 1.0) {
        if (direction == 1) {
            f |= SHEAR21_COMPRESSED;
            *factor = strutLimit == 1 ? 0.0 : 2.0 / 3.0 * H / *d;
        } else {
            *factor = strutLimit == 0 ? 2.0 / 3.0 * H / *d : 0.0;
        }
    } else {
        *factor = newer ? 0.9 : 0.875;
        // With bending about one axis only, the lever arm of the designed state replaces the flat
        // factor; the test of stateD guards the division.
        if (resultant && Below(otherM) && stateD > 0.0) *factor = stateZ / stateD;
        // Direction 2 runs after direction 1 on the same flags, so its cracked state removes the
        // bit set before.
        if (direction == 2) f &= ~SHEAR21_COMPRESSED;
        // The strut limit is read differently here: direction 1 reacts to the value 1 only,
        // direction 2 to anything but 0. A section wholly in tension then takes z = d, any other
        // passes zero.
        if (direction == 1 ? strutLimit == 1 : strutLimit != 0) *factor = *xd < 0.001 ? 1.0 : 0.0;
    }
    *flags = static_cast<int32_t>(f);
}

// Combines one or two runs into the common slots and flags of the set. Entries of a direction that
// did not run are not evaluated; its own slots become zero.
void Merge_Shear_Directions_21(const ShearSectionRecord out[2], const int f[2], const bool ran[2], int newer,
                               Calc21_Set_Result* el) {
    double* S = el->shear;
    uint32_t flags = static_cast<uint32_t>(el->flags);
    bool counts[2];
    // A direction needing practically no stirrups must not veto the result bits of the other one.
    for (int k = 0; k < 2; k++) counts[k] = ran[k] && out[k].a_sw >= 0.001;
    auto any = [&](int bit) { return (ran[0] && (f[0] & bit)) || (ran[1] && (f[1] & bit)); };
    auto larger = [&](double ShearSectionRecord::*m) {
        double v = 0.0;
        // The first direction that ran sets the start value, so a negative result is not lifted to
        // zero.
        bool first = true;
        for (int k = 0; k < 2; k++)
            if (ran[k]) v = first ? out[k].*m : std::max(v, out[k].*m), first = false;
        return v;
    };
    auto of = [&](int k, double ShearSectionRecord::*m) { return ran[k] ? out[k].*m : 0.0; };
    // One exceeded strut is enough to void the stirrup results of both directions.
    if (any(SHEAR_STRUT_EXCEEDED)) {
        flags |= SHEAR21_STRUT_EXCEEDED;
        for (int i = 20; i <= 24; i++) S[i] = 0.0;
    } else {
        // A result bit needs its check bit in every direction that counts (and one that counts).
        static const struct { int check; uint32_t result; } table[] = {
            {0x2, 0x800u},          {0x4, 0x1000u},        {0x400, 0x20000u},      {0x2000, 0x8000000u},
            {0x4000, 0x10000000u},  {0x8000, 0x20000000u}, {0x10000, 0x40000000u}, {0x200, 0x80000000u},
            {0x20000, 0u},
        };
        // Needed because with no counting direction nothing could clear the test below, and every
        // bit of the table would be set.
        if (counts[0] || counts[1]) {
            for (const auto& row : table) {
                bool all = true;
                // If both directions count and only one has bit 0x2, then 0x800 stays clear; if
                // the other needs no stirrups, it is set.
                for (int k = 0; k < 2; k++)
                    if (counts[k] && !(f[k] & row.check)) all = false;
                if (!all) continue;
                // The row without a result bit is recorded in the case word instead of the flags.
                if (row.result)
                    flags |= row.result;
                else
                    el->case_word |= SHEAR21_CASE_MERGED;
            }
        }
        S[20] = larger(&ShearSectionRecord::a_sw);
        S[21] = of(1, &ShearSectionRecord::a_sw);
        S[22] = of(0, &ShearSectionRecord::a_sw);
        S[23] = larger(&ShearSectionRecord::a_sw_req);
        S[24] = larger(&ShearSectionRecord::a_sw_min);
        S[29] = larger(&ShearSectionRecord::T_Rdmax);
    }
    const bool notDesignable = any(SHEAR_NOT_DESIGNABLE);
    // No design needed requires the agreement of every direction that ran, whereas one direction
    // suffices for not designable. The start value keeps the flag clear when nothing ran.
    bool noDesign = ran[0] || ran[1];
    for (int k = 0; k < 2; k++)
        if (ran[k] && !(f[k] & SHEAR_NO_DESIGN_NEEDED)) noDesign = false;
    if (notDesignable) flags |= SHEAR21_NOT_DESIGNABLE;
    if (noDesign) flags |= SHEAR21_NO_DESIGN_NEEDED;
    if (notDesignable || noDesign) {
        for (int i : {27, 28, 31, 32, 34, 35}) S[i] = 0.0;
    } else {
        auto torsionStirrups = [](const ShearSectionRecord& r) { return r.a_swT[0]; };
        auto torsionBars = [](const ShearSectionRecord& r) { return r.A_slT[0]; };
        double t1 = 0, t2 = 0;
        for (int k = 0; k < 2; k++)
            if (ran[k]) t1 = std::max(t1, torsionStirrups(out[k])), t2 = std::max(t2, torsionBars(out[k]));
        S[27] = t1, S[28] = t2;
        S[31] = ran[1] ? torsionStirrups(out[1]) : 0.0;
        S[34] = ran[0] ? torsionStirrups(out[0]) : 0.0;
        S[32] = ran[1] ? torsionBars(out[1]) : 0.0;
        S[35] = ran[0] ? torsionBars(out[0]) : 0.0;
    }
    // The newer codes keep the design shear of each direction; the older ones store only the
    // larger value.
    if (newer) {
        S[30] = of(1, &ShearSectionRecord::V_Ed);
        S[33] = of(0, &ShearSectionRecord::V_Ed);
    } else {
        S[26] = larger(&ShearSectionRecord::V_Ed);
    }
    if (any(SHEAR_INTERACTION_EXCEEDED)) flags |= SHEAR21_INTERACTION_EXCEEDED;
    // The flags were collected in a local copy, so nothing else may change them between the start
    // of this function and this line.
    el->flags = static_cast<int32_t>(flags);
}

// Designs each set of the main list for shear and torsion, either once for the resultant or
// separately per direction, merges the runs and carries the largest reinforcement over all sets
// into the four maxima of the record. The bending results must already be present, as the layer
// areas, strains and lever arm come from them.
void Shear_Design_Sets_21(Calc21_Record* rec, const Engine21_Context* e) {
    if (!rec || !e || !rec->shear.check || !rec->results || !rec->main_list.sets) return;
    const Calc21_Shear& in = rec->shear;
    const int newer = rec->materials.newerCode ? 1 : 0;
    const int unreinforced = e->unreinforced;
    // Zero means no limit is passed on; with the limit active, a missing entry becomes 3.0.
    const double cotLimit = in.strut_limit < 1 ? 0.0 : (in.cot_limit > 0.001 ? in.cot_limit : 3.0);
    // From m² to cm²: 0.15 becomes 1500.
    const double grossArea = rec->Ac * 1e4;
    const int joint = newer && in.joint && !unreinforced ? 1 : 0;
    const int n = std::clamp(rec->layer_count, 0, CALC21_LAYERS);
    double* maxima = rec->shear_maxima;
    for (int i = 0; i < 4; i++) maxima[i] = 0.0;
    for (int si = 0; si < rec->main_list.count; si++) {
        const Calc21_Force_Set& set = rec->main_list.sets[si];
        Calc21_Set_Result* el = &rec->results[si];
        bool skipped = (static_cast<uint32_t>(el->flags) & 0x10u) != 0;
        // A negative required area marks a layer without a valid bending design, so there is no
        // state to build on.
        for (int i = 0; i < n && !skipped; i++)
            if (el->required[i] < -0.001) skipped = true;
        const double Vy = set.v[9], Vz = set.v[10], T = set.v[11];
        if (skipped) {
            // Only these sets get the mark; a set whose three actions are all below the threshold
            // passes without design and without mark.
            el->case_word |= SHEAR21_CASE_SKIPPED;
        } else if (!(Below(Vy) && Below(Vz) && Below(T))) {
            const double N = set.v[1];
            // The additional moments lie in pairs per set, My before Mz.
            const double My = set.v[2] + (e->extra_moments ? e->extra_moments[2 * si] : 0.0);
            const double Mz = set.v[3] + (e->extra_moments ? e->extra_moments[2 * si + 1] : 0.0);
            const ShearSection s = Section_For_Shear(rec, e);
            // Both directions share this record, and the second starts from what the first run
            // left in it. Every value that depends on the direction therefore has to be assigned
            // again inside the loop.
            ShearSectionRecord r;
            Fill_Common(&r, rec, s, newer, unreinforced);
            const int resultant = Resultant_Counts(rec, el) ? 1 : 0;
            double sum = 0.0, sigma = 0.0, As2 = 0.0;
            if (newer && !unreinforced) sum = Longitudinal_Sum(rec, e, el, N, My, Mz, &sigma, &As2);
            ShearSectionRecord out[2];
            int f[2] = {0, 0};
            bool ran[2] = {false, false};
            const bool noShear = Below(Vy) && Below(Vz);
            // Skew shear as a single run: Vy = 30 and Vz = 40 become V_red = 50. The run is stored
            // as direction 1, and direction 2 counts as not run.
            if (resultant && newer && s.kind == SHEAR_RECTANGLE) {
                r.N_Ed = N, r.M_Ed = 0.0;
                r.V_z = Vz, r.V_y = Vy, r.V_red = std::sqrt(Vy * Vy + Vz * Vz), r.T_Ed = T;
                r.y_s = 1.0, r.A_c = grossArea, r.I_c = 1.0;
                r.cot_limit = cotLimit;
                r.A_sl = sum, r.sigma_s = sigma, r.A_s2 = As2;
                if (in.strut_limit == 1)
                    r.xi = 0.0, r.zeta = 0.0;
                else
                    r.xi = el->x / el->d, r.zeta = el->z / el->d;
                // z = 0.9 d bounded by the cover; the resultant has no one compression face: the
                // largest axis distance bounds it.
                if (in.lever_fixed) {
                    r.zeta = 0.0;
                    r.c_vl = Shear_Lever_Cover(in.cover, *std::max_element(s.axis, s.axis + 4));
                }
                r.d = el->d;
                r.bw = s.b, r.b_top = s.b2, r.h = s.h, r.t_top = s.h2;
                r.d1_top = r.d1_bot = 1.0;
                r.t_ef = in.t_ef;
                std::copy(s.webs, s.webs + 4, r.t_w);
                r.joint_check = joint;
                f[0] = ShearTorsionDesign(newer, &r);
                el->flags = static_cast<int32_t>(static_cast<uint32_t>(el->flags) | SHEAR21_RESULTANT_RUN);
                out[0] = r;
                ran[0] = true;
                Store_Direction(el, 0, r, newer, noShear);
                if (joint) Store_Joint(el, r);
            } else {
                // Cracked state under the designed layers: the corner strains and the bar strains.
                double s1 = el->strains[0], s2 = el->strains[3], t = el->strains[2];
                double bars[4] = {}, corners[4] = {}, areas[4] = {};
                for (int i = 0; i < std::min(n, 4); i++) areas[i] = el->required[i];
                if (Calc_Test_Section_Strains(N, My, Mz, areas, rec, e->section, e->reference, e->path, 4, bars,
                                              corners)) {
                    s1 = *std::min_element(corners, corners + 4);
                    s2 = *std::max_element(corners, corners + 4);
                    t = *std::max_element(bars, bars + 4);
                }
                // A direction without shear is left out while the other one has some; under
                // torsion alone both run.
                const bool run[2] = {!Below(Vz) || Below(Vy), !Below(Vy) || Below(Vz)};
                for (int dir = 0; dir < 2; dir++) {
                    if (!run[dir]) continue;
                    double xd = 0, factor = 0, d = 0;
                    const bool vertical = dir == 0;
                    const double H = vertical ? s.h : s.b;
                    const double top = vertical ? s.axis[0] : s.axis[2];
                    const double bottom = vertical ? s.axis[1] : s.axis[3];
                    Shear_Lever_Arm_21(dir + 1, H, top, bottom, vertical ? My : Mz, vertical ? Mz : My, s1, s2, t,
                                       unreinforced, newer, resultant, in.strut_limit, el->z, el->d, &xd, &factor,
                                       &d, &el->flags);
                    if (vertical) {
                        r.bw = s.b, r.b_top = s.b2, r.h = s.h, r.t_top = s.h2;
                        r.A_c = newer ? grossArea : s.Az;
                        r.I_c = s.Iz_v;
                        r.y_s = s.h / 2.0;
                        r.t_w[0] = s.webs[0], r.t_w[1] = s.webs[1], r.t_w[2] = s.webs[2], r.t_w[3] = s.webs[3];
                        r.M_Ed = My;
                        // The token 0.01 occurs only under torsion alone and keeps the shear force
                        // from being zero.
                        r.V_z = r.V_red = Below(Vz) ? 0.01 : Vz;
                    } else {
                        // For lateral shear the section is turned by a quarter: width and height
                        // change places, and the flanges take over the role of the webs.
                        r.bw = s.h, r.b_top = s.h2, r.h = s.b, r.t_top = s.b2;
                        r.A_c = newer ? grossArea : s.Ay;
                        r.I_c = s.Iy_l;
                        r.y_s = s.b / 2.0;
                        r.t_w[0] = s.webs[2], r.t_w[1] = s.webs[3], r.t_w[2] = s.webs[1], r.t_w[3] = s.webs[0];
                        r.M_Ed = Mz;
                        r.V_z = r.V_red = Below(Vy) ? -0.01 : -Vy;
                    }
                    r.b_bot = 0.0, r.t_bot = 0.0;
                    r.xi = xd, r.zeta = factor, r.d = d;
                    r.d1_top = top, r.d1_bot = bottom;
                    // z = 0.9 d (unless the section is compressed whole), bounded by the cover of
                    // the compression face (the face opposite the tension side of the lever arm).
                    r.c_vl = 0.0;
                    if (in.lever_fixed) {
                        // A wholly compressed section keeps its factor; otherwise the zero lets
                        // the cover decide together with 0.9 d.
                        if (xd < 1.0) r.zeta = 0.0;
                        // A negative moment puts tension at the top, so the compression face is
                        // the bottom one.
                        r.c_vl = Shear_Lever_Cover(in.cover, r.M_Ed < 0.0 ? bottom : top);
                    }
                    r.cot_limit = cotLimit;
                    r.sigma_s = sigma, r.A_s2 = As2;
                    r.N_Ed = N;
                    // The older codes take the longitudinal reinforcement from the force set
                    // itself.
                    r.A_sl = newer ? sum : set.v[8];
                    r.V_y = 0.0;
                    r.T_Ed = T;
                    // Without shear the strut angle handed over is 45 degrees instead of the
                    // entered one.
                    if (noShear) r.theta_user = 45.0;
                    r.t_ef = in.t_ef;
                    // The joint lies across the vertical shear.
                    r.joint_check = joint && vertical ? 1 : 0;
                    f[dir] = ShearTorsionDesign(newer, &r);
                    out[dir] = r;
                    ran[dir] = true;
                    Store_Direction(el, dir, r, newer, noShear);
                    if (r.joint_check) Store_Joint(el, r);
                }
            }
            // Has to precede the maxima, which read the merged slots.
            Merge_Shear_Directions_21(out, f, ran, newer, el);
            const double* S = el->shear;
            const int fAll = (ran[0] ? f[0] : 0) | (ran[1] ? f[1] : 0);
            const bool strut2 = ran[1] && (f[1] & SHEAR_STRUT_EXCEEDED) && !(ran[0] && (f[0] & SHEAR_STRUT_EXCEEDED));
            const bool nd2 = ran[1] && (f[1] & SHEAR_NOT_DESIGNABLE) && !(ran[0] && (f[0] & SHEAR_NOT_DESIGNABLE));
            if (strut2) maxima[0] = -1.0;
            Keep_Maximum(maxima[0], std::max(S[20], 0.0));
            if (nd2) maxima[1] = -1.0;
            Keep_Maximum(maxima[1], S[27]);
            if (fAll & SHEAR_NOT_FULFILLED) maxima[2] = maxima[3] = -1.0;
            // The torsion stirrups enter twice, next to the required shear stirrups. With S[27] =
            // 1.5, S[23] = 4, a minimum of 5 and 6 given, the set contributes max(7, 5, 6) = 7.
            Keep_Maximum(maxima[2], std::max({2.0 * S[27] + S[23], S[24], rec->given_stirrups}));
            Keep_Maximum(maxima[3], S[28]);
        }
        if (static_cast<uint32_t>(el->flags) & SHEAR21_FAILED_SET) {
            for (double& v : el->shear) v = -1.0;
            // Must follow the loop, which has just overwritten the integer pair in slot 25 with a
            // double.
            Set_Pair(el, -1, -1);
            if (joint) el->joint_reinf = -1.0;
        }
    }
    // The given stirrups are the lower bound even if no set was designed; a failed maximum stays
    // at -1.
    Keep_Maximum(maxima[0], rec->given_stirrups);
}
