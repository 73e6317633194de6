// Intersecting lines: the selected lines split at their crossings.
// Called by the frame menu and the palette commands.
#pragma once

// The command.
int Intersect_Lines(void);
