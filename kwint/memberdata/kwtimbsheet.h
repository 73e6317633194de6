// The sheet "Stabbezogene Nachweisparameter" of a timber frame section: three registers
// (DIN 1052:88, DIN 1052:2008, Eurocode 5) in one scrollable view area, rebuilt from the working
// values after every change, with folding sections, the national-annex link, the named sets
// and the selective confirmation "Auswahl". The section, the structure's timber settings and
// EC5_GLOBALS change only on confirmation.
// State: the register chosen last, the sheet's centre, the 21 selection flags and the
// selective flag, the open/closed flags of the sections, for the program run.
// Called by the frame class's section sheet (after Set_Frame_Member_Lengths).
#pragma once

struct Frame_Section;

// 0 cancelled (nothing stored), 1 confirmed, 2 confirmed with the button that leads on to the
// material property sheet.
int Edit_Timber_Member_Params(Frame_Section* section);
// 1 when the selection was confirmed (flags updated), 0 when cancelled.
int Timber_Selective_Confirm_Sheet(void);
// The content of register 1, 2 or 3 in the view area; answers 1 (filled), 0 for no area.
int Fill_Timber_Register(int area, int reg);
int Fill_Timber_Register_Ec5(int area);

// For the tests: the selection flags (the copy groups, all 1 at the start), the selective flag
// of the last confirmation, the register shown last, the default k_red of the last opening; and
// a fresh start of the run (register 3, sheet centred, all flags set, every section open).
const int* Timber_Selection_Flags(void);
int Timber_Sheet_Selective(void);
int Timber_Sheet_Register(void);
double Timber_Sheet_Default_K_Red(void);
void Reset_Timber_Sheet_Run(void);
// Opens (1) or closes (0) a folding section (0 global settings .. 4 serviceability) of the
// Eurocode 5 (ec5 1) or DIN 1052:2008 register, as its sign does (tests).
void Set_Timber_Sheet_Section(int ec5, int section, int open);
// The default k_red of a section: 0.7 for a plain rectangle with 4 b >= h and 4 h >= b at the
// start (and at the end when haunched), else 1.0.
double Timber_Default_K_Red(const Frame_Section* section);
