// The biaxial concrete law of a layer (equivalent uniaxial strains with a modulus-scaled Poisson
// coupling, orthotropic tangent in the principal axes, lower stiffness bound), its layer
// states with history, the section forces of a layered surface section with their 6 x 6
// tangent and the layer accumulators, the section strain status with its Newton solve, and the
// strain-plane solvers. State: the installed accumulator, the solvers' counters and running
// solve. Called by the cracked-state iteration.
#pragma once

#include "fdarize0.h"

// Forces nx, ny, nxy, mx, my, mxy and their tangent d(n, m)/d(strain plane), row by row.
struct Flaeche_Schnittgroessen {
    double f[6];
    double k[36];
};

// Law values in the principal axes (the moduli already divided by 1 - nue12 nue21).
struct Principal_Law_Values {
    double nue12, nue21, sig1, sig2, dsig1, dsig2, dsig12, dtau;
};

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
