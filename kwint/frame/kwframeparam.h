// The section pages of beam start and beam end of the material and section sheet: the picture
// of a typified shape with its dimension fields on it, the fields of a section given by its
// values, or a note where nothing is to be given. The fields edit the block in place.
// State: none. Called by the material and section sheet of frame beams.
#pragma once

// Clears the view area and fills it for the material kind, section source and shape (-1 for
// other material) with the fields of the block: the start or the end block of the section
// working copy (the end page for the end block).
void Show_Section_Parameters(int area, int material_kind, int source, int shape, double* block);

// The fields of a typified shape in the order they are added: slot and format; the number of
// fields (0 for a shape outside the ranges).
struct Section_Parameter_Field {
    int slot;
    const char* format;
};
int Section_Parameter_Fields(int material_kind, int shape, const Section_Parameter_Field** fields);
