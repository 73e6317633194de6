// Three- and four-node membrane elements with drilling freedoms built from one, two or four
// membrane triangles, and the element routines on top of them (stiffness, edge and area loads,
// corner membrane forces, temperature and prestress loads of shell membranes). Owns the element
// settings (type word, part letter, drilling and higher-order parameters, freedom table and corner
// switch) that the general-data reader may change before the first element is computed.
// Stress arrays of four corners or sub-triangles hold three values per corner, corner after corner.
#pragma once

extern "C" {

// Element settings. Type word "FF   " (or "CST  ", "AND  ", "EFF  "), part letter 'A'.
extern char MEMBRANE_TYPE[5];
extern char MEMBRANE_PART[1];
extern double ALPHA_B;
extern double BETA_0;
// Freedom numbers (u, v, th) of corners 1..4, then the corner-stress switch (1, 123 or other).
extern int MEMBRANE_FREEDOMS[13];

void SM4M(const char* type, const char* part, const double* x, const double* y, const double* E,
          const int* estride, const double* alphab, const double* fb, const int* config,
          const int* ftab, double* K, const int* lda, char* msg, int typelen, int partlen,
          int msglen);
void SM4M_ONE(const char* type, const char* part, const double* x, const double* y, const double* E,
              const double* alphab, const double* fb, const int* config, const int* ftab, double* K,
              const int* lda, char* msg, int typelen, int partlen, int msglen);
void SM4M_STRESS(const char* type, const char* part, const double* d, const double* x,
                 const double* y, const double* E, const int* estride, const double* alphab,
                 const int* config, const int* ftab, double* corner, double* sub, char* msg,
                 int typelen, int partlen, int msglen);
void SM4M_STRESS_ONE(const char* type, const char* part, const double* d, const double* x,
                     const double* y, const double* E, const double* alphab, const int* config,
                     const int* ftab, double* corner, double* sub, char* msg, int typelen,
                     int partlen, int msglen);
void SM4M_FORCES(const char* type, const char* part, const double* sub, const int* sstride,
                 const double* x, const double* y, const double* alphab, const double* fb,
                 const int* config, const int* ftab, double* f, char* msg, int typelen, int partlen,
                 int msglen);
void SM4M_FORCES_ONE(const char* type, const char* part, const double* sigma, const double* x,
                     const double* y, const double* alphab, const double* fb, const int* config,
                     const int* ftab, double* f, char* msg, int typelen, int partlen, int msglen);
void SM4M_FIT(const char* type, const char* part, const double* f, const double* x, const double* y,
              const double* alphab, const int* config, const int* ftab, double* sub, char* msg,
              int typelen, int partlen, int msglen);
void SM4M_FORCE_STRESS(const char* type, const char* part, const double* x, const double* y,
                       const double* E, const int* estride, const double* alphab, const double* fb,
                       const int* config, const int* ftab, const double* d, double* corner,
                       double* sub, char* msg, int typelen, int partlen, int msglen);

// Element routines: corner coordinates (x1, y1, x2, y2, ...), material (E, nu, t).
void MEMBRANE_STIFFNESS(const int* code, const double* X, const double* mat, int* status,
                        double* Kp);
void MEMBRANE_EDGE_LOAD(const int* code, const double* X, const double* loads, const int* stride,
                        const int* mode, int* status, double* out);
void MEMBRANE_NODE_STRESSES(const int* code, const double* X, const double* mat, const double* U,
                            const int* stride, int* status, double* out);
// Mean membrane strains ex, ey, gxy (per mille, engineering shear) of geometry code 1..8: the
// mean over the element's sub-triangles (one for a triangle, four for a quadrilateral) of their
// strains from the local freedoms (u, v, th) per corner. Codes with another corner count give
// zeros; status 1 for a code out of range, 2 when the element routine fails.
void ELEMENT_MEAN_MEMBRANE_STRAINS(const int* code, const double* X, const double* U, int* status,
                                   double* out);

void SHELL_MEMBRANE_TEMPERATURE_LOAD(const int* a, const double* X, const double* unused,
                                     const double* mat, const double* T, const int* tstride,
                                     int* status, double* F);
void SHELL_MEMBRANE_PRESTRESS_LOAD(const int* a, const double* X, const double* S,
                                   const int* sstride, int* status, double* F);
}
