// Common base of the plane elements: the element type and shape tables, the integration rules
// with their function values and derivatives, the Jacobian of the isoparametric map, the matrices
// that turn plate corner freedoms into field parameters, and the transformation of local element
// matrices to the six global freedoms of a node. Constant tables only; no state between calls.
#pragma once

extern "C" {

// Ten plate element types: nodes, dim, plate kind, then the rules: nodal, stiffness, shear,
// deflection, load, area, moment-point, moment-interpolation.
extern const int ELEMENT_TYPES[10][11];
// Eight geometry families: nodes, nodes per edge, nodal rule, stiffness rule, area rule, order.
extern const int ELEMENT_SHAPES[8][6];
// Five shell kinds: membrane shape and plate element type.
extern const int SHELL_KINDS[5][2];

// The five integers of rule r (1..38): points, weight index, value block, second block,
// geometry-derivative block (1-based indices into the rule values); null outside 1..38.
const int* INTEGRATION_RULE(const int* rule);
// The rule values array addressed 1-based: RULE_VALUE(k) is its k-th entry.
const double* RULE_VALUES_BASE(void);
int RULE_VALUES_COUNT(void);

void JACOBI_MATRIX(const double* X, const int* dim, const int* nnodes, const int* nfun,
                   const double* Dgeo, const double* Dfun, int* status, double* Dx, double* detJ);
void BUILD_B_MATRIX(const int* type, const double* X, const int* dofkind, int* status, double* T);
void LOCAL_FREEDOMS_FROM_NODES(const int* n, const double* U, const int* kind, const double* E,
                               double* out);
// The counterpart of LOCAL_FREEDOMS_FROM_NODES: adds per node the local values of the kind
// through the axes E (e1, e2, e3 by columns) into six values per node: kind 1 (a, b) e1 a + e2 b
// to the translations; kind 2 (a, b, c) e3 a to the translations, e1 c - e2 b to the rotations;
// kind 4 (a, b, c) e1 a + e2 b to the translations, e3 c to the rotations; other kinds nothing.
void ADD_LOCAL_NODAL_VALUES(const int* n, const double* local, const int* kind, const double* E,
                            double* U);
void ADD_BTDB(const int* n, const double* Kl, const int* kind, const double* E, double* K);
}

// Facts about a rule that the blocks do not carry: the function counts of the value block, the
// second block and the geometry block, and whether the second block holds derivatives.
struct RuleInfo {
    int points;
    int nfun;    // functions of the value block
    int nsecond; // functions of the second block
    int second_is_derivative;
    int ngeo;          // geometry functions
    const double* w;   // weights (null when the rule has none)
    const double* val; // points x nfun
    const double* sec; // points x nsecond (x2 when derivatives)
    const double* geo; // points x ngeo x 2 (x1 on the line)
};
// Rule 1..38 resolved to pointers; false outside the range.
bool Rule_Info(int rule, RuleInfo* info);

// Consistent nodal loads of a field of two values per node (q_j at values[j * step] and
// values[j * step + 1]): out[i * out_step] and out[i * out_step + 1] = sum_j M(i, j) q_j with
// M = sum_p w_p det_p N_i N_j over the points of rule r. coords: the n points' coordinates in
// dim dimensions (dim 1: arc lengths along an edge). Returns 0, or the status of JACOBI_MATRIX.
int Consistent_Pair_Loads(const RuleInfo& r, const double* coords, int dim, int n,
                          const double* values, long step, double* out, int out_step);

// Rows of the field matrix of BUILD_B_MATRIX for a type and freedom kind (0 when not admitted).
int B_Matrix_Rows(int type, int dofkind);

// Values N (and natural derivatives dN as (d/dxi, d/deta) pairs, when not null) of the shape
// functions of the plane geometries with 3, 4, 6 or 8 nodes at the natural point (xi, eta):
// triangles on area coordinates (1 - xi - eta, xi, eta), quadrilaterals on [-1, 1]^2, nodes in
// the element's order (quadratic ones with each mid-side node after its first corner). False
// for any other node count.
bool Shape_Functions_At(int nodes, double xi, double eta, double* N, double* dN);
