// The beam of a line in the plate classes as two read-only pictures: the block "S T A B E I G E
// N S C H A F T E N" of the individual-line sheet's property view, and the icon of the beam kind
// at the line's centre in the model view.
// State: the colour maps of the four icons (filled once per run). Called by the line sheet and
// the line drawing.
#pragma once

struct Model_Line;
struct Beam_Material;

// Appends the block at *y of the view area (labels at x 10, values at x 100) and moves *y on;
// "- keine -" for none.
void Draw_Line_Beam_Properties(int area, int* y, const Beam_Material* record);

// The icon of the record's kind ("Unterzug", "Überzug", "Rechteck", "Kreis(ring)") centred on
// the line's centre; nothing for none.
void Draw_Beam_Tree_Image(Model_Line* line, const Beam_Material* record);

// The beam's label: the name of its concrete grade in the line's label box; nothing without
// valid beam data.
void Draw_Beam_Label(Model_Line* line, const Beam_Material* record);
// The beam's local axes l (red), m (green) and n (blue) at half the line's length, each 30 pixels
// long in its projected direction with its letter; nothing without valid beam data.
void Draw_Beam_Axes_Symbol(Model_Line* line, const Beam_Material* record);

// The colour map of an icon (kind 1..4): black, grey, dark grey and -1, filled on the first
// call of the run; none for another kind.
const int* Init_Beam_Icon_Colours(int kind);
