// Analysis materials: a material set switched from its design laws to the law of an analysis
// (mean values for deformations, linear-elastic, modular ratio, characteristic values) and back.
// Set_Analysis_Materials saves the first concrete, every steel and the two partial factors, then
// rewrites them; Restore_Section_Materials puts the saved values back and sets the set up again.
// Switches nest: each switch keeps a saved state of its own and each restore undoes the latest
// switch of that set. State: the pending saved states (process-wide, one thread).
#pragma once

struct Material_Set;

// Mode 1: the serviceability factors of the annex (EN 1992 flags, newer code, annex present),
// else 1.0 and 1.0, and alpha_cc 1.0; any other mode: the two factors given.
// 1 when switched, 0 when the saved state could not be allocated (the set is then unchanged).
int Set_Analysis_Materials(Material_Set* set, double gamma_c, double gamma_s, int mode);
// 0 when nothing of this set is saved; otherwise restores the latest switch, sets up and returns 1.
int Restore_Section_Materials(Material_Set* set);
// Number of switches not yet restored (all sets).
int Pending_Analysis_Switches(void);
