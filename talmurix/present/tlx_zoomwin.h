// The zoom window "AUSSCHNITT": a floating window of the frame's slot 1 with the buttons zoom
// rectangle, back (the previous zoom rectangle), a fourth one without a function, zoom all,
// and the switch "automat." of automatic fitting, all on the current graphic view.
// State: the window's handle, its controls and the switch (main thread).
// Called by the graphic window's set-up (with the other floating windows) and after every
// zoom command.
#pragma once

// (Re)defines the window: an open one is undefined first; it is shown expanded when its slot
// was saved open and the frame does not hold showing back.
void Zoom_Window_Open();
void Zoom_Window_Close();
bool Zoom_Window_Is_Open();
// When the window is open and shown expanded and the view's automatic fitting differs from
// the switch: the switch follows it and the window is drawn again. Answers value.
int Zoom_Window_Update(int value);
// The window's move-window handle (-1 while closed) and its controls' events (tests).
int Zoom_Window_Handle();
enum {
    Zoom_Event_Rectangle = 1,
    Zoom_Event_Back = 2,
    Zoom_Event_Fourth = 3,
    Zoom_Event_All = 4,
    Zoom_Event_Switch = 5
};
// The event callback of the window's panel.
int Zoom_Window_Event(int event);
// The switch as the window shows it: 1 on, 0 off.
int Zoom_Window_Switch();
