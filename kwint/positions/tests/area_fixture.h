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
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwhinge.h"
#include "kwint/positions/kwpsupport.h"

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
    // The second plate example (examples/platerest): two positions of general material, P1
    // "Feld 1" 0..6 x 0..4 m and P2 "Feld 2" 6..10 x 0..4 m, 20 cm, E 30 000 MN/m2, nu 0.2,
    // element size 0.5 m, sharing the line x = 6, which holds a hinge towards P2; P1 is shifted
    // locally by 5 cm and holds an opening 1..2 x 1..2 drawn counter-clockwise and a
    // reinforcement 3..4 x 1..2 with a thickness of 30 cm and a bedding of 5000 kN/m3; P2's
    // thickness runs through its corners (6, 0), (10, 0), (6, 4) with 20, 30, 25 cm; its upper
    // edge carries a line spring on an elastic line support of 5000 kN/m2; the outer edges are
    // supported rigidly in z, and the corner (10, 4) is held in z in a node system turned by 30
    // degrees. A rectangular beam of 30 cm lies inside P1 from (1, 3) to (5, 3), haunched from
    // 60 cm to 40 cm, and a free one of 30 x 50 cm juts out of P2's corner (10, 0) to (12, 0).
    // Points and lines are numbered.
    struct Platerest {
        Model_Area *p1, *p2, *hole, *thick;
        Model_Line *shared, *inner, *free_beam, *spring_line;
    };
    Platerest Platerest_Example() {
        Globals().edge_length = 0.5;
        auto general = [](Model_Area* a, const char* name) {
            a->material->kind = 2;
            a->material->e_modulus = 30000;
            a->material->poisson = 0.2;
            a->material->thickness = 20;
            std::snprintf(a->name, sizeof a->name, "%-32s", name);
        };
        Platerest m{};
        m.p2 = Polygon_Area(Area_Position, {{6, 0}, {10, 0}, {10, 4}, {6, 4}});
        m.p1 = Polygon_Area(Area_Position, {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
        general(m.p1, "Feld 1");
        general(m.p2, "Feld 2");
        // P2 walks P1's edge x = 6 backwards instead of its own.
        for (const Area_Boundary_Node* e = m.p1->boundary; e; e = e->next)
            if (e->line->X1 == 6 && e->line->X2 == 6) m.shared = e->line;
        for (Area_Boundary_Node* e = m.p2->boundary; e && m.shared; e = e->next)
            if (e->line->X1 == 6 && e->line->X2 == 6 && e->line != m.shared) {
                Model_Line* own = e->line;
                e->line = m.shared, e->orientation = 1;
                Add_Line_Use_Count(m.shared, 1);
                Delete_Line(own);
                break;
            }
        m.hole = Polygon_Area(Area_Opening, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
        m.thick = Polygon_Area(Area_Reinforcement, {{3, 1}, {4, 1}, {4, 2}, {3, 2}});
        m.thick->material->grade = 1; // sets a thickness
        m.thick->material->thickness = 30;
        m.thick->material->bedding = 1, m.thick->material->subgrade_modulus = 5000;
        m.thick->material->e_modulus = 30000; // the position's, as the save gives it
        m.p1->material->eccentric = 1, m.p1->material->eccentricity_system = 2;
        m.p1->material->eccentricity[2] = 0.05;
        if (m.shared) {
            m.shared->hinges = New_Line_Hinges();
            m.shared->hinges->count = 1;
            m.shared->hinges->entries = new Line_Hinge[1];
            m.shared->hinges->entries[0].kind = Hinge_Scharnier;
            m.shared->hinges->entries[0].position = m.p2;
        }
        for (Model_Line* l = First_Line(); l; l = l->next) {
            const bool outer = (l->Y1 == 0 && l->Y2 == 0) || (l->X1 == 0 && l->X2 == 0) ||
                               (l->X1 == 10 && l->X2 == 10);
            if (outer) {
                l->support = New_Line_Support();
                l->support->disp_g = -1.0;
                l->support->ref_plane = deck;
            }
            if (l->Y1 == 4 && l->Y2 == 4 && l->X1 + l->X2 > 12) {
                // the spring acts between P2 and its line, which a support of 5000 kN/m2 holds
                m.spring_line = l;
                l->support = New_Line_Support();
                l->support->disp_g = 5.0;
                l->support->ref_plane = deck;
                l->hinges = New_Line_Hinges();
                l->hinges->count = 1;
                l->hinges->entries = new Line_Hinge[1];
                l->hinges->entries[0].kind = Hinge_Linienfeder;
                l->hinges->entries[0].CV = Hinge_Default_CV;
                l->hinges->entries[0].CMl = Hinge_Default_CMl;
                l->hinges->entries[0].position = m.p2;
            }
        }
        Model_Point* corner = Point_At(10, 4);
        corner->support->disp_t = -1.0;
        corner->support->angle_z = 30;
        m.inner = Create_Line_Between_Points(Point_At(1, 3), Point_At(5, 3));
        m.free_beam = Create_Line_Between_Points(Point_At(10, 0), Point_At(12, 0));
        for (Model_Line* l : {m.inner, m.free_beam}) {
            Beam_Material* r = l->beam = New_Beam_Material();
            r->linked = 0, r->sub_kind = 0, r->E = 30000, r->nu = 0.2;
            r->b1 = r->b2 = 30, r->h1 = r->h2 = 50;
        }
        m.inner->beam->haunched = 1, m.inner->beam->h1 = 60, m.inner->beam->h2 = 40;
        // The section values at both ends as the beam sheet stores them from the dimensions.
        for (Model_Line* l : {m.inner, m.free_beam}) {
            Beam_Material* r = l->beam;
            Get_Beam_Section_Values_At(l, r, 0, &r->A1, &r->It1, &r->Im1, &r->In1);
            Get_Beam_Section_Values_At(l, r, Get_Line_Length(l), &r->A2, &r->It2, &r->Im2, &r->In2);
        }
        Renumber_Points();
        Renumber_Lines();
        Update_All_Lines();
        m.p2->material->thickness_kind = 2;
        const std::pair<double, double> at[3] = {{6, 0}, {10, 0}, {6, 4}};
        const double cm[3] = {20, 30, 25};
        for (int k = 0; k < 3; ++k) {
            m.p2->material->thickness_point[k] = Point_At(at[k].first, at[k].second)->number;
            m.p2->material->point_thickness[k] = cm[k];
        }
        return m;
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
