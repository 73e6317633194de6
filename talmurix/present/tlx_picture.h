// Picture layers: a paint scene with its projection to view coordinates and pixels, the
// quantities whose values the vertices carry, the bounds of all vertices and the dirty flags;
// update, sort, shading, the paint, write and pick passes.
// State: the two write hooks. Called by the view and the model code that builds pictures.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/objects/tlx_transform.h"

// The shown quantity of a picture: its number and component word, handed to the value
// operations of each vertex's owner.
struct PictureQuantity {
    int32_t quantity;
    int32_t component;
};

class Geometric;

// Light record: direction, diffuse and ambient share.
struct LightSource;

enum {
    Picture_View_Stale = 0x1,
    Picture_Pixels_Stale = 0x2,
    Picture_Values_Stale = 0x4,
    Picture_Vectors_Stale = 0x8,
    Picture_Sorted_Once = 0x10,
    Picture_Simple_Stale = 0x20,
    Picture_Tree_Stale = 0x40,
    Picture_Full_Invalidation = 0x73,
};
enum {
    Projection_Model = 0x2,
    Projection_Vector = 0x4,
    Projection_Value_Axis = 0x8,
    Projection_Plane_Coordinates = 0x10,
    Projection_Mirror_Z = 0x1000,
};

struct PictureLayer {
    PaintScene scene;
    PixelMapping mapping;
    PictureLayer* projectionOwner;
    Transform3D modelTransform;
    Transform3D valueTransform;
    Vec3 valueAxis;
    uint32_t projectionFlags;
    const PictureQuantity* scalarQuantity;
    const PictureQuantity* vectorQuantity;
    SceneVertex minimum;
    SceneVertex maximum;
    int32_t vertexCount;
    uint32_t dirty;
    Geometric* markedObject = nullptr;  // the object shown marked, none

    PictureLayer(uint32_t sceneFlags, float tolerance);
    ~PictureLayer();
    PictureLayer(const PictureLayer&) = delete;
    PictureLayer& operator=(const PictureLayer&) = delete;
};

// Widens the bounds of u, v and position by a new vertex of the picture's scene tree.
void Picture_Add_Vertex_Bounds(PictureLayer* picture, const SceneVertex* v);

void Picture_Set_Scalar_Quantity(PictureLayer* p, const PictureQuantity* q);
void Picture_Set_Vector_Quantity(PictureLayer* p, const PictureQuantity* q);
void Picture_Set_Flags(PictureLayer* p, uint32_t bits);
// The object shown marked (none: no mark); the picture is redrawn whole (flags 0x7b with an
// object, 0x73 without). Nothing without a picture.
void Picture_Set_Marked_Object(PictureLayer* p, Geometric* object);
void Projection_Set_Flags(PictureLayer* p, uint32_t flags);
void Projection_Set_Model_Transform(PictureLayer* p, const Transform3D& t);
void Projection_Set_Value_Transform(PictureLayer* p, const Transform3D& t);
void Projection_Set_Axis(PictureLayer* p, float x, float y, float z);
void Picture_Set_World(PictureLayer* p, float x0, float y0, float x1, float y1);
void Picture_Get_World(const PictureLayer* p, float* x0, float* y0, float* x1, float* y1);
void Picture_Set_Pixels(PictureLayer* p, const PixelPoint& a, const PixelPoint& b);
void Picture_Set_Mapping_Flags(PictureLayer* p, int32_t flags);
Vec3 Projection_Apply(const PictureLayer* p, const SceneVertex* v);
void Picture_Update(PictureLayer* p);
void Picture_Sort_Simple(PictureLayer* p);
void Picture_Sort_By_Tree(PictureLayer* p, int unused);
void Picture_Shade(PictureLayer* p, const LightSource* light, bool depthShading);

void Picture_Paint(PictureLayer* p);
void Picture_Paint_Undeformed(PictureLayer* p);
void Picture_Paint_Vectors(PictureLayer* p);
void Picture_Paint_Numbers(PictureLayer* p);
void Picture_Paint_Members(PictureLayer* p, int dx, int dy);
void Write_Picture_Layer(PictureLayer* p, void* out);
void Write_Picture_Layer_Undeformed(PictureLayer* p, void* out);
void Write_Picture_Layer_Vectors(PictureLayer* p, void* out);
void Write_Picture_Layer_Numbers(PictureLayer* p, void* out);
extern void (*Write_Begin_Hook)(void* out);
extern void (*Write_End_Hook)(void* out);

// Pick record: the primitive hit, then three words of hit data.
struct PickHit {
    ScenePrimitive* primitive;
    int32_t data[3];
};
using PickAbort = bool (*)(void* data);
int Pick_In_Group(PaintScene* scene, PixelPoint point, PickHit* hit, int16_t tolerance,
                  PickAbort abort, void* abortData);
int Pick_Child_Scene(ScenePrimitive* p, void* userData, const int16_t* query, int32_t* hit);
bool Prim_Hit_Pixel(const ScenePrimitive* p, const int16_t* query, float* weights,
                    int tolerance);

// Plane-coordinate picking: the last primitive (lines and points skipped) whose (u, v)
// triangle contains the point, with the weights (1 - (p + q), p, q) of its corners.
struct TriangleHit {
    ScenePrimitive* primitive;
    float weights[3];
};
bool Triangle_Weights_UV(const ScenePrimitive* p, const Vec2& point, float* weights);
bool Scene_Find_Triangle_UV(PaintScene* scene, const Vec2& point, TriangleHit* result);

Vec3 Picture_View_Of(const PictureLayer* p, const Vec3& model);
PixelPoint Picture_Pixel_Of(const PictureLayer* p, const Vec3& model);
Vec3 Picture_Model_Of_Pixel(const PictureLayer* p, PixelPoint pixel);
Box3 Picture_View_Box(const PictureLayer* p, PaintScene* scene);
