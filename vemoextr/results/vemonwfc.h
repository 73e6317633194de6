// The result engine's two message files: the error list "VEMONWER.TMP" of failed evaluation
// steps (shown as a table at the end of a design run) and the verification error protocol
// "nw.erf"/"nw.rti" of numbered warnings and fatal errors. State: both files' process-wide
// states and handles. Called by the evaluation, the result-file reader and the check types.
#pragma once

// ---- error list ----
void Reset_Error_List(void);
int Append_Error_List(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Error_List_Enabled(void);
void Close_Error_List(void);

// ---- verification error protocol ----
// Severity 0 writes nothing, 3 is fatal (the program ends with exit status 3 after the entry),
// every other severity a warning (number written negated). Number 0 makes a text entry. A
// numbered entry is followed by its text from the message catalogue ERRORS.TXT of the program
// folder with its values filled in (when the catalogue has it and the entry's text is not that
// text already), so that the file names what its numbers mean.
int Write_Verification_Error(int number, int severity, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Set_Verification_Error_Name(const char* text);
// 1 once a fatal entry (severity 3) has been written since the files were opened.
int Verification_Fatal_Written(void);
// 1 once a warning has been written since the files were opened, or when writing the protocol
// failed (its entries are then lost): the run is not a clean one.
int Verification_Warning_Written(void);
// Closes both files and returns the protocol to "not opened", so that a later run of the same
// process starts new files.
void Close_Verification_Error_Files(void);
