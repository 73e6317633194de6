// Pivot check of the system matrix around its factorisation: exact zeros of the diagonal are
// reported and replaced by 1e12 before it (mode 0); practically zero and negative pivots are
// counted and reported after it (mode 1). Messages go to the error file as warnings.
// No state. Called by the factorisation phase.
#pragma once

#include <cstdint>

extern "C" {

// diag: NEQ reals (changed in mode 0); nodeB, nodeA: coordinate index of each internal node and
// external node number of each coordinate index (the equation e belongs to the internal node
// (e - 1) / NDOF, freedom (e - 1) mod NDOF + 1; with NDOF <= 0 node e, freedom 1); tol returned;
// NW >= 1 selects the message forms of an iteration step with NW and the load case LK.
void PIVOT_CHECK(double* diag, const int32_t* NEQ, const int32_t* nodeB, const int32_t* nodeA,
                 const int32_t* NDOF, const int32_t* mode, double* tol, const int32_t* NW,
                 const int32_t* LK);
}

// Counts of the last mode 1 check: pivots inside the tolerance, and negative pivots below it;
// and of the last rigid-part check: the nodes reported as holding a turn of their part only
// through a support of the rotation about the shell normal.
struct Pivot_Counts {
    int32_t small = 0, negative = 0, normal_rotation = 0;
};
Pivot_Counts Pivot_Check_Counts();

#include <vector>

// One internal node of a six-freedom shell system for the rigid-part check.
struct Rigid_Check_Node {
    int32_t part = 0;          // connected part from 1 (0: no element at the node)
    int32_t external = 0;      // external node number for the messages
    double x[3] = {};          // coordinates
    double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}; // node system: global = axes * node (row-major)
    double support[6] = {};    // in node axes: 0 free, > 0 elastic, < 0 fixed
    double normal[3] = {};     // normal of the one plane of the surface elements that meet here
                               // and nothing else; 0 when elements of other planes or line
                               // elements meet here (every rotation has real stiffness then)
};

// The drilling stiffness of the membrane elements makes a supported rotation about the shell
// normal look stiff, though no real element stiffness stands behind it. For each part the six
// rigid-body motions are tested against the supports, once with all of them and once without
// the share of those supports; a motion that only they hold is a mechanism of the part. Each
// node whose rotation support takes part in it is reported like a practically zero pivot (the
// pivot 0 against the tolerance tol), a warning; parts listed in skip (by part number, held
// also by bedding or springs) are left out. Answers the number of nodes reported.
int32_t Pivot_Check_Rigid_Parts(const std::vector<Rigid_Check_Node>& nodes,
                                const std::vector<char>& skip, double tol, int32_t nw,
                                int32_t lk);

// The rigid-part check of the system in the data base (six-freedom shells only; nothing for
// other systems): gathers the nodes, parts, supports and shell normals and checks them.
int32_t Fe_Pivot_Check_Rigid_Parts(double tol, int32_t nw, int32_t lk);
