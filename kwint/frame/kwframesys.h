// The checks of the static system of a plane frame for the data-state check: nodes that no beam
// reaches, nodes that the hinges leave free to rotate, a system held neither horizontally nor
// vertically, and the counting criterion of plane frames. Changes nothing of the model but the
// points' work counters (hinged beam ends per point). State: none. Called by the data-state
// check in the plane frame.
#pragma once

// The messages into the view area (none drawn for a negative area) at *y, bold and black, each
// advancing it by 15; the number of messages.
int Check_Frame_System(int area, int* y);
