// Node renumbering for a small profile or bandwidth of the system matrix: pseudo-peripheral
// end points from rooted level structures, a combined level structure of small width and a
// numbering level by level, compared with the given numbering and both reversals.
// Nodes are 0 .. N - 1; the compressed adjacency is a start table of N + 1 offsets counted
// from 1 and the neighbour list (nodes from 0). No state between calls.
// Called by the band optimisation driver.
#pragma once

#include <cstdint>

extern "C" {
// flag 1 smallest bandwidth, 0 smallest profile. choice: 0 given, 1 given reversed, 2 new,
// 3 new reversed. work is not used (the routine keeps its own scratch).
void RENUMBER(const int32_t* adj, const int32_t* start, int32_t* numbering, int32_t* inverse,
              const int32_t* n, const int32_t* flag, int32_t* components, int32_t* isolated,
              int32_t* choice, int32_t* work);
void RENUMBER_ENTRY(const int32_t* adj, const int32_t* start, int32_t* numbering, int32_t* inverse,
                    const int32_t* n, const int32_t* flag, int32_t* components, int32_t* isolated,
                    int32_t* choice, int32_t* work, int32_t* extra);
// Quality of the numbering (use 1) or of the identity (use 0), optionally reversed.
void NUMBERING_QUALITY(const int32_t* adj, const int32_t* start, const int32_t* n,
                       const int32_t* numbering, const int32_t* reverse, int32_t* bandwidth,
                       int64_t* profile, int64_t* lower, const int32_t* use);
}

// The new numbering of all nodes (numbering[node], inverse[number]).
void Gps_Numbering(const int32_t* adj, const int32_t* start, int32_t n, int32_t* numbering,
                   int32_t* inverse, int32_t* components, int32_t* isolated);
