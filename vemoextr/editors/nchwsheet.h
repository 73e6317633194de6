// The sheet "Allgemeine Nachweiseinstellungen" of the verification editor: the global
// verification settings in sections per code family, rebuilt after every change, stored with
// OK. State: the open/closed state of each section and where the sheet was left (for the
// process). Called by the verification editor's main sheet.
#pragma once

#include "vemoextr/editors/nchwglob.h"

// The working set of one sheet run: the settings and the sheet's own switches.
struct NchwSettingsWork {
    NchwGlobalSettings s;
    int rule_bits[4];   // persistent, accidental, North German Plain, earthquake
    int concrete_standard; // off each time the sheet opens
};

// Step 1: the working set from the settings; with the Eurocode family and no verification the
// automatic-rule mask becomes 11 at once (also in the settings).
void Nchw_Settings_Work_Begin(NchwSettingsWork* work, int verification_count);
// Before each build: every standard switch that is on forces its standard values.
void Nchw_Settings_Work_Standards(NchwSettingsWork* work);
// OK: the working set becomes the settings.
void Nchw_Settings_Work_Store(const NchwSettingsWork* work);

// Runs the sheet; 1 after OK, 0 after cancel. The screen rectangle of the OK button goes into
// the four addresses when given (tests).
int Nchw_Global_Settings_Sheet(void);
void Nchw_Settings_Sheet_Ok_Button(int* x0, int* y0, int* x1, int* y1);
// Refreshes the verification editor after OK (installed by the editor's main sheet).
void Nchw_Set_Settings_Refresh(void (*refresh)(void));
// The sheet as at the start of the process: centred on the screen at its next opening, the
// sections open or closed as at first.
void Nchw_Settings_Sheet_Reset(void);
