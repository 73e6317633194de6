// The graphic view state: the picture shown, rotation and projection (kept in the system
// display properties), the world rectangle with its zoom history and automatic fitting, the
// extent with label margins, the stamps of the display properties last applied, and the
// conversions between pixels, view and world coordinates. State: the frame's current display
// objects and current plane, and the ruler viewport function. Called by the frame, the
// painters, the settings files, the zoom window and the view synchronisation.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/objects/tlx_vector.h"

class GeoGroup;
class Geometric;
class FEViewLineCut;
class SystemProps;
class DeformationProps;
class FrameProps;
class ContourProps;
struct VertexGridProps;
struct PrintLayout;
struct ViewProps;

using SceneFactory = PictureLayer* (*)(GeoGroup* group, int32_t userData);
using PassIterator = int32_t (*)(const ViewProps* view, int32_t pass);
using SystemSheetFct = int (*)(ViewProps* view);

enum {
    View_Deformation = 0x1,
    View_Contour = 0x2,
    View_Box_Centre = 0x8,
    View_Fixed_Grid = 0x10,
    View_Deformation_Isometric = 0x80,
    View_Keep_Centre = 0x100,
    View_Shade_Light = 0x200,
    View_Shading_Pending = 0x400,
    View_Shading_Argument = 0x800,
    View_Ruler = 0x20000,
    View_Line_Diagrams = 0x40000,
    View_Axes_Symbol = 0x80000,
    View_History_Size = 10,
    View_Range_Record_Size = 20,
    View_Label_Margin = 30,
};

// A plane of the current plane properties: in plane view its rotation and origin replace the
// projection.
struct ViewPlane {
    bool planeView;
    Quaternion rotation;
    Vec3 origin;
};

// The frame's current display objects that the view reads (none: not shown).
struct ViewCurrentObjects {
    DeformationProps* deformation;
    FrameProps* frame;
    VertexGridProps* numbers;
    const ViewPlane* plane;
    ContourProps* contour;
};
extern ViewCurrentObjects View_Current;
// The view properties of the graphic window; none before a view exists.
extern ViewProps* Current_Graphic_View;

// The pixel rectangle of the ruler viewport; the whole screen until the frame sets its own.
using ViewportFct = void (*)(int* x0, int* y0, int* x1, int* y1);
void Set_View_Viewport_Fct(ViewportFct fct);

struct ViewProps {
    float (*zoomHistory)[4] = nullptr;  // owned ring of View_History_Size rectangles
    int32_t historyCount = 0;
    int32_t historyNext = 0;
    GeoGroup* world = nullptr;
    GeoGroup* sceneSource = nullptr;
    SceneFactory sceneFactory = nullptr;
    int32_t sceneUserData = 0;
    int16_t pixelOffsetX = 0, pixelOffsetY = 0;
    PassIterator passIterator = nullptr;
    void* seenLayer = nullptr;
    uint32_t seenSystemStamp = 0, seenContourStamp = 0, seenDeformationStamp = 0,
             seenVectorStamp = 0, seenNumberStamp = 0, seenSelectionStamp = 0,
             seenFrameStamp = 0, seenPlaneStamp = 0;
    const void* seenPlane = nullptr;  // the plane definition applied last (its identity)
    int32_t currentPass = 0;
    PictureLayer* picture = nullptr;  // owned
    SystemProps* systemProps = nullptr;
    PrintLayout* printLayout = nullptr;
    unsigned char autoFitOn = 1;
    unsigned char dirty = 1;
    unsigned char unusedByte = 0;
    const ViewSelectionListRow* contourItem = nullptr;
    const ViewSelectionListRow* deformationItem = nullptr;
    // The quantities the picture carries for the two entries: the entry's quantity number (its
    // id) with component word 0; the registry's entries carry no picture record of their own.
    PictureQuantity contourQuantity{-1, 0}, deformationQuantity{-1, 0};
    uint32_t viewFlags = 0;
    int32_t spare = 0;
    int32_t gridMode = 1;
    SystemSheetFct systemSheetCallback = nullptr;

    ViewProps(SystemProps* system, PrintLayout* layout, uint32_t flags, int32_t spare);
    ~ViewProps();
    ViewProps(const ViewProps&) = delete;
    ViewProps& operator=(const ViewProps&) = delete;

    void setWorld(GeoGroup* group) { world = group; }
    // The picture's quantity of a menu entry in the slot (contourQuantity or
    // deformationQuantity): none for an entry without a quantity (id -1).
    static const PictureQuantity* entryQuantity(const ViewSelectionListRow* row,
                                                PictureQuantity& slot);
    void bindSceneSource(GeoGroup* group, SceneFactory factory, int32_t userData);
    GeoGroup* rebuildScene();
    void setScene(PictureLayer* picture);
    bool ensureScene();
    PassIterator setPassIterator(PassIterator it);
    void setAutoFit(unsigned char on) { autoFitOn = on; }
    int openSystemSheet();

    void applyProjection();
    void updateTransforms();
    void getRotation(Quaternion& out) const;
    void setRotation(const Quaternion& q);
    void resetView();
    void rotateX(double a);
    void rotateY(double a);
    void rotateZ(double a);
    void rotateXYZ(double a, double b, double c);
    void turnX(double a);
    void turnY(double a);
    void turnZ(double a);
    void turnXYZ(double a, double b, double c);

    void zoomTo(float fx, float fy);
    void centreOn(float x, float y);
    void setWorldRect(float x0, float y0, float x1, float y1);
    void getWorldRect(float* x0, float* y0, float* x1, float* y1);
    void fitToViewport();
    void pushZoom(float x0, float y0, float x1, float y1);
    void popZoom(float* x0, float* y0, float* x1, float* y1);
    void clearZoomHistory() { historyCount = historyNext = 0; }
    int getRangeRecord(unsigned char* record);
    void setRangeRecord(const unsigned char* bytes, int length);
    int getExtent(Vec3& minimum, Vec3& maximum, int mode);
    void fitExtent();
    void autoFit();
    void fitOnce();

    // Painting and printing (tlx_viewpaint): the picture brought up to date, painted into
    // its window with all passes, repainted shifted while dragging, written as one block.
    void preparePicture();
    void paint();
    void repaintIfDirty();
    int paintShifted(int dx, int dy);
    int print(std::FILE* out, PrintLayout* layout);

    // The view settings block stream (tlx_iniblock): the selected blocks written and read
    // through a transfer function, the same as hexadecimal text, and the settings files
    // (kind bit 1 the view settings file, else bit 2 the temporary file).
    bool writeSettings(Ini_Write_Fct write, void* stream, uint32_t selector);
    bool readSettings(Ini_Read_Fct read, void* stream, uint32_t selector);
    bool writeSettingsHex(std::FILE* out, uint32_t selector);
    bool readSettingsHex(std::FILE* in, uint32_t selector);
    bool writeIniFile(int kind, uint32_t selector);

    // Synchronisation and cuts (tlx_viewsync): the display properties taken over by their
    // stamps (answers the new view flags); a new cut with its members; its members again.
    uint32_t syncLayer();
    FEViewLineCut* createCut(int32_t number, const char* name, const Vec3& first,
                             const Vec3& second, Geometric* owner);
    int recomputeCut(FEViewLineCut* cut);

    Vec2 pixelToWorld(int px, int py);
    PixelPoint pixelOf(float x, float y);

private:
    bool havePicture();
    void setRect(float x0, float y0, float x1, float y1);
    Vec3 sourceCentre() const;
};

int32_t Default_Pass_Iterator(const ViewProps* view, int32_t pass);
// The rotation of a projection kind (0 .. 4) with the isometric angles and the half-turn flag.
void View_Projection_Rotation(Quaternion& q, int32_t kind, float azimuth, float inclination,
                              uint32_t projectionFlags);

void View_Extent_2D(ViewProps* view, Vec2& minimum, Vec2& maximum);
Vec3 View_Rotate_Point(const ViewProps* view, const Vec3& p);
Vec3 View_Rotate_Vector(const ViewProps* view, const Vec3& v);
Vec3 View_World_To_View(const ViewProps* view, const Vec3& p);
Vec3 View_View_To_World(const ViewProps* view, const Vec3& p);
Vec3 View_Plane_To_World(const ViewProps* view, const Vec2& p);
Vec3 View_Lift_Point(const ViewProps* view, const Vec2& p);
PixelPoint View_Point_To_Pixel(ViewProps* view, const Vec2& p);
Vec2 View_Pixel_To_Point(ViewProps* view, PixelPoint pixel);
