// The paint scene: the display list of every viewer picture, vertices and point, line and
// triangle primitives over them (with child scenes), ordered back to front through a tree of
// planes, by the painter sort or by the simple depth-bias sort.
// State: the program-wide vertex and primitive pools, the comparison scale of the running sort,
// the busy callback. Called by the picture layers and the model code that fills the pictures.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_parr.h"
#include "talmurix/objects/tlx_vector.h"

struct PictureLayer;
struct PaintScene;
struct ScenePrimitive;
struct PlaneNode;

struct SceneVertex {
    float u, v;          // plane coordinates
    Vec3 position;       // model position
    float value;         // scalar value of the current quantity, or shade intensity
    Vec3 vector;         // vector value of the current vector quantity
    Vec3 viewPosition;   // projected position
    float zOffset;       // added to the projected z of the model position
    int16_t pixel[2];    // pixel x, y of viewPosition
    Geometric* owner;    // model object whose values the vertex shows
    uint16_t useCount;   // counted primitives that use the vertex
    uint16_t remaining;  // uses still to come in a counted pass
    uint16_t status;     // status bits of the scalar value (1 = valid)
    int32_t index;       // 1-based position in the vertex list when added
};

// The callbacks of one kind of primitive; an absent entry is skipped.
struct PrimitiveClass {
    void (*paint)(ScenePrimitive* p, void* userData);
    void (*paintUndeformed)(ScenePrimitive* p, void* userData);
    void (*paintVectors)(ScenePrimitive* p, void* userData);
    void (*paintNumbers)(ScenePrimitive* p, void* userData);
    void (*write)(void* out, ScenePrimitive* p, void* userData);
    void (*writeUndeformed)(void* out, ScenePrimitive* p, void* userData);
    void (*writeVectors)(void* out, ScenePrimitive* p, void* userData);
    void (*writeNumbers)(void* out, ScenePrimitive* p, void* userData);
    float (*biasFunction)(ScenePrimitive* p, void* userData);
    float biasValue;
    void* userData;
    int (*pick)(ScenePrimitive* p, void* userData, const int16_t* query, int32_t* hit);
    void (*paintQuick)(ScenePrimitive* p, int dx, int dy, void* userData);
};

enum {
    Prim_Owns_Child = 0x2000000,
    Prim_Counted = 0x4000000,
    Prim_Owns_Owner = 0x8000000,
    Prim_Owns_Vertex0_Owner = 0x10000000,  // 0x20000000, 0x40000000 for vertices 1 and 2
};
enum {
    Scene_Plain_Children = 0x1000,  // as a picture's child: simple sort
    Scene_Painter_Children = 0x2000,  // deeper child: painter sort
    Scene_Children_First = 0x4000,
    Scene_Tree_Not_Built = 0x8000,
};

struct ScenePrimitive {
    Geometric* owner;
    SceneVertex* vertices[3];
    PaintScene* child;
    float minDepth, maxDepth;
    const PrimitiveClass* primClass;
    uint32_t flags;
    int32_t kind;  // 0 point (or line 0-2), 1 line, 2 triangle
    PlaneNode* node;
};

struct ScenePlane {
    void* link;
    Vec3 normal;  // unit length
    float distance;
    float tolerance;
    int32_t creation;  // 0-based position in the plane list
};

struct PlaneIndex;
struct PlaneSet {
    int32_t zero = 0;
    PlaneNode* root = nullptr;
    PArrBase* planeList = nullptr;
    float tolerance = 0;
    PlaneIndex* index = nullptr;  // quantised normal and distance -> planes
};

struct PlaneNode {
    int32_t order;
    ScenePlane* plane;  // none: a leaf
    PlaneNode* parent;
    PlaneNode* back;   // side where n.p - d < 0
    PlaneNode* front;
};

struct PaintScene {
    PArrBase* primitives = nullptr;  // drawing order
    PArrBase* vertices = nullptr;
    PictureLayer* picture = nullptr;
    PlaneSet* planes = nullptr;
    uint32_t flags = 0;
};

// The platform's busy callback, called once per added primitive and per painter-sort position.
extern void (*IsBusyFct)();

void Scene_Init(PaintScene* scene, PictureLayer* picture, uint32_t flags, float tolerance);
void Scene_Destroy(PaintScene* scene);
SceneVertex* Scene_Add_Vertex(PaintScene* scene, Geometric* owner, const Vec3& position,
                              const Vec2& planeCoordinates, float zOffset);
ScenePrimitive* Scene_Add_Triangle(PaintScene* scene, Geometric* owner, SceneVertex* v0,
                                   SceneVertex* v1, SceneVertex* v2,
                                   const PrimitiveClass* primClass, uint32_t flags,
                                   PaintScene* child, ScenePlane* plane);
void Primitive_Release(ScenePrimitive* p);

ScenePlane* Scene_New_Plane(PlaneSet* set, const Vec3& normal, float distance, float tolerance,
                            void* link);
ScenePlane* Scene_Find_Plane(PlaneSet* set, const ScenePrimitive* p);
void Scene_Tree_Insert(PlaneSet* set, ScenePrimitive* p, ScenePlane* plane);
void Scene_Tree_Insert_From(PlaneSet* set, PlaneNode* node, ScenePrimitive* p,
                            ScenePlane* plane);
void PlaneTree_Free(PlaneNode* node);
// 0 in the plane, 1 behind, 2 in front; the mean signed distance through mean.
int Plane_Classify(const ScenePlane* plane, const ScenePrimitive* p, float* mean);
float Plane_Distance(const ScenePlane* plane, const Vec3& point);

using ScenePrimitiveVisit = bool (*)(ScenePrimitive* p, void* data);
using SceneVertexVisit = bool (*)(SceneVertex* v, void* data);
bool Scene_For_Each(PaintScene* scene, ScenePrimitiveVisit function, void* data, bool descend);
bool Scene_Visit_All_Vertices(PaintScene* scene, SceneVertexVisit function, void* data,
                              bool descend);
void Reset_Remaining_Counts(PaintScene* scene);

void Scene_Sort_Simple(PaintScene* scene, bool reorder, float scale);
void painterSort(PaintScene* scene, bool reorder, float scale);
void Scene_Sort_By_Tree(PaintScene* scene, bool reorder, float scale);
// Builds the tree when still missing, numbers its nodes for a view looking along direction
// (model space, away from the viewer) and moves lines and points to the latest-drawn node
// whose plane holds them.
void Scene_Order_By_Tree(PaintScene* scene, const Vec3& direction);

int Prim_Compare_Painter(const ScenePrimitive* a, const ScenePrimitive* b);
int Prim_Compare_Simple(const ScenePrimitive* a, const ScenePrimitive* b);
int Prim_Compare_Tree(const ScenePrimitive* a, const ScenePrimitive* b);
int Prim_Compare_Depth(const ScenePrimitive* a, const ScenePrimitive* b);
bool Prim_Equal_Depth(const ScenePrimitive* a, const ScenePrimitive* b);
float Prim_Bias(const ScenePrimitive* p);
void Set_Compare_Scale(float scale);

// Unit vector perpendicular to the line d in the plane of d and the z axis, with z >= 0.
Vec3 Line_Normal(const Vec3& d);

// Records of the two pools still in use (for checks that everything came back).
int32_t Scene_Vertices_In_Use();
int32_t Scene_Primitives_In_Use();

inline ScenePrimitive* Scene_Primitive_At(PaintScene* s, int i) {
    return reinterpret_cast<ScenePrimitive*>(s->primitives->at(i));
}
inline SceneVertex* Scene_Vertex_At(PaintScene* s, int i) {
    return reinterpret_cast<SceneVertex*>(s->vertices->at(i));
}
