// Message boxes of the runtime stand-in (the property sheets and other dialogs extend this
// header). State: the lines of the box being built and the queue of scripted answers.
// Headless policy: a scripted answer first; else the default answer at once; every box is
// also written to the program's log. Nothing waits for a person who is not there.
// Scripted answers: one per line in the file named by VEMO_ANSWERS ("yes"/"1" or "no"/"0";
// '#' starts a comment), taken in order. Log: the file named by VEMO_LOG (appended, UTF-8),
// else standard error.
// Called by the hint collector, the wait box and the dialogs of every program.
#pragma once

extern "C" {

// Starts a new box (drops the lines of a box not shown).
void Init_Message(void);
// Adds one line (code page 850) to the box.
void Fill_Message(const char* line);
// Title of the box; recorded in the log.
void Set_Message_Title(const char* title);
// Symbol of the box (runtime numbering); recorded in the log only.
void Set_Message_Symbol(int symbol, int a, int b, int c);
// Shows the box and waits for it to be confirmed; answers 1 (OK).
int Draw_Message(void);
// Asks the box as a yes/no question; non-zero for yes. preset is the default answer
// (non-zero: yes).
int Answer_is_Yes(int preset);
// Shows the box without waiting; Quit_Message takes it away.
void Show_Message(void);
void Quit_Message(void);
// Shows one printf-formatted text at once (lines separated by '\n') and waits for OK.
void PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
}

namespace plat {

// Queues an answer as if it came from the script (tests); -1 clears the queue.
void Message_Push_Answer(int yes);
// Number of boxes shown since the start (tests).
int Message_Count();

} // namespace plat
