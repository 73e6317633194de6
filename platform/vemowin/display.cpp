// Display back ends: an SDL2 window (when built in and a display exists) or headless PNG files.
#include "vemowin/display.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

#ifdef VEMOWIN_HAVE_SDL2
#include <SDL.h>
#endif

namespace plat {
namespace {

struct Window {
    bool open = false;
    int frame = 0;
    // The frame menu bar above the frame.
    std::vector<uint32_t> band;
    int band_w = 0, band_h = 0;
#ifdef VEMOWIN_HAVE_SDL2
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    SDL_Texture* tex = nullptr;
    SDL_Texture* band_tex = nullptr;
    int shown_w = 0, shown_h = 0; // the window's size
    // What the window shows: the frame last presented (its pixels and size) and whether the
    // bar changed since; an unchanged frame is not presented again.
    std::vector<uint32_t> shown;
    int shown_frame_w = 0, shown_frame_h = 0;
    bool band_changed = true;
#endif
} wnd;

// The frame with the menu bar over it (the bar cut or widened to the frame's width with its
// last column).
std::vector<uint32_t> With_Band(const uint32_t* pixels, int w, int h) {
    std::vector<uint32_t> all(size_t(w) * size_t(h + wnd.band_h));
    for (int y = 0; y < wnd.band_h; ++y)
        for (int x = 0; x < w; ++x)
            all[size_t(y) * w + x] = wnd.band[size_t(y) * wnd.band_w + std::min(x, wnd.band_w - 1)];
    std::memcpy(all.data() + size_t(wnd.band_h) * w, pixels, sizeof(uint32_t) * size_t(w) * h);
    return all;
}

std::string Png_Dir() {
    const char* d = std::getenv("VEMO_PNG_DIR");
    return d && *d ? std::string(d) : std::string();
}

#ifdef VEMOWIN_HAVE_SDL2
bool Sdl_Open(int w, int h, const std::string& title) {
    if (std::getenv("VEMO_HEADLESS")) return false;
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    if (!(x && *x) && !(wl && *wl)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    wnd.win =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    if (wnd.win) wnd.ren = SDL_CreateRenderer(wnd.win, -1, SDL_RENDERER_SOFTWARE);
    if (wnd.ren)
        wnd.tex =
            SDL_CreateTexture(wnd.ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!wnd.tex) {
        if (wnd.ren) SDL_DestroyRenderer(wnd.ren);
        if (wnd.win) SDL_DestroyWindow(wnd.win);
        wnd.ren = nullptr;
        wnd.win = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

// Shows the frame kept in wnd.shown (w x h) with the bar above it.
void Sdl_Show(int w, int h) {
    // The window grows by the menu bar above the frame.
    if (wnd.shown_w != w || wnd.shown_h != h + wnd.band_h) {
        wnd.shown_w = w, wnd.shown_h = h + wnd.band_h;
        SDL_SetWindowSize(wnd.win, wnd.shown_w, wnd.shown_h);
        SDL_RenderSetLogicalSize(wnd.ren, wnd.shown_w, wnd.shown_h);
    }
    SDL_UpdateTexture(wnd.tex, nullptr, wnd.shown.data(), w * 4);
    SDL_RenderClear(wnd.ren);
    SDL_Rect frame = {0, wnd.band_h, w, h};
    SDL_RenderCopy(wnd.ren, wnd.tex, nullptr, &frame);
    if (wnd.band_h > 0 && wnd.band_tex) {
        SDL_Rect bar = {0, 0, wnd.band_w, wnd.band_h};
        SDL_RenderCopy(wnd.ren, wnd.band_tex, nullptr, &bar);
    }
    SDL_RenderPresent(wnd.ren);
    SDL_PumpEvents();
}

void Sdl_Close() {
    if (wnd.tex) SDL_DestroyTexture(wnd.tex);
    if (wnd.band_tex) SDL_DestroyTexture(wnd.band_tex);
    wnd.band_tex = nullptr;
    if (wnd.ren) SDL_DestroyRenderer(wnd.ren);
    if (wnd.win) SDL_DestroyWindow(wnd.win);
    wnd.tex = nullptr;
    wnd.ren = nullptr;
    wnd.win = nullptr;
    wnd.shown.clear();
    wnd.shown_frame_w = wnd.shown_frame_h = 0;
    wnd.band_changed = true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
#endif

} // namespace

bool Write_Png(const std::string& path, const uint32_t* pixels, int w, int h) {
    if (!pixels || w <= 0 || h <= 0) return false;
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w);
    std::vector<unsigned char> data(size_t(stride) * h);
    for (int y = 0; y < h; ++y)
        std::memcpy(&data[size_t(y) * stride], pixels + size_t(y) * w, sizeof(uint32_t) * w);
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(data.data(), CAIRO_FORMAT_RGB24, w, h, stride);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

namespace {
// The last frame written as PNG, so that a frame equal to it (a waiting loop presents on every
// pass) is copied from its files instead of encoded again: the files stay the same.
struct Written_Frame {
    std::string dir, frame_file, window_file;
    std::vector<uint32_t> pixels, band;
    int w = 0, h = 0, band_w = 0, band_h = 0;
};
Written_Frame written;

bool Same_As_Written(const std::string& dir, const uint32_t* pixels, int w, int h) {
    const size_t n = size_t(w) * size_t(h);
    return !written.frame_file.empty() && written.dir == dir && written.w == w &&
           written.h == h && written.band_w == wnd.band_w && written.band_h == wnd.band_h &&
           written.pixels.size() == n && written.band == wnd.band &&
           std::memcmp(written.pixels.data(), pixels, n * sizeof(uint32_t)) == 0;
}

bool Copy_File(const std::string& from, const std::string& to) {
    std::error_code ec;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing,
                                      ec) &&
           !ec;
}

void Write_Frame_Pngs(const std::string& dir, const uint32_t* pixels, int w, int h) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%05d.png", wnd.frame);
    const std::string frame_file = dir + name;
    std::snprintf(name, sizeof name, "/window_%05d.png", wnd.frame);
    const std::string window_file = wnd.band_h > 0 ? dir + name : std::string();
    if (Same_As_Written(dir, pixels, w, h) && Copy_File(written.frame_file, frame_file) &&
        (window_file.empty() || Copy_File(written.window_file, window_file))) {
        written.frame_file = frame_file;
        written.window_file = window_file;
        return;
    }
    written.frame_file.clear();
    bool ok = Write_Png(frame_file, pixels, w, h);
    if (!window_file.empty())
        ok = Write_Png(window_file, With_Band(pixels, w, h).data(), w, h + wnd.band_h) && ok;
    if (!ok) return;
    written.dir = dir;
    written.frame_file = frame_file;
    written.window_file = window_file;
    written.pixels.assign(pixels, pixels + size_t(w) * size_t(h));
    written.band = wnd.band;
    written.w = w, written.h = h, written.band_w = wnd.band_w, written.band_h = wnd.band_h;
}
} // namespace

bool Display_Open(int w, int h, const std::string& title) {
    wnd.frame = 0;
    wnd.open = false;
#ifdef VEMOWIN_HAVE_SDL2
    wnd.shown_w = wnd.shown_h = 0;
    wnd.open = Sdl_Open(w, h, title);
#else
    (void)w;
    (void)h;
    (void)title;
#endif
    return wnd.open;
}

bool Display_Is_Window() {
    return wnd.open;
}

void Display_Present(const uint32_t* pixels, int w, int h) {
    ++wnd.frame;
#ifdef VEMOWIN_HAVE_SDL2
    if (wnd.open) {
        // A frame the window shows already costs nothing: waiting loops present on every pass.
        const size_t n = size_t(w) * size_t(h);
        const bool same = !wnd.band_changed && wnd.shown_frame_w == w && wnd.shown_frame_h == h &&
                          wnd.shown.size() == n &&
                          std::memcmp(wnd.shown.data(), pixels, n * sizeof(uint32_t)) == 0;
        if (!same) {
            wnd.shown.assign(pixels, pixels + n);
            wnd.shown_frame_w = w, wnd.shown_frame_h = h;
            wnd.band_changed = false;
            Sdl_Show(w, h);
        }
    }
#endif
    std::string dir = Png_Dir();
    const char* every = std::getenv("VEMO_PNG_EVERY");
    const int n = every ? std::max(1, std::atoi(every)) : 1;
    if (!dir.empty() && every && wnd.frame % n == 0) Write_Frame_Pngs(dir, pixels, w, h);
}

void Display_Close(const uint32_t* pixels, int w, int h) {
    std::string dir = Png_Dir();
    if (!dir.empty()) Write_Png(dir + "/frame.png", pixels, w, h);
    if (!dir.empty() && wnd.band_h > 0 && pixels && w > 0 && h > 0)
        Write_Png(dir + "/window.png", With_Band(pixels, w, h).data(), w, h + wnd.band_h);
#ifdef VEMOWIN_HAVE_SDL2
    if (wnd.open) Sdl_Close();
#endif
    wnd.open = false;
}

void Display_Set_Menu_Band(const uint32_t* pixels, int w, int h) {
    if (!pixels || w <= 0 || h <= 0) {
        wnd.band.clear();
        wnd.band_w = wnd.band_h = 0;
#ifdef VEMOWIN_HAVE_SDL2
        wnd.band_changed = true;
#endif
        return;
    }
    wnd.band.assign(pixels, pixels + size_t(w) * size_t(h));
    wnd.band_w = w, wnd.band_h = h;
#ifdef VEMOWIN_HAVE_SDL2
    wnd.band_changed = true;
    if (wnd.open) {
        if (wnd.band_tex) SDL_DestroyTexture(wnd.band_tex);
        wnd.band_tex = SDL_CreateTexture(wnd.ren, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, w, h);
        if (wnd.band_tex) SDL_UpdateTexture(wnd.band_tex, nullptr, pixels, w * 4);
    }
#endif
}

int Display_Menu_Band_Height() {
    return wnd.band_h;
}

std::string& Title() {
    static std::string t;
    return t;
}

std::string Display_Title() {
    return Title();
}

void Display_Set_Title(const std::string& title_utf8) {
    Title() = title_utf8;
#ifdef VEMOWIN_HAVE_SDL2
    if (wnd.open) SDL_SetWindowTitle(wnd.win, title_utf8.c_str());
#else
    (void)title_utf8;
#endif
}

bool Display_Poll(Display_Event* ev, bool* quit) {
    *quit = false;
#ifdef VEMOWIN_HAVE_SDL2
    if (!wnd.open) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        *ev = Display_Event{};
        switch (e.type) {
        case SDL_QUIT:
            *quit = true;
            return false;
        case SDL_KEYDOWN: {
            SDL_Keycode k = e.key.keysym.sym;
            bool ctrl = e.key.keysym.mod & KMOD_CTRL;
            ev->kind = QRN_EV_KEY;
            if (ctrl && k >= SDLK_a && k <= SDLK_z) return ev->key = int(k - SDLK_a + 1), true;
            // Ctrl with Home and End have scan codes of their own (0x77, 0x75).
            if (ctrl && k == SDLK_HOME) return ev->key = 375, true;
            if (ctrl && k == SDLK_END) return ev->key = 373, true;
            // Extended keys as 256 + their scan code of the PC keyboard.
            struct {
                SDL_Keycode sdl;
                int code;
            } static const keys[] = {
                {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27},    {SDLK_BACKSPACE, 8},
                {SDLK_TAB, 9},     {SDLK_F1, 315},      {SDLK_F2, 316},       {SDLK_F3, 317},
                {SDLK_F4, 318},    {SDLK_F5, 319},      {SDLK_F6, 320},       {SDLK_F7, 321},
                {SDLK_F8, 322},    {SDLK_F9, 323},      {SDLK_F10, 324},      {SDLK_HOME, 327},
                {SDLK_UP, 328},    {SDLK_PAGEUP, 329},  {SDLK_LEFT, 331},     {SDLK_RIGHT, 333},
                {SDLK_END, 335},   {SDLK_DOWN, 336},    {SDLK_PAGEDOWN, 337}, {SDLK_INSERT, 338},
                {SDLK_DELETE, 339}};
            for (const auto& m : keys)
                if (m.sdl == k) return ev->key = m.code, true;
            continue;
        }
        case SDL_TEXTINPUT: {
            // Typed text arrives as UTF-8; the programs read code page 850 keys.
            std::string cp = Utf8_To_Cp850(e.text.text);
            unsigned char c = cp.empty() ? 0 : (unsigned char)cp[0];
            if (c < 0x20) continue;
            ev->kind = QRN_EV_KEY;
            ev->key = c;
            return true;
        }
        case SDL_MOUSEMOTION:
            ev->kind = QRN_EV_MOUSE_MOVE;
            ev->x = e.motion.x;
            ev->y = e.motion.y - wnd.band_h;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            ev->x = e.button.x;
            ev->y = e.button.y - wnd.band_h;
            if (e.button.button == SDL_BUTTON_LEFT)
                ev->kind = down ? (e.button.clicks >= 2 ? QRN_EV_LEFT_DOUBLE : QRN_EV_LEFT_DOWN)
                                : QRN_EV_LEFT_UP;
            else if (e.button.button == SDL_BUTTON_RIGHT)
                ev->kind = down ? QRN_EV_RIGHT_DOWN : QRN_EV_RIGHT_UP;
            else
                continue;
            return true;
        }
        case SDL_MOUSEWHEEL:
            ev->kind = QRN_EV_WHEEL;
            ev->wheel = e.wheel.y;
            SDL_GetMouseState(&ev->x, &ev->y);
            ev->y -= wnd.band_h;
            return true;
        case SDL_WINDOWEVENT:
            // What the window showed may be lost when it is uncovered: shown again.
            if ((e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 e.window.event == SDL_WINDOWEVENT_RESTORED) &&
                !wnd.shown.empty())
                Sdl_Show(wnd.shown_frame_w, wnd.shown_frame_h);
            if (e.window.event != SDL_WINDOWEVENT_LEAVE) continue;
            ev->kind = QRN_EV_LEAVE;
            return true;
        default:
            continue;
        }
    }
#else
    (void)ev;
#endif
    return false;
}

bool Display_Wait_Event(int ms) {
#ifdef VEMOWIN_HAVE_SDL2
    if (!wnd.open) return false;
    // The event stays queued for Display_Poll.
    return SDL_WaitEventTimeout(nullptr, ms < 0 ? 0 : ms) == 1;
#else
    (void)ms;
    return false;
#endif
}

int Display_Modifiers() {
#ifdef VEMOWIN_HAVE_SDL2
    if (!wnd.open) return 0;
    SDL_Keymod m = SDL_GetModState();
    return ((m & KMOD_SHIFT) ? 1 : 0) | ((m & KMOD_CTRL) ? 2 : 0) | ((m & KMOD_ALT) ? 4 : 0);
#else
    return 0;
#endif
}

void Display_Warp_Mouse(int x, int y) {
#ifdef VEMOWIN_HAVE_SDL2
    if (wnd.open) SDL_WarpMouseInWindow(wnd.win, x, y);
#else
    (void)x;
    (void)y;
#endif
}

void Display_Show_Cursor(bool show) {
#ifdef VEMOWIN_HAVE_SDL2
    if (wnd.open) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
#else
    (void)show;
#endif
}

void Display_Set_Cursor(int shape) {
#ifdef VEMOWIN_HAVE_SDL2
    if (!wnd.open) return;
    static SDL_Cursor* made[7] = {};
    int slot = 0;
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (shape) {
    case 18: slot = 1, id = SDL_SYSTEM_CURSOR_HAND; break;
    case 1: slot = 2, id = SDL_SYSTEM_CURSOR_CROSSHAIR; break;
    case 2: slot = 3, id = SDL_SYSTEM_CURSOR_IBEAM; break;
    case 3: slot = 4, id = SDL_SYSTEM_CURSOR_WAIT; break;
    case 12: slot = 5, id = SDL_SYSTEM_CURSOR_SIZEALL; break;
    case 16: slot = 6, id = SDL_SYSTEM_CURSOR_SIZEWE; break;
    default: break;
    }
    if (!made[slot]) made[slot] = SDL_CreateSystemCursor(id);
    if (made[slot]) SDL_SetCursor(made[slot]);
#else
    (void)shape;
#endif
}

bool Display_Clipboard_Set(const std::string& utf8) {
#ifdef VEMOWIN_HAVE_SDL2
    if (wnd.open) return SDL_SetClipboardText(utf8.c_str()) == 0;
#else
    (void)utf8;
#endif
    return false;
}

bool Display_Clipboard_Get(std::string* utf8) {
#ifdef VEMOWIN_HAVE_SDL2
    if (!wnd.open) return false;
    char* t = SDL_GetClipboardText();
    if (!t) return false;
    *utf8 = t;
    SDL_free(t);
    return true;
#else
    (void)utf8;
    return false;
#endif
}

} // namespace plat

extern "C" void QRNSetFrameTitle(const char* title) {
    plat::Display_Set_Title(plat::Gfx_Text_Utf8(title));
}
