// File names of the library: the process-wide work prefix (component folder plus component
// identifier) and the operations on files under it, unique temporary files in the TEMP folder
// with a table of five self-deleting ones, and readers of lines and words of numbers.
// State: the prefix, its folder and the temporary-file table. Main thread only.
#pragma once

#include <cstdio>

// Longest composed path; buffers for paths hold QRN_PATH_MAX + 1 bytes.
constexpr int QRN_PATH_MAX = 260;

const char* Set_Work_Folder(const char* prefix);
const char* Get_Work_Folder(void);
const char* Get_Work_Dir(void);
char* Make_Work_Path(char* buffer, const char* name, int size);
char* Work_Path(const char* name);
FILE* Fopen_Work(const char* name, const char* mode);
// Opens prefix + name as a result file of the run (runfiles.h): the stream writes its temporary
// twin, which the end of a run that ended well puts in place. check: Run_Check_* and
// Run_Marker. None when too long or when opening fails.
FILE* Fopen_Work_Result(const char* name, const char* mode, int check);
// The same for a result the run updates in place (appends to): the stream writes a copy.
FILE* Fopen_Work_Update(const char* name, const char* mode, int check);
int Access_Work(const char* name);
int Remove_Work(const char* name);
int Copy_Work_File(const char* from, const char* to, int mode);
int Rename_Work_File(const char* from, const char* to);
int Remove_Work_Files(const char* pattern);

// Creates a new empty file in the TEMP folder and writes its path into buffer (at least
// QRN_PATH_MAX + 1 bytes). The file stays, so that no other process can take the name.
char* Make_Temp_Name(char* buffer);
FILE* Open_Temp_File(const char* mode);
int Close_Temp_File(FILE* stream);

int Read_Double_Line(FILE* file, double* values, int n);
int Read_Int_Line(FILE* file, int* values, int n);
int Read_Doubles(FILE* file, double* values, int n);
int Read_Ints(FILE* file, int* values, int n);
