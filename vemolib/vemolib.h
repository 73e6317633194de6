// Runtime of the numeric programs (mesh generator, FE calculation, design module): the error
// and status protocol, console signals and the graphics-mode exit, the memory pool, the keyword
// scanner, the direct-access files and the by-reference file, argument and date routines.
// State: the protocol, signal, pool, scanner and slot-table state, each process-wide in its
// own source file. Called by the numeric routines and the main programs.
//
// Calling convention of the upper-case entry points: C linkage, every argument by pointer;
// fixed-length blank-padded texts are followed, after all other arguments, by their lengths
// as int32_t values, in the order of the texts. Integers are 32-bit unless a routine names
// 16-bit ones; pool sizes, counts and offsets and file positions are 64-bit.
//
// A main program opens its run frame so:
//     Vemo_Set_Args(argc, argv);
//     SIGHND(argv[1], len);                 // console handlers, once
//     Vemo_Set_Identifier(argv[1]);         // first four characters name .ERF and .RTI
//     Vemo_Set_Title("Bemessung");
//     int32_t open = 99;  FEHLE1(&open);   // error file on unit 90, status file on unit 89
//     GETFIL(...);                          // input file name from the command line
//     units::Open(5, ...); Vemo_Connect_Print_Unit(argv[1]);  // as the program needs
//     ...  Vemo_Message(no, text) or "#NO" lines on Vemo_Error_Unit() plus FEHLE1(-n)
//     Vemo_Set_Save_Mark(3);  int32_t end = -99;  FEHLE1(&end);  return 0;
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" {

// ---------------------------------------------------------------------------------------------
// Error and status protocol

// Opening (99), end of run (-99), fatal error (n > 0: ends the process with exit status 3),
// counting one message (other negative n), nothing (0). Answers 0.
int32_t FEHLE1(int32_t* n);
// Stop from a signal or another unrecoverable state: "#NO " line with n, "STAT 3", exit 3.
void FEHSTP(int32_t* n);

// Protocol state set by the main program before FEHLE1(99).
// Identifier: the first four characters of text (trailing blanks are not part of file names).
void Vemo_Set_Identifier(const char* text);
// Program title, at most 44 characters ("Bemessung").
void Vemo_Set_Title(const char* title);
// Marks result group slot (1..10) as saved; written as "SAVE" lines at a clean end.
void Vemo_Set_Save_Mark(int32_t slot);
// A further history line ("HIST " + text) of the status file, written after the program's own
// at a clean end (STAT 1 or 2); FEHLE1(99) and the end drop the lines.
void Vemo_Add_History(const char* text);
// The history line of a clean end (STAT 1 or 2) in place of the program's own: "HIST " + text
// instead of the title and " durchgeführt", for a run that did other than its title says;
// FEHLE1(99) and the end drop it.
void Vemo_Set_End_History(const char* text);
// Unit of the error file that the numeric routines write their "#NO" lines into (90).
int32_t Vemo_Error_Unit(void);
// Messages counted since FEHLE1(99).
int32_t Vemo_Message_Count(void);
// Writes "#NO" + number (5 columns) [+ blank + text] into the error file and counts it.
void Vemo_Message(int32_t no, const char* text);
// Connects unit 6 (the print protocol) to the first eight characters of the argument followed
// by ".DRU", replacing an old file; 0, or the units error code.
int32_t Vemo_Connect_Print_Unit(const char* argument);
// 1 between FEHLE1(99) and the end of the run.
int32_t Vemo_Protocol_Open(void);
// Refuses a program argument whose component identifier has not four characters: every file
// of a component is named by the argument's first four characters, so the text before "XXUV"
// (any case) must be exactly four characters long. Message 9904 with the argument and that
// length, fatal. An argument without "XXUV" is left to the program's own checks.
void Vemo_Check_Identifier(const char* argument);
// The usage line of a program started without its argument, on standard error:
// "usage: <program> <arguments>".
void Vemo_Usage(const char* program, const char* arguments);
// Closes an open protocol as an aborted run without ending the process (for exit-list
// callbacks, which must not call exit): the text as a "#TX" entry, "STAT 3" and the history
// line "abgebrochen".
void Vemo_Close_Aborted(const char* text);

// Result files of the run (the list itself: runfiles.h of qrnlib). Each program writes every
// file it hands on under the temporary name that Run_Result_Path answers; FEHLE1(-99) closes
// them, checks them and puts them in place, a fatal error or a signal removes them. A failed
// write, flush or close of any file ends the run with message 9997 and "STAT 3" once the
// protocol is open.
//
// Begins the run's result files (before it, writers write their files under their own names)
// and removes, before the run writes anything, the results of the run it replaces: the program's
// own and those of the programs after it in the chain, which were made from what this run
// replaces. program: 1 the mesh generator, 2 the calculation, 3 the design module; pass 2: the
// second pass of a cracked-state run, which keeps what the first pass left for it. argument:
// the program's first argument (its first four characters name the component's files, its
// first six the result file). Answers the number of files removed.
int32_t Vemo_Clear_Results(int32_t program, int32_t pass, const char* argument);

// ---------------------------------------------------------------------------------------------
// Console signals and graphics-mode exit

// Leaves the graphics mode when it is on.
void XEXITS(void);
// Installs the console handlers once per run; name: the component identifier (4 characters).
void SIGHND(const char* name, int32_t name_len);
// Adds one to the interrupt counter (the handler of interrupt and break).
void Interrupt_Counter(int32_t* sig);
// Stops the run for a signal (sig, code) through FEHSTP; used for the interrupt stop (2, 0).
void Signal_Handler(int32_t* sig, int32_t* code);
// The interrupt counter (lock-free atomic, raised by SIGINT and SIGTERM, never lowered).
int32_t Interrupt_Pending(void);
// The graphics operations call this between two drawing steps: a pending interrupt stops the
// run with stop number -3.
void Interrupt_Stop_Check(void);
// Graphics-on flag: XINITS sets it, XEXITS clears it.
int32_t Graphics_On(void);
void Set_Graphics_On(int32_t on);

// ---------------------------------------------------------------------------------------------
// Memory pool: at most ten blocks within the VEMOMEM budget.

// Empties the pool (freeing held blocks) and reads the budget from VEMOMEM anew.
void Init_Memory_Pool(void);
// Slot 0..9, or -1; offset_out: elements offset+1 .. offset+count of base lie in the block.
int32_t Pool_Alloc(void* base, int64_t elem, int64_t count, int64_t* offset_out);
int32_t Pool_Free(int32_t slot);
void Pool_Free_All(void);
// Largest count that a following Pool_Alloc with this element size obtains; -1 for elem < 1.
int64_t Pool_Max_Block(int64_t elem);
// The block held in the slot, or null.
void* Pool_Block(int32_t slot);
// Bytes the budget still allows; -1 without a limit.
int64_t Pool_Budget(void);

int64_t POOLMX(int16_t* elem);
int32_t POOLAL(void* base, int16_t* elem, int64_t* count, int64_t* offset);
int32_t POOLFR(int16_t* slot);
void POOLFA(void);
void* Return_Argument(void* arg);

// ---------------------------------------------------------------------------------------------
// Keyword scanner

// Positions unit |unit| behind the line that begins with key (8 characters, blank-padded);
// found = 1 or -1; mode 100 compares all 8 characters, others the first 4; a missing block
// is fatal (9998) for modes 1..99 and above 100.
void IPRET(int32_t* unit, char* line, int32_t* found, int32_t* mode, const char* key,
           int32_t line_len, int32_t key_len);
// IPRET on a keyword given as a C string (blank-padded to 8 characters); 1 when found.
int32_t Find_Keyword_Block(int32_t unit, const char* keyword, int32_t mode);
// The offset of the next title line behind offset in unit's line index (a line beginning
// with none of blank, digit, sign or point: the head of the next block), the end of the
// indexed lines when none follows; -1 when the unit has no index of its lines that holds for
// its file as it stands (none is built: that would move the unit).
int64_t Ipret_Next_Title(int32_t unit, int64_t offset);
// Shared scanner state of the input readers: the line counter and the echo flag.
int32_t* Ipret_Line_Counter(void);
int32_t* Ipret_Echo_Flag(void);

// ---------------------------------------------------------------------------------------------
// Direct-access files: 20 slots of binary files addressed by byte position.

int32_t Direct_Open(const char* path, int32_t mode); // 0 read, 1 new for writing, 2 read/write
int32_t Direct_Create(const char* path);
int32_t Direct_Close(int32_t slot);
int64_t Direct_Read(int32_t slot, void* buffer, int64_t bytes);
int64_t Direct_Write(int32_t slot, const void* buffer, int64_t bytes);
int64_t Direct_Seek(int32_t slot, int64_t distance, int32_t method); // 0 start, 1 current, 2 end
int32_t Direct_Flush(int32_t slot);
int32_t Direct_Exists(const char* path);
// Closes every slot open on the file (the host path); 0, or -1 when a close failed.
int32_t Direct_Close_Path(const char* path);

int32_t FOPEND(const char* name, int16_t* mode, int32_t name_len);
int32_t FCREAT(const char* name, void* unused, int32_t name_len);
int32_t FDELET(const char* name, int32_t name_len);
int32_t FEXIST(const char* name, int32_t name_len);
int32_t FREADB(int16_t* slot, void* buffer, int32_t* bytes);
int32_t FWRITB(int16_t* slot, const void* buffer, int32_t* bytes);
int32_t FREADW(int16_t* slot, void* buffer, int16_t* bytes);
int32_t FWRITW(int16_t* slot, const void* buffer, int16_t* bytes);
int32_t FREADV(int16_t* slot, void* buffer, int32_t bytes);
int32_t FWRITV(int16_t* slot, const void* buffer, int32_t bytes);
int64_t FSEEK(int16_t* slot, int32_t* distance, int16_t* method);
// FSEEK with a 64-bit distance, for files beyond 2 GB.
int64_t FSEEK8(int16_t* slot, int64_t* distance, int16_t* method);
int32_t FCLOSD(int16_t* slot);
int32_t FFLUSD(int16_t* slot);
int32_t FNOP16(int16_t* slot, void* buffer, int16_t* count);

// Command-line arguments for ARGGET and GETFIL (without it, the process's own command line).
void Vemo_Set_Args(int argc, char** argv);
int32_t ARGGET(int16_t* n, char* buffer, int16_t* length, int32_t buffer_len);
int32_t ENVGET(const char* name, char* value, int32_t name_len, int32_t value_len);
int32_t LENTRM(const char* text, int32_t len);
void DATE3(int16_t* year, int16_t* month, int16_t* day);
int32_t UFLUSH(int32_t* unit);
// Input file name from argument |n| (25 characters of name used); stops with 9902 without an
// argument and with 9903 when n > 0 and the file does not exist.
int32_t GETFIL(const char* label, int32_t* n, char* name, int32_t* length, int32_t label_len,
               int32_t name_len);

// ---------------------------------------------------------------------------------------------
// Window graphics of the numeric programs
// (XINITS, the busy buttons, the drawing primitives and the plot scaling: xgraf.h, included
// below.)

} // extern "C"

// Vemo_Clear_Results, removing also the files named (as found in the component folder): the
// numbered design layers that a second pass writes behind the first pass's, which only their
// numbers tell from the first pass's.
int32_t Vemo_Clear_Results_With(int32_t program, int32_t pass, const char* argument,
                                const std::vector<std::string>& names);

#include "xgraf.h"
