// Plot text file of the plan program: one file per plot page (<stem><three letters>.SPF) with its
// header, the tables section (from the frame-definition file GRFLNd.DEF below EXEC or the
// defaults) and the point, line and text entities of the drawing, ended by "*EOI".
// State: the plot state of the page (closed, opened, drawing, failed), the polyline buffer, the
// point counter, the pen and text class tables and the letter triple of the run (process-wide).
// Called through the plot device layer (device codes 2000 and above) and by the page frame.
#pragma once

#include <cstdint>
#include <string>

extern "C" {
// Creates the file of the next page on the unit (stem 5 characters, definition name 19).
void Q89XX_OPEN(const int32_t* unit, const char* stem, const char* def_name, int stem_len,
                int def_len);
// Writes the header of a page (further values have no effect on the file).
void Q89XX_BEGIN(const float* xmin, const float* xmax, const float* ymin, const float* ymax,
                 const float* scale, const char* title, int title_len);
void Q89XX_TABLES(void);
void Q89XX_PLOT(const float* x, const float* y, const int32_t* pen);
void Q89XX_NEWPEN(const int32_t* pen);
void Q89XX_LINETYPE(const int32_t* type);
void Q89XX_TEXT(const float* x, const float* y, const float* h, const char* text,
                const float* angle, const int32_t* n, int text_len);
void Q89XX_TEXT2(const float* x, const float* y, const float* h, const float* value,
                 const float* angle, const int32_t* ndec);
void Q89XX_TEXT_ATTR(const float* a1, const float* a2);
void Q89XX_PATTERN(const float* a, const float* b);
void Q89XX_LINE_PLOT(const float* x, const float* y, const int32_t* n, const int32_t* k,
                     const int32_t* j, const int32_t* l);
void Q89XX_ENTITY(void);
void Q89XX_END(void);
}

// Registers the plot text device with the device layer (done by Q89XX_OPEN as well).
void Q89XX_Register();
// State of the page: 0 closed, 1 opened, 2 drawing, -1 failed.
int Q89XX_State();
// Name of the file of the current page (empty when none is open).
std::string Q89XX_File_Name();
// Closes the open page file (end of the run, tests).
void Q89XX_Close();
// The letter triple of the run starts again at "ZZZ" (tests; a new run in the process).
void Q89XX_Reset_Letters(const char* triple = "ZZZ");
// The device as a new run finds it: the page file closed, the default pen, line type, font
// and tables (the kept line style of row 1 too), the letters at "ZZZ" (tests).
void Q89XX_Reset();
