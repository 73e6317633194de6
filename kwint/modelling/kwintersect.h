// Intersecting lines: the selected lines split at their crossings.
// Called by the frame menu and the palette commands.
#pragma once

// The command.
int Intersect_Lines(void);

// Perpendiculars dropped from the selected points onto the selected lines; the first new point,
// or none.
void* Create_Perpendicular_Points(void);
