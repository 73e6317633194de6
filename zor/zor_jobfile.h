// The job file of the print chain ("MOBRNTEL.JOB" in TEMP: the program path twice and the
// component's path prefix), the one writer for zor and wendarok; zor's status file ".RQZ"
// chosen by the run state, its log ".EQZ" of "#TX" blocks, its exit handler and the question
// that answers a close request.
// State: the log stream, the handler's done mark, the open plot-job file (process-wide).
// Called by zor's start-up and run, and by wendarok.
#pragma once

#include <cstdio>

// Writes the job file naming the program; 1 when written whole. With remove_partial a file
// written only in part is removed (wendarok), else it stays as far as it got (zor).
int Write_Job_File(const char* programPath, int remove_partial);
// zor at the end of its run: closes the plot-job file and names KELDOPAR when one was opened.
void Write_Plot_Job_File_Job();
// The plot-job file "KELDOPAR.JOB" while it is open (opened by the plot jobs of a run).
extern FILE* Plot_Job_File;

// Opens the log (prefix + ".EQZ", emptied) and hands it to the batch error handler.
int Open_Batch_Log();
FILE* Batch_Log();
// A failure of the run that the old program only showed: also a "#TX" block in the log, and
// the run state at least a warning.
void Report_Run_Failure(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The run state (0 none, 1 warnings, 2 and more errors) and the status lines it gives.
int Run_State();
const char* Status_Text(int runState);

void BatchExitHandler();
int AskAbortGeneration();
// Back to the state before the start (tests).
void Reset_Batch_Exit();
