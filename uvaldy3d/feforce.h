// Element results of a load case: the element displacements and internal forces of plates,
// walls, shells and line elements into the element records, the residual of the element end
// forces, the node-level averaging matrix, the node means of the element results and the shear
// forces recomputed from the mean moments.
// State: FE_FORCES (equilibrium sums, the factor of the averaging matrix, the node means of the
// last load case). Called by the load-case loop after the solution; the tables and the result
// file read the node means and the sums.
#pragma once

#include <cstdint>
#include <vector>

struct Fe_Forces {
    // Equilibrium sums: loads X, Y, Z; support forces APX, APY, APZ; bedding forces BX, BY, BZ.
    double sums[9] = {};
    // Averaging state word: not above 0 while the averaging matrix is not factorised.
    int32_t state = 0;
    int32_t factor = 0; // first record of the factor of the averaging matrix
    int32_t rhs = 0;    // record of the right-hand-side block of the averaging
    std::vector<double> pivots;
    // Node means: components per node (3 walls, 6 plates, 9 shells, the last of plates and
    // shells the bedding pressure) and NKNOT values per component, component after component,
    // in the order of the node list.
    int32_t components = 0;
    std::vector<double> means;
};

extern Fe_Forces FE_FORCES;

extern "C" {

// t += d x r for each of the n nodes with mode 2 (t = V[0..2], r = V[3..5], d the node's
// offset, strides sd and sv); any other mode does nothing.
void ECCENTRIC_NODE_SHIFT(const int32_t* n, const double* D, const int32_t* sd, const int32_t* mode,
                          double* V, const int32_t* sv);

// Corner forces of a shell element of kind a (1..5): n_x, n_y, n_xy, m_x, m_y, m_xy, q_x, q_y
// per corner (rows spaced by stride) from six global displacements per corner. X in-plane
// corner coordinates, E the element axes by columns, mat E, nu, t. Part selector 1 plate part
// only, 3 membrane part only, else both. Status 0, 1 for a kind out of range, else the
// status of the membrane or plate routine.
void ELEMENT_POINT_FORCES(const int* a, const double* X, const double* E, const double* mat,
                          const double* U, const int* stride, int* status, double* F,
                          const int* part);
// Mean strains of a shell element of kind a (1..5) from six global displacements per corner:
// ex, ey, gxy (per mille), kx, ky, kxy (per mille per metre), 0, 0. Structure class 1 (plate)
// gives no membrane strains, class 3 (wall) no curvatures. Status 0, 1 for a kind out of range,
// else the status of the membrane or plate routine.
void ELEMENT_MEAN_STRAINS(const int* a, const double* X, const double* E, const double* U,
                          int* status, double* out, const int* structure);
// Shear forces from moments for plate type 1..10: at each point of the type's nodal rule
// q_x = sum(dN/dx m_x + dN/dy m_xy), q_y = sum(dN/dx m_xy + dN/dy m_y) over the corners
// (M: m_x, m_y, m_xy per corner at stride sm; Q: pairs at stride sq). A single-point rule
// gives the same pair at every corner. Status 1 type out of range, 2 degenerate element.
void ELEMENT_POINT_DERIVATIVES(const int* type, const double* X, const double* M, const int* sm,
                               const int* sq, int* status, double* Q);
// The same for a shell element of kind a (nothing with part selector 3).
void SHELL_SHEAR_FROM_MOMENTS(const int* a, const double* X, const double* M, const int* sm,
                              const int* sq, int* status, double* Q, const int* part);
// Element type and shape code of shell kind a; 0 and 0 outside 1..5.
void STRESS_KIND_INFO(const int* a, int* type, int* shape);
// Point counts of the plate type of shell kind a: stiffness rule, shear rule (plate kind 2),
// and 0.
void STRESS_KIND_POINT_COUNTS(const int* a, int* stiffness, int* shear, int* third);

// Temperature corrections of the result block (rows at stride sb): plates m_x, m_y +=
// alpha E t^2 / (12 (nu - 1)) dT; membranes n_x, n_y += -alpha E t / (1 - nu) T (plane flag
// 1) or / (1 - 2 nu) (flag 2); shells both, from (T, dT) pairs. mat: E, nu, t, alpha.
void PLATE_TEMPERATURE_MOMENTS(const int* type, const double* mat, const double* dT, const int* sl,
                               const int* sb, int* status, double* F);
void MEMBRANE_TEMPERATURE_FORCES(const int* shape, const int* plane, const double* mat,
                                 const double* T, const int* sl, const int* sb, int* status,
                                 double* F);
void SHELL_TEMPERATURE_FORCES(const int* a, const double* mat, const double* T, const int* sl,
                              const int* sb, int* status, double* F);

// Bedding forces of an element with the bedding record B (k_z, then the in-plane moduli k_xx,
// k_yy, k_xy); mode 0 full bedding, 1 none where the deflection is negative, 2 none where it is
// positive. Plate type t (1..10), U the plate freedoms (w, th_x, th_y) per corner: F = the
// vertical force sum of K_b u. Shell kind a (1..5), U six global values per corner, E the
// element axes: R = the resultant of K_b u in global axes (forces, then moments); part selector
// 1 normal part only, 3 in-plane part only. Status 1 for a code out of range, else that of the
// bedding matrix.
void PLATE_BEDDING_FORCE(const int* t, const double* X, const double* B, const double* U,
                         const int* mode, int* status, double* F);
void SHELL_BEDDING_FORCE(const int* a, const double* X, const double* E, const double* B,
                         const double* U, const int* mode, int* status, double* R,
                         const int* part);

// v(k) = U(eqs(k)) for k = 1..n (equations from 1; others give 0); element is not read.
void ELEMENT_GATHER(const int32_t* element, double* v, const int32_t* eqs, const int32_t* n,
                    const double* U);
// Every element record receives its displacements (INDV) from the solution at real index U:
// out of the node systems, through the eccentric connections and the hinges.
void FEBA25_UPDATE(const int32_t* U);
// Element results of all elements from the solution at real index U (see Fe_Internal_Forces).
void FEBA40(const int32_t* U, const int32_t* cracked);
// F(list(k)) -= (K_e u_e)(k) for every element (mode 4; other modes do nothing); U and F are
// real indices of NEQ values.
void ELEMENT_FORCES_SUBTRACT(const int32_t* U, const int32_t* F, const int32_t* mode,
                             const int32_t* cracked, const int32_t* product);
// Assembles the averaging matrix into the node-level blocks when the state word is not above
// 0; the state word is left negative when it did, for the averaging to factorise.
void RESULTS_PREPARE(const int32_t* unit, int32_t* state, const int32_t* a, const int32_t* b,
                     const int32_t* c);
// Node means of the element results of the current load case (FE_FORCES.means).
void FEBA42(const int32_t* unit, int32_t* state);
// Plate and shell elements take the node means into their result blocks and get new shear
// forces from the mean moments.
void SHEAR_FROM_MEAN_MOMENTS_ALL(const int32_t* unit);
}

// Every element record receives its displacements (INDV, global axes at the element's nodes)
// from the solution u (NEQ values, in the node systems), as FEBA25_UPDATE.
void Fe_Update_Element_Displacements(const double* u);

// Element results from the solution u (NEQ values, in the node systems): element displacements
// (element axes for shells and line elements) into INDV, internal forces into INDZ (temperature
// corrections included), the support and bedding forces of the line elements and the bedding
// forces of the bedded plates and shells into the sums.
// An element that fails is reported (FEBA20, "40" or "40T") and the next one is computed.
void Fe_Internal_Forces(const double* u, bool cracked);
// The result pass of load case lc after the solution: internal forces, averaging matrix (once),
// node means, shear forces from the mean moments, node means again, and the end forces of the
// line elements of the printed line positions into their slots of the result file.
void Fe_Element_Results(int32_t lc, const std::vector<double>& u);
// The end forces of the line elements (2 NDOF values of their result blocks) into slot lc of
// the result file.
void Fe_Line_Element_Results(int32_t lc);
// The last corrections of the node displacements of the result file, which stand in output
// units (mm and per mille) and global axes: the rigid connection t + d x r of a node with an
// offset, and at a hinged node the values formed from its regular and twin freedoms.
struct Fe_Node_Adjust {
    std::vector<double> uc; // the solution in output units (only when the system has hinges)
    explicit Fe_Node_Adjust(const std::vector<double>& u);
    // node: index in the node list from 0; ext: its external number.
    void Apply(int32_t node, int32_t ext, double* U) const;
};
// The mean of component c (from 0) at node e of the node list (from 1); 0 without means.
double Fe_Node_Mean(int32_t c, int32_t e);
