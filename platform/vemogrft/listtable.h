// The list-table control of the list library: a "#SHOWTABLE" table shown in a rectangle of the
// current sheet, scrolled by rows and columns (its view position, two words: first row, first
// column in characters), in the small or the large screen font; and the search bar above it:
// an edit list of search texts with seven buttons (end, help, the search text, search back,
// search on, large font, small font). Headless, each control draws into the frame buffer.
// State: the controls (owned by their callers through the handles here). Called by the viewer's
// table window on the main thread.
#pragma once

#include <cstdint>
#include <cstdio>

#include "vemogrft/widgets.h"

extern "C" {

// Flags of a list table: 0x100 the large font.
#define OLITABLE_LARGE_FONT 0x100

// True for no table or a table without rows.
int isEmptyOLITable(const OLITable* table);

typedef struct OLIListTable OLIListTable;
// A control over (x0, y0)-(x1, y1) of the sheet being defined; its clicks end the sheet's edit
// with first_item. It shows an empty table until one is assigned.
OLIListTable* newOLIListTable(int flags, int x0, int y0, int x1, int y1, int first_item);
void deleteOLIListTable(OLIListTable* control);
// The number of sheet items the control uses; 0 without control.
int getOLITableInfo(OLIListTable* control, int* items);
// The control takes the table (and deletes it later); 0: refused (no table or no rows to
// show: the caller hands an empty table instead).
int assignOLITable(OLIListTable* control, OLITable* table);
OLITable* getAssignedOLITable(OLIListTable* control);
void getOLITablePosition(OLIListTable* control, int32_t position[2]);
void setOLITablePosition(OLIListTable* control, const int32_t position[2]);
int getOLITableFlags(OLIListTable* control);
void setOLITableFlags(OLIListTable* control, int flags);
void activateOLITable(OLIListTable* control);
void deactivateOLITable(OLIListTable* control);
// Draws the table from its view position with the flags (0x100 large font).
void redrawOLITable(OLIListTable* control, int flags);
// The item when it is the control's, else -1.
int getOLITableButton(OLIListTable* control, int item);
// A click in the control: upper half a page up, lower half a page down; the wheel by rows.
int updateOLITable(OLIListTable* control, int item);
// The rows of the shown table and their plain texts (without markup), for tests.
int OLIListTable_Row_Count(OLIListTable* control);
const char* OLIListTable_Row_Text(OLIListTable* control, int row);

typedef struct EditList EditList;
EditList* newEditList(int width, int entries);
void deleteEditList(EditList* list);
// The search text (the newest entry); "" when none was typed.
const char* EditList_Text(EditList* list);
void EditList_Set_Text(EditList* list, const char* text);

typedef struct SearchButtons SearchButtons;
SearchButtons* newSearchButtons(EditList* list, int width, int entries);
void deleteSearchButtons(SearchButtons* bar);
void setSearchButtonsFont(SearchButtons* bar, int font);
int getSearchButtonsFont(SearchButtons* bar);
// Places the bar for the record (36, x, y, help key as a pointer word, first item) in the sheet
// being defined; its height and item count (7). 0 on failure.
int getSearchButtonsInfo(SearchButtons* bar, const intptr_t record[5], int* height, int* items);
void activateSearchButtons(SearchButtons* bar);
void deactivateSearchButtons(SearchButtons* bar);
// The item when it is the bar's (first item .. first item + 6), else -1.
int getSearchButtonsButton(SearchButtons* bar, int item);
// The bar answers its item: the search text (item first + 2) is edited.
int updateSearchButtons(SearchButtons* bar, int item);
void SearchButtonsNotFoundMessage(SearchButtons* bar);
// Searches the list's text in the table's rows from the row after the view position's first
// row (flags bit 1: backwards, from the row before); a hit becomes the first row shown.
// 1 found, 0 not.
int selectOLITableString(EditList* list, OLIListTable* control, int flags);
}
