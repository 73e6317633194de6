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

// The node coordinate table of the work array (4-byte words holding reals): per node three
// values (x, y, z) when dims is 3, else two; plane set: three-dimensional nodes lie in the view
// plane and are drawn from x and y without projection. None: no node can be marked.
void Set_Node_Coordinates(const int32_t* words, int64_t nodes, int dims, int plane);
// Marks node (1-based) of the coordinate table in the window: its point on the plot scale,
// symbol |symbol| in the colour, then a flush; a positive symbol first advances the global busy
// button. A node outside the table marks nothing.
void MarkNodeSymbol(int window, int node, int colour, int symbol);

// Bytes of a progress record.
constexpr int kProgressRecordBytes = 200;
// Clears a progress record and sets the flag array: word 0 the flag count 11, words 1 to 10 the
// ten step flags, each 1 (shown).
void ResetProgressRecord(unsigned char* record, int* flags);

// The progress state for tests: step flag n (1..10), the running step, the screen size.
int Design_Progress_Flag(int n);
int Design_Progress_Running(void);
void Design_Progress_Screen(int* width, int* height);
