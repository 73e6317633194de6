#include "talmurix/shell/tlx_shellscene.h"

#include <algorithm>
#include <cmath>

#include "talmurix/present/tlx_areapaint.h"
#include "talmurix/viewmodel/tlx_element.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/objects/tlx_hash.h"
#include "talmurix/present/tlx_labels.h"
#include "talmurix/present/tlx_linediagram.h"
#include "talmurix/present/tlx_memberpaint.h"
#include "talmurix/present/tlx_pick.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/present/tlx_printpaint.h"
#include "talmurix/app/tlx_printselect.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/objects/tlx_quad.h"
#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/present/tlx_supportsym.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_valuepoints.h"
#include "talmurix/viewmodel/tlx_vertex.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/shell/tlx_viewersetup.h"
#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"

namespace {

// The edge of a line-like object in blue, one pixel wide.
void Marked_Edge(ScenePrimitive* p, void* userData) {
    const ViewProps* view = Paint_Target.view;
    if (!view || !view->systemProps || !view->systemProps->systemColours || !view->picture) return;
    Draw_Edge_Line(p, userData, view->systemProps->systemColours->colour[19], 1);
}

// The style's size is also the painter's depth bias, by which its pick entry tells the kinds
// apart.
constexpr ShellDrawStyle Point_Style(float size, void (*paint)(ScenePrimitive*, void*),
                                    void (*meta)(void*, ScenePrimitive*, void*), bool pick) {
    ShellDrawStyle s{};
    s.primitive.paint = paint;
    s.primitive.write = meta;
    s.primitive.biasValue = size;
    if (pick) s.primitive.pick = Pick_If_Shown;
    s.size = size;
    return s;
}

// The node text of a point style: the number of its object at the point while the numbers
// are placed at the centres; nodes are drawn quickly while the picture is dragged.
constexpr ShellDrawStyle Node_Text(ShellDrawStyle s, bool quick) {
    s.primitive.paintNumbers = Screen_Centre_Number;
    s.primitive.writeNumbers = Write_Centre_Number;
    if (quick) s.primitive.paintQuick = Quick_Paint_Node;
    return s;
}

const SystemProps* Shown_System() {
    const ViewProps* view = Paint_Target.view;
    if (!view || !view->systemProps || !view->systemProps->systemColours || !view->picture)
        return nullptr;
    return view->systemProps;
}
int Colour_Entry(const SystemProps* sys, int entry) { return sys->systemColours->colour[entry]; }

// Element vertices: their numbers (word A 0x800); in print only in the system views.
void Vertex_Symbol(ScenePrimitive* p, void* u) {
    const SystemProps* sys = Shown_System();
    if (!sys || !(sys->displayFlags & Sys_Show_Node_Numbers)) return;
    Draw_Node_Label(p, u, Colour_Entry(sys, 11), Colour_Entry(sys, 12), 2, 0x10002);
}
void Vertex_Symbol_Meta(void* out, ScenePrimitive* p, void* u) {
    const SystemProps* sys = Shown_System();
    if (!sys || !Is_System_View(Paint_Target.displayMode) ||
        !(sys->displayFlags & Sys_Show_Node_Numbers))
        return;
    Write_Node_Symbol_Label(static_cast<std::FILE*>(out), p, u, 100, 0, 9, 0x10002);
}
// Nodes in the system views: the symbol (word A 0x10000000) and the number (0x8000000).
unsigned Node_Label_Flags(uint32_t a) {
    return 0x10000u | ((a & Sys_Show_Point_Symbols) ? unsigned(Label_Node_Symbol) : 0u) |
           ((a & Sys_Show_Point_Numbers) ? unsigned(Label_Node_Number) : 0u);
}
const SystemProps* Node_Shown() {
    const SystemProps* sys = Shown_System();
    if (!sys || !Is_System_View(Paint_Target.displayMode) ||
        !(sys->displayFlags & (Sys_Show_Point_Symbols | Sys_Show_Point_Numbers)))
        return nullptr;
    return sys;
}
void Node_Symbol(ScenePrimitive* p, void* u) {
    if (const SystemProps* sys = Node_Shown())
        Draw_Node_Label(p, u, Colour_Entry(sys, 7), Colour_Entry(sys, 8), 2,
                        Node_Label_Flags(sys->displayFlags));
}
void Node_Symbol_Meta(void* out, ScenePrimitive* p, void* u) {
    if (const SystemProps* sys = Node_Shown())
        Write_Node_Symbol_Label(static_cast<std::FILE*>(out), p, u, 100, 0, 9,
                                Node_Label_Flags(sys->displayFlags));
}

int Rgb_Index(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }

// The pin: a triangle standing on its base line, the base centred at (x, y).
void Draw_Pin_Image(int x, int y) {
    pxTri(x, y - 9, x - 5, y, x + 5, y);
    pxLine(x - 7, y + 1, x + 7, y + 1);
}
// The support: the pin over a hatched ground line.
void Draw_Support_Image(int x, int y) {
    Draw_Pin_Image(x, y);
    for (int i = -7; i <= 5; i += 3) pxLine(x + i, y + 4, x + i + 2, y + 2);
}

const int Cell_Offsets[6] = {-10, -7, -4, 0, 3, 6};
// The plain edge line of a beam, line or joint in the member views (8 and 10) when its kind is
// shown (word A or B of the SystemProps).
void Plain_Edge_Line(ScenePrimitive* p, void* userData, bool wordB, uint32_t bit) {
    const ViewProps* view = Paint_Target.view;
    if (!view || !view->systemProps || !view->systemProps->systemColours || !view->picture) return;
    const int32_t mode = Paint_Target.displayMode;
    const uint32_t word = wordB ? view->systemProps->displayFlags2 : view->systemProps->displayFlags;
    if ((mode != 8 && mode != 10) || !(word & bit)) return;
    Draw_Edge_Line(p, userData, view->systemProps->systemColours->colour[6], 1);
}
// The line diagram of a beam, line or joint in the modes of the view's pass, on the screen or
// into a print list, before the object's own picture; its ordinates stand in the direction of
// the local axis that the line diagram properties name.
void Member_Diagram(ScenePrimitive* p, std::FILE* out, bool beam) {
    ViewProps* view = Paint_Target.view;
    const FrameProps* frame = View_Current.frame;
    if (!view || !frame || !p->child || !Has_Diagram_Value(p)) return;
    int modes[4];
    const int n = Line_Diagram_Pass_Modes(view->currentPass, frame, modes);
    if (n == 0) return;
    Vec3 d{0, 0, 0};
    int32_t axis = int32_t(frame->valueFactor & 0xFFFF);
    // In a planar projection the diagrams stand on the horizontal normal of the segment:
    // members through the model's orientation map, lines and joints always.
    const bool planar =
        view->systemProps && (view->systemProps->projectionFlags & Sys_Projection_Planar);
    if (beam) {
        if (Orientation_Map_Hook) axis = Orientation_Map_Hook(planar ? 1 : 0, axis);
    } else if (planar) {
        axis = (axis & 0x1000) | 3;
    }
    const int inView = beam ? Beam_Axis_Direction(p, p->owner, axis, d)
                            : Line_Axis_Direction(p, p->owner, axis, d);
    if (!inView) d = View_Rotate_Vector(view, d);
    const LineDiagramEntry entry{p->owner, p->child};
    auto run = [&](int mode) {
        return out ? Write_Line_Diagram(out, view, frame, entry, d, mode)
                   : Draw_Line_Diagram(view, frame, entry, d, mode);
    };
    if (!run(Diagram_Build)) return;
    for (int i = 0; i < n; ++i) run(modes[i]);
}

// The support value whose symbol the edges of a support line or joint line show while the system
// display shows them (bit 0x200000 of the first flag word for support lines, of the second for
// joint lines): 0 when there is none to show.
float Line_Symbol_Value(const Geometric* object) {
    const ViewProps* view = Paint_Target.view;
    if (!view || !view->systemProps || !view->picture) return 0;
    const ShellLineFields* fields = nullptr;
    const auto* joint = dynamic_cast<const FEShellJoint*>(object);
    if (const auto* l = dynamic_cast<const FEShellLine*>(object)) fields = l;
    else if (joint) fields = joint;
    // Support lines switch their symbols in the first word, joint lines in the second.
    const uint32_t word =
        joint ? view->systemProps->displayFlags2 : view->systemProps->displayFlags;
    if (!fields || !(word & Sys_Show_Support_Line_Symbols)) return 0;
    return Support_Line_Value(*fields);
}

// The support symbol of value v on one edge of a support line or joint line, in the passes that
// draw the lines: at the midpoint of the edge (on the screen the integer mean of its end pixels,
// with size factor 0.7, black with a white halo; in print "P-Fest" or "P-Feder" of the same size
// factor at the mean of its end positions).
void Edge_Spring_Symbol(const ScenePrimitive* e, float v, std::FILE* out) {
    if (!e || v == 0) return;
    const SceneVertex* a = e->vertices[0];
    const SceneVertex* b = e->vertices[2];
    if (!a || !b || !e->owner ||
        !(e->owner->isKindOf(&FEShellLineEdge::descriptor) ||
          e->owner->isKindOf(&FEShellJointEdge::descriptor)))
        return;
    if (out) {
        Write_Support_Symbol(out, 0.5 * (double(a->viewPosition.x) + b->viewPosition.x),
                             0.5 * (double(a->viewPosition.y) + b->viewPosition.y), 0, v, 0.7,
                             0);
    } else {
        Draw_Point_Springs((a->pixel[0] + b->pixel[0]) / 2, (a->pixel[1] + b->pixel[1]) / 2, 0.7f,
                           0, 0, 0, v, BLACK_CI, WHITE_CI);
    }
}

// The support symbols of all edges of a line's segment, in the member views (8 and 10).
void Edge_Support_Symbols(ScenePrimitive* p, std::FILE* out) {
    const int32_t mode = Paint_Target.displayMode;
    if (!p || (mode != 8 && mode != 10) || !p->child || !p->child->primitives) return;
    const float v = Line_Symbol_Value(p->owner);
    if (v == 0) return;
    for (int i = 0, n = p->child->primitives->size(); i < n; ++i)
        Edge_Spring_Symbol(Scene_Primitive_At(p->child, i), v, out);
}

void Beam_Line(ScenePrimitive* p, void* u) {
    Member_Diagram(p, nullptr, true);
    Plain_Edge_Line(p, u, false, 0x40000);
}
void Line_Line(ScenePrimitive* p, void* u) {
    Member_Diagram(p, nullptr, false);
    Plain_Edge_Line(p, u, false, 0x800000);
    Edge_Support_Symbols(p, nullptr);
}
void Joint_Line(ScenePrimitive* p, void* u) {
    Member_Diagram(p, nullptr, false);
    Plain_Edge_Line(p, u, true, 0x800000);
    Edge_Support_Symbols(p, nullptr);
}
// The plain edge line in print: pen 100, width 1, under the same gates as on the screen.
void Plain_Edge_Line_Meta(std::FILE* out, ScenePrimitive* p, void* userData, bool wordB,
                          uint32_t bit) {
    const SystemProps* sys = Shown_System();
    const int32_t mode = Paint_Target.displayMode;
    if (!sys || (mode != 8 && mode != 10)) return;
    if (!((wordB ? sys->displayFlags2 : sys->displayFlags) & bit)) return;
    Write_Edge_Line(out, p, userData, 100, 1, -1);
}
void Beam_Line_Meta(void* out, ScenePrimitive* p, void* u) {
    Member_Diagram(p, static_cast<std::FILE*>(out), true);
    Plain_Edge_Line_Meta(static_cast<std::FILE*>(out), p, u, false, 0x40000);
}
void Line_Line_Meta(void* out, ScenePrimitive* p, void* u) {
    Member_Diagram(p, static_cast<std::FILE*>(out), false);
    Plain_Edge_Line_Meta(static_cast<std::FILE*>(out), p, u, false, 0x800000);
    if (out) Edge_Support_Symbols(p, static_cast<std::FILE*>(out));
}
void Joint_Line_Meta(void* out, ScenePrimitive* p, void* u) {
    Member_Diagram(p, static_cast<std::FILE*>(out), false);
    Plain_Edge_Line_Meta(static_cast<std::FILE*>(out), p, u, true, 0x800000);
    if (out) Edge_Support_Symbols(p, static_cast<std::FILE*>(out));
}

// The outline of a line-like object in print: pen 100 and the width of its kind, the halo
// colour 255; a colour print frames it in a colour setting (records 52 and 53) in colour 11.
void Edge_Outline_Meta(std::FILE* out, ScenePrimitive* p, void* userData, int width) {
    const ViewProps* view = Paint_Target.view;
    if (!out || !view) return;
    const bool colour = view->printLayout && (view->printLayout->flags & Layout_Colour);
    if (colour) std::fputs("52\n", out);
    Write_Edge_Line(out, p, userData, 100, width, colour ? 11 : 255);
    if (colour) std::fputs("53\n", out);
}
void Edge_Outline_Meta_Member(void* out, ScenePrimitive* p, void* u) {
    Edge_Outline_Meta(static_cast<std::FILE*>(out), p, u, 2);
}
void Edge_Outline_Meta_Line(void* out, ScenePrimitive* p, void* u) {
    Edge_Outline_Meta(static_cast<std::FILE*>(out), p, u, 6);
}

// The member kinds of the edge and axes styles: the word and bit that show the kind, the
// first-use pens of its plain edge line (screen: dark grey, print: pen 100) and the flag that
// tells the edge styles they are painted inside the kind's axes style (1 its normal paint, 2 a
// widened or highlighted one under it).
struct EdgePen {
    int colour = -1, width = -1;
};
struct MemberKind {
    bool wordB;
    uint32_t shownBit;
    bool beam;
    int screenWidth, printWidth;
    EdgePen screen, print;
    int inside;
};
enum { Outside_Axes = 0, Inside_Normal = 1, Inside_Decorated = 2 };
MemberKind Beam_Kind{false, 0x40000, true, 2, 7, {}, {}, Outside_Axes};
MemberKind Line_Kind{false, 0x800000, false, 1, 6, {}, {}, Outside_Axes};
MemberKind Joint_Kind{true, 0x800000, false, 1, 6, {}, {}, Outside_Axes};

bool Kind_Shown(const SystemProps* sys, const MemberKind& k) {
    return sys && ((k.wordB ? sys->displayFlags2 : sys->displayFlags) & k.shownBit);
}
EdgePen& Kind_Pen(MemberKind& k, bool print) {
    EdgePen& pen = print ? k.print : k.screen;
    if (pen.colour < 0) pen = print ? EdgePen{100, k.printWidth} : EdgePen{DGREY_CI, k.screenWidth};
    return pen;
}
// The beam, line or joint line an edge primitive belongs to (its edge's owner).
Geometric* Member_Of(const ScenePrimitive* p) {
    Geometric* o = p ? p->owner : nullptr;
    if (o && o->isKindOf(&FEViewLineEdge::descriptor)) o = o->owner();
    return o;
}
// The kind's plain edge line with its pen, or a line of the given colour and width.
void Member_Line(ScenePrimitive* p, void* u, const EdgePen& pen, std::FILE* out) {
    if (out) Write_Line_Element(out, p, u, pen.colour, pen.width, -1, 0, 0, 0);
    else Draw_Line_Element(p, u, pen.colour, pen.width, -1, 0, 0, 0);
}

// The edges of support lines and joint lines: the plain edge line in the member view (8) and
// for a selected line in the whole view (10); otherwise a wide line (colour entry 6, width 3;
// print: pen 100, width 6) in the line-marks view (4 for lines, 2 for joints) and in the
// whole view; then, in the member views, the edge's support symbol.
void Line_Edge_Of(MemberKind& k, int marksMode, ScenePrimitive* p, void* u, std::FILE* out) {
    const SystemProps* sys = Shown_System();
    if (!p || k.inside == Outside_Axes || !Kind_Shown(sys, k)) return;
    const int32_t mode = Paint_Target.displayMode;
    Geometric* object = Member_Of(p);
    if (mode == 8 || (mode == 10 && Is_Print_Object_Selected(object)))
        Member_Line(p, u, Kind_Pen(k, out != nullptr), out);
    else if (mode == marksMode || mode == 10)
        Member_Line(p, u, out ? EdgePen{100, 6} : EdgePen{Colour_Entry(sys, 6), 3}, out);
    else
        return;
    // The symbols once per picture, with the line's own paint.
    if (k.inside == Inside_Normal && (mode == 8 || mode == 10))
        Edge_Spring_Symbol(p, Line_Symbol_Value(object), out);
}
void Line_Edge(ScenePrimitive* p, void* u) { Line_Edge_Of(Line_Kind, 4, p, u, nullptr); }
void Line_Edge_Meta(void* out, ScenePrimitive* p, void* u) {
    if (out) Line_Edge_Of(Line_Kind, 4, p, u, static_cast<std::FILE*>(out));
}
void Joint_Edge(ScenePrimitive* p, void* u) { Line_Edge_Of(Joint_Kind, 2, p, u, nullptr); }
void Joint_Edge_Meta(void* out, ScenePrimitive* p, void* u) {
    if (out) Line_Edge_Of(Joint_Kind, 2, p, u, static_cast<std::FILE*>(out));
}

// The nested picture being painted and the index of its edge in hand: the section band of a
// member edge finds its neighbours there.
const PaintScene* Nested_Scene = nullptr;
int Nested_Index = -1;

// The rotor (cosine and sine of the half angle) that turns the chord a -> b of an edge onto the
// tangent of the member's polyline at one end: the direction from the far end of the
// neighbouring edge through this end to the other end of the edge, in view x and y. Without a
// neighbour the tangent is the chord: the identity rotor.
void End_Rotor(const Vec3& a, const Vec3& b, const SceneVertex* beyond, bool atStart,
               float rotor[2]) {
    rotor[0] = 1, rotor[1] = 0;
    if (!beyond) return;
    const double cx = double(b.x) - a.x, cy = double(b.y) - a.y;
    const Vec3& f = beyond->viewPosition;
    const double tx = atStart ? double(b.x) - f.x : double(f.x) - a.x;
    const double ty = atStart ? double(b.y) - f.y : double(f.y) - a.y;
    if ((cx == 0 && cy == 0) || (tx == 0 && ty == 0)) return;
    // The angle from the chord to the tangent, within a quarter turn either way.
    const double theta =
        std::clamp(std::atan2(cx * ty - cy * tx, cx * tx + cy * ty), -M_PI / 2.2, M_PI / 2.2);
    rotor[0] = float(std::cos(theta / 2)), rotor[1] = float(std::sin(theta / 2));
}

// The far ends of the neighbouring edges of the edge in hand in its nested picture (the edges
// of a member follow one another along it), none where the member ends.
void Neighbour_Ends(const ScenePrimitive* p, const SceneVertex** before, const SceneVertex** after) {
    *before = *after = nullptr;
    const PaintScene* scene = Nested_Scene;
    if (!scene || !scene->primitives || Nested_Index < 0) return;
    const int n = scene->primitives->size();
    if (Nested_Index > 0) {
        const ScenePrimitive* q = Scene_Primitive_At(const_cast<PaintScene*>(scene), Nested_Index - 1);
        if (q && q->vertices[1] == p->vertices[0]) *before = q->vertices[0];
    }
    if (Nested_Index + 1 < n) {
        const ScenePrimitive* q = Scene_Primitive_At(const_cast<PaintScene*>(scene), Nested_Index + 1);
        if (q && q->vertices[0] == p->vertices[1]) *after = q->vertices[1];
    }
}

bool Deformation_Shown(const ViewProps* view) {
    return view && (view->viewFlags & 0x80) && (view->viewFlags & 0x5) && View_Current.deformation;
}

// A member edge as a band of its section: per end the extent of the section mode (low four bits
// of the section word: 0 both, 1 the first, 2 the second, 3 none). In a planar projection mode
// 0 takes the length of both extents, mode 2 the second and the others the first; otherwise
// mode 1 the first, mode 2 the second and the others both, the band standing on the first.
// The area display "durchsichtig" (bits 4 to 7 equal to 2) draws the band as its outline.
// The beam vertices carry no hinge, so the band closes neither end with a hinge mark. Outside
// the whole view and without a shown deformation the band is drawn plain and straight: without
// its ends and without the black body edges. In the whole view and on a shown deformation it
// follows the member's (deformed) polyline: on the screen each end turned onto the tangent
// through the neighbouring edge, so that the pieces join smoothly; in print as straight pieces.
void Section_Band(ScenePrimitive* p, void* u, std::FILE* out) {
    ViewProps* view = Paint_Target.view;
    SystemProps* sys = view ? view->systemProps : nullptr;
    if (!sys || !p->vertices[0] || !p->vertices[1]) return;
    const auto* a = dynamic_cast<const FEShellBeamVertex*>(p->vertices[0]->owner);
    const auto* b = dynamic_cast<const FEShellBeamVertex*>(p->vertices[1]->owner);
    if (!a || !b) return;
    const uint32_t section = sys->displayKinds & 0xF;
    const bool planar = sys->projectionFlags & Sys_Projection_Planar;
    auto extents = [&](const FEShellBeamVertex* v, float& w, float& h) {
        const float e1 = v->sectionDimension1, e2 = v->sectionDimension2;
        h = 0;
        if (planar) {
            w = section == 0 ? std::hypot(e1, e2) : section == 2 ? e2 : e1;
        } else if (section == 1 || section == 2) {
            w = section == 1 ? e1 : e2;
        } else {
            w = e1, h = e2;
        }
    };
    float w1, h1, w2, h2;
    extents(a, w1, h1);
    extents(b, w2, h2);
    uint32_t flags = ((sys->displayKinds >> 4) & 0xF) == 2 ? uint32_t(Beam_Wireframe) : 0u;
    const uint32_t savedFlags = sys->displayFlags;
    if (Paint_Target.displayMode != 10 && !Deformation_Shown(view)) {
        flags &= ~uint32_t(7);
        sys->displayFlags &= ~uint32_t(Sys_Show_Position_Edges);
        if (out) Write_Straight_Beam_Band(out, p, u, flags, w1, h1, w2, h2);
        else Draw_Straight_Beam_Band(p, u, flags, w1, h1, w2, h2);
        sys->displayFlags = savedFlags;
        return;
    }
    // The print writes each piece as one straight segment between its (deformed) ends.
    if (out) {
        Write_Straight_Beam_Band(out, p, u, flags, w1, h1, w2, h2);
        return;
    }
    const SceneVertex *before, *after;
    Neighbour_Ends(p, &before, &after);
    const Vec3 &s0 = p->vertices[0]->viewPosition, &s1 = p->vertices[1]->viewPosition;
    float r1[2], r2[2];
    End_Rotor(s0, s1, before, true, r1);
    End_Rotor(s0, s1, after, false, r2);
    Draw_Beam_Band(p, u, flags, r1, w1, h1, r2, w2, h2);
}

// The edges of members: the section band in the section view (3) and, unless the member is
// selected or the sections are lines (mode 3), in the whole view (10); else the plain edge
// line in the member view (8) and the whole view.
void Beam_Edge_Of(ScenePrimitive* p, void* u, std::FILE* out) {
    const SystemProps* sys = Shown_System();
    if (!p || Beam_Kind.inside == Outside_Axes || !Kind_Shown(sys, Beam_Kind)) return;
    const int32_t mode = Paint_Target.displayMode;
    const bool lines = (sys->displayKinds & 0xF) == 3;
    if (mode == 3 || (mode == 10 && !lines && !Is_Print_Object_Selected(Member_Of(p))))
        Section_Band(p, u, out);
    else if (mode == 8 || mode == 10)
        Member_Line(p, u, Kind_Pen(Beam_Kind, out != nullptr), out);
}
void Beam_Edge(ScenePrimitive* p, void* u) { Beam_Edge_Of(p, u, nullptr); }
void Beam_Edge_Meta(void* out, ScenePrimitive* p, void* u) {
    if (out) Beam_Edge_Of(p, u, static_cast<std::FILE*>(out));
}

// The nested picture of a member's segment (its edges), painted or printed with the kind's
// inside flag set for the duration.
void Paint_Nested(ScenePrimitive* p, MemberKind& k, int inside, std::FILE* out) {
    if (!p->child || !p->child->primitives) return;
    const int saved = k.inside;
    const PaintScene* savedScene = Nested_Scene;
    const int savedIndex = Nested_Index;
    k.inside = inside;
    Nested_Scene = p->child;
    for (int i = 0, n = p->child->primitives->size(); i < n; ++i) {
        ScenePrimitive* e = Scene_Primitive_At(p->child, i);
        const PrimitiveClass* c = e ? e->primClass : nullptr;
        if (!c) continue;
        Nested_Index = i;
        if (out) {
            if (c->write) c->write(out, e, c->userData);
        } else if (c->paint) {
            c->paint(e, c->userData);
        }
    }
    k.inside = saved;
    Nested_Scene = savedScene;
    Nested_Index = savedIndex;
}
// The nested picture once under the normal one, with the kind's plain edge line widened (print:
// twice as wide in pen 0) and in the colour given.
void Paint_Nested_Widened(ScenePrimitive* p, MemberKind& k, int widen, int colour,
                          std::FILE* out) {
    EdgePen& pen = Kind_Pen(k, out != nullptr);
    const EdgePen saved = pen;
    pen = out ? EdgePen{0, saved.width * 2} : EdgePen{colour, saved.width + widen};
    Paint_Nested(p, k, Inside_Decorated, out);
    pen = saved;
}

// The local axes of a member, line or joint line over its segment: in the whole view (10) with
// the kind shown, an object left out of the print entry in hand is painted over a wide line of
// colour entry 6 (members only when their sections are lines, over colour entry 5) and gets no
// diagram; a selected object gets its line diagram in every mode of the pass, over a highlight
// while a print entry picks it out. In the frame views (5 to 7) a selected object gets the
// diagram of the pass. The nested picture follows in every case.
void Member_Axes(MemberKind& k, ScenePrimitive* p, std::FILE* out) {
    if (!p) return;
    const SystemProps* sys = Shown_System();
    const int32_t mode = Paint_Target.displayMode;
    const bool selected = Is_Print_Object_Selected(p->owner);
    if (sys && mode == 10 && Kind_Shown(sys, k)) {
        if (!selected) {
            if (!k.beam)
                Paint_Nested_Widened(p, k, 4, Colour_Entry(sys, 6), out);
            else if ((sys->displayKinds & 0xF) == 3)
                Paint_Nested_Widened(p, k, 4, Colour_Entry(sys, 5), out);
            Paint_Nested(p, k, Inside_Normal, out);
            return;
        }
        if (Print_Selection_Current()) Paint_Nested_Widened(p, k, 2, YELLOW_CI, out);
    } else if (!selected || mode < 5 || mode > 7) {
        Paint_Nested(p, k, Inside_Normal, out);
        return;
    }
    Member_Diagram(p, out, k.beam);
    Paint_Nested(p, k, Inside_Normal, out);
}
void Beam_Axes(ScenePrimitive* p, void*) { Member_Axes(Beam_Kind, p, nullptr); }
void Line_Axes(ScenePrimitive* p, void*) { Member_Axes(Line_Kind, p, nullptr); }
void Joint_Axes(ScenePrimitive* p, void*) { Member_Axes(Joint_Kind, p, nullptr); }
void Beam_Axes_Meta(void* out, ScenePrimitive* p, void*) {
    if (out) Member_Axes(Beam_Kind, p, static_cast<std::FILE*>(out));
}
void Line_Axes_Meta(void* out, ScenePrimitive* p, void*) {
    if (out) Member_Axes(Line_Kind, p, static_cast<std::FILE*>(out));
}
void Joint_Axes_Meta(void* out, ScenePrimitive* p, void*) {
    if (out) Member_Axes(Joint_Kind, p, static_cast<std::FILE*>(out));
}

// Group labels: per kind the word and the bits of its number (N), name (M) and the third bit
// (T, the owner's number), the class of the label's owner, the colour entries and the kinds.
struct LabelKind {
    bool wordB;
    uint32_t n, m, t;
    bool systemViewsOnly;
    const ClassDesc* ownerClass;
    int colour1, colour2;
    int screenKind, printKind;
};
const LabelKind Position_Labels = {false, Sys_Show_Area_Numbers, Sys_Show_Area_Names, 0x4000,
                                   false, &FEShellPositionGroup::descriptor, 13, 14, 0, 7};
const LabelKind Member_Labels = {false, Sys_Show_Beam_Numbers, Sys_Show_Beam_Names,
                                 Sys_Show_Beam_Chain_Numbers, true, &FEShellBeamGroup::descriptor,
                                 15, 16, 2, 9};
const LabelKind Line_Labels = {false, Sys_Show_Support_Line_Numbers, Sys_Show_Support_Line_Names,
                               Sys_Show_Support_Bank_Numbers, true, &FEShellLineGroup::descriptor,
                               17, 18, 2, 9};
const LabelKind Joint_Labels = {true, 0x80000, 0x100000, 0x400000, true,
                                &FEShellJointGroup::descriptor, 17, 18, 2, 9};

// The label mode T + 2 N + 4 M (1 to 7); 0 when the kind's labels are not shown.
unsigned Label_Mode(const LabelKind& k, const SystemProps** shown) {
    const SystemProps* sys = Shown_System();
    *shown = sys;
    if (!sys || (k.systemViewsOnly && !Is_System_View(Paint_Target.displayMode))) return 0;
    const uint32_t w = k.wordB ? sys->displayFlags2 : sys->displayFlags;
    return ((w & k.t) ? 1u : 0u) | ((w & k.n) ? 2u : 0u) | ((w & k.m) ? 4u : 0u);
}
void Group_Label_Of(const LabelKind& k, ScenePrimitive* p, void* u) {
    const SystemProps* sys;
    if (const unsigned mode = Label_Mode(k, &sys))
        Draw_Object_Caption(p, u, k.ownerClass, Colour_Entry(sys, k.colour1),
                            Colour_Entry(sys, k.colour2), k.screenKind, mode, Label_On_Point);
}
void Group_Label_Meta_Of(const LabelKind& k, void* out, ScenePrimitive* p, void* u) {
    const SystemProps* sys;
    if (const unsigned mode = Label_Mode(k, &sys))
        Write_Object_Caption(static_cast<std::FILE*>(out), p, u, k.ownerClass, 100, 0, k.printKind,
                             mode, Label_On_Point);
}
void Position_Group_Label(ScenePrimitive* p, void* u) { Group_Label_Of(Position_Labels, p, u); }
void Line_Group_Label(ScenePrimitive* p, void* u) { Group_Label_Of(Line_Labels, p, u); }
void Joint_Group_Label(ScenePrimitive* p, void* u) { Group_Label_Of(Joint_Labels, p, u); }
void Position_Group_Label_Meta(void* out, ScenePrimitive* p, void* u) {
    Group_Label_Meta_Of(Position_Labels, out, p, u);
}
void Member_Group_Label_Meta(void* out, ScenePrimitive* p, void* u) {
    Group_Label_Meta_Of(Member_Labels, out, p, u);
}
void Line_Group_Label_Meta(void* out, ScenePrimitive* p, void* u) {
    Group_Label_Meta_Of(Line_Labels, out, p, u);
}
void Joint_Group_Label_Meta(void* out, ScenePrimitive* p, void* u) {
    Group_Label_Meta_Of(Joint_Labels, out, p, u);
}

// The member's picture of the object tree at the pixel, every layer in the highlight colour.
void Draw_Member_Image(const FEShellBeam* beam, int x, int y) {
    const int picture = Beam_Tree_Image(int32_t(beam->seventhCode), int32_t(beam->typeCode), nullptr);
    const TreeImageDesc* image = Tree_Image(picture);
    if (!image || !image->layers) return;
    for (int32_t i = 0; i < image->n; ++i) {
        const TreeBitmap* b = image->layers[i];
        if (!b || (image->palette && image->palette[i] < 0) ||
            (image->colours && image->colours[i] == TREEVIEW_CLEAR_RGB))
            continue;
        const TreeViewImage layer{b->width, b->height, b->bytesPerRow, b->rows, -1};
        Draw_TreeViewImage(&layer, x, y, YELLOW_CI);
    }
}

// A member's label in the system views, after its tree picture when the sections are shown.
void Beam_Group_Label(ScenePrimitive* p, void* u) {
    const SystemProps* sys;
    const unsigned mode = Label_Mode(Member_Labels, &sys);
    if (!sys || !Is_System_View(Paint_Target.displayMode) || !p || !p->vertices[0]) return;
    if (sys->displayKinds & Sys_Show_Cross_Sections)
        if (const auto* beam = dynamic_cast<const FEShellBeam*>(p->owner))
            Draw_Member_Image(beam, p->vertices[0]->pixel[0], p->vertices[0]->pixel[1]);
    if (mode)
        Draw_Object_Caption(p, u, Member_Labels.ownerClass, Colour_Entry(sys, 15),
                            Colour_Entry(sys, 16), 2, mode, Label_On_Point);
}

// Areas are painted and printed in the area views (1 and 10).
bool Area_View() { return Paint_Target.displayMode == 1 || Paint_Target.displayMode == 10; }
void Area_Triangle(ScenePrimitive* p, void* userData) {
    if (Area_View()) Draw_Area_Triangle(p, userData);
}
void Area_Triangle_Meta(void* out, ScenePrimitive* p, void*) {
    if (Area_View()) Write_Area_Triangle(static_cast<std::FILE*>(out), p);
}
void Undeformed_Edges_Meta(void* out, ScenePrimitive* p, void*) {
    Write_Undeformed_Edges(static_cast<std::FILE*>(out), p);
}

// An edge of a line-like object inside its segment's nested picture: drawn only by the
// segment's axes style, picked through the painter's pick entry while its kind is shown.
constexpr ShellDrawStyle Edge_Style(float size, void (*paint)(ScenePrimitive*, void*),
                                    void (*meta)(void*, ScenePrimitive*, void*)) {
    ShellDrawStyle s{};
    s.primitive.paint = paint;
    s.primitive.write = meta;
    s.primitive.pick = Pick_If_Shown;
    s.primitive.paintQuick = Quick_Paint_Line;
    s.primitive.biasValue = size;
    s.size = size;
    return s;
}
// A line-like object's segment (its plain line or its local axes, the marked edge, their print
// forms; picked through the edges it holds).
constexpr ShellDrawStyle Line_Style(float size, void (*paint)(ScenePrimitive*, void*),
                                    void (*meta)(void*, ScenePrimitive*, void*),
                                    void (*outline)(void*, ScenePrimitive*, void*)) {
    ShellDrawStyle s = Edge_Style(size, paint, meta);
    s.primitive.paintUndeformed = Marked_Edge;
    s.primitive.pick = Pick_Child_Scene;
    s.primitive.writeUndeformed = outline;
    return s;
}
ShellDrawStyle Area_Style() {
    ShellDrawStyle s{};
    s.primitive.paint = Area_Triangle;
    s.primitive.paintUndeformed = Draw_Undeformed_Edges;
    s.primitive.write = Area_Triangle_Meta;
    s.primitive.writeUndeformed = Undeformed_Edges_Meta;
    s.primitive.paintVectors = Screen_Vector_Points;
    s.primitive.paintNumbers = Screen_Number_Points;
    s.primitive.writeVectors = Write_Vector_Points;
    s.primitive.writeNumbers = Write_Number_Points;
    s.primitive.paintQuick = Quick_Paint_Triangle;
    s.primitive.pick = Pick_If_Shown;
    s.primitive.biasValue = 1;
    s.size = 1;
    return s;
}

Element Key(const void* p) { return reinterpret_cast<Element>(p); }
SceneVertex* Mapped(PtrMap* map, const void* point) {
    return map && point ? reinterpret_cast<SceneVertex*>(map->lookup(Key(point))) : nullptr;
}

SceneVertex* Add_Point_Vertex(PaintScene* scene, const Point* point, Geometric* owner) {
    if (const auto* v = dynamic_cast<const FEViewAreaVertex3D*>(point))
        return Scene_Add_Vertex(scene, owner, point->position(), Vec2{v->planeU, v->planeV}, 0);
    return Scene_Add_Vertex(scene, owner, point->position(), point->position2D(), 0);
}

// The scene vertex of a point through the map; added (and entered) on first use.
SceneVertex* Shared_Vertex(SceneBuildContext* c, const Point* point) {
    if (!point) return nullptr;
    if (SceneVertex* v = Mapped(c->vertexMap, point)) return v;
    SceneVertex* v = Add_Point_Vertex(c->scene, point, const_cast<Point*>(point));
    if (v && c->vertexMap) c->vertexMap->put(Key(point), Key(v));
    return v;
}

void Add_Quadrilateral(FEShellQuadrilateral* q, SceneBuildContext* c) {
    SceneVertex* v[4];
    bool allVertices = true;
    for (int i = 0; i < 4; ++i) {
        const Point* corner = q->corners[i];
        v[i] = Mapped(c->vertexMap, corner);
        if (!v[i]) return;
        allVertices = allVertices && dynamic_cast<const FEShellVertex*>(corner);
    }
    const uint32_t w = q->edgeFlags;
    if (allVertices) {
        Vec2 centre2;
        Quad_Point_At(centre2, q->planeCorner(0), q->planeCorner(1), q->planeCorner(2),
                      q->planeCorner(3), Vec2{0.5f, 0.5f});
        // The centre's values are those of the quadrilateral's own centre point on it.
        Geometric* centreOwner = q->centrePoint ? static_cast<Geometric*>(q->centrePoint) : q;
        SceneVertex* centre =
            Scene_Add_Vertex(c->scene, centreOwner, q->pointAt(0.5f, 0.5f), centre2, 0);
        if (!centre) return;
        for (int i = 0; i < 4; ++i)
            Scene_Add_Triangle(c->scene, c->owner, v[i], v[(i + 1) % 4], centre,
                               &Shell_Quad_Style.primitive, Quad_Centre_Triangle_Flags(w, i),
                               nullptr, c->plane);
        return;
    }
    Scene_Add_Triangle(c->scene, c->owner, v[0], v[1], v[2], &Shell_Quad_Style.primitive,
                       Quad_Split_Triangle_Flags(w, 0), nullptr, c->plane);
    Scene_Add_Triangle(c->scene, c->owner, v[2], v[3], v[0], &Shell_Quad_Style.primitive,
                       Quad_Split_Triangle_Flags(w, 1), nullptr, c->plane);
}

// The symbol of the object's reference point (its label point), when it has one, in the
// plane given.
void Add_Reference_Symbol(SceneBuildContext* c, FEViewPosition* object,
                          const ShellDrawStyle* style, ScenePlane* plane) {
    const auto* point = dynamic_cast<const Point*>(object->attached());
    if (!point) return;
    SceneVertex* v = Add_Point_Vertex(c->scene, point, object);
    if (v) Scene_Add_Triangle(c->scene, object, v, v, v, &style->primitive, 0, nullptr, plane);
}

// A beam, support line or joint line: its edges in a picture of their own, nested in one
// segment between the object's end vertices, then the symbol of its reference point.
void Add_Line_Object(FEViewPosition* object, const ShellMemberFields& fields,
                     const ShellDrawStyle* lineStyle, const ShellDrawStyle* edgeStyle,
                     const ShellDrawStyle* labelStyle, SceneBuildContext* c) {
    if (!fields.firstVertex || !fields.lastVertex) return;
    auto* child = new PaintScene;
    Scene_Init(child, nullptr, Scene_Plain_Children, c->scene->planes->tolerance);
    PtrMap points;
    SceneBuildContext line = *c;
    line.scene = child;
    line.vertexMap = &points;
    line.plane = nullptr;
    // Each edge owns its segment: the line diagrams read their positions along the line.
    for (int32_t i = 0; i < object->size(); ++i) {
        Geometric* m = object->memberAt(i);
        line.owner = m && m->isKindOf(&FEViewLineEdge::descriptor) ? m : object;
        Add_Member_Ends(m, &line, edgeStyle);
    }
    SceneVertex* a = Add_Point_Vertex(c->scene, fields.firstVertex, object);
    SceneVertex* b = Add_Point_Vertex(c->scene, fields.lastVertex, object);
    if (!a || !b ||
        !Scene_Add_Triangle(c->scene, object, a, b, b, &lineStyle->primitive, Prim_Owns_Child,
                            child, nullptr)) {
        Scene_Destroy(child);
        delete child;
        return;
    }
    Add_Reference_Symbol(c, object, labelStyle, nullptr);
}

// The direction of the local axes by mode (bit 0x1000 reverses); angle0 the rotation of mode
// 0 about the local x axis, angle5 that of modes 5 and 6 (degrees).
int Axis_Direction(const ScenePrimitive* p, const ShellMemberFields* fields, int32_t mode,
                   float angle0, float angle5, bool line, Vec3& out) {
    // A negative mode is mode 1 (its bits are no reverse flag).
    const bool reverse = mode >= 0 && (mode & 0x1000);
    int32_t m = mode < 0 ? 1 : mode & ~0x1000;
    if (m > 6 || (line && m >= 5)) m = 1;
    int answer = 0;
    Vec3 d{0, 0, 1};
    auto about_x = [&](float degrees) {
        const double r = degrees * M_PI / 180.0;
        Vec3_Rotate_X(d, float(std::cos(r)), float(std::sin(r)));
    };
    bool toGlobal = true;
    switch (m) {
    case 0: about_x(angle0); break;
    case 2: d = {0, 1, 0}; break;
    case 3: {
        toGlobal = false;
        answer = 1;
        Vec3 s{0, 0, 0};
        if (p && p->vertices[0] && p->vertices[2])
            s = Vec3_Sub(p->vertices[2]->position, p->vertices[0]->position);
        Vec3_Unit(d, Vec3{-s.y, s.x, 0});
        break;
    }
    case 4: toGlobal = false; break;
    case 5: d = {0, 1, 0}; about_x(angle5); break;
    case 6: about_x(angle5); break;
    default: break;
    }
    if (toGlobal && fields) Quat_Rotate_Point(fields->orientation, d);
    if (reverse) d = Vec3{-d.x, -d.y, -d.z};
    out = d;
    return answer;
}

}  // namespace

const ShellDrawStyle Shell_Vertex_Style = Point_Style(6, Vertex_Symbol, Vertex_Symbol_Meta, false);
const ShellDrawStyle Shell_Support_Node_Style =
    Node_Text(Point_Style(8, Support_Symbol, Support_Symbol_Meta, true), true);
const ShellDrawStyle Shell_Node_Style = Point_Style(7, Node_Symbol, Node_Symbol_Meta, true);

void Reset_Member_Edge_Pens() {
    for (MemberKind* k : {&Beam_Kind, &Line_Kind, &Joint_Kind}) k->screen = k->print = EdgePen{};
}

bool Is_System_View(int32_t displayMode) { return displayMode == 9 || displayMode == 10; }

float Support_Line_Value(const ShellLineFields& f) {
    for (int k : {2, 1, 0})
        if (f.springs[k] != 0) return f.springs[k];
    return 0;
}

namespace {

// The support node's label flags: 1 the symbol of word A 0x10000000, 2 the number of
// 0x8000000 or 0x1000000.
unsigned Support_Label_Flags(uint32_t a) {
    return ((a & Sys_Show_Point_Symbols) ? 1u : 0u) |
           ((a & (Sys_Show_Point_Numbers | Sys_Show_Support_Point_Numbers)) ? 2u : 0u);
}

// The support node and its restraints when the system view shows supports, else none.
const SystemProps* Support_Shown(const ScenePrimitive* p, const FEShellConstraintNode** node) {
    const SystemProps* sys = Shown_System();
    *node = nullptr;
    if (!p || !p->vertices[0] || !sys || !Is_System_View(Paint_Target.displayMode) ||
        !(sys->displayFlags & 0x1d000000))
        return nullptr;
    if (sys->displayFlags & Sys_Show_Support_Point_Symbols)
        *node = dynamic_cast<const FEShellConstraintNode*>(p->vertices[0]->owner);
    return sys;
}

bool Pinned(const float* r) {
    return r[0] < 0 && r[1] < 0 && r[2] < 0 && r[3] == 0 && r[4] == 0 && r[5] == 0;
}

void Draw_Restraint_Box(int x, int y, const float* r) {
    const int black = Rgb_Index(0, 0, 0);
    pxFgc(black);
    Draw_Support_Image(x + 2, y + 10);
    pxFgc(Rgb_Index(255, 255, 255));
    pxRect(x - 9, y + 19, x + 10, y + 23);
    pxFgc(black);
    pxLine(x - 10, y + 18, x + 11, y + 18);
    pxLine(x - 10, y + 24, x + 11, y + 24);
    pxLine(x - 10, y + 18, x - 10, y + 24);
    pxLine(x + 11, y + 18, x + 11, y + 24);
    for (int i = 0; i < 6; ++i) {
        const int cx = x + Cell_Offsets[i];
        if (r[i] > 0 || r[i] < 0) {
            pxFgc(r[i] > 0 ? Rgb_Index(255, 0, 0) : black);
            pxRect(cx, y + 20, cx + 2, y + 22);
        } else {
            // Free: the cell's frame only.
            pxFgc(Rgb_Index(128, 128, 128));
            pxLine(cx, y + 20, cx + 2, y + 20);
            pxLine(cx, y + 22, cx + 2, y + 22);
            pxDot(cx, y + 21);
            pxDot(cx + 2, y + 21);
        }
    }
    pxFgc(Rgb_Index(64, 64, 64));
    pxLine(x - 9, y + 25, x + 12, y + 25);
    pxLine(x + 12, y + 19, x + 12, y + 24);
}

}  // namespace

void Draw_Node_Support(int x, int y, const FEShellConstraintNode& node) {
    if (Pinned(node.springs)) {
        pxFgc(Rgb_Index(0, 0, 0));
        Draw_Pin_Image(x + 2, y + 10);
    } else {
        Draw_Restraint_Box(x, y, node.springs);
    }
}

void Support_Symbol(ScenePrimitive* p, void* u) {
    const FEShellConstraintNode* node;
    const SystemProps* sys = Support_Shown(p, &node);
    if (!sys) return;
    if (node) Draw_Node_Support(p->vertices[0]->pixel[0], p->vertices[0]->pixel[1], *node);
    if (const unsigned flags = Support_Label_Flags(sys->displayFlags))
        Draw_Node_Label(p, u, Colour_Entry(sys, 9), Colour_Entry(sys, 10), 2, 0x10000 | flags);
}

void Support_Symbol_Meta(void* out, ScenePrimitive* p, void* u) {
    auto* file = static_cast<std::FILE*>(out);
    const FEShellConstraintNode* node;
    const SystemProps* sys = Support_Shown(p, &node);
    if (!sys || !file) return;
    if (node) {
        const Vec3& at = p->vertices[0]->viewPosition;
        Write_Symbol_Record(file, at.x, at.y, Pinned(node->springs) ? "P-Fest" : "Lager", 60, 0);
    }
    if (const unsigned flags = Support_Label_Flags(sys->displayFlags))
        Write_Node_Symbol_Label(file, p, u, 100, 0, 9, 0x10000 | flags);
}

const ShellDrawStyle Shell_Joint_Style =
    Line_Style(2, Joint_Line, Joint_Line_Meta, Edge_Outline_Meta_Line);
const ShellDrawStyle Shell_Joint_Edge_Style = Edge_Style(2, Joint_Edge, Joint_Edge_Meta);
const ShellDrawStyle Shell_Joint_Axes_Style =
    Line_Style(2, Joint_Axes, Joint_Axes_Meta, Edge_Outline_Meta_Line);
const ShellDrawStyle Shell_Line_Style =
    Line_Style(4, Line_Line, Line_Line_Meta, Edge_Outline_Meta_Line);
const ShellDrawStyle Shell_Line_Edge_Style = Edge_Style(4, Line_Edge, Line_Edge_Meta);
const ShellDrawStyle Shell_Line_Axes_Style =
    Line_Style(4, Line_Axes, Line_Axes_Meta, Edge_Outline_Meta_Line);
const ShellDrawStyle Shell_Beam_Style =
    Line_Style(3, Beam_Line, Beam_Line_Meta, Edge_Outline_Meta_Member);
const ShellDrawStyle Shell_Beam_Edge_Style = Edge_Style(3, Beam_Edge, Beam_Edge_Meta);
const ShellDrawStyle Shell_Beam_Axes_Style =
    Line_Style(3, Beam_Axes, Beam_Axes_Meta, Edge_Outline_Meta_Member);
const ShellDrawStyle Shell_Position_Label_Style =
    Point_Style(9, Position_Group_Label, Position_Group_Label_Meta, false);
const ShellDrawStyle Shell_Joint_Label_Style =
    Node_Text(Point_Style(10, Joint_Group_Label, Joint_Group_Label_Meta, false), false);
const ShellDrawStyle Shell_Member_Label_Style =
    Point_Style(11, Beam_Group_Label, Member_Group_Label_Meta, false);
const ShellDrawStyle Shell_Line_Label_Style =
    Node_Text(Point_Style(12, Line_Group_Label, Line_Group_Label_Meta, false), false);
const ShellDrawStyle Shell_Quad_Style = Area_Style();
const ShellDrawStyle Shell_Triangle_Style = Area_Style();

uint32_t Quad_Centre_Triangle_Flags(uint32_t w, int i) {
    uint32_t f = 0;
    switch (i) {
    case 0: f = w & 0x333111; break;
    case 1: f = ((w >> 1) & 0x111111) | (((w >> 2) * 2) & 0x222000); break;
    case 2: f = ((w >> 2) & 0x111111) | (((w >> 3) * 2) & 0x222000); break;
    default: f = ((w >> 3) & 0x111111) | ((w * 2) & 0x222000); break;
    }
    return f | Prim_Counted;
}

uint32_t Quad_Split_Triangle_Flags(uint32_t w, int i) {
    if (i == 0) return (w & 0x777333) | Prim_Counted;
    return ((w << 2) & 0x444000) | ((w >> 2) & 0x111111) | ((w >> 2) & 0x222222) | Prim_Counted;
}

// The largest extent of the group's bounds, 0 without members.
static float Group_Extent(GeoGroup* group) {
    if (!group) return 0;
    const Box3 b = group->bounds();
    return b.empty ? 0 : std::max({b.xmax - b.xmin, b.ymax - b.ymin, b.zmax - b.zmin});
}

static void Fill_Group_Scene(PaintScene* scene, GeoGroup* group, int32_t word, float s) {
    PtrMap map;
    SceneBuildContext c;
    c.scene = scene;
    c.word = word;
    c.vertexMap = &map;
    c.symbolSize = 0.01f * s;
    c.tolerance = 0.001f * s;
    if (group) group->forEachMember(Add_Object_To_Scene, &c);
}

PaintScene* Build_Group_Scene(GeoGroup* group, int32_t word) {
    const float s = Group_Extent(group);
    auto* scene = new PaintScene;
    Scene_Init(scene, nullptr, Scene_Children_First, s * 0.00001f);
    Fill_Group_Scene(scene, group, word, s);
    return scene;
}

PictureLayer* Build_Group_Picture(GeoGroup* group, int32_t word) {
    const float s = Group_Extent(group);
    auto* picture = new PictureLayer(Scene_Children_First, s * 0.00001f);
    // The model's picture maps view y downwards on the screen (no flip of y; the view then
    // mirrors z): global Z, which points down, points down in the picture, and a plane shows its
    // local y downwards, as the input module draws it. A plate is seen from above and a wall
    // stands on its foot.
    Picture_Set_Mapping_Flags(picture, 0);
    Fill_Group_Scene(&picture->scene, group, word, s);
    return picture;
}

void Delete_Group_Scene(PaintScene* scene) {
    if (!scene) return;
    Scene_Destroy(scene);
    delete scene;
}

bool Add_Element_To_Scene(Geometric* object, void* context) {
    auto* c = static_cast<SceneBuildContext*>(context);
    if (auto* q = dynamic_cast<FEShellQuadrilateral*>(object)) {
        Add_Quadrilateral(q, c);
    } else if (auto* t = dynamic_cast<FEShellTriangle*>(object)) {
        SceneVertex* v[3];
        for (int i = 0; i < 3; ++i)
            if (!(v[i] = Mapped(c->vertexMap, t->corners[i]))) return true;
        Scene_Add_Triangle(c->scene, c->owner, v[0], v[1], v[2], &Shell_Triangle_Style.primitive,
                           t->edgeFlags | Prim_Counted, nullptr, c->plane);
    } else if (auto* v = dynamic_cast<FEShellVertex*>(object)) {
        SceneVertex* sv = Add_Point_Vertex(c->scene, v, v);
        if (!sv) return true;
        c->vertexMap->put(Key(v), Key(sv));
        Scene_Add_Triangle(c->scene, c->owner, sv, sv, sv, &Shell_Vertex_Style.primitive, 0,
                           nullptr, c->plane);
    }
    return true;
}

ScenePrimitive* Add_Point_Symbol(PaintScene* scene, Geometric* object, const Point* point,
                                 const ShellDrawStyle* style, float value, Geometric* owner) {
    if (!scene || !point || !style) return nullptr;
    SceneVertex* v = Add_Point_Vertex(scene, point, object);
    if (!v) return nullptr;
    v->value = value;
    return Scene_Add_Triangle(scene, owner, v, v, v, &style->primitive, 0, nullptr, nullptr);
}

void Add_Member_Ends(Geometric* object, SceneBuildContext* c, const ShellDrawStyle* style) {
    if (auto* s = dynamic_cast<LineSegment*>(object)) {
        SceneVertex* a = Shared_Vertex(c, s->start);
        SceneVertex* b = Shared_Vertex(c, s->end);
        if (a && b) Scene_Add_Triangle(c->scene, c->owner, a, b, b, &style->primitive, 0, nullptr,
                                       c->plane);
    } else if (auto* p = dynamic_cast<Point*>(object)) {
        Shared_Vertex(c, p);
    }
}

bool Add_Object_To_Scene(Geometric* object, void* context) {
    auto* c = static_cast<SceneBuildContext*>(context);
    if (!object) return true;
    if (auto* pos = dynamic_cast<FEShellPosition*>(object)) {
        ScenePlane* previous = c->plane;
        Geometric* previousOwner = c->owner;
        const Vec3 normal = pos->vectorFromPlane(Vec3{0, 0, 1});
        c->plane = Scene_New_Plane(c->scene->planes, normal, -pos->placement[11],
                                   c->scene->planes->tolerance, pos);
        c->owner = pos;
        pos->forEachMember(Add_Element_To_Scene, c);
        Add_Reference_Symbol(c, pos, &Shell_Position_Label_Style, c->plane);
        c->plane = previous;
        c->owner = previousOwner;
        return true;
    }
    if (auto* beam = dynamic_cast<FEShellBeam*>(object)) {
        Add_Line_Object(beam, *beam, &Shell_Beam_Axes_Style, &Shell_Beam_Edge_Style,
                        &Shell_Member_Label_Style, c);
        return true;
    }
    if (auto* joint = dynamic_cast<FEShellJoint*>(object)) {
        Add_Line_Object(joint, *joint, &Shell_Joint_Axes_Style, &Shell_Joint_Edge_Style,
                        &Shell_Joint_Label_Style, c);
        return true;
    }
    if (auto* line = dynamic_cast<FEShellLine*>(object)) {
        Add_Line_Object(line, *line, &Shell_Line_Axes_Style, &Shell_Line_Edge_Style,
                        &Shell_Line_Label_Style, c);
        return true;
    }
    if (GeoGroup* g = object->asGroup()) {
        g->forEachMember(Add_Object_To_Scene, c);
        return true;
    }
    if (auto* node = dynamic_cast<FEViewNode3D*>(object)) {
        const bool support = dynamic_cast<FEShellConstraintNode*>(object);
        Add_Point_Symbol(c->scene, node, node,
                         support ? &Shell_Support_Node_Style : &Shell_Node_Style, 0, c->owner);
    }
    return true;
}

int Beam_Axis_Direction(const ScenePrimitive* p, const Geometric* object, int32_t mode, Vec3& out) {
    const auto* beam = dynamic_cast<const FEShellBeam*>(object);
    const float a0 = beam ? beam->rotationAngle - beam->referenceAngle : 0;
    const float a5 = beam ? beam->rotationAngle : 0;
    return Axis_Direction(p, beam, mode, a0, a5, false, out);
}

int Line_Axis_Direction(const ScenePrimitive* p, const Geometric* object, int32_t mode, Vec3& out) {
    const ShellMemberFields* fields = nullptr;
    if (const auto* l = dynamic_cast<const FEShellLine*>(object)) fields = l;
    else if (const auto* j = dynamic_cast<const FEShellJoint*>(object)) fields = j;
    // Lines and joints carry no angle of their own about their axis: mode 0 turns by none.
    return Axis_Direction(p, fields, mode, 0, 0, true, out);
}
