// The rectangle and circle macros of the creation palette (plane mode).
// Called by the frame menu and the palette commands.
#pragma once

// The rectangle macro.
void Create_Rectangle(void);
// The circle macro.
void Create_Circle(void);
