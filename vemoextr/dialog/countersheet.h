// Progress of long interactive steps: the counter sheet (up to five labelled counters, each as
// "%d von %d" beside a shaded bar, redrawn after every change) and the wait box "Bitte etwas
// Geduld" with the wait animation above its status line.
// State: the switch, the open description, the five counter slots, the colours, the remembered
// sheet centre and view area; the wait box's shown flag (main thread). Called by the long steps
// of the interactive programs.
#pragma once

#include <cstdint>

extern "C" {

struct CounterDesc {
    char label[200];
    int32_t maximum; // 0 or less: inactive
    int32_t style;   // 1: "%d von maximal %d"
};

struct CounterSheetDesc {
    char title[100];
    char second[100];
    int32_t width; // below 200 (the initial -1 too): 200
    int32_t count; // at most 5
    CounterDesc counters[5];
};

void Enable_Counter_Sheet(void);
void Disable_Counter_Sheet(void);
void Init_Counter_Sheet_Desc(CounterSheetDesc* desc, int n);
void Open_Counter_Sheet(CounterSheetDesc* desc);
int Counter_Sheet_Is_Open(void);
void Set_Counter_Text(int slot, const char* text);
void Set_Counter_Max(int slot, int maximum);
void Step_Counter(int slot);
void Step_Counter_Text(int slot, const char* text);
void Set_Counter_Value(int slot, int value);
int Get_Counter_Value(int slot);
void Reset_Counter(int slot);
void Close_Counter_Sheet(void);
// The last opened sheet: content width and height, frame width and height, and its view area
// (tests).
void Counter_Sheet_Geometry(int* w, int* h, int* fw, int* fh, int* view_area);

void Show_Wait_Box(const char* text);
void Wait_Box_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Update_Wait_Box(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Wait_Box_Is_Shown(void);
void Close_Wait_Box(void);
}
