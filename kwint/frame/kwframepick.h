// The two picker strips of the material and section sheet: the material kind and the section
// source as four segments cut from one bitmap (DUMA-Wolp.bmp), the current one highlighted,
// the one under the moving mouse in a red double frame with its caption below, a click taking
// it. State: none. Called by the material and section sheet of frame beams.
#pragma once

// Mode 0 the material strip, 1 the section-source strip (its picture by the material kind).
void Draw_Picker_Strip(int mode, int x1, int y1, int x2, int y2, int material_kind, int source);
// The caption of the value under the strip: its band (x, y) to (x + 238, y + 14).
void Show_Picker_Caption(int x, int y, int mode, int value);
const char* Picker_Caption(int mode, int value);
// 1 when the segment of the strip takes a click: every material; the sources the material
// offers (steel all, timber and concrete no profile, other material neither profile nor
// typified section).
int Picker_Segment_Offered(int mode, int material_kind, int segment);
// The segment under the pixel x of a strip from x1 (-1 between and beside the segments).
int Picker_Segment_At(int x1, int x);
// The source kept after a new material kind: timber or concrete with a profile typified,
// other material with a profile or a typified section values entered.
int Source_For_Material(int material_kind, int source);
// Follows the mouse over the strip (mode 0 sets *material_kind and corrects *source, mode 1
// sets *source) until it leaves it or a segment is clicked; 1 after a click that chose.
int Pick_Material_Or_Source(int mode, int x1, int y1, int x2, int y2, int* material_kind, int* source);
