// The area tests: the model of the geometry tests with lines and areas, a horizontal plane
// z = 0 and helpers that build points, lines and closed boundary chains.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kwint/app/kwglobopt.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwlsupport.h"

class AreaTest : public GeoTest {
  protected:
    Model_Plane* deck = nullptr;
    void SetUp() override {
        GeoTest::SetUp();
        Init_Line_List();
        Init_Area_List();
        Delete_All_Areas();
        Delete_All_Lines();
        deck = New_Plane();
        deck->a = 0, deck->b = 0, deck->c = 1, deck->d = 0, deck->sign = 1, deck->snap = 0.005;
    }
    void TearDown() override {
        Set_View_Mode(0);
        Delete_All_Areas();
        Delete_All_Lines();
        GeoTest::TearDown();
    }
    // The line from a to b (new points).
    Model_Line* Line(double x0, double y0, double x1, double y1) {
        return Create_Line_Between_Points(Point_At(x0, y0), Point_At(x1, y1));
    }
    // The point at (x, y, 0): an existing one or a new one.
    Model_Point* Point_At(double x, double y) {
        for (Model_Point* p = First_Point(); p; p = p->next)
            if (p->X == x && p->Y == y && p->Z == 0) return p;
        return Create_Point(x, y, 0);
    }
    // An area of the kind bounded by the closed polygon through the corners, each edge a new
    // line walked forwards (reversed: every line drawn the other way and walked backwards).
    Model_Area* Polygon_Area(int kind, std::initializer_list<std::pair<double, double>> corners,
                             bool reversed = false) {
        const std::vector<std::pair<double, double>> c(corners);
        Model_Area* a = New_Area(kind);
        a->plane = deck;
        for (size_t k = 0; k < c.size(); ++k) {
            const auto& p = c[k];
            const auto& q = c[(k + 1) % c.size()];
            Model_Line* l = reversed ? Line(q.first, q.second, p.first, p.second)
                                     : Line(p.first, p.second, q.first, q.second);
            Append_Area_Boundary_Line(a, l, reversed ? 1 : 0);
            Add_Line_Use_Count(l, 1);
        }
        return a;
    }
    // The square plate of examples/square in the deck plane: 4 m by 4 m, its edges (lines 1 to
    // 4, (0, 0) to (4, 0) the first) held rigidly in z at all times, the position "Platte" of
    // 20 cm, E 30 000 MN/m2, nu 0.2, its bedding acting always, the element size 0.5 m.
    Model_Area* Square_Plate_Example() {
        Globals().edge_length = 0.5;
        for (auto [x, y] : {std::pair{0, 0}, {4, 0}, {4, 4}, {0, 4}})
            Point_At(x, y);
        Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        for (Model_Line* l = First_Line(); l; l = l->next) {
            l->support = New_Line_Support();
            l->support->disp_g = -1.0;
            l->support->ref_plane = deck;
            l->support->acts_g = 0;
        }
        a->material->kind = 2;
        a->material->e_modulus = 30000;
        a->material->poisson = 0.2;
        a->material->thickness = 20;
        a->material->bedding_direction = 0;
        std::snprintf(a->name, sizeof a->name, "%-32s", "Platte");
        return a;
    }
    // The lines of a writer's text.
    static std::vector<std::string> Lines_Of(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }
    // The exit point of each entry is the entry point of the next, the last closing on the first.
    static bool Chain_Closed(const Model_Area* a) {
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next) {
            const Area_Boundary_Node* f = e->next ? e->next : a->boundary;
            const Model_Point* exit = e->orientation ? e->line->start : e->line->end;
            const Model_Point* entry = f->orientation ? f->line->end : f->line->start;
            if (exit != entry) return false;
        }
        return true;
    }
};
