// Shared by the window graphics sources only: the window table, the debug switch and the
// checks that every operation makes before it draws.
#pragma once

#include <cstdint>

namespace xgraf {

struct Window {
    int defined;
    int type; // 0 screen, 1 raised panel, 2 sunken panel, 3 plain clip area
    int x0, y0, x1, y1;
    int saved;
    int colour;
    int handle; // saved screen rectangle under the window
};

constexpr int kWindows = 21;
Window* Windows(); // 21 entries
bool Debug();

// Graphics mode flag and interrupt stop of the console-signal layer.
bool Graphics_On();
void Set_Graphics_On(bool on);
bool Interrupt_Pending();
void Interrupt_Stop(); // ends the run through the error protocol

// Runs the interrupt stop when an interrupt is pending.
void Check_Interrupt();
// Reports a misuse in the message band (debug only); printf-style.
void Report(const char* format, ...);
// Graphics on (else the "not initialised" report under the name) and the window valid and
// defined; then the window becomes the clipping area. Answers the window or null.
Window* Begin(const char* name, int window);
// Resets buttons, scales, polygon (called by XINITS).
void Reset_Busy();
// Sum of screen coordinates, held within +-2^30 so that wild arguments cannot overflow
// the pixel graphics (their far ends are clipped away anyway).
inline int Add(int64_t a, int64_t b) {
    int64_t v = a + b;
    const int64_t lim = int64_t(1) << 30;
    return int(v < -lim ? -lim : v > lim ? lim : v);
}
// A real truncated to an int, held within the int range (NaN gives 0).
inline int Trunc(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return int(v);
}
void Reset_Drawing();

} // namespace xgraf
