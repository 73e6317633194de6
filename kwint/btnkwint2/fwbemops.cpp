/*
 * Holds the surface design options: application-wide switches, a table of the record's fields, the
 * defaults, the consistency check, and the readers and writers of the record. The field table
 * drives setting defaults and copying under a transfer mask, while the file formats list their
 * fields by hand. Make_Faltwerk_BemeOps hands out copies of a cached default record, and
 * Read_Faltwerk_BemeOps starts from such a copy so that values an older block lacks keep their
 * defaults. Check_Faltwerk_BemeOps brings a record into line with the current application, level
 * and switches; the defaults and both writers run it, so writing can change the caller's record.
 * The switches are plain globals shared by these functions and have to be set before records are
 * built or checked.
 */
#include "kwint/btnkwint2/fwbemops.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "kwint/geometry/kwplaneio.h"
#include "kwint/positions/kwarea.h"
#include "material/matcat.h"
#include "material/stbmat.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {

int position_level = 0; // 0 until the frame sets it; acts as 1
// Not changed by its setter alone: the check clears it too when it runs at a level other than 2.
int creep_enabled = 1;
int exposure_enabled = 0;
// While on, Set_Position_BemeOps_Level stores 2 for any level asked for, and step 11 of the check
// leaves the extra fields alone.
int extended_checks = 0;
// Page bits added up: 1 + 2 + 4 + 16 = 23.
int position_pages = 23; // general page, DIN 1045, DIN 1045-1, Eurocode 2
int deflection_section = 0;

} // namespace

// The answer is the level asked for, not the stored one: with extended checks on, a call with 1
// stores 2 and answers 1. Set_Extended_Checks does not touch a level already stored, so it has to
// be called before this one to have an effect here.
int Set_Position_BemeOps_Level(int level) {
    position_level = extended_checks ? 2 : level;
    return level;
}
int Set_Creep_Options(int on) {
    return creep_enabled = on;
}
int Set_Exposure_Options(int on) {
    return exposure_enabled = on;
}
int Set_Extended_Checks(int on) {
    return extended_checks = on;
}
int Set_Position_BemeOps_Pages(int pages) {
    return position_pages = pages;
}
int Set_Surface_Deflection_Section(int on) {
    return deflection_section = on;
}
// Gives the stored level, so 0 before the first set and 2 where extended checks overruled the
// level asked for.
int Position_BemeOps_Level(void) {
    return position_level;
}
int Creep_Options_Enabled(void) {
    return creep_enabled;
}
int Exposure_Options_Enabled(void) {
    return exposure_enabled;
}
int Extended_Checks(void) {
    return extended_checks;
}
int Position_BemeOps_Pages(void) {
    return position_pages;
}

// ---- The field table ----

namespace {

// Each FIELD line of the included list becomes one table row. The first letter of the type's name
// is the type tag, with 'I' for a 32-bit integer and anything else handled as a double. The
// default is held as a double for both kinds, which loses nothing for 32-bit integers.
const BemeOps_Field field_table[] = {
#define FIELD(name, type, value, group)                                                           \
    {#name, (#type)[0], offsetof(Faltwerk_BemeOps, name), double(value), group},
#include "kwint/btnkwint2/fwbemops_fields.inc"
#undef FIELD
};
// Taken from the array itself, so a new line in the included list needs no second change here.
constexpr int field_count = int(sizeof field_table / sizeof field_table[0]);

// The application after the bridge reduction (114, 115 -> 104, 105) and the bridge flag.
struct Application {
    // The reduced number: 114 is held as 104 and 115 as 105, so later tests need not name the
    // bridge variants.
    int number;
    // Keeps what the reduction would lose; the bridge rules of defaults, check and material lists
    // hang on it.
    bool bridge;
};
// Asks for the application afresh at every call, so a change of application takes effect at the
// next check. Example: 115 gives {105, true}, 105 gives {105, false}, 121 passes unchanged.
Application Current_Application() {
    const int app = CurOb_Application_Number();
    if (app == 114 || app == 115) return {app - 10, true};
    return {app, false};
}
// The code that picks the concrete and steel lists: 4 for the bridge applications, 1 otherwise.
// Class indices in a record have a meaning only together with this code.
int List_Code(const Application& a) {
    return a.bridge ? 4 : 1;
}

} // namespace

// The table is static and stays owned here; count may be null when the caller does not need the
// length.
const BemeOps_Field* BemeOps_Fields(int* count) {
    if (count) *count = field_count;
    return field_table;
}

// Reads the field through its byte offset, so f must be a row of this table. Integers come back as
// doubles without loss, which lets one copy loop serve both kinds.
double BemeOps_Field_Value(const Faltwerk_BemeOps* r, const BemeOps_Field& f) {
    const char* at = reinterpret_cast<const char*>(r) + f.offset;
    return f.type == 'I' ? double(*reinterpret_cast<const int32_t*>(at))
                         : *reinterpret_cast<const double*>(at);
}

// Counterpart of BemeOps_Field_Value. For an integer field the fraction is cut off towards zero
// (2.9 gives 2), and the value must fit into 32 bits because the cast is undefined beyond that.
void Set_BemeOps_Field_Value(Faltwerk_BemeOps* r, const BemeOps_Field& f, double value) {
    char* at = reinterpret_cast<char*>(r) + f.offset;
    if (f.type == 'I')
        *reinterpret_cast<int32_t*>(at) = int32_t(value);
    else
        *reinterpret_cast<double*>(at) = value;
}

// Limit xd/d by strength and density: fck 30 with density 2200 gives 0.45, while fck 55 or a
// density of 2000 gives 0.35. The bound 54.9 and the tolerance 0.1 keep small rounding in stored
// doubles from switching the case.
double Standard_Rel_Compression_Zone(double fck, double density) {
    return fck < 54.9 && std::fabs(density - 2200) <= 0.1 ? 0.45 : 0.35;
}

// Rises from 0 at f = 0 towards 40000: f = 2.7 gives 40000 * (1 - 1/e), about 25285. The second
// argument has no influence on the result.
double Tension_Modulus(double f, double) {
    return 40000.0 * (1.0 - std::exp(-f / 2.7));
}

// ---- Defaults, records and copies ----

namespace {

// The default record and the application it was built for.
std::unique_ptr<Faltwerk_BemeOps> default_record;
// INT_MIN stands for "not built yet"; Make_Faltwerk_BemeOps also tests the pointer.
int default_application = INT_MIN;

} // namespace

// Works in layers: first the table values for every field, then what depends on the application,
// then what is derived from other fields, and last the check. The derived lines read Fck, Fyk and
// Fctm, so they must stay behind the table loop. The answer is 0 both for a null record and after
// success, and so tells nothing about failure.
int Set_Faltwerk_BemeOps_Defaults(Faltwerk_BemeOps* r) {
    if (!r) return 0;
    for (const BemeOps_Field& f : field_table)
        Set_BemeOps_Field_Value(r, f, f.value);
    const Application a = Current_Application();
    const bool shell = a.number == 121;
    // Tests the reduced number, so the bridge variant 115 gets method 2 just as 105 does.
    r->Transformation_Method = a.number == 105 || shell ? 2 : 0;
    // 0 for bridges, 1 for application 121, 2 otherwise. The check at the end still sets 0 for
    // application 104.
    r->Din01_Min_Reinf_Direction = r->Ec2_Min_Reinf_Direction = a.bridge ? 0 : shell ? 1 : 2;
    r->Din01_Strut_Angle = r->Ec2_Strut_Angle = shell ? 45 : 0;
    r->Din01_Shear_Reinf_Angle = r->Ec2_Shear_Reinf_Angle = shell ? 45 : 90;
    r->Din01_Fatigue_Range = r->Ec2_Fatigue_Range = a.bridge ? 125 : 85;
    const double w = a.bridge ? 0.2 : 0.3;
    r->Din01_Crack_Width = r->Ec2_Crack_Width = r->Din01_Crack_Width_Neg = r->Ec2_Crack_Width_Neg = w;
    // Permissible concrete stresses are negative, steel stresses positive: with Fck = 20 the
    // concrete value is -12, with Fyk = 500 the steel value is 400.
    r->Din01_Perm_Concrete_Stress = -0.6 * r->Din01_Fck;
    r->Ec2_Perm_Concrete_Stress = -0.6 * r->Ec2_Fck;
    r->Din01_Perm_Steel_Stress = 0.8 * r->Din01_Fyk;
    r->Ec2_Perm_Steel_Stress = 0.8 * r->Ec2_Fyk;
    // Ect_R is computed from Fct_R, so Fct_R has to be set first.
    r->Ec2_Fct_R = r->Ec2_Fctm;
    r->Ec2_Ect_R = Tension_Modulus(r->Ec2_Fct_R, 0);
    return Check_Faltwerk_BemeOps(r);
}

// Builds the defaults once for an application and then copies them, which spares the table loop
// and the check for every new record. The caller owns the result and releases it with
// Free_Faltwerk_BemeOps; null means that memory ran out.
Faltwerk_BemeOps* Make_Faltwerk_BemeOps(void) {
    const int app = CurOb_Application_Number();
    // The key is the unreduced application number, so 104 and 114 do not share defaults. Level and
    // switches are not part of the key: the cached record is the one checked under the settings in
    // force when it was built.
    if (!default_record || default_application != app) {
        std::unique_ptr<Faltwerk_BemeOps> d(new (std::nothrow) Faltwerk_BemeOps);
        if (!d) return nullptr;
        Set_Faltwerk_BemeOps_Defaults(d.get());
        // Stored only after it has been filled; the move also releases the defaults of the
        // previous application.
        default_record = std::move(d);
        default_application = app;
    }
    Faltwerk_BemeOps* r = new (std::nothrow) Faltwerk_BemeOps;
    if (!r) return nullptr;
    *r = *default_record;
    return r;
}


// Accepts null. Records have to be released here and not by a bare delete, since the position side
// is told first, while the pointer is still valid.
void Free_Faltwerk_BemeOps(Faltwerk_BemeOps* r) {
    if (!r) return;
    Forget_Position_Record(r);
    delete r;
}

// Copies by the source's transfer mask. Mask 0 means a full copy; otherwise a field goes over when
// its group shares a bit with the mask: with mask 6 a field of group 4 is copied and one of group
// 1 stays as it was in the target. Null pointers and a copy onto itself are ignored.
void Copy_Faltwerk_BemeOps(const Faltwerk_BemeOps* s, Faltwerk_BemeOps* t) {
    if (!s || !t || s == t) return;
    const int32_t mask = s->Transfer_Mask;
    if (mask == 0) {
        // Fields of group 0 are not copied from the source, so the defaults give them a defined
        // value in a full copy.
        Set_Faltwerk_BemeOps_Defaults(t);
        for (const BemeOps_Field& f : field_table)
            if (f.group) Set_BemeOps_Field_Value(t, f, BemeOps_Field_Value(s, f));
    } else {
        for (const BemeOps_Field& f : field_table)
            if (f.group & mask) Set_BemeOps_Field_Value(t, f, BemeOps_Field_Value(s, f));
    }
    // The mask describes one transfer and is used up by it in the target; the source keeps its
    // own.
    t->Transfer_Mask = 0;
}

// ---- The check ----

namespace {

// Shared by the check and the reader; it only tells the user, and the change of the method is up
// to the caller.
void Transformation_Message() {
    Init_Message();
    // The literal is split after \xE1 because the following "e" would otherwise be read as another
    // digit of the hex escape.
    Fill_Message("Die Schnittgr\x94\xE1" "entransformation nach EC 2 (6.92)"); // Schnittgrößentransformation
    Fill_Message("darf nur bei orthogonal zueinander liegenden");
    Fill_Message("Bewehrungen angewandt werden.");
    Fill_Message("Das Transformationsverfahren wird ge\x84ndert!"); // ä
    Draw_Message();
}

// The class of the position material moved onto the block (step of the check for one norm).
void Grade_From_Material(int family, int list_code, int* grade, double* density, int32_t* block_grade,
                         double* block_density, bool density_always) {
    *grade = Map_Concrete_Grade_Index_For_List(*grade, list_code);
    // Stays -1 if the call does not set it, and then neither density rule below applies.
    int kind = -1;
    double e = 0, nu = 0, t = 0;
    // The kind decides about the density: kind 1 is held within 800 to 2000 (2400 becomes 2000,
    // 500 becomes 800), kind 0 gets 2200, other kinds keep theirs. Grade and density are changed
    // in the caller's variables too, so a second norm handled afterwards starts from the adjusted
    // values.
    Get_Concrete_Grade_Data_For_Norm(family, *grade, *density, &kind, &e, &nu, &t);
    if (kind == 1)
        *density = *density < 800 ? 800 : *density > 2000 ? 2000 : *density;
    else if (kind == 0)
        *density = 2200;
    *block_grade = *grade;
    // Without density_always the block takes the density for kind 1 only and otherwise keeps its
    // own; the check passes true for EC 2 and false for DIN 1045-1.
    if (kind == 1 || density_always) *block_density = *density;
}

// The permissible stress is kept twice, as a value and as a factor of the concrete strength. With
// by_factor equal to 1 the factor leads and the stress follows; otherwise the stress leads:
// strength 20 and stress -12 give the factor -0.6.
void Stresses_From_Class(int list_code, int32_t grade, double fck, int32_t by_factor,
                         double* stress, double* factor) {
    // Close to zero this value cannot be a divisor, hence the bound 1e-6 in the second case.
    const double f = Get_Concrete_Strength(grade, fck, list_code);
    if (by_factor == 1)
        *stress = f * *factor;
    else if (std::fabs(f) >= 1e-6) // a user class without strength keeps its factor
        *factor = *stress / f;
}

} // namespace

// Runs the block's material through a temporary set with one concrete and one steel and lets
// Setup_Material_Set work out the values. Results go back through the pointers of b only for a
// class found in the lists; a user class keeps the values entered.
void Take_Library_Material_Values(const Material_Block_Fields& b, bool ec2, bool bridge,
                                  int list_code) {
    Material_Set set{};
    // A nonzero answer means that the set could not be prepared; the block then stays as it was,
    // and what was allocated so far is still released.
    if (Reset_Section_Materials(&set, 1, 1)) {
        Free_Material_Record(&set);
        return;
    }
    // The norm flags have to stand before Setup_Material_Set runs, as the values are worked out
    // from the whole set.
    set.newerCode = 1;
    set.bridgeCode = bridge ? 1 : 0;
    set.en1992_1_1 = ec2 ? 1 : 0;
    int32_t light = 0;
    const std::vector<int> none;
    // -1 stands for a user class. It changes only if the index lies in the list, is not the list's
    // free entry, is left unchanged by the list mapping and has a unified class.
    int concrete = -1;
    if (b.grade >= 0 && b.grade != Get_Concrete_Free_Index(list_code) &&
        Map_Concrete_Grade_Index_For_List(b.grade, list_code) == b.grade &&
        b.grade < Concrete_Grade_Count(list_code)) {
        const int c = Get_Unified_Concrete_Class(b.grade, list_code, &light);
        if (c >= 0 && c != Concrete_Free) concrete = c;
    }
    // The same rule for the steel: any doubt about the index leaves -1, and the entered values
    // then count.
    int steel = -1;
    if (b.steel >= 0 && b.steel < Steel_List_Count(list_code, 0) &&
        Map_Steel_Index(b.steel, list_code) == b.steel && b.steel != Get_Steel_Free_Index(list_code)) {
        const int s = Get_Unified_Steel_Grade(b.steel, list_code);
        if (s >= 0 && s != Steel_Free) steel = s;
    }
    // k and s refer into the set, so they must not be used after it is released at the end.
    Concrete_Material& k = set.concretes[0];
    // An unknown or free index goes in as Concrete_Free together with the block's own numbers,
    // which are entered below in either case.
    k.classIndex = concrete >= 0 ? concrete : Concrete_Free;
    k.lightweight = light;
    k.density = *b.density;
    k.fck = *b.fck;
    k.alphaInput = *b.alpha;
    k.eps_c2 = *b.eps_c2, k.eps_cu = *b.eps_c2u, k.n = *b.n, k.Ecm = *b.ecm, k.fctm = *b.fctm;
    // With the creep option off, both values enter as 0, whatever the block still holds for them.
    k.creepCoefficient = b.creep ? *b.creep_coefficient : 0;
    k.shrinkageStrain = b.creep ? *b.shrinkage : 0;
    Steel_Material& s = set.steels[0];
    s.classIndex = steel >= 0 ? steel : Steel_Free;
    s.fyk = *b.fyk, s.ftk = *b.ftk, s.eps_su = *b.eps_uk, s.Es = *b.es;
    Setup_Material_Set(&set, 0);
    // Density, alpha, creep and shrinkage are inputs and are not written back, even for a list
    // class.
    if (concrete >= 0) {
        *b.fck = k.fck, *b.eps_c2 = k.eps_c2, *b.eps_c2u = k.eps_cu, *b.n = k.n;
        *b.ecm = k.Ecm, *b.fctm = k.fctm;
    }
    // The shear steel values are set to those of the main steel as well, so a caller with a
    // different shear steel has to fill them in after this call.
    if (steel >= 0) {
        *b.fyk = *b.shear_fyk = s.fyk;
        *b.ftk = *b.shear_ftk = s.ftk;
        *b.eps_uk = *b.shear_eps_uk = s.eps_su;
        *b.es = *b.shear_es = s.Es;
    }
    Free_Material_Record(&set);
}

// Changes the record in place until it fits the application, level and switches; it answers 0 in
// every case, also for null. The order counts: the rules by application come first, then the class
// from the position material, then the material values, and last the tension values derived from
// them.
int Check_Faltwerk_BemeOps(Faltwerk_BemeOps* r) {
    // 1.
    if (!r) return 0;
    // From here on app is the reduced number, so a test for 104 also covers 114.
    const Application a = Current_Application();
    const int app = a.number, code = List_Code(a);
    const bool plate_or_folded = app == 104 || app == 105;
    // The list entry for "same as the main steel" serves as the upper bound for the shear steel
    // index.
    const int shear_same = Get_Shear_Steel_Same_Index(code, 0);
    // Any index beyond that bound is replaced by 2; smaller ones stay. Used at level 2 outside
    // applications 104 and 105, and at every other level without exception.
    auto limit_shear_steels = [&] {
        if (r->Din01_Shear_Steel_Grade > shear_same) r->Din01_Shear_Steel_Grade = 2;
        if (r->Ec2_Shear_Steel_Grade > shear_same) r->Ec2_Shear_Steel_Grade = 2;
    };
    // Fixed angle where the user has no choice: 45 for application 121, 90 for the others.
    const double shear_angle = app == 121 ? 45 : 90;
    // Only the exact value 2 opens the full options; 0, 1 and any other level take the restricted
    // branch.
    if (position_level == 2) {
        // 2.
        if (a.bridge) {
            r->Ec2_Load_Crack = r->Din01_Load_Crack = r->Din88_Load_Crack_Rules = 1;
            r->Ec2_Unreinforced = r->Din01_Unreinforced = 0;
        }
        if (!creep_enabled) r->Din01_Creep_Shrinkage = r->Ec2_Creep_Shrinkage = 0;
        // Joints, further shear steels and a free stirrup angle remain for 104 and 105 and their
        // bridge variants; elsewhere the fields are brought back to fixed values.
        if (!plate_or_folded) {
            r->Din01_Joint = r->Ec2_Joint = 0;
            limit_shear_steels();
            r->Din01_Shear_Reinf_Angle = r->Ec2_Shear_Reinf_Angle = shear_angle;
        }
        // Values below 0.001 count as not entered and become 2.0, so a zero cannot be kept here.
        if (r->Din01_Cover_Compression < 0.001) r->Din01_Cover_Compression = 2.0;
        if (r->Ec2_Cover_Compression < 0.001) r->Ec2_Cover_Compression = 2.0;
    } else {
        // 3.
        r->Din01_Joint = r->Ec2_Joint = 0;
        // This and the line for creep_enabled change the global switches, not just the record.
        // They stay off after the check, also for a later level 2, until their setters are called
        // again.
        exposure_enabled = 0;
        r->Din01_Creep_Shrinkage = r->Ec2_Creep_Shrinkage = 0;
        creep_enabled = 0;
        limit_shear_steels();
        r->Ec2_Load_Crack = r->Din01_Load_Crack = r->Din88_Load_Crack_Rules = 1;
        r->Ec2_Joint_Tension = r->Din01_Joint_Tension = 1;
        r->Din01_Unreinforced = r->Ec2_Unreinforced = 0;
        r->Ec2_Rel_Compression_Zone = 0;
        r->Din01_Shear_Reinf_Angle = r->Ec2_Shear_Reinf_Angle = shear_angle;
    }
    // 4.
    if (r->Din01_Alpha < 0.001) r->Din01_Alpha = 0.85;
    // An exponent below 1, including an empty 0, is raised to 1.
    if (r->Din01_N_Exponent < 1) r->Din01_N_Exponent = 1.0;
    if (r->Ec2_N_Exponent < 1) r->Ec2_N_Exponent = 1.0;
    r->Din01_Reserved_Real_A = r->Ec2_Reserved_Real_A = 1.0;
    // 5.
    if (r->Transformation_Method == 1 &&
        (r->Reinforcement_Directions == 2 || r->Reinforcement_Directions == 3)) {
        // The changed method no longer meets the condition, so a repeated check of the same record
        // does not show the message again.
        Transformation_Message();
        // Falls back to the method used by the application: 2 for 105 and 121, otherwise 0.
        r->Transformation_Method = app == 105 || app == 121 ? 2 : 0;
    }
    // 6.
    if (app == 104) {
        // Application 104 knows direction 0 only, and any minimum reinforcement that is switched
        // on becomes choice 2; 0 stays off.
        r->Din01_Min_Reinf_Direction = r->Ec2_Min_Reinf_Direction = 0;
        if (r->Din01_Min_Reinf > 0) r->Din01_Min_Reinf = 2;
        if (r->Ec2_Min_Reinf > 0) r->Ec2_Min_Reinf = 2;
        r->Ec2_No_Deflection = 0;
    } else {
        // The same three-way choice as in the defaults, used as a replacement for directions not
        // allowed here.
        const int32_t direction = a.bridge ? 0 : app == 121 ? 1 : 2;
        // Acts only on directions of 3 and above, and then adapts the minimum choice as well: 1
        // becomes 2, and 3 becomes 0. Example for application 105: direction 4 with choice 3 ends
        // as direction 2 with choice 0. A valid direction leaves both fields alone.
        auto block = [&](int32_t& dir, int32_t& min) {
            if (dir < 3) return;
            dir = direction;
            if (min == 1)
                min = 2;
            else if (min == 3)
                min = 0;
        };
        block(r->Din01_Min_Reinf_Direction, r->Din01_Min_Reinf);
        block(r->Ec2_Min_Reinf_Direction, r->Ec2_Min_Reinf);
    }
    // Overrides whatever the steps before left, so 105 and 121 end with method 2 regardless of
    // input.
    if (app == 105 || app == 121) r->Transformation_Method = 2;
    // Must follow the direction step above: there a 3 may be turned to 0, and what is still above
    // 0 afterwards becomes 3 for application 103.
    if (app == 103) {
        if (r->Din01_Min_Reinf > 0) r->Din01_Min_Reinf = 3;
        if (r->Ec2_Min_Reinf > 0) r->Ec2_Min_Reinf = 3;
        r->Din01_Carried_Int_1 = r->Ec2_Carried_Int_1 = 0;
    }
    // 7.
    if (!plate_or_folded) r->Ec2_Rel_Compression_Zone = 0;
    // 8.
    r->Din01_Unreinforced = r->Ec2_Unreinforced = 0;
    // 9.
    if (!plate_or_folded && app != 121) r->Din01_Slow_Hardening = r->Ec2_Slow_Hardening = 0;
    // 10.
    if (r->Din01_Load_Crack && r->Din01_First_Crack < 3 && r->Din01_Kzt0 < r->Din01_Kzt)
        r->Din01_Kzt0 = r->Din01_Kzt;
    // Kzt0 may not lie below Kzt while the load crack rules are on and the first-crack choice is
    // below 3: Kzt 0.8 with Kzt0 0.5 gives Kzt0 0.8, while a larger Kzt0 stays.
    if (r->Ec2_Load_Crack && r->Ec2_First_Crack < 3 && r->Ec2_Kzt0 < r->Ec2_Kzt)
        r->Ec2_Kzt0 = r->Ec2_Kzt;
    // 11.
    if (!extended_checks) {
        // Without extended checks these inputs are cleared, and the second crack width follows the
        // first, so no leftover value takes part in the design.
        r->Din01_Short_Term_Load = r->Ec2_Short_Term_Load = 0;
        r->Din01_Fatigue_Range_Shear = r->Ec2_Fatigue_Range_Shear = 0;
        r->Din01_Crack_Width_Neg = r->Din01_Crack_Width;
        r->Ec2_Crack_Width_Neg = r->Ec2_Crack_Width;
    }
    // 12.
    double density = 0;
    // A negative class means that the position supplies no concrete; the record then keeps its own
    // class and stresses.
    int grade = Get_Position_Concrete_Class(r, &density);
    if (grade >= 0) {
        if (a.bridge) {
            // For bridges, indices beyond the free entry are pulled back to it, which turns them
            // into a user class.
            const int u = Get_Concrete_Free_Index(code);
            if (grade > u) grade = u;
            if (r->Din01_Concrete_Grade > u) r->Din01_Concrete_Grade = u;
        }
        // 13.
        if (r->Din01_Grade_From_Material) {
            // Family 1 stands for DIN 1045-1; the density of the block is touched only for
            // concrete of kind 1.
            Grade_From_Material(1, code, &grade, &density, &r->Din01_Concrete_Grade,
                                &r->Din01_Density, false);
            // Runs after the class has been set, because the strength is looked up by the new
            // class.
            Stresses_From_Class(code, r->Din01_Concrete_Grade, r->Din01_Fck,
                                r->Din01_Stress_By_Factor, &r->Din01_Perm_Concrete_Stress,
                                &r->Din01_Concrete_Stress_Factor);
        }
        if (r->Ec2_Grade_From_Material) {
            // If the DIN 1045-1 step ran too, grade and density arrive here as that step left
            // them.
            Grade_From_Material(4, code, &grade, &density, &r->Ec2_Concrete_Grade,
                                &r->Ec2_Density, true);
            Stresses_From_Class(code, r->Ec2_Concrete_Grade, r->Ec2_Fck, r->Ec2_Stress_By_Factor,
                                &r->Ec2_Perm_Concrete_Stress, &r->Ec2_Concrete_Stress_Factor);
        }
    }
    // 14.
    Take_Norm_Material_Values(r, a.bridge, code);
    // 15.
    if (r->Ec2_Tension_Stiffening && r->Ec2_Tension_From_Grade) {
        // Uses Ec2_Fctm after the material values were taken, so the tension strength follows the
        // class just set; Fctm = 2.7 gives a modulus of about 25285. User input for these five
        // fields is overwritten while the "from grade" switch is on.
        r->Ec2_Fct_R = r->Ec2_Fctm;
        r->Ec2_Ect_R = Tension_Modulus(r->Ec2_Fct_R, 0);
        r->Ec2_Softening = 1;
        r->Ec2_Softening_Factor = 1.0;
        r->Ec2_Min_Tension_Factor = 0.1;
    }
    // 16.
    return 0;
}

// ---- The model-file block ----

namespace {

// Reads by tokens; the first value that is missing or not a number stops every further read.
struct Token_Reader {
    // Borrowed, not owned: the reader neither opens nor closes it.
    FILE* file;
    // Once false it stays false. Every later read then returns without touching its target, so
    // long runs of reads need just one test at the end.
    bool ok = true;
    bool Token(char* text, size_t size) {
        if (!ok) return false;
        char format[16];
        // Builds the width from the buffer size, "%63s" for 64 characters, which leaves room for
        // the terminator. Since %s skips blanks and line breaks, the line layout of the block has
        // no meaning for reading; only the order of the values counts.
        std::snprintf(format, sizeof format, "%%%zus", size - 1);
        if (std::fscanf(file, format, text) != 1) ok = false;
        return ok;
    }
    // The whole token must be a decimal integer: "12" is taken, "12.0" and "12x" fail, and the
    // target then keeps its former value.
    void I(int32_t& v) {
        char t[64];
        if (!Token(t, sizeof t)) return;
        char* end = nullptr;
        // Read wider than the target, so that values beyond 32 bits can be recognised; strtoll
        // limits still larger ones to its own range, which the test rejects as well.
        const long long x = std::strtoll(t, &end, 10);
        if (end == t || *end || x < INT32_MIN || x > INT32_MAX)
            ok = false;
        else
            v = int32_t(x);
    }
    // Takes reals and integers alike, but refuses "nan", "inf" and numbers too large for a double.
    void D(double& v) {
        char t[64];
        if (!Token(t, sizeof t)) return;
        char* end = nullptr;
        const double x = std::strtod(t, &end);
        if (end == t || *end || !std::isfinite(x))
            ok = false;
        else
            v = x;
    }
    // Consumes a token without looking at its form, which keeps the following values in their
    // places.
    void Skip() {
        char t[64];
        Token(t, sizeof t);
    }
    void Skip(int n) {
        for (int k = 0; k < n; ++k)
            Skip();
    }
};

// These flags last for the whole run, so loading a model with many positions shows each notice
// once.
bool deflection_notice_shown = false;
bool transformation_notice_shown = false;
int xd_question = -1; // -1 not asked, else the answer (1 yes)

void Deflection_Notice() {
    if (deflection_notice_shown) return;
    deflection_notice_shown = true;
    Init_Message();
    Fill_Message("EC 2 Durchbiegung Z2:");
    Fill_Message("Die Betonzugfestigkeit wird standardm\x84\xE1ig ber\x81" "cksichtigt."); // äß ü
    Fill_Message("Sie kann bei Bedarf in den Nachweiseinstellungen abgew\x84hlt werden.");
    Draw_Message();
}

// Asks once per run, and the answer then counts for every later block. The value shown is the one
// of the first block that leads here.
void Ask_Compression_Zone(double value) {
    if (xd_question >= 0) return;
    char line[200];
    std::snprintf(line, sizeof line,
                  "Sie wurde bisher mit xd/d = %.2lf festgelegt, jetzt kann sie positionsbezogen "
                  "ge\x84ndert werden.",
                  value);
    Init_Message();
    Fill_Message("EC 2: Bemessung:");
    Fill_Message("Die Begrenzung der bezogenen Druckzonenh\x94he steuert die Bewehrungsverteilung "
                 "(Zug-/Druckbewehrung).");
    Fill_Message(line);
    Fill_Message("Bei xd/d = 0 (keine Begrenzung) wird der Wert aus der einachsigen Stabbemessung "
                 "verwendet.");
    Fill_Message("Soll der Wert aus der einachsigen Stabbemessung f\x81r alle Fl\x84" "chenpositionen "
                 "verwendet werden?");
    xd_question = Answer_is_Yes(0) ? 1 : 0;
}

} // namespace

// Reads one block of any version up to 42. Fields were added over the versions, so each test on v
// decides whether a value is in the file; reading one too many or too few would shift everything
// after it. Answers a record owned by the caller, or null for a missing file, a higher version, an
// unreadable value or lack of memory.
Faltwerk_BemeOps* Read_Faltwerk_BemeOps(int* number, FILE* file) {
    if (!file) return nullptr;
    Token_Reader in{file};
    int32_t n = 0, v = 0;
    in.I(n), in.I(v);
    // Tested before anything is created, and *number is not yet written at this point.
    if (!in.ok || v > 42) return nullptr;
    // Starts from the defaults, so fields not contained in an older block have sensible values.
    Faltwerk_BemeOps* r = Make_Faltwerk_BemeOps();
    if (!r) return nullptr;
    if (number) *number = n;
    // A negative version marks a block without values: just the two leading numbers are consumed
    // and the defaults are returned.
    if (v < 0) return r;
    const Application a = Current_Application();
    // 2, 3.
    in.I(r->Reinforcement_Arrangement), in.I(r->Design_Position), in.I(r->Reinforcement_Directions);
    for (double* d : {&r->Axis_Distance_Neg_1, &r->Axis_Distance_Neg_2, &r->Axis_Distance_Pos_1,
                      &r->Axis_Distance_Pos_2, &r->Direction_Angle_1, &r->Base_Reinf_Neg_1,
                      &r->Base_Reinf_Neg_2, &r->Base_Reinf_Pos_1, &r->Base_Reinf_Pos_2,
                      &r->Direction_Param_1, &r->Direction_Param_2})
        in.D(*d);
    // Tests on the version stand where the value lies in the file, so the numbers do not rise
    // steadily from top to bottom.
    if (v >= 4) in.D(r->Direction_Angle_2);
    if (v >= 5) in.I(r->Transformation_Method);
    if (v >= 8) in.D(r->Max_Reinf_Ratio);
    // 4.
    for (int32_t* i : {&r->Din88_Concrete_Grade, &r->Din88_Steel_Grade, &r->Din88_Shear_Steel_Grade,
                       &r->Din88_Shear_Design, &r->Din88_Staggered_Reinf,
                       &r->Din88_Full_Shear_Cover, &r->Din88_Shear_K})
        in.I(*i);
    if (v >= 1) in.I(r->Din88_Shear_Detail_Active), in.I(r->Din88_Precast);
    if (v >= 3) in.I(r->Din88_Min_Reinf_Member);
    if (v >= 7) in.D(r->Din88_Transverse_Share);
    // 5.
    for (int32_t* i : {&r->Din88_Crack_Check, &r->Din88_Fatigue_Check, &r->Din88_Crack_Environment,
                       &r->Din88_Poor_Bond, &r->Din88_First_Crack})
        in.I(*i);
    if (v >= 17) in.I(r->Din88_Load_Crack_Rules);
    for (double* d : {&r->Din88_Bar_Diameter_Neg_1, &r->Din88_Bar_Diameter_Neg_2,
                      &r->Din88_Bar_Diameter_Pos_1, &r->Din88_Bar_Diameter_Pos_2,
                      &r->Din88_Crack_Width, &r->Din88_Stress_Range})
        in.D(*d);
    if (v >= 5) in.D(r->Din88_Crack_Age_K);
    // 6.
    in.I(r->Din01_Concrete_Grade), in.I(r->Din01_Steel_Grade), in.I(r->Din01_Shear_Steel_Grade);
    in.I(r->Din01_Shear_Design), in.D(r->Din01_Density);
    if (v >= 2)
        for (double* d : {&r->Din01_Fck, &r->Din01_Alpha, &r->Din01_Eps_C2, &r->Din01_Eps_C2u,
                          &r->Din01_N_Exponent, &r->Din01_Fyk, &r->Din01_Ftk, &r->Din01_Eps_Uk,
                          &r->Din01_Es, &r->Din01_Shear_Fyk, &r->Din01_Shear_Ftk,
                          &r->Din01_Shear_Eps_Uk, &r->Din01_Shear_Es})
            in.D(*d);
    if (v >= 3) in.I(r->Din01_Min_Reinf);
    if (v >= 10) in.I(r->Din01_Min_Reinf_Direction);
    if (v >= 7) in.D(r->Din01_Transverse_Share);
    if (v >= 5) in.I(r->Din01_Shear_Without_Min);
    if (v >= 6) in.D(r->Din01_Strut_Angle);
    if (v >= 9) in.D(r->Din01_Ecm);
    // The value has to be read to move past it, but is dropped in favour of 0; the EC 2 field is
    // treated the same way further down.
    if (v >= 11) in.I(r->Din01_Lever_Arm_Choice), r->Din01_Lever_Arm_Choice = 0;
    if (v >= 13) in.I(r->Din01_Grade_From_Material);
    if (v >= 16) in.D(r->Din01_Shear_Reinf_Angle), in.I(r->Din01_Joint), in.I(r->Din01_Joint_Surface);
    if (v >= 19) {
        in.D(r->Din01_Cover_Compression), in.I(r->Din01_Creep_Shrinkage);
        in.D(r->Din01_Creep_Coefficient), in.D(r->Din01_Shrinkage_Strain);
    }
    // 7.
    for (int32_t* i : {&r->Din01_Crack_Check, &r->Din01_Fatigue_Check, &r->Din01_Stress_Check,
                       &r->Din01_First_Crack, &r->Din01_Crack_Width_Class, &r->Din01_Poor_Bond})
        in.I(*i);
    for (double* d : {&r->Din01_Fatigue_Range, &r->Din01_Perm_Concrete_Stress,
                      &r->Din01_Perm_Steel_Stress, &r->Din01_Crack_Width,
                      &r->Din01_Bar_Diameter_Neg_1, &r->Din01_Bar_Diameter_Neg_2,
                      &r->Din01_Bar_Diameter_Pos_1, &r->Din01_Bar_Diameter_Pos_2})
        in.D(*d);
    // Replaces the value just read; -1 goes into the record for blocks of every version.
    r->Din01_Crack_Width_Class = -1;
    // The skipped place is the one the writer fills with a constant 0.
    if (v >= 20) in.Skip(), in.D(r->Din01_Fatigue_Range_Shear);
    if (v >= 5) in.D(r->Din01_Kzt), in.I(r->Din01_Fatigue_T0);
    if (v >= 14) in.I(r->Din01_Restraint_Outside);
    if (v >= 15) in.I(r->Din01_Stress_By_Factor);
    // From version 17 on the EC 2 fields stand in the block; older blocks leave them at their
    // defaults.
    if (v >= 17) {
        // 8.
        in.I(r->Din01_Load_Crack);
        if (v >= 21) in.I(r->Din01_Watertight_Check), in.D(r->Din01_Min_Compression_Zone);
        in.I(r->Ec2_Concrete_Grade), in.I(r->Ec2_Steel_Grade), in.I(r->Ec2_Shear_Steel_Grade);
        in.I(r->Ec2_Shear_Design), in.D(r->Ec2_Density);
        for (double* d : {&r->Ec2_Fck, &r->Ec2_Alpha, &r->Ec2_Eps_C2, &r->Ec2_Eps_C2u,
                          &r->Ec2_N_Exponent, &r->Ec2_Fyk, &r->Ec2_Ftk, &r->Ec2_Eps_Uk, &r->Ec2_Es,
                          &r->Ec2_Shear_Fyk, &r->Ec2_Shear_Ftk, &r->Ec2_Shear_Eps_Uk,
                          &r->Ec2_Shear_Es})
            in.D(*d);
        in.I(r->Ec2_Min_Reinf), in.I(r->Ec2_Min_Reinf_Direction), in.D(r->Ec2_Transverse_Share);
        in.I(r->Ec2_Shear_Without_Min), in.D(r->Ec2_Strut_Angle);
        in.D(r->Ec2_Ecm), in.I(r->Ec2_Lever_Arm_Choice), in.I(r->Ec2_Grade_From_Material);
        in.D(r->Ec2_Shear_Reinf_Angle), in.I(r->Ec2_Joint), in.I(r->Ec2_Joint_Surface);
        r->Ec2_Lever_Arm_Choice = 0;
        if (v >= 19)
            in.I(r->Ec2_Creep_Shrinkage), in.D(r->Ec2_Creep_Coefficient),
                in.D(r->Ec2_Shrinkage_Strain);
        for (int32_t* i : {&r->Ec2_Crack_Check, &r->Ec2_Fatigue_Check, &r->Ec2_Stress_Check,
                           &r->Ec2_First_Crack, &r->Ec2_Poor_Bond})
            in.I(*i);
        for (double* d : {&r->Ec2_Fatigue_Range, &r->Ec2_Perm_Concrete_Stress,
                          &r->Ec2_Perm_Steel_Stress, &r->Ec2_Crack_Width,
                          &r->Ec2_Bar_Diameter_Neg_1, &r->Ec2_Bar_Diameter_Neg_2,
                          &r->Ec2_Bar_Diameter_Pos_1, &r->Ec2_Bar_Diameter_Pos_2})
            in.D(*d);
        if (v >= 20) in.Skip(), in.D(r->Ec2_Fatigue_Range_Shear);
        in.D(r->Ec2_Kzt), in.I(r->Ec2_Fatigue_T0), in.I(r->Ec2_Restraint_Outside);
        in.I(r->Ec2_Stress_By_Factor), in.I(r->Ec2_Load_Crack);
        if (v == 33) {
            // 9.
            in.Skip(37);
            r->Din01_Kzt0 = r->Ec2_Kzt0 = 1.0;
            r->Din01_Strut_Angle_Simplified = r->Ec2_Strut_Angle_Simplified = 0;
        } else {
            // 10.
            in.I(r->Din01_Strut_Angle_Simplified), in.I(r->Ec2_Strut_Angle_Simplified);
            in.I(r->Din01_Joint_Tension), in.I(r->Ec2_Joint_Tension);
            // The two values are present in the file before version 35 but do not count, so they
            // are read first and cleared afterwards.
            if (v < 35) r->Din01_Strut_Angle_Simplified = r->Ec2_Strut_Angle_Simplified = 0;
            in.D(r->Din01_Kzt0), in.D(r->Ec2_Kzt0), in.Skip();
            if (v == 38)
                in.Skip(), r->Reserved_Real_1 = 0;
            else
                in.D(r->Reserved_Real_1);
            for (double* d : {&r->Reserved_Real_2, &r->Ec2_Wreq, &r->Ec2_Fct_R, &r->Ec2_Ect_R,
                              &r->Ec2_Softening_Factor, &r->Ec2_Min_Tension_Factor,
                              &r->Ec2_Rel_Compression_Zone, &r->Reserved_Real_3})
                in.D(*d);
            in.I(r->Din01_Short_Term_Load), in.I(r->Ec2_Short_Term_Load), in.D(r->Reserved_Real_4);
            in.I(r->Ec2_Wreq_Given), in.D(r->Reserved_Real_5);
            // Same pattern: the values were consumed above and are now replaced for the versions
            // before 33.
            if (v < 33) r->Din01_Kzt0 = r->Ec2_Kzt0 = 1.0;
            in.D(r->Reserved_Real_6), in.I(r->Ec2_Tension_Stiffening), in.D(r->Reserved_Real_7);
            in.I(r->Ec2_Tension_From_Grade), in.I(r->Ec2_Softening);
            in.I(r->Ec2_No_Deflection), in.I(r->Reserved_Int_1), in.I(r->Reserved_Int_2);
            for (double* d : {&r->Reserved_Real_8, &r->Reserved_Real_9, &r->Reserved_Real_10,
                              &r->Reserved_Real_11, &r->Reserved_Real_12, &r->Reserved_Real_13})
                in.D(*d);
            in.I(r->Reserved_Int_3), in.I(r->Reserved_Int_4);
        }
    }
    // Tested here as well as at the end, so that an unreadable block is given up before the user
    // is asked a question below.
    if (!in.ok) {
        Free_Faltwerk_BemeOps(r);
        return nullptr;
    }
    // 11.
    if (v < 42) {
        // Before version 42 the limit in the file does not count. It is worked out from the EC 2
        // strength and density just read, unless the user chose to have none, which is stored as
        // 0.
        if (a.number == 104 || a.number == 105) {
            r->Ec2_Rel_Compression_Zone = Standard_Rel_Compression_Zone(r->Ec2_Fck, r->Ec2_Density);
            Ask_Compression_Zone(r->Ec2_Rel_Compression_Zone);
            if (xd_question == 1) r->Ec2_Rel_Compression_Zone = 0;
        } else {
            r->Ec2_Rel_Compression_Zone = 0;
        }
    }
    // 12.
    if (v >= 18) in.I(r->Din01_Reserved_Int_A), in.I(r->Ec2_Reserved_Int_A), in.Skip();
    if (v >= 22) {
        in.D(r->Din01_Fctm), in.D(r->Ec2_Fctm);
        if (v == 33)
            in.Skip();
        else
            in.D(r->Reserved_Real_14);
    }
    if (v >= 23) in.D(r->Din01_Reserved_Real_A), in.D(r->Ec2_Reserved_Real_A);
    if (v >= 24) {
        for (int32_t* i : {&r->Din01_Exposure_Corrosion, &r->Din01_Exposure_Attack,
                           &r->Din01_Exposure_Concrete_Corrosion, &r->Ec2_Exposure_Corrosion,
                           &r->Ec2_Exposure_Attack, &r->Ec2_Exposure_Concrete_Corrosion})
            in.I(*i);
        in.I(r->Din01_Carried_Int_1), in.I(r->Din01_Carried_Int_2), in.D(r->Din01_Carried_Real);
        in.I(r->Ec2_Carried_Int_1), in.I(r->Ec2_Carried_Int_2), in.D(r->Ec2_Carried_Real);
    }
    if (v >= 25) in.I(r->Din01_Unreinforced), in.I(r->Ec2_Unreinforced);
    // 13.
    if (v < 26 && r->Transformation_Method == 1 &&
        (r->Reinforcement_Directions == 2 || r->Reinforcement_Directions == 3) &&
        !transformation_notice_shown) {
        // Only informs; the method in the record stays as read. The change itself is made by step
        // 5 of the check.
        transformation_notice_shown = true;
        Transformation_Message();
    }
    // 14.
    if (v >= 27) {
        in.I(r->Din01_Shear_Int_A), in.I(r->Din01_Shear_Int_B);
        in.I(r->Ec2_Shear_Int_A), in.I(r->Ec2_Shear_Int_B);
        if (v == 33)
            in.Skip();
        else
            in.I(r->Reserved_Int_5);
        in.I(r->Din01_Crack_Option_A), in.I(r->Ec2_Crack_Option_A);
        if (v == 33)
            in.Skip();
        else
            in.I(r->Reserved_Int_6);
        in.I(r->Din01_Crack_Option_B), in.I(r->Ec2_Crack_Option_B);
        in.D(r->Din01_Crack_Width_Neg), in.D(r->Ec2_Crack_Width_Neg);
        // Before version 40 the second pair of crack widths is read for its place only and then
        // set equal to the first pair.
        if (v < 40) {
            r->Din01_Crack_Width_Neg = r->Din01_Crack_Width;
            r->Ec2_Crack_Width_Neg = r->Ec2_Crack_Width;
        }
        if (v == 33)
            in.Skip();
        else
            in.D(r->Reserved_Real_15);
        in.D(r->Base_Stirrup_Reinf), in.D(r->Din01_Reserved_Real_B);
    }
    // 15.
    if (v >= 28) in.D(r->Din01_Tau_Rd_Factor), in.D(r->Ec2_Tau_Rd_Factor);
    if (v >= 29) in.I(r->Din01_Slow_Hardening), in.I(r->Ec2_Slow_Hardening);
    if (v >= 30) in.D(r->Ec2_Cover_Compression);
    if (v >= 31) in.I(r->Ec2_Watertight_Check), in.D(r->Ec2_Min_Compression_Zone);
    if (v >= 32)
        in.D(r->Din01_Concrete_Stress_Factor), in.D(r->Din01_Steel_Stress_Factor),
            in.D(r->Ec2_Concrete_Stress_Factor), in.D(r->Ec2_Steel_Stress_Factor);
    if (v >= 12) {
        // The mask is read wide and must fit the record's 32 bits.
        char t[64];
        // The stored mask must be a valid number, but its value is not kept.
        if (in.Token(t, sizeof t)) {
            char* end = nullptr;
            const long long mask = std::strtoll(t, &end, 10);
            if (end == t || *end || mask < INT32_MIN || mask > INT32_MAX) in.ok = false;
        }
        // A mask belongs to a transfer in progress, so a loaded record starts with 0, which means
        // a full copy.
        r->Transfer_Mask = 0;
    }
    // Catches failures in the values read since the first test; releasing goes through the same
    // routine as for any record.
    if (!in.ok) {
        Free_Faltwerk_BemeOps(r);
        return nullptr;
    }
    // 16.
    if (v <= 33) {
        // Up to version 33 whatever was read into these reserved fields is dropped, so it is not
        // carried into a new file.
        r->Reserved_Int_1 = r->Reserved_Int_2 = r->Reserved_Int_3 = 0;
        r->Reserved_Int_4 = r->Reserved_Int_5 = r->Reserved_Int_6 = 0;
        for (double* d : {&r->Reserved_Real_2, &r->Reserved_Real_3, &r->Reserved_Real_4,
                          &r->Reserved_Real_5, &r->Reserved_Real_6, &r->Reserved_Real_7,
                          &r->Reserved_Real_8, &r->Reserved_Real_9, &r->Reserved_Real_10,
                          &r->Reserved_Real_11, &r->Reserved_Real_15})
            *d = 0;
    }
    // 17.
    if (v < 37) r->Din01_Joint_Tension = r->Ec2_Joint_Tension = 1;
    // Blocks from version 20 to 37 do contain shear fatigue ranges, but they are cleared here.
    if (v < 38) r->Base_Stirrup_Reinf = r->Din01_Fatigue_Range_Shear = r->Ec2_Fatigue_Range_Shear = 0;
    // 18.
    if (v < 41) {
        // Before version 41 the tension values are derived and not taken from the file. This has
        // to come after Ec2_Fctm, which stands late in the block.
        r->Ec2_Tension_Stiffening = r->Ec2_Tension_From_Grade = r->Ec2_Softening = 1;
        r->Ec2_Fct_R = r->Ec2_Fctm;
        r->Ec2_Ect_R = Tension_Modulus(r->Ec2_Fct_R, 0);
        r->Ec2_Softening_Factor = 1.0;
        r->Ec2_Min_Tension_Factor = 0.1;
        // Covers 114 as well, because the number is the reduced one.
        if (a.number == 104) Deflection_Notice();
    }
    // 19.
    return r;
}

namespace {

// One value of a written line: an integer or a real.
struct Value {
    // Chooses the output format, since an integer and a real are stored alike in v.
    bool integer;
    double v;
    // The constructors are implicit on purpose of use: a braced list can mix int32_t and double
    // fields, and the type of each field decides how it is printed. So 0 as int32_t prints "0",
    // while 0.0 prints "0.000000".
    Value(int32_t i) : integer(true), v(i) {}
    Value(double d) : integer(false), v(d) {}
};

// A line of the block: the lead, the values separated by blanks, a line break.
int Line(FILE* file, const char* lead, std::initializer_list<Value> values) {
    // The line is put together in memory and written with one call, so there is one result to test
    // for all its values.
    std::string text = lead;
    char number[64];
    bool first = true;
    for (const Value& x : values) {
        // Reals get six decimals: 0.85 becomes "0.850000", and anything below half a millionth is
        // written as zero and read back so.
        if (x.integer)
            std::snprintf(number, sizeof number, "%d", int32_t(x.v));
        else
            std::snprintf(number, sizeof number, "%lf", x.v);
        if (!first) text += ' ';
        text += number;
        first = false;
    }
    text += '\n';
    // Passes the length on success and -1 when fputs fails, in the manner of a printf result.
    return Printed_Ok(std::fputs(text.c_str(), file) >= 0 ? int(text.size()) : -1);
}

} // namespace

// Writes the block that Read_Faltwerk_BemeOps reads as version 42. Order and number of values must
// match the reader's path for that version exactly; a new value needs a new version number and a
// test for it in the reader. Answers 0 for null arguments.
int Write_Faltwerk_BemeOps(Faltwerk_BemeOps* b, int number, FILE* file) {
    if (!b || !file) return 0;
    // Works on the caller's record, so the record in memory afterwards agrees with what was
    // written.
    Check_Faltwerk_BemeOps(b);
    const char* in = "    ";
    const int32_t zero = 0;
    // Number and version lead the block, because the reader decides by them how to go on.
    int ok = Line(file, "", {int32_t(number), int32_t(42), b->Reinforcement_Arrangement,
                             b->Design_Position, b->Reinforcement_Directions,
                             b->Axis_Distance_Neg_1, b->Axis_Distance_Neg_2, b->Axis_Distance_Pos_1,
                             b->Axis_Distance_Pos_2, b->Direction_Angle_1, b->Base_Reinf_Neg_1,
                             b->Base_Reinf_Neg_2, b->Base_Reinf_Pos_1, b->Base_Reinf_Pos_2,
                             b->Direction_Param_1, b->Direction_Param_2, b->Direction_Angle_2,
                             b->Transformation_Method, b->Max_Reinf_Ratio});
    // The results are joined with &=, so the remaining lines are still written after a failure and
    // the answer covers the whole block.
    ok &= Line(file, in, {b->Din88_Concrete_Grade, b->Din88_Steel_Grade, b->Din88_Shear_Steel_Grade,
                          b->Din88_Shear_Design, b->Din88_Staggered_Reinf, b->Din88_Full_Shear_Cover,
                          b->Din88_Shear_K, b->Din88_Shear_Detail_Active, b->Din88_Precast,
                          b->Din88_Min_Reinf_Member, b->Din88_Transverse_Share});
    ok &= Line(file, in, {b->Din88_Crack_Check, b->Din88_Fatigue_Check, b->Din88_Crack_Environment,
                          b->Din88_Poor_Bond, b->Din88_First_Crack, b->Din88_Load_Crack_Rules,
                          b->Din88_Bar_Diameter_Neg_1, b->Din88_Bar_Diameter_Neg_2,
                          b->Din88_Bar_Diameter_Pos_1, b->Din88_Bar_Diameter_Pos_2,
                          b->Din88_Crack_Width, b->Din88_Stress_Range, b->Din88_Crack_Age_K});
    ok &= Line(file, in, {b->Din01_Concrete_Grade, b->Din01_Steel_Grade, b->Din01_Shear_Steel_Grade,
                          b->Din01_Shear_Design, b->Din01_Density});
    ok &= Line(file, in, {b->Din01_Fck, b->Din01_Alpha, b->Din01_Eps_C2, b->Din01_Eps_C2u,
                          b->Din01_N_Exponent, b->Din01_Fyk, b->Din01_Ftk, b->Din01_Eps_Uk,
                          b->Din01_Es, b->Din01_Shear_Fyk, b->Din01_Shear_Ftk,
                          b->Din01_Shear_Eps_Uk, b->Din01_Shear_Es, b->Din01_Min_Reinf,
                          b->Din01_Min_Reinf_Direction, b->Din01_Transverse_Share,
                          b->Din01_Shear_Without_Min, b->Din01_Strut_Angle});
    ok &= Line(file, in, {b->Din01_Ecm, b->Din01_Lever_Arm_Choice, b->Din01_Grade_From_Material,
                          b->Din01_Shear_Reinf_Angle, b->Din01_Joint, b->Din01_Joint_Surface});
    ok &= Line(file, in, {b->Din01_Cover_Compression, b->Din01_Creep_Shrinkage,
                          b->Din01_Creep_Coefficient, b->Din01_Shrinkage_Strain});
    // The constant zero keeps the place that the reader skips from version 20 on.
    ok &= Line(file, in, {b->Din01_Crack_Check, b->Din01_Fatigue_Check, b->Din01_Stress_Check,
                          b->Din01_First_Crack, b->Din01_Crack_Width_Class, b->Din01_Poor_Bond,
                          b->Din01_Fatigue_Range, b->Din01_Perm_Concrete_Stress,
                          b->Din01_Perm_Steel_Stress, b->Din01_Crack_Width,
                          b->Din01_Bar_Diameter_Neg_1, b->Din01_Bar_Diameter_Neg_2,
                          b->Din01_Bar_Diameter_Pos_1, b->Din01_Bar_Diameter_Pos_2, zero,
                          b->Din01_Fatigue_Range_Shear, b->Din01_Kzt, b->Din01_Fatigue_T0,
                          b->Din01_Restraint_Outside, b->Din01_Stress_By_Factor,
                          b->Din01_Load_Crack, b->Din01_Watertight_Check,
                          b->Din01_Min_Compression_Zone});
    ok &= Line(file, in, {b->Ec2_Concrete_Grade, b->Ec2_Steel_Grade, b->Ec2_Shear_Steel_Grade,
                          b->Ec2_Shear_Design, b->Ec2_Density});
    ok &= Line(file, in, {b->Ec2_Fck, b->Ec2_Alpha, b->Ec2_Eps_C2, b->Ec2_Eps_C2u,
                          b->Ec2_N_Exponent, b->Ec2_Fyk, b->Ec2_Ftk, b->Ec2_Eps_Uk, b->Ec2_Es,
                          b->Ec2_Shear_Fyk, b->Ec2_Shear_Ftk, b->Ec2_Shear_Eps_Uk, b->Ec2_Shear_Es,
                          b->Ec2_Min_Reinf, b->Ec2_Min_Reinf_Direction, b->Ec2_Transverse_Share,
                          b->Ec2_Shear_Without_Min, b->Ec2_Strut_Angle});
    ok &= Line(file, in, {b->Ec2_Ecm, b->Ec2_Lever_Arm_Choice, b->Ec2_Grade_From_Material,
                          b->Ec2_Shear_Reinf_Angle, b->Ec2_Joint, b->Ec2_Joint_Surface});
    ok &= Line(file, in, {b->Ec2_Creep_Shrinkage, b->Ec2_Creep_Coefficient, b->Ec2_Shrinkage_Strain});
    ok &= Line(file, in, {b->Ec2_Crack_Check, b->Ec2_Fatigue_Check, b->Ec2_Stress_Check,
                          b->Ec2_First_Crack, b->Ec2_Poor_Bond, b->Ec2_Fatigue_Range,
                          b->Ec2_Perm_Concrete_Stress, b->Ec2_Perm_Steel_Stress, b->Ec2_Crack_Width,
                          b->Ec2_Bar_Diameter_Neg_1, b->Ec2_Bar_Diameter_Neg_2,
                          b->Ec2_Bar_Diameter_Pos_1, b->Ec2_Bar_Diameter_Pos_2, zero,
                          b->Ec2_Fatigue_Range_Shear, b->Ec2_Kzt, b->Ec2_Fatigue_T0,
                          b->Ec2_Restraint_Outside, b->Ec2_Stress_By_Factor, b->Ec2_Load_Crack});
    // This line and the three after it hold the 37 values of the reader's branch for versions
    // other than 33.
    ok &= Line(file, in, {b->Din01_Strut_Angle_Simplified, b->Ec2_Strut_Angle_Simplified,
                          b->Din01_Joint_Tension, b->Ec2_Joint_Tension});
    // The 0.0 after the two Kzt0 values is the place the reader skips.
    ok &= Line(file, in, {b->Din01_Kzt0, b->Ec2_Kzt0, 0.0, b->Reserved_Real_1, b->Reserved_Real_2,
                          b->Ec2_Wreq, b->Ec2_Fct_R, b->Ec2_Ect_R, b->Ec2_Softening_Factor,
                          b->Ec2_Min_Tension_Factor, b->Ec2_Rel_Compression_Zone,
                          b->Reserved_Real_3, b->Din01_Short_Term_Load, b->Ec2_Short_Term_Load,
                          b->Reserved_Real_4, b->Ec2_Wreq_Given, b->Reserved_Real_5});
    ok &= Line(file, in, {b->Reserved_Real_6, b->Ec2_Tension_Stiffening, b->Reserved_Real_7,
                          b->Ec2_Tension_From_Grade, b->Ec2_Softening});
    ok &= Line(file, in, {b->Ec2_No_Deflection, b->Reserved_Int_1, b->Reserved_Int_2,
                          b->Reserved_Real_8, b->Reserved_Real_9, b->Reserved_Real_10,
                          b->Reserved_Real_11, b->Reserved_Real_12, b->Reserved_Real_13,
                          b->Reserved_Int_3, b->Reserved_Int_4});
    // The third value is again just a place holder, skipped in reading.
    ok &= Line(file, "", {b->Din01_Reserved_Int_A, b->Ec2_Reserved_Int_A, 0.0});
    ok &= Line(file, "", {b->Din01_Fctm, b->Ec2_Fctm, b->Reserved_Real_14});
    ok &= Line(file, "", {b->Din01_Reserved_Real_A, b->Ec2_Reserved_Real_A});
    ok &= Line(file, "", {b->Din01_Exposure_Corrosion, b->Din01_Exposure_Attack,
                          b->Din01_Exposure_Concrete_Corrosion, b->Ec2_Exposure_Corrosion,
                          b->Ec2_Exposure_Attack, b->Ec2_Exposure_Concrete_Corrosion});
    ok &= Line(file, "", {b->Din01_Carried_Int_1, b->Din01_Carried_Int_2, b->Din01_Carried_Real,
                          b->Ec2_Carried_Int_1, b->Ec2_Carried_Int_2, b->Ec2_Carried_Real});
    ok &= Line(file, "", {b->Din01_Unreinforced, b->Ec2_Unreinforced});
    ok &= Line(file, "", {b->Din01_Shear_Int_A, b->Din01_Shear_Int_B, b->Ec2_Shear_Int_A,
                          b->Ec2_Shear_Int_B, b->Reserved_Int_5, b->Din01_Crack_Option_A,
                          b->Ec2_Crack_Option_A, b->Reserved_Int_6, b->Din01_Crack_Option_B,
                          b->Ec2_Crack_Option_B});
    ok &= Line(file, "", {b->Din01_Crack_Width_Neg, b->Ec2_Crack_Width_Neg, b->Reserved_Real_15,
                          b->Base_Stirrup_Reinf, b->Din01_Reserved_Real_B});
    ok &= Line(file, "", {b->Din01_Tau_Rd_Factor, b->Ec2_Tau_Rd_Factor, b->Din01_Slow_Hardening,
                          b->Ec2_Slow_Hardening, b->Ec2_Cover_Compression});
    ok &= Line(file, "", {b->Ec2_Watertight_Check, b->Ec2_Min_Compression_Zone});
    ok &= Line(file, "", {b->Din01_Concrete_Stress_Factor, b->Din01_Steel_Stress_Factor,
                          b->Ec2_Concrete_Stress_Factor, b->Ec2_Steel_Stress_Factor});
    // Has to stay last; the reader consumes it and sets the mask to 0.
    ok &= Line(file, "", {b->Transfer_Mask});
    return ok;
}

// ---- The design-module record ----

namespace {

// A group of values: six blanks, the values ("%d", "%f"), a line break when it closes the line.
int Group(FILE* file, std::initializer_list<Value> values, bool closes) {
    std::string text = "      ";
    char number[64];
    bool first = true;
    for (const Value& x : values) {
        if (x.integer)
            std::snprintf(number, sizeof number, "%d", int32_t(x.v));
        else
            std::snprintf(number, sizeof number, "%f", x.v);
        if (!first) text += ' ';
        text += number;
        first = false;
    }
    if (closes) text += '\n';
    return Printed_Ok(std::fputs(text.c_str(), file) >= 0 ? int(text.size()) : -1);
}

} // namespace

// Writes the record for the design module: first a line with two counts, then the integers, then
// the reals. It runs the check on the caller's record first and answers 0 for null arguments.
int Write_Faltwerk_BemeOps_Record(FILE* file, Faltwerk_BemeOps* b) {
    if (!b || !file) return 0;
    Check_Faltwerk_BemeOps(b);
    // Decides on the length of both parts; below level 2 the EC 2 values and the later additions
    // are left out.
    const bool full = position_level >= 2;
    const bool wall = CurOb_Application_Number() == 103;
    const int32_t zero = 0;
    // The counts of integers and reals that follow: 36 and 48 in the short form; the full form
    // adds 41 integers and 62 reals, which makes 77 and 110. Whoever adds or removes a value below
    // has to change these numbers too.
    int ok = Printed_Ok(std::fputs(full ? "   77 110\n" : "   36 48\n", file) >= 0 ? 1 : -1);
    const int32_t din_min = b->Din01_Unreinforced ? -1 : b->Din01_Min_Reinf;
    const int32_t ec2_min = b->Ec2_Unreinforced ? -1 : b->Ec2_Min_Reinf;
    ok &= Group(file, {b->Reinforcement_Arrangement, b->Design_Position, b->Reinforcement_Directions,
                       b->Din88_Concrete_Grade, b->Din88_Steel_Grade}, false);
    ok &= Group(file, {b->Din88_Shear_Steel_Grade, b->Din88_Shear_Design, b->Din88_Staggered_Reinf,
                       b->Din88_Full_Shear_Cover, b->Din88_Shear_K}, false);
    ok &= Group(file, {b->Din88_Shear_Detail_Active, b->Din88_Precast}, true);
    ok &= Group(file, {b->Din88_Crack_Check, b->Din88_Fatigue_Check, b->Din88_Crack_Environment,
                       b->Din88_Poor_Bond, b->Din88_First_Crack}, false);
    ok &= Group(file, {b->Din01_Concrete_Grade, b->Din01_Steel_Grade, b->Din01_Shear_Steel_Grade,
                       b->Din01_Shear_Design, b->Din01_Crack_Check}, false);
    // Two fields share one number: the restraint flag adds 10 to the first-crack choice, so choice
    // 2 with the flag set is written as 12.
    ok &= Group(file, {b->Din01_Fatigue_Check, b->Din01_Stress_Check,
                       int32_t(b->Din01_First_Crack + (b->Din01_Restraint_Outside ? 10 : 0)),
                       b->Din01_Crack_Width_Class, b->Din01_Poor_Bond}, false);
    ok &= Group(file, {b->Din88_Min_Reinf_Member, din_min, b->Transformation_Method,
                       b->Din01_Shear_Without_Min, b->Din01_Fatigue_T0}, true);
    ok &= Group(file, {b->Din01_Min_Reinf_Direction, b->Din01_Lever_Arm_Choice, b->Din01_Joint,
                       b->Din01_Joint_Surface}, true);
    // The additional integers stand before the first real, so that the integer part stays in one
    // piece.
    if (full) {
        ok &= Group(file, {b->Ec2_Concrete_Grade, b->Ec2_Steel_Grade, b->Ec2_Shear_Steel_Grade,
                           b->Ec2_Shear_Design, b->Ec2_Crack_Check}, false);
        ok &= Group(file, {b->Ec2_Fatigue_Check, b->Ec2_Stress_Check,
                           int32_t(b->Ec2_First_Crack + (b->Ec2_Restraint_Outside ? 10 : 0)),
                           b->Ec2_Poor_Bond, b->Ec2_Load_Crack}, false);
        ok &= Group(file, {ec2_min, b->Ec2_Shear_Without_Min, b->Ec2_Fatigue_T0}, false);
        ok &= Group(file, {b->Ec2_Min_Reinf_Direction, b->Ec2_Lever_Arm_Choice, b->Ec2_Joint,
                           b->Ec2_Joint_Surface}, true);
        ok &= Group(file, {b->Din01_Strut_Angle_Simplified, b->Ec2_Strut_Angle_Simplified,
                           b->Din01_Joint_Tension, b->Ec2_Joint_Tension, b->Din01_Short_Term_Load},
                    false);
        // The zeros keep fixed places in the record and count towards the 77.
        ok &= Group(file, {b->Ec2_Short_Term_Load, zero, b->Ec2_Tension_Stiffening, zero,
                           b->Ec2_Softening}, false);
        ok &= Group(file, {b->Ec2_No_Deflection, b->Reserved_Int_1, b->Reserved_Int_2,
                           b->Reserved_Int_3}, false);
        ok &= Group(file, {b->Din01_Reserved_Int_A, b->Din88_Load_Crack_Rules, b->Din01_Load_Crack},
                    true);
        ok &= Group(file, {b->Din01_Creep_Shrinkage, b->Ec2_Creep_Shrinkage, zero,
                           b->Ec2_Watertight_Check}, false);
        ok &= Group(file, {b->Din01_Watertight_Check, b->Din01_Slow_Hardening,
                           b->Ec2_Slow_Hardening}, true);
    }
    // The reals start here; in the short form the 48 values end just before the next level test.
    ok &= Group(file, {b->Axis_Distance_Neg_1, b->Axis_Distance_Neg_2, b->Axis_Distance_Pos_1,
                       b->Axis_Distance_Pos_2, b->Direction_Angle_1}, true);
    ok &= Group(file, {b->Base_Reinf_Neg_1, b->Base_Reinf_Neg_2, b->Base_Reinf_Pos_1,
                       b->Base_Reinf_Pos_2, b->Direction_Param_1, b->Direction_Param_2}, true);
    ok &= Group(file, {b->Din88_Bar_Diameter_Neg_1, b->Din88_Bar_Diameter_Neg_2,
                       b->Din88_Bar_Diameter_Pos_1, b->Din88_Bar_Diameter_Pos_2,
                       b->Din88_Crack_Width, b->Din88_Stress_Range}, true);
    ok &= Group(file, {b->Din01_Density, b->Din01_Fatigue_Range, b->Din01_Perm_Concrete_Stress,
                       b->Din01_Perm_Steel_Stress, b->Din01_Crack_Width}, true);
    ok &= Group(file, {b->Din01_Bar_Diameter_Neg_1, b->Din01_Bar_Diameter_Neg_2,
                       b->Din01_Bar_Diameter_Pos_1, b->Din01_Bar_Diameter_Pos_2}, true);
    ok &= Group(file, {b->Din01_Fck, b->Din01_Alpha, b->Din01_Eps_C2, b->Din01_Eps_C2u,
                       b->Din01_N_Exponent}, false);
    ok &= Group(file, {b->Din01_Fyk, b->Din01_Ftk, b->Din01_Eps_Uk, b->Din01_Es}, false);
    ok &= Group(file, {b->Din01_Shear_Fyk, b->Din01_Shear_Ftk, b->Din01_Shear_Eps_Uk,
                       b->Din01_Shear_Es}, true);
    ok &= Group(file, {b->Direction_Angle_2, b->Din88_Crack_Age_K, b->Din01_Kzt,
                       b->Din01_Strut_Angle}, true);
    // One place with two meanings: application 103 gets the Tau_Rd factor, the others the angle of
    // the shear reinforcement. The EC 2 part below does the same.
    ok &= Group(file, {b->Din88_Transverse_Share, b->Din01_Transverse_Share, b->Max_Reinf_Ratio,
                       b->Din01_Ecm, wall ? b->Din01_Tau_Rd_Factor : b->Din01_Shear_Reinf_Angle},
                true);
    if (full) {
        ok &= Group(file, {b->Ec2_Density, b->Ec2_Fatigue_Range, b->Ec2_Perm_Concrete_Stress,
                           b->Ec2_Perm_Steel_Stress, b->Ec2_Crack_Width}, true);
        ok &= Group(file, {b->Ec2_Bar_Diameter_Neg_1, b->Ec2_Bar_Diameter_Neg_2,
                           b->Ec2_Bar_Diameter_Pos_1, b->Ec2_Bar_Diameter_Pos_2}, true);
        ok &= Group(file, {b->Ec2_Fck, b->Ec2_Alpha, b->Ec2_Eps_C2, b->Ec2_Eps_C2u,
                           b->Ec2_N_Exponent}, false);
        ok &= Group(file, {b->Ec2_Fyk, b->Ec2_Ftk, b->Ec2_Eps_Uk, b->Ec2_Es}, false);
        ok &= Group(file, {b->Ec2_Shear_Fyk, b->Ec2_Shear_Ftk, b->Ec2_Shear_Eps_Uk,
                           b->Ec2_Shear_Es}, true);
        ok &= Group(file, {b->Ec2_Kzt, b->Ec2_Strut_Angle, b->Ec2_Transverse_Share, b->Ec2_Ecm,
                           wall ? b->Ec2_Tau_Rd_Factor : b->Ec2_Shear_Reinf_Angle}, true);
        ok &= Group(file, {b->Din01_Kzt0, b->Ec2_Kzt0, b->Base_Stirrup_Reinf,
                           b->Din01_Crack_Width_Neg, b->Ec2_Crack_Width_Neg}, true);
        // Ec2_Wreq counts only while its switch is on; otherwise 0.0 is written and the value in
        // the record stays untouched.
        ok &= Group(file, {b->Ec2_Wreq_Given ? b->Ec2_Wreq : 0.0, b->Ec2_Fct_R, b->Ec2_Ect_R,
                           b->Ec2_Softening_Factor}, false);
        ok &= Group(file, {b->Ec2_Min_Tension_Factor, b->Ec2_Rel_Compression_Zone,
                           b->Reserved_Real_3, b->Reserved_Real_4}, false);
        ok &= Group(file, {b->Reserved_Real_5, b->Reserved_Real_6, b->Reserved_Real_7,
                           b->Reserved_Real_8}, true);
        ok &= Group(file, {b->Reserved_Real_9, b->Reserved_Real_10, b->Reserved_Real_11,
                           b->Reserved_Real_12, b->Reserved_Real_13}, true);
        ok &= Group(file, {b->Ec2_Cover_Compression, b->Din01_Cover_Compression,
                           b->Din01_Fatigue_Range_Shear, b->Ec2_Fatigue_Range_Shear}, true);
        ok &= Group(file, {b->Din01_Creep_Coefficient, b->Din01_Shrinkage_Strain,
                           b->Ec2_Creep_Coefficient, b->Ec2_Shrinkage_Strain,
                           b->Din01_Min_Compression_Zone}, true);
        ok &= Group(file, {b->Din01_Fctm, b->Ec2_Fctm, b->Reserved_Real_14,
                           b->Ec2_Min_Compression_Zone}, true);
    }
    // Nonzero only if no group reported 0; a failure in the middle does not stop the groups after
    // it.
    return ok;
}
