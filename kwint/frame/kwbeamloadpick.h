// Picking and individual editing of the beam loads drawn in the view (plane frame and
// rotational shell): the screen boxes of a record's load-picture group and of its special-loads
// symbol, their queued drawing, the pick callbacks of the two kinds (a click toggles the
// selection and redraws the record, a frame toggles and draws at once, a double click opens the
// record's editor under an undo step), the warning sound and the colours of the tabular editor.
// State: the pending redraw of a dragged frame, the looked-up colours. Called by the drawing of
// the beam loads, the pick registry and the tabular editor.
#pragma once

struct Frame_Beam_Loads;
struct Draw_Queue_Node;

// The record's old pick object replaced by one for its current box (nothing without a box).
void Register_Special_Loads_Pick(Frame_Beam_Loads* record);
void Register_Load_Group_Pick(Frame_Beam_Loads* record);
// The pixel box of the special-loads symbol (11 pixels left and right, 7 up and down of the
// beam's middle); 0 without special loads.
int Get_Special_Loads_Box(Frame_Beam_Loads* record, int* x1, int* y1, int* x2, int* y2);
// The smallest box of the drawn stations' head and tail pixels; 0 without stations.
int Get_Load_Group_Box(Frame_Beam_Loads* record, int* x1, int* y1, int* x2, int* y2);
// The 3D view: the drawing queued at the record's draw depth + 0.02 (symbol) or + 0.01
// (pictures), the node kept at the record.
void Queue_Draw_Special_Loads(Frame_Beam_Loads* record);
void Queue_Draw_Load_Group(Frame_Beam_Loads* record);
// The pick callbacks (event 1 click, 2 area pick): 1 when taken.
int Pick_Beam_Special_Loads(void* record, int event, int x, int y);
int Pick_Beam_Load_Group(void* record, int event, int x, int y);
// The nearest-first draw node of the records toggled by a frame since the last click (none
// when nothing is pending).
Draw_Queue_Node* Beam_Load_Redraw_Start(void);
// DATA\HEY.WAV played to its end, when the variable and the file are there.
void Play_Warning_Sound(void);
// The colour indices of the tabular editor, looked up once per run.
int Init_Table_Grey(void);
// Black, light grey, white.
const int* Init_Table_Colours_3(void);
// Black, light grey, red, white.
const int* Init_Table_Colours_4(void);
