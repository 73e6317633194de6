// Beam loads in the model tree: the deselection of each family.
// Called by the main menu.
#pragma once

// Every selected load-picture group leaves the selection.
void Deselect_All_Beam_Load_Groups(void);
// Every selected temperature load leaves the selection.
void Deselect_All_Beam_Temperatures(void);
// Every selected self-weight load leaves the selection.
void Deselect_All_Beam_Self_Weights(void);

// Every load-picture group of the current load case selected.
void Select_All_Beam_Load_Groups(void);

// Every temperature load selected.
void Select_All_Beam_Temperatures(void);

// Every self-weight load selected.
void Select_All_Beam_Self_Weights(void);
