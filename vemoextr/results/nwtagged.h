// Tagged block files of the result engine: keyed text blocks collected in one working file
// while the points are walked, and copied key by key into the final file at the end of a run.
// Two instances: the plain one ("NWEP.TMP", export blocks of the control points) and the
// numbered one ("NWDP.TMP", print blocks of the detail points).
// State: per instance the file and the one open block (main thread only).
#pragma once

#include <cstdio>

// Detail flags of the run that rule the numbered instance: 0x20 opens "NWDP.TMP" for appending,
// 0x10 keeps it at its close.
void Set_Tagged_Detail_Flags(int flags);

// --- plain instance: NWEP.TMP ---
FILE* Open_Nwep_File(const char* mode);
FILE* Get_Nwep_File(void);
void Flush_Nwep_File(void);
int Open_Tagged_Block(FILE* file, int object, int part, int kind);
int Open_Tagged_Block_Default(int object, int part, int kind);
int Close_Tagged_Block(FILE* file);
int Close_Tagged_Block_Default(void);
int Copy_Tagged_Block(FILE* source, FILE* dest, int object, int part, int kind);
int Copy_Tagged_Block_Default(FILE* dest, int object, int part, int kind);
int Copy_Tagged_File(FILE* source, const char* prefix);
void Close_Nwep_File(void);
void Discard_Nwep_File(void);
// Closes the instance file and leaves it on disk whatever the close rule.
void Close_Nwep_File_Kept(void);
// form 0: object text, 1: begin tag, 2: end tag, other: the tag with "#?".
const char* Tagged_Key_Text(int object, int part, int kind, int form);

// --- numbered instance: NWDP.TMP ---
FILE* Open_Nwdp_File(const char* mode);
FILE* Get_Nwdp_File(void);
void Flush_Nwdp_File(void);
int Open_Block_In_File(FILE* file, int object, int part, int kind);
int Open_Nwdp_Block(int object, int part, int kind);
int Close_Open_Block(FILE* file);
int Close_Nwdp_Block(void);
int Copy_Nwdp_Block(FILE* source, FILE* dest, int object, int part, int kind);
int Copy_Nwdp_Block_Default(FILE* dest, int object, int part, int kind);
int Append_File_To_Nwdp(FILE* source, const char* prefix);
void Close_Nwdp_File(void);
void Discard_Nwdp_File(void);
void Close_Nwdp_File_Kept(void);
const char* Format_Block_Key(int object, int part, int kind, int form);

// One pass over a tagged file: the offsets of every block's content by key, so that the blocks
// of many keys are copied without rescanning the file per key.
struct Tagged_Block_Index;
// numbered: 1 for the key style of NWDP.TMP, 0 for NWEP.TMP.
Tagged_Block_Index* Index_Tagged_Blocks(FILE* source, int numbered);
// Copies the contents of every block of the key in file order; 1 when done, 0 on a failed write.
int Copy_Indexed_Blocks(Tagged_Block_Index* index, FILE* source, FILE* dest, int object,
                        int part, int kind);
void Free_Tagged_Block_Index(Tagged_Block_Index* index);
