// The depth slider of the main window: the two handle fractions that narrow the depth range
// of the drawing (upper 1.0 and lower 0.0 show everything) and the smallest and largest depth
// of the model that the slider spans. State: the record of the run.
// Read by the camera set-up, which also keeps the depths in it; moved by the slider's handles.
#pragma once

struct Depth_Range {
    double upper = 1.0; // fraction of the far handle
    double lower = 0.0; // fraction of the near handle
    double smallest = 0.0, largest = 0.0;
};

Depth_Range& Depth_Slider(void);
