// Law parameters and reinforcement scaling of check sections.
#include "stbnch/gen21/lawscale.h"

#include "vemoextr/sections/querschnitt.h"
#include "stbnch/gen21/memberlaw.h"
#include "vemoextr/annex/nadec2.h"
#include "stbmat.h"

#include <cmath>

namespace {

// The parameter set of the scaling, rewritten for every group.
Group_Parameters scale_set = {1, 0, 1.0};
// A group left out of the scaling that carries nothing.
const Group_Parameters idle_set = {0, 0, 0.0};

// A missing group or line gives 99, which matches none of the kinds compared below: 0 and 1 are
// handled as concrete, 2 as steel.
uint32_t line_kind(const Querschnittsgruppe* g) { return g && g->line ? Line_Typ_Kind(g->line->typ) : 99; }

// Only the function byte of the typ word changes. The line kind and the extern bit are carried
// over, so line_kind still recognises the group afterwards.
void set_fkt(Spannungsdehnungslinie* line, int fkt) {
    line->typ = Line_Typ_Make(Line_Typ_Kind(line->typ), static_cast<uint32_t>(fkt) & 0xFF, line->typ & LINE_TYP_EXTERN);
}

// Concrete block; the tensile pair from the material when tension is set.
void concrete_block(const Concrete_Material& c, double* block, bool tension) {
    // Strengths are multiplied by 1000 to reach the kN/m² of the section evaluation; an fcd of 20
    // is stored as 20000. Strains go in unchanged as per mille.
    block[LP_BETA_D] = 1000.0 * c.fcd;
    block[LP_EPS_D] = c.eps_c2;
    block[LP_EPS_U] = c.eps_cu;
    block[LP_EPS_V] = c.offsetStrain;
    block[LP_EXPONENT] = c.n;
    block[8] = c.lineCreepCoefficient;
    block[9] = c.lineShrinkageStrain;
    // Without tension both values are written as zero, which also removes a tensile branch left in
    // the block by an earlier call.
    block[LP_BETA_Z] = tension ? 1000.0 * c.fctm : 0.0;
    block[LP_EPS_Z] = tension ? c.tensionPeakStrain : 0.0;
}

void write_concrete(Querschnitt* section, Querschnittsgruppe* g, const Concrete_Material& c, bool tension, int fkt) {
    if (!g || !g->line || !Group_Own_Line(section, g)) return;
    double block[LINE_BLOCK_SIZE];
    // The present parameters are read first because concrete_block fills only some of the entries;
    // the others go back as they were.
    Get_Group_Line_Parameters(block, g);
    concrete_block(c, block, tension);
    Exchange_Group_Line_Parameters(nullptr, g, block);
    set_fkt(g->line, fkt);
}

// All material checks come before the first write, so a return of 0 leaves every law as it was.
// Groups that are missing or have no line are passed over without changing the returned n.
int check_laws(const Material_Set* set, Querschnittsgruppe** table, int firstSlot, int concreteStart, int concreteCount,
               int steelStart, int n, int extraSlot, int extraPresent, int companionStart, int concreteFkt,
               int steelFkt) {
    // The materials give laws only with their concrete and a steel per steel group.
    if (!set || set->concreteCount < 1 || !set->concretes || !table) return 0;
    // The steels are indexed directly by j below, without falling back on the last one, so there
    // must be at least n of them.
    if (n > 0 && (set->steelCount < n || !set->steels)) return 0;
    const Concrete_Material& c = set->concretes[0];
    write_concrete(nullptr, table[firstSlot], c, true, concreteFkt);
    for (int k = 0; k < concreteCount; k++) write_concrete(nullptr, table[concreteStart + k], c, true, concreteFkt);
    if (extraPresent) write_concrete(nullptr, table[extraSlot], c, true, concreteFkt);
    for (int k = 0; k < n; k++) write_concrete(nullptr, table[companionStart + k], c, true, concreteFkt);
    for (int j = 0; j < n; j++) {
        Querschnittsgruppe* g = table[steelStart + j];
        if (!g || !g->line || !Group_Own_Line(nullptr, g)) continue;
        const Steel_Material& s = set->steels[j];
        double block[LINE_BLOCK_SIZE];
        Get_Group_Line_Parameters(block, g);
        const double fy = 1000.0 * s.fyd;
        // Stress in kN/m² over a modulus in N/mm² gives the strain directly in per mille: fyd 435
        // and Es 200000 give 435000 / 200000 = 2.175. Without a modulus the yield strain is 0.
        const double ey = s.Es > 0.0 ? fy / s.Es : 0.0;
        block[LP_BETA_D] = block[LP_BETA_Z] = fy;
        block[LP_EPS_D] = -ey;
        block[LP_EPS_Z] = ey;
        block[LP_EPS_U] = s.eps_su;
        // The pre-strain counts only from class 13 upwards; for lower classes the field of the
        // record is ignored.
        block[LP_EPS_V] = s.classIndex >= 13 ? s.prestrain : 0.0;
        block[LP_EXPONENT] = 1.0;
        const double span = s.eps_su - ey;
        // Slope of the hardening branch per per mille of strain. With fyd 435, ftd 450, a yield
        // strain of 2.175 and a limit of 25 it is 15000 / 22.825, about 657. The test avoids a
        // division by zero when the law ends at yield.
        block[LP_STEIGUNG] = span == 0.0 ? 0.0 : 1000.0 * (s.ftd - s.fyd) / span;
        Exchange_Group_Line_Parameters(nullptr, g, block);
        set_fkt(g->line, steelFkt);
    }
    return n;
}

} // namespace

// Groups are told apart by the kind of their line, not by a slot, so this works on any section
// without a role table. Lines of other kinds, and lines whose material is absent from the set,
// keep their laws.
void Set_Section_Laws_From_Materials(const Material_Set* set, Querschnitt* section, int concreteFkt, int steelKind) {
    if (!set || !section) return;
    const int n = Count_Querschnittsgruppen(section);
    int steel = 0;
    for (int i = 0; i < n; i++) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(section, i);
        const uint32_t kind = line_kind(g);
        if ((kind == 0 || kind == 1) && set->concreteCount > 0 && set->concretes) {
            write_concrete(section, g, set->concretes[0], false, concreteFkt);
        } else if (kind == 2 && set->steelCount > 0 && set->steels && Group_Own_Line(section, g)) {
            const Steel_Material& s = set->steels[steel < set->steelCount ? steel : set->steelCount - 1];
            // The counter moves only for steel groups that pass the ownership test above, so a
            // skipped group does not use up a steel record. With three steels the fourth and later
            // groups all take the third.
            steel++;
            double block[LINE_BLOCK_SIZE];
            Get_Group_Line_Parameters(block, g);
            if (steelKind == 5) {
                // The hot steel law: elastic up to the proportional limit, the elliptic knee up
                // to the yield strength at 20 per mille, then the plateau. The exponent of this
                // law only lowers the compressive stresses (negative) or makes the law
                // rigid-plastic (10000 and above); the steel record carries no such value, so
                // it stays 0.
                block[LP_BETA_D] = 1000.0 * s.fyk;
                block[LP_BETA_Z] = 1000.0 * s.fyLower;
                block[LP_EPS_D] = 20.0;
                block[LP_EPS_Z] = s.eps_lim;
                block[LP_EXPONENT] = 0.0;
                // In this law the slope entry holds the modulus. No factor 1000 is needed, since a
                // modulus in N/mm² has the same number in kN/m² per per mille.
                block[LP_STEIGUNG] = s.Es;
            } else {
                // Analysis uses the characteristic yield strength with a flat plateau, unlike
                // check_laws, which uses the design strength with hardening.
                const double fy = 1000.0 * s.fyk;
                const double ey = s.Es > 0.0 ? fy / s.Es : 0.0;
                block[LP_BETA_D] = block[LP_BETA_Z] = fy;
                block[LP_EPS_D] = -ey;
                block[LP_EPS_Z] = ey;
                block[LP_EXPONENT] = 1.0;
                block[LP_STEIGUNG] = 0.0;
            }
            block[LP_EPS_U] = s.eps_su;
            block[LP_EPS_V] = s.prestrain;
            Exchange_Group_Line_Parameters(nullptr, g, block);
            set_fkt(g->line, steelKind);
        }
    }
}

int Set_Check_Section_Laws(const Material_Set* set, Querschnittsgruppe** table, int firstSlot, int concreteStart,
                           int concreteCount, int steelStart, int n, int extraSlot, int extraPresent,
                           int companionStart, int concreteFkt, int steelFkt) {
    // Without layers the concrete laws are not touched either, and n comes back unchanged.
    if (n <= 0) return n;
    return check_laws(set, table, firstSlot, concreteStart, concreteCount, steelStart, n, extraSlot, extraPresent,
                      companionStart, concreteFkt, steelFkt);
}

// No earlier parameters are stored anywhere. The laws are built afresh from the material set, so
// the slots have to be the ones whose function kinds were set before.
int Restore_Check_Section_Laws(const Material_Set* set, Querschnittsgruppe** table, int firstSlot,
                               int concreteStart, int concreteCount, int steelStart, int n, int extraSlot,
                               int extraPresent, int companionStart) {
    if (n <= 0) return n;
    return check_laws(set, table, firstSlot, concreteStart, concreteCount, steelStart, n, extraSlot, extraPresent,
                      companionStart, 0, 0);
}

namespace {

int scale_groups(double* values, Querschnitt* section, const double* forces, double* result,
                 const Group_Parameters* idle) {
    if (!values || !section || !forces || !result) return 6;
    if (std::fabs(forces[0]) < 0.001 && std::fabs(forces[1]) < 0.001 && std::fabs(forces[2]) < 0.001) {
        // The result entries are cleared so that a caller does not read those of an earlier
        // evaluation. The group parameters are not touched on this path.
        result[8] = result[15] = result[16] = result[17] = 0.0;
        return 5;
    }
    const int n = Count_Querschnittsgruppen(section);
    int k = 0;
    for (int i = 0; i < n; i++) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(section, i);
        // k advances only on steel groups, so values needs one entry for each of them, and
        // concrete groups in between do not shift the index.
        if (line_kind(g) != 2) continue;
        if (values[k] < 0.0001) {
            Set_Group_Parameters(nullptr, g, idle);
        } else {
            const int m = Group_Item_Count(g); // a line or circle group counts as one item
            scale_set.switch_word = 1;
            // The evaluation takes an area per item: 12 cm² on a group of four bars gives a factor
            // of 3. An empty group divides by 1 instead of 0.
            scale_set.factor = values[k] / (m > 0 ? m : 1);
            Set_Group_Parameters(nullptr, g, &scale_set);
        }
        k++;
    }
    // After the three forces come a safety factor of 1.0 and the limits of the reinforcement
    // ratio, 0 and 100, so the ratio does not restrict the scaling.
    double input[CURRENT_INPUT_SIZE] = {forces[0], forces[1], forces[2], 1.0, 0.0, 100.0};
    Calc_Current_Querschnitt(4, input, result);
    if (std::fabs(result[3]) < 1.1920929e-7 && std::fabs(result[4]) < 1.1920929e-7 &&
        std::fabs(result[5]) < 1.1920929e-7)
        return 6;
    const double r = result[6];
    if (r < 1e-8) return 3;
    // The evaluation may miss the forces by up to 0.5 percent. Below that the values stay
    // unscaled, as on every other non-zero return.
    if (r < 0.995) return 7;
    // The parameters were set with the unscaled values, so the common scale factor is applied to
    // the values only here. A value of 10 with a scale of 1.3 becomes 13.
    for (int j = 0; j < k; j++) values[j] *= result[18];
    return 0;
}

} // namespace

int Scale_Steel_Groups_To_Forces(double* values, Querschnitt* section, const double* forces, double* result) {
    return scale_groups(values, section, forces, result, Default_Group_Parameters());
}

int Scale_Steel_Groups_Only(double* values, Querschnitt* section, const double* forces, double* result) {
    return scale_groups(values, section, forces, result, &idle_set);
}

// The steel groups are still switched to carry nothing on return. A caller that needs the
// reinforcement afterwards has to set their parameters again.
double Load_Factor_Without_Steel(Querschnitt* section, const double* forces) {
    if (!section || !forces) return 0.0;
    const int n = Count_Querschnittsgruppen(section);
    for (int i = 0; i < n; i++) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(section, i);
        if (line_kind(g) == 2) Set_Group_Parameters(nullptr, g, &idle_set);
    }
    double input[CURRENT_INPUT_SIZE] = {forces[0], forces[1], forces[2], 1.0, 0.0, 100.0};
    double result[CURRENT_RESULT_SIZE];
    Calc_Current_Querschnitt(3, input, result);
    return result[6];
}

void Hot_Material_Set(Material_Set* hot, double fck, int hotLaw, double* strength, double* strain, double ultimate,
                      double modulus, double tensile, int* concreteOption, int* steelOption) {
    if (!hot || !strength || !strain || !concreteOption || !steelOption) return;
    const double gm = hot->annex ? hot->annex->gamma_m_fi : 1.0;
    hot->gamma_c = hot->gamma_s = gm;
    hot->analysisLawKind = 4;
    // The partial factors and the law kind are already written at this point, but the two options
    // are not, so without concrete they keep the caller's values.
    if (hot->concreteCount < 1 || !hot->concretes) return;
    Concrete_Material& c = hot->concretes[0];
    if (hotLaw == 2) {
        // The rigid-plastic block with the reductions of high-strength concrete.
        c.n = 10000;
        // For fck 70 eta is 1 - 20 * 0.005 = 0.9 and lambda is 0.8 - 20 * 0.0025 = 0.75. The limit
        // of 50.1 instead of 50 keeps a C50 on the unreduced values despite small rounding
        // differences.
        const double eta = fck > 50.1 ? 1 + (50 - fck) * 0.005 : 1.0;
        const double lambda = fck > 50.1 ? 0.8 + (50 - fck) * 0.0025 : 0.8;
        *strength *= eta;
        *strain *= lambda;
        *concreteOption = 0, *steelOption = 0;
    } else if (hotLaw == 1) {
        *concreteOption = 1, *steelOption = 0;
    } else {
        *concreteOption = 2, *steelOption = 5;
    }
    c.classIndex = 30;
    // This has to follow the branch above, because the simplified method has by then reduced the
    // strength and the strain in place.
    c.fck = c.fcd = *strength;
    // The rising branch ends at the hot strain value, the law at the hot ultimate strain.
    c.eps_c2 = -*strain;
    // Compressive strains are negative in the laws. A peak strain of 2.5 with an ultimate of 20
    // gives -20; with an ultimate of 2 it gives -2.5, so the law never ends before its peak.
    c.eps_cu = ultimate > *strain ? -ultimate : -*strain;
    c.Ecm = modulus;
    c.fctm = tensile;
    c.lawMarker = 0;
}

void Hot_Steel_Record(Steel_Material* s, const double* row) {
    if (!s) return;
    // Without a row the strengths, modulus and pre-strain stay as they are, and only the limits,
    // the class and the design strengths change.
    if (row) {
        s->fyLower = row[0];
        s->fyk = s->ftk = row[1];
        s->Es = row[2];
        s->prestrain = row[3];
    }
    // The ductility is read from the original class, so this must come before the class is
    // overwritten with 13.
    s->eps_su = s->eps_lim = Is_High_Ductility_Steel(s->classIndex) ? 150.0 : 50.0;
    s->classIndex = 13;
    s->fyd = s->fyk, s->ftd = s->ftk;
}
