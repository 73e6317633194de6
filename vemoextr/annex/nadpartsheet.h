// The EN 1993, EN 1995, EN 1996 and EN 1999 parameters of a national-annex set in a scrollable
// view area: collapsible sections with their title bands, rows with clause, symbol, value field
// and explanation, only the rules the current application needs (the applicability flags of
// the part reports). Every field is bound to its record, so the record must outlive the area's
// items; edits go straight into the record. The EN 1995 groups carry picture tiles of
// NAD\EC5KwintNads.bmp. State: the open switches of the sections, the colours and the edit
// switch. Called by the national-annex editors of the design module and the FE calculation.
#pragma once

#include "vemoextr/annex/nadec3.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadec6.h"
#include "vemoextr/annex/nadec9.h"

// Open switches of the EN 1993 sections; a click on a title toggles one and the caller fills
// the area again.
enum {
    EC3_SHEET_1_1,
    EC3_SHEET_1_2,
    EC3_SHEET_1_8,
    EC3_SHEET_1_5,
    EC3_SHEET_1_9,
    EC3_SHEET_6,
    EC3_SHEET_SECTIONS
};
extern int EC3_Sheet_Open[EC3_SHEET_SECTIONS]; // 1, 0, 1, 0, 0, 0 at the start

// Appends the EN 1993-1-1 and EN 1993-1-2 sections at *y (a title's line) and moves *y below
// them; the same for EN 1993-1-8, -1-5, -1-9 and -6.
void EC3_1_Sheet(int area, int* y, EC3_1_Record* record, int editable);
void EC3_8_Sheet(int area, int* y, EC3_8_Record* record, int editable);
// Clears the area, appends both from y 20 and activates it; 1 filled, 0 without area or record.
int Show_EC3_Sheet(int area, EC3_Record* record, int editable);

// Row frames: the bands (4, y - 10)-(56, y + h) and (200, y - 10)-(382, y + h) (+ 2 for h 1;
// the EN 1993-1-1 rows start 8 above y in font 4098) when h is not 0, the non-empty texts at
// x 10, 67 and 206. Answer y + h (the EN 1993 ones the band's end).
int Add_EC3_1_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                        const char* explanation, int font);
int Add_EC3_8_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                        const char* explanation, int font);
int Add_EC5_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                      const char* explanation, int font);
// The same with the bands from y - 5.
int Add_EC6_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                      const char* explanation, int font);
int Add_EC9_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                      const char* explanation, int font);

// Open switch of the EN 1996 section (1 at the start).
extern int EC6_Sheet_Open;
// Clear the area, fill it from the record and activate it; 1 filled, 0 without area or record.
int EC6_Sheet(int area, EC6_Record* record, int editable);
int EC9_Sheet(int area, EC9_Record* record, int editable);

// Open switches of the nine EN 1995 groups, in the order of the EN 1995 flags (all 1 at the
// start).
extern int EC5_Sheet_Open[9];
int EC5_Sheet(int area, EC5_Record* record, int editable);

// Picture tiles 1 to 9 of NAD\EC5KwintNads.bmp: width, height and first row of tile c (none
// for other numbers); Draw_EC5_Picture draws tile *(int*)data at (x, y).
struct EC5_Tile {
    int width, height, first_row;
};
const EC5_Tile* EC5_Picture_Tile(int c);
void Draw_EC5_Picture(int x, int y, void* data);
