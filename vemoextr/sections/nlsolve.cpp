// Powell's hybrid method: QR of the Jacobian without pivoting, dogleg step inside a trust
// region, Broyden rank-one updates of R and Q^T f between Jacobians.
#include "vemoextr/sections/nlsolve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// This relative rounding unit floors the difference step, stands in for zero pivots in dogleg, and
// sets the thresholds for recomputed column norms and for the info 3 exit.
const double EPSMCH = DBL_EPSILON;
const double RDWARF = 3.834e-20;
const double RGIANT = 1.304e19;

// The iteration's scalars, per thread: sections of several elements are solved at once.
struct SolverScalars {
    // delta is the trust radius in the norm scaled by diag. fnorm belongs to the accepted x and
    // fnorm1 to the trial point, while actred and prered are relative reductions of the squared
    // residual norm.
    double delta, fnorm, fnorm1, xnorm, pnorm, actred, prered, ratio;
    int iter, ncsuc, ncfail, nslow1, nslow2;
    // True until the first Broyden update after a fresh Jacobian; only steps tried while it is
    // true advance nslow2.
    bool jeval;
};
thread_local SolverScalars S;

// Euclidean norm, guarded against overflow and underflow of the squares.
double enorm(int n, const double* x) {
    double s1 = 0, s2 = 0, s3 = 0, x1max = 0, x3max = 0;
    // Dividing by n keeps the sum of n mid-range squares bounded. An empty vector (n = 0, reached
    // from Minimizer_Step on the last row) skips the loop and gives 0.
    const double agiant = RGIANT / n;
    for (int i = 0; i < n; i++) {
        const double xabs = std::fabs(x[i]);
        if (xabs > RDWARF && xabs < agiant) {
            s2 += xabs * xabs;
        } else if (xabs > RDWARF) {
            if (xabs > x1max) {
                // A new maximum rescales the sum gathered so far, and the new component itself
                // counts as 1. For (3e19, 4e19), s1 goes from 1 to 1 + 0.75^2 = 1.5625, and the
                // norm is 4e19 * 1.25 = 5e19.
                s1 = 1.0 + s1 * (x1max / xabs) * (x1max / xabs);
                x1max = xabs;
            } else {
                s1 += (xabs / x1max) * (xabs / x1max);
            }
        } else if (xabs > x3max) {
            s3 = 1.0 + s3 * (x3max / xabs) * (x3max / xabs);
            x3max = xabs;
        } else if (xabs != 0.0) {
            s3 += (xabs / x3max) * (xabs / x3max);
        }
    }
    // Once a large component exists, the tiny ones in s3 are negligible and dropped. s2 is divided
    // by x1max twice because x1max squared could overflow.
    if (s1 != 0.0) return x1max * std::sqrt(s1 + (s2 / x1max) / x1max);
    if (s2 != 0.0) {
        if (s2 >= x3max) return std::sqrt(s2 * (1.0 + (x3max / s2) * (x3max * s3)));
        return std::sqrt(x3max * ((s2 / x3max) + (x3max * s3)));
    }
    return x3max * std::sqrt(s3);
}

// The solver's QR: square, no pivoting.
void qrfac(int n, double* a, int lda, double* rdiag, double* acnorm) {
    Minimizer_Step(n, n, a, lda, 0, nullptr, 0, rdiag, acnorm, nullptr);
}

// Q of the factored form that qrfac left in q, accumulated in place.
void qform(int n, double* q, int ldq, double* wa) {
    // The strict upper triangle still holds R here, so R must be copied out before this call.
    for (int j = 1; j < n; j++)
        for (int i = 0; i < j; i++) q[i + j * ldq] = 0.0;
    // Reflectors are applied from the last to the first, so at each stage only the trailing block
    // from k on differs from the identity.
    for (int l = 0; l < n; l++) {
        const int k = n - 1 - l;
        for (int i = k; i < n; i++) {
            wa[i] = q[i + k * ldq];
            q[i + k * ldq] = 0.0;
        }
        q[k + k * ldq] = 1.0;
        // A zero diagonal marks a column for which Minimizer_Step built no reflector; the unit
        // column just written is then already right.
        if (wa[k] == 0.0) continue;
        for (int j = k; j < n; j++) {
            double sum = 0.0;
            for (int i = k; i < n; i++) sum += q[i + j * ldq] * wa[i];
            const double temp = sum / wa[k];
            for (int i = k; i < n; i++) q[i + j * ldq] -= temp * wa[i];
        }
    }
}

// Dogleg step x inside the radius delta for the packed upper triangle r (by rows) and qtb.
void dogleg(int n, const double* r, const double* diag, const double* qtb, double delta, double* x,
            double* wa1, double* wa2) {
    // Gauss-Newton direction.
    int jj = n * (n + 1) / 2;
    // Back substitution from the last row up. jj steps over the diagonal entries of the packed
    // rows: for n = 3 it starts at 6 and visits 5, 3 and 0.
    for (int k = 0; k < n; k++) {
        const int j = n - 1 - k;
        jj -= k + 1;
        int l = jj + 1;
        double sum = 0.0;
        for (int i = j + 1; i < n; i++) sum += r[l++] * x[i];
        double temp = r[jj];
        // A zero pivot is replaced by EPSMCH times the largest entry of its column in R, or by
        // EPSMCH if the column is all zero, so the division stays defined and the trust region
        // cuts the long step. The index walks down column j through the packed rows, for n = 3 and
        // j = 2 through 2, 4, 5.
        if (temp == 0.0) {
            l = j;
            for (int i = 0; i <= j; i++) {
                temp = std::max(temp, std::fabs(r[l]));
                l += n - i - 1;
            }
            temp *= EPSMCH;
            if (temp == 0.0) temp = EPSMCH;
        }
        x[j] = (qtb[j] - sum) / temp;
    }
    for (int j = 0; j < n; j++) {
        wa1[j] = 0.0;
        wa2[j] = diag[j] * x[j];
    }
    const double qnorm = enorm(n, wa2);
    // The full Gauss-Newton step already fits the scaled radius, so the gradient is not needed.
    if (qnorm <= delta) return;
    // Scaled gradient direction.
    int l = 0;
    for (int j = 0; j < n; j++) {
        const double temp = qtb[j];
        for (int i = j; i < n; i++) wa1[i] += r[l++] * temp;
        wa1[j] /= diag[j];
    }
    const double gnorm = enorm(n, wa1);
    double sgnorm = 0.0;
    // This value survives only if the gradient vanishes; sgnorm is then 0 and the result is the
    // Gauss-Newton step shortened to the radius.
    double alpha = delta / qnorm;
    if (gnorm != 0.0) {
        for (int j = 0; j < n; j++) wa1[j] = (wa1[j] / gnorm) / diag[j];
        l = 0;
        for (int j = 0; j < n; j++) {
            double sum = 0.0;
            for (int i = j; i < n; i++) sum += r[l++] * wa1[i];
            wa2[j] = sum;
        }
        const double temp = enorm(n, wa2);
        // Scaled distance along the gradient direction to the minimum of the linear model's
        // squared residual.
        sgnorm = (gnorm / temp) / temp;
        alpha = 0.0;
        // If that minimum lies on or outside the radius, alpha stays 0 and the step is the
        // gradient direction cut at delta. Otherwise alpha is the point where the line from the
        // gradient minimum to the Gauss-Newton point crosses the radius.
        if (sgnorm < delta) {
            const double bnorm = enorm(n, qtb);
            double t = (bnorm / gnorm) * (bnorm / qnorm) * (sgnorm / delta);
            const double dq = delta / qnorm, sd = sgnorm / delta;
            t = t - dq * sd * sd + std::sqrt((t - dq) * (t - dq) + (1.0 - dq * dq) * (1.0 - sd * sd));
            alpha = dq * (1.0 - sd * sd) / t;
        }
    }
    const double temp = (1.0 - alpha) * std::min(sgnorm, delta);
    for (int j = 0; j < n; j++) x[j] = temp * wa1[j] + alpha * x[j];
}

// Givens rotation (cos, sin, stored word) that zeroes b against a.
void givens(double a, double b, double* cs, double* sn, double* tau) {
    // The smaller value is divided by the larger, so the ratio cannot overflow. Both callers skip
    // b = 0; with a and b both zero the other branch would compute 0 / 0.
    if (std::fabs(a) < std::fabs(b)) {
        const double cotan = a / b;
        *sn = 0.5 / std::sqrt(0.25 + 0.25 * cotan * cotan);
        *cs = *sn * cotan;
        *tau = 1.0;
        // A word above 1 in magnitude means 1 / cos, any other means sin, and exactly 1 stands for
        // cos = 0 when 1 / cos would overflow. For a = 3, b = 4: sin = 0.8, cos = 0.6, word 1.667,
        // from which rotation_of recovers both.
        if (std::fabs(*cs) * DBL_MAX > 1.0) *tau = 1.0 / *cs;
    } else {
        const double tn = b / a;
        *cs = 0.5 / std::sqrt(0.25 + 0.25 * tn * tn);
        *sn = *cs * tn;
        *tau = *sn;
    }
}

// Rank-one update of the packed n x n upper triangle s: s + u v^T made triangular again; v and
// w return the two rotation sequences. Indices below run from 1 as in the packed layout.
void r1updt(int n, double* s, const double* u, double* v, double* w, bool* sing) {
    auto S_ = [&](int l) -> double& { return s[l - 1]; };
    auto V = [&](int j) -> double& { return v[j - 1]; };
    auto W = [&](int j) -> double& { return w[j - 1]; };
    int jj = n * (n + 1) / 2;
    W(n) = S_(jj);
    // The first sweep rotates v into a multiple of the last unit vector, going from j = n - 1 down
    // to 1. The fill-in this causes gathers in w. A skipped zero in v later decodes as sin 0, cos
    // 1, which is the identity.
    for (int nmj = 1; nmj <= n - 1; nmj++) {
        const int j = n - nmj;
        jj -= n - j + 1;
        W(j) = 0.0;
        if (V(j) == 0.0) continue;
        double cs, sn, tau;
        givens(V(n), V(j), &cs, &sn, &tau);
        V(n) = sn * V(j) + cs * V(n);
        V(j) = tau;
        int l = jj;
        for (int i = j; i <= n; i++) {
            const double temp = cs * S_(l) - sn * W(i);
            W(i) = sn * S_(l) + cs * W(i);
            S_(l) = temp;
            l++;
        }
    }
    // Only V(n) still carries a vector component, the other places now hold rotation words, so the
    // whole rank-one term falls into w.
    for (int i = 1; i <= n; i++) W(i) += V(n) * u[i - 1];
    *sing = false;
    // The second sweep runs forward and eliminates w against the diagonal, restoring the triangle.
    // Each cleared place of w is reused for its rotation word.
    for (int j = 1; j <= n - 1; j++) {
        if (W(j) != 0.0) {
            double cs, sn, tau;
            givens(S_(jj), W(j), &cs, &sn, &tau);
            int l = jj;
            for (int i = j; i <= n; i++) {
                const double temp = cs * S_(l) + sn * W(i);
                W(i) = -sn * S_(l) + cs * W(i);
                S_(l) = temp;
                l++;
            }
            W(j) = tau;
        }
        if (S_(jj) == 0.0) *sing = true;
        jj += n - j + 1;
    }
    S_(jj) = W(n);
    if (S_(jj) == 0.0) *sing = true;
}

// Cosine and sine of a rotation from the word r1updt stored for it.
void rotation_of(double word, double* cs, double* sn) {
    if (std::fabs(word) > 1.0) {
        *cs = 1.0 / word;
        *sn = std::sqrt(1.0 - *cs * *cs);
    } else {
        *sn = word;
        *cs = std::sqrt(1.0 - *sn * *sn);
    }
}

// a (m x n) times the two rotation sequences that r1updt stored in v and w.
void r1mpyq(int m, int n, double* a, int lda, const double* v, const double* w) {
    auto A = [&](int i, int j) -> double& { return a[(i - 1) + (j - 1) * lda]; };
    // The order must match r1updt: the v rotations from n - 1 down to 1, then the w rotations from
    // 1 up. Any other order would break the match between Q and the updated R.
    for (int nmj = 1; nmj <= n - 1; nmj++) {
        const int j = n - nmj;
        double cs, sn;
        rotation_of(v[j - 1], &cs, &sn);
        for (int i = 1; i <= m; i++) {
            const double temp = cs * A(i, j) - sn * A(i, n);
            A(i, n) = sn * A(i, j) + cs * A(i, n);
            A(i, j) = temp;
        }
    }
    for (int j = 1; j <= n - 1; j++) {
        double cs, sn;
        rotation_of(w[j - 1], &cs, &sn);
        for (int i = 1; i <= m; i++) {
            const double temp = cs * A(i, j) + sn * A(i, n);
            A(i, n) = -sn * A(i, j) + cs * A(i, n);
            A(i, j) = temp;
        }
    }
}

// The user function of either form behind one call.
struct UserFunction {
    // The entry points set exactly one of the two pointers; jac decides which form is used
    // throughout.
    NlsJacobianFunction jac = nullptr;
    NlsFunction plain = nullptr;
    double epsfcn = 0.0;

    void value(int n, double* x, double* fvec, double* fjac, int ldfjac, int* iflag) const {
        *iflag = 1;
        // During trial evaluations fjac holds the accumulated Q, not a Jacobian. The function must
        // leave it alone unless iflag is 2, since the Broyden update reads it afterwards.
        if (jac) jac(n, x, fvec, fjac, ldfjac, iflag);
        else plain(n, x, fvec, iflag);
    }

    // The Jacobian at x into fjac; wa is scratch of n. With differences only an iflag below -1
    // stops: a function that signals convergence by -1 at a shifted point would otherwise end
    // the solve on a point that is not x.
    void jacobian(int n, double* x, const double* fvec, double* fjac, int ldfjac, double* wa, int* iflag) const {
        if (jac) {
            *iflag = 2;
            // The cast only satisfies the shared signature. A function that changed fvec here
            // would alter the residual from which hybrid forms Q^T f.
            jac(n, x, const_cast<double*>(fvec), fjac, ldfjac, iflag);
            return;
        }
        // With epsfcn = 0 the factor is about 1.5e-8, so x_j = 100 is shifted by about 1.5e-6 and
        // x_j = 0 by 1.5e-8.
        const double eps = std::sqrt(std::max(epsfcn, EPSMCH));
        for (int j = 0; j < n; j++) {
            const double temp = x[j];
            double h = eps * std::fabs(temp);
            if (h == 0.0) h = eps;
            x[j] = temp + h;
            *iflag = 2;
            plain(n, x, wa, iflag);
            // Restored before the flag is tested, so an early stop leaves x at the unshifted
            // point.
            x[j] = temp;
            if (*iflag < -1) return;
            for (int i = 0; i < n; i++) fjac[i + j * ldfjac] = (wa[i] - fvec[i]) / h;
        }
        *iflag = 2;
    }

    // Step request: the function may change the dogleg step d in place.
    void step(int n, double* x, double* d, double* fjac, int ldfjac, int* iflag) const {
        *iflag = 3;
        if (jac) jac(n, x, d, fjac, ldfjac, iflag);
    }
};

// The hybrid iteration; work holds diag, qtf, wa1..wa4 and the packed R.
int hybrid(const UserFunction& uf, int n, double* x, double* fvec, double* fjac, int ldfjac, double xtol, int limit,
           double* work, int* iterations) {
    // Six vectors of n and the packed triangle take 6n + n(n + 1) / 2 = n(n + 13) / 2 doubles, 15
    // for n = 2.
    double* diag = work;
    double* qtf = diag + n;
    double* wa1 = qtf + n;
    double* wa2 = wa1 + n;
    double* wa3 = wa2 + n;
    double* wa4 = wa3 + n;
    double* r = wa4 + n;
    const double factor = 100.0;
    for (int j = 0; j < n; j++) diag[j] = 1.0;

    int info = 0;
    int iflag = 0;
    // Clears the counters of an earlier solve on this thread.
    S = SolverScalars{};
    uf.value(n, x, fvec, fjac, ldfjac, &iflag);
    S.iter = 1;
    *iterations = 1;
    if (iflag < 0) return iflag;
    S.fnorm = enorm(n, fvec);

    for (;;) { // outer loop: a new Jacobian
        S.jeval = true;
        uf.jacobian(n, x, fvec, fjac, ldfjac, wa1, &iflag);
        if (iflag < (uf.jac ? 0 : -1)) {
            info = iflag;
            break;
        }
        qrfac(n, fjac, ldfjac, wa1, wa2);
        // The radius is initialised once, before a step has been accepted, and later Jacobians
        // inherit the current one. A start at x = 0 would give radius 0, hence the fallback to
        // factor itself.
        if (S.iter == 1) {
            for (int j = 0; j < n; j++) wa3[j] = diag[j] * x[j];
            S.xnorm = enorm(n, wa3);
            S.delta = factor * S.xnorm;
            if (S.delta == 0.0) S.delta = factor;
        }
        // Applies the stored reflectors to f one after another, which yields Q^T f without forming
        // Q.
        for (int i = 0; i < n; i++) qtf[i] = fvec[i];
        for (int j = 0; j < n; j++) {
            if (fjac[j + j * ldfjac] == 0.0) continue;
            double sum = 0.0;
            for (int i = j; i < n; i++) sum += fjac[i + j * ldfjac] * qtf[i];
            const double temp = -sum / fjac[j + j * ldfjac];
            for (int i = j; i < n; i++) qtf[i] += fjac[i + j * ldfjac] * temp;
        }
        // R is packed by rows, its strict upper part from fjac and its diagonal from wa1. This has
        // to precede qform, which overwrites both.
        for (int j = 0; j < n; j++) {
            int l = j;
            for (int i = 0; i < j; i++) {
                r[l] = fjac[i + j * ldfjac];
                l += n - i - 1;
            }
            r[l] = wa1[j];
        }
        qform(n, fjac, ldfjac, wa1);

        bool newJacobian = false;
        while (!newJacobian) { // inner loop
            dogleg(n, r, diag, qtf, S.delta, wa1, wa2, wa3);
            uf.step(n, x, wa1, fjac, ldfjac, &iflag);
            if (iflag < 0) {
                info = iflag;
                goto done;
            }
            // dogleg solves R d = Q^T f, so the step is subtracted. The sign changes only after
            // the user function has seen d, and pnorm measures the step as that function left it.
            for (int j = 0; j < n; j++) {
                wa1[j] = -wa1[j];
                wa2[j] = x[j] + wa1[j];
                wa3[j] = diag[j] * wa1[j];
            }
            S.pnorm = enorm(n, wa3);
            if (S.iter == 1) S.delta = std::min(S.delta, S.pnorm);
            uf.value(n, wa2, wa4, fjac, ldfjac, &iflag);
            if (iflag < 0) {
                // The function stopped at the trial point: hand that point back.
                for (int j = 0; j < n; j++) {
                    x[j] = wa2[j];
                    fvec[j] = wa4[j];
                }
                info = iflag;
                goto done;
            }
            S.fnorm1 = enorm(n, wa4);
            S.actred = -1.0;
            // Halving the residual norm gives 1 - 0.25 = 0.75; a trial that does not reduce it
            // keeps the value -1.
            if (S.fnorm1 < S.fnorm) S.actred = 1.0 - (S.fnorm1 / S.fnorm) * (S.fnorm1 / S.fnorm);
            {
                // Residual of the linear model after the step, in the rotated frame of Q, where
                // lengths are unchanged. wa3 is needed again in the Broyden update.
                int l = 0;
                for (int i = 0; i < n; i++) {
                    double sum = 0.0;
                    for (int j = i; j < n; j++) sum += r[l++] * wa1[j];
                    wa3[i] = qtf[i] + sum;
                }
            }
            {
                const double temp = enorm(n, wa3);
                S.prered = 0.0;
                if (temp < S.fnorm) S.prered = 1.0 - (temp / S.fnorm) * (temp / S.fnorm);
            }
            S.ratio = S.prered > 0.0 ? S.actred / S.prered : 0.0;
            // Two tests judge the step separately: a ratio from 1e-4 up to 0.1 halves the radius,
            // yet the step is still accepted below.
            if (S.ratio < 0.1) {
                S.ncsuc = 0;
                S.ncfail++;
                S.delta *= 0.5;
            } else {
                S.ncfail = 0;
                S.ncsuc++;
                // Dividing by 0.5 doubles the step length. A good ratio or a second success in a
                // row can only enlarge the radius, whereas a ratio within 0.1 of 1 sets it to
                // twice the step, even if that shrinks it: radius 5, step 1, ratio 0.95 gives 2.
                if (S.ratio >= 0.5 || S.ncsuc > 1) S.delta = std::max(S.delta, S.pnorm / 0.5);
                if (std::fabs(S.ratio - 1.0) <= 0.1) S.delta = S.pnorm / 0.5;
            }
            if (S.ratio >= 1e-4) {
                for (int j = 0; j < n; j++) {
                    x[j] = wa2[j];
                    wa2[j] = diag[j] * x[j];
                    fvec[j] = wa4[j];
                }
                S.xnorm = enorm(n, wa2);
                S.fnorm = S.fnorm1;
                // Rejected steps do not count towards the limit; the slow-progress counters and
                // the step-size test bound those.
                S.iter++;
                *iterations = S.iter;
            }
            S.nslow1++;
            if (S.actred >= 0.001) S.nslow1 = 0;
            if (S.jeval) S.nslow2++;
            if (S.actred >= 0.1) S.nslow2 = 0;

            // Convergence leaves at once so that the tests below cannot overwrite info 1. Among
            // those, the last one that applies wins.
            if (S.delta <= xtol * S.xnorm || S.fnorm == 0.0) info = 1;
            if (info != 0) goto done;
            if (S.iter >= limit) info = 2;
            if (0.1 * std::max(0.1 * S.delta, S.pnorm) <= EPSMCH * S.xnorm) info = 3;
            if (S.nslow2 == 5) info = 4;
            if (S.nslow1 == 10) info = 5;
            if (info != 0) goto done;

            // Two failures in a row request a new Jacobian. ncfail is not cleared, so further
            // failures raise it past 2 and request no other until a ratio of at least 0.1 resets
            // it.
            if (S.ncfail == 2) {
                newJacobian = true;
                continue;
            }
            // Broyden's rank-one update of R and Q^T f.
            for (int j = 0; j < n; j++) {
                // sum is component j of Q^T f at the trial point. The correction is chosen so that
                // the updated R times the step equals the observed change of Q^T f. r1updt
                // receives it transposed, since the packed rows of R are the columns of its
                // transpose.
                double sum = 0.0;
                for (int i = 0; i < n; i++) sum += fjac[i + j * ldfjac] * wa4[i];
                wa2[j] = (sum - wa3[j]) / S.pnorm;
                wa1[j] = diag[j] * ((diag[j] * wa1[j]) / S.pnorm);
                // After a rejected step x and f stay as they were, so qtf must keep its old value
                // too.
                if (S.ratio >= 1e-4) qtf[j] = sum;
            }
            bool sing = false;
            // r1updt goes first because it replaces wa2 and wa3 by the rotation words. Q and qtf
            // then take the same rotations, qtf as a single row.
            r1updt(n, r, wa1, wa2, wa3, &sing);
            r1mpyq(n, n, fjac, ldfjac, wa2, wa3);
            r1mpyq(1, n, qtf, 1, wa2, wa3);
            S.jeval = false;
        }
    }
done:
    *iterations = S.iter;
    // Both slow-progress exits, 4 and 5, reach the caller as 4.
    return info == 5 ? 4 : info;
}

} // namespace

void Minimizer_Step(int m, int n, double* a, int lda, int pivot, int* ipvt, int lipvt, double* rdiag,
                    double* acnorm, double* wa) {
    (void)lipvt;
    // Pivoting needs both work arrays; if either is null the factorisation silently runs
    // unpivoted.
    const bool piv = pivot && ipvt && wa;
    for (int j = 0; j < n; j++) {
        acnorm[j] = rdiag[j] = enorm(m, a + j * lda);
        if (piv) {
            wa[j] = rdiag[j];
            ipvt[j] = j;
        }
    }
    const int minmn = std::min(m, n);
    for (int j = 0; j < minmn; j++) {
        double* aj = a + j * lda;
        if (piv) {
            // The column of largest remaining norm into the pivot position.
            int kmax = j;
            for (int k = j; k < n; k++)
                if (rdiag[k] > rdiag[kmax]) kmax = k;
            if (kmax != j) {
                double* ak = a + kmax * lda;
                for (int i = 0; i < m; i++) std::swap(aj[i], ak[i]);
                // Copied one way only, since the pivot's own norm is overwritten by the diagonal
                // of R at the end of this pass.
                rdiag[kmax] = rdiag[j];
                wa[kmax] = wa[j];
                std::swap(ipvt[j], ipvt[kmax]);
            }
        }
        double ajnorm = enorm(m - j, aj + j);
        if (ajnorm != 0.0) {
            // Taking the sign of the leading entry makes the addition of 1 free of cancellation.
            // Column (3, 4) gives ajnorm = 5, the stored vector (1.6, 0.8) and the diagonal -5.
            if (aj[j] < 0.0) ajnorm = -ajnorm;
            for (int i = j; i < m; i++) aj[i] /= ajnorm;
            aj[j] += 1.0;
            for (int k = j + 1; k < n; k++) {
                double* ak = a + k * lda;
                double sum = 0.0;
                for (int i = j; i < m; i++) sum += aj[i] * ak[i];
                // The scaling makes the squared length of the vector twice its leading entry, so
                // dividing by that entry alone gives the exact reflection.
                const double temp = sum / aj[j];
                for (int i = j; i < m; i++) ak[i] -= temp * aj[i];
                if (!piv || rdiag[k] == 0.0) continue;
                // Downdate the remaining norm; recompute it when cancellation has eaten it.
                const double t = ak[j] / rdiag[k];
                rdiag[k] *= std::sqrt(std::max(0.0, 1.0 - t * t));
                // wa holds the norm at its last direct computation. Once the running norm falls to
                // roughly 7e-8 of it, the downdated value is no longer accurate enough to choose
                // pivots by.
                if (0.05 * (rdiag[k] / wa[k]) * (rdiag[k] / wa[k]) <= EPSMCH) {
                    rdiag[k] = enorm(m - j - 1, ak + j + 1);
                    wa[k] = rdiag[k];
                }
            }
        }
        rdiag[j] = -ajnorm;
    }
}

void Solve_Nonlinear_System(NlsJacobianFunction f, int n, double* x, double* fvec, double* fjac, int ldfjac,
                            double tol, int* limit, int* info, double* work, int workLength, int* iterations) {
    *info = 0;
    // n is checked before the length, and a rejected call leaves limit untouched.
    if (!f || n <= 0 || ldfjac < n || tol < 0.0 || !work || workLength < n * (n + 13) / 2) return;
    if (*limit < 1) *limit = 200;
    UserFunction uf;
    uf.jac = f;
    *info = hybrid(uf, n, x, fvec, fjac, ldfjac, tol, *limit, work, iterations);
}

void Solve_Nonlinear_System_FD(NlsFunction f, int n, double* x, double* fvec, double tol, int* limit,
                               double* epsfcn, int* info, double* work, int workLength, int* iterations) {
    *info = 0;
    if (!f || n < 1 || tol < 0.0 || !work || workLength < n * (3 * n + 13) / 2) return;
    if (*limit < 1) *limit = 200;
    if (*epsfcn < 0.0) *epsfcn = 0.0;
    UserFunction uf;
    uf.plain = f;
    uf.epsfcn = *epsfcn;
    // The difference Jacobian lies directly behind hybrid's own part of work: for n = 2 it takes
    // places 15 to 18 of the 19 required.
    double* fjac = work + 6 * n + n * (n + 1) / 2;
    *info = hybrid(uf, n, x, fvec, fjac, n, tol, *limit, work, iterations);
}
