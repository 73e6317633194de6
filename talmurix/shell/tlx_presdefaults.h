// The presentation defaults of the shell models, made by the first layer change that needs
// them: the contour, deformation, line-diagram and vector presentations, the value grid of the
// areas, the number presentation, the table presentations, the XY plot and the main graphic
// view over the system world (its system display with light and grey palette, its print
// layout, the scene factory and paint passes of the shell model, the system display sheet,
// picking on). Each object fills the presentation slot through which the registry's quantity
// descriptors reach it; contour, deformation, line diagrams, vectors and numbers become the
// frame's current ones. State: the main view with its system display, light and print layout,
// owned for the run. Called by the layer change.
#pragma once

class GeoGroup;
struct ViewProps;

// Creates each default that does not exist yet, in their order; the main view over the
// system world becomes the frame's graphic view. Nothing that exists is made again.
void Create_Presentation_Defaults();

// The main graphic view (none before the first layer change made it).
ViewProps* Main_Graphic_View();

// Frees the defaults and the main view, clears their slots and the frame's current objects
// (tests: back to a run before its first layer).
void Free_Presentation_Defaults();
