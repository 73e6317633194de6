#include "kwint/btnkwint2/stbemop.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemops.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "kwint/geometry/kwlinelist.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

int Beam_BemeOps_Level = 0;  // 0 until the frame sets it; acts as 1
int Beam_BemeOps_Pages = 23; // general page, DIN 1045, DIN 1045-1, Eurocode 2
int Beam_Creep_Options_Enabled = 1;
int Beam_Exposure_Options_Enabled = 0;

namespace {

int member_general_section = 0;
Stab_BemeOps* default_record = nullptr;
int width_question = -1; // answer of the effective-width question of old blocks: -1 not asked

// The application number with the bridge variants folded onto plate and folded plate.
int Application(bool* bridge = nullptr) {
    int a = CurOb_Application_Number();
    const bool b = a == 114 || a == 115;
    if (b) a -= 10;
    if (bridge) *bridge = b;
    return a;
}

bool Level_2(void) {
    return Beam_BemeOps_Level >= 2;
}

// One field of the table for the group copy.
struct Field_Copy {
    const char* name;
    int Stab_BemeOps::*ip;
    double Stab_BemeOps::*rp;
    long group, group2;
};

#define X(type, name, value, group, group2) Copy_Entry_##type(name, group, group2),
#define Copy_Entry_int(name, group, group2) Field_Copy{#name, &Stab_BemeOps::name, nullptr, group, group2}
#define Copy_Entry_double(name, group, group2) Field_Copy{#name, nullptr, &Stab_BemeOps::name, group, group2}
const Field_Copy copy_table[] = {STAB_BEMEOPS_FIELDS};
#undef X
#undef Copy_Entry_int
#undef Copy_Entry_double

// One value of the model-file block: an integer, the mask, a real or a fill value 0, with the
// first version that holds it and whether a version-52 block holds it in a form that is
// skipped.
struct Block_Value {
    char type; // 'i' integer, 'm' mask, 'r' real, 'I' fill integer, 'R' fill real
    int Stab_BemeOps::*ip;
    double Stab_BemeOps::*rp;
    int from;
    bool skip_52;
};
#define I(name, from, skip) Block_Value{'i', &Stab_BemeOps::name, nullptr, from, skip}
#define M(name, from, skip) Block_Value{'m', &Stab_BemeOps::name, nullptr, from, skip}
#define R(name, from, skip) Block_Value{'r', nullptr, &Stab_BemeOps::name, from, skip}
#define FI(from, skip) Block_Value{'I', nullptr, nullptr, from, skip}
#define FR(from, skip) Block_Value{'R', nullptr, nullptr, from, skip}
// Lines 2 to 48 of the block.
const std::vector<std::vector<Block_Value>> block_lines = {
    {I(Design_Member, 0, false), I(Reinforcement_Layout, 0, false), I(Transverse_Reinforcement, 0, false), I(Din88_Concrete_Grade, 0, false), I(Din88_Steel_Grade, 0, false), I(Din88_Shear_Steel_Grade, 0, false), I(Din88_Shear_Design, 0, false), I(Din88_Staggered_Reinf, 0, false), I(Din88_Full_Shear_Cover, 0, false), I(Din88_Shear_K, 0, false), I(Din88_Precast, 0, false), I(Din88_Min_Reinf_Member, 0, false), I(Din88_Slab_Strip, 0, false), I(Din88_Crack_Check, 0, false), I(Din88_Fatigue_Check, 0, false)},
    {I(Din88_Crack_Environment, 0, false), I(Din88_Poor_Bond, 0, false), I(Din01_Concrete_Grade, 0, false), I(Din01_Steel_Grade, 0, false), I(Din01_Shear_Steel_Grade, 0, false), I(Din01_Shear_Design, 0, false), I(Din01_Min_Reinf, 0, false), I(Din01_Shear_Without_Min, 0, false), I(Din01_Crack_Check, 0, false), I(Din01_Fatigue_Check, 0, false), I(Din01_Stress_Check, 0, false), I(Din01_Crack_Reserved, 0, false), I(Din01_Poor_Bond, 0, false)},
    {I(Din88_First_Crack, 3, false), I(Din01_First_Crack, 3, false), I(Din01_Fatigue_T0, 3, false), I(Din01_Avoid_Shear_Reinf, 7, false), I(Din01_Grade_From_Material, 9, false), I(Din01_Joint, 12, false), I(Din01_Joint_Surface, 12, false), I(Din01_Restraint_Outside, 10, false), I(Din01_Stress_By_Factor, 11, false)},
    {I(Ec2_Concrete_Grade, 13, false), I(Ec2_Steel_Grade, 13, false), I(Ec2_Shear_Steel_Grade, 13, false), I(Ec2_Shear_Design, 13, false), I(Ec2_Min_Reinf, 13, false), I(Ec2_Shear_Without_Min, 13, false), I(Ec2_Crack_Check, 13, false), I(Ec2_Fatigue_Check, 13, false), I(Ec2_Stress_Check, 13, false), I(Ec2_Poor_Bond, 13, false)},
    {I(Ec2_First_Crack, 13, false), I(Ec2_Fatigue_T0, 13, false), I(Ec2_Avoid_Shear_Reinf, 13, false), I(Ec2_Grade_From_Material, 13, false), I(Ec2_Joint, 13, false), I(Ec2_Joint_Surface, 13, false), I(Ec2_Restraint_Outside, 13, false), I(Ec2_Stress_By_Factor, 13, false)},
    {I(Din01_Strut_Angle_Simplified, 14, true), I(Ec2_Strut_Angle_Simplified, 14, true), I(Din01_Joint_Tension, 14, true), I(Ec2_Joint_Tension, 14, true), I(Din01_Short_Term_Load, 14, true), I(Ec2_Short_Term_Load, 14, true), I(Reserved_Int_1, 14, true), I(Reserved_Int_2, 14, true)},
    {I(Reserved_Int_3, 14, true), I(Reserved_Int_4, 14, true), I(Reserved_Int_5, 14, true), I(Reserved_Int_6, 14, true), I(Reserved_Int_7, 14, true)},
    {I(Din88_Load_Crack_Rules, 15, false), I(Din01_Load_Crack, 15, false), I(Ec2_Load_Crack, 15, false), I(Reserved_Int_8, 15, true)},
    {I(Din01_Utilisation_Check, 16, false), I(Ec2_Utilisation_Check, 16, false)},
    {I(Din01_Lever_Arm_Choice, 20, false), I(Din01_Crack_Method, 20, false), I(Ec2_Lever_Arm_Choice, 20, false), I(Ec2_Crack_Method, 20, false), I(Reserved_Int_9, 20, true), I(Reserved_Int_10, 20, true), I(Din88_Crack_Method, 21, false)},
    {I(Din01_Creep_Shrinkage, 22, false), I(Ec2_Creep_Shrinkage, 22, false), FI(23, false), FI(23, false), I(Din01_Min_Shear_Reinf, 27, false), I(Ec2_Min_Shear_Reinf, 27, false)},
    {I(Din01_Fire_Design, 28, false), I(Din01_Fire_Duration, 28, false), I(Din01_Aggregate, 28, false), I(Din01_Zone_Count, 28, false), I(Din01_Steel_Production, 28, false)},
    {I(Ec2_Fire_Design, 29, false), I(Ec2_Fire_Duration, 29, false), I(Ec2_Aggregate, 29, false), I(Ec2_Zone_Count, 29, false), I(Ec2_Steel_Production, 29, false)},
    {I(Din01_Fire_Sides, 30, false), I(Ec2_Fire_Sides, 30, false), I(Din01_Thermal_Conductivity, 31, false), I(Ec2_Thermal_Conductivity, 31, false)},
    {I(Din01_Calc_Accuracy, 32, false), I(Ec2_Calc_Accuracy, 32, false), I(Din01_Transient_Heat, 32, false), I(Ec2_Transient_Heat, 32, false)},
    {I(Din01_Strength_Reduction, 33, false), I(Ec2_Strength_Reduction, 33, false), I(Din01_Fire_Option, 34, false), I(Ec2_Fire_Option, 34, false)},
    {I(Din01_Min_Tensile_Strength, 37, false), I(Din01_Fire_Resistance, 38, false), I(Ec2_Fire_Resistance, 38, false)},
    {I(Din01_Exposure_Corrosion, 39, false), I(Din01_Exposure_Attack, 39, false), I(Din01_Exposure_Concrete_Corrosion, 39, false), I(Ec2_Exposure_Corrosion, 39, false), I(Ec2_Exposure_Attack, 39, false), I(Ec2_Exposure_Concrete_Corrosion, 39, false)},
    {I(Din01_No_Min_Reinf, 40, false), I(Ec2_No_Min_Reinf, 40, false), I(Ec2_Min_Tensile_Strength, 41, false), I(Din01_Slow_Hardening, 43, false), I(Ec2_Slow_Hardening, 43, false)},
    {I(Din01_Fire_Option_2, 44, false), I(Ec2_Fire_Option_2, 44, false), I(Din01_Buckling_Check, 45, false), I(Ec2_Buckling_Check, 45, false)},
    {I(Din01_Base_Shear_Reinf, 48, false), I(Ec2_Base_Shear_Reinf, 48, false)},
    {M(Transfer_Mask, 8, false)},
    {R(Axis_Distance_1, 0, false), R(Axis_Distance_2, 0, false), R(Axis_Distance_3, 0, false), R(Axis_Distance_4, 0, false), R(Transverse_Reinf_Factor, 0, false), R(Eff_Width_Start, 0, false), R(Base_Reinf_1, 0, false), R(Base_Reinf_2, 0, false), R(Base_Reinf_3, 0, false), R(Base_Reinf_4, 0, false), R(Base_Stirrup_Reinf, 42, false), R(Eff_Width_Change, 3, false)},
    {R(Spiral_Diameter, 0, false), R(Spiral_Bar_Diameter, 0, false), R(Spiral_Pitch, 0, false), R(Spiral_Sk, 0, false), R(Din88_Bar_Diameter_1, 0, false), R(Din88_Bar_Diameter_2, 0, false), R(Din88_Bar_Diameter_3, 0, false), R(Din88_Bar_Diameter_4, 0, false), R(Din88_Crack_Width, 0, false), R(Din88_Stress_Range, 0, false)},
    {R(Din01_Density, 0, false), R(Din01_Fatigue_Range, 0, false), R(Din01_Perm_Concrete_Stress, 0, false), R(Din01_Perm_Steel_Stress, 0, false), R(Din01_Crack_Width, 0, false), R(Din01_Bar_Diameter_1, 0, false), R(Din01_Bar_Diameter_2, 0, false), R(Din01_Bar_Diameter_3, 0, false), R(Din01_Bar_Diameter_4, 0, false)},
    {R(Din01_Fck, 2, false), R(Din01_Alpha, 2, false), R(Din01_Eps_C2, 2, false), R(Din01_Eps_C2u, 2, false), R(Din01_N_Exponent, 2, false), R(Din01_Fyk, 2, false), R(Din01_Ftk, 2, false), R(Din01_Eps_Uk, 2, false), R(Din01_Es, 2, false), R(Din01_Shear_Fyk, 2, false), R(Din01_Shear_Ftk, 2, false), R(Din01_Shear_Eps_Uk, 2, false), R(Din01_Shear_Es, 2, false)},
    {R(Din88_Crack_Age_K, 3, false), R(Din01_Kzt, 3, false), R(Din01_Strut_Angle, 4, false), R(Max_Reinf_Ratio, 5, false), R(Din01_Ecm, 6, false), R(Din01_Shear_Reinf_Angle, 12, false)},
    {R(Ec2_Density, 13, false), R(Ec2_Fatigue_Range, 13, false), R(Ec2_Perm_Concrete_Stress, 13, false), R(Ec2_Perm_Steel_Stress, 13, false), R(Ec2_Crack_Width, 13, false), R(Ec2_Bar_Diameter_1, 13, false), R(Ec2_Bar_Diameter_2, 13, false), R(Ec2_Bar_Diameter_3, 13, false), R(Ec2_Bar_Diameter_4, 13, false)},
    {R(Ec2_Fck, 13, false), R(Ec2_Alpha, 13, false), R(Ec2_Eps_C2, 13, false), R(Ec2_Eps_C2u, 13, false), R(Ec2_N_Exponent, 13, false), R(Ec2_Fyk, 13, false), R(Ec2_Ftk, 13, false), R(Ec2_Eps_Uk, 13, false), R(Ec2_Es, 13, false), R(Ec2_Shear_Fyk, 13, false), R(Ec2_Shear_Ftk, 13, false), R(Ec2_Shear_Eps_Uk, 13, false), R(Ec2_Shear_Es, 13, false)},
    {R(Ec2_Kzt, 13, false), R(Ec2_Strut_Angle, 13, false), R(Max_Reinf_Ratio, 13, false), R(Ec2_Ecm, 13, false), R(Ec2_Shear_Reinf_Angle, 13, false)},
    {R(Din01_Kzt0, 14, true), R(Ec2_Kzt0, 14, true), FR(14, true), R(Reserved_Real_1, 14, true), R(Reserved_Real_2, 14, true)},
    {R(Reserved_Real_3, 14, true), R(Reserved_Real_4, 14, true), R(Reserved_Real_5, 14, true), R(Reserved_Real_6, 14, true), R(Reserved_Real_7, 14, true), R(Reserved_Real_8, 14, true), R(Reserved_Real_9, 14, true), R(Reserved_Real_10, 14, true), R(Reserved_Real_11, 14, true), R(Reserved_Real_12, 14, true), R(Reserved_Real_13, 14, true), R(Reserved_Real_14, 14, true)},
    {R(Reserved_Real_15, 14, true), R(Reserved_Real_16, 14, true), R(Max_Reinf_Ratio, 14, true), R(Reserved_Real_17, 14, true), R(Reserved_Real_18, 14, true)},
    {R(Din01_Joint_Width, 17, false), R(Ec2_Joint_Width, 17, false), R(Reserved_Real_19, 17, true), R(Din01_Wall_Fire_Utilisation, 18, false), R(Din01_Wall_Fire_Value_1, 26, false), R(Din01_Wall_Fire_Value_2, 26, false)},
    {R(Din01_Eff_Wall_Thickness, 19, false), R(Ec2_Eff_Wall_Thickness, 19, false), R(Reserved_Real_20, 19, true), R(Din01_Efficiency_Factor, 19, false), R(Ec2_Efficiency_Factor, 19, false), R(Reserved_Real_21, 19, true)},
    {R(Din01_Cover_Compression, 20, false), R(Din01_Creep_Coefficient, 22, false), R(Din01_Shrinkage_Strain, 22, false), R(Ec2_Creep_Coefficient, 22, false), R(Ec2_Shrinkage_Strain, 22, false)},
    {R(Din01_Fatigue_Range_Shear, 23, false), R(Ec2_Fatigue_Range_Shear, 23, false)},
    {R(Din01_Fctm, 24, false), R(Ec2_Fctm, 24, false), R(Reserved_Real_22, 24, true)},
    {R(Din01_Crack_Width_2, 25, false), R(Ec2_Crack_Width_2, 25, false), R(Reserved_Real_23, 25, true)},
    {R(Din01_Initial_Moisture, 29, false), R(Din01_Edge_Zone_Bottom, 29, false), R(Din01_Mean_Concrete_Temp, 29, false), R(Din01_Steel_Temp_Bottom, 29, false)},
    {R(Ec2_Initial_Moisture, 29, false), R(Ec2_Edge_Zone_Bottom, 29, false), R(Ec2_Mean_Concrete_Temp, 29, false), R(Ec2_Steel_Temp_Bottom, 29, false)},
    {R(Din01_Fire_Column_Length, 33, false), R(Ec2_Fire_Effective_Length, 33, false), R(Din01_Moment_Ratio, 35, false), R(Ec2_Moment_Ratio, 35, false)},
    {R(Din01_Critical_Temp, 36, false), R(Ec2_Critical_Temp, 36, false), R(Din01_Fire_Edge_Zone, 38, false), R(Ec2_Fire_Edge_Zone, 38, false)},
    {R(Din01_Edge_Zone_Top, 47, false), R(Ec2_Edge_Zone_Top, 47, false), R(Din01_Steel_Temp_Top, 47, false), R(Ec2_Steel_Temp_Top, 47, false)},
    {R(Din01_Base_Shear_Reinf_Area, 48, false), R(Ec2_Base_Shear_Reinf_Area, 48, false), R(Din01_Base_Shear_Reinf_Value, 48, false), R(Ec2_Base_Shear_Reinf_Value, 48, false)},
    {R(Din01_Density_Rc, 49, false), R(Ec2_Density_Rc, 49, false), R(Ec2_Cover_Compression, 50, false)},
    {R(Din01_Concrete_Stress_Factor, 51, false), R(Din01_Steel_Stress_Factor, 51, false), R(Ec2_Concrete_Stress_Factor, 51, false), R(Ec2_Steel_Stress_Factor, 51, false)},
};
#undef I
#undef M
#undef R
#undef FI
#undef FR

} // namespace

int Set_Beam_Creep_Options(int on) {
    return Beam_Creep_Options_Enabled = on;
}
int Set_Beam_Exposure_Options(int on) {
    return Beam_Exposure_Options_Enabled = on;
}
int Set_Member_General_Section(int on) {
    return member_general_section = on;
}
int Set_Beam_BemeOps_Pages(int pages) {
    return Beam_BemeOps_Pages = pages;
}
int Set_Beam_BemeOps_Level(int level) {
    return Beam_BemeOps_Level = level;
}

// ---- Record ----

void Set_Stab_BemeOps_Defaults(Stab_BemeOps* r) {
    if (!r) return;
    *r = Stab_BemeOps{};
    bool bridge = false;
    Application(&bridge);
    if (bridge) {
        r->Din01_Fatigue_Range = r->Ec2_Fatigue_Range = 125;
        r->Din01_Crack_Width = r->Din01_Crack_Width_2 = 0.2;
        r->Ec2_Crack_Width = r->Ec2_Crack_Width_2 = 0.2;
    }
    r->Din01_Perm_Steel_Stress = r->Din01_Steel_Stress_Factor * r->Din01_Fyk;
    r->Din01_Perm_Concrete_Stress = -r->Din01_Concrete_Stress_Factor * r->Din01_Fck;
    r->Ec2_Perm_Steel_Stress = r->Ec2_Steel_Stress_Factor * r->Ec2_Fyk;
    r->Ec2_Perm_Concrete_Stress = -r->Ec2_Concrete_Stress_Factor * r->Ec2_Fck;
}

void Init_Stab_BemeOps(Stab_BemeOps* r) {
    if (!r) return;
    if (!default_record) {
        default_record = new (std::nothrow) Stab_BemeOps;
        if (!default_record) {
            Set_Stab_BemeOps_Defaults(r);
            return;
        }
        Set_Stab_BemeOps_Defaults(default_record);
    }
    Copy_Stab_BemeOps(default_record, r, 0);
}

Stab_BemeOps* Make_Stab_BemeOps(void) {
    Stab_BemeOps* r = new (std::nothrow) Stab_BemeOps;
    if (r) Init_Stab_BemeOps(r);
    return r;
}

void Free_Stab_BemeOps(Stab_BemeOps* r) {
    delete r;
}

void Copy_Stab_BemeOps(Stab_BemeOps* source, Stab_BemeOps* target, int mode) {
    if (!source || !target || source == target) return;
    if (mode == 0) source->Transfer_Mask = 0;
    const long mask = source->Transfer_Mask;
    if (mask == 0) Set_Stab_BemeOps_Defaults(target);
    target->Transfer_Mask = 0;
    for (const Field_Copy& f : copy_table) {
        if (f.group == 0) continue; // reserved fields and the mask
        if (f.group != -1 && mask != 0 && !(mask & f.group) && !(mask & f.group2)) continue;
        if (f.ip)
            target->*f.ip = source->*f.ip;
        else
            target->*f.rp = source->*f.rp;
    }
}

Stab_BemeOps* Duplicate_Stab_BemeOps(Stab_BemeOps* source, Stab_BemeOps* target) {
    if (!source) {
        Free_Stab_BemeOps(target);
        return nullptr;
    }
    if (!target) target = Make_Stab_BemeOps();
    if (target) Copy_Stab_BemeOps(source, target, 0);
    return target;
}

// ---- Check ----

int Check_Stab_BemeOps(Stab_BemeOps* r, int kind) {
    if (!r) return 0;
    bool bridge = false;
    const int app = Application(&bridge);
    const int list_code = bridge ? 4 : 1;
    const bool level2 = Level_2();
    bool wide = false, joint = false;
    if (level2) {
        if (kind < 0) kind = app == 220 ? 3 : app == 104 ? 1 : kind;
        wide = app == 220 && kind == 3;
        joint = wide || ((app == 220 || app == 104) && (kind == 1 || kind == 2));
    }
    const auto limit_shear_steel = [&] {
        const int same = Get_Shear_Steel_Same_Index(list_code, 0);
        if (r->Din01_Shear_Steel_Grade > same) r->Din01_Shear_Steel_Grade = 2;
        if (r->Ec2_Shear_Steel_Grade > same) r->Ec2_Shear_Steel_Grade = 2;
    };
    if (!level2) {
        r->Din01_Creep_Shrinkage = r->Ec2_Creep_Shrinkage = 0;
        r->Din01_Joint = r->Ec2_Joint = 0;
        limit_shear_steel();
        r->Din88_Load_Crack_Rules = r->Din01_Load_Crack = r->Ec2_Load_Crack = 1;
        r->Din01_No_Min_Reinf = r->Ec2_No_Min_Reinf = 0;
    } else {
        if (bridge) r->Din88_Load_Crack_Rules = r->Din01_Load_Crack = r->Ec2_Load_Crack = 1;
        if (!joint) r->Din01_Joint = r->Ec2_Joint = 0;
        if (!wide) limit_shear_steel();
        if (r->Din01_Cover_Compression < 0.001) r->Din01_Cover_Compression = 3.0;
        if (r->Ec2_Cover_Compression < 0.001) r->Ec2_Cover_Compression = 3.0;
    }
    if (r->Din01_Alpha < 0.001) r->Din01_Alpha = 0.85;
    if (r->Din01_N_Exponent < 1) r->Din01_N_Exponent = 1;
    if (r->Ec2_N_Exponent < 1) r->Ec2_N_Exponent = 1;
    if (app != 220) r->Din01_Shear_Reinf_Angle = r->Ec2_Shear_Reinf_Angle = 90;
    if (app == 104) {
        if (r->Din01_Min_Reinf > 0) r->Din01_Min_Reinf = 2;
        if (r->Ec2_Min_Reinf > 0) r->Ec2_Min_Reinf = 2;
    }
    // The fire design switches stay as the member sheet set them: they are the member's fire
    // request, with which the member takes part in the fire verifications or is left out.
    r->Din01_Min_Tensile_Strength = r->Ec2_Min_Tensile_Strength = 0;
    r->Din01_Density_Rc = r->Ec2_Density_Rc = 2300;
    if (!level2) r->Din01_Short_Term_Load = r->Ec2_Short_Term_Load = 0;
    r->Din01_Buckling_Check = r->Ec2_Buckling_Check = 0;
    r->Din01_Crack_Width_2 = r->Din01_Crack_Width;
    r->Ec2_Crack_Width_2 = r->Ec2_Crack_Width;
    r->Din01_No_Min_Reinf = r->Ec2_No_Min_Reinf = 0;
    r->Din01_Fire_Option = r->Ec2_Fire_Option = 0;
    r->Din01_Fire_Option_2 = r->Ec2_Fire_Option_2 = 0;
    if (r->Din01_Load_Crack && r->Din01_First_Crack < 3 && r->Din01_Kzt0 < r->Din01_Kzt)
        r->Din01_Kzt0 = r->Din01_Kzt;
    if (r->Ec2_Load_Crack && r->Ec2_First_Crack < 3 && r->Ec2_Kzt0 < r->Ec2_Kzt)
        r->Ec2_Kzt0 = r->Ec2_Kzt;
    // The concrete class of the member's material.
    double density = 0;
    int material = Get_Beam_Material_Number(r, &density);
    if (material >= 0) {
        if (bridge) {
            const int free_index = Get_Concrete_Free_Index(list_code);
            if (material > free_index) material = free_index;
            if (r->Din01_Concrete_Grade > free_index) r->Din01_Concrete_Grade = free_index;
        }
        double working = density;
        const auto from_material = [&](int family, int& grade, double& dens, int by_factor,
                                       double& perm, double& factor, double fck) {
            const int index = Map_Concrete_Grade_Index_For_List(material, list_code);
            int state = -1;
            double e = 0, nu = 0, alpha = 0;
            Get_Concrete_Grade_Data_For_Norm(family, index, working, &state, &e, &nu, &alpha);
            if (state == 0)
                working = 2500;
            else if (state == 1)
                working = working > 2000 ? 2000 : working < 800 ? 800 : working;
            grade = index;
            if (state == 1) dens = working;
            // The permissible concrete stress follows the class strength (negative; a user
            // class: the entered f_ck); a class without strength keeps the old factor.
            const double strength = Get_Concrete_Strength(index, fck, list_code);
            if (by_factor == 1)
                perm = factor * strength;
            else if (std::fabs(strength) >= 1e-6)
                factor = perm / strength;
        };
        if (r->Din01_Grade_From_Material)
            from_material(1, r->Din01_Concrete_Grade, r->Din01_Density, r->Din01_Stress_By_Factor,
                          r->Din01_Perm_Concrete_Stress, r->Din01_Concrete_Stress_Factor,
                          r->Din01_Fck);
        if (r->Ec2_Grade_From_Material)
            from_material(4, r->Ec2_Concrete_Grade, r->Ec2_Density, r->Ec2_Stress_By_Factor,
                          r->Ec2_Perm_Concrete_Stress, r->Ec2_Concrete_Stress_Factor,
                          r->Ec2_Fck);
    }
    // The material constants of both norm blocks from their grades.
    Take_Norm_Material_Values(r, bridge, list_code);
    return 0;
}

void Reset_Stab_BemeOps_Run(void) {
    delete default_record;
    default_record = nullptr;
    width_question = -1;
}

// ---- Model-file block ----

void Write_Stab_BemeOps(Stab_BemeOps* r, int line_number, FILE* file) {
    if (!r || !file) return;
    Check_Stab_BemeOps(r, -1);
    std::fprintf(file, "%d %d\n", line_number, Stab_BemeOps_Version);
    for (const std::vector<Block_Value>& line : block_lines) {
        const char* gap = "";
        for (const Block_Value& v : line) {
            switch (v.type) {
            case 'i': std::fprintf(file, "%s%d", gap, r->*v.ip); break;
            case 'm': std::fprintf(file, "%s%ld", gap, long(r->*v.ip)); break;
            case 'r': std::fprintf(file, "%s%lf", gap, r->*v.rp); break;
            case 'I': std::fprintf(file, "%s0", gap); break;
            default: std::fprintf(file, "%s%lf", gap, 0.0); break;
            }
            gap = " ";
        }
        std::fputc('\n', file);
    }
}

namespace {

// One value of the block into the record (fill values and skipped words are read and
// dropped); false on a short read or a mask outside the 32-bit range.
bool Read_Block_Value(FILE* file, Stab_BemeOps* r, const Block_Value& v, bool skip) {
    if (skip) {
        char word[64];
        return std::fscanf(file, "%63s", word) == 1;
    }
    switch (v.type) {
    case 'i': return std::fscanf(file, "%d", &(r->*v.ip)) == 1;
    case 'm': {
        long long mask = 0;
        if (std::fscanf(file, "%lld", &mask) != 1 || mask < INT32_MIN || mask > INT32_MAX)
            return false;
        r->*v.ip = int(mask);
        return true;
    }
    case 'r': return std::fscanf(file, "%lf", &(r->*v.rp)) == 1;
    case 'I': {
        int fill = 0;
        return std::fscanf(file, "%d", &fill) == 1;
    }
    default: {
        double fill = 0;
        return std::fscanf(file, "%lf", &fill) == 1;
    }
    }
}

// The effective-width question of old folded-plate blocks, once per run.
bool Keep_Old_Width(void) {
    if (width_question < 0) {
        Init_Message();
        Fill_Message("Werden Stabtr\x84ger als Unter-/\x9A" "berzug angeordnet, erfolgt die "
                     "Bemessung als Plattenbalken.");
        Fill_Message("Die Breite der Platte ist im DIN-Eigenschaftsblatt als wirksame "
                     "Plattenbreite beff einzugeben.");
        Fill_Message("Bei Eingabe von beff = 0 wurde bisher mit einer Plattenbreite von 100 cm "
                     "gerechnet.");
        Fill_Message("Nun wird bei beff = 0 die Stegbreite verwendet (Bemessung als Rechteck).");
        Fill_Message("-------------------------------------------------------");
        Fill_Message("Soll f\x81r alle betroffenen Unter-/\x9A" "berz\x81ge der Wert von beff = "
                     "100 cm beibehalten werden?");
        width_question = Answer_is_Yes(1) ? 1 : 0;
    }
    return width_question == 1;
}

} // namespace

Stab_BemeOps* Read_Stab_BemeOps(int* line_number, FILE* file) {
    if (!file) return nullptr;
    Stab_BemeOps* r = Make_Stab_BemeOps();
    if (!r) return nullptr;
    int number = 0, version = 0;
    if (std::fscanf(file, "%d%d", &number, &version) != 2 || version > Stab_BemeOps_Version) {
        Free_Stab_BemeOps(r);
        return nullptr;
    }
    if (line_number) *line_number = number;
    if (version < 0) {
        Check_Stab_BemeOps(r, -1);
        return r;
    }
    for (size_t l = 0; l < block_lines.size(); ++l) {
        for (const Block_Value& v : block_lines[l])
            if (v.from <= version && !Read_Block_Value(file, r, v, version == 52 && v.skip_52)) {
                Free_Stab_BemeOps(r);
                return nullptr;
            }
        if (l == 1) { // after the first 28 integers
            r->Din01_Crack_Reserved = -1;
            if (r->Reinforcement_Layout > 3) r->Reinforcement_Layout = 0;
        }
    }
    if (version < 54) r->Din01_Strut_Angle_Simplified = r->Ec2_Strut_Angle_Simplified = 0;
    if (version <= 52) {
        r->Reserved_Int_1 = r->Reserved_Int_2 = r->Reserved_Int_3 = r->Reserved_Int_4 = 0;
        r->Reserved_Int_5 = r->Reserved_Int_6 = r->Reserved_Int_7 = r->Reserved_Int_8 = 0;
        r->Reserved_Int_9 = r->Reserved_Int_10 = 0;
        double* reals[] = {&r->Reserved_Real_1,  &r->Reserved_Real_2,  &r->Reserved_Real_3,
                           &r->Reserved_Real_4,  &r->Reserved_Real_5,  &r->Reserved_Real_6,
                           &r->Reserved_Real_7,  &r->Reserved_Real_8,  &r->Reserved_Real_9,
                           &r->Reserved_Real_10, &r->Reserved_Real_11, &r->Reserved_Real_12,
                           &r->Reserved_Real_13, &r->Reserved_Real_14, &r->Reserved_Real_15,
                           &r->Reserved_Real_16, &r->Reserved_Real_17, &r->Reserved_Real_18,
                           &r->Reserved_Real_19, &r->Reserved_Real_20, &r->Reserved_Real_21,
                           &r->Reserved_Real_22, &r->Reserved_Real_23};
        for (double* d : reals) *d = 0;
    }
    if (version < 56) r->Din01_Joint_Tension = r->Ec2_Joint_Tension = 1;
    if (version < 57) r->Base_Stirrup_Reinf = 0;
    if (version < 58 && Application() == 105) {
        double start = r->Eff_Width_Start, end = r->Eff_Width_Start + r->Eff_Width_Change;
        if ((start < 0.1 || end < 0.1) && Keep_Old_Width()) {
            if (start < 0.1) start = 100;
            if (end < 0.1) end = 100;
            r->Eff_Width_Start = start;
            r->Eff_Width_Change = end - start;
        }
    }
    Check_Stab_BemeOps(r, -1);
    return r;
}

// ---- Design-module record ----

void Write_Stab_BemeOps_Record(FILE* file, Stab_BemeOps* r, int kind, double width_start,
                               double width_end, int reversed) {
    if (!file || !r) return;
    const int app = Application();
    Check_Stab_BemeOps(r, kind);
    double start = r->Eff_Width_Start, end = r->Eff_Width_Start + r->Eff_Width_Change;
    if (app != 105 || start < 0.1 || end < 0.1) {
        if (app != 105 || start < 0.1) start = width_start;
        if (app != 105 || end < 0.1) end = width_end;
        r->Eff_Width_Start = start;
        r->Eff_Width_Change = end - start;
    }
    const double written_start = reversed ? r->Eff_Width_Start + r->Eff_Width_Change
                                          : r->Eff_Width_Start;
    const double written_change = reversed ? -r->Eff_Width_Change : r->Eff_Width_Change;
    const int din01_crack = r->Din01_First_Crack + (r->Din01_Restraint_Outside ? 10 : 0);
    const int ec2_crack = r->Ec2_First_Crack + (r->Ec2_Restraint_Outside ? 10 : 0);
    const bool level2 = Level_2();
    // The member's fire request and settings, both code families, travel in the places of the
    // record's reserved reals, which every reader of the record reads: DIN 1045-1 in the places of
    // reserved reals 1 to 11, EC 2 in those of 12 to 22, each as switch, duration, aggregate,
    // zones, steel, exposed sides, conductivity, resistance class, moisture, column length in
    // fire and critical temperature.
    double carried[22];
    const auto fire = [&carried](int at, int design, int duration, int aggregate, int zones, int steel, int sides,
                           int conductivity, int resistance, double moisture, double length, double critical) {
        const double values[11] = {double(design), double(duration), double(aggregate),   double(zones),
                                   double(steel),  double(sides),    double(conductivity), double(resistance),
                                   moisture,       length,           critical};
        std::copy(values, values + 11, carried + at);
    };
    fire(0, r->Din01_Fire_Design, r->Din01_Fire_Duration, r->Din01_Aggregate, r->Din01_Zone_Count,
         r->Din01_Steel_Production, r->Din01_Fire_Sides, r->Din01_Thermal_Conductivity, r->Din01_Fire_Resistance,
         r->Din01_Initial_Moisture, r->Din01_Fire_Column_Length, r->Din01_Critical_Temp);
    fire(11, r->Ec2_Fire_Design, r->Ec2_Fire_Duration, r->Ec2_Aggregate, r->Ec2_Zone_Count, r->Ec2_Steel_Production,
         r->Ec2_Fire_Sides, r->Ec2_Thermal_Conductivity, r->Ec2_Fire_Resistance, r->Ec2_Initial_Moisture,
         r->Ec2_Fire_Effective_Length, r->Ec2_Critical_Temp);
    FILE* f = file;
    std::fputs(level2 ? "   70 116\n" : "   34 49\n", f);
    std::fprintf(f, "      %d %d %d %d", r->Design_Member, r->Reinforcement_Layout,
                 r->Transverse_Reinforcement, r->Din88_Concrete_Grade);
    std::fprintf(f, "      %d %d %d %d", r->Din88_Steel_Grade, r->Din88_Shear_Steel_Grade,
                 r->Din88_Shear_Design, r->Din88_Staggered_Reinf);
    std::fprintf(f, "      %d %d %d %d %d", r->Din88_Full_Shear_Cover, r->Din88_Shear_K,
                 r->Din88_Precast, r->Din88_Min_Reinf_Member, r->Din88_Slab_Strip);
    std::fprintf(f, "      %d %d %d %d %d", r->Din88_Crack_Check, r->Din88_Fatigue_Check,
                 r->Din88_Crack_Environment, r->Din88_Poor_Bond, r->Din01_Concrete_Grade);
    std::fprintf(f, "      %d %d %d %d %d", r->Din01_Steel_Grade, r->Din01_Shear_Steel_Grade,
                 r->Din01_Shear_Design, r->Din01_Min_Reinf, r->Din01_Shear_Without_Min);
    std::fprintf(f, "      %d %d %d %d %d", r->Din01_Crack_Check, r->Din01_Fatigue_Check,
                 r->Din01_Stress_Check, r->Din01_Crack_Reserved, r->Din01_Poor_Bond);
    std::fprintf(f, "      %d %d %d %d\n", r->Din88_First_Crack, din01_crack, r->Din01_Fatigue_T0,
                 r->Din01_Avoid_Shear_Reinf);
    std::fprintf(f, "      %d %d\n", r->Din01_Joint, r->Din01_Joint_Surface);
    if (level2) {
        std::fprintf(f, "      %d %d %d %d", r->Din88_Load_Crack_Rules, r->Din01_Load_Crack,
                     r->Din01_Utilisation_Check, r->Ec2_Concrete_Grade);
        std::fprintf(f, "      %d %d %d %d %d", r->Ec2_Steel_Grade, r->Ec2_Shear_Steel_Grade,
                     r->Ec2_Shear_Design, r->Ec2_Min_Reinf, r->Ec2_Shear_Without_Min);
        std::fprintf(f, "      %d %d %d %d", r->Ec2_Crack_Check, r->Ec2_Fatigue_Check,
                     r->Ec2_Stress_Check, r->Ec2_Poor_Bond);
        std::fprintf(f, "      %d %d %d %d %d\n", ec2_crack, r->Ec2_Fatigue_T0,
                     r->Ec2_Avoid_Shear_Reinf, r->Ec2_Joint, r->Ec2_Joint_Surface);
        std::fprintf(f, "      %d %d %d %d", r->Din01_Strut_Angle_Simplified,
                     r->Ec2_Strut_Angle_Simplified, r->Din01_Joint_Tension, r->Ec2_Joint_Tension);
        std::fprintf(f, "      %d %d %d %d\n", r->Din01_Short_Term_Load, r->Ec2_Short_Term_Load,
                     r->Reserved_Int_1, r->Reserved_Int_2);
        std::fprintf(f, "      %d %d %d %d", r->Reserved_Int_3, r->Reserved_Int_4,
                     r->Reserved_Int_5, r->Reserved_Int_6);
        std::fprintf(f, "      %d %d %d %d", r->Ec2_Load_Crack, r->Reserved_Int_7,
                     r->Din01_Creep_Shrinkage, r->Ec2_Creep_Shrinkage);
        std::fprintf(f, "      %d %d\n", r->Din01_Slow_Hardening, r->Ec2_Slow_Hardening);
    }
    std::fprintf(f, "      %f %f %f %f %f %f %f\n", r->Axis_Distance_1, r->Axis_Distance_2,
                 r->Axis_Distance_3, r->Axis_Distance_4, r->Transverse_Reinf_Factor,
                 written_start, r->Base_Reinf_1);
    std::fprintf(f, "      %f %f %f %f %f %f %f\n", r->Base_Reinf_2, r->Base_Reinf_3,
                 r->Base_Reinf_4, r->Spiral_Diameter, r->Spiral_Bar_Diameter, r->Spiral_Pitch,
                 r->Spiral_Sk);
    std::fprintf(f, "      %f %f %f %f %f %f\n", r->Din88_Bar_Diameter_1, r->Din88_Bar_Diameter_2,
                 r->Din88_Bar_Diameter_3, r->Din88_Bar_Diameter_4, r->Din88_Crack_Width,
                 r->Din88_Stress_Range);
    std::fprintf(f, "      %f %f %f %f %f\n", r->Din01_Density, r->Din01_Fatigue_Range,
                 r->Din01_Perm_Concrete_Stress, r->Din01_Perm_Steel_Stress, r->Din01_Crack_Width);
    std::fprintf(f, "      %f %f %f %f\n", r->Din01_Bar_Diameter_1, r->Din01_Bar_Diameter_2,
                 r->Din01_Bar_Diameter_3, r->Din01_Bar_Diameter_4);
    std::fprintf(f, "      %f %f %f %f %f", r->Din01_Fck, r->Din01_Alpha, r->Din01_Eps_C2,
                 r->Din01_Eps_C2u, r->Din01_N_Exponent);
    std::fprintf(f, "      %f %f %f %f", r->Din01_Fyk, r->Din01_Ftk, r->Din01_Eps_Uk, r->Din01_Es);
    std::fprintf(f, "      %f %f %f %f\n", r->Din01_Shear_Fyk, r->Din01_Shear_Ftk,
                 r->Din01_Shear_Eps_Uk, r->Din01_Shear_Es);
    std::fprintf(f, "      %f %f %f %f %f %f\n", r->Din88_Crack_Age_K, r->Din01_Kzt, written_change,
                 r->Din01_Strut_Angle, r->Max_Reinf_Ratio, r->Din01_Ecm);
    std::fprintf(f, "      %f\n", r->Din01_Shear_Reinf_Angle);
    if (!level2) return;
    std::fprintf(f, "      %f %f %f %f %f\n", r->Ec2_Density, r->Ec2_Fatigue_Range,
                 r->Ec2_Perm_Concrete_Stress, r->Ec2_Perm_Steel_Stress, r->Ec2_Crack_Width);
    std::fprintf(f, "      %f %f %f %f\n", r->Ec2_Bar_Diameter_1, r->Ec2_Bar_Diameter_2,
                 r->Ec2_Bar_Diameter_3, r->Ec2_Bar_Diameter_4);
    std::fprintf(f, "      %f %f %f %f %f", r->Ec2_Fck, r->Ec2_Alpha, r->Ec2_Eps_C2, r->Ec2_Eps_C2u,
                 r->Ec2_N_Exponent);
    std::fprintf(f, "      %f %f %f %f", r->Ec2_Fyk, r->Ec2_Ftk, r->Ec2_Eps_Uk, r->Ec2_Es);
    std::fprintf(f, "      %f %f %f %f\n", r->Ec2_Shear_Fyk, r->Ec2_Shear_Ftk, r->Ec2_Shear_Eps_Uk,
                 r->Ec2_Shear_Es);
    std::fprintf(f, "      %f %f %f %f %f\n", r->Ec2_Kzt, r->Ec2_Strut_Angle, r->Ec2_Ecm,
                 r->Ec2_Shear_Reinf_Angle, r->Din01_Kzt0);
    std::fprintf(f, "      %f %f %f %f\n", r->Ec2_Kzt0, r->Base_Stirrup_Reinf, carried[0], carried[1]);
    std::fprintf(f, "      %f %f %f %f", carried[2], carried[3], carried[4], carried[5]);
    std::fprintf(f, "      %f %f %f %f", carried[6], carried[7], carried[8], carried[9]);
    std::fprintf(f, "      %f %f %f %f\n", carried[10], carried[11], carried[12], carried[13]);
    std::fprintf(f, "      %f %f %f %f\n", carried[14], carried[15], carried[16], carried[17]);
    std::fprintf(f, "      %f %f %f %f\n", r->Din01_Joint_Width, r->Ec2_Joint_Width, carried[18], r->Ec2_Cover_Compression);
    std::fprintf(f, "      %f %f %f %f %f\n", r->Din01_Eff_Wall_Thickness, r->Ec2_Eff_Wall_Thickness, carried[19],
                 r->Din01_Efficiency_Factor, r->Ec2_Efficiency_Factor);
    std::fprintf(f, "      %f %f %f %f\n", carried[20], r->Din01_Cover_Compression,
                 r->Din01_Fatigue_Range_Shear, r->Ec2_Fatigue_Range_Shear);
    std::fprintf(f, "      %f %f %f %f\n", r->Din01_Creep_Coefficient, r->Din01_Shrinkage_Strain,
                 r->Ec2_Creep_Coefficient, r->Ec2_Shrinkage_Strain);
    std::fprintf(f, "      %f %f %f\n", r->Din01_Fctm, r->Ec2_Fctm, carried[21]);
}

// ---- Page transfers ----

Stab_BemeOps* Stab_BemeOps_Working_Copy(void) {
    return &Stab_BemeOps_Sheet_Copy()->values;
}

namespace {

const Field_Copy* Field_Named(const std::string& name) {
    for (const Field_Copy& f : copy_table)
        if (name == f.name) return &f;
    return nullptr;
}

// The twin of a field on the other norm page ("Din01_" <-> "Ec2_"); none without one.
const Field_Copy* Twin_Of(const Field_Copy& f, int to) {
    std::string n = f.name;
    if (n == "Din01_Fire_Column_Length") return to == 4 ? Field_Named("Ec2_Fire_Effective_Length") : &f;
    if (n == "Ec2_Fire_Effective_Length") return to == 1 ? Field_Named("Din01_Fire_Column_Length") : &f;
    const std::string din = "Din01_", ec2 = "Ec2_";
    if (n.rfind(din, 0) == 0) return Field_Named((to == 4 ? ec2 : din) + n.substr(din.size()));
    if (n.rfind(ec2, 0) == 0) return Field_Named((to == 4 ? ec2 : din) + n.substr(ec2.size()));
    return nullptr;
}

bool Is_Page_Field(const Field_Copy& f, int page) {
    const std::string n = f.name;
    return n.rfind(page == 4 ? "Ec2_" : "Din01_", 0) == 0;
}

void Assign(Stab_BemeOps* to, const Field_Copy& t, const Stab_BemeOps* from, const Field_Copy& s) {
    if (t.ip && s.ip) to->*t.ip = from->*s.ip;
    if (t.rp && s.rp) to->*t.rp = from->*s.rp;
}

// The material values of a norm page (the reduction coefficient alpha is not among them).
const char* const material_names[] = {
    "Concrete_Grade", "Steel_Grade", "Shear_Steel_Grade", "Grade_From_Material", "Density",
    "Fck",            "Eps_C2",      "Eps_C2u",           "N_Exponent",          "Ecm",
    "Fctm",           "Fyk",         "Ftk",               "Eps_Uk",              "Es"};
const char* const shear_values[][2] = {
    {"Shear_Fyk", "Fyk"}, {"Shear_Ftk", "Ftk"}, {"Shear_Eps_Uk", "Eps_Uk"}, {"Shear_Es", "Es"}};

std::string Page_Prefix(int page) {
    return page == 4 ? "Ec2_" : "Din01_";
}

} // namespace

int Transfer_Material_Stab_BemeOps(int from, int to) {
    if (from == to) return 1;
    if ((from != 1 && from != 4) || (to != 1 && to != 4)) return 0;
    Stab_BemeOps* w = &Stab_BemeOps_Sheet_Copy()->values;
    for (const char* m : material_names) {
        const Field_Copy* s = Field_Named(Page_Prefix(from) + m);
        const Field_Copy* t = Field_Named(Page_Prefix(to) + m);
        if (s && t) Assign(w, *t, w, *s);
    }
    for (const auto& sv : shear_values) {
        const Field_Copy* s = Field_Named(Page_Prefix(to) + sv[1]);
        const Field_Copy* t = Field_Named(Page_Prefix(to) + sv[0]);
        if (s && t) Assign(w, *t, w, *s);
    }
    return 1;
}

int Transfer_Params_Stab_BemeOps(int from, int to, int kind) {
    if (from == to) return 1;
    if (from == 0 || to == 0) return 0;
    if ((from != 1 && from != 4) || (to != 1 && to != 4)) return 0;
    Stab_BemeOps* temp = new (std::nothrow) Stab_BemeOps(Stab_BemeOps_Sheet_Copy()->values);
    if (!temp) return 0;
    Stab_BemeOps* w = &Stab_BemeOps_Sheet_Copy()->values;
    const auto is_material = [](const std::string& name) {
        const size_t cut = name.find('_');
        const std::string rest = name.substr(cut + 1);
        for (const char* m : material_names)
            if (rest == m) return true;
        for (const auto& sv : shear_values)
            if (rest == sv[0]) return true;
        return rest == "Alpha";
    };
    for (const Field_Copy& f : copy_table) {
        if (!Is_Page_Field(f, from) || is_material(f.name)) continue;
        const Field_Copy* t = Twin_Of(f, to);
        if (t && t != &f) Assign(w, *t, temp, f);
    }
    const std::string p = Page_Prefix(to);
    const auto set_real = [&](const char* n, double v) {
        if (const Field_Copy* f = Field_Named(p + n); f && f->rp) w->*f->rp = v;
    };
    const auto set_int = [&](const char* n, int v) {
        if (const Field_Copy* f = Field_Named(p + n); f && f->ip) w->*f->ip = v;
    };
    set_real("Shear_Reinf_Angle", 90);
    if (kind != 4 && kind != 5) set_real("Efficiency_Factor", 1);
    set_int("Joint", 0);
    set_int("Avoid_Shear_Reinf", 0);
    const Field_Copy* min = Field_Named(Page_Prefix(from) + "Min_Reinf");
    set_int("Min_Reinf", min && temp->*min->ip > 0 ? 1 : 0);
    delete temp;
    return 1;
}

// ---- Effective slab width ----

int Check_Effective_Width(int line_number, const Stab_BemeOps* r,
                          const Slab_Section_Summary& s, int view_area, int* y) {
    if (!r) return 0;
    const int app = CurOb_Application_Number();
    double b_eff[2] = {s.b_eff[0], s.b_eff[1]};
    if (app == 105 || app == 115)
        b_eff[0] = r->Eff_Width_Start, b_eff[1] = r->Eff_Width_Start + r->Eff_Width_Change;
    const auto narrow = [&](int k) { return b_eff[k] > 0.01 && b_eff[k] < s.b_w[k] - 0.001; };
    const auto wide = [&](int k) { return s.b_w[k] + 3 * s.h_f[k] + 0.001 < b_eff[k]; };
    const auto show = [&](const char* format, int font) {
        char text[128];
        std::snprintf(text, sizeof text, format, line_number);
        const int at = y ? *y : 0;
        Add_Text_to_View_Area(view_area, 10, at, text, font, Nearest_RGB_Color(0, 0, 0), 0);
        if (y) *y += 15;
    };
    int errors = 0;
    if (narrow(0) || narrow(1)) {
        show("Linie %d: (Stab) effektive Plattenbreite < Stegbreite", 0x1000 | 0x10000);
        errors = 1;
    }
    if (wide(0) || wide(1)) show("Linie %d: (Stab) eff. Plattenbreite > Stegbreite+3*Plattendicke", 0x1002);
    return errors;
}
