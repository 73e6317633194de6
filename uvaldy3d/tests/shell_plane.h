// Test and benchmark model: flat shell elements (quadrilaterals of kind 4) in one or more planes,
// six freedoms per node, assembled into the blocked skyline matrix with the nodes of the edge
// x = 0 held. A plane parallel to a global one keeps the in-plane and the bending freedoms
// apart; a fold or a tilted plane couples them.
#pragma once

#include "plate.h"
#include "plate_mesh.h"
#include "skyasm.h"

#include <array>
#include <cmath>
#include <vector>

namespace fe_test {

using Vec3 = std::array<double, 3>;

// A plane of the model: origin o, in-plane axes e1, e2 and normal n.
struct Plane {
    Vec3 o, e1, e2, n;
    Vec3 at(double x, double y) const {
        return {o[0] + e1[0] * x + e2[0] * y, o[1] + e1[1] * x + e2[1] * y,
                o[2] + e1[2] * x + e2[2] * y};
    }
};

// Flat shell elements of one or more planes, six freedoms per node (u, v, w, r_x, r_y, r_z),
// assembled into the blocked skyline matrix; the nodes of the edge x = 0 held.
struct Shell_Model {
    std::vector<Vec3> nodes;
    struct Element {
        std::vector<int> nodes;
        double axes[9];
        std::vector<double> X;
    };
    std::vector<Element> elements;
    mutable bool failed = false; // a block cut or an element matrix failed in Assemble

    int Node_Of(const Vec3& p) {
        for (size_t k = 0; k < nodes.size(); ++k)
            if (std::fabs(nodes[k][0] - p[0]) + std::fabs(nodes[k][1] - p[1]) +
                    std::fabs(nodes[k][2] - p[2]) <
                1e-12)
                return static_cast<int>(k);
        nodes.push_back(p);
        return static_cast<int>(nodes.size() - 1);
    }
    // Quadrilaterals of an a x b rectangle of the plane, each with its own axes turned in the
    // plane (so that the transformation to the node freedoms mixes u with v, r_x with r_y).
    void Add(const Plane& pl, double a, double b, int nx, int ny) {
        const fe_test::Mesh m = fe_test::Rectangle(a, b, nx, ny, false);
        std::vector<int> id;
        for (const auto& q : m.nodes)
            id.push_back(Node_Of(pl.at(q[0], q[1])));
        for (const auto& corners : m.elements) {
            Element el;
            const double phi = 0.37 + 0.61 * static_cast<double>(elements.size());
            const double c = std::cos(phi), s = std::sin(phi);
            for (int i = 0; i < 3; ++i) {
                el.axes[i] = c * pl.e1[i] + s * pl.e2[i];
                el.axes[3 + i] = -s * pl.e1[i] + c * pl.e2[i];
                el.axes[6 + i] = pl.n[i];
            }
            const auto& p0 = m.nodes[corners[0]];
            for (int k : corners) {
                el.nodes.push_back(id[k]);
                const double dx = m.nodes[k][0] - p0[0], dy = m.nodes[k][1] - p0[1];
                el.X.push_back(c * dx + s * dy);
                el.X.push_back(-s * dx + c * dy);
            }
            elements.push_back(el);
        }
    }
    std::vector<int32_t> Equations(const Element& el) const {
        std::vector<int32_t> eq;
        for (int k : el.nodes)
            for (int c = 1; c <= 6; ++c)
                eq.push_back(6 * k + c);
        return eq;
    }
    // The assembled matrix cut into blocks of at most cap reals (0: one block); sets failed when
    // the cut or an element fails.
    Sky_Matrix Assemble(int64_t cap) const {
        const int32_t neq = 6 * static_cast<int32_t>(nodes.size());
        std::vector<int32_t> height(neq, 1);
        for (const Element& el : elements) {
            const auto eq = Equations(el);
            Sky_Profile_Add(height, eq.data(), static_cast<int>(eq.size()));
        }
        Sky_Matrix K;
        if (!Sky_Layout(K, height, cap)) failed = true;
        const double mat[3] = {21000.0, 0.3, 0.12};
        const int kind = 4, both = 0;
        for (const Element& el : elements) {
            const int N = 6 * static_cast<int>(el.nodes.size());
            std::vector<double> Kp(N * (N + 1) / 2);
            int st = -1;
            SHELL_STIFFNESS(&kind, el.X.data(), el.axes, mat, &st, Kp.data(), &both);
            if (st != 0) failed = true;
            const auto eq = Equations(el);
            Sky_Add(K, Kp.data(), eq.data(), N);
        }
        std::vector<double> support(neq, 0.0);
        for (size_t k = 0; k < nodes.size(); ++k)
            if (std::fabs(nodes[k][0]) < 1e-12)
                for (int c = 0; c < 6; ++c)
                    support[6 * k + c] = -1;
        const int32_t codes[6] = {1, 1, 1, 1, 1, 1};
        const double small[6] = {};
        Sky_Supports(K, support, codes, codes, small, 6);
        return K;
    }
};

inline const Plane kFlat{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
inline const Plane kUpright{{0, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}}; // the plane x = 0
inline const Plane kTilted{{0, 0, 0}, {0.8, 0, 0.6}, {0, 1, 0}, {-0.6, 0, 0.8}};

} // namespace fe_test
