// System drawing in the progress window: the drawing list of the general data as polylines or
// bands, in plan or in the projection of the system's view record, with a saved copy of the
// finished picture.
// State: projection switch, range of the last drawing, band width, saved window (file-level).
// Called by the main program, the phase display, the data base and the block layout.
#pragma once

#include <cstdint>

extern "C" {
// Draws symbol (0 to 31) in colour at the model point (x, y, z) of the system picture in window,
// projected as the picture is (z is read only then).
void DRAW_POINT_SYMBOL(int32_t* window, int32_t* colour, int32_t* symbol, float* x, float* y,
                       float* z);
// mode < 0 saves the window's picture; 0 draws afresh; > 0 shows the saved one when it is
// the window's, else draws afresh. Window 4 is never saved.
void XSYPL_Cached(const int32_t* mode, const int32_t* window);
// mode <= 0 recomputes the range (and reads the view record), > 0 reuses the last drawing's.
void XSYPL(const int32_t* mode, const int32_t* window);
// Fills the polygon of n points; flag 0 maps them with the stored scale and offsets first.
void XFIPLW(const int32_t* window, const int32_t* pen, const float* x, const float* y,
            const int32_t* n, const int32_t* flag);
}

// True when the picture is drawn in projection (three-dimensional system without "$-2D").
bool Xsypl_Projection();
// Range of the last drawing (xmin, ymin, xmax, ymax).
void Xsypl_Range(float* r);
