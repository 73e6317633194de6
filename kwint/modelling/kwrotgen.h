// The rotational structure generator of the creation palette.
// Called by the frame menu and the palette commands.
#pragma once

// The command.
void Generate_Rotational_Structure(void);
