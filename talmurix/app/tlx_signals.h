// Console signals of the viewer: the handler only records which signal came and raises the
// pending flag; the runtime's event loop then runs the sheet "SIGNAL EMPFANGEN" on the main
// thread, in which the user ignores the signal or aborts the run.
// State: the pending flag, the last signal with its sub-code, the abort routine (process-wide).
// Called by the viewer's start-up (Install_Signal_Handlers) and by the runtime's event loop.
#pragma once

// Installs On_Signal for abnormal termination, break, floating-point error and interrupt,
// clears the pending flag, keeps the abort routine and hands the flag and the sheet to the
// runtime's event loop. A termination request (SIGTERM, none of the four) shows no sheet: at
// the event loop's next wait the abort routine runs and the run ends with exit status 3.
void Install_Signal_Handlers(void (*abort_routine)());
// The handler: records the signal (run time's numbering) and its sub-code, raises the flag.
void On_Signal(int signal, int sub_code);
// The sheet the event loop runs when the flag is set. Ignoring returns; aborting runs the
// abort routine and ends the process with exit code 3.
void Signal_Received_Sheet();

// The type line of a signal and sub-code ("" when the sheet shows only the label "TYP:").
const char* Signal_Type_Text(int signal, int sub_code);
// State for the tests: the pending flag, the last signal and sub-code, sheets shown so far.
int Signal_Pending();
int Last_Signal();
int Last_Signal_Sub_Code();
int Signal_Sheet_Count();
