// The depth slider of the main window: two handles on a vertical track that narrow the depth
// range of the drawing (the upper handle hides what lies behind, the lower one what lies in
// front), the two fractions they stand for (upper 1.0 and lower 0.0 show everything), the
// smallest and largest depth of the model that the slider spans, and the drag of each handle.
// State: the range record of the run and the slider's geometry as created last. Read by the
// camera set-up, which also keeps the depths in it; created by the main menu.
#pragma once

struct Depth_Range {
    double upper = 1.0; // fraction of the far handle, 0 .. 1 from the bottom of the track
    double lower = 0.0; // fraction of the near handle
    double smallest = 0.0, largest = 0.0;
};

Depth_Range& Depth_Slider(void);

// The far and near depth limits of the fractions: largest - (largest - smallest) * fraction.
void Depth_Limits(double* far_limit, double* near_limit);

// The slider as created last: x, the track's top and bottom, the two handles' tops and their
// buttons (codes 25 upper, 26 lower; 0 while there is no sheet).
struct Depth_Slider_Geometry {
    int x = 0, track_top = 0, track_bottom = 0;
    int upper_top = 0, lower_top = 0;
    int upper_button = 0, lower_button = 0;
};
const Depth_Slider_Geometry& Depth_Slider_Place(void);

// Creates the slider in the sheet being defined, between top and bottom at x: the track from
// top to bottom - 17, the two handle buttons with their drag functions.
void Create_Depth_Slider(int x, int top, int bottom);
// The track's colours and the handles drawn anew.
void Redraw_Depth_Slider(void);
// The drag functions of the two handles: follow the mouse while the left button is held.
void Drag_Far_Handle(void);
void Drag_Near_Handle(void);
// A handle released with its top at the pixel row (upper: code 25, else the lower): the
// fraction from it, the camera's depth limits from both fractions (after the upper handle a
// range narrower than 0.0001 is opened by 0.0001 either way), the lines and the area items
// projected anew and the view redrawn.
void Release_Depth_Handle(int code, int handle_top);
