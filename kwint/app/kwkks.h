// The construction coordinate system ("Konstruktionskoordinatensystem", KKS) of plane
// editing: a local frame in the active plane with its own origin and a turned x axis, in which
// numeric point input, rectangles, circles and alignments read and write coordinates; its
// symbol in the drawing area over a saved background, dragging its origin (onto a point or
// freely), turning an axis by its grip (onto a point or freely), and the numeric sheet "KKS".
// State: the one record of the run (inactive at start and whenever plane editing is set up).
// Called by plane editing (its command, its mouse presses, its redraw) and the modelling tools.
#pragma once

struct Construction_CS {
    int active = 0;
    double x0 = 0, y0 = 0;            // origin in the active plane's coordinates (m)
    double cos_phi = 1, sin_phi = 0;  // the local x axis; the y axis is (-sin, cos)
    // The symbol in pixels, as computed last: origin, arrow tips, the grip segments' ends of
    // the x and y axis, the bounding box (widened by 3 around the origin).
    int ox = 0, oy = 0;
    int tip[2][2] = {}, grip[2][2][2] = {};
    int box[4] = {0, 0, -1, -1};
    int background = 0; // saved screen rectangle under the symbol, 0 none
    // The numeric sheet's centre and the relative entries (kept between uses).
    int sheet_cx = -1, sheet_cy = -1;
    int relative_on[3] = {0, 0, 0}; // x, y, angle
    double relative[3] = {0, 0, 0};
};
Construction_CS& Kks(void);

int Is_Construction_CS_Active(void);
// Mode 1: plane to construction coordinates; any other mode: construction to plane
// coordinates. Nothing while inactive.
void Transform_Construction_CS(int mode, double* x, double* y);
void Get_Construction_CS(double* x0, double* y0, double* cos_phi, double* sin_phi);
void Set_Construction_CS_Origin(double x0, double y0);
// The plane-editing command (code 38): switches the system off or on (then the symbol hangs at
// the mouse until a click places it); nothing in the 3D view.
void Toggle_Construction_CS(void);
// The background back and the system off.
void Deactivate_Construction_CS(void);
// A press in the drawing area: 1 when the symbol took it (moving the origin, turning an axis,
// the numeric sheet on a double click), else 0.
int Edit_Construction_CS_Interactive(void);
// The sheet "KKS".
void Edit_Construction_CS_Numeric(void);
// The symbol computed from origin, direction and view window and drawn over the saved
// background; nothing while inactive.
void Show_Construction_CS(void);
// The background put back (the symbol gone) before anything is drawn beneath it.
void Hide_Construction_CS(void);
void Save_Construction_CS_Background(void);
void Restore_Construction_CS_Background(void);

// The ends of the mouse loops, without the mouse: the origin dropped at the pixel (onto the
// point there, else freely); axis 0 (x) or 1 (y) turned towards the pixel (onto the point there,
// else freely; a drag of length 0 changes nothing); the numeric sheet's OK with its absolute
// values (the relative ones added where switched on).
void Drop_Construction_CS_Origin(int px, int py);
void Turn_Construction_CS_Axis(int axis, int px, int py);
void Apply_Construction_CS_Entry(double x, double y, double angle_degrees);
