/*
 * Moves a member's design options between their record and one shared sheet copy, and runs the
 * edit dialog on that copy. Loading copies the whole record and then lets the take rules rewrite
 * the fields whose shown form differs. Giving back walks the copy groups of the transfer mask,
 * copies plain fields through a field table and leaves the others to their give rules. Both
 * directions first refresh a shared context of application and member kind, which the rules read
 * without a parameter, and both pass the record through the consistency check. Saved sets travel
 * the same two paths through a temporary record.
 */
#include "kwint/btnkwint2/stbemsht.h"

#include <cmath>
#include <set>
#include <string>

#include "kwint/btnkwint2/bemopframe.h"
#include "kwint/btnkwint2/bemoprules.h"
#include "kwint/btnkwint2/bemopsel.h"
#include "kwint/btnkwint2/bemp1045.h"
#include "kwint/btnkwint2/bemp88.h"
#include "kwint/btnkwint2/bempgen.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/loads/kwpscstore.h"
#include "kwint/geometry/kwlinelist.h"
#include "vemowin/core.h"

namespace {

using R = Stab_BemeOps;
using S = Stab_BemeOps_Sheet;

Stab_BemeOps_Sheet working;

// What the rules ask of the component and the member, read at every take and give-back.
struct Context {
    int app = 0; // 114 and 115 folded onto 104 and 105
    bool bridge = false;
    int kind = -1;
    int code = 1;
    bool frame_joint = false; // level 2, plane frame, rectangle
    bool joint = false; // the frame joint options, or T-beams and upstand beams (bridge plates too)
    bool full = false, spiral = false; // layouts; else two layers
    bool round = false;                // solid circle or ring
};
// Meaningful only after Read_Context. Its code also goes into the strength and free-index queries,
// so a rule run before the first Read_Context would ask with code 1.
Context ctx;

// Sets every member of ctx, so nothing of the previous member survives. Application 115 with kind
// 1 gives bridge true, app 105, code 4 and the full layout; the same application with kind 4 gives
// the spiral layout and a round section instead. The folding has to come before the layout tests,
// which compare with 104, 105 and 220 only.
void Read_Context(int kind) {
    int a = CurOb_Application_Number();
    ctx.bridge = a == 114 || a == 115;
    if (ctx.bridge) a -= 10;
    ctx.app = a;
    ctx.kind = kind;
    ctx.code = ctx.bridge ? 4 : 1;
    const bool level2 = Beam_BemeOps_Level >= 2;
    ctx.frame_joint = level2 && a == 220 && kind == 3;
    // Kind 3 gets joints in application 220 alone, kinds 1 and 2 in 220 and in 104, which after
    // folding includes 114. Below level 2 both joint flags are false whatever the kind.
    ctx.joint = ctx.frame_joint || (level2 && (a == 220 || a == 104) && (kind == 1 || kind == 2));
    ctx.full = a == 105 && kind != 4 && kind != 5;
    ctx.spiral = kind == 4;
    ctx.round = kind == 4 || kind == 5;
}

// The twin fields of the DIN 1045-1 [0] and EC 2 [1] blocks.
struct Block {
    int R::*concrete_grade, R::*steel_grade, R::*shear_steel_grade, R::*first_crack,
        R::*restraint_outside, R::*min_reinf, R::*corrosion, R::*attack, R::*concrete_corrosion,
        R::*joint, R::*shear_without_min, R::*avoid_shear, R::*strut_simplified, R::*fatigue_t0,
        R::*crack_method, R::*stress_by_factor, R::*min_shear, R::*fire_design,
        R::*fire_duration, R::*zone_count, R::*aggregate, R::*steel_production,
        R::*conductivity, R::*strength_reduction, R::*transient, R::*fire_sides;
    double R::*fck, R::*eps_c2, R::*eps_c2u, R::*n_exponent, R::*ecm, R::*fctm, R::*fyk, R::*ftk,
        R::*eps_uk, R::*es, R::*shear_fyk, R::*shear_ftk, R::*shear_eps_uk, R::*shear_es,
        R::*strut_angle, R::*shear_reinf_angle, R::*efficiency, R::*base_shear_value,
        R::*flange_share, R::*column_length, R::*perm_concrete, R::*perm_steel,
        R::*concrete_factor, R::*steel_factor, R::*kzt, R::*kzt0, R::*bar[4];
};
// Fills Block by position: a field added or moved there needs the same change here, and a swap of
// two neighbours of the same type would compile without a message. The column length is passed
// whole because its two names differ beyond the prefix.
#define BLOCK(P, COLUMN)                                                                           \
    Block{&R::P##Concrete_Grade,                                                                   \
          &R::P##Steel_Grade,                                                                      \
          &R::P##Shear_Steel_Grade,                                                                \
          &R::P##First_Crack,                                                                      \
          &R::P##Restraint_Outside,                                                                \
          &R::P##Min_Reinf,                                                                        \
          &R::P##Exposure_Corrosion,                                                               \
          &R::P##Exposure_Attack,                                                                  \
          &R::P##Exposure_Concrete_Corrosion,                                                      \
          &R::P##Joint,                                                                            \
          &R::P##Shear_Without_Min,                                                                \
          &R::P##Avoid_Shear_Reinf,                                                                \
          &R::P##Strut_Angle_Simplified,                                                           \
          &R::P##Fatigue_T0,                                                                       \
          &R::P##Crack_Method,                                                                     \
          &R::P##Stress_By_Factor,                                                                 \
          &R::P##Min_Shear_Reinf,                                                                  \
          &R::P##Fire_Design,                                                                      \
          &R::P##Fire_Duration,                                                                    \
          &R::P##Zone_Count,                                                                       \
          &R::P##Aggregate,                                                                        \
          &R::P##Steel_Production,                                                                 \
          &R::P##Thermal_Conductivity,                                                             \
          &R::P##Strength_Reduction,                                                               \
          &R::P##Transient_Heat,                                                                   \
          &R::P##Fire_Sides,                                                                       \
          &R::P##Fck,                                                                              \
          &R::P##Eps_C2,                                                                           \
          &R::P##Eps_C2u,                                                                          \
          &R::P##N_Exponent,                                                                       \
          &R::P##Ecm,                                                                              \
          &R::P##Fctm,                                                                             \
          &R::P##Fyk,                                                                              \
          &R::P##Ftk,                                                                              \
          &R::P##Eps_Uk,                                                                           \
          &R::P##Es,                                                                               \
          &R::P##Shear_Fyk,                                                                        \
          &R::P##Shear_Ftk,                                                                        \
          &R::P##Shear_Eps_Uk,                                                                     \
          &R::P##Shear_Es,                                                                         \
          &R::P##Strut_Angle,                                                                      \
          &R::P##Shear_Reinf_Angle,                                                                \
          &R::P##Efficiency_Factor,                                                                \
          &R::P##Base_Shear_Reinf_Value,                                                           \
          &R::P##Flange_Reinf_Share,                                                               \
          &R::COLUMN,                                                                              \
          &R::P##Perm_Concrete_Stress,                                                             \
          &R::P##Perm_Steel_Stress,                                                                \
          &R::P##Concrete_Stress_Factor,                                                           \
          &R::P##Steel_Stress_Factor,                                                              \
          &R::P##Kzt,                                                                              \
          &R::P##Kzt0,                                                                             \
          {&R::P##Bar_Diameter_1, &R::P##Bar_Diameter_2, &R::P##Bar_Diameter_3,                    \
           &R::P##Bar_Diameter_4}}
const Block blocks[2] = {BLOCK(Din01_, Din01_Fire_Column_Length),
                         BLOCK(Ec2_, Ec2_Fire_Effective_Length)};
#undef BLOCK

double Concrete_Strength(const R& v, const Block& b) {
    return Get_Concrete_Strength(v.*b.concrete_grade, v.*b.fck, ctx.code);
}
double Steel_Strength(const R& v, const Block& b) {
    return Get_Steel_Strength(v.*b.steel_grade, v.*b.fyk, ctx.code);
}
// The other of a stress and its factor from the independent one.
void Stress_Pair(const R& from, R* to, const Block& b) {
    // Both strengths come from the source side. When the sheet is given back they therefore follow
    // the sheet's grades, even if the material group itself is not in the transfer mask.
    bemop_rules::Stress_Pair(b, from, to, Concrete_Strength(from, b), Steel_Strength(from, b));
}

// ---- Rules of the general groups ----

double R::*const axis[4] = {&R::Axis_Distance_1, &R::Axis_Distance_2, &R::Axis_Distance_3,
                            &R::Axis_Distance_4};
double R::*const base[4] = {&R::Base_Reinf_1, &R::Base_Reinf_2, &R::Base_Reinf_3,
                            &R::Base_Reinf_4};
// The layers of the layout: all four, layers 1 and 3, or layer 1.
bool Layer_Held(int layer) {
    if (ctx.full) return true;
    if (ctx.spiral) return layer == 0;
    return layer == 0 || layer == 2;
}
void Take_Layers(double R::*const* f, const R* r, S* s) {
    for (int i = 0; i < 4; ++i) s->values.*f[i] = r->*f[i];
}
// Layers outside the layout are written as 0, although the take side loads all four. With 5 in
// every field, a two-layer member gets 5, 0, 5, 0 and a spiral one 5, 0, 0, 0, before the final
// check runs.
void Give_Layers(double R::*const* f, const S* s, R* r) {
    for (int i = 0; i < 4; ++i) r->*f[i] = Layer_Held(i) ? s->values.*f[i] : 0;
}
void Take_Axis(const R* r, S* s) {
    Take_Layers(axis, r, s);
}
void Give_Axis(const S* s, R* r) {
    Give_Layers(axis, s, r);
}
void Take_Base(const R* r, S* s) {
    Take_Layers(base, r, s);
}
void Give_Base(const S* s, R* r) {
    Give_Layers(base, s, r);
}

void Take_Layout(const R* r, S* s) {
    s->values.Reinforcement_Layout = ctx.spiral ? 1 : r->Reinforcement_Layout;
}
void Give_Layout(const S* s, R* r) {
    r->Reinforcement_Layout = ctx.spiral ? 1 : s->values.Reinforcement_Layout;
}

// Without a spiral only the switch is cleared; the four dimensions still hold the record's values
// from the whole copy made before the rules.
void Take_Spiral(const R* r, S* s) {
    S& w = *s;
    w.values.Transverse_Reinforcement = ctx.spiral ? r->Transverse_Reinforcement : 0;
    if (!ctx.spiral) return;
    w.values.Spiral_Diameter = r->Spiral_Diameter;
    w.values.Spiral_Bar_Diameter = r->Spiral_Bar_Diameter;
    w.values.Spiral_Pitch = r->Spiral_Pitch;
    w.values.Spiral_Sk = r->Spiral_Sk;
}
// For other members nothing is written, and because the rule names these fields the plain copy
// skips them too. The record thus keeps its own transverse value although the sheet holds 0.
void Give_Spiral(const S* s, R* r) {
    if (!ctx.spiral) return;
    r->Transverse_Reinforcement = s->values.Transverse_Reinforcement;
    r->Spiral_Diameter = s->values.Spiral_Diameter;
    r->Spiral_Bar_Diameter = s->values.Spiral_Bar_Diameter;
    r->Spiral_Pitch = s->values.Spiral_Pitch;
    r->Spiral_Sk = s->values.Spiral_Sk;
}

// The record stores start and change, the sheet works with start and end. Start 120 with change 30
// becomes end 150 with the switch on; giving back forms 150 - 120 = 30.
void Take_Haunch(const R* r, S* s) {
    s->values.Eff_Width_Start = r->Eff_Width_Start;
    s->values.Eff_Width_Change = r->Eff_Width_Change;
    s->Eff_Width_End = r->Eff_Width_Start + r->Eff_Width_Change;
    s->Haunch_Switch = r->Eff_Width_Change != 0;
}
// Written only for the full layout. With the switch off the change becomes 0, whatever end width
// is still held, so the next take finds the end equal to the start.
void Give_Haunch(const S* s, R* r) {
    if (!ctx.full) return;
    r->Eff_Width_Start = s->values.Eff_Width_Start;
    r->Eff_Width_Change = s->Haunch_Switch ? s->Eff_Width_End - s->values.Eff_Width_Start : 0;
}

// ---- Rules of DIN 1045 ----

void Take_Full_Shear_Cover(const R* r, S* s) {
    bemop_rules::Take_Full_Shear_Cover(r, s);
}
void Give_Full_Shear_Cover(const S* s, R* r) {
    bemop_rules::Give_Full_Shear_Cover(s, r);
}
void Take_Precast(const R* r, S* s) {
    s->values.Din88_Precast = ctx.round ? 0 : r->Din88_Precast;
}
void Give_Precast(const S* s, R* r) {
    r->Din88_Precast = s->values.Din88_Precast;
}
void Take_Din88_First_Crack(const R* r, S* s) {
    bemop_rules::Take_First_Crack(&R::Din88_First_Crack, r, s, s->Din88_First_Crack_Switch);
}
void Give_Din88_First_Crack(const S* s, R* r) {
    bemop_rules::Give_First_Crack(&R::Din88_First_Crack, s, s->Din88_First_Crack_Switch, r);
}
void Take_Din88_Crack_Method(const R* r, S* s) {
    s->values.Din88_Crack_Method = r->Din88_Crack_Method - 1;
}
void Give_Din88_Crack_Method(const S* s, R* r) {
    r->Din88_Crack_Method = s->values.Din88_Crack_Method + 1;
}
double R::*const din88_bars[4] = {&R::Din88_Bar_Diameter_1, &R::Din88_Bar_Diameter_2,
                                  &R::Din88_Bar_Diameter_3, &R::Din88_Bar_Diameter_4};
// Round sections have one bar diameter.
void Take_Bars(double R::*const* f, const R* r, S* s) {
    for (int i = 0; i < 4; ++i) s->values.*f[i] = r->*f[i];
}
// Round sections keep the first diameter: four held values of 16 go back as 16, 0, 0, 0. The later
// overload with a template number only selects the norm's array and ends up here.
void Give_Bars(double R::*const* f, const S* s, R* r) {
    for (int i = 0; i < 4; ++i) r->*f[i] = ctx.round && i > 0 ? 0 : s->values.*f[i];
}
void Take_Din88_Bars(const R* r, S* s) {
    Take_Bars(din88_bars, r, s);
}
void Give_Din88_Bars(const S* s, R* r) {
    Give_Bars(din88_bars, s, r);
}

// ---- Rules of DIN 1045-1 [0] and EC 2 [1] ----

template <int N> void Take_First_Crack(const R* r, S* s) {
    bemop_rules::Take_First_Crack(blocks[N].first_crack, r, s, s->First_Crack_Switch[N]);
}
template <int N> void Give_First_Crack(const S* s, R* r) {
    bemop_rules::Give_First_Crack(blocks[N].first_crack, s, s->First_Crack_Switch[N], r);
}

template <int N> void Take_Exposure(const R* r, S* s) {
    bemop_rules::Take_Exposure(blocks[N], r, s, s->Exposure_Switch[N]);
}
template <int N> void Give_Exposure(const S* s, R* r) {
    bemop_rules::Give_Exposure(blocks[N], s, s->Exposure_Switch[N], r);
}

// Application 104, which includes the folded 114, knows only off and on: 2 is held as 1, a
// negative value as 0. Since the held value is given back as it is, storing reduces the record to
// 0 or 1 as well.
template <int N> void Take_Min_Reinf(const R* r, S* s) {
    const Block& b = blocks[N];
    s->values.*b.min_reinf = ctx.app == 104 ? (r->*b.min_reinf > 0 ? 1 : 0) : r->*b.min_reinf;
}
template <int N> void Give_Min_Reinf(const S* s, R* r) {
    r->*blocks[N].min_reinf = s->values.*blocks[N].min_reinf;
}

template <int N> void Take_User_Concrete(const R* r, S* s) {
    bemop_rules::Take_User_Concrete(blocks[N], r, s);
}
// The third argument tells the shared rule whether the free entry of the grade list is selected.
// It is judged by the sheet's grade, not the record's, so it does not matter whether the plain
// copy has written the grade yet. The steel rule below works the same way.
template <int N> void Give_User_Concrete(const S* s, R* r) {
    const Block& b = blocks[N];
    bemop_rules::Give_User_Concrete(
        b, s, s->values.*b.concrete_grade == Get_Concrete_Free_Index(ctx.code), r);
}
template <int N> void Take_User_Steel(const R* r, S* s) {
    bemop_rules::Take_User_Steel(blocks[N], r, s);
}
template <int N> void Give_User_Steel(const S* s, R* r) {
    const Block& b = blocks[N];
    bemop_rules::Give_User_Steel(b, s, s->values.*b.steel_grade == Get_Steel_Free_Index(ctx.code),
                                 r);
}

template <int N> void Take_Strut_Angle(const R* r, S* s) {
    bemop_rules::Take_Strut_Angle(blocks[N], r, s, s->Strut_Angle_Switch[N]);
}
template <int N> void Give_Strut_Angle(const S* s, R* r) {
    bemop_rules::Give_Strut_Angle(blocks[N], s, s->Strut_Angle_Switch[N], r);
}

// Joints, the avoided shear reinforcement and the inclined shear reinforcement belong to the
// joint options; given back as held only with the frame joint options and no minimum.
template <int N> void Take_Joint(const R* r, S* s) {
    const Block& b = blocks[N];
    s->values.*b.avoid_shear = ctx.frame_joint ? r->*b.avoid_shear : 0;
    s->values.*b.joint = ctx.joint ? r->*b.joint : 0;
    s->values.*b.shear_reinf_angle = ctx.frame_joint ? r->*b.shear_reinf_angle : 90;
}
// The angle survives only if the frame joint options apply and the sheet holds shear without
// minimum; otherwise 90 is written. That flag is read from the sheet, so its own transfer into the
// record need not come first.
template <int N> void Give_Joint(const S* s, R* r) {
    const Block& b = blocks[N];
    const bool free_frame = ctx.frame_joint && s->values.*b.shear_without_min;
    r->*b.avoid_shear = s->values.*b.avoid_shear;
    r->*b.joint = free_frame || ctx.joint ? s->values.*b.joint : 0;
    r->*b.shear_reinf_angle = free_frame ? s->values.*b.shear_reinf_angle : 90;
}

template <int N> void Take_Shear_Steel(const R* r, S* s) {
    const Block& b = blocks[N];
    int g = r->*b.shear_steel_grade;
    if (!ctx.frame_joint && g > Get_Shear_Steel_Same_Index(ctx.code, 0)) g = 2;
    s->values.*b.shear_steel_grade = g;
    bemop_rules::Take_Shear_Steel_Values(b, r, s);
}
// Unless the extended case applies, a grade above the index for steel as the longitudinal is
// pulled down to it. If that index were 3, a held 5 would go back as 3. A negative index switches
// the limit off.
template <int N> void Give_Shear_Steel(const S* s, R* r) {
    const Block& b = blocks[N];
    const bool extended = ctx.frame_joint && s->values.*b.shear_without_min;
    const int same = Get_Shear_Steel_Same_Index(ctx.code, extended ? 1 : 0);
    int g = s->values.*b.shear_steel_grade;
    if (!extended && same >= 0 && g > same) g = same;
    r->*b.shear_steel_grade = g;
    // Works on the record alone, so for EC 2 group 17 has to precede group 18 just as 11 precedes
    // 12. If the steel group is not transferred, the values already in the record are used.
    if (g == same) bemop_rules::Shear_Steel_As_Longitudinal(b, r);
}

template <int N> void Take_Efficiency(const R* r, S* s) {
    s->values.*blocks[N].efficiency = ctx.round ? r->*blocks[N].efficiency : 1.0;
}
template <int N> void Give_Efficiency(const S* s, R* r) {
    r->*blocks[N].efficiency = s->values.*blocks[N].efficiency;
}

// The sheet holds the opposite of the record: the record's default 1 appears as 0. Both directions
// invert, so changing one alone would flip the option at each store.
template <int N> void Take_Min_Shear(const R* r, S* s) {
    s->values.*blocks[N].min_shear = r->*blocks[N].min_shear == 0 ? 1 : 0;
}
template <int N> void Give_Min_Shear(const S* s, R* r) {
    r->*blocks[N].min_shear = s->values.*blocks[N].min_shear ? 0 : 1;
}

// The switch is derived, not stored: values up to 0.001 count as none. Switched off, the held
// value stays in the sheet but 0 goes to the record, and the next take finds the switch off.
template <int N> void Take_Base_Shear(const R* r, S* s) {
    s->values.*blocks[N].base_shear_value = r->*blocks[N].base_shear_value;
    s->Base_Shear_Value_Switch[N] = r->*blocks[N].base_shear_value > 0.001;
}
template <int N> void Give_Base_Shear(const S* s, R* r) {
    r->*blocks[N].base_shear_value =
        s->Base_Shear_Value_Switch[N] ? s->values.*blocks[N].base_shear_value : 0;
}

// The flange share is shown in percent.
template <int N> void Take_Flange_Share(const R* r, S* s) {
    s->values.*blocks[N].flange_share = r->*blocks[N].flange_share * 100;
}
// Undoes the factor of the take rule: a stored 0.3 is held as 30 and returns as 0.3. Code that
// reads the sheet copy directly must expect the percentage.
template <int N> void Give_Flange_Share(const S* s, R* r) {
    r->*blocks[N].flange_share = s->values.*blocks[N].flange_share * 0.01;
}

template <int N> void Take_Fatigue_T0(const R* r, S* s) {
    bemop_rules::Take_Fatigue_T0(blocks[N], r, s, s->Fatigue_T0[N]);
}
template <int N> void Give_Fatigue_T0(const S* s, R* r) {
    bemop_rules::Give_Fatigue_T0(blocks[N], s->Fatigue_T0[N], r);
}

template <int N> void Take_Bars(const R* r, S* s) {
    Take_Bars(blocks[N].bar, r, s);
}
template <int N> void Give_Bars(const S* s, R* r) {
    Give_Bars(blocks[N].bar, s, r);
}

// Crack method: held 0 for 1, 1 for 4.
template <int N> void Take_Crack_Method(const R* r, S* s) {
    bemop_rules::Take_Crack_Code(blocks[N].crack_method, r, s);
}
template <int N> void Give_Crack_Method(const S* s, R* r) {
    bemop_rules::Give_Crack_Code(blocks[N].crack_method, s, r);
}

void Give_Crack_Reserved(const S*, R* r) {
    r->Din01_Crack_Reserved = -1;
}

// The joint tension of DIN 1045-1 goes with its crack group, the one of EC 2 with its shear group.
void Take_Din01_Joint_Tension(const R* r, S* s) {
    s->values.Din01_Joint_Tension = r->Din01_Joint_Tension;
}
// The field table lists this field under 0x1000 first, but being ruled it is skipped there and
// comes back only with 0x4000.
void Give_Din01_Joint_Tension(const S* s, R* r) {
    r->Din01_Joint_Tension = s->values.Din01_Joint_Tension;
}
void Take_Ec2_Joint_Tension(const R* r, S* s) {
    s->values.Ec2_Joint_Tension = r->Ec2_Joint_Tension;
}
void Give_Ec2_Joint_Tension(const S* s, R* r) {
    r->Ec2_Joint_Tension = s->values.Ec2_Joint_Tension;
}

template <int N> void Take_Stresses(const R* r, S* s) {
    Stress_Pair(*r, &s->values, blocks[N]);
}
template <int N> void Give_Stresses(const S* s, R* r) {
    Stress_Pair(s->values, r, blocks[N]);
}

// Fire: durations and zone counts as doubles, the 0-based choices 1-based, the transient heat
// as an inverse switch with the four exposed sides.
template <int N> void Take_Fire(const R* r, S* s) {
    const Block& b = blocks[N];
    s->Fire_Duration[N] = r->*b.fire_duration;
    s->Zone_Count[N] = r->*b.zone_count;
    s->values.*b.fire_duration = r->*b.fire_duration;
    s->values.*b.zone_count = r->*b.zone_count;
    s->values.*b.aggregate = r->*b.aggregate + 1;
    s->values.*b.steel_production = r->*b.steel_production + 1;
    s->values.*b.conductivity = r->*b.conductivity + 1;
    s->values.*b.strength_reduction = r->*b.strength_reduction + 1;
    s->values.*b.transient = r->*b.transient;
    s->values.*b.fire_sides = r->*b.fire_sides;
    // Inverse: a 0 in the record turns the switch on. The sides are one bit each, so a stored 5
    // sets switches 0 and 2, and 15 sets all four.
    s->Transient_Switch[N] = r->*b.transient == 0;
    for (int i = 0; i < 4; ++i) s->Fire_Side_Switch[N][i] = (r->*b.fire_sides >> i) & 1;
    s->values.*b.column_length = r->*b.column_length;
    s->Column_Length_Switch[N] = r->*b.column_length > 0.01;
}
template <int N> void Give_Fire(const S* s, R* r) {
    const Block& b = blocks[N];
    // The 0.1 keeps a double just under a whole number from losing one when cut: 89.95 gives 90,
    // while 89.5 gives 89.
    r->*b.fire_duration = int(s->Fire_Duration[N] + 0.1);
    r->*b.zone_count = int(s->Zone_Count[N] + 0.1);
    r->*b.aggregate = s->values.*b.aggregate - 1;
    r->*b.steel_production = s->values.*b.steel_production - 1;
    r->*b.conductivity = s->values.*b.conductivity - 1;
    r->*b.strength_reduction = s->values.*b.strength_reduction - 1;
    // Switched off, the record gets all four sides, so the side switches are not stored and appear
    // set at the next take.
    if (!s->Transient_Switch[N]) {
        r->*b.transient = 1;
        r->*b.fire_sides = 15;
    } else {
        r->*b.transient = 0;
        // For a round section the side switches are not read: fire design decides between 15 and
        // 0. Other sections collect the bits, sides 0 and 3 for example giving 1 + 8 = 9.
        if (ctx.round) {
            r->*b.fire_sides = s->values.*b.fire_design ? 15 : 0;
        } else {
            int sides = 0;
            for (int i = 0; i < 4; ++i)
                if (s->Fire_Side_Switch[N][i]) sides |= 1 << i;
            r->*b.fire_sides = sides;
        }
    }
    // With the switch off the entered length is dropped to 0, which the take rule reads back as
    // off because it asks for more than 0.01.
    r->*b.column_length = s->Column_Length_Switch[N] ? s->values.*b.column_length : 0;
}

// Builds the space-separated name list of a fire rule from the prefix. The names are compared as
// text with the field table, so a wrong spelling raises no compile error and the field would be
// copied plainly as well.
#define FIRE_FIELDS(P, COLUMN)                                                                     \
    #P "Fire_Duration " #P "Zone_Count " #P "Aggregate " #P "Steel_Production " #P                 \
       "Thermal_Conductivity " #P "Strength_Reduction " #P "Transient_Heat " #P "Fire_Sides " #COLUMN

// A row names its fields, one group bit and two functions, either of which may be null. The names
// take the fields out of the plain copy in every group, so the give function must write whatever
// should reach the record. The group is compared for equality, so a combination of two bits would
// never be given back. Within a group the functions run in table order.
const Stab_BemeOps_Rule rules[] = {
    {"Axis_Distance_1 Axis_Distance_2 Axis_Distance_3 Axis_Distance_4", 0x8, Take_Axis, Give_Axis},
    {"Base_Reinf_1 Base_Reinf_2 Base_Reinf_3 Base_Reinf_4", 0x10, Take_Base, Give_Base},
    {"Reinforcement_Layout", 0x4, Take_Layout, Give_Layout},
    {"Transverse_Reinforcement Spiral_Diameter Spiral_Bar_Diameter Spiral_Pitch Spiral_Sk", 0x4,
     Take_Spiral, Give_Spiral},
    {"Eff_Width_Start Eff_Width_Change", 0x4, Take_Haunch, Give_Haunch},
    {"Din88_Full_Shear_Cover", 0x80, Take_Full_Shear_Cover, Give_Full_Shear_Cover},
    {"Din88_Precast", 0x80, Take_Precast, Give_Precast},
    {"Din88_First_Crack", 0x100, Take_Din88_First_Crack, Give_Din88_First_Crack},
    {"Din88_Crack_Method", 0x100, Take_Din88_Crack_Method, Give_Din88_Crack_Method},
    {"Din88_Bar_Diameter_1 Din88_Bar_Diameter_2 Din88_Bar_Diameter_3 Din88_Bar_Diameter_4", 0x100,
     Take_Din88_Bars, Give_Din88_Bars},
    {"Din01_First_Crack", 0x4000, Take_First_Crack<0>, Give_First_Crack<0>},
    {"Ec2_First_Crack", 0x100000, Take_First_Crack<1>, Give_First_Crack<1>},
    {"Din01_Exposure_Corrosion Din01_Exposure_Attack Din01_Exposure_Concrete_Corrosion", 0x800,
     Take_Exposure<0>, Give_Exposure<0>},
    {"Ec2_Exposure_Corrosion Ec2_Exposure_Attack Ec2_Exposure_Concrete_Corrosion", 0x20000,
     Take_Exposure<1>, Give_Exposure<1>},
    {"Din01_Min_Reinf", 0x800, Take_Min_Reinf<0>, Give_Min_Reinf<0>},
    {"Ec2_Min_Reinf", 0x20000, Take_Min_Reinf<1>, Give_Min_Reinf<1>},
    {"Din01_Fck Din01_Eps_C2 Din01_Eps_C2u Din01_N_Exponent Din01_Ecm Din01_Fctm", 0x800,
     Take_User_Concrete<0>, Give_User_Concrete<0>},
    {"Ec2_Fck Ec2_Eps_C2 Ec2_Eps_C2u Ec2_N_Exponent Ec2_Ecm Ec2_Fctm", 0x20000,
     Take_User_Concrete<1>, Give_User_Concrete<1>},
    {"Din01_Fyk Din01_Ftk Din01_Eps_Uk Din01_Es", 0x800, Take_User_Steel<0>, Give_User_Steel<0>},
    {"Ec2_Fyk Ec2_Ftk Ec2_Eps_Uk Ec2_Es", 0x20000, Take_User_Steel<1>, Give_User_Steel<1>},
    {"Din01_Strut_Angle Din01_Strut_Angle_Simplified", 0x1000, Take_Strut_Angle<0>,
     Give_Strut_Angle<0>},
    {"Ec2_Strut_Angle Ec2_Strut_Angle_Simplified", 0x40000, Take_Strut_Angle<1>,
     Give_Strut_Angle<1>},
    {"Din01_Avoid_Shear_Reinf Din01_Joint Din01_Shear_Reinf_Angle", 0x1000, Take_Joint<0>,
     Give_Joint<0>},
    {"Ec2_Avoid_Shear_Reinf Ec2_Joint Ec2_Shear_Reinf_Angle", 0x40000, Take_Joint<1>,
     Give_Joint<1>},
    {"Din01_Shear_Steel_Grade Din01_Shear_Fyk Din01_Shear_Ftk Din01_Shear_Eps_Uk Din01_Shear_Es",
     0x1000, Take_Shear_Steel<0>, Give_Shear_Steel<0>},
    {"Ec2_Shear_Steel_Grade Ec2_Shear_Fyk Ec2_Shear_Ftk Ec2_Shear_Eps_Uk Ec2_Shear_Es", 0x40000,
     Take_Shear_Steel<1>, Give_Shear_Steel<1>},
    {"Din01_Efficiency_Factor", 0x1000, Take_Efficiency<0>, Give_Efficiency<0>},
    {"Ec2_Efficiency_Factor", 0x40000, Take_Efficiency<1>, Give_Efficiency<1>},
    {"Din01_Min_Shear_Reinf", 0x1000, Take_Min_Shear<0>, Give_Min_Shear<0>},
    {"Ec2_Min_Shear_Reinf", 0x40000, Take_Min_Shear<1>, Give_Min_Shear<1>},
    {"Din01_Base_Shear_Reinf_Value", 0x1000, Take_Base_Shear<0>, Give_Base_Shear<0>},
    {"Ec2_Base_Shear_Reinf_Value", 0x40000, Take_Base_Shear<1>, Give_Base_Shear<1>},
    {"Din01_Flange_Reinf_Share", 0x1000, Take_Flange_Share<0>, Give_Flange_Share<0>},
    {"Ec2_Flange_Reinf_Share", 0x40000, Take_Flange_Share<1>, Give_Flange_Share<1>},
    {"Din01_Fatigue_T0", 0x2000, Take_Fatigue_T0<0>, Give_Fatigue_T0<0>},
    {"Ec2_Fatigue_T0", 0x80000, Take_Fatigue_T0<1>, Give_Fatigue_T0<1>},
    {"Din01_Bar_Diameter_1 Din01_Bar_Diameter_2 Din01_Bar_Diameter_3 Din01_Bar_Diameter_4", 0x4000,
     Take_Bars<0>, Give_Bars<0>},
    {"Ec2_Bar_Diameter_1 Ec2_Bar_Diameter_2 Ec2_Bar_Diameter_3 Ec2_Bar_Diameter_4", 0x100000,
     Take_Bars<1>, Give_Bars<1>},
    {"Din01_Crack_Method", 0x4000, Take_Crack_Method<0>, Give_Crack_Method<0>},
    {"Ec2_Crack_Method", 0x100000, Take_Crack_Method<1>, Give_Crack_Method<1>},
    {"Din01_Crack_Reserved", 0x4000, nullptr, Give_Crack_Reserved},
    {"Din01_Joint_Tension", 0x4000, Take_Din01_Joint_Tension, Give_Din01_Joint_Tension},
    {"Ec2_Joint_Tension", 0x40000, Take_Ec2_Joint_Tension, Give_Ec2_Joint_Tension},
    {"Din01_Stress_By_Factor Din01_Perm_Concrete_Stress Din01_Perm_Steel_Stress "
     "Din01_Concrete_Stress_Factor Din01_Steel_Stress_Factor",
     0x8000, Take_Stresses<0>, Give_Stresses<0>},
    {"Ec2_Stress_By_Factor Ec2_Perm_Concrete_Stress Ec2_Perm_Steel_Stress "
     "Ec2_Concrete_Stress_Factor Ec2_Steel_Stress_Factor",
     0x200000, Take_Stresses<1>, Give_Stresses<1>},
    {FIRE_FIELDS(Din01_, Din01_Fire_Column_Length), 0x400000, Take_Fire<0>, Give_Fire<0>},
    {FIRE_FIELDS(Ec2_, Ec2_Fire_Effective_Length), 0x800000, Take_Fire<1>, Give_Fire<1>},
    // Held nowhere and never given back.
    {"Member_Kind Transverse_Reinf_Factor Ec2_Alpha", 0, nullptr, nullptr},
};
#undef FIRE_FIELDS
constexpr int rule_count = int(sizeof rules / sizeof rules[0]);

// The fields of the record for the plain give-back.
struct Field {
    // The name is the key for finding out whether a rule owns the field. Exactly one of ip and rp
    // is set, according to the type in the field table.
    const char* name;
    int R::*ip;
    double R::*rp;
    long group;
};
#define X(type, name, value, group, group2) Field_##type(name, group),
#define Field_int(name, group) Field{#name, &R::name, nullptr, group}
#define Field_double(name, group) Field{#name, nullptr, &R::name, group}
const Field fields[] = {STAB_BEMEOPS_FIELDS};
#undef X
#undef Field_int
#undef Field_double

const std::set<std::string>& Ruled_Fields() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n;
        for (const Stab_BemeOps_Rule& r : rules) bemop_rules::Add_Field_Names(r.fields, n);
        return n;
    }();
    return names;
}

// Group 12 reads the steel values group 11 wrote.
const int give_order[] = {2,  3,  4,  6,  7,  8,  9,  11, 12, 22, 13, 14,
                          15, 24, 17, 18, 23, 19, 20, 21, 25};

int Crack_Preset(const R& v, const Block& b) {
    return bemop_rules::Crack_Preset(b, v);
}

} // namespace

Stab_BemeOps_Sheet* Stab_BemeOps_Sheet_Copy(void) {
    return &working;
}

const Stab_BemeOps_Rule* Stab_BemeOps_Rules(int* count) {
    if (count) *count = rule_count;
    return rules;
}

// Bits 2 to 4, the general groups, are present whatever the pages. Pages 2, 4 and 16 add one norm
// each: pages = 5 gives 0x1C + 0xF800 + 0x400000 + 0x1000000 = 0x140F81C. A bit added here must
// also appear in give_order, or Sheet_To_Stab_BemeOps will not reach it.
uint32_t Stab_BemeOps_Full_Mask(int pages) {
    uint32_t m = 0x1C;
    if (pages & 2) m |= 0x3C0;
    if (pages & 4) m |= 0xF800u | 0x400000u | 0x1000000u;
    if (pages & 16) m |= 0x3E0000u | 0x800000u | 0x2000000u;
    return m;
}

// The order matters. The context has to be read before the rules run, the check works on the
// caller's own record so that the sheet starts from its result, and the whole copy comes before
// the take rules, whose work it would otherwise overwrite. Without a record the sheet stays as it
// was.
void Stab_BemeOps_To_Sheet(Stab_BemeOps* record, int kind) {
    if (!record) return;
    Read_Context(kind);
    Check_Stab_BemeOps(record, kind);
    S& s = working;
    s.values = *record;
    for (const Stab_BemeOps_Rule& r : rules)
        if (r.take) r.take(record, &s);
    // Placed after the take loop because the preset is found from the sheet's own values in their
    // held form. The two calculation switches start off at every load.
    for (int n = 0; n < 2; ++n) {
        s.Creep_Calc_Switch[n] = s.Shrinkage_Calc_Switch[n] = 0;
        s.Crack_Preset[n] = Crack_Preset(s.values, blocks[n]);
    }
    double density = 0;
    int grade = Get_Beam_Material_Number(record, &density);
    bool available = grade >= 0;
    // For bridges a grade above the free index is cut to that index and marked as not available.
    // With a free index of 10, grade 12 is held as 10; its density is still passed on, since only
    // a negative grade clears it.
    if (available && ctx.bridge) {
        const int u = Get_Concrete_Free_Index(ctx.code);
        if (grade > u) grade = u, available = false;
    }
    s.Material_Class = grade < 0 ? -1 : grade;
    s.Material_Available = available ? 1 : 0;
    s.Material_Density = grade >= 0 ? density : 0;
}

int Sheet_To_Stab_BemeOps(Stab_BemeOps* record, int kind) {
    if (!record) return 0;
    Read_Context(kind);
    uint32_t mask = uint32_t(record->Transfer_Mask);
    // An empty mask means everything on the enabled pages, not nothing. The mask comes from the
    // target record; the copy of it in the sheet is not consulted and, having group 0, never
    // written back.
    if (mask == 0) mask = Stab_BemeOps_Full_Mask(Beam_BemeOps_Pages);
    const S& s = working;
    const std::set<std::string>& ruled = Ruled_Fields();
    for (int bit : give_order) {
        const long group = 1L << bit;
        if (!(mask & uint32_t(group))) continue;
        for (const Field& f : fields) {
            if (f.group != group || ruled.count(f.name)) continue;
            if (f.ip)
                record->*f.ip = s.values.*f.ip;
            else
                record->*f.rp = s.values.*f.rp;
        }
        // Rules come after the plain fields of the same group, so a give function may rely on
        // those in the record and has the last word before the check.
        for (const Stab_BemeOps_Rule& r : rules)
            if (r.group == group && r.give) r.give(&s, record);
    }
    // Runs last because a partial transfer can leave new groups beside old ones in the same
    // record.
    return Check_Stab_BemeOps(record, kind);
}

// ---- The sheet ----

namespace {

BemeOps_Sheet_Memory memory;
// The pages by register member: "Allgemein", "DIN 1045", "DIN 1045-1", "Eurocode 2".
BemeOps_Page_Fct routines[4] = {
    Beam_BemeOps_General_Page,
    Beam_BemeOps_Din88_Page,
    Beam_BemeOps_Din01_Page,
    Beam_BemeOps_Ec2_Page,
};
// The frame's callbacks take no arguments and find the member through these two. The pointer is
// set just for the run of the dialog, and Select and Full_Acceptance dereference it without a
// test, so they may be called only in that time.
Stab_BemeOps* edited = nullptr;
int edited_kind = -1;

void Take_Edited() {
    Stab_BemeOps_To_Sheet(edited, edited_kind);
}
// Works on the record's own mask, not on the sheet's copy, because that is the one read when the
// sheet is given back.
int Select() {
    return Select_Stab_BemeOps_Groups(&edited->Transfer_Mask);
}
void Full_Acceptance() {
    edited->Transfer_Mask = 0;
}

} // namespace

// Pages are named by their bit: 1, 2, 4 and 16 go to places 0 to 3, and any other number, 8
// included, is ignored. The array is copied into the frame at each edit, so a new routine counts
// from the next one.
void Set_Beam_BemeOps_Page(int page, void (*routine)(int area, int kind)) {
    const int k = page == 1 ? 0 : page == 2 ? 1 : page == 4 ? 2 : page == 16 ? 3 : -1;
    if (k >= 0) routines[k] = routine;
}

// Answers what the frame answered, or 0 without a record. Only a non-zero answer brings the sheet
// back into the record.
int Edit_Beam_BemeOps(Stab_BemeOps* record, int kind) {
    if (!record) return 0;
    const int app = CurOb_Application_Number();
    edited = record, edited_kind = kind;
    BemeOps_Frame f{};
    f.title = "Stabbezogene Bemessungsoptionen";
    // The unfolded application number is compared, so both folded-plate numbers are listed. The
    // context does not serve here: it is refreshed only when the sheet is loaded or given back and
    // may still describe an earlier member.
    const bool folded = app == 105 || app == 115;
    f.help = folded && kind != 4 && kind != 5 ? "_BEAM_2_BEMEOPS" : "_BEAM_1_BEMEOPS";
    const bool material = app == 103 || app == 104 || app == 105 || app == 114 || app == 115 ||
                          app == 220;
    f.picture = material ? "gtoamatr2.bmp" : nullptr;
    f.pages = Beam_BemeOps_Pages;
    f.bridge = app == 114 || app == 115;
    f.kind = kind;
    for (int k = 0; k < 4; ++k)
        f.page[k] = routines[k];
    f.take = Take_Edited;
    f.store_load = Store_Load_Stab_BemeOps;
    f.select = Select;
    f.full_acceptance = Full_Acceptance;
    f.memory = &memory;
    const int result = Run_BemeOps_Frame(f);
    if (result) Sheet_To_Stab_BemeOps(record, kind);
    edited = nullptr;
    return result;
}

// Passes the address of its own parameter, which the two callbacks read back as the member kind.
// That address is valid only until this function returns.
int Store_Load_Stab_BemeOps(int kind) {
    // The title is split into two literals because the hex escape would otherwise take in the
    // following b and e as further digits.
    return Store_And_Load_Sheet("STBEM_DATA", "Bemessungsangaben f\x81r St\x84" "be", &kind,
                                Load_Stab_BemeOps_Set, Save_Stab_BemeOps_Set);
}

// A null user means that the kind is not given. If the block cannot be read, the sheet stays
// untouched.
void Load_Stab_BemeOps_Set(FILE* file, void* user) {
    const int kind = user ? *static_cast<int*>(user) : -1;
    int line = 0;
    Stab_BemeOps* set = Read_Stab_BemeOps(&line, file);
    if (!set) return;
    // The material values belong to the edited member, not to the set.
    const Stab_BemeOps_Sheet kept = working;
    // This call fills the three material members from the set, so they are put back afterwards
    // from the copy. The rest of the sheet follows the file, converted for the kind passed in.
    Stab_BemeOps_To_Sheet(set, kind);
    working.Material_Class = kept.Material_Class;
    working.Material_Available = kept.Material_Available;
    working.Material_Density = kept.Material_Density;
    Free_Stab_BemeOps(set);
}

// Starts from a record with defaults, so groups of pages that are not enabled are saved with their
// defaults. When no record can be made, nothing is written.
void Save_Stab_BemeOps_Set(FILE* file, void* user) {
    const int kind = user ? *static_cast<int*>(user) : -1;
    Stab_BemeOps* set = Make_Stab_BemeOps();
    if (!set) return;
    // Asks for the full transfer: the set receives every group of the enabled pages, whatever
    // selection the edited member has.
    set->Transfer_Mask = 0;
    Sheet_To_Stab_BemeOps(set, kind);
    // The line number is written as 0; the loader reads it into a local variable and does not use
    // it.
    Write_Stab_BemeOps(set, 0, file);
    Free_Stab_BemeOps(set);
}
