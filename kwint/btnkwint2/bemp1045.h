// The norm pages DIN 1045-1 (DIN-Fb 102 for bridge components) and Eurocode 2 (EC 2-2 for bridge
// components) of the surface and the member design-option sheets: concrete and steel with user
// values, creep and shrinkage, exposure classes, bending, shear, crack width, fatigue, stresses,
// water-tightness and, on the EC 2 surface page, the deflection in state II.
// One row table per sheet serves both norms: the norm's fields and texts are its columns.
// State: none of their own (the calculation marker is the shared page routines'). Called by the sheets as
// the routines of their register members; they edit the working copies only.
#pragma once

// Rebuilds the page into the view area from the surface working copy.
void Position_BemeOps_Din01_Page(int area);
void Position_BemeOps_Ec2_Page(int area);
// Rebuilds the page into the view area from the member working copy of a member of the kind.
void Beam_BemeOps_Din01_Page(int area, int kind);
void Beam_BemeOps_Ec2_Page(int area, int kind);

