// Calculation progress sheet of the design module: a small property sheet with three labelled
// bars ("Nachweise", "Teilnachweise", "Nachweispunkte"), a text line under each bar and, when
// enabled, the line after which the Esc key offers to abort the run.
// State: the one sheet of the process (options in force, geometry, bar states, colours).
// Called by the engine's run and verification callbacks and by the check types.
#pragma once

struct ProgressSheetOptions {
    int flags;  // 1 Esc aborts, 2 no writing text, 4 labels and width below, 8 offsets and width
    const char* labels[3];
    int label_width;
    int offset_x, offset_y;
    int extra_width;
};

void Progress_Open_Sheet(const ProgressSheetOptions* options);
void Progress_Open_Default_Sheet(void);
void Progress_Init_Bar(int bar, double start, double end);
void Progress_Set_Value(int bar, double value);
void Progress_Step(int bar);
void Progress_Set_Point(int i);
void Progress_Step_Point(void);
void Progress_Set_Text(int bar, const char* text);
void Progress_Show_Writing(void);
void Progress_Show_Node_Results(void);
void Progress_Begin_Loadcase_Reading(double start, double end);
void Progress_Begin_Loadcase_Calculation(double start, double end);
void Progress_Check_Abort(void);
void Progress_Close_Sheet(void);

// Screen rectangles of the open sheet and of a bar (tests and the frame).
void Progress_Sheet_Rect(int* left, int* top, int* right, int* bottom);
void Progress_Bar_Rect(int bar, int* left, int* top, int* right, int* bottom);
