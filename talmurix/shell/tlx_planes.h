// View planes: the plane list "Ansicht/Ebenen" filled once per run from the PLANE3D section of
// XXQZ.EIN (the input module's planes), then the planes of the area groups and of the area
// positions of the model; and the test whether an object lies in a plane, which also extends
// the plane's 2D extent.
// State: the plane list with its "<3D>" entry, the plane records (kept to the end of the run),
// the current plane frame, the call counter and the position hooks of the shell model.
// Called by the model-kind set-up, the quantity lists and the plane display.
#pragma once

#include <cstdint>
#include <string>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/objects/tlx_vector.h"

class Geometric;
class GeoGroup;

enum { Plane_3D = 1, Plane_From_File = 12, Plane_Of_Position = 0x1004 };

// The caller's plane frame of the member test.
struct PlaneFrame {
    Vec3 origin;
    Quaternion rotation;  // model to plane coordinates
    Box2 extent;
    float tolerance;
};

using PlaneMemberTest = int (*)(Geometric* object, PlaneFrame* frame);

struct PlaneDesc {
    void* owner;  // the slot of the current plane display properties
    int32_t id;   // -1
    const Quaternion* rotation;
    const Vec3* origin;
    float extra;
    int32_t flags;
    PlaneMemberTest memberTest;
    Geometric* object;
    Quaternion ownRotation;
    Vec3 ownOrigin;
    std::string numberText;
    std::string name;
};

// What the plane list needs of the shell model's area positions and line objects; installed by
// the model. A none entry answers "not of this kind".
struct PlanePositionHooks {
    bool (*isPosition)(Geometric* object);
    bool (*isPositionGroup)(Geometric* object);
    // The local rotation (model to position) and the frame origin of a position or group.
    Quaternion (*rotation)(Geometric* object);
    Vec3 (*origin)(Geometric* object);
    const char* (*shortName)(Geometric* object);
    // Beams, lines and joints: the positions of the first and the last vertex.
    bool (*endPoints)(Geometric* object, Vec3* first, Vec3* last);
};
void Set_Plane_Position_Hooks(const PlanePositionHooks* hooks);

// The registry's plane list, with its "<3D>" entry.
ViewSelectionList* View_Planes_List();
// The frame of the first plane read from the file (identity and zero before).
const Quaternion& Current_Plane_Rotation();
const Vec3& Current_Plane_Origin();

int readViewPlanes(GeoGroup* model);
// Context of the two traversals: the list and the count of planes added.
struct PlaneContext {
    ViewSelectionList* list;
    int32_t count;
};
bool addPositionGroupPlane(Geometric* object, void* context);
bool addPositionPlane(Geometric* object, void* context);
int planeMemberTest(Geometric* object, PlaneFrame* frame);

// Back to the state before the first reading (tests).
void Reset_View_Planes();
