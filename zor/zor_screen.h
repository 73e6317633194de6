// The batch screen of zor: its colours from the display keys (no screen background, rulers,
// move windows or screen saver as in the viewer), the screen areas, the progress sheet at the
// top right with its six fields and the activity indicator, and the busy phases of long steps.
// State: the sheet's fields, the shown mark (process-wide). Called by zor's start-up and run.
#pragma once

void SetupBatchScreen();
void LayoutBatchScreen();
void Show_Batch_Progress_Sheet();
// Stops the indicator and takes the progress sheet away when it is shown.
void Close_Busy_Sheet();
bool Batch_Progress_Sheet_Shown();
// Field 0 to 5 of the progress sheet shows the text (none or "": cleared).
void Show_Progress_Field(int field, const char* text);
// The text a field shows now ("" for a cleared or missing field).
const char* Progress_Field_Text(int field);
void Begin_Busy_View_Batch(const char* text, int steps);
void End_Busy_View_Batch();
