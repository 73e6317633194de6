// Shared inside the pixel graphics only: the drawing-state lock and pixel access for the font,
// picture and mode sources of gfx.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace plat::gfx {

std::recursive_mutex& Lock();
bool Active();
uint32_t* Target(); // selected buffer, NPIXEL_X * NPIXEL_Y pixels 0x00RRGGBB
uint32_t Rgb(int colour);
void Put(uint32_t* target, int x, int y, uint32_t rgb); // clipped to the view, raster op
// The ink of a text as it is drawn: the box of the pixels shown (inside the view and the frame)
// and whether a pixel of it fell outside them.
struct Ink {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    bool cut = false;
    // The columns of each run of two or more blanks (from the pen at its first blank to the
    // pen after its last, less one), where a text sets an index into its line.
    std::vector<std::pair<int, int>> gaps;
    void Add(int x, int y);
};
// A text drawn on the selected buffer: kept by the text layer when the buffer is the frame
// buffer (headless).
void Note_Text(const Ink& ink, const char* text, size_t n);
void Start();                                           // fresh frame buffer and drawing state
void Stop();                                            // closes the display

} // namespace plat::gfx
