#include "kwint/btnkwint2/fwbemop.h"

#include <cmath>
#include <cstring>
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
#include "kwint/positions/kwarea.h"
#include "vemowin/core.h"

namespace {

using F = Faltwerk_BemeOps;
using S = Faltwerk_BemeOps_Sheet;

Faltwerk_BemeOps_Sheet working;

// What the rules ask of the component, read at every take and give-back.
struct Context {
    int app = 0;        // 114 and 115 folded onto 104 and 105
    bool bridge = false;
    bool extended_shear = false; // level 2 and a plate or folded plate
    int code = 1;                // list code of the material family
};
Context ctx;

void Read_Context() {
    int a = CurOb_Application_Number();
    ctx.bridge = a == 114 || a == 115;
    if (ctx.bridge) a -= 10;
    ctx.app = a;
    ctx.extended_shear = Position_BemeOps_Level() >= 2 && (a == 104 || a == 105);
    ctx.code = ctx.bridge ? 4 : 1;
}

// The twin fields of the DIN 1045-1 [0] and EC 2 [1] blocks.
struct Block {
    int32_t F::*concrete_grade, F::*steel_grade, F::*shear_steel_grade, F::*first_crack,
        F::*min_reinf, F::*min_reinf_direction, F::*corrosion, F::*attack, F::*concrete_corrosion,
        F::*joint, F::*joint_surface, F::*joint_tension, F::*strut_simplified, F::*carried_int_1,
        F::*fatigue_t0, F::*crack_option_a, F::*stress_by_factor, F::*restraint_outside;
    double F::*transverse, F::*fck, F::*eps_c2, F::*eps_c2u, F::*n_exponent, F::*ecm, F::*fctm,
        F::*fyk, F::*ftk, F::*eps_uk, F::*es, F::*shear_fyk, F::*shear_ftk, F::*shear_eps_uk,
        F::*shear_es, F::*strut_angle, F::*shear_reinf_angle, F::*perm_concrete,
        F::*perm_steel, F::*concrete_factor, F::*steel_factor, F::*kzt, F::*kzt0;
};
#define BLOCK(P)                                                                                   \
    Block{&F::P##Concrete_Grade, &F::P##Steel_Grade, &F::P##Shear_Steel_Grade,                     \
          &F::P##First_Crack, &F::P##Min_Reinf, &F::P##Min_Reinf_Direction,                        \
          &F::P##Exposure_Corrosion, &F::P##Exposure_Attack, &F::P##Exposure_Concrete_Corrosion,   \
          &F::P##Joint, &F::P##Joint_Surface, &F::P##Joint_Tension, &F::P##Strut_Angle_Simplified, \
          &F::P##Carried_Int_1, &F::P##Fatigue_T0, &F::P##Crack_Option_A,                          \
          &F::P##Stress_By_Factor, &F::P##Restraint_Outside, &F::P##Transverse_Share, &F::P##Fck,  \
          &F::P##Eps_C2, &F::P##Eps_C2u, &F::P##N_Exponent, &F::P##Ecm, &F::P##Fctm, &F::P##Fyk,   \
          &F::P##Ftk, &F::P##Eps_Uk, &F::P##Es, &F::P##Shear_Fyk, &F::P##Shear_Ftk,                \
          &F::P##Shear_Eps_Uk, &F::P##Shear_Es, &F::P##Strut_Angle, &F::P##Shear_Reinf_Angle,      \
          &F::P##Perm_Concrete_Stress, &F::P##Perm_Steel_Stress, &F::P##Concrete_Stress_Factor,    \
          &F::P##Steel_Stress_Factor, &F::P##Kzt, &F::P##Kzt0}
const Block blocks[2] = {BLOCK(Din01_), BLOCK(Ec2_)};
#undef BLOCK

bool Is_User_Class(const F& v, const Block& b) {
    return v.*b.concrete_grade == Get_Concrete_Free_Index(ctx.code);
}
bool Is_User_Steel(const F& v, const Block& b) {
    return v.*b.steel_grade == Get_Steel_Free_Index(ctx.code);
}
// The class strength as a stress (negative) and the steel's yield strength.
double Concrete_Strength(const F& v, const Block& b) {
    return Get_Concrete_Strength(v.*b.concrete_grade, v.*b.fck, ctx.code);
}
double Steel_Strength(const F& v, const Block& b) {
    return Get_Steel_Strength(v.*b.steel_grade, v.*b.fyk, ctx.code);
}
// The other of a stress and its factor from the independent one.
void Stress_Pair(const F& from, F* to, const Block& b) {
    bemop_rules::Stress_Pair(b, from, to, Concrete_Strength(from, b), Steel_Strength(from, b));
}

bool Folded_Or_Shell() {
    return ctx.app == 105 || ctx.app == 121;
}

// ---- The rules ----

void Take_Transformation(const F* r, S* s) {
    s->values.Transformation_Method = Folded_Or_Shell() ? 0 : r->Transformation_Method;
}
void Give_Transformation(const S* s, F* r) {
    r->Transformation_Method = Folded_Or_Shell() ? 2 : s->values.Transformation_Method;
}

void Take_Din88_Transverse(const F* r, S* s) {
    s->values.Din88_Transverse_Share = r->Din88_Transverse_Share;
    s->Din88_Transverse_Switch = r->Din88_Transverse_Share >= 0.01;
}
void Give_Din88_Transverse(const S* s, F* r) {
    r->Din88_Transverse_Share = s->Din88_Transverse_Switch ? s->values.Din88_Transverse_Share : 0;
}
template <int N> void Take_Transverse(const F* r, S* s) {
    const Block& b = blocks[N];
    s->values.*b.transverse = r->*b.transverse;
    s->Transverse_Switch[N] = r->*b.transverse >= 0.01;
}
template <int N> void Give_Transverse(const S* s, F* r) {
    const Block& b = blocks[N];
    r->*b.transverse = s->Transverse_Switch[N] ? s->values.*b.transverse : 0;
}

void Take_Rel_Compression(const F* r, S* s) {
    s->values.Ec2_Rel_Compression_Zone = r->Ec2_Rel_Compression_Zone;
    s->Rel_Compression_Switch = r->Ec2_Rel_Compression_Zone > 0.01;
}
void Give_Rel_Compression(const S* s, F* r) {
    r->Ec2_Rel_Compression_Zone = s->Rel_Compression_Switch ? s->values.Ec2_Rel_Compression_Zone : 0;
}

void Take_Full_Shear_Cover(const F* r, S* s) {
    bemop_rules::Take_Full_Shear_Cover(r, s);
}
void Give_Full_Shear_Cover(const S* s, F* r) {
    bemop_rules::Give_Full_Shear_Cover(s, r);
}

void Take_Din88_First_Crack(const F* r, S* s) {
    bemop_rules::Take_First_Crack(&F::Din88_First_Crack, r, s, s->Din88_First_Crack_Switch);
}
void Give_Din88_First_Crack(const S* s, F* r) {
    bemop_rules::Give_First_Crack(&F::Din88_First_Crack, s, s->Din88_First_Crack_Switch, r);
}
template <int N> void Take_First_Crack(const F* r, S* s) {
    bemop_rules::Take_First_Crack(blocks[N].first_crack, r, s, s->First_Crack_Switch[N]);
}
template <int N> void Give_First_Crack(const S* s, F* r) {
    bemop_rules::Give_First_Crack(blocks[N].first_crack, s, s->First_Crack_Switch[N], r);
}

// The minimum reinforcement of walls is always by class 3, of plates by class 2.
int32_t Min_Reinf_Class(int32_t choice) {
    return ctx.app == 103 ? 3 : ctx.app == 104 ? 2 : choice;
}
template <int N> void Take_Min_Reinf(const F* r, S* s) {
    const Block& b = blocks[N];
    s->Min_Reinf_Switch[N] = r->*b.min_reinf > 0;
    s->values.*b.min_reinf = Min_Reinf_Class(r->*b.min_reinf);
}
template <int N> void Give_Min_Reinf(const S* s, F* r) {
    const Block& b = blocks[N];
    r->*b.min_reinf = s->Min_Reinf_Switch[N] ? Min_Reinf_Class(s->values.*b.min_reinf) : 0;
}

template <int N> void Take_Min_Reinf_Direction(const F* r, S* s) {
    const Block& b = blocks[N];
    s->values.*b.min_reinf_direction =
        ctx.bridge ? 0 : ctx.app == 121 ? 1 : r->*b.min_reinf_direction;
}
template <int N> void Give_Min_Reinf_Direction(const S* s, F* r) {
    const Block& b = blocks[N];
    r->*b.min_reinf_direction = s->values.*b.min_reinf_direction;
}

template <int N> void Take_Exposure(const F* r, S* s) {
    bemop_rules::Take_Exposure(blocks[N], r, s, s->Exposure_Switch[N]);
}
template <int N> void Give_Exposure(const S* s, F* r) {
    bemop_rules::Give_Exposure(blocks[N], s, s->Exposure_Switch[N], r);
}

template <int N> void Take_User_Concrete(const F* r, S* s) {
    bemop_rules::Take_User_Concrete(blocks[N], r, s);
}
template <int N> void Give_User_Concrete(const S* s, F* r) {
    bemop_rules::Give_User_Concrete(blocks[N], s, Is_User_Class(s->values, blocks[N]), r);
}
template <int N> void Take_User_Steel(const F* r, S* s) {
    bemop_rules::Take_User_Steel(blocks[N], r, s);
}
template <int N> void Give_User_Steel(const S* s, F* r) {
    bemop_rules::Give_User_Steel(blocks[N], s, Is_User_Steel(s->values, blocks[N]), r);
}

template <int N> void Take_Strut_Angle(const F* r, S* s) {
    bemop_rules::Take_Strut_Angle(blocks[N], r, s, s->Strut_Angle_Switch[N]);
}
template <int N> void Give_Strut_Angle(const S* s, F* r) {
    bemop_rules::Give_Strut_Angle(blocks[N], s, s->Strut_Angle_Switch[N], r);
}

template <int N> void Take_Joint(const F* r, S* s) {
    const Block& b = blocks[N];
    const bool e = ctx.extended_shear;
    s->values.*b.joint = e ? r->*b.joint : 0;
    s->values.*b.joint_surface = e ? r->*b.joint_surface : 0;
    s->values.*b.joint_tension = e ? r->*b.joint_tension : 0;
    s->values.*b.shear_reinf_angle = e ? r->*b.shear_reinf_angle : 90;
}
template <int N> void Give_Joint(const S* s, F* r) {
    const Block& b = blocks[N];
    r->*b.joint = ctx.extended_shear ? s->values.*b.joint : 0;
    r->*b.joint_surface = s->values.*b.joint_surface;
    r->*b.joint_tension = s->values.*b.joint_tension;
    r->*b.shear_reinf_angle = s->values.*b.shear_reinf_angle;
}

// The shear steel: without the extended shear options only the entries up to "wie
// Längsbew."; that entry takes the longitudinal steel's values.
template <int N> void Take_Shear_Steel(const F* r, S* s) {
    const Block& b = blocks[N];
    int32_t g = r->*b.shear_steel_grade;
    if (!ctx.extended_shear && g > Get_Shear_Steel_Same_Index(ctx.code, 0)) g = 2;
    s->values.*b.shear_steel_grade = g;
    bemop_rules::Take_Shear_Steel_Values(b, r, s);
}
template <int N> void Give_Shear_Steel(const S* s, F* r) {
    const Block& b = blocks[N];
    const int32_t same = Get_Shear_Steel_Same_Index(ctx.code, ctx.extended_shear ? 1 : 0);
    int32_t g = s->values.*b.shear_steel_grade;
    if (!ctx.extended_shear && same >= 0 && g > same) g = same;
    r->*b.shear_steel_grade = g;
    if (g == same) bemop_rules::Shear_Steel_As_Longitudinal(b, r);
}

template <int N> void Take_Carried(const F* r, S* s) {
    const Block& b = blocks[N];
    s->values.*b.carried_int_1 = ctx.app == 103 ? r->*b.carried_int_1 : 0;
}
template <int N> void Give_Carried(const S* s, F* r) {
    const Block& b = blocks[N];
    r->*b.carried_int_1 = s->values.*b.carried_int_1;
}

template <int N> void Take_Fatigue_T0(const F* r, S* s) {
    bemop_rules::Take_Fatigue_T0(blocks[N], r, s, s->Fatigue_T0[N]);
}
template <int N> void Give_Fatigue_T0(const S* s, F* r) {
    bemop_rules::Give_Fatigue_T0(blocks[N], s->Fatigue_T0[N], r);
}

void Give_Crack_Width_Class(const S*, F* r) {
    r->Din01_Crack_Width_Class = -1;
}

template <int N> void Take_Crack_Option(const F* r, S* s) {
    bemop_rules::Take_Crack_Code(blocks[N].crack_option_a, r, s);
}
template <int N> void Give_Crack_Option(const S* s, F* r) {
    bemop_rules::Give_Crack_Code(blocks[N].crack_option_a, s, r);
}

template <int N> void Take_Stresses(const F* r, S* s) {
    Stress_Pair(*r, &s->values, blocks[N]);
}
template <int N> void Give_Stresses(const S* s, F* r) {
    Stress_Pair(s->values, r, blocks[N]);
}

void Take_No_Deflection(const F* r, S* s) {
    s->values.Ec2_No_Deflection = r->Ec2_No_Deflection ? 0 : 1;
}
void Give_No_Deflection(const S* s, F* r) {
    r->Ec2_No_Deflection = s->values.Ec2_No_Deflection ? 0 : 1;
}

const Faltwerk_BemeOps_Rule rules[] = {
    {"Transformation_Method", 0x4, Take_Transformation, Give_Transformation},
    {"Din88_Transverse_Share", 0x40, Take_Din88_Transverse, Give_Din88_Transverse},
    {"Din01_Transverse_Share", 0x800, Take_Transverse<0>, Give_Transverse<0>},
    {"Ec2_Transverse_Share", 0x20000, Take_Transverse<1>, Give_Transverse<1>},
    {"Ec2_Rel_Compression_Zone", 0x20000, Take_Rel_Compression, Give_Rel_Compression},
    {"Din88_Full_Shear_Cover", 0x80, Take_Full_Shear_Cover, Give_Full_Shear_Cover},
    {"Din88_First_Crack", 0x100, Take_Din88_First_Crack, Give_Din88_First_Crack},
    {"Din01_First_Crack", 0x4000, Take_First_Crack<0>, Give_First_Crack<0>},
    {"Ec2_First_Crack", 0x100000, Take_First_Crack<1>, Give_First_Crack<1>},
    {"Din01_Min_Reinf", 0x800, Take_Min_Reinf<0>, Give_Min_Reinf<0>},
    {"Ec2_Min_Reinf", 0x20000, Take_Min_Reinf<1>, Give_Min_Reinf<1>},
    {"Din01_Min_Reinf_Direction", 0x800, Take_Min_Reinf_Direction<0>, Give_Min_Reinf_Direction<0>},
    {"Ec2_Min_Reinf_Direction", 0x20000, Take_Min_Reinf_Direction<1>, Give_Min_Reinf_Direction<1>},
    {"Din01_Exposure_Corrosion Din01_Exposure_Attack Din01_Exposure_Concrete_Corrosion", 0x800,
     Take_Exposure<0>, Give_Exposure<0>},
    {"Ec2_Exposure_Corrosion Ec2_Exposure_Attack Ec2_Exposure_Concrete_Corrosion", 0x20000,
     Take_Exposure<1>, Give_Exposure<1>},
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
    {"Din01_Joint Din01_Joint_Surface Din01_Joint_Tension Din01_Shear_Reinf_Angle", 0x1000,
     Take_Joint<0>, Give_Joint<0>},
    {"Ec2_Joint Ec2_Joint_Surface Ec2_Joint_Tension Ec2_Shear_Reinf_Angle", 0x40000, Take_Joint<1>,
     Give_Joint<1>},
    {"Din01_Shear_Steel_Grade Din01_Shear_Fyk Din01_Shear_Ftk Din01_Shear_Eps_Uk Din01_Shear_Es",
     0x1000, Take_Shear_Steel<0>, Give_Shear_Steel<0>},
    {"Ec2_Shear_Steel_Grade Ec2_Shear_Fyk Ec2_Shear_Ftk Ec2_Shear_Eps_Uk Ec2_Shear_Es", 0x40000,
     Take_Shear_Steel<1>, Give_Shear_Steel<1>},
    {"Din01_Carried_Int_1", 0x1000000, Take_Carried<0>, Give_Carried<0>},
    {"Ec2_Carried_Int_1", 0x2000000, Take_Carried<1>, Give_Carried<1>},
    {"Din01_Fatigue_T0", 0x2000, Take_Fatigue_T0<0>, Give_Fatigue_T0<0>},
    {"Ec2_Fatigue_T0", 0x80000, Take_Fatigue_T0<1>, Give_Fatigue_T0<1>},
    {"Din01_Crack_Width_Class", 0x4000, nullptr, Give_Crack_Width_Class},
    {"Din01_Crack_Option_A", 0x4000, Take_Crack_Option<0>, Give_Crack_Option<0>},
    {"Ec2_Crack_Option_A", 0x100000, Take_Crack_Option<1>, Give_Crack_Option<1>},
    {"Din01_Stress_By_Factor Din01_Perm_Concrete_Stress Din01_Perm_Steel_Stress "
     "Din01_Concrete_Stress_Factor Din01_Steel_Stress_Factor",
     0x8000, Take_Stresses<0>, Give_Stresses<0>},
    {"Ec2_Stress_By_Factor Ec2_Perm_Concrete_Stress Ec2_Perm_Steel_Stress "
     "Ec2_Concrete_Stress_Factor Ec2_Steel_Stress_Factor",
     0x200000, Take_Stresses<1>, Give_Stresses<1>},
    {"Ec2_No_Deflection", 0x4000000, Take_No_Deflection, Give_No_Deflection},
    {"Ec2_Alpha", 0, nullptr, nullptr}, // not held, never given back
};
constexpr int rule_count = int(sizeof rules / sizeof rules[0]);

// The fields a rule stands for; the others travel unchanged.
const std::set<std::string>& Ruled_Fields() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n;
        for (const Faltwerk_BemeOps_Rule& r : rules) bemop_rules::Add_Field_Names(r.fields, n);
        return n;
    }();
    return names;
}

// The give-back order of the groups: group 12 reads the steel values group 11 wrote.
const int give_order[] = {2,  3,  4,  6,  7,  8,  9,  11, 24, 12, 13,
                          14, 15, 22, 17, 25, 18, 20, 21, 19, 23, 26};

int Crack_Preset(const F& v, const Block& b) {
    return bemop_rules::Crack_Preset(b, v);
}

} // namespace

Faltwerk_BemeOps_Sheet* Faltwerk_BemeOps_Working_Copy(void) {
    return &working;
}

const Faltwerk_BemeOps_Rule* Faltwerk_BemeOps_Rules(int* count) {
    if (count) *count = rule_count;
    return rules;
}

uint32_t Faltwerk_BemeOps_Full_Mask(int pages) {
    uint32_t m = 0x1C; // bits 2 to 4
    if (pages & 2) m |= 0x3C0;                          // 6 .. 9
    if (pages & 4) m |= 0xF800u | 0x400000u | 0x1000000u; // 11 .. 15, 22, 24
    if (pages & 16) m |= 0x3E0000u | 0x800000u | 0x2000000u | 0x4000000u; // 17 .. 21, 23, 25, 26
    return m;
}

void Faltwerk_BemeOps_To_Sheet(Faltwerk_BemeOps* record) {
    if (!record) return;
    Read_Context();
    Check_Faltwerk_BemeOps(record);
    S& s = working;
    // Every field as it stands, then the rules' forms.
    Faltwerk_BemeOps values = *record;
    s.values = values;
    for (const Faltwerk_BemeOps_Rule& r : rules)
        if (r.take) r.take(record, &s);
    for (int n = 0; n < 2; ++n) {
        s.Creep_Calc_Switch[n] = s.Shrinkage_Calc_Switch[n] = 0;
        s.Crack_Preset[n] = Crack_Preset(s.values, blocks[n]);
    }
    // The concrete class of the position's material.
    double density = 0;
    int grade = Get_Position_Concrete_Class(record, &density);
    bool available = grade >= 0;
    if (available && ctx.bridge) {
        const int u = Get_Concrete_Free_Index(ctx.code);
        if (grade > u) grade = u, available = false;
    }
    s.Material_Class = grade < 0 ? -1 : grade;
    s.Material_Available = available ? 1 : 0;
    s.Material_Density = grade >= 0 ? density : 0;
}

int Sheet_To_Faltwerk_BemeOps(Faltwerk_BemeOps* record) {
    if (!record) return 0;
    Read_Context();
    uint32_t mask = uint32_t(record->Transfer_Mask);
    if (mask == 0) mask = Faltwerk_BemeOps_Full_Mask(Position_BemeOps_Pages());
    const S& s = working;
    int count = 0;
    const BemeOps_Field* fields = BemeOps_Fields(&count);
    const std::set<std::string>& ruled = Ruled_Fields();
    for (int bit : give_order) {
        const int32_t group = int32_t(1u << bit);
        if (!(mask & uint32_t(group))) continue;
        for (int i = 0; i < count; ++i) {
            if (fields[i].group != group || ruled.count(fields[i].name)) continue;
            Set_BemeOps_Field_Value(record, fields[i], BemeOps_Field_Value(&s.values, fields[i]));
        }
        for (const Faltwerk_BemeOps_Rule& r : rules)
            if (r.group == group && r.give) r.give(&s, record);
    }
    return Check_Faltwerk_BemeOps(record);
}

// ---- The transfers between the norm pages ----

namespace {

const char* Norm_Prefix(int norm) {
    return norm == 4 ? "Ec2_" : "Din01_";
}
bool Is_Norm_Code(int norm) {
    return norm == 1 || norm == 4;
}
// The material inputs of a norm block (the reduction factor alpha is not among them: it is
// not carried from one page to the other).
const char* const material_fields[] = {"Concrete_Grade", "Steel_Grade", "Shear_Steel_Grade",
                                       "Grade_From_Material", "Density", "Fck", "Eps_C2",
                                       "Eps_C2u", "N_Exponent", "Ecm", "Fctm", "Fyk", "Ftk",
                                       "Eps_Uk", "Es"};
bool Is_Material_Field(const std::string& rest) {
    if (rest == "Alpha") return true;
    for (const char* m : material_fields)
        if (rest == m) return true;
    return false;
}
const BemeOps_Field* Field_Named(const std::string& name) {
    int count = 0;
    const BemeOps_Field* fields = BemeOps_Fields(&count);
    for (int i = 0; i < count; ++i)
        if (name == fields[i].name) return &fields[i];
    return nullptr;
}
// The field's name after the block's prefix, or empty when it is not of the block.
std::string Block_Rest(const BemeOps_Field& f, int norm) {
    const std::string name = f.name, prefix = Norm_Prefix(norm);
    return name.compare(0, prefix.size(), prefix) == 0 ? name.substr(prefix.size()) : "";
}

} // namespace

int Transfer_Material_Faltwerk_BemeOps(int from, int to) {
    if (from == to) return 1;
    if (!Is_Norm_Code(from) || !Is_Norm_Code(to)) return 0;
    Faltwerk_BemeOps* w = &working.values;
    for (const char* m : material_fields) {
        const BemeOps_Field* s = Field_Named(std::string(Norm_Prefix(from)) + m);
        const BemeOps_Field* t = Field_Named(std::string(Norm_Prefix(to)) + m);
        if (s && t) Set_BemeOps_Field_Value(w, *t, BemeOps_Field_Value(w, *s));
    }
    if (to == 1) {
        // The EC 2 block holds no reduction factor of its own (its check clears it): the
        // DIN 1045-1 page's factor arrives as 0, which the check makes the norm's 0.85.
        Faltwerk_BemeOps checked = *w;
        checked.Din01_Alpha = 0;
        Check_Faltwerk_BemeOps(&checked);
        w->Din01_Alpha = checked.Din01_Alpha;
    }
    return 1;
}

int Transfer_Params_Faltwerk_BemeOps(int from, int to) {
    if (from == to) return 1;
    if (!Is_Norm_Code(from) || !Is_Norm_Code(to)) return 0;
    Faltwerk_BemeOps* temp = Make_Faltwerk_BemeOps();
    if (!temp) return 0;
    // The whole sheet into the record (checked), the source block's parameters onto their twins,
    // checked again for the application and level, and taken back: the take gives the target
    // page its switches and forms from the values.
    temp->Transfer_Mask = 0;
    Sheet_To_Faltwerk_BemeOps(temp);
    int count = 0;
    const BemeOps_Field* fields = BemeOps_Fields(&count);
    for (int i = 0; i < count; ++i) {
        const std::string rest = Block_Rest(fields[i], from);
        if (rest.empty() || Is_Material_Field(rest)) continue;
        if (const BemeOps_Field* t = Field_Named(Norm_Prefix(to) + rest))
            Set_BemeOps_Field_Value(temp, *t, BemeOps_Field_Value(temp, fields[i]));
    }
    const S before = working;
    Faltwerk_BemeOps_To_Sheet(temp);
    Free_Faltwerk_BemeOps(temp);
    // Everything but the target page's parameters stays as the sheet showed it.
    S& s = working;
    for (int i = 0; i < count; ++i) {
        const std::string rest = Block_Rest(fields[i], to);
        if (rest.empty() || Is_Material_Field(rest))
            Set_BemeOps_Field_Value(&s.values, fields[i], BemeOps_Field_Value(&before.values, fields[i]));
    }
    const int keep = to == 4 ? 0 : 1; // the index of the source page's switches
    s.Din88_Transverse_Switch = before.Din88_Transverse_Switch;
    s.Full_Shear_Cover_Switch = before.Full_Shear_Cover_Switch;
    s.Din88_First_Crack_Switch = before.Din88_First_Crack_Switch;
    if (to != 4) s.Rel_Compression_Switch = before.Rel_Compression_Switch;
    s.Transverse_Switch[keep] = before.Transverse_Switch[keep];
    s.First_Crack_Switch[keep] = before.First_Crack_Switch[keep];
    s.Min_Reinf_Switch[keep] = before.Min_Reinf_Switch[keep];
    s.Exposure_Switch[keep] = before.Exposure_Switch[keep];
    s.Strut_Angle_Switch[keep] = before.Strut_Angle_Switch[keep];
    s.Fatigue_T0[keep] = before.Fatigue_T0[keep];
    s.Crack_Preset[keep] = before.Crack_Preset[keep];
    s.Creep_Calc_Switch[keep] = before.Creep_Calc_Switch[keep];
    s.Shrinkage_Calc_Switch[keep] = before.Shrinkage_Calc_Switch[keep];
    // The creep and shrinkage "berechnen" switches come with their values: the take set the
    // target page's off, which would show the carried values as typed in.
    s.Creep_Calc_Switch[1 - keep] = before.Creep_Calc_Switch[keep];
    s.Shrinkage_Calc_Switch[1 - keep] = before.Shrinkage_Calc_Switch[keep];
    s.Material_Class = before.Material_Class;
    s.Material_Available = before.Material_Available;
    s.Material_Density = before.Material_Density;
    return 1;
}

// ---- The sheet ----

namespace {

BemeOps_Sheet_Memory memory;
// The pages by register member: "Allgemein", "DIN 1045", "DIN 1045-1", "Eurocode 2".
void (*routines[4])(int area) = {
    Position_BemeOps_General_Page,
    Position_BemeOps_Din88_Page,
    Position_BemeOps_Din01_Page,
    Position_BemeOps_Ec2_Page,
};
Faltwerk_BemeOps* edited = nullptr;

int Page_Index(int page) {
    return page == 1 ? 0 : page == 2 ? 1 : page == 4 ? 2 : page == 16 ? 3 : -1;
}
template <int K> void Page(int area, int) {
    if (routines[K]) routines[K](area);
}
const BemeOps_Page_Fct pages[4] = {Page<0>, Page<1>, Page<2>, Page<3>};

void Take_Edited() {
    Faltwerk_BemeOps_To_Sheet(edited);
}
int Store_Load(int) {
    return Store_Load_Faltwerk_BemeOps();
}
int Select() {
    return Select_Faltwerk_BemeOps_Groups(&edited->Transfer_Mask);
}
void Full_Acceptance() {
    edited->Transfer_Mask = 0;
}

} // namespace

void Set_Position_BemeOps_Page(int page, void (*routine)(int area)) {
    const int k = Page_Index(page);
    if (k >= 0) routines[k] = routine;
}

int Edit_Position_BemeOps(Faltwerk_BemeOps* record) {
    if (!record) return 0;
    const int app = CurOb_Application_Number();
    edited = record;
    BemeOps_Frame f{};
    f.title = "Positionsbezogene Bemessungsoptionen";
    f.help = "_POSITION_BEMEOPS";
    f.picture = "gtoamatr.bmp";
    f.pages = Position_BemeOps_Pages();
    f.bridge = app == 114 || app == 115;
    f.kind = -1;
    for (int k = 0; k < 4; ++k)
        f.page[k] = routines[k] ? pages[k] : nullptr;
    f.take = Take_Edited;
    f.store_load = Store_Load;
    f.select = Select;
    f.full_acceptance = Full_Acceptance;
    f.memory = &memory;
    const int result = Run_BemeOps_Frame(f);
    if (result) Sheet_To_Faltwerk_BemeOps(record);
    edited = nullptr;
    return result;
}

int Store_Load_Faltwerk_BemeOps(void) {
    return Store_And_Load_Sheet("FWBEM_DATA", "Bemessungsangaben f\x81r Fl\x84" "chenpositionen",
                                nullptr, Load_Faltwerk_BemeOps_Set, Save_Faltwerk_BemeOps_Set);
}

void Load_Faltwerk_BemeOps_Set(FILE* file, void*) {
    int number = 0;
    Faltwerk_BemeOps* set = Read_Faltwerk_BemeOps(&number, file);
    if (!set) return;
    // The material values belong to the edited position, not to the set.
    const Faltwerk_BemeOps_Sheet kept = working;
    Faltwerk_BemeOps_To_Sheet(set);
    working.Material_Class = kept.Material_Class;
    working.Material_Available = kept.Material_Available;
    working.Material_Density = kept.Material_Density;
    Free_Faltwerk_BemeOps(set);
}

void Save_Faltwerk_BemeOps_Set(FILE* file, void*) {
    Faltwerk_BemeOps* set = Make_Faltwerk_BemeOps();
    if (!set) return;
    set->Transfer_Mask = 0;
    Sheet_To_Faltwerk_BemeOps(set);
    Write_Faltwerk_BemeOps(set, 0, file);
    Free_Faltwerk_BemeOps(set);
}
