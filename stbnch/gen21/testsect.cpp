// The rectangular test section of the generation-21 check.
#include "stbnch/gen21/testsect.h"

#include "stbnch/gen21/calc21.h"
#include "stbnch/gen21/memberlaw.h"
#include "vemoextr/sections/querschnitt.h"

#include <algorithm>
#include <cmath>

namespace {

// Magnitudes below this count as zero, both when looking for a solved state and when strains are
// copied out.
const double TINY = 1.1920928955078125e-7; // 2^-23

// A result whose entries 3 to 5 are all practically zero means that no state was found. The caller
// starts from a cleared array, so a solver call that writes nothing reads the same way.
bool state_found(const double* r) {
    return std::fabs(r[3]) >= TINY || std::fabs(r[4]) >= TINY || std::fabs(r[5]) >= TINY;
}

// Builds the rectangle w x 2e with its bars; false when a law or record cannot be made.
bool build(Querschnitt* q, const Calc21_Record* rec, double w, double e, const double* areas, int bars) {
    // Each object made here is freed by hand only when adding it fails. Once added it belongs to
    // q, so an early return leaves a partly built section for the caller to release.
    Spannungsdehnungslinie* concrete = Member_Concrete_Law(&rec->materials);
    if (!concrete) return false;
    if (!Add_Spannungsdehnungslinie(q, concrete)) {
        Free_Spannungsdehnungslinie(concrete);
        return false;
    }
    Querschnittsgruppe* outline = New_Area_Group(1, concrete);
    if (!outline || !Add_Querschnittsgruppe(q, outline)) {
        Free_Querschnittsgruppe(outline);
        return false;
    }
    // Corner nodes must be added before the bar nodes, because the caller reads strains 0 to 3 as
    // corners and those from 4 on as bars.
    const double cy[4] = {e, -e, -e, e}, cz[4] = {w, w, 0.0, 0.0};
    Querschnittsknoten* nodes[4] = {};
    for (int i = 0; i < 4; i++) {
        nodes[i] = New_Querschnittsknoten(i + 1, cy[i], cz[i]);
        if (!nodes[i] || !Add_Querschnittsknoten(q, nodes[i])) {
            Free_Querschnittsknoten(nodes[i]);
            return false;
        }
    }
    for (int i = 0; i < 4; i++) {
        Querschnittskante* edge = New_Querschnittskante(i + 1, nodes[i], nodes[(i + 1) % 4], 0.0);
        if (!edge || !Add_Querschnittskante(q, edge)) {
            Free_Querschnittskante(edge);
            return false;
        }
        Add_Edge_To_Area_Group(outline, edge);
    }
    const double* a = rec->a; // a1 .. a4
    // Bar k sits next to corner k, with the distances in cm turned into m: e = 0.2 m and a[2] = 5
    // cm put bars 0 and 3 at y = 0.15 m.
    const double by[4] = {e - 0.01 * a[2], 0.01 * a[3] - e, 0.01 * a[3] - e, e - 0.01 * a[2]};
    const double bz[4] = {w - 0.01 * a[1], w - 0.01 * a[1], 0.01 * a[0], 0.01 * a[0]};
    const int steels = rec->materials.steelCount;
    for (int k = 0; k < bars; k++) {
        // Bars beyond the last steel share it: with two steels, bars 0 to 3 take steels 0, 1, 1,
        // 1. At least one steel is required, otherwise the index would be -1.
        Spannungsdehnungslinie* law = Member_Steel_Law(&rec->materials, std::min(k, steels - 1));
        if (!law) return false;
        if (!Add_Spannungsdehnungslinie(q, law)) {
            Free_Spannungsdehnungslinie(law);
            return false;
        }
        Querschnittsgruppe* g = New_Point_Group(k + 2, law);
        if (!g || !Add_Querschnittsgruppe(q, g)) {
            Free_Querschnittsgruppe(g);
            return false;
        }
        Querschnittsknoten* node = New_Querschnittsknoten(k + 5, by[k], bz[k]);
        if (!node || !Add_Querschnittsknoten(q, node)) {
            Free_Querschnittsknoten(node);
            return false;
        }
        // Areas go from cm² to m². A bar without area still gets its node and therefore a strain.
        Add_To_Point_Group(g, node, (areas ? areas[k] : 0.0) * 0.0001);
    }
    return true;
}

} // namespace

int Calc_Test_Section_Strains(double N, double My, double Mz, const double* barAreas, const Calc21_Record* rec,
                              Querschnitt* engineSection, int engineReference, const char* enginePath, int barCount,
                              double* barStrains, double* cornerStrains) {
    (void)enginePath; // the engine's section label is not needed to make it current again
    if (!rec) return 0;
    double w = 0.0, e = 0.0;
    switch (rec->kind) {
    // Half heights in m from cm: h = 60 and hf = 40 give e = 0.2 for kind 1. Other kinds keep w =
    // e = 0, which skips the solution below.
    case 0:
    case 2: w = 0.01 * rec->b, e = 0.005 * rec->h; break;
    case 1: w = 0.01 * rec->b, e = 0.005 * std::min(rec->h, rec->hf); break;
    case 4: w = 0.01 * rec->fatigue.substitute[0], e = 0.005 * rec->fatigue.substitute[1]; break;
    default: break;
    }
    const int bars = std::clamp(barCount, 0, 4);
    int found = 0;
    Querschnitt* q = New_Querschnitt(1, 0);
    double result[CURRENT_RESULT_SIZE] = {};
    if (q && rec->materials.concreteCount > 0 && rec->materials.steelCount > 0 && w > 0.0 && e > 0.0 &&
        build(q, rec, w, e, barAreas, bars)) {
        Set_Current_Querschnitt(q, 1, 1);
        const double input[CURRENT_INPUT_SIZE] = {N, My, Mz, 0.0, 0.0, 0.0};
        Calc_Current_Querschnitt(2, input, result);
        if (state_found(result)) {
            found = 1;
        } else {
            // The given forces have no equilibrium state, so the ultimate state along their
            // direction is taken if its load factor is positive: 870 kN of capacity under 2000 kN
            // gives about 0.435.
            Calc_Current_Querschnitt(3, input, result);
            found = result[6] >= TINY && state_found(result);
        }
    }
    if (found) {
        const double* strain = result + 22 + CURRENT_POINT_COUNT;
        for (int i = 0; i < 4 && cornerStrains; i++) cornerStrains[i] = std::fabs(strain[i]) < TINY ? 0.0 : strain[i];
        for (int k = 0; k < bars && barStrains; k++)
            barStrains[k] = std::fabs(strain[4 + k]) < TINY ? 0.0 : strain[4 + k];
    }
    // Runs after failed builds too. The temporary section may still be the current one when it is
    // released, so the state is reset before the engine's section is set again.
    if (q) Release_Querschnitt(q);
    Reset_Current_Querschnitt_State();
    if (engineSection) Set_Current_Querschnitt(engineSection, engineReference, 1);
    return found;
}
