// Eigen solver of the numeric library: the lowest eigenpairs of K phi = lambda M phi with the
// factorised stiffness K and a diagonal mass M by subspace iteration, and the generalised
// Jacobi solution of the projected q x q problem (H4801). Only the q x q matrices and three
// vectors of NEQ values are held here; the iteration vectors live in slots of the caller's
// store. No state. Called by the eigenfrequency phase.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Jacobi on packed symmetric A and B of order n (upper triangles by rows: (1,1) .. (1,n),
// (2,2) .. (n,n)), both overwritten. vect: n x n by columns, the eigenvectors with
// vect^T B vect = I; eigv: the eigenvalues (unsorted); d: a work vector of n values.
// Returns 0 converged, 1 not converged within maxswp sweeps (the last sweep's values are
// returned, scaled), 509 failure (a diagonal element not positive or a negative rotation
// discriminant; info receives the values of the message). *sweeps receives the sweep count.
// A positive unit receives the trace: " h4801:" with i, A(i,i), B(i,i), then i and A/B.
int32_t H4801(double* A, double* B, double* vect, double* eigv, double* d, int32_t n,
              double tol, int32_t maxswp, int32_t* sweeps, double info[3], int32_t unit = 0);

// Position (0-based) of entry (i, j), 1 <= i <= j <= n, in the packed rows of order n.
inline int32_t Packed_Row_Index(int32_t i, int32_t j, int32_t n) {
    return (i - 1) * n - (i - 1) * (i - 2) / 2 + (j - i);
}

// Store and operator of the subspace iteration. Slot s = 1 .. q is the first set, q + 1 .. 2q
// the second; a read of a slot returns what was written to it last.
struct Eigen_Store {
    std::function<void(std::vector<double>& v)> read_mass;
    std::function<void(std::vector<double>& v)> read_diag; // the pivots of the factor
    std::function<void(int32_t slot, std::vector<double>& v)> read_slot;
    std::function<void(int32_t slot, const std::vector<double>& v)> write_slot;
    std::function<void(std::vector<double>& v)> solve; // v = K^-1 v
    std::function<void(int32_t iteration)> progress;   // start of an iteration (may be empty)
    // Trace on the print protocol (unit 6) when set. Its head lines name the caller's places of
    // the vectors and records, in this order: ABAND, BBAND, MASSE, DIAG, MAXA, MHT, ITAPE;
    // SABAND, SZMASS, SBBAND, SZDIAG, SZMAXA, SZMHT; NEQ, NBLK, MAXT, MAXC, LRFA, RFA, NFREQ,
    // NITER; SZEIGW, SZKNOT. Work-array positions of vectors this solver holds apart are 0; slot
    // s of the store stands at record SBBAND + 3 (s - 1).
    bool trace = false;
    int32_t trace_args[23] = {};
};

struct Eigen_Outcome {
    int32_t status = 0;     // 0, 508 too few freedoms with mass, 509 failed Jacobi
    double info[3] = {};    // values of the message of the status
    int32_t iterations = 0; // subspace iterations run
    bool converged = true;  // false: MAXITR reached (warning -507 with r_max)
    double rmax = 0.0;
    int32_t maxitr = 0;
    int32_t jacobi_unconverged = 0; // iterations whose Jacobi solution ran out of sweeps
    std::vector<double> eigv;       // lambda_1 .. lambda_q ascending
};

inline constexpr double EIGTOL = 1.0e-5, JACTOL = 1.0e-6;
inline constexpr int32_t MAXSWP = 12;

// The q lowest eigenpairs, p of them converged to EIGTOL. At the end slot i of the first set
// holds phi_i / omega_i and slot i of the second set lambda_i phi_i / omega_i, phi_i of unit
// generalised mass. Defaults p = 1 (p = 0) and q = min(p + 8, 2p) (q = 0) are applied here.
Eigen_Outcome Subspace_Eigen(const Eigen_Store& store, int32_t neq, int32_t p, int32_t q);

// The iteration-vector counts the solver uses for p and q of the general data.
void Eigen_Counts(int32_t* p, int32_t* q);
