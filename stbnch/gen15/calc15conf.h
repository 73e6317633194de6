// Confined circular compression members of DIN 1045 (1988), 17.3.2: the confinement term of the
// helix reinforcement that raises the admissible normal force of a solid circular column. State:
// none. Called by the limit design of the generation-15 force sets.
#pragma once

struct Calc15_Record;

// The section values of the confinement, computed once before the sets: the eccentricity bound
// d_k / 8 (m; d_k the core diameter, twice the helix radius), the slenderness factor
// (30 - lambda) t2 0.05 with lambda = s_K / i limited to 10 to 20, the core area A_k (m²), the
// helix term A_w beta_sw (kN; A_w the helix converted into longitudinal bars, pi d_k A_sw /
// s_w), the concrete term t1 (2.3 A_b - 1.4 A_k) beta_R (kN) and the steel factor t1 beta_S
// (kN/m²) of the helix condition (17.3.2 (3)), t1 and t2 by the concrete class B 25 to B 55.
// active: the section is a confined circle of the old code with its values in range.
struct Confinement_Values {
    bool active;
    double bound, slenderness, core, spiral, concrete, steel;
};
Confinement_Values Confinement_Of_Section(const Calc15_Record* d);

// The confinement term of one set (its forces at working load N1, M1 and the second part f2 N2,
// f2 M2): for a compressed set (N' = 2.1 N1 + f2 N2 below -0.001) of the relative eccentricity
// e = |2.1 M1 + f2 M2| / |N'| below d_k / 8, the raise of the normal force (kN, positive
// against the compression) ((A_k - A_b) beta_R + slenderness A_w beta_sw) / 2.1 (1 - 8 e / d_k),
// not below 0; else 0.
double Confinement_Normal_Force(const Confinement_Values& c, double Ab, double betaR, double N1, double M1,
                                double f2, double N2, double M2);
