// Trace output, progress hooks and run-time measurement of the tool library: a formatted write
// that does nothing without a stream, the trace printer on standard output, a pattern rewrite of
// a text file, the stack of progress hooks of the open property sheets, 100 timer slots, two
// file-status queries and the comparison functions for sorting doubles.
// State: the trace and timing switches, the hook stack and the timer slots (process-wide, main
// thread only). Called by the output-list writers and drawings.
#pragma once

#include <cstdio>

#include "vemowin/ui.h"

int Fprintf_If(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// While set (only its being set counts) Trace_Printf prints to standard output.
void Set_Trace_Output(const void* pointer);
int Trace_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces every occurrence of the pattern in every line of the file; answers the number of
// replacements, or -1. The rewritten file replaces the original in one rename, so a failure
// leaves the original as it was.
int Replace_In_Text_File(const char* path, const char* pattern, const char* replacement);
int File_Mtime(const char* path); // seconds since 1970, or -1
int File_Stat(const char* path);  // always 1

void Push_Progress_Hook(PSSometimesFct fct);
void Pop_Progress_Hook(void);
void Suspend_Progress_Hook(void);
void Resume_Progress_Hook(void);
void Clear_Progress_Hooks(void);
int Progress_Hook_Depth(void);

void Set_Timing(const void* pointer);
void Start_Timer(int slot);
void Stop_Timer(int slot, const char* text);

int Compare_Doubles_Desc(const void* a, const void* b);
int Compare_Doubles_Asc(const void* a, const void* b);
int Compare_Pairs_Desc(const void* a, const void* b);
int Compare_Pairs_Asc(const void* a, const void* b);
