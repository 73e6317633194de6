// Grade tables, derived values, stored records and the annex cache.
#include "vemoextr/grades/gradetab.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "itools/numtools.h"
#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/grades/tokfile.h"

namespace {

// One row of the normal-concrete table, read in two ways: Init_Concrete copies a row picked by
// index, and Interpolate_Concrete_Strains blends the two rows around a given fck.
struct Concrete_Row {
    const char* name;
    double fck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

// The rows must stay in ascending fck, because the interpolation searches them from below. The
// position is also the grade index the callers pass, so a row put in the middle would shift the
// later grades.
const Concrete_Row Rows[15] = {
    {"C12/15", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

// Entry i takes its fck and its eps_c2, eps_c2u and n from Rows[i], so both tables must keep the
// same order: LC60/66 at index 10 uses the C60/75 row.
const char* const Lightweight_Names[11] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                           "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                           "LC50/55", "LC55/60", "LC60/66"};

const Concrete_Grade_88 Rows_88[5] = {
    {"B15", 15000, 10500, {250, 350, 1200}, 1400, 700, 26000000},
    {"B25", 25000, 17500, {350, 500, 1800}, 1800, 900, 30000000},
    {"B35", 35000, 23000, {400, 600, 2400}, 2200, 1100, 34000000},
    {"B45", 45000, 27000, {500, 700, 2700}, 2600, 1300, 37000000},
    {"B55", 55000, 30000, {550, 800, 3000}, 3000, 1500, 39000000},
};

struct Steel_Row {
    const char* name;
    double fyk, ftk, eps_su, es;
};

// Old_Steel_Factor runs parallel to this table, and Init_Steel_Grade_88 reads both with the same
// index.
const Steel_Row Old_Steel[3] = {{"BSt 220/340", 220000, 340000, 0.005, 210000000},
                                {"BSt 420 S", 420000, 420000, 0.005, 210000000},
                                {"BSt 500 S", 500000, 500000, 0.005, 210000000}};
const Steel_Row Steel[2] = {{"BSt 500 (A)", 500000, 525000, 0.025, 200000000},
                            {"BSt 500 (B)", 500000, 525000, 0.025, 200000000}};
const double Old_Steel_Factor[3] = {1.01, 1.30, 1.40};

// (rho / 2200)² as the stored records have it.
constexpr double Density_Square_Factor = 2.0661157024793388e-7;

// All zero until Load_NAD_EC2_Factors has found an annex. Design_Strength_NAD takes a zero gamma_c
// as no factor and returns 0.
NAD_EC2_Factors cache = {};

// Cuts the name to 50 characters, or to size - 1 in a smaller buffer, and terminates it. The size
// must be at least 1, since size - 1 would wrap round for 0.
void Copy_Name(char* target, size_t size, const char* source) {
    const size_t n = std::min(std::strlen(source), std::min<size_t>(50, size - 1));
    std::memcpy(target, source, n);
    target[n] = 0;
}

// Reduces Eci to the secant modulus for fck below 80000. For fck = 20000 it is 0.8 + 28 / 440 =
// 0.864, and at 80000 the formula reaches 0.8 + 88 / 440 = 1, so the two branches meet without a
// jump.
double Alpha_I(double fck) {
    return fck < 79999.99999999997 ? 0.8 + (fck / 1000 + 8) / 440 : 1.0;
}

// The modulus of a lightweight grade from that of normal concrete: scaled by (rho / 2200)².
double Lightweight_Modulus(double ecm, double rho) {
    // The constant is 1 / 2200², so a density of 2200 leaves the modulus as it is and 1100 gives a
    // quarter of it.
    return ecm * (rho * rho * Density_Square_Factor);
}

// The strain at peak stress of a lightweight grade: 1.2 fcm / Eci, fcm = fck + 8 MN/m².
double Lightweight_Peak_Strain(double fck) {
    // The negative quotient gives the strain its compression sign. For fck = 20000 it is -(1.2 *
    // 28000) / 28.85 million, about -0.00116.
    return Neg_Product_Quotient(1.2, fck + 8000, Calc_Eci(fck));
}

void Init_Concrete(Concrete_Parameters* r, int i, int lightweight, double density, bool ec2) {
    // A lightweight row without a name is no grade: the record stays as it was.
    if (lightweight && i > 10) return;
    // Kind and density are set before the index check, so an index outside the table still
    // switches the record between normal and lightweight concrete and leaves its name, strengths,
    // strains and modulus alone.
    r->lightweight = lightweight;
    r->rho = lightweight ? density : 2200;
    if (i < 0 || i > 14) return;
    const Concrete_Row& row = Rows[i];
    Copy_Name(r->name, sizeof r->name, lightweight ? Lightweight_Names[i] : row.name);
    r->fck = row.fck;
    r->alpha = lightweight ? 0.80 : 0.85;
    // A lightweight record gets its eps_c1 and eps_c1u further down, computed from fck instead of
    // taken from the row.
    if (!lightweight) {
        r->eps_c1 = row.eps_c1;
        r->eps_c1u = row.eps_c1u;
    }
    r->eps_c2 = row.eps_c2;
    r->eps_c2u = row.eps_c2u;
    r->n = row.n;
    r->auto_e = 1;
    // The flag ec2 changes nothing but this formula. For C20/25 EC2 gives about 30.0 million
    // kN/m², the other one about 24.9 million.
    r->ecm = ec2 ? Calc_Ecm_EC2(r->fck) : Calc_Ecm(r->fck);
    if (lightweight) {
        r->eps_c1 = r->eps_c1u = Lightweight_Peak_Strain(r->fck);
        // Scales the modulus of normal concrete set just above, so it has to run after that
        // assignment and once per call.
        r->ecm = Lightweight_Modulus(r->ecm, r->rho);
    }
}

void Init_Steel(Steel_Parameters* r, const Steel_Row& row) {
    Copy_Name(r->name, sizeof r->name, row.name);
    r->fyk = row.fyk;
    r->ftk = row.ftk;
    r->eps_su = row.eps_su;
    r->es = row.es;
}

// A record's header: its own structure version when the first item is a number, else a
// record of the time before versions (version 0) whose first item is the name.
int Enter_Record(char* name, size_t size, double highest) {
    // The position is kept because the first item must be read to tell the two layouts apart. In a
    // versioned record that item is the version, which Token_Push_Version has to find again.
    const long at = Token_Tell();
    char first[256];
    if (Token_Read_Item(first, 't', Token_Current_Version(), 0, sizeof first)) return 1;
    // A leading digit marks a version, so an unversioned record is recognised by a name that
    // begins with something else, as the table names here do.
    if (!(first[0] >= '0' && first[0] <= '9')) {
        // Both paths leave a version level open on success. The readers close it with
        // Token_Pop_Version after their last item.
        if (Token_Enter_Level(0)) return 1;
        Copy_Name(name, size, first);
        return 0;
    }
    Token_Seek(at);
    if (Token_Push_Version(highest)) return 1;
    if (Token_Read_Item(first, 't', Token_Current_Version(), 0, sizeof first)) return 1;
    Copy_Name(name, size, first);
    return 0;
}

} // namespace

void Init_Concrete_Grade_DIN1045_1(Concrete_Parameters* record, int index, int lightweight,
                                   double density) {
    Init_Concrete(record, index, lightweight, density, false);
}

void Init_Concrete_Grade_EC2(Concrete_Parameters* record, int index, int lightweight,
                             double density) {
    Init_Concrete(record, index, lightweight, density, true);
}

// Fills the newer record from a grade of the 1988 table. An index outside 0 to 4 leaves the record
// unchanged.
void Init_Concrete_Grade_Old(Concrete_Parameters* r, int index) {
    if (index < 0 || index > 4) return;
    const Concrete_Grade_88& g = Rows_88[index];
    std::snprintf(r->name, sizeof r->name, "%s (nicht mehr genormt!)", g.name);
    // Turns the cube strength into fck: B25 gives 25000 * 0.78125 = 19531.25.
    r->fck = g.beta_wn * 0.78125;
    r->alpha = 0.85;
    // The converted fck falls between table rows, so the strains are interpolated. B15 comes to
    // 11718.75, below the first row, and gets that row's strains.
    Interpolate_Concrete_Strains(r->fck, &r->eps_c1, &r->eps_c1u);
    r->eps_c2 = -0.002;
    r->eps_c2u = -0.0035;
    r->n = 2.0;
    r->lightweight = 0;
    r->rho = 2200;
    r->auto_e = 1;
    // The modulus is the tabulated one, not one calculated from the converted fck.
    r->ecm = g.eb;
}

void Init_Steel_Grade(Steel_Parameters* record, int index) {
    if (index < 0 || index > 1) return;
    Init_Steel(record, Steel[index]);
}

void Init_Steel_Grade_EC2(Steel_Parameters* record, int index) {
    if (index < 0 || index > 1) return;
    Init_Steel(record, Steel[index]);
    // Has to follow Init_Steel, which writes the table's BSt name. The strengths and the modulus
    // are those of Init_Steel_Grade.
    Copy_Name(record->name, sizeof record->name, index == 0 ? "B500A" : "B500B");
}

void Init_Steel_Grade_Old(Steel_Parameters* record, int index) {
    if (index < 0 || index > 2) return;
    Init_Steel(record, Old_Steel[index]);
    std::snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)",
                  Old_Steel[index].name);
}

// Clamps the index instead of refusing it, so the record is filled in any case: -1 gives B15 and 9
// gives B55.
void Init_Concrete_Grade_88(Concrete_Grade_88* record, int index) {
    *record = Rows_88[index < 0 ? 0 : index > 4 ? 4 : index];
}

// Clamps the index like Init_Concrete_Grade_88. The name comes without the remark that
// Init_Steel_Grade_Old appends.
void Init_Steel_Grade_88(Steel_Grade_88* record, int index) {
    const int i = index < 0 ? 0 : index > 2 ? 2 : index;
    std::snprintf(record->name, sizeof record->name, "%s", Old_Steel[i].name);
    record->beta_s = Old_Steel[i].fyk;
    record->eps_limit = 0.005;
    record->factor = Old_Steel_Factor[i];
    record->es = 210000000;
}

// A free grade is refused with a console message, and the record is filled with B25 so that the
// caller still holds usable values. The name in the message and the index 1 must agree.
int Init_Free_Concrete_88(Concrete_Grade_88* record) {
    std::printf("Freie Betondef. f\x81r %s nicht m\x94glich!\nIntialiesierung mit %s.", // für, möglich
                "DIN 1045 (7.88)", "B25");
    Init_Concrete_Grade_88(record, 1);
    return 1;
}

int Init_Free_Steel_88(Steel_Grade_88* record) {
    std::printf("Freie Stahldef. f\x81r %s nicht m\x94glich!\nIntialiesierung mit %s.", // für, möglich
                "DIN 1045 (7.88)", "BSt 500 S");
    // Index 2 is the BSt 500 S that the message names.
    Init_Steel_Grade_88(record, 2);
    return 1;
}

int Edit_Free_Concrete_88(void) {
    return 1;
}

int Edit_Free_Steel_88(void) {
    return 1;
}

// Copies the record with its name cut to 50 characters. The name is taken before the assignment
// and put back after it, because the assignment brings the uncut name along.
void Copy_Concrete_Parameters(Concrete_Parameters* target, const Concrete_Parameters* source) {
    char name[56];
    Copy_Name(name, sizeof name, source->name);
    *target = *source;
    std::memcpy(target->name, name, sizeof name);
}

// The cube root works on fcm = fck + 8 in MN/m², hence the division by 1000, while the result is
// in kN/m².
double Calc_Eci(double fck) {
    return 9500000 * std::cbrt(fck / 1000 + 8);
}

double Calc_Ecm(double fck) {
    return Alpha_I(fck) * Calc_Eci(fck);
}

double Calc_Ecm_EC2(double fck) {
    return 22000000 * std::pow((fck / 1000 + 8) / 10, 0.3);
}

// This is 0.4 + 0.6 * rho / 2200: 1 at a density of 2200 and 0.7 at 1100.
double Lightweight_Tension_Factor(double rho) {
    return 0.4 + rho * 0.00027272727272727274;
}

static double Tensile_Strength(double fck, double rho, double factor) {
    // Rounding to whole kN/m² first keeps a value a hair below 55000 from slipping into the lower
    // branch.
    const double f_ck = Round_Decimals(fck, 0);
    const double f = f_ck < 55000 ? 0.3 * std::pow(std::cbrt(f_ck / 1000), 2)
                                  : 2.12 * std::log(1 + (f_ck / 1000 + 8) * 0.1);
    // The strength is rounded to 0.1 MN/m² before the factors apply. With fck = 20000 and rho =
    // 2200, 2.21 becomes 2.2, so Calc_Fctm gives 2200 and Calc_Fctk_005 gives 1540.
    return Round_Decimals(f, 1) * Lightweight_Tension_Factor(rho) * factor;
}

double Calc_Fctm(double fck, double rho) {
    return Tensile_Strength(fck, rho, 1000);
}

// The 700 joins the 0.7 of the 5 % quantile with the step from MN/m² to kN/m².
double Calc_Fctk_005(double fck, double rho) {
    return Tensile_Strength(fck, rho, 700);
}

double Strength_Development_Factor(double t, int cement_kind) {
    // Before it is cast the concrete has no strength; from then on the code's curve holds.
    if (!(t > 0)) return 0;
    const double s = cement_kind == 1 ? 0.38 : cement_kind == 2 ? 0.25 : cement_kind == 3 ? 0.20 : 0.21;
    // At 28 days the exponent is 0 and the factor 1. At 7 days the root is 2, so kind 2 gives
    // exp(-0.25) = 0.78.
    return std::exp(s * (1 - std::sqrt(28 / t)));
}

double Concrete_Safety_Factor(double fck, int situation) {
    const double base = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    // The increase for high strengths starts above 50000, where 1.1 - 0.1 = 1; below that fmax
    // holds it at 1. For 100000 it is 1 / 0.9, which turns 1.5 into 1.67.
    return base * std::fmax(1, 1 / (1.1 - 0.000002 * fck));
}

double Steel_Safety_Factor(int situation) {
    return situation == 1 ? 1.0 : 1.15;
}

double Neg_Product_Quotient(double a, double b, double c) {
    // A divisor this close to zero yields 0 instead of a huge or infinite quotient.
    if (c > -0.00001 && c < 0.00001) return 0;
    return -(a * b) / c;
}

void Interpolate_Concrete_Strains(double fck, double* eps_c1, double* eps_c1u) {
    // Outside the table the end rows hold, so the search below can rely on 12000 < fck <= 100000.
    if (fck <= 12000) {
        *eps_c1 = -0.0018, *eps_c1u = -0.0035;
        return;
    }
    if (fck > 100000) {
        *eps_c1 = *eps_c1u = -0.003;
        return;
    }
    int k = 1;
    // Stops at the first row whose fck reaches the given one, so k - 1 and k enclose it.
    while (k < 14 && Rows[k].fck < fck)
        ++k;
    // For 19531.25 the rows are 16000 and 20000, t is 0.883 and eps_c1 becomes -0.0019 - 0.883 *
    // 0.0002 = -0.00208. A value equal to a row's fck gives t = 1 and that row's strains.
    const double t = (fck - Rows[k - 1].fck) / (Rows[k].fck - Rows[k - 1].fck);
    *eps_c1 = Rows[k - 1].eps_c1 + t * (Rows[k].eps_c1 - Rows[k - 1].eps_c1);
    *eps_c1u = Rows[k - 1].eps_c1u + t * (Rows[k].eps_c1u - Rows[k - 1].eps_c1u);
}

// The item order is the file format and must match Read_Concrete_Parameters. eps_c1 and eps_c1u
// are not part of it. A failure midway leaves the items already written in the file.
int Write_Concrete_Parameters(const Concrete_Parameters* r) {
    const double spare = 0.0;
    if (Token_Write_Version(1.2) || Token_Write_Item(r->name, 't') ||
        Token_Write_Item(&r->fck, 'd') || Token_Write_Item(&r->alpha, 'd') ||
        Token_Write_Item(&r->eps_c2, 'd') || Token_Write_Item(&r->eps_c2u, 'd') ||
        Token_Write_Item(&r->n, 'd'))
        return 1;
    const int light = r->lightweight, automatic = r->auto_e;
    if (Token_Write_Item(&light, 'i') || Token_Write_Item(&r->rho, 'd') ||
        Token_Write_Item(&spare, 'd') || Token_Write_Item(&automatic, 'i') ||
        Token_Write_Item(&r->ecm, 'd'))
        return 1;
    return Token_Write_Newline() < 0 ? 1 : 0;
}

// Reads in the order of the writer. On failure the fields read so far stay changed; eps_c1 and
// eps_c1u keep what the record held before.
int Read_Concrete_Parameters(Concrete_Parameters* r) {
    if (Enter_Record(r->name, sizeof r->name, 1.2)) return 1;
    const double v = Token_Current_Version();
    int light = 0, automatic = 1;
    if (Token_Read_Item(&r->fck, 'd', v, 0) || Token_Read_Item(&r->alpha, 'd', v, 0) ||
        Token_Read_Item(&r->eps_c2, 'd', v, 0) || Token_Read_Item(&r->eps_c2u, 'd', v, 0) ||
        Token_Read_Item(&r->n, 'd', v, 0) || Token_Read_Item(&light, 'i', v, 0) ||
        Token_Read_Item(&r->rho, 'd', v, 0))
        return 1;
    r->lightweight = light;
    // Normal concrete gets 2200 whatever the file holds, so that Lightweight_Tension_Factor comes
    // to 1 for it.
    if (!light) r->rho = 2200;
    // Steps over the spare number the writer puts after the density; without this the following
    // items would be read one place off.
    if (Token_Skip_Item('d', v)) return 1;
    if (Token_Read_Item(&automatic, 'i', 1.2, 1)) return 1;
    r->auto_e = automatic;
    // The stand-by modulus for records older than version 1.1. It needs fck, the lightweight flag
    // and the density, so it cannot be formed before they are read.
    double ecm_default = Calc_Ecm(r->fck);
    if (light) ecm_default = Lightweight_Modulus(ecm_default, r->rho);
    if (Token_Read_Item(&r->ecm, 'd', 1.1, ecm_default)) return 1;
    Token_Pop_Version();
    return 0;
}

int Write_Steel_Parameters(const Steel_Parameters* r) {
    const double spare = 0.0;
    if (Token_Write_Version(1) || Token_Write_Item(r->name, 't') ||
        Token_Write_Item(&r->fyk, 'd') || Token_Write_Item(&r->ftk, 'd') ||
        Token_Write_Item(&r->eps_su, 'd') || Token_Write_Item(&r->es, 'd') ||
        Token_Write_Item(&spare, 'd'))
        return 1;
    return Token_Write_Newline() < 0 ? 1 : 0;
}

int Read_Steel_Parameters(Steel_Parameters* r) {
    if (Enter_Record(r->name, sizeof r->name, 1)) return 1;
    const double v = Token_Current_Version();
    // The skipped last item is the spare number at the end of a steel record.
    if (Token_Read_Item(&r->fyk, 'd', v, 0) || Token_Read_Item(&r->ftk, 'd', v, 0) ||
        Token_Read_Item(&r->eps_su, 'd', v, 0) || Token_Read_Item(&r->es, 'd', v, 0) ||
        Token_Skip_Item('d', v))
        return 1;
    Token_Pop_Version();
    return 0;
}

// Refreshes the shared cache from the active annex. Without an annex the values of the last load
// stay.
void Load_NAD_EC2_Factors(void) {
    const NadEc2Params* a = Get_NAD_EC2();
    if (!a) return;
    // The record holds its situations as persistent, fatigue, earthquake, accidental.
    const int from[5] = {0, 3, 2, 1, 3};
    cache.type = a->variant;
    for (int i = 0; i < 5; ++i) {
        // The mapping reorders the situations: cache slot 1, accidental, takes entry 3, slot 3,
        // fatigue, takes entry 1, and slot 4 repeats entry 3.
        cache.gamma_c[i] = a->gamma_c[from[i]];
        cache.further[i] = a->gamma_s[from[i]];
    }
    cache.further[5] = a->gamma_c_sls;
    cache.further[6] = a->gamma_s_sls;
    cache.further[7] = a->alpha_cc;
    cache.further[8] = a->alpha_lct;
}

// Reads the cache without refreshing it, as Get_NAD_Steel_Factor does, so a load must have come
// before. An index out of range gives 0.
double Get_NAD_Concrete_Factor(int situation) {
    return situation >= 0 && situation < 5 ? cache.gamma_c[situation] : 0;
}

double Get_NAD_Steel_Factor(int index) {
    return index >= 0 && index < 9 ? cache.further[index] : 0;
}

// The pointer leads to the shared cache itself, so a later load changes the values behind it.
const NAD_EC2_Factors* Get_NAD_EC2_Factors(void) {
    Load_NAD_EC2_Factors();
    return &cache;
}

int Get_NAD_EC2_Type(void) {
    Load_NAD_EC2_Factors();
    return cache.type;
}

double Design_Strength_NAD(double value, int situation) {
    Load_NAD_EC2_Factors();
    const double gc = Get_NAD_Concrete_Factor(situation);
    // further[7] is alpha_cc: 30000 with alpha_cc 0.85 and gamma_c 1.5 gives 17000.
    return gc != 0 ? value * cache.further[7] / gc : 0;
}
