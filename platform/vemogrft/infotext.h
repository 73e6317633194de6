// Info-text panels: rows of text with the list's inline markup (bold on and off) shown in a
// sunken white rectangle of the screen, rebuilt by their owner row by row. Each panel owns its
// rows; the caller owns the panel. Called by the viewer's print sheet for its preview.
#pragma once

struct InfoText;

extern "C" {
// A panel over the screen rectangle (inclusive corners), empty and not shown.
InfoText* newEmptyInfoText(int x0, int y0, int x1, int y1);
// Shown: drawn now and by every redraw until deactivated.
void activateInfoText(InfoText* panel);
void deactivateInfoText(InfoText* panel);
// A new empty row at the end; answers its index (from 0), -1 for no panel.
int addInfoTextRow(InfoText* panel);
// Appends the text (code page 850; 0xCE 'b' starts bold, 0xCE 'r' ends it, other codes are
// skipped) to the last row (a first row is made when there is none).
void addInfoText(InfoText* panel, const char* text);
// Keeps the first rows rows.
void truncateInfoTextRows(InfoText* panel, int rows);
int InfoText_Row_Count(const InfoText* panel);
// Draws the panel (when shown): the rows 15 pixels apart from its top, cut at its edges.
void redrawInfoText(InfoText* panel);
void deleteInfoText(InfoText* panel);
}
