// Shared inside the pixel graphics only: the drawing-state lock and pixel access for the font,
// picture and mode sources of gfx.
#pragma once

#include <cstdint>
#include <mutex>

namespace plat::gfx {

std::recursive_mutex& Lock();
bool Active();
uint32_t* Target(); // selected buffer, NPIXEL_X * NPIXEL_Y pixels 0x00RRGGBB
uint32_t Rgb(int colour);
void Put(uint32_t* target, int x, int y, uint32_t rgb); // clipped to the view, raster op
void Start();                                           // fresh frame buffer and drawing state
void Stop();                                            // closes the display

} // namespace plat::gfx
