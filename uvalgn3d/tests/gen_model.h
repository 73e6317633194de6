// Builds a system description in memory (points, positions with their boundary runs, planes,
// thicknesses) for the tests and benchmarks of the generation, runs the generation and checks
// the invariants of the mesh.
#pragma once

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "i0060.h"
#include "netcom.h"
#include "netgen.h"
#include "netgeo.h"

struct Gen_Model {
    struct Pt {
        int32_t num;
        float x, y, z;
    };
    struct Run {
        std::vector<int32_t> pts;        // point numbers, closed implicitly
        std::vector<int32_t> arc_centre; // per segment: centre point number or 0 (straight)
    };
    struct Pos {
        std::vector<Run> runs;
        std::vector<int32_t> fixed;
        float thick = 0.2f, bed = 0;
        float factor = 1.0f, angle = 0;
    };
    std::vector<Pt> pts;
    std::vector<Pos> pos;
    float elsize = 0.5f;
    std::vector<int32_t> storage;

    void add(std::vector<Run> r) {
        Pos p;
        p.runs = std::move(r);
        pos.push_back(p);
    }
    int32_t point(float x, float y, float z = 0) {
        for (const Pt& p : pts)
            if (p.x == x && p.y == y && p.z == z) return p.num;
        int32_t n = static_cast<int32_t>(pts.size()) + 1;
        pts.push_back(Pt{n, x, y, z});
        return n;
    }
    // Polygon run from coordinates (x, y, z triples); with step > 0 every side is divided into
    // pieces of at most that length, as the input gives its boundary points.
    Run run(const std::vector<std::array<float, 3>>& c, float step = -1) {
        if (step < 0) step = elsize;
        Run r;
        for (size_t i = 0; i < c.size(); ++i) {
            const auto& a = c[i];
            const auto& b = c[(i + 1) % c.size()];
            double L = std::sqrt(double(b[0] - a[0]) * (b[0] - a[0]) +
                                 double(b[1] - a[1]) * (b[1] - a[1]) +
                                 double(b[2] - a[2]) * (b[2] - a[2]));
            int n = step > 0 ? std::max(1, int(std::ceil(L / step - 1e-6))) : 1;
            for (int k = 0; k < n; ++k) {
                double t = double(k) / n;
                r.pts.push_back(point(float(a[0] + t * (b[0] - a[0])),
                                      float(a[1] + t * (b[1] - a[1])),
                                      float(a[2] + t * (b[2] - a[2]))));
            }
        }
        r.arc_centre.assign(r.pts.size(), 0);
        return r;
    }

    // Lays the description out in the work array as the system input leaves it.
    void build(int32_t words = 4000000) {
        Uv_Reset_State();
        std::memcpy(uv_run.ident, "TEST", 4);
        std::memcpy(uv_run.base, "TEST  ", 6);
        storage.assign(size_t(words), 0);
        Uv_Memory_Over(storage.data(), words);
        net.npos = static_cast<int>(pos.size());
        net.elsize = elsize;
        net.np = static_cast<int>(pts.size());
        net.pt_num = Uv_Alloc(net.np);
        net.pt_x = Uv_Alloc(net.np);
        net.pt_y = Uv_Alloc(net.np);
        net.pt_z = Uv_Alloc(net.np);
        for (int i = 0; i < net.np; ++i) {
            W(net.pt_num + i).i = pts[i].num;
            W(net.pt_x + i).r = pts[i].x;
            W(net.pt_y + i).r = pts[i].y;
            W(net.pt_z + i).r = pts[i].z;
        }
        Uv_Point_List_Changed();
        int np = std::max(net.npos, 1);
        net.local_sys = Uv_Alloc(12 * np);
        net.plane_eq = Uv_Alloc(4 * np);
        net.var_thick = Uv_Alloc(6 * np);
        for (int p = 1; p <= net.npos; ++p) {
            const Pos& P = pos[p - 1];
            net.size_factor[p] = P.factor;
            net.raster_angle[p] = P.angle;
            net.mat[0][p] = P.thick;
            net.mat[4][p] = P.bed;
            const Run& outer = P.runs[0];
            float q[3][3];
            int32_t mode = 1, st = 2;
            for (size_t k3 = 2; k3 < outer.pts.size() && st != 0; ++k3) {
                size_t use[3] = {0, 1, k3};
                for (int k = 0; k < 3; ++k) {
                    const Pt& t = pts[outer.pts[use[k]] - 1];
                    q[k][0] = t.x, q[k][1] = t.y, q[k][2] = t.z;
                }
                double a[3] = {q[1][0] - q[0][0], q[1][1] - q[0][1], q[1][2] - q[0][2]};
                double b[3] = {q[2][0] - q[0][0], q[2][1] - q[0][1], q[2][2] - q[0][2]};
                double cx = a[1] * b[2] - a[2] * b[1], cy = a[2] * b[0] - a[0] * b[2],
                       cz = a[0] * b[1] - a[1] * b[0];
                if (cx * cx + cy * cy + cz * cz < 1e-10) continue;
                LOCAL_AXES(q[0], q[1], q[2], &mode, &st, &W(net.local_sys + 12 * (p - 1)).r);
            }
            const float* t = &W(net.local_sys + 12 * (p - 1)).r;
            float* e = &W(net.plane_eq + 4 * (p - 1)).r;
            e[0] = t[6], e[1] = t[7], e[2] = t[8];
            e[3] = -(t[6] * q[0][0] + t[7] * q[0][1] + t[8] * q[0][2]);
            net.bnd_start[p] = Uv_Next_Free();
            std::vector<int32_t> w;
            for (const Run& r : P.runs) {
                for (size_t s = 0; s < r.pts.size(); ++s) {
                    int32_t a = r.pts[s] - 1, b = r.pts[(s + 1) % r.pts.size()] - 1;
                    if (r.arc_centre[s] > 0)
                        w.insert(w.end(), {2, a, b, 0, r.arc_centre[s] - 1, 1});
                    else
                        w.insert(w.end(), {1, a, b, 0});
                }
                w.push_back(0);
            }
            w.push_back(-1);
            int32_t at = Uv_Alloc(static_cast<int32_t>(w.size()));
            for (size_t i = 0; i < w.size(); ++i)
                W(at + int64_t(i)).i = w[i];
            net.fix_start[p] = Uv_Next_Free();
            net.nfix[p] = static_cast<int32_t>(P.fixed.size());
            if (!P.fixed.empty()) {
                int32_t f = Uv_Alloc(net.nfix[p]);
                for (size_t i = 0; i < P.fixed.size(); ++i)
                    W(f + int64_t(i)).i = P.fixed[i] - 1;
            }
        }
    }

    void generate() {
        Gen_Boundaries();
        Gen_Positions();
        Gen_Connect();
    }
};

// Rectangle run from (x0, y0) to (x1, y1) counter-clockwise at height z.
inline Gen_Model::Run Rect_Run(Gen_Model& m, float x0, float y0, float x1, float y1, float z = 0,
                               bool cw = false) {
    std::vector<std::array<float, 3>> c = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
    if (cw) c = {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
    return m.run(c);
}
