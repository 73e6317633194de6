// The orthogonal grid generator of the creation palette: the sheet "Generierung orthogonaler
// Raster" with its settings kept for the run, and the generator of the grid's points and lines.
// State: the kept spacings, mounting point, angle and line modes, the sheet's place.
// Called by the frame menu, the palette commands and the shortcut table.
#pragma once

// The command: the sheet, then the generator on OK (3D view only).
void Generate_Orthogonal_Grid(void);

// The grid of the spacing tables (counts[d] spacings in spacings[d] for X, Y, Z) mounted at
// (Xo, Yo, Zo) and turned by angle degrees about the vertical; modes per direction 0 "keine",
// 1 "aussen", 2 "alle". Answers 1 when created, 0 after a refusal (message shown, nothing made).
int Build_Orthogonal_Grid(double Xo, double Yo, double Zo, double angle,
                          const double* const spacings[3], const int counts[3], const int modes[3]);

// The settings the sheet keeps for the run (tests).
struct Grid_Settings {
    double* spacings[3];
    int counts[3];
    double origin[3];
    double angle;
    int modes[3];
};
const Grid_Settings& Kept_Grid_Settings(void);
