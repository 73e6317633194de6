// Mirroring objects in plane editing about the centre of the extent of the marked points:
// horizontally (u mirrored), vertically (v mirrored) or through the centre, as plane scalings
// with factors of +-1; the palette sheet "Objekte spiegeln".
// State: the sheet's duplicate switch. Called by the frame menu, the palettes, the tool bar,
// the shortcuts and the line sheet.
#pragma once

// The palette sheet; the first marked line (else point) of a mirroring that ran, or none.
void* Mirror_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                               int lines);

// Mirrors the selected objects or duplicates: kind 1 horizontal, 2 vertical, 3 point. Answers
// 1 when it mirrored.
int Mirror_Selected_Objects(int kind, int duplicate);
