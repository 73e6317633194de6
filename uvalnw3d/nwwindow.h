// Progress window of the design module: the six check types as steps with their busy buttons in
// window 1, the system picture in window 2 and the title in window 3.
// State: the step flags, the running step, the sub-step counter, the text line and the window
// geometry (file-level, main thread only). Called by the main program and its check types.
#pragma once

#include <cstdint>

// Progress codes: 0 (and every code up to 100 not named here) builds the window; 1..8 starts
// step n, 9 starts step 9 and shows the text line, -1..-9 end them; 18 and 19 clear the sub-step
// counter, -18 and -19 end their step when it counted; above 100 the graphics mode is left.
void ShowDesignProgress(int code);
// The outline records (six words each, from the "RAND" block) that the system picture of the
// window draws, projected with the view of XPROJ when project is set; none: no picture.
void Set_Design_Outline(const int32_t* records, int64_t words, int project);

// The progress state for tests: step flag n (1..10), the running step, the screen size.
int Design_Progress_Flag(int n);
int Design_Progress_Running(void);
void Design_Progress_Screen(int* width, int* height);
