// Scaling objects: the palette sheet "Objekte skalieren", the entries of the tool bar and the
// shortcuts, the typed factors "Skalierungsfaktoren" and the dragged handle in plane editing,
// and the sheet "3D-Objektskalierung" about a fixed point in the 3D view. A negative factor
// mirrors.
// State: the sheets' duplicate switches, the pivot code, the factors, the fixed point and the
// places of the numeric sheets.
// Called by the frame menu, the palettes, the tool bar, the shortcuts and the line sheet.
#pragma once

// The palette sheet (the mask is not used). Answers 1 when a scaling ran.
int Resize_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                             int lines);

// Scales the selected objects or duplicates: kind 1 horizontal, 2 vertical, 3 diagonal, 4 free,
// 5 numeric, about the pivot code; nothing without a selected point or line.
int Scale_Selected_Objects_Entry(int kind, int duplicate, int reference);
// The shortcuts: the typed factors about the centre of the extent, in the 3D view the sheet.
int Scale_Selected_Objects(int duplicate);

// The plane scalings, run once marks, snapshot and duplicates are in place. Mouse modes: 0 free,
// 1 horizontal, 2 vertical, 3 diagonal (one factor for both); no step factor is smaller in
// magnitude than 0.1.
int Scale_In_Plane_Numeric(int pivot);
void Scale_In_Plane_By_Mouse(int mode, int pivot);
// The 3D sheet; it takes its own snapshot and duplicates.
int Scale_Objects_3D(int duplicate_allowed, int points, int lines);
