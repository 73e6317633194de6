// Hinge and shear symbols on the screen: the hinge mark and the shear mark (two multi-colour
// masks), rows of them along a segment, and a dashed line beside a segment. State: the two
// masks with their colour tables, filled at the first mark drawn with each (the shear mark's
// background colour taken then). Called by the screen drivers of the symbol rows.
#pragma once

void Draw_Hinge_Mark(int x, int y, int kind);  // kind 1: highlighted in red and yellow
void Draw_Shear_Mark(int x, int y);
// A hinge mark at each fraction of the segment, kept 8 pixels inside its ends.
void Draw_Hinge_Row(int x1, int y1, int x2, int y2, int count, const float* fractions, int kind);
// Shear marks every 40 pixels, the row centred on the segment.
void Draw_Shear_Row(int x1, int y1, int x2, int y2);
// The segment shifted by e pixels to its left-hand normal (-dy, dx), dashed.
void Draw_Offset_Dash_Line(int x1, int y1, int x2, int y2, int colour, int e);
