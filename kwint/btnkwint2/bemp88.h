// The pages "DIN 1045" of the two design-option sheets: concrete class and steels, bending and
// minimum reinforcement, shear design, crack check with the environment row and the crack-width
// inputs, and the fatigue check of the steel stress range after DIN 1045 (7.88). The surface and
// the member page are twins built by one routine.
// State: the option lists of the pages (rebuilt at every build). Called by the sheets.
#pragma once

// Page routine of the register member "DIN 1045" of "Positionsbezogene Bemessungsoptionen".
void Position_BemeOps_Din88_Page(int area);
// Page routine of "DIN 1045" of "Stabbezogene Bemessungsoptionen" for the member kind.
void Beam_BemeOps_Din88_Page(int area, int kind);
