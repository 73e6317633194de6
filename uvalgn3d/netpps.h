// Plot settings of the suite's plot-control file (the component identifier followed by ".PPS",
// else SINDAKEL.PPS in the folder named by DRAM): titles and the sections "#ERFAS", "#CONPLO",
// "#NUMPLO" and "#SYSPLO" with their scales and page records; the routines on a page record and
// the fit of an extent onto the drawing area of a page.
// State: the plot settings (process-wide, their values at program start until a file is read).
// Called by the scale query of the system plots; the page-record routines have no caller in the
// generator.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Page record of a section: scale, height and width of the drawing area (cm), size, mode bits
// (1: the drawing area is fixed by the record, 2: always fit the scale).
struct Page_Record {
    float scale = 50.0f, height = 50.0f, width = 50.0f, size = 3.0f;
    int32_t mode = 0;
};

struct Plot_Section {
    int32_t first = 1;
    float scale = 50.0f;
    float more[4] = {0, 0, 0, 0}; // "#ERFAS" only
    int32_t flags = 0;
    Page_Record page;
};

struct Plot_Settings {
    std::string title[3]; // 52 characters each
    Plot_Section erfas, conplo, numplo, sysplo;
};
extern Plot_Settings plot_settings;

// The settings as at program start.
void Plot_Settings_Reset();

extern "C" {
void PLOT_SETTINGS_READ(const char* id, int id_len);
// The system-plot scale: the "#SYSPLO" scale when above 0, else 50.0.
void PLOT_SCALE_QUERY(float* scale, const char* id, int id_len);
// Reads lines (at most 79 characters) up to one beginning with the key (from the start when
// from_start is not 0): 1 when found, 0 at the end.
int32_t SETTINGS_FIND_KEY(FILE* file, const char* key, const int32_t* from_start);
// Four reals and an integer: 1 when all five were read, else the record becomes 50, 50, 50,
// 3.5, 0 and 0 is answered (0 without a file or record).
int32_t PAGE_RECORD_READ(FILE* file, Page_Record* record);
int32_t PAGE_RECORD_WRITE(FILE* file, const Page_Record* record);
// Fits the extent (x1, y1) - (x2, y2) in m onto the drawing area of the record.
void PAGE_SCALE_FIT(const float* x1, const float* y1, const float* x2, const float* y2,
                    const float* ox, const float* oy, const float* minw, const float* minh,
                    const Page_Record* record, float* scale, float* shiftx, float* shifty,
                    float* width, float* height);
}
