// The layer information command (a layer's output-list text from the keyed file QZLB of the
// working folder), the object-information choice, the viewer mode word and the hold-to-repeat
// handlers of the projection sheet's arrow buttons.
// State: the viewer mode word, the repeat values and the repeat clock. Called by the frame's
// menus, the print commands and the projection sheet.
#pragma once

#include <cstdint>

class FEViewLayer;

// Record type and key of a layer's information in QZLB: type number + 100 and "%10d".
int32_t Layer_Information_Type(int32_t typeNumber);
void Layer_Information_Key(int32_t layerNumber, char key[11]);
void Show_Layer_Information(FEViewLayer* layer);
// The same for the current result layer (nothing without one).
void Show_Current_Layer_Information();
// "Berechnung": the information of the system world read at start, when there is one.
void Show_System_Info();
// Menu action: MENUE_EXEC_DATA points to the variable holding a selection list of objects.
int Choose_Object_Info();
void Set_Viewer_Mode(int32_t word);
int32_t Get_Viewer_Mode();

// The projection sheet's two angles with their steps and its redraw function.
struct RepeatValues {
    double* firstAngle;
    const double* firstStep;
    double* secondAngle;
    const double* secondStep;
    void (*redraw)(void* data);
    void* data;
};
void Set_Repeat_Values(const RepeatValues* values);
// The clock (milliseconds, monotonic) and the pause between polls; none: the platform's.
using RepeatClock = int64_t (*)();
using RepeatPause = void (*)(int ms);
void Set_Repeat_Clock(RepeatClock clock, RepeatPause pause);
// While the left button is held: the angle changes by its step every 70 ms, the first change
// at once, each followed by a redraw.
void Repeat_First_Angle_Down();
void Repeat_First_Angle_Up();
void Repeat_Second_Angle_Down();
void Repeat_Second_Angle_Up();
