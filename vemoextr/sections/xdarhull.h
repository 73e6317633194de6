// Convex hull of the limit strains of a general section in its rotated reference system: the
// upper chain of the compressive limits and the lower chain of the tensile limits over the
// rotated coordinate y', their edge slopes, top vertices and the diagonal touching both. The
// record lives in the section (one allocation, freed with it) and is reused at one angle.
#pragma once

#include "vemoextr/sections/xdarize.h"

#include <cstdint>

struct Hull_Point {
    double x;     // rotated coordinate y' of the node
    double value; // limit strain in mm/m
    Querschnittsknoten* node;
    Querschnittsgruppe* group; // none for the pivot point
};

struct Convex_Hull_Record {
    double angle;
    Hull_Point* compression;
    Hull_Point* tension;
    double* compression_slopes; // count + 1 entries
    double* tension_slopes;     // count + 1 entries
    double start_slope;
    double diagonal_slope;
    double end_slope;
    int32_t capacity;
    int32_t compression_count;
    int32_t tension_count;
    int32_t compression_top;
    int32_t diagonal_compression;
    int32_t diagonal_tension;
    int32_t tension_top;
};

// The section's reference system and rotated node coordinates must be up to date.
int Convex_Hull(Querschnitt* section);
int Convex_Hull_If_Needed(Querschnitt* section);
inline Convex_Hull_Record* Get_Convex_Hull(const Querschnitt* section) {
    return section ? static_cast<Convex_Hull_Record*>(section->hull) : nullptr;
}
