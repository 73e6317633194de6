// Picking and quick paint of the result model's primitives: the pick entry that reports hits
// only for primitives whose display switches are on, the outline drawing while the picture is
// dragged, the caption box beside the mouse, and the ruler coordinate callbacks. State: the
// screen rectangle saved under the caption box. Called by the paint scene's pick passes, the
// frame's drag loop, its mouse handler and the rulers.
#pragma once

#include <cstdint>

#include "talmurix/present/tlx_scene.h"

class Geometric;

enum { Pick_Caption_Lines = 10, Pick_Caption_Length = 50 };

// The pick entry of the result model's classes, told apart by their depth bias: 2 for a hit,
// 1 to go on.
int Pick_If_Shown(ScenePrimitive* p, void* userData, const int16_t* query, int32_t* hit);
void Quick_Paint_Node(ScenePrimitive* p, int dx, int dy, void* userData);
void Quick_Paint_Line(ScenePrimitive* p, int dx, int dy, void* userData);
void Quick_Paint_Triangle(ScenePrimitive* p, int dx, int dy, void* userData);
// True when the view painted shows line diagrams, the current line-diagram properties have a
// valid current quantity (within the list, present, not -1, with a descriptor) and the
// primitive's owner has a value for it: asked before a diagram is drawn along a line.
bool Has_Diagram_Value(const ScenePrimitive* p);
// Restores the screen under the last box, then shows up to ten captions beside (x, y).
void Show_Pick_Captions(int x, int y, Geometric* const* objects, int count);
// The screen care the frame registers: the platform's ball animation.
int Screen_Care_Balls(void);
double Ruler_Pixel_To_X(int x);
double Ruler_Pixel_To_Y(int y);
