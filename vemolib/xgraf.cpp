// Graphics mode, program colours, windows, message band and keys of the numeric programs.
#include "xgraf.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "qrnstream.h"
#include "vemowin/core.h"
#include "vemowin/display.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "xgraf_internal.h"

namespace xgraf {
namespace {

Window windows[kWindows];
bool debug = false;
int screen_colour = -6;

// Text of a fixed-length argument: at most max bytes, nothing for a negative length.
std::string Text(const char* text, int len, int max) {
    if (!text || len < 0) return std::string();
    size_t n = size_t(std::min(len, max));
    n = strnlen(text, n);
    return std::string(text, n);
}

// One palette entry from a display key: three integers, else the default.
void Env_Colour(int index, const char* key, int r, int g, int b) {
    const char* v = std::getenv(key);
    int cr, cg, cb;
    if (v && std::sscanf(v, "%d%d%d", &cr, &cg, &cb) == 3) {
        r = cr;
        g = cg;
        b = cb;
    }
    pxSCR(index, std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

void Frame(const Window& w, int top_left, int bottom_right) {
    pxFgc(top_left);
    pxLine(w.x0 - 1, w.y0 - 1, w.x1, w.y0 - 1);
    pxLine(w.x0 - 1, w.y0 - 1, w.x0 - 1, w.y1);
    pxFgc(bottom_right);
    pxLine(w.x0, w.y1 + 1, w.x1 + 1, w.y1 + 1);
    pxLine(w.x1 + 1, w.y0, w.x1 + 1, w.y1 + 1);
}

void Wipe_Window(const Window& w) {
    pxView(w.x0, w.y0, w.x1, w.y1);
    pxFgc(w.colour);
    for (int i = 0; i < 15; ++i) {
        for (int y = w.y0 + i; y <= w.y1; y += 15)
            pxLine(w.x0, y, w.x1, y);
        for (int x = w.x0 + i; x <= w.x1; x += 15)
            pxLine(x, w.y0, x, w.y1);
        pxFlsh();
    }
}

} // namespace

Window* Windows() {
    return windows;
}
bool Debug() {
    return debug;
}

void Check_Interrupt() {
    if (Interrupt_Pending()) Interrupt_Stop();
}

void Report(const char* format, ...) {
    if (!debug) return;
    char buf[400];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    Show_Debug_Text(buf);
}

Window* Begin(const char* name, int window) {
    if (!Graphics_On()) {
        Report("%s: Grafic-System ist nicht initialisiert", name);
        return nullptr;
    }
    if (!Check_Graphics_Window(name, window)) return nullptr;
    Window& w = windows[window];
    pxView(w.x0, w.y0, w.x1, w.y1);
    return &w;
}

bool Window_Entry(int window, int* defined, int* type, int* x0, int* y0, int* x1, int* y1) {
    if (window < 0 || window >= kWindows) return false;
    const Window& w = windows[window];
    *defined = w.defined;
    *type = w.type;
    *x0 = w.x0;
    *y0 = w.y0;
    *x1 = w.x1;
    *y1 = w.y1;
    return true;
}

} // namespace xgraf

using namespace xgraf;

extern "C" {

void XINITS(int* width, int* height) {
    if (Graphics_On()) {
        Report("XINITS: Grafic-System ist bereits initialisiert");
        if (width) *width = NPIXEL_X;
        if (height) *height = NPIXEL_Y;
        return;
    }
    Init_Runtime_Hooks();
    debug = std::getenv("VEMODBG") != nullptr;
    Init_Grafik_Mode();
    Env_Colour(12, "SHADOW.CI", 97, 76, 52);
    Window& s = windows[0];
    s = Window{1, 0, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, -6, 0};
    screen_colour = -6;
    QRNSetFrameTitle(CurOb_Basicname());
    pxView(s.x0, s.y0, s.x1, s.y1);
    pxFgc(s.colour);
    pxRect(s.x0, s.y0, s.x1, s.y1);
    Env_Colour(10, "BUTTON.CI", 177, 139, 95);
    Env_Colour(11, "MENUE.CI", 148, 116, 79);
    Env_Colour(13, "SUNNY.CI", 229, 175, 113);
    Env_Colour(14, "DARK.CI", 46, 36, 24);
    pxSCR(0, 0, 0, 0);
    pxSCR(15, 230, 230, 0);
    for (int i = 1; i < kWindows; ++i) {
        if (windows[i].handle) Free_Screen_Rectangle(windows[i].handle);
        windows[i] = Window{};
    }
    Reset_Busy();
    Reset_Drawing();
    Set_Graphics_On(true);
    if (width) *width = NPIXEL_X;
    if (height) *height = NPIXEL_Y;
}

void XCOLOR(int* index, int* red, int* green, int* blue) {
    if (!Graphics_On()) {
        Report("XCOLOR: Grafikfunktionen nicht initialsiert");
        return;
    }
    if (!index || !red || !green || !blue) return;
    if (*index < 0 || *index > 9) {
        Report("XCOLOR: Farbindex (%d) out of Range (<0 or >9)", *index);
        return;
    }
    pxSCR(*index, std::clamp(*red, 0, 255), std::clamp(*green, 0, 255), std::clamp(*blue, 0, 255));
}

int XCOLIX(int* n) {
    return n ? GetQRNColor(*n) : 0;
}

void XPALET(void) {
    static const int rgb[9][3] = {{30, 30, 30}, {255, 255, 0},   {0, 255, 255},
                                  {60, 60, 60}, {120, 120, 120}, {255, 0, 0},
                                  {0, 255, 0},  {0, 0, 255},     {255, 251, 240}};
    for (int i = 0; i < 9; ++i) {
        int idx = i + 1, r = rgb[i][0], g = rgb[i][1], b = rgb[i][2];
        XCOLOR(&idx, &r, &g, &b);
    }
}

void XINITW(int* window, int* type, int* xa, int* ya, int* xb, int* yb, int* colour, int* save) {
    Check_Interrupt();
    if (!Graphics_On()) {
        Report("XINITW: Grafikfunktionen nicht initialsiert");
        return;
    }
    if (!window || !type || !xa || !ya || !xb || !yb || !colour || !save) return;
    if (*window < 1 || *window > 20) {
        Report("XINITW: Window-Nr. out of Range (<1 or >20)");
        return;
    }
    if (*type < 1 || *type > 3) {
        Report("XINITW: nicht definierter Window-Typ");
        return;
    }
    Window& w = windows[*window];
    if (w.defined) {
        Report("XINITW: Window ist bereits definiert");
        return;
    }
    int x0 = std::clamp(*xa, 1, NPIXEL_X - 2), x1 = std::clamp(*xb, 1, NPIXEL_X - 2);
    int y0 = std::clamp(*ya, 1, NPIXEL_Y - 2), y1 = std::clamp(*yb, 1, NPIXEL_Y - 2);
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    w = Window{1, *type, x0, y0, x1, y1, *save != 0, *colour, 0};
    pxView(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
    if (*save != 0) w.handle = Save_Screen_Rectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
    if (w.type == 1 || w.type == 2) {
        pxFgc(w.type == 1 ? -1 : w.colour);
        pxRect(x0, y0, x1, y1);
        if (w.type == 1)
            Frame(w, -2, -3);
        else
            Frame(w, -3, -2);
        pxFlsh();
    }
}

void XINIT_PROGRESS_WINDOWS(int width, int height) {
    int one = 1, two = 2, three = 3, type1 = 1, type2 = 2, colour = 0, save = 0;
    int x1 = 10, y1 = 70, x2 = 180, y2 = height - 10;
    XINITW(&one, &type1, &x1, &y1, &x2, &y2, &colour, &save);
    int x3 = 190, x4 = width - 10;
    XINITW(&two, &type2, &x3, &y1, &x4, &y2, &colour, &save);
    int ya = 20, yb = 50;
    XINITW(&three, &type1, &x1, &ya, &x4, &yb, &colour, &save);
}

void XCLW(int* window, int* mode) {
    Check_Interrupt();
    if (!window || !mode) return;
    Window* w = Begin("XCLW", *window);
    if (!w) return;
    if (*mode == 0) {
        pxFgc(w->colour);
        pxRect(w->x0, w->y0, w->x1, w->y1);
    } else {
        Wipe_Window(*w);
    }
}

void XEXITW(int* window) {
    Check_Interrupt();
    if (!window) return;
    if (!Graphics_On()) {
        Report("XEXITW: Grafic-System ist nicht initialisiert");
        return;
    }
    if (*window < 0 || *window > 20) {
        Report("%s: Window_Index (%d) - Out of Range", "XEXITW", *window);
        return;
    }
    Window& w = windows[*window];
    if (!w.defined) {
        Report("XEXITW: Window ist nicht initialsiert");
        return;
    }
    pxView(w.x0 - 1, w.y0 - 1, w.x1 + 1, w.y1 + 1);
    if (w.saved && w.handle) {
        Restore_Screen_Rectangle(w.handle);
    } else {
        pxFgc(screen_colour);
        pxRect(w.x0 - 1, w.y0 - 1, w.x1 + 1, w.y1 + 1);
    }
    w = Window{};
    pxFlsh();
}

int XSAVE(int* window) {
    Check_Interrupt();
    if (!window) return -1;
    Window* w = Begin("XSAVE", *window);
    if (!w) return -1;
    return Copy_Screen_Rectangle(w->x0, w->y0, w->x1, w->y1) == 0 ? 0 : -1;
}

int XRSTO(int* window) {
    Check_Interrupt();
    if (!window) return -1;
    Window* w = Begin("XRSTO", *window);
    if (!w) return -1;
    return Paste_Screen_Rectangle(w->x0, w->y0, w->x1, w->y1) == 0 ? 0 : -1;
}

void XFLUSH(void) {
    pxFlsh();
}

void Show_Message_Band(const char* text) {
    int y0 = NPIXEL_Y / 2 - 15, y1 = NPIXEL_Y / 2 + 10;
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    int fg = pxQFgc();
    pxView(0, y0, NPIXEL_X - 1, y1);
    int handle = Save_Screen_Rectangle(0, y0, NPIXEL_X - 1, y1);
    pxFgc(-2);
    pxRect(0, y0, NPIXEL_X - 1, y1);
    pxFgc(-3);
    pxText(20, NPIXEL_Y / 2 + 2, text ? text : "", -1);
    pxFlsh();
    // The band is also written to standard error, so that a headless run keeps it.
    std::fprintf(stderr, "%s\n", text ? text : "");
    getkey();
    if (handle) Restore_Screen_Rectangle(handle);
    pxFlsh();
    pxView(vx0, vy0, vx1, vy1);
    pxFgc(fg);
}

void Show_Debug_Text(const char* text) {
    if (debug) Show_Message_Band(text);
}

void XMSG(const char* text, int len) {
    if (!Graphics_On()) {
        Report("XMSG: Grafic-System ist nicht initialisiert");
        return;
    }
    if (debug) Show_Message_Band(Text(text, len, 299).c_str());
}

int XGETKY(void) {
    Check_Interrupt();
    int k = getkey();
    if (k == 3 || Interrupt_Pending()) Interrupt_Stop();
    return k;
}

void Print_Text_Line(const char* text, int len) {
    if (len >= 0) std::fputs(Text(text, len, 299).c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int Check_Graphics_Window(const char* name, int window) {
    if (window < 0 || window > 20) {
        Report("%s: Window_Index (%d) - Out of Range", name, window);
        return 0;
    }
    if (!windows[window].defined) {
        Report("%s: Uninitialized Window: %d", name, window);
        return 0;
    }
    return 1;
}

void Progress_Line(const char* title, const char* step, const char* detail) {
    if (plat::Display_Is_Window()) return;
    const char* wanted = std::getenv("VEMO_PROGRESS");
    if (wanted && *wanted ? std::strcmp(wanted, "1") != 0 : !isatty(2)) return;
    std::string line = std::string(title ? title : "") + ": " + (step ? step : "");
    if (detail && *detail) line += std::string("  ") + detail;
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    std::fputs((plat::Cp850_To_Utf8(line) + "\n").c_str(), stderr);
    std::fflush(stderr);
}
}
