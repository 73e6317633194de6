// Result files of a run: every file a program hands on to the programs after it is written
// under a temporary name beside its final one ("<name>.part") and put in place only when the
// run ends with STAT 1 or 2; a run that fails or is stopped leaves none of them. A run begins
// by removing the results of the run it replaces, so that a run that dies leaves nothing that
// belongs to another input.
// State: the list of the run's result files (process-wide; a signal handler may walk it).
// Called by the programs' file openers and by the status protocol at the end of the run.
#pragma once

#include <cstdio>
#include <string>

// What the last look before the rename reads in a file: nothing (a binary file whose writer
// checks its values), text (no number written as NaN or infinity), or little-endian 32-bit
// reals throughout.
enum { Run_Check_None = 0, Run_Check_Text = 1, Run_Check_Reals = 2 };
// Put in place after all others: the file by which the next program sees that the run is done.
constexpr int Run_Marker = 8;

// The path to write the result file name (as the program names it) under during the run;
// the file is registered on the first call, which also removes a temporary a killed run left.
// The same name answers the same path. Before Run_Begin_Results (library code used outside a
// program's run frame, the tests of the writers) the name itself; after Run_Abandon_Results an
// empty path, which no file layer opens (the exit finalisers of a failed run write nothing).
// Null for a null or empty name.
const char* Run_Result_Path(const char* name, int flags);
// The same for a file the run updates in place: its present content is copied to the temporary
// file on the first call, so that the run appends to or changes a copy.
const char* Run_Update_Path(const char* name, int flags);
// Begins the run's result files: removes the files of earlier runs whose names match one of the
// patterns (wildcards * ? and [...], compared case-insensitively as on Windows), with the
// temporaries of a killed run; answers the number removed.
int Run_Begin_Results(const char* const* patterns, int count);

// The final name of a registered file's temporary path (the path itself for any other).
const char* Run_Final_Name(const char* path);
// The registered files: their number, and the temporary path of the i-th (from 0).
int Run_Result_Count(void);
const char* Run_Result_Temp(int i);

// End of a run that ended well: reads every written file as its flags ask and renames it into
// place (the markers last). 1 on success; 0 when a file holds a value that is not finite or
// cannot be renamed, with its final name and the reason (code page 850) in the arguments.
// Files registered but never written are passed over.
int Run_Commit_Results(std::string* failed, std::string* why);
// End of a run that failed: removes every temporary, and every final file that the commit had
// already put in place. Async-signal-safe.
void Run_Abandon_Results(void);

// Writes the bytes whole to a file beside path ("<path>.new") and renames it over path, so that
// the file is the old one or the new one and never a part of either. 1 on success; a failed
// write is reported to the write-failure hook.
int Replace_File(const char* path, const void* data, size_t bytes);

// fclose of a stream that was written, with its sticky error and the close checked; a failure
// is reported to the write-failure hook of the platform layer with the path given. 1 when the
// stream was written and closed whole.
int Fclose_Checked(FILE* stream, const char* path);
