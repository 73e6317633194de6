// Window graphics of the numeric programs: the graphics mode, the program colours, up to 20
// windows on the 640 x 480 screen, the debug message band, busy buttons and busy scales, the
// drawing primitives and the plot scaling. State: the window table, buttons, scales, polygon,
// plot mapping, rotation matrix and status line (file-level, main thread only). Called by the
// mesh generator, the FE calculation and the design module; every entry point takes its
// arguments by pointer, texts followed by their lengths.
#pragma once

#include <cstdint>

extern "C" {

// ---- Start, colours, windows, messages and keys ----

void XINITS(int* width, int* height);
void XCOLOR(int* index, int* red, int* green, int* blue);
int XCOLIX(int* n);
void XPALET(void);
void XINITW(int* window, int* type, int* xa, int* ya, int* xb, int* yb, int* colour, int* save);
// The three windows of a program's progress display on a screen of width x height pixels:
// 1 the step column (10, 70)-(180, height - 10), 2 the drawing area (190, 70)-(width - 10,
// height - 10) and 1's type again for 3, the title line (10, 20)-(width - 10, 50).
void XINIT_PROGRESS_WINDOWS(int width, int height);
void XCLW(int* window, int* mode);
void XEXITW(int* window);
int XSAVE(int* window);
int XRSTO(int* window);
void XFLUSH(void);
void XMSG(const char* text, int len);
int XGETKY(void);

void Show_Message_Band(const char* text);
void Show_Debug_Text(const char* text);
void Print_Text_Line(const char* text, int len);
int Check_Graphics_Window(const char* name, int window);
// One line of a progress window as text, for runs without a window: "<title>: <step>" and, when
// detail is given, two blanks and the detail (code page 850, shown as UTF-8), on standard error
// when that is a terminal; VEMO_PROGRESS=1 writes it whatever standard error is, any other value
// of VEMO_PROGRESS writes nothing.
void Progress_Line(const char* title, const char* step, const char* detail);

// ---- Busy buttons and busy scales ----

void XDEFBB(int* window, int* button, int* x, int* y);
void XDEFBS(int* window, int* scale, int* xa, int* ya, int* xb, int* yb);
void XINIBB(int* button, int* total, int* scale);
void XSHWBB(int* button, int* step);
void XEXIBB(int* button);
void Animate_Busy_Wait(int t);
void Draw_Busy_Picture(int x, int y, int state);

// The global busy button the numeric routines step: its number (set by the program), the
// current step and the total.
typedef struct XBusyButton {
    int button;
    int step;
    int total;
} XBusyButton;
extern XBusyButton XBUSY;

void XBUSY_Start(int* n);
void Step_Busy_Button(void);
void XBUSY_Add(int* n);
void XBUSY_Reset(void);

// ---- Drawing primitives and plot scaling ----

void XLINE(int* window, int* colour, int* x1, int* y1, int* x2, int* y2);
void XRECTE(int* window, int* colour, int* x1, int* y1, int* x2, int* y2);
void XSYMB(int* window, int* colour, int* symbol, int* x, int* y);
void XBGPLY(int* x, int* y);
void XDFPLY(int* x, int* y);
void XFIPLY(int* window, int* colour);
void XDRPLY(int* window, int* colour);
void XLOGO(int* window, int* kind, int* x, int* y);
void XTEXT(int* window, int* font, int* colour, int* x, int* y, const char* text, int len);
void XTEXT_Shadowed(int* window, int* font, int* x, int* y, const char* text, int len);
void XNUMB(int* window, int* font, int* colour, int* x, int* y, int* number);
void XPRTXT(const char* text, int len);
// Forgets the status text shown, so that the next one is written without erasing it first.
void XPRTXT_Reset(void);
void Draw_Dot(int x, int y, int colour);

// Layered mask image: offset and size (pixels) and a chain of layers, each a bitmap of 4 bytes
// per row (top bit leftmost); the first layer is drawn in YELLOW_CI, the others in BLACK_CI.
typedef struct MaskLayer {
    const unsigned char* bits;
    const struct MaskLayer* next;
} MaskLayer;
typedef struct LayeredMask {
    int16_t dx, dy, width, height;
    const MaskLayer* layers;
} LayeredMask;
void Draw_Mask_Image(const LayeredMask* image, int x, int y);

// World box and plot areas, filled by the caller (areas indexed 1..10 as [n - 1]).
typedef struct PlotFrame {
    float xmin, ymin, xmax, ymax;
    float dx, dy; // written by XSCALE
    int width[10], height[10], xorigin[10], yorigin[10];
} PlotFrame;
extern PlotFrame XPLOT_FRAME;

// Perspective of three-dimensional points, filled by the caller.
typedef struct ProjectionRecord {
    float cu, cv, e, a, b, c, s1, s2, s3, t1, t2, t3;
} ProjectionRecord;
extern ProjectionRecord XPROJ_RECORD;

void XSCALE(int* n);
void XTRANS(float* x, float* y, int* px, int* py);
void XPROJ(float* p1, float* p2, float* p3, float* u, float* v, int* mode);

// ---- System outline of the progress windows ----

// Outline records of six words each: a code, two integers and x, y, z as the bits of floats. In
// the first part a code of -1 or -2 ends a polyline; a record with a negative second word starts
// the beam part, pairs of point records drawn as bands; -100 ends the list.
// The view of a "3DPL" block (its twelve values) as the projection of XPROJ.
void Outline_View(const float* values);
// Range (xmin, ymin, xmax, ymax) of the records' points, projected when project is set.
void Outline_Range(const int32_t* records, int64_t words, int project, float* range);
// Half width of the bands of an outline of that range: 0.3 % of its extent, 0.05 beyond 16.67.
float Outline_Band(const float* range);
// Draws the outline on the plot scale of the range into the window: polylines in pen, bands of
// half width band in band_pen; then flushes.
void Draw_Outline(int window, int pen, int band_pen, float band, const int32_t* records,
                  int64_t words, int project, const float* range);
}

namespace xgraf {

// Plot mapping written by XSCALE.
struct Mapping {
    float scale;
    int xoffset;
    int ybase;
};
Mapping Plot_Mapping();

// Test access: a clock in ms for the busy refresh (null: the process clock).
void Set_Clock(int64_t (*clock)());
// State of a busy scale: fill and state (-1 for an invalid number).
int Scale_Fill(int scale);
int Button_State(int button);
// Window entry: defined, type, corners; false for an invalid number.
bool Window_Entry(int window, int* defined, int* type, int* x0, int* y0, int* x1, int* y1);
int Polygon_Count();

} // namespace xgraf
