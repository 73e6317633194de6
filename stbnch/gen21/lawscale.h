// Law parameters of check sections rewritten in place between evaluations (design values,
// analysis values, restored values) and the reinforcement of the steel groups scaled to given
// forces. State: the group parameter set of the scaling (one record, rewritten per group).
// Called by the generation-15 and generation-21 section check engines.
#pragma once

struct Material_Set;
struct Steel_Material;
struct Querschnitt;
struct Querschnittsgruppe;

// The private material set of a hot section, in place: both partial factors the fire partial
// factor of the annex record (1.0 without one), the analysis law kind 4, the concrete the free
// material 30 with the hot strength (characteristic and design), the strain at the peak and the
// ultimate strain (positive per mille; the ultimate strain never below the peak strain), the
// modulus and the tensile strength; its law marker cleared. By the hot-law word: 2 the
// rigid-plastic block of the simplified method, the strength scaled by
// eta = 1 + 0.005 (50 - fck) and the strain by lambda = 0.8 + 0.0025 (50 - fck) above fck 50.1
// (else 1.0 and 0.8; both written back for the caller), concrete and steel option 0; 1 the
// concrete option 1 and steel option 0; otherwise the hot curve of the code (concrete option 2,
// steel option 5). fck is the cold characteristic strength.
void Hot_Material_Set(Material_Set* hot, double fck, int hotLaw, double* strength, double* strain, double ultimate,
                      double modulus, double tensile, int* concreteOption, int* steelOption);
// A steel record of the hot set: with row (proportional limit, yield strength, modulus,
// pre-strain) those values (the yield strength also the tensile strength); always the free
// material 13 with both limit strains 150 per mille for a high-ductility steel, else 50, and the
// design strengths equal to the characteristic ones.
void Hot_Steel_Record(Steel_Material* s, const double* row);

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
// The same, but a group with a value below 0.0001 carries nothing (instead of its own items as
// fixed steel): for sections whose bars are unit bars that only give the distribution.
int Scale_Steel_Groups_Only(double* values, Querschnitt* section, const double* forces, double* result);
// Load factor of the current section for the forces (first three values) with every steel group
// carrying nothing; 0 when no limit state is found.
double Load_Factor_Without_Steel(Querschnitt* section, const double* forces);
