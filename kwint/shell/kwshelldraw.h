// The three pictures of the rotational shell: a segment in the view (its wall thickness in the
// material's colours, its bedding springs, the thick segment line), the component's icon mask
// (the meridian section mirrored about the axis, three 64 x 64 layers) and the surface of
// revolution for the picture viewer (the wall as a ring of facets over 315 degrees).
// State: the colours of the view drawing, looked up once for the run. Called by the line
// drawing, the icon mask of the save and the picture-viewer input.
#pragma once

#include <cstdint>
#include <cstdio>

struct Model_Line;
struct Shell_Material;

// The segment in the colour; nothing without both end points, for a length of 0 or for end
// points on one pixel. The thickness follows the section-height switch of the display, the
// bedding springs the switch of supports.
void Draw_Shell_Line(int colour, Model_Line* line, const Shell_Material* record);

// The icon mask of the shell's lines as "<first four characters of the component>.MSK": the
// fill layer after the menu colour's index, the outline layer after " 0", the axis layer after
// " 5". No file without lines or memory; a file that could not be written whole is removed.
void Write_Shell_Icon_Mask(void);

// The three layers of the last Write_Shell_Icon_Mask (tests): 256 words each, row y the words
// 4y .. 4y + 3, pixel x in bit 15 - x % 16 of word x / 16. Layer 0 fill, 1 outline, 2 axis;
// none before the first mask.
const uint16_t* Shell_Icon_Layer(int layer);
double Shell_Icon_Scale(void);

// The facets of one segment from start to end (coordinates in m) into the open picture-viewer
// input: 4 a step over 70 steps of 4.5 degrees and the two cut faces. Nothing for a point off
// the X-Z plane or a segment of no length in that plane.
void Write_Shell_Photo_Facets(FILE* file, const Shell_Material* record, const double start[3],
                              const double end[3]);
