// The sheet "Ansicht": the projection kind, the angles of the isometric view with the arrow
// cross, the rotation centre and a live preview of the model's box and axes. State: the
// sheet's place for the run. Called by the menu entry "Ansicht" and the plane window.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_rotation.h"

struct ViewProps;

// Runs the sheet on the current graphic view: 1 after OK (the view's transforms rebuilt), 0
// after cancel or without a view.
int Projection_Sheet();
// The same on a given view.
int Projection_Sheet_Of(ViewProps* view);

// The rotation of the preview for the kind (with the flags 0x1000 and 0x2000), the angles in
// degrees; the preview is drawn into the rectangle with it.
void Projection_Preview_Rotation(ViewProps* view, const int rect[4], int32_t kind, double azimuth,
                                 double inclination, int frameStyle);
// The preview: the model's box (extents over the largest, each at least 0.15), the three
// axes and their labels; the three edges at the farthest corner are left out.
void Projection_Preview(ViewProps* view, const int rect[4], const Quaternion& rotation,
                        int frameStyle);
// The half extents of the preview box (dx, dy, dz).
void Projection_Preview_Box(const ViewProps* view, float box[3]);
