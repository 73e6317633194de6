// Solver of small systems of nonlinear equations: Powell's hybrid (dogleg trust-region) method
// with the caller's Jacobian or a forward-difference one. State: the iteration's scalars, one set
// per thread (several threads may solve at once), so neither form may be entered from inside its
// own user function.
// Called by the section kernels and the strain solver of reinforced-concrete sections.
#pragma once

// iflag 1: store f(x) in fvec; 2: store the Jacobian at x in fjac (column by column, leading
// dimension ldfjac); 3: fvec holds the dogleg step d (trial point x - d), which the function may
// shorten or turn in place. A negative iflag stops the solver.
typedef void (*NlsJacobianFunction)(int n, double* x, double* fvec, double* fjac, int ldfjac, int* iflag);
// iflag 1 for an ordinary evaluation, 2 inside the difference Jacobian.
typedef void (*NlsFunction)(int n, double* x, double* fvec, int* iflag);

// info: 0 bad arguments (nothing evaluated); 1 relative change of x at most tol, or f = 0;
// 2 the iteration counter reached the limit; 3 tol too small; 4 no good progress; negative: the
// iflag the user function set. iterations: 1 after the first evaluation, +1 per accepted step.
// work: at least n (n + 13) / 2 doubles. A limit below 1 becomes 200 and is written back.
void Solve_Nonlinear_System(NlsJacobianFunction f, int n, double* x, double* fvec, double* fjac, int ldfjac,
                            double tol, int* limit, int* info, double* work, int workLength, int* iterations);

// work: at least n (3 n + 13) / 2 doubles. The difference step of x_j is
// sqrt(max(epsfcn, machine precision)) |x_j| (that root itself for x_j = 0); a negative epsfcn
// becomes 0 and is written back.
void Solve_Nonlinear_System_FD(NlsFunction f, int n, double* x, double* fvec, double tol, int* limit,
                               double* epsfcn, int* info, double* work, int workLength, int* iterations);

// Householder QR with optional column pivoting of the m x n matrix a (column order, leading
// dimension lda), in the form of MINPACK's qrfac: a gets the Householder vectors below and on
// the diagonal and the strict upper part of R above it; rdiag the diagonal of R, acnorm the
// column norms of a; with pivot set, ipvt (0-based) the column of a in each position of R and
// wa (n doubles) is work. Without pivoting ipvt and wa may be none.
void Minimizer_Step(int m, int n, double* a, int lda, int pivot, int* ipvt, int lipvt, double* rdiag,
                    double* acnorm, double* wa);
