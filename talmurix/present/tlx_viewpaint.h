// Painting and printing a whole view: the picture brought up to date (projection, depth order,
// shading, automatic fitting, grid step and grid lines), the paint passes of the view's pass
// iterator, the undeformed outline or the vectors, numbers and value grid, the axes symbol and
// the ruler; in print the same passes as one graphic block of the print layout. The members
// preparePicture, paint, repaintIfDirty, paintShifted and print of ViewProps live here.
// State: whether the print hooks around every written picture layer are installed.
// Called by the frame's main loop and its print command.
#pragma once

#include <cstdio>

struct ViewProps;
struct VertexGridProps;
struct ViewSelectionList;

// The record lines around the records of every printed picture layer; the closing one also
// resets the attribute cache, so that the next symbol record is written in full.
void Print_Open_Picture_Layer(void* out);
void Print_Close_Picture_Layer(void* out);

// The view's overlay over a picture painted without it (the quick redraws while the view
// turns): the axes symbol, when the view shows one, filled and lettered with mode 1, as its
// outline with any other mode. Draws into the frame buffer; nothing without a picture.
void Draw_View_Overlay(ViewProps* view, int mode);

// True when the list exists and its current index names an entry with a quantity.
bool Has_Current_Quantity(const ViewSelectionList* list);

// The value grid of the number kinds 2 and 3: its lines and, in every valid cell, the values
// (kind 2 the first of each pair, kind 3 the one of larger magnitude, the second on ties);
// on the screen with out none, else as records into out.
void Paint_Value_Grid(ViewProps* view, VertexGridProps* numbers, std::FILE* out);
