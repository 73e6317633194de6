// Polylines: the command that creates a chain of lines from a start point.
// Called by the frame menu and the creation palette.
#pragma once

// The sheet "Linienzug" and the polyline loop, only in plane mode.
void Create_Polyline(void);
