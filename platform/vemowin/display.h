// Display of the frame buffer: an SDL2 window where a display exists and SDL2 was built in,
// else headless. Headless, the presented frames go as PNG into the folder named by VEMO_PNG_DIR
// ("frame.png", the last frame, written when the display closes; with VEMO_PNG_EVERY set also
// "frame_00001.png", ... for every presented frame, with VEMO_PNG_EVERY=N above 1 for every
// N-th (by the frame's number); with a frame menu bar also "window.png", the
// last frame under the bar as the window shows it, and with VEMO_PNG_EVERY "window_00001.png",
// ...). VEMO_HEADLESS forces headless.
// State: the back end and its window. Called by gfx (present) and input (events).
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Opens the display for a w x h frame; true when a window was opened, false for headless.
bool Display_Open(int w, int h, const std::string& title);
void Display_Close(const uint32_t* pixels, int w, int h);
// Shows the frame (pixels 0x00RRGGBB, row by row); the window skips a frame that it shows
// already (and shows it again when it is uncovered). Headless with VEMO_PNG_EVERY it writes the
// numbered PNG.
void Display_Present(const uint32_t* pixels, int w, int h);
void Display_Set_Title(const std::string& title_utf8);
// The title last set (UTF-8), also headless.
std::string Display_Title();
bool Display_Is_Window();
// The frame menu bar's pixels (w x h, row by row), shown above the frame; h 0 removes it. In the
// window the mouse positions of the frame are then below the bar (y < 0 on the bar).
void Display_Set_Menu_Band(const uint32_t* pixels, int w, int h);
int Display_Menu_Band_Height();
// Writes pixels as PNG (cairo); true on success.
bool Write_Png(const std::string& path, const uint32_t* pixels, int w, int h);

// One window event for the input module: kind is an event bit of input.h (QRN_EV_KEY,
// QRN_EV_MOUSE_MOVE, ...), with the key code (code page 850 or control code; Ctrl-C is 3;
// extended keys 256 + scan code), the mouse position and the wheel movement.
struct Display_Event {
    int kind = 0;
    int key = 0;
    int x = 0, y = 0;
    int wheel = 0;
    bool reported = false; // a key that a wait has reported already (it waits for getkey)
    bool handed = false;   // a key that a sheet has handed to its caller once
};
// Takes the next window event; false when none waits. Sets *quit when the window was closed.
bool Display_Poll(Display_Event* e, bool* quit);
// Blocks until a window event waits (true; it stays for Display_Poll) or ms milliseconds have
// passed (false); false at once without a window.
bool Display_Wait_Event(int ms);
// Modifier keys held in the window: 1 shift, 2 ctrl, 4 alt.
int Display_Modifiers();
// The window's mouse pointer: moved to a point, shown or hidden, its shape (input.h numbers).
// Headless they do nothing.
void Display_Warp_Mouse(int x, int y);
void Display_Show_Cursor(bool show);
void Display_Set_Cursor(int shape);
// The desktop clipboard (UTF-8); false when there is no window or it cannot be used.
bool Display_Clipboard_Set(const std::string& utf8);
bool Display_Clipboard_Get(std::string* utf8);

} // namespace plat
