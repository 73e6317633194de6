// Pictures of the section checks and the fire design in the print list: the stress-strain line
// of a material and the temperatures along one grid row as XY plots, a coloured drawing of a
// temperature grid, the drawing palette, and the point rows the engines keep for a fire design.
#pragma once

#include <cstdio>

#include "stbnch/fire/heat.h"

struct Spannungsdehnungslinie;

// One numbered point with a value (reinforcement points of a fire design from 101).
struct Fire_Point_Row {
    int number;
    double x, y, value;
};

void Clear_Result_Rows(int n, Fire_Point_Row* rows);
// 1, or 0 for a null argument or n = 0.
int Copy_Point_Rows(Fire_Point_Row* target, const Fire_Point_Row* source, int n);

// The 30 palette colours and the colour roles of the drawing.
enum {
    DRAW_ROLE_OUTLINE,
    DRAW_ROLE_DAMAGED,
    DRAW_ROLE_POINTS,
    DRAW_ROLE_RASTER,
    DRAW_ROLE_TEXT,
    DRAW_ROLE_COUNT
};
void Init_Drawing_Palette(void);
int Drawing_Role(int role);
void Drawing_Palette_Colour(int index, int* r, int* g, int* b);
// Sets the plot colour to palette entry 0..29; a pen code above 29 comes back unchanged and
// sets nothing. Returns the index.
int Set_Drawing_Pen_Colour(int index);
// Colour of a temperature band (28 i, 0, 250 - 28 i), components within 0..255; bands of 10
// and above take band 9's colour.
void Temperature_Band_Colour(int band, int* r, int* g, int* b);

// "#SHOWXYPLOT" of a stress-strain line between the lowest and highest strain (mm/m); the
// argument after the height is not used.
void Plot_Stress_Strain_Lines_2(FILE* text, double width, double height, double unused,
                                const Spannungsdehnungslinie* line, const char* name,
                                double lowest, double highest);
// "#SHOWXYPLOT" of the temperatures of the grid row at height y (cm); nothing without a row.
void Plot_Temperature_Line(FILE* text, double width, int count, const Grid_Node* nodes, double y);

// Options of the drawing.
enum {
    DRAW_THERMAL_STRAIN = 1, // values are 1000 times the siliceous thermal strain
    DRAW_POINT_LABELS = 2,   // point rows below 100 as labelled circles
    DRAW_DAMAGED_ZONE = 4,   // nodes of the damaged zone as small circles
};
// Zone marks of the zone method. The zone line is the grid row at height `row` (cm) along which
// the fire design lays its zones, from M x - w to M x; each mark is a position x (cm, grid
// frame) on that line, in ascending order: the zone borders M x - w + i w/n, i = 0 .. n.
struct Fire_Zone_Marks {
    double row;
    int count;
    const double* x;
};

// Placement: x, y, width, height of the drawing in the list (cm). Grid in cm, drawn in m.
// Scale mode 1 with a scale v draws at 1:v with a 10 cm raster; mode 1 without takes the
// scale step of the extent; other modes fit the placement. Without the raster, zone marks (may
// be null) draw the zone line with a border at every mark, labelled with the value of the
// first inside node of the line at or beyond the mark. Returns 0 when drawn, -1 when not.
int Draw_Temperature_Field(FILE* text, const double* placement, int count, const Grid_Node* nodes,
                           int scaleMode, double scale, int rowCount, const Fire_Point_Row* rows,
                           const Fire_Zone_Marks* marks, double angle, int options);
int Draw_Temperature_Field_Marked(FILE* text, const double* placement, int count,
                                  const Grid_Node* nodes, int scaleMode, double scale, int rowCount,
                                  const Fire_Point_Row* rows, const Fire_Zone_Marks* marks,
                                  double angle, int options);
int Draw_Temperature_Field_Plain(FILE* text, const double* placement, int count,
                                 const Grid_Node* nodes, int scaleMode, double scale, int rowCount,
                                 const Fire_Point_Row* rows, const Fire_Zone_Marks* marks,
                                 double angle, int options);
