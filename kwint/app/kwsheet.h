// Helpers of the frame's own sheets: the sheet centred where the user left it last (the screen
// centre at its first opening) and the next code of the sheet being edited.
// State: none of its own (each sheet keeps its centre). Called by the option and comment sheets.
#pragma once

// The remembered centre of one sheet.
struct Sheet_Centre {
    int x = -1, y = -1; // -1 before the first opening
    // The sheet's rectangle of the size around the centre, kept on the screen.
    void Place(int width, int height, int* x0, int* y0, int* x1, int* y1);
    // After the sheet closed: the centre moves by the distance the user moved the sheet (its
    // displacement), the sheet placed at (x0, y0) with the size.
    void Remember(int x0, int y0, int width, int height);
};

// The next code of the top sheet (Edit_Prop_Sheet); the cancel code once a headless run's events
// have ended, as nobody is there to end the sheet.
int Next_Sheet_Code(int cancel);
