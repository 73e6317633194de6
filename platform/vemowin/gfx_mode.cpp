// Switching the graphics mode on and off.
#include <cstdlib>
#include <string>

#include "vemowin/display.h"
#include "vemowin/gfx.h"
#include "vemowin/gfx_internal.h"

namespace {
bool create_pos_set = false;
int create_pos[5] = {0, 0, 0, 0, 0};
} // namespace

extern "C" {

int Init_Grafik_Mode(void) {
    std::lock_guard<std::recursive_mutex> g(plat::gfx::Lock());
    if (plat::gfx::Active()) return 1;
    // A headless run may be told that the graphics mode is refused (the programs' exit paths).
    if (std::getenv("VEMO_REFUSE_GRAPHICS")) return 0;
    // The frame opens at the size kept for its creation.
    if (create_pos_set && create_pos[2] > 0 && create_pos[3] > 0) {
        NPIXEL_X = create_pos[2];
        NPIXEL_Y = create_pos[3];
    }
    // A program that ends without leaving the mode still shows (and writes) its last frame.
    static bool at_exit = false;
    if (!at_exit) {
        at_exit = true;
        std::atexit([] { plat::gfx::Stop(); });
    }
    plat::gfx::Start();
    plat::Display_Open(NPIXEL_X, NPIXEL_Y, "vemo");
    return 1;
}

void Exit_Grafik_Mode(void) {
    std::lock_guard<std::recursive_mutex> g(plat::gfx::Lock());
    plat::gfx::Stop();
}
}

// The frame's size limits and callbacks.
namespace {
struct Frame_Hooks {
    int min_w = -1, min_h = -1, max_w = -1, max_h = -1;
    void (*size_fct)(int, int) = nullptr;
    int (*close_fct)(void) = nullptr;
} frame_hooks;

int Clamp_Limit(int v, int lo, int hi) {
    if (lo >= 0 && v < lo) v = lo;
    if (hi >= 0 && v > hi) v = hi;
    return v;
}
} // namespace

extern "C" {

void QRNSetMinMaxSize(int min_width, int min_height, int max_width, int max_height) {
    frame_hooks.min_w = min_width;
    frame_hooks.min_h = min_height;
    frame_hooks.max_w = max_width;
    frame_hooks.max_h = max_height;
}

void QRNGetMinMaxSize(int* min_width, int* min_height, int* max_width, int* max_height) {
    if (min_width) *min_width = frame_hooks.min_w;
    if (min_height) *min_height = frame_hooks.min_h;
    if (max_width) *max_width = frame_hooks.max_w;
    if (max_height) *max_height = frame_hooks.max_h;
}

void QRNSetSizeFct(void (*size_fct)(int width, int height)) { frame_hooks.size_fct = size_fct; }
void QRNSetCloseFct(int (*close_fct)(void)) { frame_hooks.close_fct = close_fct; }

int QRNGetCreateWindowPos(int* x, int* y, int* width, int* height, int* state) {
    const int v[5] = {create_pos[0], create_pos[1], create_pos_set ? create_pos[2] : NPIXEL_X,
                      create_pos_set ? create_pos[3] : NPIXEL_Y, create_pos[4]};
    int* out[5] = {x, y, width, height, state};
    for (int i = 0; i < 5; ++i)
        if (out[i]) *out[i] = v[i];
    return 0;
}

void QRNSetCreateWindowPos(int x, int y, int width, int height, int state) {
    create_pos[0] = x;
    create_pos[1] = y;
    create_pos[2] = width;
    create_pos[3] = height;
    create_pos[4] = state;
    create_pos_set = true;
}

void Frame_Resized(int width, int height) {
    width = Clamp_Limit(width, frame_hooks.min_w, frame_hooks.max_w);
    height = Clamp_Limit(height, frame_hooks.min_h, frame_hooks.max_h);
    if (width < 1 || height < 1) return;
    // The kept creation size follows the frame, so that it is reported as the frame is now.
    if (create_pos_set) create_pos[2] = width, create_pos[3] = height;
    if (frame_hooks.size_fct) frame_hooks.size_fct(width, height);
}

void Frame_Close_Requested(void) {
    const int answer = frame_hooks.close_fct ? frame_hooks.close_fct() : 0x8000;
    if (answer == 0x8000) std::exit(0);
}
}
