// The engine run protocol: a check type's driver begins a run of n chunks, hands the points to
// the engine chunk by chunk and finishes the run, which writes the final files of both output
// sides (the detail print list from NWDP.TMP, the export from NWEP.TMP); the progress sheet of
// the run or of the design module frame.
// State: the progress description and whether the frame holds the sheet (main thread only).
// Called by the check-type drivers of the design module.
#pragma once

struct Extr_Result;
struct ProgressSheetOptions;

void Init_Engine_Progress(const ProgressSheetOptions* d);
void Init_Engine_Progress_Default(void);
void Exit_Engine_Progress(void);

// Prepares the output sides and the progress display for a run of chunk_count chunks.
void Begin_Engine_Run(int chunk_count);
// Evaluates all verifications of the run's set for the current window.
void Run_Chunk_Verifications(void);
void Finish_Engine_Run(void);

int Finish_Detail_Output(void);
int Finish_Control_Output(void);
int Write_Engine_Results_If_Any(Extr_Result* r);

// Chunk size of a run: P points, t bytes per point (0: all points in one chunk), M the largest
// block the pool grants, B the batch size of the verification set; answers the chunk count and
// sets the points per chunk.
int Engine_Chunk_Size(int points, double per_point, double largest_block, long batch, int* size);
