// Error list of the input module: the component's error file <id>.ERF, which the numeric
// programs write, rewritten once into readable text (first line "#RD", every message number
// replaced by its text from the catalogue ERRORS.TXT of the program folder), and shown read-only
// in the environment's text viewer SKRIBO through the editor job file TEMP\#EDIT.JOB.
// Stateless. Called by the quick-start manager.
#pragma once

// Rewrites <id>.ERF unless its first line already begins with "#RD": "#RD", then per "#NO"
// line its text (Write_Message_Text), per "#TX" block its text lines unchanged; every other
// line is dropped. The new text is written as <id>.ER# and then takes the file's name.
// Answers 1 when the file is rewritten now or was already, 0 when it stays as it was: no error
// file, no catalogue (then the message "Installationsfehler!" is shown) or no temporary file.
int Translate_Error_File(void);

// The error list of the quick-start manager. With after_run 1 (the manager opens after a
// calculation step) it acts only when <id>.ERF exists; with 0 (the explicit item) it also says
// that there are no messages. Answers 1 when it started the viewer, else 0.
int Show_Error_List(int after_run);
// Writes the job file and starts the viewer on <id>.ERF, tracked (the quick-start manager then
// refuses further starts while the viewer is open); 1 when it was started.
int Show_Text_In_Viewer(void);
