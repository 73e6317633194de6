// Element states of the cracked-state iteration: the shared element kinds, the state of a
// reinforced-concrete surface element with its layered section "BETON" / "BETONSTAHL" built
// from the check-point records of its nodes, the material curves of a check point, the state
// key of the load case and the parameter block; the section response of a plate point with the
// membrane strains for zero membrane force; the start and step of an element with its mean
// strains and the step maxima. State: the kind descriptors, the key, the parameter block and
// the section record of the curve builder (process-wide, set from one thread; only read while
// Zst2_State_Stiffnesses forms the states on several). Called by the driver of
// the cracked-state iteration (xzst2).
// Units: strains per mille, curvatures per mille per metre, areas cm2/m in the records and
// m2/m in the section, covers cm, directions degrees in the records and radians here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vemoextr/cracked/fdarize0.h"

struct BTN_Flaeche_Dehnung_Status;
struct Zst2_Element;

// ---------------------------------------------------------------- element kinds
struct Zst2_Elementart {
    int32_t code; // 1 linear surface element, 2 reinforced concrete in the cracked state
    int32_t structure;
    int32_t nodes;
    int32_t dofs;
    int (*setup)(Zst2_Element* s, uint32_t user);
    int (*start)(Zst2_Element* s, uint32_t user);
    int (*step)(Zst2_Element* s, const double* u, uint32_t user);
    int (*stiffness)(Zst2_Element* s, double* K, const double* u, double* f, uint32_t user);
    int (*point_forces)(Zst2_Element* s, const double* u, double* F, int values, uint32_t user);
    int (*free)(Zst2_Element* s, uint32_t user);
    uint32_t user;
};

// The descriptor of (code, structure class, node count, DOF count), appended when missing;
// none when the list cannot grow. Records stay where they are for the whole run.
Zst2_Elementart* Get_Zst2_Elementart(int code, int structure, int nodes, int dofs);
int Count_Zst2_Elementarten(void);

// ---------------------------------------------------------------- element state
struct Zst2_Elementdaten {
    double axes[9];
    double xy[4][2];
    double E, nu, t;
    double second[2];
    double penalty;
    int32_t check_kind; // 3: reinforced concrete with cracked-state data
    int32_t node[4];
};

struct Zst2_Bewehrung {
    double provided[4]; // cm2/m, layers 1, 2 at the lower face, 3, 4 at the upper face
    double design[4];   // cm2/m, the larger of provided and required
    double cover[4];    // cm
    double direction[4]; // radians
    double deflection_limit; // mm
};

struct Zst2_Gruppe {
    Flaeche* section;
    BTN_Flaeche_Dehnung_Status* status;
};

struct Zst2_Querschnittszustand {
    Zst2_Bewehrung reinforcement;
    Zst2_Gruppe entry;
    double strain[6]; // mean strains of the element
    int32_t valid;
    int32_t entries;
    int32_t material[2];
    std::vector<double> u; // the element displacements of the last step (DOF count values)
    // The element matrix and internal forces of the state at its own displacements u and the
    // status that formed them, for the iteration they belong to (valid 0 after every change of
    // the state).
    std::vector<double> cached_K, cached_r;
    int32_t cached_it = 0, cached_valid = 0, cached_status = 0;
};

struct Zst2_Element {
    int32_t index;
    int32_t type;
    Zst2_Elementart* kind;
    Zst2_Elementdaten* data; // the embedded copy
    Zst2_Querschnittszustand* state;
    Zst2_Elementdaten own;
};

// A new state of kind code 1, or none (also when the first node's check-point record cannot be
// read). mat: E, nu, t, ... (real 15 the penalty factor); mat2: two reals; xy: node-count pairs.
Zst2_Element* New_Zst2_Element(int index, int structure, int type, int nodes, int dofs,
                               const int* node_numbers, const double* xy, const double* axes,
                               const double* mat, const double* mat2);
void Free_Zst2_Element(Zst2_Element* s);
// 1 when the state's kind became the code-2 descriptor of its key, else 0.
int Set_Zst2_Zustand2(Zst2_Element* s);
// Set-up of code 2: the layered section from the nodes' check-point records; 0, or 1 (the
// section state is then freed).
int Init_Zst2_Element(Zst2_Element* s, uint32_t user);
int Free_Zst2_Querschnitt(Zst2_Element* s, uint32_t user);
// The curves of the current key and the layer areas anew (code-2 states with a section only).
void Update_Zst2_Bewehrung(Zst2_Element* s);

// ---------------------------------------------------------------- key and parameters
struct Zst2_Schluessel {
    int32_t check_kind;
    int32_t mode;
    int32_t R[7];
};
const Zst2_Schluessel* Get_Zst2_Schluessel(void);
// Compares check kind, mode bits ((code >> 8) & 3) << 20 and R[0 .. min(depth, 7) - 1] with the
// cache; at a difference takes them and refreshes every state of the driver's table. 1 when
// it refreshed, else 0.
int Refresh_Zst2_Schluessel(int check_kind, const int* R, int depth, int code);
// The key back to its initial values (48, 0, 0 1 0 0 0 0 0).
void Reset_Zst2_Schluessel(void);

struct Zst2_Parameter {
    double shear2;
    double one_minus_shear2;
    int32_t ramp;
    double force_tolerance;
    double strain_tolerance;
    double minimum_ratio[2];
    int32_t concrete_rule;
};
const Zst2_Parameter* Get_Zst2_Parameter(void);
// Mode bit 0: c clipped to [0, 1], c^2, 1 - c^2 and the ramp count b (1 and 2 become 3); else
// 0.09, 0.91 and 3. Writes the ramp count back, installs the concrete-in-tension accumulator; 1.
int Set_Zst2_Parameter(int mode, const double* shear, int* minimum_iterations);
int Set_Zst2_Minimum_Stiffness(int on);
int Has_Zst2_Minimum_Stiffness(void);

// ---------------------------------------------------------------- material curves
struct Zst2_Kurven_Auftrag {
    int32_t check_kind;
    const int32_t* key; // R[0] onwards: R[1] line selector, R[2] creep switch, R[4] tension
    int32_t point;      // FE node number of the check point
    int32_t mode;       // 0x100000 second, 0x200000 third pair of partial factors
    Spannungsdehnungslinie** concrete;
    Spannungsdehnungslinie** steel;
    int32_t max_steel;
    int32_t* steel_count;  // or none
    int32_t tension;       // non-zero: the concrete's tensile behaviour
    int32_t* linear_flag;  // or none
};
// 0 when the curves were made (the caller frees them), 1 when nothing was made or a step failed.
int Build_Zst2_Material_Curves(const Zst2_Kurven_Auftrag* in);
// What the builder handed the design side at its last call (for the checks of the factors).
struct Zst2_Kurven_Protokoll {
    int32_t code, family;
    double base_strength;
    double gamma_c, gamma_s;
};
const Zst2_Kurven_Protokoll* Get_Zst2_Kurven_Protokoll(void);
// Characteristic strength of a concrete class index of the curve builder (below 5: 12.0; 30 and
// above: the given strength option).
double Zst2_Class_Strength(int class_index, double option);

// ---------------------------------------------------------------- plate point response
void Inv_BTN_Flaeche_Scheibe(const Flaeche_Schnittgroessen* r, double* inverse);
int Calc_BTN_Flaeche_Schnittgroessen_Platte_0(Flaeche* f, const double* e, Flaeche_Schnittgroessen* r,
                                              Extremwerte* status, double* e_out);
// Switch the membrane-strain solver off (the Newton iteration then answers alone); for tests.
void Set_Zst2_Membrane_Solver(int on);
int Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(Flaeche* f, const double* e, const double* start,
                                                       Flaeche_Schnittgroessen* r, int structure,
                                                       double* e_out, Extremwerte* status, int sw);

// ---------------------------------------------------------------- start and step
int Start_Zst2_Element(Zst2_Element* s, uint32_t user);
int Step_Zst2_Element(Zst2_Element* s, const double* u, uint32_t user);
int Get_Zst2_Element_Dehnungen(Zst2_Element* s, const double* u, double* e);

struct Zst2_Step_Maxima {
    Extremwerte merged;
    double ratio;
    int32_t count;
    int32_t cleared;
    // The largest deflection (mm) and the deflection limit (mm) of the element whose ratio is
    // the largest: what the ratio compares.
    double deflection, limit;
};
Zst2_Step_Maxima* Get_Zst2_Step_Maxima(void);
void XZST2_STEP_RESET(void);
// Utilisation (concrete, then steel strain utilisation of the merged record) and the largest
// deflection ratio (0 without contributions or when negative).
void XZST2_STEP_MAXIMA(double* utilisation, double* ratio);
// The deflection (mm) and the deflection limit (mm) behind the largest ratio of the last step
// (both 0 without a ratio).
void Zst2_Step_Deflection(double* deflection, double* limit);
// What the step of one element adds to the maxima of the pass: Step_Zst2_Element_Share steps
// the element without touching them, Merge_Zst2_Step_Share takes its share in;
// Step_Zst2_Element does both.
struct Zst2_Step_Share {
    int32_t valid;     // the step came to its end: the share counts
    int32_t has_ratio; // the element has a deflection limit
    double ratio;
    double deflection, limit; // mm: the largest deflection of its corners, its limit
    Extremwerte local;
};
int Step_Zst2_Element_Share(Zst2_Element* s, const double* u, Zst2_Step_Share* share);
void Merge_Zst2_Step_Share(const Zst2_Step_Share* share);
// Steps the count states of the table with the element displacements u[i] on the worker
// threads of the kernels, each state by one thread; status[i] is the step's answer. The
// shares are merged and the diagnostic lines of the section routines printed in the order of
// the table up to the first state whose step failed (its lines printed, its share not), so
// that one thread and many give the same maxima and lines; answers that state's index, or
// count.
int Zst2_Step_States(Zst2_Element* const* table, const double* const* u, int count, int* status);

// ---------------------------------------------------------------- stiffness and forces
// Installs the function through which the kernel reads the current iteration (none: no
// blending with the elastic plate).
void Set_Zst2_Iteration_Query(int (*query)(void));
// The point material blocks A, B, D (packed 3 x 3 each, 18 values) of a section response: 1000
// times its tangent, with alpha > 0 the entries (0,0), (0,1), (1,1), (2,2) of A and D blended
// beta x value + alpha x the elastic plate's (C, nu C, C, C (1 - nu) / 2), D likewise.
int Zst2_Point_Material(const Flaeche_Schnittgroessen* r, double alpha, double beta, double E, double nu,
                        double t, double* M);
// Interpolation matrix T (column-major, 2 m rows: the values a, b of an in-plane field at its m
// nodes; one column per element freedom) of the shape (1..8) with corner coordinates X in
// element axes. Kind 1: the corner translations (a, b per corner, m = corners). Kind 13, for the
// shapes whose functions are those of the corners and edge middles (3, 4, 7, 8): the quadratic
// field at the corners and the middles in the order of the functions (corner 1, middle of edge
// 1, corner 2, ...) from the corner translations and rotations about the normal (a, b, drilling
// per corner). Status 1 for a shape outside 1..8, 3 for another kind or shape.
void FIELD_MATRIX(const int* shape, const double* X, const int* kind, int* status, double* T);
// Element matrix K (packed, 6n freedoms) and internal force vector r of the linear kind: the
// elastic surface element, r = K u. 0, or the status of the element routine.
int Calc_Zst2_Element_Steifigkeit_Linear(Zst2_Element* s, double* K, const double* u, double* r);
// The same from the layered section at the strains of the element's last step: the tangent
// (blended with the elastic plate in the first iterations) and the internal forces of that
// state linearised at u. 0 without touching K and r when the state has no section.
int Calc_Zst2_Element_Steifigkeit(Zst2_Element* s, double* K, const double* u, double* r);
// The matrix and forces of the state itself for the current iteration, formed once into its
// store; the status of the kernel (0 without a section).
int Zst2_State_Stiffness(Zst2_Element* s);
// The same for the count states of the table (null entries and states without a section are
// passed over) on the worker threads of the kernels, each state by one thread; the diagnostic
// lines of the section routines follow on standard output in the order of the table.
void Zst2_State_Stiffnesses(Zst2_Element* const* table, int count);

// Values of an element corner or a check point (sums while the element results run).
struct Zst2_Knotenwerte {
    double strain[6];
    Extremwerte extremes;
    double area[4];          // cm2/m
    double deflection_limit; // mm
    double smallest, largest; // deflection, m
    double ratio;            // 1000 |w| / limit
    int32_t count;
};
// Adds corner record a into check-point record b; 0 without b.
int Add_Zst2_Knotenwerte(const Zst2_Knotenwerte* a, Zst2_Knotenwerte* b);
// Corner forces (nx, ny, nxy, mx, my, mxy, 0, 0 at m values per corner) of the layered section
// at the corner strains of u; every corner's values go to the check point of its node. 0 without
// action when the state has no section.
int Calc_Zst2_Punktschnittgroessen(Zst2_Element* s, const double* u, double* F, int m);
// The same without adding to the check points: the corners whose values were formed (and whose
// rows of F were written) and those values, for Take_Zst2_Point_Forces.
struct Zst2_Point_Forces {
    int status = 0;
    int corners = 0;
    int32_t node[4] = {};
    Zst2_Knotenwerte local[4] = {};
    std::string notes; // the diagnostic lines of the section routines
};
int Calc_Zst2_Punktschnittgroessen_Alone(Zst2_Element* s, const double* u, double* F, int m,
                                         Zst2_Point_Forces* out);
// Whether the state's point forces are those of the layered section above.
int Zst2_Has_Section_Point_Forces(const Zst2_Element* s);
// The point forces of the count states at their element displacements u[i], rows of m values
// into F[i], on the worker threads of the kernels, each state by one thread, into out[i];
// Take_Zst2_Point_Forces then prints a state's lines and adds its check-point values, in the
// caller's order, so that one thread and many give the same sums and lines.
void Zst2_Point_Forces_Of(Zst2_Element* const* table, const double* const* u, double* const* F, int m,
                          int count, Zst2_Point_Forces* out);
void Take_Zst2_Point_Forces(const Zst2_Point_Forces& r);
