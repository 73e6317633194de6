// Lumped mass vector of the eigenfrequency phase: the mass records of the load file (mass per
// length or area, density, node masses) turned into one mass per equation, element masses
// spread over the element nodes by fixed fractions. No state. Called by the eigenfrequency
// phase.
#pragma once

#include <cstdint>
#include <vector>

// Fills masse (NEQ values) from the load records of the run; a record with a load kind that
// gives no mass stops the run with 2120 before anything of it is added.
void FEDYL(std::vector<double>& masse);

// The element mass vector f (nkn x ndof, node after node) of an element of kind 1 beam (m the
// mass of each end), 2 plate, 3 wall or 4 shell (m the element mass); f is added to.
void Fe_Element_Mass_Share(int32_t kind, int32_t nkn, int32_t ndof, double m,
                           std::vector<double>& f);
