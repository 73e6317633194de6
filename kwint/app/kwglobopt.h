// The component's global options: calculation mode and bedding model, snap distances, the
// global element edge length, the clean-up switches, the CAD export and the iteration limits
// of the nonlinear calculation, with their program start values; the choice sheet of the main
// menu, the sheet "globale Optionen" and the presets of a new folded-plate component.
// State: the one record of the program run, the sheets' remembered centres and the last tab.
// Read and changed by the frame's sheets (the exit dialog changes the edge length) and by the
// model file and the calculation inputs.
#pragma once

struct Model_Plane;

struct Global_Options {
    int calculation_mode = 1; // 1 "linear", 2 "nichtlinear"
    int bedding_method = 1;   // 1 "Bettungsmodulverfahren", 2 "Steifemodulverfahren"
    double ev = 30000.0;      // deformation modulus of the half-space, kN/m2
    int soil_model = 0;       // 0 "elast. Halbraum", 1 "Bodenschichten"
    Model_Plane* bedding_plane = nullptr;
    double edge_length = 0.8;    // global element edge length, m
    double cleanup_snap = 3.0;   // cm
    double mesh_snap = 1.5;      // cm
    double new_plane_snap = 0.5; // cm
    int cleanup_switches[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    int cad_export = 0;
    int cad_system = 0;      // 0 "AICAD" .. 6 "ALLPLAN"
    char cad_file[260] = {}; // 259 characters, blank-padded when read
    double max_iterations = 20;
    double displacement_criterion = 2.0; // per mille
    double rotation_criterion = 20.0;    // per mille
    int last_register = 1;
    int new_component_done = 0;
    int size_preset = 0;        // 1 "relativ groß", 2 "relativ klein"
    int preferred_material = 0; // 0 "Stahlbeton", 1 "Stahl", 2 "sonstige"
};

// The record of the run.
Global_Options& Globals();

// The choice sheet of the main menu's "globale Einstellungen".
void Edit_Global_Options(void);
// The sheet "globale Optionen" (in the plane-frame class its calculation options instead).
void Edit_Global_Option_Sheet(void);
// Once at the main menu's build in the folded-plate class: the presets of a new component, asked
// for unless the question was done (also by a model with area positions) or the bridge
// application presets without asking.
void New_Component_Presets(void);
// The chain of the clean-up switches 4 to 9: each stays set only while the one before it is set.
// Answers 1 when it cleared one.
int Chain_Cleanup_Switches(int switches[9]);
// The plane snap distances of the sheet (cm: the one for planes still to be created and the
// planes' own) kept within 0.01 .. 1.9; answers 1 when it changed one.
int Clamp_Plane_Snaps(double* new_planes, double* planes, int count);
// The presets of a size choice (1 "relativ groß", 2 "relativ klein") and a material choice
// (1 "Stahlbeton", 2 "Stahl", 3 "sonstige").
void Apply_New_Component_Presets(int size, int material);
