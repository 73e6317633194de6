// View-area event loop: waits while the mouse moves over an area (lighting up bitmap
// buttons, mouse cursors and hints), then handles one left click on an item or one sheet
// short key, opens the field editors and moves on to the next field after the key that
// moves on. State: the hint box (shown or not, the screen under it) and its colours.
// Called by the dialogs when the sheet reports an event in a view area.
#pragma once

// Answers 1 after a click that wrote a variable, opened a field or cleared a selection, and
// after a short key that wrote its target; 0 otherwise.
int Run_View_Area(int n);
// Opens the active text field of the area that edits `text` as if the user had clicked it
// (a new object's name, ready for typing); answers 1 when it was opened, 0 when no such field.
int Open_View_Area_Text_Field(int n, const char* text);
void Wait_View_Area(int n);
void Wait_View_Area_Event(int n);
// show 1: the hint box for the text (lines split at line feeds) below the mouse; 0: away.
void Show_Tooltip(const char* text, int show);
// Whether the hint box is shown (tests).
int Tooltip_Shown(void);
