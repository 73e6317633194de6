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

// A collection of hull points under way: the section's hull record being filled, the extent
// (rotated coordinate) of the compression points of one-sided laws, their largest compressive
// limit and their largest epsD above it, which give the pivot point.
struct Convex_Hull_Collection {
    Querschnitt* section;
    Convex_Hull_Record* hull;
    double x_min, x_max;
    double c_max, d_max;
    int pivot_law;
};

// The section's reference system and rotated node coordinates must be up to date.
int Convex_Hull(Querschnitt* section);
// The steps of Convex_Hull one by one: open a collection (room for the points of every node
// reference, both chains empty; 0 when the record cannot be had), collect the limit points of
// groups into it, close it into the chains, slopes and diagonal (sets the hull-valid bit).
int Convex_Hull_Open(Querschnitt* section, Convex_Hull_Collection* collection);
// All points of the group by its kind (area and line groups the end nodes of their edges, point
// groups their nodes, circles none); 0 when the record is full or an item or edge is missing.
int Convex_Hull_Collect_Group(Convex_Hull_Collection* collection, Querschnittsgruppe* group);
// The end nodes of the group's edge items alone (the edges of an area group, the items' edges
// of a line group; other kinds bring nothing), with the limits of the group's law.
int Convex_Hull_Collect_Edge_Items(Convex_Hull_Collection* collection, Querschnittsgruppe* group);
int Convex_Hull_Close(Convex_Hull_Collection* collection);
int Convex_Hull_If_Needed(Querschnitt* section);
inline Convex_Hull_Record* Get_Convex_Hull(const Querschnitt* section) {
    return section ? static_cast<Convex_Hull_Record*>(section->hull) : nullptr;
}
