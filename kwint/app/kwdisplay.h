// The display settings of the model view that the drawing reads: whether the axis symbol is
// shown. State: the record of the run, with its start values. Read by the redraws.
#pragma once

struct Display_Settings {
    int axis_symbol = 1; // the X/Y arrow symbol at the lower left of the drawing area
    // The symbol size ("Randabstände" r HOR, r VER, m): the margin of the drawings round the model.
    double symbol_width = 2.0, symbol_height = 2.0;
};

Display_Settings& Display(void);
