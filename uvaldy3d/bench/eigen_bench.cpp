// Ten eigenpairs of the simply supported square plate of n x n quadrilaterals by subspace
// iteration on its factorised stiffness, the mass on the deflections (solve_ms: the time in
// the forward reductions and back substitutions); the iteration vectors
// are kept by the store of the benchmark, the solver itself holds three vectors and the
// projected matrices.
#include <benchmark/benchmark.h>

#include "../tests/sky_plate.h"
#include "duvidev/h4909.h"

#include <chrono>
#include <map>

namespace {

void Plate_Eigen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    fe_test::Plate_Model p;
    fe_test::Build_Plate(p, 1.0, n, 0);
    Sky_Factor(p.K);
    const int32_t neq = p.K.neq;
    std::vector<double> mass(neq, 0.0);
    const double h = 1.0 / n;
    for (int32_t k = 0; k < neq; k += 3)
        mass[k] = h * h; // unit mass per area, lumped on the deflections
    for (auto _ : state) {
        std::map<int32_t, std::vector<double>> slots;
        Eigen_Store st;
        st.read_mass = [&](std::vector<double>& v) { v = mass; };
        st.read_diag = [&](std::vector<double>& v) { v = p.K.pivots; };
        st.read_slot = [&](int32_t s, std::vector<double>& v) { v = slots[s]; };
        st.write_slot = [&](int32_t s, const std::vector<double>& v) { slots[s] = v; };
        double solve_ms = 0;
        st.solve = [&](std::vector<double>& v) {
            auto t0 = std::chrono::steady_clock::now();
            std::vector<std::vector<double>> rhs{v};
            Sky_Solve(p.K, rhs);
            v = rhs[0];
            solve_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        };
        const Eigen_Outcome out = Subspace_Eigen(st, neq, 10, 0);
        benchmark::DoNotOptimize(out.eigv.data());
        state.counters["solve_ms"] = solve_ms;
        state.counters["equations"] = neq;
        state.counters["iterations"] = out.iterations;
        state.counters["lambda1"] = out.eigv.empty() ? 0.0 : out.eigv[0];
    }
}
BENCHMARK(Plate_Eigen)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
