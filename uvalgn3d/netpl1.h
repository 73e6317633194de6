// System plots of the print list: the dispatcher that starts one system plot by its code, the
// drawing pieces shared by the system and load plots (position outlines with their axes, beams,
// regions, point marks, segment labels, legend lines) and the system plot of points, beams,
// boundaries, supports and regions with the "#SHOWPOS" block of the system print list.
// State: the plot kind code, the current position and the legend record (process-wide).
// Called by the mesh driver, the load input, the load readers and the mass plots.
#pragma once

#include <cstdint>
#include <vector>

// Legend record and plot kind of the current plot.
struct Plot_Legend {
    float kind = 0;              // plot kind code (its integer part selects the legend line)
    float entry = 0, value = 0;  // entry number and entry value
    float single = 0;            // a single value
    float start[5] = {}, end[5] = {};
    int current_pos = 0;         // position whose local axes are drawn next (0 global)
};
extern Plot_Legend plot_legend;

// Texts of the title strip from the project information and the run (start of the run).
void Plot_Frame_Texts();
// The plot parameter record from the plot window (after the window has been computed).
void Plot_Params_From_Window();
// Degree-of-freedom count of the legends (5 for the spatial system).
int Plot_Legend_Dof();

extern "C" {
void SYSTEM_PLOT_TITLES(const int32_t* code);
void POSITION_OUTLINES(void);
void POSITION_AXES(void);
void BEAM_LINES(const int32_t* mode);
void REGION_LINES(const int32_t* code);
void NETPL1_SUB(void);
// "#SHOWPOS" block with the point counts of every run (positions in order, runs in order).
void NETPL1(const int32_t* counts, const int32_t* nruns);
void PLOT_LEGEND_LINE(void);
void LEGEND_COMPONENTS(const float* x, const float* y, const float* h, const char* label,
                       const int32_t* label_len, const float* colw, const float* values,
                       const int32_t* count, const int32_t* selector, int label_field);
void LEGEND_VALUE(const float* x, const float* y, const float* h, const float* v);
// Centred plus turned by 45 degrees (kind 2: upright); mode 1 maps model coordinates through
// the plot window, mode 0 takes page coordinates.
void POINT_MARK(const float* x, const float* y, const float* h, const int32_t* mode,
                const int32_t* kind);
void POINT_DOT(const float* x, const float* y, const float* size, const int32_t* mode);
void SEGMENT_LABEL(const float* x1, const float* y1, const float* x2, const float* y2,
                   const char* text, const int32_t* len, const int32_t* mode, const float* h,
                   int text_len);
}
