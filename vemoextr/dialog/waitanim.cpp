// Wait animation, progress slots and timers.
#include "vemoextr/dialog/waitanim.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// Wait animation.
int anim_x = 0, anim_y = 0;
std::atomic<int> anim_run{0};
std::thread anim_thread;

// Progress slots.
struct Slot {
    int in_use = 0;
    int x = 0, y = 0, width = 0, framed = 0, drawn = 0;
    double delay = 0;
};
Slot slots[6];
int bar_row[4], bar_shadow, bar_black, bar_light, bar_trough;

// Cover area.
int cover_handle = 0;

// Deadline (seconds) and sand clock.
double deadline = 0;
int sand_x = 0, sand_y = 0, sand_colour = 0, sand_frame = 0;

int zoom_steps = 10, zoom_pause = 15;

double Now() {
    return QRNMilliseconds() * 0.001;
}

// One frame of the animation, drawn whole under the pixel lock so that the main thread's drawing
// state (buffer, colour, clip) is neither used nor changed half-way.
void Animation_Frame(int& background, int k, const std::string& picture) {
    plat::Gfx_Lock_Pixels();
    const int previous = pxBuff(-1);
    Restore_Screen_Rectangle(background);
    background = Save_Screen_Rectangle(anim_x, anim_y, anim_x + 83, anim_y + 83);
    pxDrawPartialTransparentDIB(picture.c_str(), 1 + 85 * k, 1, 1 + 85 * k + 83, 84, anim_x, anim_y,
                                anim_x + 83, anim_y + 83, 0, 0, 255, 255, 0);
    pxBuff(previous);
    pxFlsh();
    plat::Gfx_Unlock_Pixels();
}

void Animation_Thread(std::string picture) {
    plat::Gfx_Lock_Pixels();
    const int previous = pxBuff(-1);
    int background = Save_Screen_Rectangle(anim_x, anim_y, anim_x + 83, anim_y + 83);
    pxBuff(previous);
    plat::Gfx_Unlock_Pixels();
    for (int k = 0; anim_run.load(); k = (k + 1) % 12) {
        Animation_Frame(background, k, picture);
        if (!anim_run.load()) break;
        // The pause in short steps, so that a stop is seen soon.
        for (int t = 0; t < 10 && anim_run.load(); ++t) QRNSleep(10);
    }
    plat::Gfx_Lock_Pixels();
    const int before = pxBuff(-1);
    Restore_Screen_Rectangle(background);
    pxBuff(before);
    pxFlsh();
    plat::Gfx_Unlock_Pixels();
}

void Bar_Colours() {
    bar_row[0] = Nearest_Color_Index(32, 96, 192);
    bar_row[1] = Nearest_Color_Index(0, 127, 207);
    bar_row[2] = Nearest_Color_Index(113, 175, 229);
    bar_row[3] = Nearest_Color_Index(166, 202, 240);
    bar_shadow = Nearest_Color_Index(32, 64, 128);
    bar_black = Nearest_Color_Index(0, 0, 0);
    bar_light = Nearest_Color_Index(255, 251, 240);
    bar_trough = Nearest_Color_Index(235, 245, 225);
}

Slot* Used(int slot) {
    if (slot < 0 || slot > 5 || !slots[slot].in_use) return nullptr;
    return &slots[slot];
}

void Outline(int x0, int y0, int x1, int y1) {
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
}

} // namespace

extern "C" {

int Start_Wait_Animation(int x, int y) {
    Stop_Wait_Animation();
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    anim_x = x, anim_y = y;
    anim_run.store(1);
    try {
        anim_thread = std::thread(Animation_Thread, Dlgkit_Picture("Anima2.bmp"));
    } catch (const std::system_error&) {
        anim_run.store(0);
        return -1;
    }
    return 1;
}

void Stop_Wait_Animation(void) {
    if (anim_run.exchange(0) == 0 && !anim_thread.joinable()) return;
    // The thread sees the flag after its frame or within 10 ms of its pause, restores the
    // screen and ends; it is joined, so that nothing of it outlives the stop.
    if (anim_thread.joinable()) anim_thread.join();
}

int Wait_Animation_Running(void) {
    return anim_thread.joinable() ? 1 : 0;
}

void Wait_Animation_Place(int* x, int* y) {
    if (x) *x = anim_x;
    if (y) *y = anim_y;
}

int Progress_Slot_Init(int x, int y, int width, int framed) {
    int n = 0;
    while (n < 6 && slots[n].in_use) ++n;
    if (n == 6) return -1;
    slots[n] = Slot{1, x, y, width, framed, 0, 0};
    if (framed) {
        Cover_Screen_Rect(x - 10, y - 10, x + width + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    Bar_Colours();
    pxFgc(bar_trough);
    pxRect(x, y, x + width, y + 7);
    pxFgc(bar_black);
    pxLine(x - 1, y - 1, x + width, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(bar_light);
    pxLine(x, y + 8, x + width + 1, y + 8);
    pxLine(x + width + 1, y, x + width + 1, y + 7);
    pxFlsh();
    return n;
}

void Progress_Slot_Set(int slot, double fraction) {
    Slot* s = Used(slot);
    if (!s) return;
    double raw = fraction * s->width;
    int length = raw >= s->width ? s->width : raw <= 0 ? 0 : static_cast<int>(raw);
    if (length == s->drawn) return;
    const int64_t started = QRNMilliseconds();
    if (length > s->drawn) {
        const int rows[8] = {bar_row[0], bar_row[1], bar_row[2], bar_row[3],
                             bar_row[2], bar_row[1], bar_row[0], bar_shadow};
        for (int r = 0; r < 8; ++r) {
            pxFgc(rows[r]);
            pxLine(s->x + s->drawn, s->y + r, s->x + length, s->y + r);
        }
    } else {
        pxFgc(bar_trough);
        pxRect(s->x + length, s->y, s->x + s->drawn, s->y + 7);
    }
    pxFgc(bar_black);
    pxLine(s->x + length, s->y, s->x + length, s->y + 7);
    s->drawn = length;
    pxFlsh();
    if (s->delay > 0) {
        const int64_t wait = static_cast<int64_t>(s->delay * 1000);
        while (QRNMilliseconds() - started < wait) QRNSleep(1);
    }
}

void Progress_Slot_Delay(int slot, double seconds) {
    if (Slot* s = Used(slot)) s->delay = seconds;
}

void Progress_Slot_Close(int slot) {
    Slot* s = Used(slot);
    if (!s) return;
    if (s->framed) {
        Uncover_Screen_Rect();
    } else {
        pxFgc(GetQRNColor(-1));
        pxRect(s->x - 1, s->y - 1, s->x + s->width + 1, s->y + 8);
    }
    pxFlsh();
    s->in_use = 0;
}

int Progress_Slot_Drawn(int slot) {
    const Slot* s = Used(slot);
    return s ? s->drawn : -1;
}

void Cover_Screen_Rect(int x0, int y0, int x1, int y1) {
    if (cover_handle) Free_Screen_Rectangle(cover_handle);
    cover_handle = Save_Screen_Rectangle(x0, y0, x1, y1);
    pxFgc(GetQRNColor(-1));
    pxRect(x0, y0, x1, y1);
}

void Uncover_Screen_Rect(void) {
    if (!cover_handle) return;
    Restore_Screen_Rectangle(cover_handle);
    cover_handle = 0;
}

void Set_Timer(double seconds) {
    deadline = Now() + seconds;
}

int Timer_Expired(void) {
    return Now() >= deadline ? 1 : 0;
}

void Sand_Clock_Start(int x, int y, int colour) {
    sand_x = x, sand_y = y, sand_colour = colour;
    sand_frame = 0;
    deadline = Now();
}

void Sand_Clock_Animation(void) {
    if (Now() < deadline) return;
    pxFgc(sand_colour);
    pxRect(sand_x, sand_y, sand_x + 31, sand_y + 61);
    std::string picture = Dlgkit_Picture("animsandclock.bmp");
    pxDrawPartialTransparentDIB(picture.c_str(), 31 * sand_frame, 0, 31 * sand_frame + 30, 61,
                                sand_x, sand_y, sand_x + 31, sand_y + 61, 201, -1, 192, 192, 192);
    pxFlsh();
    sand_frame = (sand_frame + 1) % 12;
    deadline = Now() + 0.05;
}

void Set_Zoom_Animation(int steps, int pause_ms) {
    if (steps < 0) {
        zoom_steps = 10, zoom_pause = 15;
    } else {
        zoom_steps = steps, zoom_pause = pause_ms;
    }
}

void Zoom_Rect_Animation(int sx0, int sy0, int sx1, int sy1, int ex0, int ey0, int ex1, int ey1) {
    const int colour = pxQFgc();
    pxFgc(100);
    pxSBop(3);
    auto at = [](int a, int b, double t) {
        return static_cast<int>(a + t * static_cast<float>(b - a));
    };
    for (int i = 0; i <= zoom_steps; ++i) {
        const double t = double(i) / (zoom_steps + 1);
        const int a = at(sx0, ex0, t), b = at(sy0, ey0, t), c = at(sx1, ex1, t), d = at(sy1, ey1, t);
        Outline(a, b, c, d);
        pxFlsh();
        QRNSleep(zoom_pause);
        Outline(a, b, c, d);
    }
    pxFgc(colour);
    pxSBop(0);
}

void Memory_Exhausted_Stop(void) {
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazit\x84t, die");          // Speicherkapazität
    Fill_Message("vom Rechner zur Zeit nicht zur Verf\x81gung gestellt");          // Verfügung
    Fill_Message("wird. Die Sitzung mu\xE1 leider abgebrochen werden.");           // muß
    Draw_Message();
    // The session failed: the status says so to whoever started the program.
    std::fflush(nullptr);
    std::_Exit(1);
}
}
