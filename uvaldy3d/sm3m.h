// Membrane triangle kernels with drilling freedoms: basic stiffness plus a higher-order part
// (free, assumed-natural-deviatoric-strain or extended free formulation), constant-stress
// recovery, nodal forces of a constant stress, the stress fit and the consistent edge load.
// Local freedom order u1, v1, u2, v2, u3, v3, th1, th2, th3, placed through LM (1-based) into a
// full column-order target of leading dimension LDA. Messages: blank-filled caller buffers.
#pragma once

extern "C" {

void SM3MB(const double* x, const double* y, const double* E, const double* alphab, const double* s,
           const int* LM, double* K, const int* lda, char* msg, int msglen);
void SM3MHFF(const double* x, const double* y, const double* E, const double* s, const int* LM,
             double* K, const int* lda, char* msg, int msglen);
void SM3MHANDES(const double* x, const double* y, const double* E, const double* s, const int* LM,
                double* K, const int* lda, char* msg, int msglen);
void SM3MBEFF(const double* x, const double* y, const double* E, const double* s, const int* LM,
              double* K, const int* lda, char* msg, int msglen);
void SM3MB_STRESS(const double* d, const double* x, const double* y, const double* E,
                  const double* alphab, const double* s, double* sigma, char* msg, int msglen);
void SM3MB_FORCES(const double* sigma, const double* x, const double* y, const double* alphab,
                  const double* s, const int* LM, double* f, char* msg, int msglen);
void SM3MB_FIT(const double* f, const double* x, const double* y, const double* alphab,
               const double* s, double* sigma, char* msg, int msglen);
void SM3LL(const char* type, const char* part, const double* loads, const double* x,
           const double* y, const int* LM, double* f, char* msg, int typelen, int partlen,
           int msglen);
}

// Blank-fills a message buffer and, when text is not null, writes it cut to the buffer length.
void Sm_Message(char* msg, int len, const char* text);
