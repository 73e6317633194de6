// Start-node renumbering of the library (Cuthill-McKee kind): breadth-first numberings from a
// number of start nodes of least degree, measured by bandwidth and profile, the best kept.
// No state. No phase of the calculation calls it; the band optimisation has its own method.
#pragma once

#include <cstdint>

extern "C" {
// adjacency: the table of P6660 for N nodes (count of node i at entry i, its k-th neighbour at
// i + k N), width its largest count; its neighbour lists are sorted by degree here. starts:
// start nodes to try; criterion < 1 bandwidth, else profile; print 0 none, > 0 trial table and
// numberings, > 1 also the connection table (unit 6). numbering: the new number (from 0) of
// every node; inverse: the node of every new number. status: 0, or 1 + a node that a trial did
// not reach (the graph is not connected; the trials stop, the best numbering so far stays).
void P6661A(int32_t* adjacency, const int32_t* width, const int32_t* N, const int32_t* starts,
            const int32_t* criterion, const int32_t* print, int32_t* status, int32_t* numbering,
            int32_t* inverse);
}

// Measures of a numbering n (new number of every node) on the adjacency table.
struct P6661_Measures {
    int64_t breite = 0, laenge_b = 0, laenge_s = 0, laenge_sr = 0;
};
P6661_Measures P6661_Measure(const int32_t* adjacency, int32_t N, const int32_t* n);
