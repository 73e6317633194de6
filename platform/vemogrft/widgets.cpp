// Tree-view images of the list library.
#include "vemogrft/widgets.h"

#include "vemowin/gfx.h"

extern "C" void Draw_TreeViewImage(const TreeViewImage* image, int x, int y, int colour) {
    if (!image || !image->bits || image->width < 1 || image->height < 1) return;
    int keep = pxQFgc();
    pxFgc(image->colour >= 0 || image->colour < -9 ? image->colour : colour);
    int x0 = x - image->width / 2, y0 = y - image->height / 2;
    pxMask(x0, y0, x0 + image->width - 1, y0 + image->height - 1, image->bits,
           image->bytes_per_row);
    pxFgc(keep);
}
