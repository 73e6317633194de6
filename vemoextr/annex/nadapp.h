// Application registry of the national-annex sheets and reports: the applications installed
// in the program folders (%EXEC%\<folder>\APPnnnn.DEF) with their rule strings per Eurocode
// part, the current application, whether a rule applies to it; and the reader of a program
// folder's version file. State: the registry (filled once per run) and its selection. Called by
// the accessors of the active set, the parameter sheets, reports and display options, and the
// version texts of the programs.
#pragma once

#include <string>

constexpr int NAD_MAX_APPLICATIONS = 300;

struct ApplicationEntry {
    std::string name;        // upper case; "#NAME", else the program folder's name
    std::string service;     // "#GROUP", else "#SERVICE", else "Bauteil"
    std::string rules[10];   // per Eurocode part 0 to 9; empty: no rule string
    int rule_list;           // 1 when the entry came with rule strings
    int application;         // the number in the file name
};

// The selection state that the display options edit.
struct ApplicationSelection {
    int chosen;      // 1 when the display is optimised for one application
    int index;       // its registry index
    int application; // application number in use; -1 not yet determined
    int show_all;    // 1: the sheets show every rule
};

// Fills the registry once per run; without EXEC it stays empty and unscanned.
void ScanApplicationRegistry(void);

// The application number in use, determined on the first call from the current object's
// application number: 0 when that is not registered (then every rule is shown).
int Get_Current_Application(void);

// 1 when rule position k of Eurocode part p applies to the chosen application.
int Is_NAD_Rule_Applicable(int part, int position);

// 1 when no application is chosen, else the chosen entry's rule-list flag.
int Has_NAD_Rule_List(void);

int NAD_Application_Count(void);
const ApplicationEntry* NAD_Application_Entry(int index);
ApplicationSelection* NAD_Application_Selection(void);

// Forgets the scan and the selection, as at the start of a run (a new program folder).
void Reset_Application_Registry(void);

// The first line of %EXEC%\<folder>\VERSION without its line end, its last two characters
// replaced by the two behind a '<' of a later line (the last such line wins). Null when EXEC is
// not set or the file cannot be read. Valid until the next call.
const char* Read_Version_File(const char* folder);
