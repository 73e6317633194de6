// The viewer's own error and memory-shortage handlers, which the frame installs at start-up
// with Set_Error_Handler and Add_Memory_Shortage_Handler: messages go to a message window
// ("WARNUNG !!!" or "FEHLER !!!"), severities above a warning end the program.
// State: the highest severity seen so far. Called through the library's error raiser.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct ErrorRecord;

// Shows the message (at most 200 characters, "Fehler %u." for an unknown code) broken at blanks
// into lines of at most 60 characters; ends the program with the severity unless it is 1.
int32_t Viewer_Error_Handler(ErrorRecord* record);
// Raises 0x2003 with the message's own severity; frees nothing, so answers false.
bool Viewer_Memory_Shortage_Handler();
// The interactive handler that the viewer installs at start-up: the same message window.
int32_t Show_Error_Message(ErrorRecord* record);
// The batch handler: "#TX" lines into the log file (none: nothing written); severity 1 goes on,
// any other ends the program with it (3 for a code without a message).
int32_t Print_Error_Message(ErrorRecord* record);
void Set_Error_Log_File(FILE* log);
// "Fehler %u." with the code, in the handlers' message buffer, which it answers.
const char* Format_Error_Code(unsigned code);
// Raises 0x2003 (no memory) with the message's own severity; frees nothing, so answers false.
bool Out_Of_Memory_Handler();
// Raises 0x2003 with the message's own severity (the call of an operation nobody provides).
void Raise_Pure_Virtual();
// The use count of the viewer's file errors (facility 6): the first user registers them, the
// last one to leave unregisters them.
void Init_Viewer_Error_Facility();
void Exit_Viewer_Error_Facility();
void Release_Registry_Module();

// The highest severity the viewer's handler has seen (0 before the first error).
int Viewer_Highest_Severity();
// Raises it (a batch program's own reports that go into its log); it never decreases.
void Raise_Viewer_Severity(int severity);
// A text broken at blanks into lines of at most width characters (longer words are cut).
std::vector<std::string> Break_Message_Lines(const std::string& text, size_t width);
