// The viewer's own error and memory-shortage handlers, which the frame installs at start-up
// with Set_Error_Handler and Add_Memory_Shortage_Handler: messages go to a message window
// ("WARNUNG !!!" or "FEHLER !!!"), severities above a warning end the program.
// State: the highest severity seen so far. Called through the library's error raiser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ErrorRecord;

// Shows the message (at most 200 characters, "Fehler %u." for an unknown code) broken at blanks
// into lines of at most 60 characters; ends the program with the severity unless it is 1.
int32_t Viewer_Error_Handler(ErrorRecord* record);
// Raises 0x2003 with the message's own severity; frees nothing, so answers false.
bool Viewer_Memory_Shortage_Handler();
// The highest severity the viewer's handler has seen (0 before the first error).
int Viewer_Highest_Severity();
// A text broken at blanks into lines of at most width characters (longer words are cut).
std::vector<std::string> Break_Message_Lines(const std::string& text, size_t width);
