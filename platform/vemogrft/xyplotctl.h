// The XY-plot control of the list library: the curves of one "#SHOWXYPLOT" block, one picture
// per curve, so many pictures per page one above the other in a rectangle of the current sheet,
// paged by its view position (two words: first picture shown, 0). Headless it draws into the
// frame buffer.
// State: the controls and plots (owned by their callers through the handles). Called by the
// viewer's line-graphic window on the main thread.
#pragma once

#include <cstdint>
#include <cstdio>

namespace grft {
struct Block;
}

extern "C" {

#define XYPLOT_MAX_PICTURES 8

typedef struct XYPlot XYPlot;
// An empty plot (no curves).
XYPlot* newEmptyXYPlot(void);
// Reads one "#SHOWXYPLOT" block from the stream's position; none when there is none or it
// cannot be read.
XYPlot* readXYPlotFromFILE(FILE* file);
void deleteXYPlot(XYPlot* plot);
// Writes the plot as read into the print file; 1 when written (an empty plot writes nothing
// and answers 0).
int printXYPlot(XYPlot* plot, FILE* file);
// The plot's curves as the control shows them, one picture each: a family's sub-curves (one
// curve of the writer) count once.
int XYPlot_Curve_Count(const XYPlot* plot);

typedef struct XYPlotControl XYPlotControl;
// A control over (x0, y0)-(x1, y1) of the sheet being defined; its clicks end the sheet's
// edit with first_item. It shows an empty plot until one is assigned; pictures per page are
// limited to max_pictures (and to XYPLOT_MAX_PICTURES).
XYPlotControl* newXYPlotControl(int flags, int x0, int y0, int x1, int y1, int first_item,
                                int max_pictures, int pictures);
void deleteXYPlotControl(XYPlotControl* control);
// Items used in the sheet and the highest number of pictures per page allowed.
int getXYPlotInfo(XYPlotControl* control, int* items, int* max_pictures);
// The control takes the plot (and deletes it later); 0: refused (none).
int assignXYPlot(XYPlotControl* control, XYPlot* plot);
XYPlot* getAssignedXYPlot(XYPlotControl* control);
void getXYPlotPosition(XYPlotControl* control, int32_t position[2]);
void setXYPlotPosition(XYPlotControl* control, const int32_t position[2]);
void activateXYPlot(XYPlotControl* control);
void deactivateXYPlot(XYPlotControl* control);
// Draws the plot from its position with so many pictures per page.
void redrawXYPlot(XYPlotControl* control, int flags, int pictures);
int getXYPlotButton(XYPlotControl* control, int item);
// A click: upper half the previous page, lower half the next; the wheel by pictures.
int updateXYPlot(XYPlotControl* control, int item);
}

namespace grft {
// The plot's block as read (none for an empty plot).
const Block* XYPlot_Block(const XYPlot* plot);
} // namespace grft
