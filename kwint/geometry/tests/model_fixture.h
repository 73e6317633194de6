// The model of the file tests: two planes (a plate plane whose name holds an apostrophe and a
// wall y = 2 with the sign -1 and an origin shift) and two points (point 1 at (2, 3, 0) with its
// node system turned by 90 degrees about z, held rigidly in t and by a spring of 2.5 MN/m
// in s, a fixed point of the mesh; point 2 at (5, 3, 0), free, without a name).
#pragma once

#include <cstdio>

#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwpsupport.h"

inline void Build_Fixture_Model() {
    Model_Plane* deck = New_Plane();
    std::snprintf(deck->name, sizeof deck->name, "%-21s", "Deck's Ebene");
    deck->a = 0, deck->b = 0, deck->c = 1, deck->d = 0, deck->sign = 1;
    deck->snap = 0.005, deck->hatch.colour = 7;
    Model_Plane* wall = New_Plane();
    std::snprintf(wall->name, sizeof wall->name, "%-21s", "Wand");
    wall->a = 0, wall->b = 1, wall->c = 0, wall->d = 2, wall->sign = -1;
    wall->snap = 0.01, wall->hatch.colour = 3, wall->hatch_flag = 0;
    wall->origin_x = 1.5, wall->origin_y = 0.5;
    wall->xmin = -1, wall->ymin = -2, wall->xmax = 8, wall->ymax = 4;
    wall->grid_dx = 0.5, wall->grid_dy = 0.25, wall->show_grid = 1, wall->grid_snap = 1;
    wall->template_number = 2, wall->template_dx = 0.1;
    Model_Point* p1 = Create_Point(2, 3, 0);
    std::snprintf(p1->name, sizeof p1->name, "%-20s", "Auflager A");
    p1->support->disp_t = -1;
    p1->support->disp_s = 2.5;
    p1->support->angle_z = 90;
    p1->role = 1;
    Create_Point(5, 3, 0);
    Renumber_Points();
}
