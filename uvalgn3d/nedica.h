// Outline export of a system to a ".cfe" file (block "DI--" of the calculation input): the
// outlines of the positions joined into closed polygons (outer outlines first, then the holes),
// the point supports as columns, the line supports as walls and the beams, drawn into a plot
// page at the same time.
// State: none; reads the system description and the boundary chains.
// Called by the mesh driver after the boundary chains exist.
#pragma once

#include <string>
#include <vector>

extern "C" {
// Writes the export when the calculation input holds the block "DI--"; returns at once else.
void NEDICA(void);
}

// A closed polygon of the export: its corners x, y (the first not repeated).
struct Cfe_Polygon {
    std::vector<double> x, y;
    double area = 0; // signed, counter-clockwise positive
};
// The polygons of the boundary segments (x1, y1, x2, y2 each): shared edges dropped, the rest
// chained, straight corners dropped; ordered outer outlines (positive area) first, then holes,
// polygons of no area left out (a single polygon stays as it is).
std::vector<Cfe_Polygon> Cfe_Polygons(const std::vector<double>& segments, double eps);
