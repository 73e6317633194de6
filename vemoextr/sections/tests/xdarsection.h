// Small general sections for the tests of the strain planes, the evaluation and the capacity
// analysis: polygons of a built-in concrete and bars of a built-in steel.
#pragma once

#include "vemoextr/sections/querschnitt.h"

#include <cstddef>
#include <utility>
#include <vector>

struct Test_Section {
    Querschnitt* q;
    Test_Section() : q(New_Querschnitt(1, 0)) {}
    ~Test_Section() { Release_Querschnitt(q); }
    Test_Section(const Test_Section&) = delete;
    Test_Section& operator=(const Test_Section&) = delete;

    Spannungsdehnungslinie* line(const char* name) {
        Spannungsdehnungslinie* l = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie(name));
        Add_Spannungsdehnungslinie(q, l);
        return l;
    }
    Querschnittsknoten* node(double y, double z) {
        Querschnittsknoten* n = New_Querschnittsknoten(0, y, z);
        Add_Querschnittsknoten(q, n);
        return n;
    }
    // An area group bounded by the polygon's edges in the order given (counter-clockwise).
    Querschnittsgruppe* polygon(Spannungsdehnungslinie* l, const std::vector<std::pair<double, double>>& pts) {
        Querschnittsgruppe* g = New_Area_Group(0, l);
        std::vector<Querschnittsknoten*> nodes;
        for (const auto& p : pts) nodes.push_back(node(p.first, p.second));
        for (std::size_t i = 0; i < nodes.size(); i++) {
            Querschnittskante* e = New_Querschnittskante(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
            Add_Querschnittskante(q, e);
            Add_Edge_To_Area_Group(g, e);
        }
        Add_Querschnittsgruppe(q, g);
        return g;
    }
    Querschnittsgruppe* bars(Spannungsdehnungslinie* l, const std::vector<std::pair<double, double>>& pts,
                             double area) {
        Querschnittsgruppe* g = New_Point_Group(0, l);
        for (const auto& p : pts) Add_To_Point_Group(g, node(p.first, p.second), area);
        Add_Querschnittsgruppe(q, g);
        return g;
    }
};

inline std::vector<std::pair<double, double>> test_rectangle(double y0, double z0, double y1, double z1) {
    return {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
}

// The 0.3 x 0.5 rectangle (y x z) of C20/25 centred at the origin, with four bars of the
// given steel, 3.14 cm2 each, at (+-0.1, +-0.2) unless steel is none.
inline void reinforced_rectangle(Test_Section& s, const char* steel = "BSt 500 S") {
    s.polygon(s.line("C20/25"), test_rectangle(-0.15, -0.25, 0.15, 0.25));
    if (steel) s.bars(s.line(steel), {{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}}, 3.14e-4);
}
