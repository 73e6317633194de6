// Law parameters of check sections rewritten in place between evaluations (design values,
// analysis values, restored values) and the reinforcement of the steel groups scaled to given
// forces. State: the group parameter set of the scaling (one record, rewritten per group).
// Called by the generation-15 and generation-21 section check engines.
#pragma once

struct Material_Set;
struct Querschnitt;
struct Querschnittsgruppe;

// Every concrete line (typ 0, 1) of the section takes the concrete block (betaZ = epsZ = 0) and
// the function kind concreteFkt; the i-th steel line takes steel i (the last one beyond it):
// law kind 5 the hot values, otherwise the bilinear line of f_yk.
void Set_Section_Laws_From_Materials(const Material_Set* set, Querschnitt* section, int concreteFkt,
                                     int steelKind);

// The role groups of a member section take the design values: concrete block with the tensile
// strength on the first slot, the concrete run, the extra group and the n companion slots; the
// steel run j = 0..n-1 the bilinear line of f_yd with hardening up to f_td. 0 when the materials
// cannot give laws (no concrete, fewer steels than n), else n.
int Set_Check_Section_Laws(const Material_Set* set, Querschnittsgruppe** table, int firstSlot, int concreteStart,
                           int concreteCount, int steelStart, int n, int extraSlot, int extraPresent,
                           int companionStart, int concreteFkt, int steelFkt);
// The same with the function kinds cleared to 0.
int Restore_Check_Section_Laws(const Material_Set* set, Querschnittsgruppe** table, int firstSlot,
                               int concreteStart, int concreteCount, int steelStart, int n, int extraSlot,
                               int extraPresent, int companionStart);

// Spreads values[k] (one per steel group, in section order) over the group's items, finds by
// the section evaluation the factor that carries the forces (first three values of forces) and
// scales the values by it. 0 done, 5 no forces (result values 9, 16-18 cleared), 6 no state,
// 3 factor below 1e-8, 7 forces not attained (below 0.995). The section must be current.
int Scale_Steel_Groups_To_Forces(double* values, Querschnitt* section, const double* forces, double* result);
