// The surface design-option record of the positions (area positions, shell lines): its fields,
// defaults, normalising check and copies, the process-wide settings that select the options,
// the block of the model file (AREA_BEM, KELF_BEM, named option sets) and the design-module
// record of the exchange file XXQZ.EIN.
// State: the settings (set once at start-up by the frame), the default record (built at the
// first Make for the current application) and the once-per-run notices of the reader.
// Called by the area and line modules, their file readers and writers, the exchange-file writer.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kwint/btnkwint2/edbemop.h"

// Each stores the new value and answers it; the option level is stored as 2 whenever the
// extended checks are on.
int Set_Position_BemeOps_Level(int level);
int Set_Creep_Options(int on);
int Set_Exposure_Options(int on);
int Set_Extended_Checks(int on);
int Set_Position_BemeOps_Pages(int pages);
int Set_Surface_Deflection_Section(int on);
// The settings as they stand.
int Position_BemeOps_Level(void);
int Creep_Options_Enabled(void);
int Exposure_Options_Enabled(void);
int Extended_Checks(void);
int Position_BemeOps_Pages(void);

// The record: 32-bit integers and doubles in the order of the field table.
struct Faltwerk_BemeOps {
#define FIELD(name, type, value, group) FIELD_##type name = value;
#define FIELD_I int32_t
#define FIELD_D double
#include "kwint/btnkwint2/fwbemops_fields.inc"
#undef FIELD_I
#undef FIELD_D
#undef FIELD
};

// One row of the field table: name, type ('I' int32, 'D' double), the place in the record, the
// table default (before the rules of the application) and the copy group.
struct BemeOps_Field {
    const char* name;
    char type;
    size_t offset;
    double value;
    int32_t group;
};
const BemeOps_Field* BemeOps_Fields(int* count);
// The field's value in the record as a double (integers converted).
double BemeOps_Field_Value(const Faltwerk_BemeOps* record, const BemeOps_Field& field);
void Set_BemeOps_Field_Value(Faltwerk_BemeOps* record, const BemeOps_Field& field, double value);

// A new record with the defaults of the component's class; none when memory is exhausted.
Faltwerk_BemeOps* Make_Faltwerk_BemeOps(void);
void Free_Faltwerk_BemeOps(Faltwerk_BemeOps* record);
// Writes every default and runs the check; answers the check's result.
int Set_Faltwerk_BemeOps_Defaults(Faltwerk_BemeOps* record);
// The whole record (source mask 0: the target is reset to the defaults first) or the groups of
// the source's Transfer_Mask; the target's mask becomes 0. Nothing when either is missing.
void Copy_Faltwerk_BemeOps(const Faltwerk_BemeOps* source, Faltwerk_BemeOps* target);
// Normalises the record for the current application and settings; always 0.
int Check_Faltwerk_BemeOps(Faltwerk_BemeOps* record);

// The fields of one norm block (DIN 1045-1 or EC 2) of a surface or member record that the
// material library fills: the grade and steel grade with the creep switch, and where the values go.
struct Material_Block_Fields {
    int32_t grade, steel, creep;
    double *density, *fck, *alpha, *eps_c2, *eps_c2u, *n, *ecm, *fctm, *creep_coefficient,
        *shrinkage;
    double *fyk, *ftk, *eps_uk, *es, *shear_fyk, *shear_ftk, *shear_eps_uk, *shear_es;
};
// The material values of the block's grades from the library, through a temporary section of
// one concrete and one steel (cleared, set up with the norm, the bridge flag, the density, the
// reduction factor and, with the creep switch, creep coefficient and shrinkage): a library class
// gives f_ck, eps_c2, eps_c2u, n, E_cm and f_ctm, a library steel f_yk, f_tk, eps_uk and E_s for
// both the longitudinal and the shear reinforcement; a user class or steel keeps its values.
// Nothing when the section cannot be allocated.
void Take_Library_Material_Values(const Material_Block_Fields& block, bool ec2, bool bridge,
                                  int list_code);

// Both norm blocks of a surface or member record (the same field names in each): the DIN 1045-1
// block, then the EC 2 block, whose reduction factor is always 0.
template <class Record>
void Take_Norm_Material_Values(Record* r, bool bridge, int list_code) {
    const Material_Block_Fields din = {
        r->Din01_Concrete_Grade, r->Din01_Steel_Grade, r->Din01_Creep_Shrinkage,
        &r->Din01_Density, &r->Din01_Fck, &r->Din01_Alpha, &r->Din01_Eps_C2, &r->Din01_Eps_C2u,
        &r->Din01_N_Exponent, &r->Din01_Ecm, &r->Din01_Fctm, &r->Din01_Creep_Coefficient,
        &r->Din01_Shrinkage_Strain, &r->Din01_Fyk, &r->Din01_Ftk, &r->Din01_Eps_Uk, &r->Din01_Es,
        &r->Din01_Shear_Fyk, &r->Din01_Shear_Ftk, &r->Din01_Shear_Eps_Uk, &r->Din01_Shear_Es};
    Take_Library_Material_Values(din, false, bridge, list_code);
    r->Ec2_Alpha = 0;
    const Material_Block_Fields ec2 = {
        r->Ec2_Concrete_Grade, r->Ec2_Steel_Grade, r->Ec2_Creep_Shrinkage, &r->Ec2_Density,
        &r->Ec2_Fck, &r->Ec2_Alpha, &r->Ec2_Eps_C2, &r->Ec2_Eps_C2u, &r->Ec2_N_Exponent,
        &r->Ec2_Ecm, &r->Ec2_Fctm, &r->Ec2_Creep_Coefficient, &r->Ec2_Shrinkage_Strain,
        &r->Ec2_Fyk, &r->Ec2_Ftk, &r->Ec2_Eps_Uk, &r->Ec2_Es, &r->Ec2_Shear_Fyk,
        &r->Ec2_Shear_Ftk, &r->Ec2_Shear_Eps_Uk, &r->Ec2_Shear_Es};
    Take_Library_Material_Values(ec2, true, bridge, list_code);
}

// One block of the model file: the position number and the version, then the values of that
// version (0 .. 42); none when a value is missing or not a number or the version is above 42.
// A negative version gives the defaults and reads nothing more.
Faltwerk_BemeOps* Read_Faltwerk_BemeOps(int* number, FILE* file);
// Checks the record, then writes the version-42 block with the position number; 1 once written,
// 0 when the file refused the write or there is no record.
int Write_Faltwerk_BemeOps(Faltwerk_BemeOps* record, int number, FILE* file);
// Checks the record, then writes the design-module record of the current option level
// ("   36 48" below level 2, "   77 110" at level 2); 1 once written, 0 as above.
int Write_Faltwerk_BemeOps_Record(FILE* file, Faltwerk_BemeOps* record);

// The limit x_d/d of the compression zone's depth that EN 1992-1-1 (5.6.3) sets for the class:
// 0.45 up to C50/60 (f_ck below 55 N/mm²) of normal concrete (2200 kg/m³), else 0.35.
double Standard_Rel_Compression_Zone(double fck, double density);

// The E-modulus of the tension law of the deflection check: 40000 (1 - e^(-f/2.7)) N/mm² for the
// tensile strength f (N/mm²); the second value is not used.
double Tension_Modulus(double f, double unused);
