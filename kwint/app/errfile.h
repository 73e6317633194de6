// Error list of the input module: the component's error file <id>.ERF, which the numeric
// programs write, rewritten once into readable text (first line "#RD", every message number
// replaced by its text from the catalogue ERRORS.TXT of the program folder).
// Stateless. Called by the quick-start manager before it shows the error list.
#pragma once

// Rewrites <id>.ERF unless its first line already begins with "#RD": "#RD", then per "#NO"
// line its text (Write_Message_Text), per "#TX" block its text lines unchanged; every other
// line is dropped. The new text is written as <id>.ER# and then takes the file's name.
// Answers 1 when the file is rewritten now or was already, 0 when it stays as it was: no error
// file, no catalogue (then the message "Installationsfehler!" is shown) or no temporary file.
int Translate_Error_File(void);
