// EN 1992 parameters of a national-annex set in one scrollable view area: collapsible sections
// for EN 1992-1-1, EN 1992-1-2 and EN 1992-2, rows with chapter, symbol, value fields and
// explanation, value-or-formula choices with the formula pictures NAD\NAD_Func*.bmp; only the
// parameter groups of the current application. Every item is bound to its record field, so the
// record must outlive the area's items. State: the three open switches, the colours, the edit
// switch. Called by the design module and the FE calculation.
#pragma once

#include "vemoextr/annex/nadec2.h"

// Open switches of the three sections (1, 0, 1 at the start); a click on a title toggles one,
// and the caller fills the area again.
extern int NAD_EC2_Open[3];

// Clears the area and fills it from the record; 1 filled, 0 for an area outside 0 to 19 (or not
// open) or no record. A bridge record gets k_hsc = k_m_hsc = 1.
int NAD_EC2_Sheet(int area, NadEc2Params* record, int editable);

// One row frame: the boxes (4, y - 5)-(56, y + h) and (200, y - 5)-(382, y + h) when h is not
// 0, the non-empty texts at x 10, 67 and 206 on line y. Answers y + h.
int Add_EC2_Sheet_Row(int area, int y, int h, const char* chapter, const char* symbol,
                      const char* explanation, int font);
