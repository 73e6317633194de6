// The settings sheet "Einstellungen" that decides, when the viewer ends or the user asks for
// it, what becomes of the component's TLX.INI (display properties of the view) and TLXS.INI
// (view description: result layer, windows, current group, menus), and the small program
// commands: exit, help and the memory report.
// State: the sheet's centre for the run and the memory figure noted at start.
// Called by the tool bar and menus of the windows, the frame's close callback and start-up.
#pragma once

// Presets of Settings_Sheet: for TLX.INI bit 0x1 "speichern", bit 0x4 "auf Standardwerte
// setzen"; bits 0x10 and 0x40 the same for TLXS.INI; neither "unverändert lassen"; with both
// bits of a pair "speichern" wins.
enum {
    Settings_Save_Display = 0x1,
    Settings_Keep_Display = 0x2,
    Settings_Reset_Display = 0x4,
    Settings_Save_Description = 0x10,
    Settings_Keep_Description = 0x20,
    Settings_Reset_Description = 0x40,
};

// Shows the sheet; answers 1 when confirmed (the choices carried out), 0 when cancelled
// (nothing changed).
int Settings_Sheet(int flags);
// The sheet with both choices on "speichern"; when confirmed the program ends with exit code 0.
void Exit_Command();
// The help viewer without a topic.
void Help_Command();
// Notes the memory figure of the start; Show_Memory_Usage reports the share in use since.
void Note_Start_Memory();
void Show_Memory_Usage();
// The three lines of the memory report for a start figure and the present one (thousands).
struct Memory_Report_Lines {
    char line[3][64];
};
Memory_Report_Lines Memory_Usage_Lines(double start, double now);
// The sheet's remembered centre (tests: -1, -1 before the first opening).
void Settings_Sheet_Centre(int* cx, int* cy);
void Reset_Settings_Sheet();
