// The camera of the frame's view tests: the frame plane X-Z seen along +Y (global Z down is down
// on the screen), fitted round the box from (-2, -2) to (6, 2) in X and Z.
#pragma once

#include <cmath>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwviewwin.h"
#include "vemowin/gfx.h"

inline void Look_At_Frame() {
    Camera_State& cam = Camera();
    const double E[3] = {2, -30, 0}, T[3] = {2, 0, 0};
    for (int i = 0; i < 3; ++i)
        cam.E[i] = E[i], cam.T[i] = T[i];
    Setup_3D_Camera();
    double u0 = 1e30, v0 = 1e30, u1 = -1e30, v1 = -1e30;
    for (double X : {-2.0, 6.0})
        for (double Z : {-2.0, 2.0}) {
            double u, v, d;
            Project_Model_Point(X, 0, Z, &u, &v, &d);
            u0 = std::fmin(u0, u), v0 = std::fmin(v0, v);
            u1 = std::fmax(u1, u), v1 = std::fmax(v1, v);
        }
    Set_Drawing_Area_Rect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_View_Extents(u0, v0, u1, v1);
    Fit_View_Scale();
    Setup_3D_Camera();
}
