// The paint scene of the shell model: its draw styles (primitive classes with a symbol size),
// the scene builder of a group, the way area elements, vertices, nodes and the line-like
// members (beams, support lines, joint lines) enter the scene, and the local-axis directions
// of members, lines and joints. State: none beyond the static style records. Called by the
// main view as its scene builder and by the local-axis presentation.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/present/tlx_scene.h"

class PtrMap;
class Point;

// A draw style: the painter's callbacks and the style's symbol size. The scene keeps the
// primitive class; the style is found again from it (it is the first field).
struct ShellDrawStyle {
    PrimitiveClass primitive;
    float size;
};
inline const ShellDrawStyle* Draw_Style_Of(const ScenePrimitive* p) {
    return p ? reinterpret_cast<const ShellDrawStyle*>(p->primClass) : nullptr;
}

extern const ShellDrawStyle Shell_Vertex_Style;        // element vertices (points)
extern const ShellDrawStyle Shell_Support_Node_Style;  // support nodes (points)
extern const ShellDrawStyle Shell_Node_Style;          // other nodes (points)
// Beams, support lines and joint lines: the plain line of a single object, the edges of one
// (drawn only inside the nested picture of its axes style) and the segment between its end
// vertices that holds its edges (its local axes and line diagrams, then its edges).
extern const ShellDrawStyle Shell_Joint_Style, Shell_Joint_Edge_Style, Shell_Joint_Axes_Style;
extern const ShellDrawStyle Shell_Line_Style, Shell_Line_Edge_Style, Shell_Line_Axes_Style;
extern const ShellDrawStyle Shell_Beam_Style, Shell_Beam_Edge_Style, Shell_Beam_Axes_Style;
// Forgets the pens the member edges took at their first paint (screen: the dark grey of the
// palette then set up), so that the next paint takes them from the present palette (a new
// run, a new display setup).
void Reset_Member_Edge_Pens();
// The label points of groups: their numbers, names and owners' numbers as the SystemProps
// ask (positions in every view, the others in the system views).
extern const ShellDrawStyle Shell_Position_Label_Style, Shell_Joint_Label_Style;
extern const ShellDrawStyle Shell_Member_Label_Style, Shell_Line_Label_Style;
extern const ShellDrawStyle Shell_Quad_Style;      // the triangles of a quadrilateral
extern const ShellDrawStyle Shell_Triangle_Style;  // the triangle of a triangle element

// Flag words of the scene triangles of a quadrilateral element with the edge word w: around
// the centre (four: corner i, corner i + 1, centre) or split in two ((0, 1, 2), (2, 3, 0)).
uint32_t Quad_Centre_Triangle_Flags(uint32_t w, int i);
uint32_t Quad_Split_Triangle_Flags(uint32_t w, int i);

// What the walk over a group hands down.
struct SceneBuildContext {
    PaintScene* scene = nullptr;
    Geometric* owner = nullptr;   // owner of the triangles added
    ScenePlane* plane = nullptr;  // plane of the area position being walked, or none
    int32_t word = 0;
    PtrMap* vertexMap = nullptr;  // model point -> scene vertex
    float symbolSize = 0;         // 0.01 of the group's extent
    float tolerance = 0;          // 0.001 of the group's extent
};

// A new scene of the group's members (flag word 0x4000, merge tolerance 1e-5 of the largest
// extent of its bounds); the caller frees it with Delete_Group_Scene.
PaintScene* Build_Group_Scene(GeoGroup* group, int32_t word);
void Delete_Group_Scene(PaintScene* scene);
// The same scene inside a new picture layer: the main view's scene factory.
struct PictureLayer;
PictureLayer* Build_Group_Picture(GeoGroup* group, int32_t word);

// Member callbacks of the walk (context: a SceneBuildContext); they always continue.
bool Add_Element_To_Scene(Geometric* object, void* context);
bool Add_Object_To_Scene(Geometric* object, void* context);

// A point primitive of the style at the point's position (flag word 0), owned by owner.
ScenePrimitive* Add_Point_Symbol(PaintScene* scene, Geometric* object, const Point* point,
                                 const ShellDrawStyle* style, float value, Geometric* owner);
// A segment of the style between a line segment's ends; a point enters the vertex map.
void Add_Member_Ends(Geometric* object, SceneBuildContext* context, const ShellDrawStyle* style);

// The support node style's screen pass: for a system view with the support bits of the
// SystemProps, the support symbol of the FEShellConstraintNode at the vertex's pixel: the pin
// for fixed translations with free rotations, else the support with its box of six cells
// (translations, then rotations: red a spring, black fixed, hollow free).
void Support_Symbol(ScenePrimitive* p, void* userData);
// Its print form: the symbol "P-Fest" (pinned) or "Lager" at the node's place, size 60; then
// the label as on the screen.
void Support_Symbol_Meta(void* out, ScenePrimitive* p, void* userData);
// The support symbol of a support node at the pixel (x, y): the pin or the restraint box.
class FEShellConstraintNode;
void Draw_Node_Support(int x, int y, const FEShellConstraintNode& node);
// True for a system view (display mode 9 or 10).
bool Is_System_View(int32_t displayMode);
// The support value the symbols of a support line or joint line show: of its six values
// (displacements e along the line, f across it in its reference plane, g normal to that plane,
// then the three rotations) the displacement g when it is held, else f, else e; negative fixed,
// positive a spring, 0 none (rotations alone show no symbol).
struct ShellLineFields;
float Support_Line_Value(const ShellLineFields& fields);

// The local-axis direction of the segment p (its model ends) for the axis mode; object is the
// FEShellBeam, FEShellLine or FEShellJoint (none: the local frame is the global one). Answers 1
// when the direction needs no further transform (the horizontal normal), else 0.
int Beam_Axis_Direction(const ScenePrimitive* p, const Geometric* object, int32_t mode, Vec3& out);
int Line_Axis_Direction(const ScenePrimitive* p, const Geometric* object, int32_t mode, Vec3& out);
