// The sheet "Schnitt speichern" of the free-cut menu: number, name and the corrected points in
// plan of the line-graphic window's free cut, stored as a user cut on "OK".
// State: the sheet's centre (for the run). Called by the free-cut menu of the line-graphic
// window.
#pragma once

#include <cstdint>

class Geometric;

// The sheet for the line-graphic window's object (nothing when it is no line cut).
void Save_Cut_Sheet();
// The sheet for an object and the number proposed for it (nothing when it is no line cut).
void Save_Cut_Sheet_For(Geometric* object, int32_t proposed);
// The name offered for a cut's name: left-aligned, cut or padded to 18 characters.
void Offered_Cut_Name(const char* name, char out[19]);
