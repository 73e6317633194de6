// The biaxial concrete law of a layer (equivalent uniaxial strains with a modulus-scaled Poisson
// coupling, orthotropic tangent in the principal axes, lower stiffness bound), its layer
// states with history, the section forces of a layered surface section with their 6 x 6
// tangent and the layer accumulators, the section strain status with its Newton solve, and the
// strain-plane solvers. State: the installed accumulator, the solvers' counters, per thread the
// running solve and the text of the diagnostic lines. Called by the cracked-state iteration.
#pragma once

#include "vemoextr/cracked/fdarize0.h"

#include <string>

// Forces nx, ny, nxy, mx, my, mxy and their tangent d(n, m)/d(strain plane), row by row.
struct Flaeche_Schnittgroessen {
    double f[6];
    double k[36];
};

// Law values in the principal axes (the moduli already divided by 1 - nue12 nue21).
struct Principal_Law_Values {
    double nue12, nue21, sig1, sig2, dsig1, dsig2, dsig12, dtau;
};

// Diagnostic lines of the section routines (printf format): on standard output, or appended to
// the text the calling thread installed (kernels on several threads keep their lines so that
// they are written in the order of the elements). Set_Darize_Notes answers the text installed
// before (null: standard output).
std::string* Set_Darize_Notes(std::string* text);
void Darize_Note(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---------------------------------------------------------------- biaxial law
int Rotate_Principal_Law(double c, double s, double sig1, double dsig1, double sig2, double dsig2, double dsig12,
                         double dtau, int mode, double* response);
int Rotate_Principal_Law_Angle(double alpha, double sig1, double dsig1, double sig2, double dsig2, double dsig12,
                               double dtau, int mode, double* response);
int Calc_Equivalent_Uniaxial_Strains(const Flaechen_Beschreibung_Daten* data, double nu, double e1, double e2,
                                     double* eu1, double* eu2, double* dsigma1, double* dsigma2);
int Eval_Zweiachsig_Law(const Flaechen_Beschreibung_Daten* data, double eu1, double eu2, Principal_Law_Values* out);
int Eval_Zweiachsig_Law_Segments(double nu, const Law_Segment* a, double e1, const Law_Segment* b, double e2,
                                 Principal_Law_Values* out);
int Apply_Minimum_Stiffness(double* dsig1, double* dsig2, double* dsig12, double* dtau);
int Eval_Zweiachsig_Law_At_Strain(const Flaechen_Beschreibung_Daten* data, const double* strain, int mode,
                                  double* response, int32_t user = 0);
Flaechenstoffgesetz* New_Flaechenstoffgesetz_Einachsig(int32_t number, uint32_t typ, const char* name,
                                                       const Integrationsregel* rule, const double* values,
                                                       const Stoffgesetz_Optionen* options, double angle);
Flaechenstoffgesetz* New_Flaechenstoffgesetz_Zweiachsig(int32_t number, uint32_t typ, const char* name,
                                                        const Integrationsregel* rule, const double* values,
                                                        const Stoffgesetz_Optionen* options, double nue);

// ---------------------------------------------------------------- layer states of kind 2
int Create_Zweiachsig_States(Flaechengruppe* group, Flaechen_Layer_State** out, int32_t user);
int Add_Zweiachsig_State_Strain(Flaechengruppe* group, Flaechen_Layer_State* state, const double* increment,
                                int32_t user);
int Evaluate_Zweiachsig_States(Flaechengruppe* group, Flaechen_Layer_State* state, double factor, int mode,
                               Layer_Accumulator accumulator, Accumulator_Target* target, int32_t user);

// ---------------------------------------------------------------- section forces
int Add_Layer_Point(const double* response, int mode, Flaeche_Schnittgroessen* target, double c, double d);
int Add_Layer_Pair(const double* current, const double* previous, int mode, double a, double b, double c,
                   Flaeche_Schnittgroessen* target, double d);
int Add_Shifted_Schnittgroessen(const Flaeche_Schnittgroessen* source, int mode, Flaeche_Schnittgroessen* target,
                                double c, double d);
int Add_Scaled_Response(const double* response, double x, int mode, double* target);
int Add_Layer_Point_Guarded(const double* response, double c, double d, int mode, Flaeche_Schnittgroessen* target);
int Add_Layer_Pair_Guarded(const double* current, double a, const double* previous, double b, double c, int mode,
                           Flaeche_Schnittgroessen* target, double d);
int Add_Shifted_Schnittgroessen_Guarded(const Flaeche_Schnittgroessen* source, double c, double d, int mode,
                                        Flaeche_Schnittgroessen* target);
int Accumulate_Layer_Default(Flaechenstoffgesetz* law, const double* current, double* current_response, double zc,
                             const double* previous, double* previous_response, double zp, double weight, int mode,
                             Accumulator_Target* target, int32_t* flags);
int Set_Layer_Accumulator(Layer_Accumulator accumulator, int32_t value);
Layer_Accumulator Get_Layer_Accumulator(int32_t* value);
int Integrate_Flaeche_Groups(Flaeche* f, const double* strain6, double load_factor, int mode,
                             Layer_Accumulator accumulator, Accumulator_Target* target);
int Calc_Flaeche_Schnittgroessen(Flaeche* f, const double* strain6, double load_factor, double* forces);
int Calc_Flaeche_Schnittgroessen_Extrema(Flaeche* f, const double* strain6, double load_factor, double* forces,
                                         Extremwerte* extremes);
int Calc_Flaeche_Tangente(Flaeche* f, const double* strain6, double load_factor, Flaeche_Schnittgroessen* out);
int Calc_Flaeche_Tangente_Extrema(Flaeche* f, const double* strain6, double load_factor,
                                  Flaeche_Schnittgroessen* out, Extremwerte* extremes);

// ---------------------------------------------------------------- section strain status
struct BTN_Flaeche_Dehnung_Status;
BTN_Flaeche_Dehnung_Status* New_BTN_Flaeche_Dehnung_Status(Flaeche* f);
void Free_BTN_Flaeche_Dehnung_Status(BTN_Flaeche_Dehnung_Status* status);
int Reset_BTN_Flaeche_Dehnung_Status(BTN_Flaeche_Dehnung_Status* status, double load_factor);
int Add_BTN_Flaeche_Dehnung(BTN_Flaeche_Dehnung_Status* status, const double* increment);
int Print_BTN_Flaeche_Dehnung_Status(FILE* f, BTN_Flaeche_Dehnung_Status* status);
int Integrate_BTN_Flaeche_Dehnung_Status(BTN_Flaeche_Dehnung_Status* status, int mode, Layer_Accumulator accumulator,
                                         Accumulator_Target* target);
int Calc_Status_Schnittgroessen(BTN_Flaeche_Dehnung_Status* status, double* forces);
int Calc_Status_Tangente(BTN_Flaeche_Dehnung_Status* status, Flaeche_Schnittgroessen* out);
// Newton iteration for the strain increment of given force increments: 1 converged, 2 when
// the last of the eleven passes still missed the tolerance, 0 when a status operation failed.
int Solve_BTN_Flaeche_Dehnung_Status(BTN_Flaeche_Dehnung_Status* status, const double* force_increments);
// Accessors of the status.
const double* Get_BTN_Flaeche_Dehnung(const BTN_Flaeche_Dehnung_Status* status);
Flaechen_Layer_State* Get_BTN_Flaeche_Group_State(const BTN_Flaeche_Dehnung_Status* status, int group);
// Solves K x = r (6 x 6, column order) by the pivoting QR; components on negligible diagonal
// elements of R are 0. K is overwritten.
int Solve_QR_Pivoted(int n, double* K, const double* r, double* x);

// ---------------------------------------------------------------- concrete in tension
struct Strain_Range_Piece {
    double e0, e1; // strains at start and end
    double t0, t1; // fractions of the whole range
    const Law_Segment* segment; // none for a segment without stress
    int32_t flags;              // 0x1 kink at the start, 0x2 at the end, in walking order
};
int Split_Strain_Range(const Spannungsdehnungslinie* line, Strain_Range_Piece* pieces, int* descending, double from,
                       double to);
double Calc_Principal_Rotation_Rate(const double* plane);
// Cut fractions (from the previous point, ascending) and their directions of a pair whose
// principal direction turns; alpha_p and alpha_c come back adjusted. Answers the count (at most
// 11).
int BetonZug_Cut_Points(const double* ep, double zp, const double* ec, double zc, double* alpha_p, double* alpha_c,
                        double* t, double* direction);
int BetonZug_Integ_BTN_Flaeche_Schnittgroessen_DiffQuot(const Flaechen_Beschreibung_Daten* data, const double* end,
                                                        double* end_response, double z_end, const double* start,
                                                        double* start_response, double z_start, double W, int mode,
                                                        Accumulator_Target* target, int32_t* flags, double nu,
                                                        double end_direction, double end_eu1, double end_eu2,
                                                        double start_direction, double start_eu1, double start_eu2,
                                                        Principal_Law_Values* carry);
int Accumulate_Layer_BetonZug(Flaechenstoffgesetz* law, const double* current, double* current_response, double zc,
                              const double* previous, double* previous_response, double zp, double weight, int mode,
                              Accumulator_Target* target, int32_t* flags);

// ---------------------------------------------------------------- strain-plane solvers
struct Strain_Solver_Options {
    double tolerance;
    int32_t max_iterations;
};
struct Strain_Solver_Result {
    double strain[6];
    double residual_norm;
    int32_t iterations;
    int32_t status; // solver completion code + 1: 0 the residual met the threshold
};
enum : int {
    STRAIN_SOLVE_START_GIVEN = 0x1,
    STRAIN_SOLVE_NO_RETRY = 0x2,
};
// Threshold on the sum of squared residuals, solver tolerance and iteration limit of options
// (none: 1e-8, 1e-7, 100; else tolerance^2, tolerance 0.001 and the maximum).
int Get_Strain_Solver_Settings(const Strain_Solver_Options* options, double* threshold, double* tol, int* limit);
int Solve_Membrane_Strains(Flaeche* f, const double* plane, const Strain_Solver_Options* options, double load_factor,
                           Strain_Solver_Result* result, int flags);
int Solve_Strain_Plane(Flaeche* f, const double* target, const Strain_Solver_Options* options, double load_factor,
                       Strain_Solver_Result* result, int flags);
int Solve_Membrane_Strains_Retry(Flaeche* f, const double* plane, double load_factor,
                                 const Strain_Solver_Options* options, Strain_Solver_Result* result, int flags);
int Solve_Strain_Plane_Retry(Flaeche* f, const double* target, double load_factor,
                             const Strain_Solver_Options* options, Strain_Solver_Result* result, int flags);
int Set_Strain_Plane_Counting(int on);
int Reset_Strain_Plane_Counters(void);
int Get_Strain_Plane_Counters(int32_t* residuals, int32_t* jacobians);
int Set_Membrane_Counting(int on);
int Reset_Membrane_Counters(void);
int Get_Membrane_Counters(int32_t* residuals, int32_t* jacobians);
