// Object outlines of the shell model in the 2D graphic views: positions filled and outlined,
// beams, support lines, joint lines and cuts as their lines, highlighted in yellow or black,
// with "A" and "E" at the start and end of a highlighted line; the outline of a line
// graphic's object; and the object results of a clicked object (double click and the command
// "Objektergebnisse"). State: the entry of the object choice taken last. Called by the
// line-graphic window through the outline hook and by the graphic window through the pick hook.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_vector.h"

struct Overview_Request;
struct PlanePictureContext;
struct PictureLayer;
struct PixelMapping;
struct Transform3D;

enum {
    Outline_Highlight = 0x1,
    Outline_Black = 0x2,  // highlighted in black instead of yellow
};

// The plain colours of a view's palette: areas, lines, joint lines.
struct OutlinePalette {
    int area, line, joint;
};

// What the outline walk hands down.
struct OutlineContext {
    uint32_t flags = 0;                      // Outline_Highlight, Outline_Black
    const PictureLayer* screen = nullptr;    // the projection of model points to pixels
    // Without a screen: the transform (none: identity) and mapping that project model points.
    const Transform3D* transform = nullptr;
    const PixelMapping* mapping = nullptr;
    const OutlinePalette* palette = nullptr; // none: the default greys
    int colour = 0;
    int endMarks = 0;  // set: no end marks (while a line is drawn: its start is still open)
    int lineKind = 0;  // 1 member chains, 2 support and joint line chains, 0 none
    PixelPoint start{0, 0}, end{0, 0};
};

// Member callbacks of the outline walk (context: an OutlineContext); they always continue.
// The element's outline edges (quadrilateral sides 0x110, 0x220, 0x440, 0x880; triangle sides
// 0x110, 0x220, 0x440).
bool Outline_Element_Edges(Geometric* object, void* context);
// The element filled as its pixel triangles.
bool Fill_Element(Geometric* object, void* context);
// A line segment; the first segment drawn gives the start point, every one the end point.
bool Outline_Segment(Geometric* object, void* context);

// The outline of the object (a position, beam, line, joint line, cut or a group of them).
bool Draw_Object_Outline(Geometric* object, void* context);

// The outline of the object a line-graphic group is about, on the given projection.
void Draw_Line_Graphic_Outline(Geometric* group, const PictureLayer* screen, uint32_t flags);
// The overview draw hook of the line-graphic window: the object outlined through the
// request's transform and mapping, highlighted when bit 0 of its mode is set; nothing for an
// object without members.
void Draw_Overview_Object(Geometric* object, Overview_Request* request);

// The model's picture in the plane window's overview: the group's outlines through the
// context's transform and mapping, in black for the whole system (mode 0), in the plain
// colours for the current world (mode 3).
void Plane_Picture_Callback(GeoGroup* group, PlanePictureContext* context);

// The object results at a pixel of the main view (double click): the candidates under the
// point, the user's choice among them, its result window or information.
void Show_Object_Results_At(int x, int y);
// The command "Objektergebnisse": waits for a click in the view, then as above.
int Object_Results_Command();

// The sheets that open a chosen object's results; none: its information is shown.
struct ObjectResultSheets {
    void (*lineObject)(Geometric* object, int flags);  // beams, lines, joints, cuts, their groups
    void (*position)(Geometric* object, int flags);    // area positions and their groups
};
void Set_Object_Result_Sheets(const ObjectResultSheets* sheets);

// One of the candidates: one is taken without asking, else the user chooses in a pop-up list
// titled title at (x, y) that starts at the entry chosen last; none when cancelled.
Geometric* Choose_Object(const char* title, int x, int y, Geometric* const* objects, int count);
