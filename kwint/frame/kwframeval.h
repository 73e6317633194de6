// Section values of frame beams: the material values from the grade or class, the values of
// typified sections from their dimensions (up to three stacked rectangles, circle and ring),
// of rolled profiles from the profile table, of imported sections from their value list, and
// the section heights at both beam ends. Works on the section working copy of
// kwint/frame/kwframesec. State: none of its own. Called by the section record, the material
// and section sheet and the section drawing.
#pragma once

struct Frame_Section;

// Material values, section values and heights of the working copy.
void Compute_Frame_Section_Values(void);
// The same on a record of its own (the working copy's steps on any record).
void Compute_Frame_Section_Values_Of(Frame_Section* section);
// A, I, Wo, Wu, e1, e2 of the block from its dimensions, for the material kind and shape of the
// working copy; the section height in cm (0 for a kind without typified shapes).
double Compute_Typified_Section_Values(double* block);
double Compute_Typified_Block(const Frame_Section* section, double* block);
// The profile of the name (blanks around it ignored) for bending axis 1 (y) or 2 (z); an unknown
// profile sets A, I, Wo, Wu to 0 and leaves the other outputs.
void Lookup_Profile_Section_Values(const char* name, int axis, char* series, double* fifth,
                                   double* h, double* b, double* s, double* t, double* A, double* I,
                                   double* Wo, double* Wu, double* e1, double* e2);
