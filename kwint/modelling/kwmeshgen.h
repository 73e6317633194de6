// Mesh-density records of points, lines and areas: allocation with defaults, copying, release
// and their model-file records (POINT_GEN, LINE_GEN, AREA_GEN), the sheets that edit them and the
// line's block of the property view. State: none but the sheets' places; each record is owned
// by its object. Called by the point, line and area lists, their section readers and writers
// and their individual and selection sheets.
#pragma once

#include <cstdio>

// The point's record: explicit fix point of the mesh, refinement star with its radii (m).
struct Point_Generation {
    int fix_point = 0;
    int fix_star = 0;
    double r_inner = 0.4;
    double r_outer = 0.8;
};

// The line's record: fix line, refinement along the line with its target edge length (m).
struct Line_Generation {
    int fix_line = 0;
    int refine = 0;
    double edge_length = 0.8;
};

// A position's density factor and mesh direction (degrees), or a reinforcement's fix flag.
struct Area_Generation {
    double factor = 1.0;
    double second = 0.0;
};

// New records with the defaults; none when memory is exhausted.
Point_Generation* New_Point_Generation(void);
Line_Generation* New_Line_Generation(void);
Area_Generation* New_Area_Generation(void);
// Release a record (nothing for none).
void Free_Point_Generation(Point_Generation* record);
void Free_Line_Generation(Line_Generation* record);
void Free_Area_Generation(Area_Generation* record);
// The sheet "Verdichtungsangaben" of a line's record: 1 when confirmed (record updated), 0 when
// cancelled or for none.
int Edit_Line_Generation(Line_Generation* record);
// The sheet "Verdichtung" of a point's record (fix point, fix star and its radii), the same
// answers.
int Edit_Point_Generation(Point_Generation* record);
// The sheet "Generierungsoptionen" of a reinforcement: its fix switch (second value 1.0 or
// 0.0; the factor kept), the same answers.
int Edit_Reinforcement_Generation(Area_Generation* record);
// The sheet "Generierungsangaben" of a position: the model's global element edge length, the
// position's density factor and its mesh direction (degrees, -180 .. 180); OK stores all three.
int Edit_Position_Generation(Area_Generation* record);
// The line's block "N E T Z V E R D I C H T U N G S V O R G A B E N" added to the view area
// below *y, which it advances.
void Draw_Line_Mesh_Density(int area, int* y, const Line_Generation* record);
// Copy every field; answer the destination, or the source when either is none.
Line_Generation* Copy_Generation_Data(const Line_Generation* source, Line_Generation* dest);
Area_Generation* Copy_Area_Generation(const Area_Generation* source, Area_Generation* dest);
// One record line from the open model file with the owner's running number; none when the record
// does not scan completely (its line is passed, so that the next record can be read).
Point_Generation* Read_Point_Generation(int* number, FILE* file);
Line_Generation* Read_Line_Generation(int* number, FILE* file);
Area_Generation* Read_Area_Generation(int* number, FILE* file);
// One record line; nothing for none. Answer 0 on a write error, else 1.
int Write_Point_Generation(const Point_Generation* record, int number, FILE* file);
int Write_Line_Generation(const Line_Generation* record, int number, FILE* file);
int Write_Area_Generation(const Area_Generation* record, int number, FILE* file);
