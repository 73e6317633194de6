#include "talmurix/present/tlx_view.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "talmurix/present/tlx_deform.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/objects/tlx_thing.h"
#include "talmurix/objects/tlx_transform.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "vemowin/gfx.h"

ViewCurrentObjects View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
ViewProps* Current_Graphic_View = nullptr;

static void Whole_Screen(int* x0, int* y0, int* x1, int* y1) {
    *x0 = 0;
    *y0 = 0;
    *x1 = NPIXEL_X - 1;
    *y1 = NPIXEL_Y - 1;
}
static ViewportFct viewport_fct = Whole_Screen;
void Set_View_Viewport_Fct(ViewportFct f) { viewport_fct = f ? f : Whole_Screen; }

int32_t Default_Pass_Iterator(const ViewProps*, int32_t pass) { return pass == 0 ? 1 : 0; }

static const double Degree = 3.14159265358979323846 / 180;

static Quaternion Axis_Rotation(int axis, double radians) {
    Vec3 a = {axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f};
    Quaternion q;
    Quat_From_Axis_Angle(q, a, float(radians));
    return q;
}

static bool In_Plane_View() { return View_Current.plane && View_Current.plane->planeView; }

// Products left to right: the left factor turns first.
void View_Projection_Rotation(Quaternion& q, int32_t kind, float azimuth, float inclination,
                              uint32_t flags) {
    Quat_Set_Identity(q);
    if (kind != 0) {
        q = Axis_Rotation(0, -90 * Degree);
        if (kind == 1) {
            Quat_Multiply_By(q, Axis_Rotation(1, azimuth * Degree));
            Quat_Multiply_By(q, Axis_Rotation(0, inclination * Degree));
        } else if (kind == 4) {
            Quat_Multiply_By(q, Axis_Rotation(1, -90 * Degree));
        }
    }
    if (flags & Sys_Projection_Half_Turn) Quat_Multiply_By(q, Axis_Rotation(0, 180 * Degree));
}

ViewProps::ViewProps(SystemProps* system, PrintLayout* layout, uint32_t flags, int32_t s)
    : passIterator(Default_Pass_Iterator), systemProps(system), printLayout(layout),
      viewFlags(flags), spare(s) {
    if (!system || !layout) Raise_Null_Argument("ViewProps::ViewProps(...)");
    zoomHistory = new float[View_History_Size][4];
}

ViewProps::~ViewProps() {
    delete picture;
    delete[] zoomHistory;
}

Vec3 ViewProps::sourceCentre() const {
    Box3 b = sceneSource ? sceneSource->bounds() : Empty_Box3;
    if (b.empty) return {0, 0, 0};
    return {0.5f * (b.xmin + b.xmax), 0.5f * (b.ymin + b.ymax), 0.5f * (b.zmin + b.zmax)};
}

void ViewProps::bindSceneSource(GeoGroup* g, SceneFactory f, int32_t data) {
    sceneSource = g;
    sceneFactory = f;
    sceneUserData = data;
    if (f && g) setScene(f(g, data));
}

GeoGroup* ViewProps::rebuildScene() {
    if (!sceneSource) return nullptr;
    if (!sceneFactory) return sceneSource;
    setScene(sceneFactory(sceneSource, sceneUserData));
    return nullptr;
}

static void Viewport_Inside(PictureLayer* p) {
    int x0, y0, x1, y1;
    viewport_fct(&x0, &y0, &x1, &y1);
    Mapping_Set_Pixel_Origin(p->mapping, PixelPoint{-View_Label_Margin, -View_Label_Margin},
                             PixelPoint{View_Label_Margin, View_Label_Margin});
    Picture_Set_Pixels(p, PixelPoint{int16_t(x0 + View_Label_Margin), int16_t(y0 + View_Label_Margin)},
                       PixelPoint{int16_t(x1 - View_Label_Margin), int16_t(y1 - View_Label_Margin)});
}

const PictureQuantity* ViewProps::entryQuantity(const ViewSelectionListRow* row,
                                                PictureQuantity& slot) {
    if (!row || row->id == Menu_Id_None) return nullptr;
    slot = PictureQuantity{row->id, 0};
    return &slot;
}

void ViewProps::setScene(PictureLayer* p) {
    if (!p) return;
    if (!picture) {
        Viewport_Inside(p);
    } else if (picture != p) {
        const PixelMapping& m = picture->mapping;
        Mapping_Set_Pixel_Origin(p->mapping, PixelPoint{m.origin[0], m.origin[1]},
                                 PixelPoint{m.origin[2], m.origin[3]});
        Picture_Set_Mapping_Flags(p, m.flags);
        Picture_Set_Pixels(p, PixelPoint{m.px0, m.py0}, PixelPoint{m.px1, m.py1});
        Picture_Set_World(p, m.wx0, m.wy0, m.wx1, m.wy1);
        if (contourItem)
            Picture_Set_Scalar_Quantity(p, entryQuantity(contourItem, contourQuantity));
        if (deformationItem)
            Picture_Set_Vector_Quantity(p, entryQuantity(deformationItem, deformationQuantity));
        delete picture;
    }
    picture = p;
    updateTransforms();
    dirty = 1;
}

bool ViewProps::ensureScene() {
    if (sceneSource && sceneFactory) setScene(sceneFactory(sceneSource, sceneUserData));
    if (!picture) return false;
    if (!(viewFlags & View_Keep_Centre) && systemProps && sceneSource)
        systemProps->centre = sourceCentre();
    updateTransforms();
    return true;
}

bool ViewProps::havePicture() { return picture || ensureScene(); }

PassIterator ViewProps::setPassIterator(PassIterator it) {
    PassIterator old = passIterator;
    passIterator = it ? it : Default_Pass_Iterator;
    return old;
}

int ViewProps::openSystemSheet() { return systemSheetCallback ? systemSheetCallback(this) : 0; }

void ViewProps::applyProjection() {
    if (!systemProps) return;
    SystemProps& s = *systemProps;
    if (In_Plane_View()) {
        s.rotation = View_Current.plane->rotation;
        s.centre = View_Current.plane->origin;
        s.projectionFlags |= Sys_Projection_Planar;
        return;
    }
    s.projectionFlags &= ~uint32_t(Sys_Projection_Planar);
    View_Projection_Rotation(s.rotation, s.projection, s.azimuth, s.inclination,
                             s.projectionFlags);
    if (s.projection == 0 || s.projection == 3 || s.projection == 4) {
        s.projectionFlags |= Sys_Projection_Planar;
        s.centre = {0, 0, 0};
    } else {
        s.centre = sceneSource && (viewFlags & View_Box_Centre) ? sourceCentre() : s.pivot;
    }
}

void ViewProps::updateTransforms() {
    if (!picture && !ensureScene()) return;
    applyProjection();
    if (!systemProps) return;
    uint32_t flags = Projection_Model;
    if (!(picture->mapping.flags & Mapping_Flip_Y)) flags |= Projection_Mirror_Z;
    DeformationProps* d = View_Current.deformation;
    bool deformed = d && (viewFlags & View_Deformation);
    if (deformed) flags |= Projection_Vector;
    if (viewFlags & View_Keep_Centre) flags |= Projection_Plane_Coordinates;
    // The flags first: the picture mirrors the transforms it is given by them.
    Projection_Set_Flags(picture, flags);
    Transform3D r;
    Quat_To_Matrix(r, systemProps->rotation);
    r.tx = r.ty = r.tz = 0;
    Vec3 c;
    Transform_Apply(c, systemProps->centre, r);
    Transform3D model = r;
    model.tx = -c.x, model.ty = -c.y, model.tz = -c.z;
    Projection_Set_Model_Transform(picture, model);
    if (deformed) {
        Transform3D rd, value;
        Quat_To_Matrix(rd, d->rotation);
        rd.tx = rd.ty = rd.tz = 0;
        Transform_Scale_In_Place(rd, d->scale);
        Transform_Compose(value, rd, r);  // scaled and turned by the deformation, then the view
        Projection_Set_Value_Transform(picture, value);
    }
    viewFlags |= View_Shading_Pending;
}

void ViewProps::getRotation(Quaternion& out) const {
    if (systemProps) out = systemProps->rotation;
}

void ViewProps::setRotation(const Quaternion& q) {
    if (!systemProps) return;
    const Quaternion& o = systemProps->rotation;
    if (o.w == q.w && o.x == q.x && o.y == q.y && o.z == q.z) return;
    systemProps->rotation = q;
    updateTransforms();
    dirty = 1;
}

void ViewProps::resetView() {
    if (systemProps) {
        systemProps->centre = systemProps->pivot = {0, 0, 0};
        systemProps->azimuth = systemProps->inclination = 0;
        Quat_Set_Identity(systemProps->rotation);
    }
    viewFlags |= View_Box_Centre;
    updateTransforms();
    if (!autoFitOn) fitExtent();
    clearZoomHistory();
    autoFitOn = dirty = 1;
}

static void Turn(ViewProps* v, const Quaternion& r, bool after) {
    if (!v->systemProps) return;
    Quaternion& q = v->systemProps->rotation;
    if (after) {
        Quat_Multiply_By(q, r);  // q first, then r
    } else {
        Quaternion t = r;
        Quat_Multiply_By(t, q);  // r first, then q
        q = t;
    }
    v->updateTransforms();
    v->dirty = 1;
}

static Quaternion XYZ(double a, double b, double c) {
    Quaternion q = Axis_Rotation(0, a * Degree);
    Quat_Multiply_By(q, Axis_Rotation(1, b * Degree));
    Quat_Multiply_By(q, Axis_Rotation(2, c * Degree));
    return q;
}

void ViewProps::rotateX(double a) { Turn(this, Axis_Rotation(0, a * Degree), true); }
void ViewProps::rotateY(double a) { Turn(this, Axis_Rotation(1, a * Degree), true); }
void ViewProps::rotateZ(double a) { Turn(this, Axis_Rotation(2, a * Degree), true); }
void ViewProps::rotateXYZ(double a, double b, double c) { Turn(this, XYZ(a, b, c), true); }
void ViewProps::turnX(double a) { Turn(this, Axis_Rotation(0, a * Degree), false); }
void ViewProps::turnY(double a) { Turn(this, Axis_Rotation(1, a * Degree), false); }
void ViewProps::turnZ(double a) { Turn(this, Axis_Rotation(2, a * Degree), false); }
void ViewProps::turnXYZ(double a, double b, double c) { Turn(this, XYZ(a, b, c), false); }

void ViewProps::setRect(float x0, float y0, float x1, float y1) {
    Picture_Set_World(picture, x0, y0, x1, y1);
    dirty = 1;
}

void ViewProps::zoomTo(float fx, float fy) {
    autoFitOn = 0;
    if (!havePicture()) return;
    if (!(fx > 0)) fx = 1;
    if (!(fy > 0)) fy = 1;
    Picture_Update(picture);
    const PixelMapping& m = picture->mapping;
    float cx = 0.5f * (m.wx0 + m.wx1), cy = 0.5f * (m.wy0 + m.wy1);
    float hx = 0.5f * (m.wx1 - m.wx0) * fx, hy = 0.5f * (m.wy1 - m.wy0) * fy;
    setRect(cx - hx, cy - hy, cx + hx, cy + hy);
}

void ViewProps::centreOn(float x, float y) {
    autoFitOn = 0;
    if (!havePicture()) return;
    Picture_Update(picture);
    const PixelMapping& m = picture->mapping;
    float hx = 0.5f * (m.wx1 - m.wx0), hy = 0.5f * (m.wy1 - m.wy0);
    setRect(x - hx, y - hy, x + hx, y + hy);
}

void ViewProps::setWorldRect(float x0, float y0, float x1, float y1) {
    autoFitOn = 0;
    if (!havePicture()) return;
    setRect(x0, y0, x1, y1);
}

void ViewProps::getWorldRect(float* x0, float* y0, float* x1, float* y1) {
    float r[4] = {0, 0, 1, 1};
    if (picture) Picture_Get_World(picture, &r[0], &r[1], &r[2], &r[3]);
    if (x0) *x0 = r[0];
    if (y0) *y0 = r[1];
    if (x1) *x1 = r[2];
    if (y1) *y1 = r[3];
}

void ViewProps::fitToViewport() {
    if (!picture) return;
    Viewport_Inside(picture);
    dirty = 1;
}

void ViewProps::pushZoom(float x0, float y0, float x1, float y1) {
    if (!zoomHistory) return;
    float* e = zoomHistory[historyNext];
    e[0] = x0, e[1] = y0, e[2] = x1, e[3] = y1;
    historyNext = (historyNext + 1) % View_History_Size;
    historyCount = std::min(historyCount + 1, int32_t(View_History_Size));
}

void ViewProps::popZoom(float* x0, float* y0, float* x1, float* y1) {
    if (!zoomHistory || historyCount <= 0) {
        getWorldRect(x0, y0, x1, y1);
        return;
    }
    --historyCount;
    historyNext = (historyNext + View_History_Size - 1) % View_History_Size;
    const float* e = zoomHistory[historyNext];
    if (x0) *x0 = e[0];
    if (y0) *y0 = e[1];
    if (x1) *x1 = e[2];
    if (y1) *y1 = e[3];
}

int ViewProps::getRangeRecord(unsigned char* r) {
    if (!r) return 0;
    float w[4];
    getWorldRect(&w[0], &w[1], &w[2], &w[3]);
    for (int i = 0; i < 4; ++i) Rec_Put_F32(r + 4 * i, w[i]);
    r[16] = autoFitOn;
    r[17] = r[18] = r[19] = 0;
    return 1;
}

void ViewProps::setRangeRecord(const unsigned char* bytes, int n) {
    if (!bytes || n <= 0) return;
    unsigned char r[View_Range_Record_Size] = {};
    Rec_Put_F32(r + 8, 1);
    Rec_Put_F32(r + 12, 1);
    r[16] = 1;
    std::memcpy(r, bytes, size_t(std::min(n, int(View_Range_Record_Size))));
    if (r[16] == 1) {
        autoFitOn = 1;
        clearZoomHistory();
        return;
    }
    float old[4];
    getWorldRect(&old[0], &old[1], &old[2], &old[3]);
    autoFitOn = 0;
    float w[4] = {Rec_Get_F32(r), Rec_Get_F32(r + 4), Rec_Get_F32(r + 8), Rec_Get_F32(r + 12)};
    if (havePicture()) setRect(w[0], w[1], w[2], w[3]);
    if (w[0] != old[0] || w[1] != old[1] || w[2] != old[2] || w[3] != old[3]) {
        if (zoomHistory) {
            std::copy(old, old + 4, zoomHistory[0]);
            historyCount = historyNext = 1;
        }
    }
}

// The height of a number label in view units on screen: font 2 through the mapping.
static float Screen_Label_Height(const ViewProps* v) {
    Pop_RFont(2);
    int h = RFONT_HEIGHT;
    Push_RFont();
    if (!v->picture) return 0;
    int ox = v->pixelOffsetX, oy = v->pixelOffsetY;
    Vec2 p = Mapping_Pixel_To_World(v->picture->mapping, int16_t(-ox), int16_t(-oy));
    Vec2 q = Mapping_Pixel_To_World(v->picture->mapping, int16_t(h - ox), int16_t(h - oy));
    double dx = double(q.x) - p.x, dy = double(q.y) - p.y;
    return float(std::sqrt((dx * dx + dy * dy) * 0.5));
}

int ViewProps::getExtent(Vec3& lo, Vec3& hi, int mode) {
    if (!havePicture()) {
        lo = hi = {0, 0, 0};
        return 0;
    }
    lo = picture->minimum.viewPosition;
    hi = picture->maximum.viewPosition;
    Vec3 ml = {0, 0, 0}, mh = {0, 0, 0};
    DeformationProps* d = View_Current.deformation;
    if ((viewFlags & View_Deformation) && d && (d->flags & Deform_Draw_Undeformed)) {
        Box3 u = Picture_View_Box(picture, &picture->scene);
        if (!u.empty) {
            lo = {std::min(lo.x, u.xmin), std::min(lo.y, u.ymin), std::min(lo.z, u.zmin)};
            hi = {std::max(hi.x, u.xmax), std::max(hi.y, u.ymax), std::max(hi.z, u.zmax)};
        }
    }
    FrameProps* f = View_Current.frame;
    if ((viewFlags & View_Line_Diagrams) && f && f->quantities) {
        const ViewSelectionListRow* e = Menu_List_Row(f->quantities, f->quantities->current);
        if (e && e->id != -1) {
            float m = std::max(std::fabs(f->minValue), std::fabs(f->maxValue)) * f->scale;
            ml.x = std::max(ml.x, m), ml.y = std::max(ml.y, m);
            mh.x = std::max(mh.x, m), mh.y = std::max(mh.y, m);
        }
    }
    VertexGridProps* n = View_Current.numbers;
    if (n && n->quantityNode && (n->flags & Grid_Numbers)) {
        float h = mode == 0 ? Screen_Label_Height(this) : mode == 1 ? n->symbolSize() : 0;
        int32_t count = std::min(n->componentCount, int32_t(Grid_Max_Components));
        float k = std::round(n->textWidth);
        if (n->flags & Grid_Pairs) {
            count /= 2;
            if (n->mode != 2 && n->mode != 3) k *= 2;
        }
        float wx = k * h, wy = count * 1.25f * h;
        if (picture->mapping.flags & Mapping_Flip_X)
            ml.x = std::max(ml.x, wx);
        else
            mh.x = std::max(mh.x, wx);
        if (picture->mapping.flags & Mapping_Flip_Y)
            mh.y = std::max(mh.y, wy);
        else
            ml.y = std::max(ml.y, wy);
    }
    lo = {lo.x - ml.x, lo.y - ml.y, lo.z - ml.z};
    hi = {hi.x + mh.x, hi.y + mh.y, hi.z + mh.z};
    return 1;
}

void ViewProps::fitExtent() {
    if (!havePicture()) return;
    Picture_Update(picture);
    Vec3 lo, hi;
    getExtent(lo, hi, 0);
    const PixelMapping& m = picture->mapping;
    if (m.wx0 != lo.x || m.wy0 != lo.y || m.wx1 != hi.x || m.wy1 != hi.y) setRect(lo.x, lo.y, hi.x, hi.y);
}

void ViewProps::autoFit() {
    if (!autoFitOn) fitExtent();
    autoFitOn = 1;
    clearZoomHistory();
}

void ViewProps::fitOnce() {
    if (havePicture()) fitExtent();
    autoFitOn = 0;
    clearZoomHistory();
}

Vec2 ViewProps::pixelToWorld(int px, int py) {
    if (!havePicture()) return {0, 0};
    return Mapping_Pixel_To_World(picture->mapping, int16_t(px - pixelOffsetX),
                                  int16_t(py - pixelOffsetY));
}

PixelPoint ViewProps::pixelOf(float x, float y) {
    if (!havePicture()) return {0, 0};
    PixelPoint p = Mapping_World_To_Pixel(picture->mapping, Vec2{x, y});
    return {int16_t(p.x + pixelOffsetX), int16_t(p.y + pixelOffsetY)};
}

void View_Extent_2D(ViewProps* v, Vec2& lo, Vec2& hi) {
    if (!v) {
        lo = hi = {0, 0};
        return;
    }
    Vec3 a, b;
    v->getExtent(a, b, 0);
    lo = {a.x, a.y};
    hi = {b.x, b.y};
}

Vec3 View_Rotate_Point(const ViewProps* v, const Vec3& p) {
    Vec3 r = p;
    if (v && v->systemProps) Quat_Rotate_Point(v->systemProps->rotation, r);
    return r;
}

Vec3 View_Rotate_Vector(const ViewProps* v, const Vec3& d) {
    Vec3 r = d;
    if (v && v->systemProps) {
        Quaternion inv;
        Quat_Inverse(inv, v->systemProps->rotation);
        Quat_Rotate_Point(inv, r);
    }
    return r;
}

Vec3 View_World_To_View(const ViewProps* v, const Vec3& p) {
    if (!v || !v->systemProps) return p;
    return View_Rotate_Point(v, Vec3_Sub(p, v->systemProps->centre));
}

Vec3 View_View_To_World(const ViewProps* v, const Vec3& p) {
    if (!v || !v->systemProps) return p;
    Vec3 r = View_Rotate_Vector(v, p);
    const Vec3& c = v->systemProps->centre;
    return {r.x + c.x, r.y + c.y, r.z + c.z};
}

Vec3 View_Plane_To_World(const ViewProps* v, const Vec2& p) {
    if (In_Plane_View() && v && v->systemProps) return View_View_To_World(v, Vec3{p.x, p.y, 0});
    return {p.x, p.y, 0};
}

Vec3 View_Lift_Point(const ViewProps*, const Vec2& p) { return {p.x, p.y, 0}; }

PixelPoint View_Point_To_Pixel(ViewProps* v, const Vec2& p) {
    if (!v || !v->picture) return {0, 0};
    if (In_Plane_View()) return Mapping_World_To_Pixel(v->picture->mapping, p);
    return Picture_Pixel_Of(v->picture, Vec3{p.x, p.y, 0});
}

Vec2 View_Pixel_To_Point(ViewProps* v, PixelPoint pixel) {
    if (!v || !v->picture) return {0, 0};
    if (In_Plane_View()) return Mapping_Pixel_To_World(v->picture->mapping, pixel.x, pixel.y);
    Vec3 r = Picture_Model_Of_Pixel(v->picture, pixel);
    return {r.x, r.y};
}
