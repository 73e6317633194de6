// The top bar of the table and line-graphic windows: the six tool-bar buttons (actions 1 to 6:
// layer switch, print settings, load a print view, edit the print selection, help, end), the
// window-kind list that writes the chosen kind into the frame, and the print sheet "Drucken"
// with its four picture buttons that both windows open from button 2.
// State: the window-kind list's handle and choice while a window's sheet is defined.
// Called by the table and line-graphic windows.
#pragma once

#include <cstdint>

// The six buttons and the window-kind list into the sheet being defined. Out record (seven
// words): the list's handle, then the handles of buttons 1, 6, 5, 2, 3, 4.
void Build_Top_Bar(const int32_t* in, int32_t* out);
// Draws the installation's picture (a file of the program folder) over (x0, y0)-(x1, y1),
// its grey (192, 192, 192) transparent, and takes what it put inside each button's frame as the
// button's face; a missing picture leaves the faces plain. Handles of 0 or less are skipped.
void Take_Picture_Faces(const char* picture, int x0, int y0, int x1, int y1, const int* handles,
                        int count);

// The window-kind list at the symbol-list origin: "Grafik", "Linien", "Tabellen"; the
// frame's window kind is its choice. Answers its handle.
int Add_Window_Symbol_List(int value);
// The sheet answered code: when it is the window-kind list's, the chosen kind goes into the
// frame's window kind and the answer is true.
bool Window_Symbol_List_Chosen(int code);

// The sheet "Drucken" below tool-bar button 2: four buttons 4 "zum Drucker senden", 5 "im
// Viewer einsehen", 6 "in Druckdatei einfügen", 7 "Drucken abbrechen"; the cursor starts on the
// button chosen last. Edits until one of them is pressed; answers it and remembers it in last.
int Print_Choice_Sheet(int* last);
