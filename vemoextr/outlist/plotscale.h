// Scale choice of the output-list drawings: the first of the offered scales at which a drawing
// fits its place in the list, with a hint when none does. It reports through the hint collector,
// so it stands beside it rather than with the drawing primitives (the tool library is linked
// below the collector). State: none. Called by the drawings of the design module.
#pragma once

// The first i for which the smaller of height / drawing height and width / drawing width
// exceeds 1 / scales[i]; -1 with a hint when none does.
int Check_Plot_Scale(double width, double height, double drawing_width, double drawing_height,
                     int n, const double* scales);
