// The print commands of the graphic window: the current view written as an output list into
// the temporary print file "_TLX.TMP" of the component folder (with the include of the
// program's print head) and handed to the list viewer or the printer, or written into the
// print file; the print settings command acting on the button of the view's print sheet; and
// the temporary print file itself, shared with the table and info prints.
// State: the menu flag of the frame and the installed print and print-file sheets.
// Called by the graphic window's menu and the print key.
#pragma once

#include <cstdint>
#include <cstdio>

struct ViewProps;
struct PrintLayout;

extern const char Print_Temp_File[];  // "_TLX.TMP"

// Writes through "_TLX.TMP": opens it, writes the "#INCLUDE" of the program's HEADER.OLI when
// withHead is set and the environment names a program, runs write in the busy phase "Die
// Druckdatei wird erstellt.", closes it and, when all went well, hands it to the list viewer
// (toViewer) or the printer and removes it. A file that cannot be made or written shows the
// print-file error and nothing is handed over. 1 when handed over, else 0.
using Print_Writer = bool (*)(std::FILE* file, void* data);
int Print_Through_Temp_File(Print_Writer write, void* data, bool toViewer, bool withHead);

// The view's graphic block: the head of its print layout, its drawing records and the end;
// false without view, layout or file or when a write failed.
bool Write_View_Graphic(ViewProps* view, std::FILE* file);

// The current view to the list viewer (toViewer) or the printer; nothing without a view.
int Print_View_Output(bool toViewer);
int Print_View_To_Printer();  // "auf Drucker"
int Print_View_To_Viewer();   // "auf Viewer"
// With bit 0 of the menu flag the view goes into the print selection; otherwise the print-file
// sheet opens the print file (none: nothing happens) and the view is written into it.
int Print_View_To_File();
// "Druckeinstellungen": the view's print sheet, then 1 print, 3 preview, 2 print file.
int Print_Settings_Command();

void Set_Print_Menu_Flag(uint32_t flag);
uint32_t Get_Print_Menu_Flag();
// The sheets of the print settings: the print file (answers it open, or none) and the view's
// print sheet (answers the button pressed). None installed: the command does nothing.
using Print_File_Sheet_Fct = std::FILE* (*)();
using Print_Sheet_Fct = int (*)(PrintLayout* layout, ViewProps* view);
void Set_Print_File_Sheet(Print_File_Sheet_Fct sheet);
void Set_Print_Sheet(Print_Sheet_Fct sheet);
