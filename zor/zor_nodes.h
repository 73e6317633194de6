// The node tables of the plot jobs and the CAD export: per node of a drawing group the
// minimum and maximum of every value over the objects at the node, its plot position, a use
// counter and a value mark; and the merging of nodes that lie on one another.
// State: none of its own; each user keeps one table set for the run, cleared only at the
// nodes the part before touched. Called by the plot-job writers and the CAD export.
#pragma once

#include <cstdint>
#include <vector>

struct Node_Record {
    int32_t number, index, mergedInto;
};

struct Node_Tables {
    int32_t n = 0, m = 0;
    std::vector<float> minima, maxima;  // n × m
    std::vector<uint8_t> seeded;        // n × m: the value has had a valid value
    std::vector<float> points;          // n × 3: x, y and a third value (the CAD thickness)
    std::vector<uint8_t> uses, hasValues, started;
    std::vector<int32_t> numbers;       // node number per index
    std::vector<int32_t> mergeTarget;   // number of the node merged into, -1 none
    std::vector<int32_t> touched;       // indices in the order of their first use
    std::vector<Node_Record> records;   // in the order of first use; by number after sorting
    float box[4] = {0, 0, 0, 0};        // min x, min y, max x, max y of the node points
    bool boxEmpty = true;
    int32_t valued = 0;                 // nodes with values after merging
};

// Room for n nodes of m values, the nodes of the part before cleared; false (and the tables
// given back) when the memory cannot be had.
bool Prepare_Node_Tables(Node_Tables& t, int32_t n, int32_t m);
void Release_Node_Tables(Node_Tables& t);

// One use of node k (0 to n − 1) by an object: at the first use its number and point; the
// values with their states widen the node's ranges, which start at the first valid value (a
// value without status is kept only until a valid one comes). False for an index outside.
bool Node_Add_Use(Node_Tables& t, int32_t k, int32_t number, float x, float y, float third,
                  const float* values, const int32_t* states);

// Merges, in the order of the all-pairs search (node i in index order takes every later node
// that still agrees with it), the nodes with values whose points agree within 1e-6 of the
// larger side of the box; with the value test also their first two minima and maxima within
// 0.01. The merged node keeps the smaller minima and larger maxima; the later one loses its
// uses and values. Counts the nodes left with values.
void Merge_Coincident_Nodes(Node_Tables& t, bool valueTest);
