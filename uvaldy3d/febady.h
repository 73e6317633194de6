// Eigenfrequency phase of the FE calculation: in a dynamics run, in place of the load cases,
// the lumped masses, the lowest eigenpairs by subspace iteration on the factorised stiffness,
// and every eigenform written like a load case (internal forces, eigenfrequency table, result
// file, viewer layers <id>E001.tlx ..., check-type files). State: the eigenvalues, the
// frequencies and the generalised masses of the run. Called by the main program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Fe_Eigen_Results {
    std::vector<double> lambda; // eigenvalues, ascending
    std::vector<float> hz;      // frequencies f = sqrt(lambda) / (2 pi)
    std::vector<float> gmass;   // generalised mass x^T M x of each form (= 1 / lambda)
};
extern Fe_Eigen_Results FE_EIGEN;

// The title of eigenform d (30 characters): number, ".te Eigenform", whole Hz, "Hz".
std::string Fe_Eigenform_Title(int32_t d, float hz);

// The phase on the data-base file unit (10).
void FEBADY(int32_t unit);
