// The view following its display properties: the layer, the tree selection, the plane,
// contour, line diagrams, deformation, vectors, numbers and system display compared by their
// change stamps with what the view applied last and taken over when they changed (the plane's
// rotation and origin become the projection); the zoom rectangle dragged by the user and the
// centring on the mouse; user cuts recomputed through the application's cut builder.
// The members syncLayer, createCut and recomputeCut of ViewProps live here.
// State: the cut builder and the world-change hook (installed by the model), the plane frame
// the view reads. Called by the frame after commands that may change a display property, after
// a saved view was loaded and on a layer change.
#pragma once

class FEViewLineCut;
class GeoGroup;
class Geometric;
class PlaneProps;
struct ViewPlane;
struct ViewProps;

// The model told that the tree selection changed the shown group (none: not told).
extern void (*World_Changed_Hook)(GeoGroup* group);
// The plane frame of the properties (plane view, rotation, origin) made the view's current
// plane; none clears it. Gives the frame the view now reads.
const ViewPlane* Take_Plane_Frame(const PlaneProps* props);

// Computes the members of a cut over a group (the model's cut builder); none: cuts stay empty.
using Cut_Builder_Fct = bool (*)(FEViewLineCut* cut, GeoGroup* group);
void Set_Cut_Builder(Cut_Builder_Fct builder);

// Lets the user drag a rectangle in the view's window and zooms into it when it is more than
// 9 pixels wide and high (the old rectangle goes onto the zoom history).
void Drag_Zoom_Rectangle(ViewProps* view);
// The start of a drag in the view: the mouse kept inside the view's drawing rectangle (handed
// back in rect: x0, y0, x1, y1), the cross cursor on, and the wait for a press at (x, y). False
// when none came. The caller switches the cursor off and gives the restriction back.
bool Begin_View_Drag(ViewProps* view, int rect[4], int* x, int* y);
// Centres the view on the position of the last mouse event, keeping the zoom.
void Centre_View_At_Mouse(ViewProps* view);

void Recompute_Cut(ViewProps* view, FEViewLineCut* cut);
// Callbacks over the members of a group (view as the data): a cut is recomputed; any other
// object with members has each of them passed on to the first.
bool Recompute_Cut_If_Cut(Geometric* object, void* view);
bool Recompute_Cuts_Deep(ViewProps* view, Geometric* object);
