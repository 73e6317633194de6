// Plot device layer of the mesh generator and its drawing routines: move and draw, texts,
// numbers, scaled polylines, pens and text attributes, dispatched by the device code of the plot
// device record (net.plot_device) to the binary plot file (codes below 2) or to the device
// families that register their operations (metafile 2..999, output-list graphic 1000..1999, plot
// text file 2000 and above); dashed lines, circles, rectangles, hatching, axes, stroke symbols
// and number texts on top of them.
// State: the binary record buffer and the table of registered families (process-wide).
// Called by every plot of uvalgn3d.
#pragma once

#include <cstdint>

// Operations of one device family; a missing member does nothing.
struct Plot_Family {
    void (*move_draw)(const float* x, const float* y, const int32_t* pen) = nullptr;
    void (*text)(const float* x, const float* y, const float* h, const char* text,
                 const float* angle, const int32_t* n, int text_len) = nullptr;
    void (*number)(const float* x, const float* y, const float* h, const float* value,
                   const float* angle, const int32_t* ndec) = nullptr;
    void (*line)(const float* x, const float* y, const int32_t* n, const int32_t* k,
                 const int32_t* j, const int32_t* l) = nullptr;
    void (*pen)(const int32_t* pen) = nullptr;
    void (*line_type)(const int32_t* type) = nullptr;
    void (*text_attr)(const float* a1, const float* a2) = nullptr;
    void (*begin_drawing)() = nullptr;
    void (*end)() = nullptr;
    // polyline of the stroke symbols and the scaled-array polyline: a new polyline at a point,
    // a point drawn to, and the polyline written
    void (*poly_start)(float x, float y) = nullptr;
    void (*poly_point)(float x, float y) = nullptr;
    void (*poly_flush)() = nullptr;
    // pen of the stroke symbols (the pen limit of the current text class) and back
    void (*symbol_pen)(bool begin) = nullptr;
};

enum Plot_Family_Kind { PLOT_METAFILE = 1, PLOT_OLI_GRAPHIC = 2, PLOT_TEXT_FILE = 3 };
void Plot_Register_Family(Plot_Family_Kind kind, const Plot_Family& f);
// The registered operations of the plot text file (never null).
const Plot_Family* Plot_Text_Family();
// The family of the current device code (0 the binary plot file).
int Plot_Current_Family();
// The registered operations of the current device's family (never null).
const Plot_Family* Plot_Current_Family_Ops();

extern "C" {
// ---- device layer
void PLOT_MOVE_DRAW(const float* x, const float* y, const int32_t* pen);
void PLOT_TEXT(const float* x, const float* y, const float* h, const char* text, const float* angle,
               const int32_t* n, int text_len);
void PLOT_RECORD_16(const float* x, const float* y, const float* h, const float* value,
                    const float* angle, const int32_t* ndec);
void PLOT_LINE(const float* x, const float* y, const int32_t* n, const int32_t* k, const int32_t* j,
               const int32_t* l);
void PLOT_SELECT_PEN(const int32_t* pen);
void PLOT_TEXT_ATTR(const float* a1, const float* a2);
void PLOT_BEGIN_DRAWING(void);
void PLOT_FLUSH(void);
void PLOT_BIN_PAGE(const int32_t* flag, const float* width, const float* height);
void PLOT_BIN_TITLE(const char* text, const int32_t* n, const int32_t* m, int text_len);
void PLOT_BIN_OPEN(const char* name, int name_len);
void P89II(const char* record, int len);
// ---- drawing routines
void PLOT_DASHED_LINE(const float* x1, const float* y1, const float* x2, const float* y2,
                      const int32_t* kind);
void PLOT_CIRCLE(const float* x, const float* y, const float* diameter, const int32_t* transform);
void PLOT_POLYLINE(float* x, float* y, const int32_t* n, const int32_t* k, const int32_t* j,
                   const int32_t* l, const float* x0, const float* dx, const float* y0,
                   const float* dy);
void PLOT_RECTANGLE(const float* x, const float* y, const float* w, const float* h,
                    const float* unused, const int32_t* transform, const int32_t* mode);
void PLOT_HATCH(float* x, float* y, const float* angle, const float* spacing, const int32_t* n,
                float* work, const int32_t* m);
void PLOT_AXIS(const float* x, const float* y, const char* label, const int32_t* count,
               const float* length, const float* angle, const float* first, const float* step,
               int label_len);
void Q89XX_SYMBOL(const float* x, const float* y, const float* h, const int32_t* symbol,
                  const float* angle, const int32_t* n);
void Q89XX_LINE(const float* x, const float* y, const int32_t* n, const int32_t* k,
                const int32_t* j, const int32_t* l);
int32_t NUMBER_TO_TEXT(char* field, const float* value, const int32_t* ndec, int field_len);
int32_t INT_TO_TEXT(char* field, const int32_t* value, int field_len);
}

// A move (pen code 3) and a draw (pen code 2) to the point.
void Plot_Move(float x, float y);
void Plot_Draw(float x, float y);

// Model-to-page transformation of the plots (from the plot parameters of the page frame).
struct Plot_Transform {
    float xoff = 0, yoff = 0, xdiv = 1, ydiv = 1;
};
extern Plot_Transform plot_transform;

// One symbol of the stroke font through a sink: move(x, y) starts a polyline, draw(x, y) adds a
// point. Used by Q89XX_SYMBOL and by the further devices.
void Plot_Stroke_Symbol(float x, float y, float h, int32_t symbol, float angle, int32_t n,
                        void (*move)(float, float), void (*draw)(float, float));
