// The loads of the rotational shell taken over into the exported folded plate: ring loads of
// the shell's points become line loads on every ring line of the point (LINE_LOADS), the
// segment loads of a generatrix line are collected per line, load case and load letter.
// State: the collected ring and segment loads of one export, emptied when written or by
// Free_Export_Loads. Called by the export of the shell as a folded-plate component.
#pragma once

#include <cstdio>
#include <vector>

struct Export_Partial_Load {
    double start = 0, end = 0;          // distance from the line's start, from the line's end
    double p_start = 0, p_end = 0;      // component in the direction of the direction code
    double q_start = 0, q_end = 0;      // tangential component
};

struct Export_Segment_Load {
    int line = 0, load_case = 0;
    int kind = 0;                       // 0 none, 1 "W", 2 "G", 3 "S"
    double self_weight = 0;             // sum of the type-5 values
    double temperature[2] = {};         // sums of the type-2 values (tu, to)
    double p_start = 0, p_end = 0, q_start = 0, q_end = 0;
    std::vector<Export_Partial_Load> partial;
};

// Notes a ring load on the rings 100 k + 1 .. of the ring base B = 100 k (force in Z, force in
// X, moment about Y).
void Collect_Export_Ring_Load(int ring_base, int load_case, double x1, double x2, double x3);
// LINE_LOADS with one record per ring load and segment; nothing without ring loads. The ring
// loads are emptied.
void Write_Export_Line_Loads(FILE* file, int segments);
int Count_Export_Ring_Loads(void);

// Adds one ABSC record (type 5 self weight, 2 temperature, 1 constant, 11 and 12 varying
// normal and tangential) to the load of its line and load case. A record of one load letter
// goes to the load of that letter, so a "G" and an "S" load of one line and load case are two
// loads; self weight and temperature go to the line's first load of the load case.
void Collect_Export_Segment_Load(int line, int load_case, int type, double a1, double a2,
                                 double a3, double a4, char letter);
int Count_Export_Segment_Loads(void);
const Export_Segment_Load* Get_Export_Segment_Load(int index);
void Free_Export_Loads(void);

// What the area loads added to the folded plate's blocks.
struct Export_Load_Counts {
    int points = 0, lines = 0, areas = 0, area_loads = 0;
};

// The load areas of one partial load of a line from (rs, zs) to (re, ze), from ds after its
// start to de before its end, bound to the load case: points, ring and meridian lines and one
// load area per segment in the block *free (which then moves on by 300). Answers the block's
// first number, 0 for a line shorter than 0.02 (nothing written).
int Write_Export_Load_Area(FILE* points, FILE* lines, FILE* areas, double rs, double zs,
                           double re, double ze, double ds, double de, int load_case,
                           int segments, int* free, Export_Load_Counts* counts);
// The AREA_LOADS records of the collected segment loads on the positions 100 P + i + 1 of their
// lines (found by external number) and on the load areas of their partial loads, whose numbers
// start at the block first_free. The segment loads are emptied.
void Write_Export_Area_Loads(FILE* load, FILE* points, FILE* lines, FILE* areas, int segments,
                             int first_free, Export_Load_Counts* counts);

// The ring loads (block KNOT: points off the axis, by their external number; the ring base 100 x
// the running number) and segment loads (block ABSC, by the line's external number) of the shell
// calculation input at the path, load case numbers turned into identifiers. 0 when the file
// cannot be opened: the caller must not go on with loads of another save.
int Read_Export_Loads(const char* path);
