// Sampling a triangle mesh of 10^6 triangles into a box grid of 998 × 998 cells, one result
// quantity with a linear field at the vertices.
#include <benchmark/benchmark.h>

#include <vector>

#include "talmurix/objects/tlx_grid.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_triangle.h"

namespace {

// Times one pass that samples a flat square mesh, triangle by triangle, into a newly built grid.
// The vertices carry x + 2y and deliver it whatever quantity is asked for. Vertices come first,
// then the triangles that point to them; each triangle's cell range is computed just before the
// sampling call that takes it.
struct Field_Point : Point3D {
    float value;
    Field_Point(float x, float y) : Point3D(x, y, 0), value(x + 2 * y) {}
    float scalarAt(int32_t& state, int32_t, int32_t) const override {
        state = Value_Delivered;
        return value;
    }
};

void SampleTriangles(benchmark::State& state) {
    Init_Object_Library();
    const int n = 708;  // 2 · 707² ≈ 10^6 triangles
    std::vector<Field_Point> points;
    points.reserve(size_t(n) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) points.emplace_back(float(i), float(j));
    std::vector<Triangle3D> triangles;
    triangles.reserve(size_t(2) * (n - 1) * (n - 1));
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            // The corners run counter-clockwise: for i = j = 0 they are elements 0, 1, 709 and
            // 708, and both triangles share the diagonal from a to c. The addresses are taken once
            // the vertex vector is complete, as growing it could move the elements.
            const Point* a = &points[size_t(j) * n + i];
            const Point* b = &points[size_t(j) * n + i + 1];
            const Point* c = &points[size_t(j + 1) * n + i + 1];
            const Point* d = &points[size_t(j + 1) * n + i];
            triangles.emplace_back(a, b, c);
            triangles.emplace_back(a, c, d);
        }
    const int32_t quantity = 1;
    for (auto _ : state) {
        BoxGrid2D grid;
        BoxGrid2D_Init(grid);
        // 707 / 998 is about 0.708, a little less than the triangles' legs of length 1.
        const float step = float(n - 1) / 998.0f;
        BoxGrid2D_Build(grid, {0, 0, float(n - 1), float(n - 1), 0}, {0, 0}, {step, step},
                        &quantity, 1, nullptr, nullptr, nullptr);
        for (Triangle3D& t : triangles) {
            const CellRange r = BoxGrid2D_Cell_Range_Of(grid, &t);
            Sample_Triangle(grid, &t, r, 0, {0, 0}, {1, 0}, {0, 1}, nullptr);
        }
        benchmark::DoNotOptimize(grid.cells.data());
        BoxGrid2D_Free(grid);
    }
    state.counters["triangles"] = double(triangles.size());
}
BENCHMARK(SampleTriangles)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
