// Widgets of the list library: the tree-view images that dialogs draw beside their texts.
// State: none. Called by the drawing of the dialog toolkit's view areas.
#pragma once

#include <cstdint>

extern "C" {

// A tree-view image: a one-bit picture (rows of bytes_per_row bytes, top bit leftmost) in
// its own colour.
typedef struct TreeViewImage {
    int32_t width, height, bytes_per_row;
    const unsigned char* bits;
    int32_t colour; // drawing colour; -1: the colour the caller passes
} TreeViewImage;

// Draws the image centred on the screen point (x, y), in the image's colour, else in colour.
void Draw_TreeViewImage(const TreeViewImage* image, int x, int y, int colour);
}
