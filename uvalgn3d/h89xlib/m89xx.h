// Further plot devices: the binary metafile (device code 2; "vemoMF" and typed records of 16-bit
// points) and the output-list graphic device (codes 1000 to 1999; a "#SHOWGRAFIC" block of the
// output-list text on a unit the caller sets).
// State: the plot state of the page of each device and the unit of the graphic device.
// Called through the plot device layer and by the page frame.
#pragma once

#include <cstdint>

extern "C" {
// Creates the metafile of the page under the 12-character name.
void M89XX_OPEN(const char* name, int name_len);
// Begins the metafile page: header, the transformation of the page.
void M89XX_BEGIN(const float* xmin, const float* xmax, const float* ymin, const float* ymax,
                 const float* scale, const float* denominator);
// One header text line (1 to 5) of the page frame.
void M89XX_HEADER_TEXT(const int32_t* line, const char* text, int text_len);
// Unit of the output-list graphic device (0: none; nothing is written).
void G89XX_SET_UNIT(const int32_t* unit);
// Begins the graphic block of a page with its title (blank: none).
void G89XX_BEGIN(const float* xmin, const float* xmax, const float* ymin, const float* ymax,
                 const char* title, int title_len);
}

// Registers both families with the device layer.
void M89XX_Register();
