// Test-only structured meshes of a rectangle: quadrilaterals or triangles (each cell split along a
// diagonal), nodes row by row, corners counter-clockwise.
#pragma once

#include <array>
#include <vector>

namespace fe_test {

struct Mesh {
    std::vector<std::array<double, 2>> nodes;
    std::vector<std::vector<int>> elements;
};

inline Mesh Rectangle(double a, double b, int nx, int ny, bool triangles) {
    Mesh m;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            m.nodes.push_back({a * i / nx, b * j / ny});
    auto id = [&](int i, int j) { return j * (nx + 1) + i; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int n1 = id(i, j), n2 = id(i + 1, j), n3 = id(i + 1, j + 1), n4 = id(i, j + 1);
            if (!triangles) {
                m.elements.push_back({n1, n2, n3, n4});
            } else if ((i + j) % 2 == 0) {
                m.elements.push_back({n1, n2, n3});
                m.elements.push_back({n1, n3, n4});
            } else {
                m.elements.push_back({n1, n2, n4});
                m.elements.push_back({n2, n3, n4});
            }
        }
    return m;
}

inline std::vector<double> Corners(const Mesh& m, int e) {
    std::vector<double> X;
    for (int n : m.elements[e])
        X.push_back(m.nodes[n][0]), X.push_back(m.nodes[n][1]);
    return X;
}

} // namespace fe_test
