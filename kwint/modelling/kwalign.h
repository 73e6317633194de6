// Aligning points: the palette sheet "Punkte ausrichten".
// Called by the frame menu and the palette commands.
#pragma once

// The palette sheet.
int Align_Points_Sheet(const char* title);
