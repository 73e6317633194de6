// Display of the frame buffer: an SDL2 window where a display exists and SDL2 was built in,
// else headless. Headless, the presented frames go as PNG into the folder named by VEMO_PNG_DIR
// ("frame.png", the last frame, written when the display closes; with VEMO_PNG_EVERY set also
// "frame_00001.png", ... for every presented frame). VEMO_HEADLESS forces headless.
// State: the back end and its window. Called by gfx (present) and input (events).
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Opens the display for a w x h frame; true when a window was opened, false for headless.
bool Display_Open(int w, int h, const std::string& title);
void Display_Close(const uint32_t* pixels, int w, int h);
// Shows the frame (pixels 0x00RRGGBB, row by row). Headless with VEMO_PNG_EVERY it writes the
// numbered PNG.
void Display_Present(const uint32_t* pixels, int w, int h);
void Display_Set_Title(const std::string& title_utf8);
bool Display_Is_Window();
// Writes pixels as PNG (cairo); true on success.
bool Write_Png(const std::string& path, const uint32_t* pixels, int w, int h);

// Window events for the input module: answers true and a key code when a key was pressed
// (code page 850 or control code; Ctrl-C is 3); sets *quit when the window was closed.
bool Display_Poll_Key(int* key, bool* quit);

} // namespace plat
