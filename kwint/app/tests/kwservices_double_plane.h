// The recording stand-in's planes, points under the mouse and the load-case and plane-editing
// services: what the tests set and how the stand-in enters a plane.
#pragma once

struct Model_Plane;

struct Plane_Double_State {
    // Normal (a, b, c) and distance d of the stand-in's planes by index.
    double hesse[16][4] = {};
    // A point of the active plane at a pixel (none while number is 0).
    struct Point {
        int px, py;
        double x, y;
        int number;
    } points[8] = {};
    int point_count = 0;
    // What each stand-in Plane_Mode_Menu does while a plane is edited (none: the loop as it is).
    void (*in_plane)(void) = nullptr;
    // The plane a visit was left from for a rebuild or the exit, as the geometry keeps it.
    Model_Plane* remembered = nullptr;
    // The stand-in plane manager enters the first plane (its "aktivieren, bearbeiten").
    bool manager_enters = false;
};
Plane_Double_State& Plane_Double();
void Reset_Plane_Double();

// Entering the plane as the geometry does: the plane's settings into the plane-editing store,
// the screen, the loop, the way back.
void Double_Enter_Plane(Model_Plane* plane);
