// The orthogonal grid generator of the creation palette.
// Called by the frame menu and the palette commands.
#pragma once

// The command: the sheet, then the generator on OK.
void Generate_Orthogonal_Grid(void);
