// Orderings of large pictures: 50 000 triangles of a curved shell through the plane tree (the
// tree built, numbered and sorted), and 50 000 depth-separated triangles by the painter sort.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "talmurix/objects/tlx_library.h"
#include "talmurix/present/tlx_picture.h"

namespace {

// Both benchmarks hand out the address of this one object; at namespace scope it outlives every
// picture built here.
const PrimitiveClass Area = [] {
    PrimitiveClass c{};
    c.biasValue = 1;
    return c;
}();

// A cylindrical shell, radius 10, 125 x 200 quads split into two triangles each, viewed
// obliquely.
std::unique_ptr<PictureLayer> Shell() {
    auto p = std::make_unique<PictureLayer>(Scene_Children_First, 2e-4f);
    const int nt = 125, nz = 200;
    // Filled with i outside and j inside, 126 x 201 = 25 326 vertices; the index formula in at()
    // depends on that order.
    std::vector<SceneVertex*> v;
    for (int i = 0; i <= nt; ++i)
        for (int j = 0; j <= nz; ++j) {
            // The angle runs from 0 to 3 radians, a little short of a half turn, so the shell
            // stays open.
            double a = 3.0 * i / nt;
            Vec3 x{float(10 * std::cos(a)), float(10 * std::sin(a)), float(20.0 * j / nz)};
            v.push_back(Scene_Add_Vertex(&p->scene, nullptr, x, Vec2{x.x, x.z}, 0));
        }
    // One step in i skips a whole row of nz + 1 vertices: at(1, 0) is entry 201.
    auto at = [&](int i, int j) { return v[size_t(i * (nz + 1) + j)]; };
    for (int i = 0; i < nt; ++i)
        for (int j = 0; j < nz; ++j) {
            // The two triangles of a quad share the diagonal from at(i, j) to at(i + 1, j + 1) and
            // the vertex objects on it.
            Scene_Add_Triangle(&p->scene, nullptr, at(i, j), at(i + 1, j), at(i + 1, j + 1), &Area,
                               Prim_Counted, nullptr, nullptr);
            Scene_Add_Triangle(&p->scene, nullptr, at(i, j), at(i + 1, j + 1), at(i, j + 1), &Area,
                               Prim_Counted, nullptr, nullptr);
        }
    Transform3D t = Transform3D_Identity;
    Transform_Rotate_X(t, std::cos(1.0f), std::sin(1.0f));
    Transform_Rotate_Z(t, std::cos(0.4f), std::sin(0.4f));
    Projection_Set_Model_Transform(p.get(), t);
    Picture_Set_World(p.get(), -20, -20, 20, 20);
    Picture_Set_Pixels(p.get(), PixelPoint{0, 0}, PixelPoint{639, 479});
    // Comes last, once the vertices, the model transform, the world window and the pixel area are
    // all set.
    Picture_Update(p.get());
    return p;
}

void BM_Tree_Sort_Curved_Shell(benchmark::State& state) {
    Init_Object_Library();
    for (auto _ : state) {
        state.PauseTiming();
        // A new picture for each pass, so that no pass starts from an order left by the one
        // before.
        auto p = Shell();
        state.ResumeTiming();
        Picture_Sort_By_Tree(p.get(), 1);
        benchmark::DoNotOptimize(p->scene.primitives->at(0));
        state.PauseTiming();
        // Freed by hand while the clock is stopped; left to the end of the loop body, the
        // destruction would be timed.
        p.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Tree_Sort_Curved_Shell)->Unit(benchmark::kMillisecond);

// 50 000 small triangles in a 250 x 200 grid, each at a depth of its own, in shuffled order.
void BM_Painter_Sort_Depth_Separated(benchmark::State& state) {
    Init_Object_Library();
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<PictureLayer>(Scene_Children_First, 1e-5f);
        for (int k = 0; k < 50000; ++k) {
            // 7919 shares no factor with 50 000, so m takes each value from 0 to 49 999 once. The
            // largest product, 395 942 081, still fits an int.
            int m = (k * 7919) % 50000;
            // For k = 1, m is 7919, which gives column 169, row 31 and depth 7919.
            float x = float(m % 250), y = float(m / 250), z = float(m);
            SceneVertex* a = Scene_Add_Vertex(&p->scene, nullptr, {x, y, z}, {0, 0}, 0);
            SceneVertex* b = Scene_Add_Vertex(&p->scene, nullptr, {x + 3, y, z}, {0, 0}, 0);
            // A triangle spans the depths z to z + 0.5 and the next begins at z + 1, so no two
            // overlap in depth although neighbours overlap in x and y.
            SceneVertex* c = Scene_Add_Vertex(&p->scene, nullptr, {x, y + 3, z + 0.5f}, {0, 0}, 0);
            Scene_Add_Triangle(&p->scene, nullptr, a, b, c, &Area, 0, nullptr, nullptr);
        }
        // The corners reach x = 252 and y = 202, so the whole grid lies inside this window.
        Picture_Set_World(p.get(), 0, 0, 260, 210);
        Picture_Set_Pixels(p.get(), PixelPoint{0, 0}, PixelPoint{639, 479});
        Picture_Update(p.get());
        state.ResumeTiming();
        painterSort(&p->scene, true, 1e-3f);
        benchmark::DoNotOptimize(p->scene.primitives->at(0));
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Painter_Sort_Depth_Separated)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
