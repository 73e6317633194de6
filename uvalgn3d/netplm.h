// Plots of the generated mesh: the element net with the element numbers and the corner-angle
// test, the node numbers and node thicknesses, and the support coordinate systems of the nodes.
// State: none of its own; they draw the connected net (uv_mesh) into the open plot page.
// Called by the dispatcher of the system plots (codes 4, 5 and 7).
#pragma once

#include <cstdint>

extern "C" {
void NETPL4(void);
void NODE_LABELS(void);
void NODE_SYSTEMS(void);
// The e, f, g axes of one node-system record (10 reals: node index from 0, then the axes by
// columns) in a spatial plot.
void NODE_SYSTEM_TRIAD(const float* record);
// Corner-angle test of a polygon of n corners (every second corner from five on): ok 1 when
// every angle between incoming and outgoing edge lies within 17.5 to 162.5 degrees, else 0 with
// the offending angle.
void ELEMENT_ANGLE_CHECK(const float* x, const float* y, const int32_t* n, int32_t* ok,
                         float* angle);
}

// Text attribute x offset that centres the number e: -0.5 per digit, at most four digits.
float Element_Number_Offset(int32_t e);
