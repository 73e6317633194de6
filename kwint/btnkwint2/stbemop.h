// The design options of one member (a beam line of walls, plates and folded plates, a concrete
// section of the plane frame): the record with its field table (type, default, copy groups),
// the defaults, creation and release, whole and group copy, the consistency check, the two
// page transfers of the member sheet, the model-file block (BEAM_BEM) and the record of the
// design-module input.
// State: the default record (built once per run), the answer of the effective-width question
// of old folded-plate blocks (once per run), the settings of the member options.
// Called by the lines (creation, copy, the LINES section, the exchange file), the data-state
// check and the sheets.
#pragma once

#include <cstdint>
#include <cstdio>

// The fields in record order: X(type, name, default, copy group, second copy group). A copy
// group -1 travels with every copy, 0 with none (reserved fields and the transfer mask). The
// shear-steel grades and their values belong to the shear groups, as the sheet gives them back.
#define STAB_BEMEOPS_FIELDS \
    X(int, Member_Kind, -1, -1, 0) \
    X(int, Design_Member, 1, 0x4, 0) \
    X(int, Reinforcement_Layout, 1, 0x4, 0) \
    X(int, Transverse_Reinforcement, 0, 0x4, 0) \
    X(int, Din88_Concrete_Grade, 1, 0x40, 0) \
    X(int, Din88_Steel_Grade, 2, 0x40, 0) \
    X(int, Din88_Shear_Steel_Grade, 2, 0x40, 0) \
    X(int, Din88_Shear_Design, 1, 0x80, 0) \
    X(int, Din88_Staggered_Reinf, 1, 0x80, 0) \
    X(int, Din88_Full_Shear_Cover, 0, 0x80, 0) \
    X(int, Din88_Shear_K, 1, 0x80, 0) \
    X(int, Din88_Slab_Strip, 0, 0x80, 0) \
    X(int, Din88_Precast, 0, 0x80, 0) \
    X(int, Din88_Min_Reinf_Member, 1, 0x40, 0) \
    X(int, Din88_Crack_Check, 1, 0x100, 0) \
    X(int, Din88_Fatigue_Check, 1, 0x200, 0) \
    X(int, Din88_Crack_Environment, 1, 0x100, 0) \
    X(int, Din88_Poor_Bond, 0, 0x100, 0) \
    X(int, Din88_First_Crack, 2, 0x100, 0) \
    X(int, Din88_Crack_Method, 1, 0x100, 0) \
    X(int, Din88_Load_Crack_Rules, 1, 0x100, 0) \
    X(int, Din01_Concrete_Grade, 8, 0x800, 0) \
    X(int, Din01_Steel_Grade, 2, 0x800, 0) \
    X(int, Din01_Shear_Steel_Grade, 2, 0x1000, 0) \
    X(int, Din01_Shear_Design, 1, 0x1000, 0) \
    X(int, Din01_Min_Reinf, 1, 0x800, 0) \
    X(int, Din01_Creep_Shrinkage, 0, 0x800, 0) \
    X(int, Din01_Shear_Without_Min, 0, 0x1000, 0) \
    X(int, Din01_Avoid_Shear_Reinf, 0, 0x1000, 0) \
    X(int, Din01_Grade_From_Material, 1, 0x800, 0) \
    X(int, Din01_Joint, 0, 0x1000, 0) \
    X(int, Din01_Joint_Surface, 2, 0x1000, 0) \
    X(int, Din01_Utilisation_Check, 0, 0x800, 0) \
    X(int, Din01_No_Min_Reinf, 0, 0x800, 0) \
    X(int, Din01_Buckling_Check, 1, 0x800, 0) \
    X(int, Din01_Fire_Option, 0, 0x400000, 0) \
    X(int, Din01_Crack_Check, 1, 0x4000, 0) \
    X(int, Din01_Fatigue_Check, 1, 0x2000, 0) \
    X(int, Din01_Stress_Check, 1, 0x8000, 0) \
    X(int, Din01_Deflection_Check, 0, 0x1000000, 0) \
    X(int, Din01_Fatigue_T0, 28, 0x2000, 0) \
    X(int, Din01_Poor_Bond, 0, 0x4000, 0) \
    X(int, Din01_First_Crack, 1, 0x4000, 0) \
    X(int, Din01_Restraint_Outside, 0, 0x4000, 0) \
    X(int, Din01_Stress_By_Factor, 1, 0x8000, 0) \
    X(int, Din01_Load_Crack, 1, 0x4000, 0) \
    X(int, Din01_Crack_Reserved, -1, 0x4000, 0) \
    X(int, Din01_Slow_Hardening, 0, 0x4000, 0) \
    X(int, Ec2_Concrete_Grade, 8, 0x20000, 0) \
    X(int, Ec2_Steel_Grade, 2, 0x20000, 0) \
    X(int, Ec2_Shear_Steel_Grade, 2, 0x40000, 0) \
    X(int, Ec2_Shear_Design, 1, 0x40000, 0) \
    X(int, Ec2_Min_Reinf, 1, 0x20000, 0) \
    X(int, Ec2_Creep_Shrinkage, 0, 0x20000, 0) \
    X(int, Ec2_Shear_Without_Min, 0, 0x40000, 0) \
    X(int, Ec2_Avoid_Shear_Reinf, 0, 0x40000, 0) \
    X(int, Ec2_Grade_From_Material, 1, 0x20000, 0) \
    X(int, Ec2_Joint, 0, 0x40000, 0) \
    X(int, Ec2_Joint_Surface, 2, 0x40000, 0) \
    X(int, Ec2_Utilisation_Check, 0, 0x20000, 0) \
    X(int, Ec2_Crack_Check, 1, 0x100000, 0) \
    X(int, Ec2_Fatigue_Check, 1, 0x80000, 0) \
    X(int, Ec2_Stress_Check, 1, 0x200000, 0) \
    X(int, Ec2_Deflection_Check, 0, 0x2000000, 0) \
    X(int, Ec2_Poor_Bond, 0, 0x100000, 0) \
    X(int, Ec2_Fatigue_T0, 28, 0x80000, 0) \
    X(int, Ec2_First_Crack, 1, 0x100000, 0) \
    X(int, Ec2_Restraint_Outside, 0, 0x100000, 0) \
    X(int, Ec2_Stress_By_Factor, 1, 0x200000, 0) \
    X(int, Ec2_Load_Crack, 1, 0x100000, 0) \
    X(int, Ec2_No_Min_Reinf, 0, 0x20000, 0) \
    X(int, Ec2_Slow_Hardening, 0, 0x100000, 0) \
    X(int, Ec2_Buckling_Check, 1, 0x20000, 0) \
    X(int, Ec2_Fire_Option, 0, 0x800000, 0) \
    X(int, Din01_Strut_Angle_Simplified, 0, 0x1000, 0) \
    X(int, Ec2_Strut_Angle_Simplified, 0, 0x40000, 0) \
    X(int, Din01_Joint_Tension, 0, 0x1000, 0x4000) \
    X(int, Ec2_Joint_Tension, 0, 0x40000, 0x100000) \
    X(int, Din01_Short_Term_Load, 0, 0x4000, 0) \
    X(int, Ec2_Short_Term_Load, 0, 0x100000, 0) \
    X(int, Reserved_Int_1, 0, 0, 0) \
    X(int, Reserved_Int_2, 0, 0, 0) \
    X(int, Reserved_Int_3, 0, 0, 0) \
    X(int, Reserved_Int_4, 0, 0, 0) \
    X(int, Reserved_Int_5, 0, 0, 0) \
    X(int, Reserved_Int_6, 0, 0, 0) \
    X(int, Reserved_Int_7, 0, 0, 0) \
    X(int, Reserved_Int_8, 0, 0, 0) \
    X(int, Reserved_Int_9, 0, 0, 0) \
    X(int, Reserved_Int_10, 0, 0, 0) \
    X(int, Transfer_Mask, 0, 0, 0) \
    X(double, Axis_Distance_1, 5, 0x8, 0) \
    X(double, Axis_Distance_2, 5, 0x8, 0) \
    X(double, Axis_Distance_3, 5, 0x8, 0) \
    X(double, Axis_Distance_4, 5, 0x8, 0) \
    X(double, Transverse_Reinf_Factor, 0.2, 0x4, 0) \
    X(double, Eff_Width_Start, 0, 0x4, 0) \
    X(double, Eff_Width_Change, 0, 0x4, 0) \
    X(double, Base_Reinf_1, 0, 0x10, 0) \
    X(double, Base_Reinf_2, 0, 0x10, 0) \
    X(double, Base_Reinf_3, 0, 0x10, 0) \
    X(double, Base_Reinf_4, 0, 0x10, 0) \
    X(double, Max_Reinf_Ratio, 8, 0x4, 0) \
    X(double, Base_Stirrup_Reinf, 0, 0x10, 0) \
    X(double, Spiral_Diameter, 0, 0x4, 0) \
    X(double, Spiral_Bar_Diameter, 0, 0x4, 0) \
    X(double, Spiral_Pitch, 0, 0x4, 0) \
    X(double, Spiral_Sk, 0, 0x4, 0) \
    X(double, Din88_Bar_Diameter_1, 16, 0x100, 0) \
    X(double, Din88_Bar_Diameter_2, 16, 0x100, 0) \
    X(double, Din88_Bar_Diameter_3, 16, 0x100, 0) \
    X(double, Din88_Bar_Diameter_4, 16, 0x100, 0) \
    X(double, Din88_Crack_Width, 0.25, 0x100, 0) \
    X(double, Din88_Stress_Range, 180, 0x200, 0) \
    X(double, Din88_Crack_Age_K, 1, 0x100, 0) \
    X(double, Din01_Density, 2200, 0x800, 0) \
    X(double, Din01_Fck, 20, 0x800, 0) \
    X(double, Din01_Alpha, 0.85, 0x800, 0) \
    X(double, Din01_Eps_C2, -2, 0x800, 0) \
    X(double, Din01_Eps_C2u, -3.5, 0x800, 0) \
    X(double, Din01_N_Exponent, 2, 0x800, 0) \
    X(double, Din01_Ecm, 24900, 0x800, 0) \
    X(double, Din01_Fctm, 0, 0x800, 0) \
    X(double, Din01_Strut_Angle, 0, 0x1000, 0) \
    X(double, Din01_Fyk, 500, 0x800, 0) \
    X(double, Din01_Ftk, 525, 0x800, 0) \
    X(double, Din01_Eps_Uk, 25, 0x800, 0) \
    X(double, Din01_Es, 200000, 0x800, 0) \
    X(double, Din01_Shear_Fyk, 500, 0x1000, 0) \
    X(double, Din01_Shear_Ftk, 525, 0x1000, 0) \
    X(double, Din01_Shear_Eps_Uk, 25, 0x1000, 0) \
    X(double, Din01_Shear_Es, 200000, 0x1000, 0) \
    X(double, Din01_Shear_Reinf_Angle, 90, 0x1000, 0) \
    X(double, Din01_Joint_Width, 0, 0x1000, 0) \
    X(double, Din01_Eff_Wall_Thickness, 0, 0x1000, 0) \
    X(double, Din01_Efficiency_Factor, 1, 0x1000, 0) \
    X(double, Din01_Cover_Compression, 3, 0x1000, 0) \
    X(double, Din01_Creep_Coefficient, 2.5, 0x800, 0) \
    X(double, Din01_Moment_Ratio, 0.6, 0x800, 0) \
    X(double, Din01_Shrinkage_Strain, 0, 0x800, 0) \
    X(double, Din01_Fatigue_Range, 175, 0x2000, 0) \
    X(double, Din01_Fatigue_Range_Shear, 80, 0x2000, 0) \
    X(double, Din01_Perm_Concrete_Stress, -12, 0x8000, 0) \
    X(double, Din01_Perm_Steel_Stress, 400, 0x8000, 0) \
    X(double, Din01_Crack_Width, 0.3, 0x4000, 0) \
    X(double, Din01_Kzt, 0.65, 0x4000, 0) \
    X(double, Din01_Bar_Diameter_1, 16, 0x4000, 0) \
    X(double, Din01_Bar_Diameter_2, 16, 0x4000, 0) \
    X(double, Din01_Bar_Diameter_3, 16, 0x4000, 0) \
    X(double, Din01_Bar_Diameter_4, 16, 0x4000, 0) \
    X(double, Ec2_Density, 2200, 0x20000, 0) \
    X(double, Ec2_Fck, 20, 0x20000, 0) \
    X(double, Ec2_Alpha, 0, 0x20000, 0) \
    X(double, Ec2_Eps_C2, -2, 0x20000, 0) \
    X(double, Ec2_Eps_C2u, -3.5, 0x20000, 0) \
    X(double, Ec2_N_Exponent, 2, 0x20000, 0) \
    X(double, Ec2_Ecm, 24900, 0x20000, 0) \
    X(double, Ec2_Fctm, 0, 0x20000, 0) \
    X(double, Ec2_Strut_Angle, 0, 0x40000, 0) \
    X(double, Ec2_Fyk, 500, 0x20000, 0) \
    X(double, Ec2_Ftk, 525, 0x20000, 0) \
    X(double, Ec2_Eps_Uk, 25, 0x20000, 0) \
    X(double, Ec2_Es, 200000, 0x20000, 0) \
    X(double, Ec2_Shear_Fyk, 500, 0x40000, 0) \
    X(double, Ec2_Shear_Ftk, 525, 0x40000, 0) \
    X(double, Ec2_Shear_Eps_Uk, 25, 0x40000, 0) \
    X(double, Ec2_Shear_Es, 200000, 0x40000, 0) \
    X(double, Ec2_Shear_Reinf_Angle, 90, 0x40000, 0) \
    X(double, Ec2_Joint_Width, 0, 0x40000, 0) \
    X(double, Ec2_Fatigue_Range, 175, 0x80000, 0) \
    X(double, Ec2_Fatigue_Range_Shear, 80, 0x80000, 0) \
    X(double, Ec2_Perm_Concrete_Stress, -12, 0x200000, 0) \
    X(double, Ec2_Perm_Steel_Stress, 400, 0x200000, 0) \
    X(double, Ec2_Crack_Width, 0.3, 0x100000, 0) \
    X(double, Ec2_Kzt, 0.65, 0x100000, 0) \
    X(double, Ec2_Creep_Coefficient, 2.5, 0x20000, 0) \
    X(double, Ec2_Moment_Ratio, 0.6, 0x20000, 0) \
    X(double, Ec2_Shrinkage_Strain, 0, 0x20000, 0) \
    X(double, Ec2_Bar_Diameter_1, 16, 0x100000, 0) \
    X(double, Ec2_Bar_Diameter_2, 16, 0x100000, 0) \
    X(double, Ec2_Bar_Diameter_3, 16, 0x100000, 0) \
    X(double, Ec2_Bar_Diameter_4, 16, 0x100000, 0) \
    X(double, Ec2_Eff_Wall_Thickness, 0, 0x40000, 0) \
    X(double, Ec2_Efficiency_Factor, 1, 0x40000, 0) \
    X(double, Ec2_Fire_Edge_Zone, 2.1, 0x800000, 0) \
    X(double, Ec2_Cover_Compression, 3, 0x40000, 0) \
    X(double, Din01_Kzt0, 1, 0x4000, 0) \
    X(double, Ec2_Kzt0, 1, 0x100000, 0) \
    X(double, Reserved_Real_1, 0, 0, 0) \
    X(double, Reserved_Real_2, 0, 0, 0) \
    X(double, Reserved_Real_3, 0, 0, 0) \
    X(double, Reserved_Real_4, 0, 0, 0) \
    X(double, Reserved_Real_5, 0, 0, 0) \
    X(double, Reserved_Real_6, 0, 0, 0) \
    X(double, Reserved_Real_7, 0, 0, 0) \
    X(double, Reserved_Real_8, 0, 0, 0) \
    X(double, Reserved_Real_9, 0, 0, 0) \
    X(double, Reserved_Real_10, 0, 0, 0) \
    X(double, Reserved_Real_11, 0, 0, 0) \
    X(double, Reserved_Real_12, 0, 0, 0) \
    X(double, Reserved_Real_13, 0, 0, 0) \
    X(double, Reserved_Real_14, 0, 0, 0) \
    X(double, Reserved_Real_15, 0, 0, 0) \
    X(double, Reserved_Real_16, 0, 0, 0) \
    X(double, Reserved_Real_17, 0, 0, 0) \
    X(double, Reserved_Real_18, 0, 0, 0) \
    X(double, Reserved_Real_19, 0, 0, 0) \
    X(double, Reserved_Real_20, 0, 0, 0) \
    X(double, Reserved_Real_21, 0, 0, 0) \
    X(double, Reserved_Real_22, 0, 0, 0) \
    X(double, Reserved_Real_23, 0, 0, 0) \
    X(int, Din01_Lever_Arm_Choice, 0, 0x1000, 0) \
    X(int, Din01_Min_Shear_Reinf, 1, 0x1000, 0) \
    X(int, Ec2_Lever_Arm_Choice, 0, 0x40000, 0) \
    X(int, Ec2_Min_Shear_Reinf, 1, 0x40000, 0) \
    X(int, Din01_Crack_Method, 1, 0x4000, 0) \
    X(int, Ec2_Crack_Method, 1, 0x100000, 0) \
    X(int, Din01_Min_Tensile_Strength, 1, 0x4000, 0) \
    X(double, Din01_Crack_Width_2, 0.3, 0x4000, 0) \
    X(double, Ec2_Crack_Width_2, 0.3, 0x100000, 0) \
    X(double, Din01_Wall_Fire_Value_1, 2, 0x800, 0) \
    X(double, Din01_Wall_Fire_Value_2, 0.7, 0x800, 0) \
    X(double, Din01_Wall_Fire_Utilisation, 1, 0x800, 0) \
    X(double, Din01_Fire_Edge_Zone, 4.2, 0x400000, 0) \
    X(int, Din01_Fire_Design, 1, 0x400000, 0) \
    X(int, Din01_Fire_Duration, 90, 0x400000, 0) \
    X(int, Din01_Aggregate, 0, 0x400000, 0) \
    X(int, Din01_Zone_Count, 10, 0x400000, 0) \
    X(int, Din01_Steel_Production, 0, 0x400000, 0) \
    X(int, Din01_Fire_Sides, 15, 0x400000, 0) \
    X(int, Din01_Fire_Resistance, 2, 0x400000, 0) \
    X(int, Din01_Thermal_Conductivity, 1, 0x400000, 0) \
    X(int, Din01_Calc_Accuracy, 1, 0x400000, 0) \
    X(int, Din01_Transient_Heat, 0, 0x400000, 0) \
    X(int, Din01_Strength_Reduction, 0, 0x400000, 0) \
    X(int, Din01_Exposure_Corrosion, 0, 0x800, 0) \
    X(int, Din01_Exposure_Attack, 1, 0x800, 0) \
    X(int, Din01_Exposure_Concrete_Corrosion, 1, 0x800, 0) \
    X(int, Ec2_Fire_Design, 1, 0x800000, 0) \
    X(int, Ec2_Fire_Duration, 90, 0x800000, 0) \
    X(int, Ec2_Aggregate, 0, 0x800000, 0) \
    X(int, Ec2_Zone_Count, 10, 0x800000, 0) \
    X(int, Ec2_Steel_Production, 0, 0x800000, 0) \
    X(int, Ec2_Fire_Sides, 15, 0x800000, 0) \
    X(int, Ec2_Min_Tensile_Strength, 1, 0x100000, 0) \
    X(int, Ec2_Thermal_Conductivity, 1, 0x800000, 0) \
    X(int, Ec2_Calc_Accuracy, 1, 0x800000, 0) \
    X(int, Ec2_Transient_Heat, 0, 0x800000, 0) \
    X(int, Ec2_Strength_Reduction, 0, 0x800000, 0) \
    X(int, Ec2_Exposure_Corrosion, 0, 0x20000, 0) \
    X(int, Ec2_Exposure_Attack, 1, 0x20000, 0) \
    X(int, Ec2_Exposure_Concrete_Corrosion, 1, 0x20000, 0) \
    X(int, Ec2_Fire_Resistance, 2, 0x800000, 0) \
    X(int, Din01_Fire_Option_2, 0, 0x400000, 0) \
    X(int, Ec2_Fire_Option_2, 0, 0x800000, 0) \
    X(int, Din01_Base_Shear_Reinf, 0, 0x1000, 0) \
    X(int, Ec2_Base_Shear_Reinf, 0, 0x40000, 0) \
    X(double, Din01_Initial_Moisture, 1.5, 0x400000, 0) \
    X(double, Din01_Edge_Zone_Bottom, 3, 0x400000, 0) \
    X(double, Din01_Mean_Concrete_Temp, 300, 0x400000, 0) \
    X(double, Din01_Steel_Temp_Bottom, 400, 0x400000, 0) \
    X(double, Din01_Fire_Column_Length, 0, 0x400000, 0) \
    X(double, Din01_Critical_Temp, 500, 0x400000, 0) \
    X(double, Din01_Base_Shear_Reinf_Area, 0, 0x1000, 0) \
    X(double, Din01_Base_Shear_Reinf_Value, 0, 0x1000, 0) \
    X(double, Din01_Density_Rc, 2300, 0x400000, 0) \
    X(double, Ec2_Initial_Moisture, 1.5, 0x800000, 0) \
    X(double, Ec2_Edge_Zone_Bottom, 3, 0x800000, 0) \
    X(double, Ec2_Mean_Concrete_Temp, 300, 0x800000, 0) \
    X(double, Ec2_Steel_Temp_Bottom, 400, 0x800000, 0) \
    X(double, Ec2_Fire_Effective_Length, 0, 0x800000, 0) \
    X(double, Ec2_Critical_Temp, 500, 0x800000, 0) \
    X(double, Ec2_Base_Shear_Reinf_Area, 0, 0x40000, 0) \
    X(double, Ec2_Base_Shear_Reinf_Value, 0, 0x40000, 0) \
    X(double, Ec2_Density_Rc, 2300, 0x800000, 0) \
    X(int, Din01_Min_Moment_At_Face, 0, 0x800, 0) \
    X(int, Din01_Min_Moment_End_Support, 0, 0x800, 0) \
    X(int, Din01_Max_Compression_Zone, 0, 0x800, 0) \
    X(int, Ec2_Min_Moment_At_Face, 0, 0x20000, 0) \
    X(int, Ec2_Min_Moment_End_Support, 0, 0x20000, 0) \
    X(int, Ec2_Max_Compression_Zone, 0, 0x20000, 0) \
    X(int, Din01_Staggered_Stirrups, 1, 0x1000, 0) \
    X(int, Din01_Loads_Near_Support, 1, 0x1000, 0) \
    X(int, Din01_Cut_Cover_Line, 1, 0x1000, 0) \
    X(int, Ec2_Staggered_Stirrups, 1, 0x40000, 0) \
    X(int, Ec2_Loads_Near_Support, 1, 0x40000, 0) \
    X(int, Ec2_Cut_Cover_Line, 1, 0x40000, 0) \
    X(int, Din01_Slenderness_Mode, 0, 0x1000000, 0) \
    X(int, Ec2_Slenderness_Mode, 0, 0x2000000, 0) \
    X(double, Din01_Flange_Reinf_Share, 0.3, 0x1000, 0) \
    X(double, Din01_Joint_Position, 0, 0x1000, 0) \
    X(double, Ec2_Flange_Reinf_Share, 0.3, 0x40000, 0) \
    X(double, Ec2_Joint_Position, 0, 0x40000, 0) \
    X(double, Din01_Span_Ratio, 0, 0x1000000, 0) \
    X(double, Din01_Slenderness_Limit, 35, 0x1000000, 0) \
    X(double, Ec2_Span_Ratio, 0, 0x2000000, 0) \
    X(double, Ec2_Slenderness_Limit, 35, 0x2000000, 0) \
    X(double, Din01_Live_Load_Lower, 0, 0x1000000, 0) \
    X(double, Din01_Live_Load_Upper, 1, 0x1000000, 0) \
    X(double, Din01_Creep_Load_Share, 0.8, 0x1000000, 0) \
    X(double, Ec2_Live_Load_Lower, 0, 0x2000000, 0) \
    X(double, Ec2_Live_Load_Upper, 1, 0x2000000, 0) \
    X(double, Ec2_Creep_Load_Share, 0.8, 0x2000000, 0) \
    X(double, Din01_Edge_Zone_Top, 3, 0x400000, 0) \
    X(double, Din01_Steel_Temp_Top, 400, 0x400000, 0) \
    X(double, Ec2_Edge_Zone_Top, 3, 0x800000, 0) \
    X(double, Ec2_Steel_Temp_Top, 400, 0x800000, 0) \
    X(double, Din01_Concrete_Stress_Factor, 0.6, 0x8000, 0) \
    X(double, Din01_Steel_Stress_Factor, 0.8, 0x8000, 0) \
    X(double, Ec2_Concrete_Stress_Factor, 0.6, 0x200000, 0) \
    X(double, Ec2_Steel_Stress_Factor, 0.8, 0x200000, 0) \

struct Stab_BemeOps {
#define X(type, name, value, group, group2) type name = value;
    STAB_BEMEOPS_FIELDS
#undef X
};

// The version of the model-file block written.
constexpr int Stab_BemeOps_Version = 58;

// A new record with the defaults; none when memory is exhausted.
Stab_BemeOps* Make_Stab_BemeOps(void);
// Releases a record (none ignored).
void Free_Stab_BemeOps(Stab_BemeOps* record);
// The defaults through the run's default record (built at the first call).
void Init_Stab_BemeOps(Stab_BemeOps* record);
// Every field with its default for the current application number.
void Set_Stab_BemeOps_Defaults(Stab_BemeOps* record);
// Whole (mode 0 or a source mask 0) or by the groups of the source's transfer mask.
void Copy_Stab_BemeOps(Stab_BemeOps* source, Stab_BemeOps* target, int mode);
// target a whole copy of source (made when none); a null source releases target: none.
Stab_BemeOps* Duplicate_Stab_BemeOps(Stab_BemeOps* source, Stab_BemeOps* target);
// Brings the record into a consistent state for the application, level and member kind
// (negative: not given); answers 0.
int Check_Stab_BemeOps(Stab_BemeOps* record, int kind);
// Values of one norm page of the working copy into the other (1 DIN 1045-1, 4 EC 2).
int Transfer_Material_Stab_BemeOps(int from, int to);
int Transfer_Params_Stab_BemeOps(int from, int to, int kind);
// The working copy of the member sheet the page transfers work on.
Stab_BemeOps* Stab_BemeOps_Working_Copy(void);

// The model-file block of one member (version 58); nothing for none.
void Write_Stab_BemeOps(Stab_BemeOps* record, int line_number, FILE* file);
// One block: the line number through the argument, a new record or none when the block cannot
// be read (header, version above 58, a short read or a mask out of range).
Stab_BemeOps* Read_Stab_BemeOps(int* line_number, FILE* file);
// The record of the design-module input: the member kind, the effective slab widths of the
// section at the start and the end (cm) and whether the member runs against its line.
void Write_Stab_BemeOps_Record(FILE* file, Stab_BemeOps* record, int kind, double width_start,
                               double width_end, int reversed);

// The T-section of a member at its start [0] and end [1] (cm): plate thickness, effective slab
// width (0 in the folded-plate classes), web width.
struct Slab_Section_Summary {
    double h_f[2] = {0, 0};
    double b_eff[2] = {0, 0};
    double b_w[2] = {0, 0};
};
// The effective slab width against the web: an error (answered 1) when narrower than the web at
// either end, a note when wider than the web and three plate thicknesses; the messages go into
// the view area on the current line. No record: 0 and nothing shown.
int Check_Effective_Width(int line_number, const Stab_BemeOps* record,
                          const Slab_Section_Summary& section, int view_area, int* y);

// Forgets the default record and the answer of the width question, as at a new run (tests).
void Reset_Stab_BemeOps_Run(void);

// Option level of the member records (0 until set; below 2 acts as 1) and the sheet's pages.
extern int Beam_BemeOps_Level;
extern int Beam_BemeOps_Pages;
extern int Beam_Creep_Options_Enabled;
extern int Beam_Exposure_Options_Enabled;
