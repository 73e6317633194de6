// Main program of the design module uvalnw3d: pass and run mode from the command line and the
// global block of the system data, the work array and the outline records of the system, the
// check types in their fixed order, the export and state information at the end and the status
// protocol. State: the run values of the program (identifier, pass, mode word, structure kind,
// work array), process-wide. Called by main.cpp; the rules are open to the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Pass of argument 2: "2" as first character selects the second pass.
int Pass_From_Argument(const char* argument);

struct Design_Run_Options {
    int collective = 0; // collective flag
    int pass = 0;
    int mode = 0;       // run mode word
};
// The option code of the ALLG block with the pass of the command line.
Design_Run_Options Decode_Design_Options(int option_code, int pass);
// Structure kind of the structure code: 3 → plate (1), 2 → wall (3), else shell (5).
int Structure_Kind_Of_Code(int code);

// The work array: 4-byte words of integers and reals, addressed 1-based from first to last.
struct Work_Array {
    std::vector<int32_t> words; // words[i - first] holds word i
    int64_t first = 1, last = 1;
    int32_t& at(int64_t i) { return words[std::size_t(i - first)]; }
};
// Reserves the work array from the largest block the pool grants (less 20000 words, at most
// 220000); the trace lines go to the print file (unit 6).
int64_t SetUpWorkArray(Work_Array& in);
// Reads the "RAND" block of unit 5 into records of six words from first; answers the words
// stored (count). A list longer than the array ends with a -100 record at the last place.
int64_t ReadRandBlock(Work_Array& in, int64_t first, int64_t last);

// Whether the design module designs a verification of this kind on a component of the
// structure kind (1 plate, 3 wall, other shell): the checks of the area members (the section
// design, the steel and limit-stress checks, the deflection of the cracked state but not on
// walls, which carry no deflection out of their plane), the member design, the support and
// system results (998) and on plates the support export (988, 989).
int Designed_Verification_Kind(int structure, int kind);

// Verification-kind filters of the verification reader for the two passes.
int KindFilterFirstPass(int kind, void* user);
int KindFilterSecondPass(int kind, void* user);
// Load-case kind hook of the load model during a check type: a bridge-specific folder (kind
// word 1000) gets the member check type's answer, a folder of kind 30 gives 30, any other 1.
struct Lastfallgruppe;
struct Nachweis;
int LoadCaseKindCallback(Lastfallgruppe* folder, Nachweis* verification);

// Check-type entries per structure kind (shell, plate, wall); an empty entry runs nothing.
typedef void (*Check_Type_Entry)(int mode);
struct Check_Type_Entries {
    Check_Type_Entry shell, plate, wall;
};
// Table of the six check types (index type - 1); the check types install their entries.
Check_Type_Entries* Check_Type_Table(void);
void DispatchCheckType(int type);
void RunCheckType(const char* name, int type, int length);

int Design_Run_Mode(void);
int Design_Structure_Kind(void);

// The program; answers the exit status (a fatal stop ends the process itself).
int MainDesignModule(int argc, char** argv);
