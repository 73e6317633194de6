/*
 * Lets the user set a view's projection in a modal sheet: kind, isometric angles and pivot, with a
 * small box drawn as preview. Projection_Sheet_Of copies the settings into a Sheet, build creates
 * the controls, and the edit loop changes only that copy, calling refresh after each code. Held
 * arrows change the angles through pointers into the Sheet and redraw by callback. The sheet's
 * values go back to the view on OK alone. The preview functions take a view and a rotation, so
 * they also work without the sheet.
 */
#include "talmurix/present/tlx_projsheet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "talmurix/viewmodel/tlx_layerinfo.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/present/tlx_propsheet.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {
// Lives at file level, so opening and closing the sheet work on the same record from one call to
// the next.
SheetPlace place = {-1, -1, 129, 128, 170, 170};

enum {
    Code_Ok = 2,
    Code_Cancel = 3,
    Code_Right = 4,
    Code_Left = 5,
    Code_Down = 6,
    Code_Up = 7,
    Code_Centre = 8,
    Code_Pivot_X = 9,
    Code_Pivot_Y = 10,
    Code_Auto = 11,
    Code_Pivot_Z = 12,
    Code_Distance = 13,
    Code_List = 14,
    Code_Azimuth = 15,
    Code_Inclination = 16,
};
constexpr int Isometric = 1;

const char* Projection_Text(int32_t id) {
    static const char* const texts[5] = {"XY-Projektion", "Isometrie", "XY-Projektion",
                                         "XZ-Projektion", "YZ-Projektion"};
    // Ids outside 0 to 4 get a placeholder text instead of reading past the table.
    return id >= 0 && id < 5 ? texts[id] : "?????";
}

// Arrow pictures of 8 x 8 pixels.
const unsigned char Left_Bits[8] = {0x08, 0x18, 0x38, 0x78, 0x78, 0x38, 0x18, 0x08};
const unsigned char Right_Bits[8] = {0x10, 0x18, 0x1C, 0x1E, 0x1E, 0x1C, 0x18, 0x10};
const unsigned char Up_Bits[8] = {0x00, 0x18, 0x3C, 0x7E, 0xFF, 0x00, 0x00, 0x00};
const unsigned char Down_Bits[8] = {0x00, 0x00, 0x00, 0xFF, 0x7E, 0x3C, 0x18, 0x00};
const unsigned char Centre_Bits[8] = {0x00, 0x3C, 0x42, 0x5A, 0x5A, 0x42, 0x3C, 0x00};
// Same order as the positions and codes in Sheet::build: right, left, down, up, centre. The three
// arrays are read with one index and must be changed together.
const PSButtonImage Arrow_Images[5] = {{8, 8, 1, Right_Bits},
                                       {8, 8, 1, Left_Bits},
                                       {8, 8, 1, Down_Bits},
                                       {8, 8, 1, Up_Bits},
                                       {8, 8, 1, Centre_Bits}};

// The working copy behind one open sheet. The remembered angles keep the isometric values while
// another kind shows 0, and userPivot keeps the user's pivot while the fields show the automatic
// one. The repeat values point into this object, so it must stay in place until they are cleared.
struct Sheet {
    ViewProps& view;
    SystemProps& sp;
    int left = 0, top = 0;
    int32_t kind = 0;
    double rememberedAzimuth = 0, rememberedInclination = 0;
    double userPivot[3] = {};
    double azimuthStep = -10, inclinationStep = 5;
    SheetField azimuth{}, inclination{}, pivot[3]{}, distance{};
    SheetChoice list{};
    const char* texts[Sys_Max_Projections] = {};
    int autoButton = 0;
    int arrows[5] = {};

    void build();
    void refresh();
    void activities(bool iso);
};

Sheet* current_sheet = nullptr;

float& At(Vec3& v, int k) {
    return k == 0 ? v.x : k == 1 ? v.y : v.z;
}
float At(const Vec3& v, int k) {
    return k == 0 ? v.x : k == 1 ? v.y : v.z;
}

// Callback of the repeating arrows; data is the Sheet handed over in the repeat values.
void Redraw(void* data) {
    static_cast<Sheet*>(data)->refresh();
}

void Sheet::build() {
    Sheet_Place_Open(place);
    left = place.left, top = place.top;
    const int right = place.right, bottom = place.bottom;
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Ansicht", Code_Inclination, 1);
    Sheet_Place_Track(place);
    const int x = left, y = top;
    // texts holds Sys_Max_Projections entries, so a stored count beyond that, or below zero, is
    // cut before the loop fills it.
    const int count = std::clamp(int(sp.projectionCount), 0, int(Sys_Max_Projections));
    int chosen = -1; // no entry when none has the kind: the kind stays until one is picked
    for (int i = 0; i < count; ++i) {
        texts[i] = Projection_Text(sp.projectionIds[i]);
        if (chosen < 0 && sp.projectionIds[i] == kind) chosen = i;
    }
    Sheet_Choice_Init(list, x + 107, y + 38, 13, texts, count, chosen, Code_List);
    const bool iso = kind == Isometric;
    Sheet_Field_Init(inclination, x + 189, y + 92, 3, "%3.0f", iso ? rememberedInclination : 0,
                     Code_Inclination);
    Sheet_Field_Init(azimuth, x + 189, y + 118, 3, "%3.0f", iso ? rememberedAzimuth : 0,
                     Code_Azimuth);
    // With the bit set the pivot fields show the view's centre; the user's own pivot then lives
    // only in userPivot.
    const bool autoOn = view.viewFlags & 0x8;
    autoButton = Sheet_Switch(x + 137, y + 167, Code_Auto, autoOn);
    const int codes[3] = {Code_Pivot_X, Code_Pivot_Y, Code_Pivot_Z};
    for (int k = 0; k < 3; ++k)
        Sheet_Field_Init(pivot[k], x + 158, y + 187 + 23 * k, 7, "%7.2f",
                         autoOn ? At(sp.centre, k) : userPivot[k], codes[k]);
    Sheet_Field_Init(distance, x + 118, y + 277, 12, "%12.2f", sp.viewerDistance, Code_Distance);
    const int at[5][2] = {{64, 206}, {36, 206}, {50, 220}, {50, 192}, {50, 206}};
    const int codesArrow[5] = {Code_Right, Code_Left, Code_Down, Code_Up, Code_Centre};
    for (int k = 0; k < 5; ++k)
        arrows[k] = Add_Single_Button_to_PS(x + at[k][0], y + at[k][1], codesArrow[k], 1, 0,
                                            &Arrow_Images[k], 0);
    // The arrows repeat while held: azimuth right up and left down, inclination down and up.
    Add_FireFunction_to_Single_Button_PS(arrows[0], Repeat_First_Angle_Up);
    Add_FireFunction_to_Single_Button_PS(arrows[1], Repeat_First_Angle_Down);
    Add_FireFunction_to_Single_Button_PS(arrows[2], Repeat_Second_Angle_Up);
    Add_FireFunction_to_Single_Button_PS(arrows[3], Repeat_Second_Angle_Down);
    int cancel =
        Add_Single_Button_to_PS(x + 10, y + 313, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x + 117, y + 313, "TLX:ROT_PROPS");
    Add_Single_Button_to_PS(x + 222, y + 313, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(Code_Cancel);
    Activate_Prop_Sheet();
    pxFgc(-7);
    Draw_Funny_Area_to_PS(3, x + 2, y + 63, right - 2, y + 64, 0);
    Draw_Funny_Area_to_PS(3, x + 2, y + 267, right - 2, y + 268, 0);
    Sheet_Label(x + 14, y + 51, "Projektion");
    Sheet_Label(x + 137, y + 82, "Orientierung");
    Sheet_Label(x + 140, y + 98, "Neigung");
    Sheet_Label(x + 149, y + 107, "in \xF8"); // in °
    Sheet_Label(x + 140, y + 125, "Drehung");
    Sheet_Label(x + 149, y + 133, "in \xF8");
    Sheet_Label(x + 137, y + 159, "Drehpunkt");
    Sheet_Label(x + 159, y + 176, "automatisch");
    const char* const axes[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        Sheet_Label(x + 146, y + 200 + 23 * k, axes[k]);
        Sheet_Label(x + 236, y + 200 + 23 * k, "m");
    }
    Sheet_Label(x + 17, y + 283, "Abstand des");
    Sheet_Label(x + 17, y + 297, "Betrachters");
    Sheet_Label(x + 237, y + 290, "m");
    Sheet_Choice_Activity(list, count > 0 ? 1 : -1);
    // The distance is shown but cannot be edited, whatever the kind: activities does not touch
    // this field.
    Sheet_Field_Activity(distance, false);
    activities(iso);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
}

// The angle and pivot fields, the arrows and the automatic button answer for the isometric
// kind only.
void Sheet::activities(bool iso) {
    Sheet_Field_Activity(azimuth, iso);
    Sheet_Field_Activity(inclination, iso);
    for (SheetField& f : pivot)
        Sheet_Field_Activity(f, iso);
    for (int a : arrows)
        Sheet_Activity(a, iso);
    Sheet_Activity(autoButton, iso);
}

void Sheet::refresh() {
    // Runs after each code and each arrow step, so typed and repeated values are brought into
    // range before they reach the preview.
    inclination.value = std::clamp(inclination.value, -90.0, 90.0);
    // Brings the azimuth into 0 up to but not including 360: 370 becomes 10, and -10 becomes 350.
    // The last test catches a tiny negative value, for which adding 360 rounds to 360 itself.
    double a = std::fmod(azimuth.value, 360.0);
    if (a < 0) a += 360;
    if (a >= 360) a = 0;
    azimuth.value = a;
    const int rect[4] = {left + 14, top + 83, left + 119, top + 187};
    // The projection flags travel in the same word as the kind; Projection_Preview_Rotation takes
    // them apart again.
    Projection_Preview_Rotation(&view, rect, kind | int32_t(sp.projectionFlags), azimuth.value,
                                inclination.value, 0);
    const bool iso = kind == Isometric;
    Sheet_Field_Activity(azimuth, iso);
    Sheet_Field_Activity(inclination, iso);
    pxFlsh();
}

// A view without a picture counts as not flipped.
bool Flips_Y(const ViewProps* view) {
    return view->picture && (view->picture->mapping.flags & Mapping_Flip_Y);
}
} // namespace

void Projection_Preview_Box(const ViewProps* view, float box[3]) {
    // Without a view or picture the preview stays a cube.
    box[0] = box[1] = box[2] = 1;
    const PictureLayer* p = view ? view->picture : nullptr;
    if (!p) return;
    float e[3];
    // With this flag the box is measured in u and v and has no depth; the floor below still gives
    // it a thin third side.
    if (view->viewFlags & 0x100) {
        e[0] = p->maximum.u - p->minimum.u;
        e[1] = p->maximum.v - p->minimum.v;
        e[2] = 0;
    } else {
        for (int k = 0; k < 3; ++k)
            e[k] = At(p->maximum.position, k) - At(p->minimum.position, k);
    }
    // The largest extent becomes 1 and the others keep their ratio, but none falls below 0.15:
    // extents 20, 10 and 1 give 1, 0.5 and 0.15. When all extents are zero the division is skipped
    // and each side gets 0.15.
    const float m = std::max({std::fabs(e[0]), std::fabs(e[1]), std::fabs(e[2])});
    for (int k = 0; k < 3; ++k)
        box[k] = std::max(0.15f, m > 0 ? std::fabs(e[k]) / m : 0.0f);
}

void Projection_Preview(ViewProps* view, const int rect[4], const Quaternion& rotation,
                        int frameStyle) {
    int vx0, vy0, vx1, vy1;
    // Viewport and foreground colour are put back at the end, so the caller's drawing goes on as
    // before.
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    const int colour = pxQFgc();
    pxView(rect[0], rect[1], rect[2], rect[3]);
    pxFgc(GetQRNColor(-1));
    pxRect(rect[0] + 1, rect[1] + 1, rect[2] - 1, rect[3] - 1);
    // A nonzero frameStyle swaps the two edge colours of the frame.
    const int light = GetQRNColor(frameStyle ? -3 : -2), dark = GetQRNColor(frameStyle ? -2 : -3);
    pxFgc(dark);
    pxLine(rect[0], rect[1], rect[2], rect[1]);
    pxLine(rect[0], rect[1], rect[0], rect[3]);
    pxFgc(light);
    pxLine(rect[2], rect[1], rect[2], rect[3]);
    pxLine(rect[0], rect[3], rect[2], rect[3]);
    // The fifteen points: eight corners, three axis ends, the origin, three label points.
    float box[3];
    Projection_Preview_Box(view, box);
    Vec3 pts[15];
    // The bits of i choose the signs: bit 1 for x, bit 2 for y, bit 4 for z. Corner 5 is therefore
    // (+x, -y, +z), and two corners that differ in one bit share an edge.
    for (int i = 0; i < 8; ++i)
        pts[i] = {i & 1 ? box[0] : -box[0], i & 2 ? box[1] : -box[1], i & 4 ? box[2] : -box[2]};
    for (int k = 0; k < 3; ++k) {
        pts[8 + k] = {0, 0, 0};
        At(pts[8 + k], k) = 1.15f;
        pts[12 + k] = {0, 0, 0};
        At(pts[12 + k], k) = 1.4f;
    }
    pts[11] = {0, 0, 0};
    // One unit is a quarter of the shorter side. With a side of 104 pixels it is 26, so a label
    // point at 1.4 lies at most about 36 pixels from the centre, inside the half side of 52.
    const double s = 0.25 * std::min(rect[2] - rect[0], rect[3] - rect[1]);
    // The depth sign is opposite to the y sign, so a flipped picture also reverses which corners
    // count as far.
    const double sy = Flips_Y(view) ? -s : s, sz = -sy;
    const double cx = 0.5 * (rect[0] + rect[2]), cy = 0.5 * (rect[1] + rect[3]);
    int px[15], py[15];
    double depth[15];
    for (int i = 0; i < 15; ++i) {
        Vec3 p = pts[i];
        Quat_Rotate_Point(rotation, p);
        px[i] = int(cx + s * p.x);
        py[i] = int(cy + sy * p.y);
        depth[i] = sz * p.z;
    }
    // The corner with the smallest depth lies farthest back, and the three edges meeting there are
    // left out. Among equal depths the lowest index is taken.
    int hidden = 0;
    for (int i = 1; i < 8; ++i)
        if (depth[i] < depth[hidden]) hidden = i;
    pxFgc(MGREY_CI);
    // Each edge is visited once, from the end whose bit is clear: twelve edges, of which the three
    // at the hidden corner drop out, leaving nine.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit) && i != hidden && (i | bit) != hidden)
                pxLine(px[i], py[i], px[i | bit], py[i | bit]);
    int order[3] = {0, 1, 2};
    // Farthest axis first, so the nearer ones are drawn over it; the labels follow the same order.
    std::sort(order, order + 3, [&](int a, int b) { return depth[8 + a] < depth[8 + b]; });
    const int colours[3] = {RED_CI, GREEN_CI, BLUE_CI};
    for (int k : order) {
        // The wider white line underneath leaves a gap in the farther axes where a nearer one
        // crosses them.
        pxFgc(WHITE_CI);
        pxTkLn(px[11], py[11], px[8 + k], py[8 + k], 3);
        pxFgc(colours[k]);
        pxLine(px[11], py[11], px[8 + k], py[8 + k]);
    }
    pxFgc(WHITE_CI);
    pxTkLn(px[11], py[11], px[11], py[11], 3);
    pxFgc(BLACK_CI);
    pxDot(px[11], py[11]);
    const bool planeNames = view && (view->viewFlags & 0x100);
    const char* const names[3] = {planeNames ? "x" : "X", planeNames ? "y" : "Y",
                                  planeNames ? "z" : "Z"};
    Pop_RFont(2);
    for (int k : order)
        Draw_Aligned_Text(px[12 + k], py[12 + k], names[k], colours[k], WHITE_CI, 210);
    Push_RFont();
    pxView(vx0, vy0, vx1, vy1);
    pxFgc(colour);
}

void Projection_Preview_Rotation(ViewProps* view, const int rect[4], int32_t kind, double azimuth,
                                 double inclination, int frameStyle) {
    Quaternion q;
    // Splits the combined word: 0x1001 becomes kind 1 with the flag 0x1000 passed separately. Bit
    // 0x2000 is cut from the kind and not passed on.
    View_Projection_Rotation(q, kind & ~int32_t(0x3000), float(azimuth), float(inclination),
                             uint32_t(kind) & 0x1000);
    Projection_Preview(view, rect, q, frameStyle);
}

int Projection_Sheet_Of(ViewProps* view) {
    if (!view || !view->systemProps) return 0;
    SystemProps& sp = *view->systemProps;
    // Comes before sp is read, so the sheet starts from the settings as they stand after this
    // call.
    view->applyProjection();
    Sheet s{*view, sp};
    s.kind = sp.projection;
    // The isometric angles are remembered whatever the kind, so that OK or a later switch to
    // "Isometrie" keeps them.
    s.rememberedAzimuth = sp.azimuth;
    s.rememberedInclination = sp.inclination;
    for (int k = 0; k < 3; ++k)
        s.userPivot[k] = At(sp.pivot, k);
    // The step is +10 only when the picture flips y and the half turn is off; in the other cases
    // it is -10.
    s.azimuthStep = (!Flips_Y(view) || (sp.projectionFlags & Sys_Projection_Half_Turn)) ? -10 : 10;
    s.inclinationStep = 5;
    s.build();
    Sheet* outer = current_sheet;
    current_sheet = &s;
    // Set after build, which initialises the two fields. The pointers let a held arrow change the
    // values while Edit_Prop_Sheet is still running.
    const RepeatValues repeat = {&s.azimuth.value,   &s.azimuthStep, &s.inclination.value,
                                 &s.inclinationStep, Redraw,         &s};
    Set_Repeat_Values(&repeat);
    s.refresh();
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        // Code 0 also ends the loop and is treated like Cancel below.
        if (code == Code_Ok || code == Code_Cancel || code == 0) break;
        switch (code) {
        case Code_Centre:
            s.azimuth.value = s.inclination.value = 0;
            break;
        case Code_Auto: {
            const bool on = Sheet_Switch_On(s.autoButton);
            for (int k = 0; k < 3; ++k) {
                // Saves the typed pivot before the next line overwrites the field with the centre.
                // With 3.5 typed and a centre of 10, switching on shows 10 and switching off
                // brings 3.5 back.
                if (on) s.userPivot[k] = s.pivot[k].value;
                Sheet_Field_Show(s.pivot[k], on ? At(sp.centre, k) : s.userPivot[k]);
                Sheet_Field_Activity(s.pivot[k], true);
            }
            break;
        }
        case Code_List:
            if (Sheet_Choice_Pick(s.list)) {
                // The angles must be saved before kind changes, because the fields are set to 0
                // for the other kinds. Coming back to isometric then restores them.
                if (s.kind == Isometric) {
                    s.rememberedAzimuth = s.azimuth.value;
                    s.rememberedInclination = s.inclination.value;
                }
                // The list texts were filled in the order of projectionIds, so the selected index
                // fits both.
                s.kind = sp.projectionIds[s.list.selected];
                const bool iso = s.kind == Isometric;
                s.azimuth.value = iso ? s.rememberedAzimuth : 0;
                s.inclination.value = iso ? s.rememberedInclination : 0;
                s.activities(iso);
            }
            break;
        case Code_Pivot_X:
        case Code_Pivot_Y:
        case Code_Pivot_Z:
            Sheet_Edit_Field(s.pivot[code == Code_Pivot_X ? 0 : code == Code_Pivot_Y ? 1 : 2]);
            break;
        case Code_Azimuth:
            Sheet_Edit_Field(s.azimuth);
            break;
        case Code_Inclination:
            Sheet_Edit_Field(s.inclination);
            break;
        default:
            break;
        }
        s.refresh();
    }
    // The repeat values point into s, so they are cleared before s goes out of scope.
    Set_Repeat_Values(nullptr);
    current_sheet = outer;
    Sheet_Place_Close(place);
    if (code != Code_Ok) return 0;
    const bool iso = s.kind == Isometric;
    // For the other kinds the fields show 0, so the remembered isometric angles are stored
    // instead.
    sp.azimuth = float(iso ? s.azimuth.value : s.rememberedAzimuth);
    sp.inclination = float(iso ? s.inclination.value : s.rememberedInclination);
    sp.projection = s.kind;
    const bool autoOn = Sheet_Switch_On(s.autoButton);
    if (autoOn)
        view->viewFlags |= 0x8;
    else
        view->viewFlags &= ~0x8u;
    // While automatic is on, the fields hold the centre; storing userPivot keeps the user's own
    // pivot for when it is switched off again.
    for (int k = 0; k < 3; ++k)
        At(sp.pivot, k) = float(autoOn ? s.userPivot[k] : s.pivot[k].value);
    // A negative distance is stored as 0.
    sp.viewerDistance = float(std::max(0.0, s.distance.value));
    if (view->picture) Picture_Set_Flags(view->picture, Picture_Full_Invalidation);
    view->updateTransforms();
    view->dirty = 1;
    return 1;
}

int Projection_Sheet() {
    // Answers 0 when there is no current view, as the called function tests for null.
    return Projection_Sheet_Of(Current_Graphic_View);
}
