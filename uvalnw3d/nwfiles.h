// The design module's own data files: the actions of the calculation input XXUV.EIN, the state
// file XXUV.002 of a cracked-plate run (viewer-counter line, total and state blocks of the check
// types) and the names of the check types' collective result files. Every file is opened under
// the component's work prefix. State: the full-size result record of a run in chunks and the
// collective file name buffer (process-wide). Called by the main program and the check types.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Extr_Result;

// Reads the load model of XXUV.EIN into the engine's current model; 1, or 0 after the message
// "Fehler beim Lesen der Einwirkungen !!!". In the second pass the viewer counters of the first
// pass follow from XXUV.002; a missing state file or a missing or bad counter line is reported
// with severity 3.
int ReadActions(int mode);
// First pass: begins a new state file (an earlier run's blocks would be read in their place).
int Start_State_File(int mode);
void WriteViewerCounters(int mode);
// Reads the counter line "IX_TLX" of an open state file; the count of values (0..5) or -1.
int Read_Viewer_Counter_Line(FILE* file, int* values);
// The numbered design layers of the component (id: the prefix of its files, its identifier) that
// a second pass writes: those numbered from the first pass's counters on, which the state file's
// counter line gives (a kind it does not give from 0). None without a state file or its line:
// without a first pass the layers are no second pass's.
std::vector<std::string> Second_Pass_Layer_Files(const std::string& id);

const char* Collective_File_Name(int mode, int type);

int WriteStateTotal(const Extr_Result* record, int n);
int ReadStateTotal(Extr_Result* record, int n);
// Begin and end hooks of a group run in chunks: points is the check type's point count, first
// the chunk's first point.
int ReadTotalForChunk(Extr_Result* record, int mode, int n, int points, int first);
int WriteTotalForChunk(Extr_Result* record, int mode, int n, int points, int first);
int Copy_Result_Rows(const Extr_Result* source, int a, Extr_Result* target, int b, int count);
void Discard_Full_Size_Record(void);

int ReadStateBlock(int mode, int points, int width, int n);
int WriteStateBlock(int mode, int n);

// Restores the engine's layer counters for the next check type: the first call of a run
// starts new final files, every later one appends.
int Restore_Counters_Once(void);
// Entry frame of a check type: stores the run mode word, frees the system tables, sets the
// value-file flag word (7, the system check type 1), restores the counters, runs the driver,
// then puts the flag word back and frees the system tables again.
void Run_Check_Type_Frame(int mode, int flag_word, void (*driver)(void));
