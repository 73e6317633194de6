// Where the square plate of examples/square (4 m x 4 m in the plane z = 0, its corners at
// (0, 0) and (4, 4)) falls in the main view, worked by hand from the view's projection: the
// rotation centre is the plate's centre (2, 2, 0); the model is turned -90 degrees about x,
// by the azimuth a about the vertical and by the inclination i about the horizontal, so that a
// point (x, y, 0) lies at u = cos a X - sin a Y, v = sin i (sin a X + cos a Y) with X = x - 2,
// Y = y - 2; the extent of the four corners fills the pixel rectangle (the ruler's viewport
// inside the view area, without its right and bottom strips of 20 pixels, shrunk by 30 pixels
// on every side) with one scale for both axes, centred. The model's picture does not flip y:
// pixel y runs down with v, as global z (pointing down) does on the screen, and the plate is
// seen from above.
#pragma once

#include <algorithm>
#include <cmath>

struct Square_Pixel {
    double x, y;
};

// viewArea: x0, y0, x1, y1 of the frame's view area.
inline Square_Pixel Square_Plate_Pixel(double x, double y, const int viewArea[4],
                                       double azimuth = 320, double inclination = 20) {
    const double d = 3.14159265358979323846 / 180;
    const double ca = std::cos(azimuth * d), sa = std::sin(azimuth * d),
                 si = std::sin(inclination * d);
    auto u = [&](double X, double Y) { return ca * X - sa * Y; };
    auto v = [&](double X, double Y) { return si * (sa * X + ca * Y); };
    double u0 = 1e30, u1 = -1e30, v0 = 1e30, v1 = -1e30;
    for (double X : {-2.0, 2.0})
        for (double Y : {-2.0, 2.0}) {
            u0 = std::min(u0, u(X, Y)), u1 = std::max(u1, u(X, Y));
            v0 = std::min(v0, v(X, Y)), v1 = std::max(v1, v(X, Y));
        }
    const double px0 = viewArea[0] + 30, px1 = viewArea[2] - 20 - 30;
    const double py0 = viewArea[1] + 30, py1 = viewArea[3] - 20 - 30;
    const double scale = std::max((u1 - u0) / (px1 - px0 - 1), (v1 - v0) / (py1 - py0 - 1));
    const double X = x - 2, Y = y - 2;
    return {0.5 * (px0 + px1) + (u(X, Y) - 0.5 * (u0 + u1)) / scale,
            0.5 * (py0 + py1) + (v(X, Y) - 0.5 * (v0 + v1)) / scale};
}
