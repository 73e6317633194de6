// The picture of the plane window: an overview of the whole system with the shown part of the
// model drawn over it (kept as saved pixels while nothing changed), the outline of what the
// graphic window shows, and the axis tripod of the view's rotation; and the plane's text of the
// status line.
// State: the overview cache (saved pixels, the groups, selection stamp and model transform they
// were drawn for), the overview's pixel mapping, the model's picture hook (installed by the
// model set-up). Called by the plane window.
#pragma once

#include <cstdint>

class Geometric;
class GeoGroup;
struct PixelMapping;
struct Transform3D;

// What the model's picture hook draws with: mode 0 the whole system, 3 the current world,
// through the transform (none: identity) and the overview's mapping.
struct PlanePictureContext {
    int32_t mode;
    const Transform3D* transform;
    const PixelMapping* mapping;
};
using Plane_Picture_Fct_Model = void (*)(GeoGroup* group, PlanePictureContext* context);
extern Plane_Picture_Fct_Model Plane_Picture_Hook;

// The framed overview area (left, top)-(right, bottom): put back from its saved pixels when the
// groups, the stamp and the view's model transform are those it was drawn for, else drawn anew.
void Draw_Plane_Overview(int left, int top, int right, int bottom, GeoGroup* system,
                         GeoGroup* world, int32_t stamp);
// The whole picture of the plane window at the window position (x, y).
void Draw_Plane_Picture(int x, int y);
// "Ebene: <name>" into the buffer (at most 199 characters and the terminating zero).
void Format_Plane_Text(char* buffer, const char* name);
// The overview's bounds take an object without members of its own that is no point.
bool Is_Overview_Member(Geometric* object);

// The overview's mapping; how often it was drawn anew (not put back); the cache dropped (tests
// and a new model).
const PixelMapping& Plane_Overview_Mapping();
int Plane_Overview_Draw_Count();
void Forget_Plane_Overview();
