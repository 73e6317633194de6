// The component's icon mask (<id>.MSK): the model in its standard view reduced to 64 x 64 pixels
// in up to five one-bit layers, the outline layer and the depth layers from front to back, which
// the project environment paints in their colours.
// State: the one icon of the program, alive from Init_Icon_Mask to Write_Icon_Mask. Called by the
// save; the plot drawing of the object lists draws into it while the plot target is the icon.
#pragma once

#include <cstdint>
#include <cstdio>

// Colour indices of the layers: the outline, and the depth layers from the front to the back.
enum { Mask_Outline = 1, Mask_Front = 0, Mask_Depth_1 = 9, Mask_Depth_2 = 6, Mask_Back = 2 };
constexpr int Mask_Size = 64;
constexpr int Mask_Words = 256; // 16-bit words of one layer: four a row

// The whole job of the save: the standard view, the plot drawing of all lines and area items into
// the layers, the file. The rotational shell writes its own icon. The user's view is kept.
void Draw_Icon_Mask(const char* identifier);
// The layers for a model of the projected extents (x, y in metres, depth keys).
void Init_Icon_Mask(double x_min, double x_max, double y_min, double y_max, double depth_min,
                    double depth_max);
// A segment into the outline layer (its last pixel left out).
void Draw_Mask_Outline_Line(double x1, double y1, double x2, double y2);
// A segment into the depth layer its depth chooses.
void Draw_Mask_Depth_Line(double x1, double y1, double x2, double y2, double depth);
// One pixel of the layer of the colour index; y counts up from the bottom (row 64 - y).
void Set_Mask_Pixel(int x, int y, int layer);
// Writes <first four characters>.MSK and frees the layers.
void Write_Icon_Mask(const char* identifier);

// The icon as it stands (tests): the layer count (1 plus the extra depth layers, 0 before any
// set-up), the scale in pixels per metre, and a layer's words (none when it is not there).
int Icon_Mask_Layer_Count(void);
double Icon_Mask_Scale(void);
const uint16_t* Icon_Mask_Layer(int layer);
