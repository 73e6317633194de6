// The pages "Allgemein" of the two design-option sheets: the norm-independent options of a
// surface position (design switch, maximum ratio, transformation, arrangement and directions
// with their pictures, axis distances, base and stirrup reinforcement) and of a member (the
// same by section kind and reinforcement layout, effective widths, spiral reinforcement).
// State: none; every build reads and writes the sheet's working copy. Called by the sheets.
#pragma once

// Page routine of the register member "Allgemein" of "Positionsbezogene Bemessungsoptionen".
void Position_BemeOps_General_Page(int area);
// Page routine of "Allgemein" of "Stabbezogene Bemessungsoptionen" for the member kind.
void Beam_BemeOps_General_Page(int area, int kind);

// Where the pictures of the pages lie (content coordinates of the view area).
constexpr int BemeOps_Picture_X = 280, BemeOps_Picture_Y = 62;
constexpr int BemeOps_Direction_Picture_W = 180, BemeOps_Direction_Picture_H = 130;
constexpr int BemeOps_Section_Picture_W = 160, BemeOps_Section_Picture_H = 160;
