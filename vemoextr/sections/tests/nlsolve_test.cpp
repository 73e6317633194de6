// Powell's hybrid solver: classic test problems with both Jacobian forms, the stop and step
// requests of the user function, limits and bad arguments.
#include "vemoextr/sections/nlsolve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

int evaluations = 0;

// (x1 - 1, x2 + 2): linear, solution (1, -2).
void linear_fd(int, double* x, double* f, int*) {
    evaluations++;
    f[0] = x[0] - 1.0;
    f[1] = x[1] + 2.0;
}
void linear_jac(int, double* x, double* f, double* j, int ld, int* iflag) {
    evaluations++;
    if (*iflag == 1) {
        f[0] = x[0] - 1.0;
        f[1] = x[1] + 2.0;
    } else if (*iflag == 2) {
        j[0] = 1.0;
        j[1] = 0.0;
        j[ld] = 0.0;
        j[ld + 1] = 1.0;
    }
}

// Rosenbrock: (10 (x2 - x1^2), 1 - x1), solution (1, 1).
void rosen_fd(int, double* x, double* f, int*) {
    f[0] = 10.0 * (x[1] - x[0] * x[0]);
    f[1] = 1.0 - x[0];
}
void rosen_jac(int n, double* x, double* f, double* j, int ld, int* iflag) {
    if (*iflag == 1) rosen_fd(n, x, f, iflag);
    if (*iflag == 2) {
        j[0] = -20.0 * x[0];
        j[1] = -1.0;
        j[ld] = 10.0;
        j[ld + 1] = 0.0;
    }
}

// Helical valley, solution (1, 0, 0).
double helix_theta(const double* x) {
    const double t = std::atan(x[1] / x[0]) / (2.0 * M_PI);
    return x[0] < 0.0 ? t + 0.5 : t;
}
void helix_fd(int, double* x, double* f, int*) {
    f[0] = 10.0 * (x[2] - 10.0 * helix_theta(x));
    f[1] = 10.0 * (std::sqrt(x[0] * x[0] + x[1] * x[1]) - 1.0);
    f[2] = x[2];
}
void helix_jac(int n, double* x, double* f, double* j, int ld, int* iflag) {
    if (*iflag == 1) helix_fd(n, x, f, iflag);
    if (*iflag == 2) {
        const double r2 = x[0] * x[0] + x[1] * x[1], r = std::sqrt(r2);
        const double c = 100.0 / (2.0 * M_PI * r2);
        j[0] = c * x[1];
        j[1] = 10.0 * x[0] / r;
        j[2] = 0.0;
        j[ld] = -c * x[0];
        j[ld + 1] = 10.0 * x[1] / r;
        j[ld + 2] = 0.0;
        j[2 * ld] = 10.0;
        j[2 * ld + 1] = 0.0;
        j[2 * ld + 2] = 1.0;
    }
}

struct Problem {
    const char* name;
    NlsFunction fd;
    NlsJacobianFunction jac;
    std::vector<double> start, solution;
};

TEST(NonlinearSystem, ClassicProblemsWithBothJacobianForms) {
    const Problem problems[] = {
        {"linear", linear_fd, linear_jac, {0, 0}, {1, -2}},
        {"Rosenbrock", rosen_fd, rosen_jac, {-1.2, 1}, {1, 1}},
        {"helical valley", helix_fd, helix_jac, {-1, 0, 0}, {1, 0, 0}},
    };
    for (const Problem& p : problems) {
        const int n = int(p.start.size());
        for (int form = 0; form < 2; form++) {
            SCOPED_TRACE(std::string(p.name) + (form ? " difference" : " analytic"));
            std::vector<double> x = p.start, f(n), fjac(n * n), work(n * (3 * n + 13) / 2);
            int limit = 0, info = -99, iterations = 0;
            if (form == 0) {
                Solve_Nonlinear_System(p.jac, n, x.data(), f.data(), fjac.data(), n, 1e-10, &limit, &info,
                                       work.data(), int(work.size()), &iterations);
            } else {
                double epsfcn = 0.0;
                Solve_Nonlinear_System_FD(p.fd, n, x.data(), f.data(), 1e-10, &limit, &epsfcn, &info, work.data(),
                                          int(work.size()), &iterations);
            }
            EXPECT_EQ(info, 1);
            EXPECT_EQ(limit, 200); // 0 means 200, written back
            EXPECT_GE(iterations, 2);
            for (int i = 0; i < n; i++) EXPECT_NEAR(x[i], p.solution[i], 1e-8);
        }
    }
}

// A function that asks to stop with -1 once |f| is small, counting where it was called.
int stopCalls = 0;
void stop_at_small(int, double* x, double* f, int* iflag) {
    f[0] = x[0] - 1.0;
    f[1] = x[1] + 2.0;
    if (f[0] * f[0] + f[1] * f[1] < 1e-6 && *iflag == 1) *iflag = -1;
    stopCalls++;
}

TEST(NonlinearSystem, StopAtTrialPointReturnsThatPoint) {
    double x[2] = {0, 0}, f[2], work[19];
    int limit = 100, info = 0, it = 0;
    double eps = 0.0;
    Solve_Nonlinear_System_FD(stop_at_small, 2, x, f, 0.0, &limit, &eps, &info, work, 19, &it);
    EXPECT_EQ(info, -1);
    // The linear problem is solved in one step: the trial point is the solution and comes back.
    EXPECT_NEAR(x[0], 1.0, 1e-9);
    EXPECT_NEAR(x[1], -2.0, 1e-9);
    EXPECT_NEAR(f[0], 0.0, 1e-9);
}

// Inside the difference Jacobian: -1 is ignored, -2 stops.
int jacobianFlag = 0, jacobianCalls = 0;
void flag_in_jacobian(int, double* x, double* f, int* iflag) {
    f[0] = x[0] - 1.0;
    f[1] = x[1] + 2.0;
    if (*iflag == 2) {
        jacobianCalls++;
        *iflag = jacobianFlag;
    }
}

TEST(NonlinearSystem, DifferenceJacobianIgnoresMinusOneAndStopsOnMinusTwo) {
    for (int flag : {-1, -2}) {
        jacobianFlag = flag;
        jacobianCalls = 0;
        double x[2] = {0, 0}, f[2], work[19];
        int limit = 100, info = 0, it = 0;
        double eps = 0.0;
        Solve_Nonlinear_System_FD(flag_in_jacobian, 2, x, f, 1e-10, &limit, &eps, &info, work, 19, &it);
        if (flag == -1) {
            EXPECT_EQ(info, 1);
            EXPECT_NEAR(x[0], 1.0, 1e-9);
            EXPECT_NEAR(x[1], -2.0, 1e-9);
            EXPECT_EQ(jacobianCalls, 2); // both columns formed
        } else {
            EXPECT_EQ(info, -2);
            EXPECT_EQ(jacobianCalls, 1); // stopped at the first column
            EXPECT_EQ(x[0], 0.0);        // the start point stays
        }
    }
}

// Halves the dogleg step at every request.
int stepRequests = 0;
void halve_step(int, double* x, double* f, double* j, int ld, int* iflag) {
    if (*iflag == 3) {
        stepRequests++;
        f[0] *= 0.5;
        f[1] *= 0.5;
        return;
    }
    linear_jac(2, x, f, j, ld, iflag);
}

TEST(NonlinearSystem, HalvedStepsStillConverge) {
    double x[2] = {0, 0}, f[2], fjac[4], work[19];
    int limit = 0, info = 0, it = 0, itFull = 0;
    Solve_Nonlinear_System(linear_jac, 2, x, f, fjac, 2, 1e-8, &limit, &info, work, 19, &itFull);
    x[0] = x[1] = 0.0;
    stepRequests = 0;
    limit = 0;
    Solve_Nonlinear_System(halve_step, 2, x, f, fjac, 2, 1e-8, &limit, &info, work, 19, &it);
    EXPECT_EQ(info, 1);
    EXPECT_NEAR(x[0], 1.0, 1e-6);
    EXPECT_NEAR(x[1], -2.0, 1e-6);
    EXPECT_GT(it, itFull);
    EXPECT_GE(stepRequests, it - 1);
}

// Replaces every step by a tenth of the way to the root: the linear problem creeps towards it,
// so only the iteration limit ends the solve, after 199 accepted steps.
void creep_step(int, double* x, double* f, double* j, int ld, int* iflag) {
    if (*iflag == 3) {
        f[0] = 0.1 * (x[0] - 1.0);
        f[1] = 0.1 * (x[1] + 2.0);
        return;
    }
    linear_jac(2, x, f, j, ld, iflag);
}

TEST(NonlinearSystem, LimitZeroMeansTwoHundredIterations) {
    double x[2] = {0, 0}, f[2], fjac[4], work[19];
    int limit = 0, info = 0, it = 0;
    Solve_Nonlinear_System(creep_step, 2, x, f, fjac, 2, 0.0, &limit, &info, work, 19, &it);
    EXPECT_EQ(limit, 200);
    EXPECT_EQ(info, 2);
    EXPECT_EQ(it, 200);
    // 199 accepted steps of a tenth of the remaining distance: 1 - 0.9^199 of the way.
    EXPECT_NEAR(x[0], 1.0 - std::pow(0.9, 199), 1e-12);
    EXPECT_NEAR(x[1], -2.0 * (1.0 - std::pow(0.9, 199)), 1e-12);
}

// Never converges: the iteration limit ends it.
void never_zero(int, double* x, double* f, int*) {
    f[0] = x[0] * x[0] + 1.0;
    f[1] = x[1] * x[1] + 1.0;
}

TEST(NonlinearSystem, LimitEndsWithInfoTwoOrNoProgress) {
    double x[2] = {3, 3}, f[2], work[19];
    int limit = 3, info = 0, it = 0;
    double eps = -1.0;
    Solve_Nonlinear_System_FD(never_zero, 2, x, f, 0.0, &limit, &eps, &info, work, 19, &it);
    EXPECT_EQ(eps, 0.0); // a negative epsfcn becomes 0
    EXPECT_TRUE(info == 2 || info == 4 || info == 3) << info;
    EXPECT_LE(it, 3);
}

TEST(NonlinearSystem, BadArgumentsGiveInfoZeroWithoutEvaluation) {
    double x[2] = {0, 0}, f[2], fjac[4], work[19];
    int limit = 10, info = -9, it = 0;
    double eps = 0.0;
    struct Case {
        int n, ld, workLength;
        double tol;
    } cases[] = {{0, 2, 19, 0.0}, {2, 1, 19, 0.0}, {2, 2, 19, -1.0}, {2, 2, 14, 0.0}};
    for (const Case& c : cases) {
        evaluations = 0;
        info = -9;
        Solve_Nonlinear_System(linear_jac, c.n, x, f, fjac, c.ld, c.tol, &limit, &info, work, c.workLength, &it);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(evaluations, 0);
    }
    // The difference form needs n (3n + 13) / 2 = 19 doubles for n = 2.
    struct FdCase {
        int n, workLength;
        double tol;
    } fdCases[] = {{0, 19, 0.0}, {2, 18, 0.0}, {2, 19, -1e-3}};
    for (const FdCase& c : fdCases) {
        evaluations = 0;
        info = -9;
        Solve_Nonlinear_System_FD(linear_fd, c.n, x, f, c.tol, &limit, &eps, &info, work, c.workLength, &it);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(evaluations, 0);
    }
}

} // namespace
