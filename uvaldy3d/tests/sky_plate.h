// Test and benchmark model: a simply supported square plate of n x n discrete-Kirchhoff
// quadrilaterals under uniform load, assembled into the blocked skyline matrix with its supports
// (deflection and the slope along the edge held on the boundary), with an optional renumbering
// of the nodes.
#pragma once

#include "duvidev/blksolve.h"
#include "plate.h"
#include "plate_mesh.h"
#include "skyasm.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace fe_test {

struct Plate_Model {
    Mesh mesh;
    std::vector<int32_t> index; // equation base of each mesh node: node k has 3 index[k] + 1..3
    Sky_Matrix K;
    std::vector<double> load, support;
    int type = 4;
    double mat[3] = {10920.0, 0.3, 0.1}; // D = 1
};

inline std::vector<int32_t> Element_Equations(const Plate_Model& p, int e) {
    std::vector<int32_t> eqs;
    for (int node : p.mesh.elements[e])
        for (int c = 1; c <= 3; ++c)
            eqs.push_back(3 * p.index[node] + c);
    return eqs;
}

// cap: reals per block (0: one block); shuffle: seed of a random node numbering (0: row by row);
// supported: false leaves the plate free (a mechanism).
inline void Build_Plate(Plate_Model& p, double a, int n, int64_t cap, unsigned shuffle = 0,
                        double q = 1.0, bool supported = true) {
    p.mesh = Rectangle(a, a, n, n, false);
    const int nn = static_cast<int>(p.mesh.nodes.size()), neq = 3 * nn;
    p.index.resize(nn);
    std::iota(p.index.begin(), p.index.end(), 0);
    if (shuffle) std::shuffle(p.index.begin(), p.index.end(), std::mt19937(shuffle));
    std::vector<int32_t> height(neq, 1);
    const int ne = static_cast<int>(p.mesh.elements.size());
    for (int e = 0; e < ne; ++e) {
        const auto eqs = Element_Equations(p, e);
        Sky_Profile_Add(height, eqs.data(), static_cast<int>(eqs.size()));
    }
    Sky_Layout(p.K, height, cap);
    p.load.assign(neq, 0.0);
    std::vector<double> Ke(78);
    for (int e = 0; e < ne; ++e) {
        const std::vector<double> X = Corners(p.mesh, e);
        const auto eqs = Element_Equations(p, e);
        int st = 0;
        PLATE_STIFFNESS(&p.type, X.data(), p.mat, &st, Ke.data());
        Sky_Add(p.K, Ke.data(), eqs.data(), 12);
        double loads[12] = {q, 0, 0, q, 0, 0, q, 0, 0, q, 0, 0}, f[12];
        const int stride = 3, mode = 2;
        PLATE_LOAD_VECTOR(&p.type, X.data(), loads, &stride, &mode, &st, f);
        for (int i = 0; i < 12; ++i)
            p.load[eqs[i] - 1] += f[i];
    }
    p.support.assign(neq, 0.0);
    if (supported)
        for (int k = 0; k < nn; ++k) {
            const double x = p.mesh.nodes[k][0], y = p.mesh.nodes[k][1];
            const int b = 3 * p.index[k];
            const bool xe = x == 0 || x == a, ye = y == 0 || y == a;
            if (xe || ye) p.support[b] = -1;
            if (xe) p.support[b + 2] = -1; // slope along an edge x = const
            if (ye) p.support[b + 1] = -1;
        }
    const int32_t codes[3] = {1, 2, 3};
    const double small[3] = {0, 0, 0};
    Sky_Supports(p.K, p.support, codes, codes, small, 3);
}

} // namespace fe_test
