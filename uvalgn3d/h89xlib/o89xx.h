// Page frame of the plots: opens the page on the current device, sizes the page from the extent
// of the drawing, and draws the border, the title strip with its texts, the axes and the origin
// of the drawing area.
// State: the plot parameter record, the texts of the title strip and the legend anchors
// (process-wide).
// Called by the system plots, the load plots and the mass plots of uvalgn3d.
#pragma once

#include <cstdint>
#include <string>

// Plot parameter record (model extent in m, scales 1:n, sizes in cm).
struct Plot_Params {
    float xmax = 0, ymax = 0;
    float xscale = 0, yscale = 0;
    float margin[3] = {0, 0, 0};
    float left = 0;
    float xmin = 0, ymin = 0;
    float xextent = 0, yextent = 0;
    float xcm = 0, ycm = 0;
    float width = 0, height = 0;
    float xoffset = 0, yoffset = 0;
    float xdiv = 0, ydiv = 0;
    int32_t last = 0;
};
extern Plot_Params plot_params;

// Texts of the title strip: the plot title (30), the component name (48) and designation (80),
// and the four header lines of the print pages (73 each).
struct Plot_Texts {
    char title[31];
    std::string name, designation;
    std::string header[4];
};
extern Plot_Texts plot_texts;

// Legend anchors set by the title block: (x1, y1) and (x2, y2) in frame coordinates, and the
// legend cursor (the text position of the legend lines), placed at the first anchor.
extern float plot_legend_anchor[4];
extern float plot_legend_cursor[2];

// Fresh record, texts and anchors (a new run in the process).
void Plot_Frame_Reset();
// Sets the plot title (blank-filled to 30 characters).
void Plot_Set_Title(const std::string& title);

extern "C" {
// Opens page `number` of plot kind `kind` (2 characters) for the base name (at least 6
// characters) and draws its frame.
void O89XX(const char* base, const char* kind, const int32_t* number, int base_len,
           int kind_len);
void O89XX_FRAME(void);
void O89XX_TITLE_BLOCK(const float* xr);
}
