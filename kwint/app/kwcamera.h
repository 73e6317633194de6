// The camera of the 3D view: an eye point looking at a target, the central projection of model
// points onto the picture plane through the target, the camera moves (held buttons, drag,
// animated flights, the numeric sheet), the defaults of the problem classes, the standard view,
// the two file forms (DEFAULTVIEW of the model file, 3DVIEW of the mesh-generator input), the
// axis symbol and the full redraw of the model view in 3D and in plane editing.
// State: the camera record, the standard view, the camera store, the preview and suppression
// flags. Called by the main menu, the model file, the undo service, plane switching and every
// object list that projects its members.
#pragma once

#include <cstdio>

struct Camera_State {
    double E[3] = {-20.0, 40.0, -10.0}; // eye point
    double T[3] = {0.0, 0.0, 0.0};      // target point
    // Derived by Setup_3D_Camera: horizontal axis h (h[2] is always 0), vertical axis w, depth
    // axis n (from the target towards the eye) and the distance D = |E - T|.
    double h[3] = {1, 0, 0}, w[3] = {0, 0, 1}, n[3] = {0, 1, 0};
    double D = 0;
    // The projected extents of the model without margins, as computed last.
    double u_min = 0, u_max = 0, v_min = 0, v_max = 0, depth_min = 0, depth_max = 0;
    // Depth-clip bounds from the depth slider's fractions.
    double far_limit = 0, near_limit = 0;
    int preview = 0;          // a preview frame is being prepared: lines and items not projected
    double store_E[3] = {0, 0, 0}, store_T[3] = {0, 0, 0};
    int store_set = 0;
    int redraw_suppressed = 0;
};

// The standard view of the component: the reserved triple is carried through the model file.
struct Standard_View {
    int set = 0;
    double reserved[3] = {0, 0, 0};
    double S[3] = {0, 0, 0};
};

// The stored eye point of one load case or imperfection (attached to its editor record).
struct View_Slot {
    int valid;
    double eye[3];
};

// Rotation step in degrees and zoom factor of the distance buttons.
constexpr double Camera_Rotation_Step = 3.0;
constexpr double Camera_Zoom_Factor = 1.2;
constexpr double Degree = 0.017453292519944003;
constexpr double Elevation_Limit = 1.5707963;

Camera_State& Camera(void);
Standard_View& Standard_View_State(void);

// Axes and distance from E and T, the projection of the model, its extents, the depth-clip
// bounds and the view window; unless a preview runs, the lines and the area items too.
void Setup_3D_Camera(void);
// Axes and distance only (the first half of Setup_3D_Camera).
void Setup_Camera_Axes(void);
void Project_Model_Point(double X, double Y, double Z, double* u, double* v, double* depth);
void Get_Camera_Target(double* X, double* Y, double* Z);
// The target on the middle of the points' box.
void Center_Camera_Target(void);
// The eye pushed out to the length of the model's diagonal when it is nearer.
void Ensure_Camera_Distance(void);
// The view fitted to the model after a generation or an import: the target on the model, the eye
// far enough, the camera set up, the scale fitted, the view redrawn.
void Refit_View_To_Model(void);
void Reset_Default_Camera(void);
void Save_Camera(void);
void Restore_Camera(void);

// One step of each camera button on E (no drawing).
void Step_Camera_Distance(int larger);
// 1 when the step was taken (the elevation stays strictly inside the limits).
int Step_Camera_Elevation(int up);
void Step_Camera_Azimuth(int right);
// The repeat actions of the six camera buttons: steps while the left button is held, each shown
// as an exclusive-or wire frame, then the full redraw.
void Camera_Distance_Larger(void);
void Camera_Distance_Smaller(void);
void Rotate_Camera_Up(void);
void Rotate_Camera_Down(void);
void Rotate_Camera_Left(void);
void Rotate_Camera_Right(void);
// Turning the view by dragging with the left button (150 degrees over the area's width).
void Drag_Rotate_View(void);
// Flies the eye to P in N frames (keep: P moved to the present distance first).
void Animate_Camera_Move(int frames, double X, double Y, double Z, int keep);
// The sheet "Blickrichtung".
void Edit_Camera_Numeric(void);
// The eye point the numeric sheet makes of a distance typed for the eye point E about the target
// T: E moved along the line from T (the distance field reset to |E - T| for a value <= 0).
void Camera_Eye_At_Distance(const double T[3], double E[3], double* distance);
// "Kamera: X=... " in the message line.
void Show_Camera_Status(void);
// The text of the camera line.
const char* Camera_Status_Text(void);

// DEFAULTVIEW of the model file and 3DVIEW of the mesh-generator input.
void Read_Default_View(FILE* file);
void Write_Default_View(int slash, FILE* file);
void Write_3D_View_Block(FILE* file);

// The full redraw of the drawing area; the same in plane editing.
void Redraw_View(void);
void Redraw_Plane_View(void);
void Set_Redraw_Suppressed(int flag);
// The arrow symbol of X and Y: mode 0 normal, 3 exclusive-or preview, 5 highlighted.
void Draw_Axis_Symbol(int mode);
// Class 3 with the display of imperfections and an eigenvalue imperfection: the note picture
// instead of the model.
int Show_Imperfection_Note(void);
// Fills the drawing area with the background colour of the view.
void Fill_Drawing_Area_Background(void);
