// Cross-section import from the sibling cross-section program: so far the switch of its
// modelling program and the cached answer whether that program is installed. State: the
// switch and the answer. Called by the profile block reader and the import exchange.
#pragma once

extern "C" {
// Switches the modelling program on and sets the thin-walled section switch.
void Enable_QImport_Modeller(void);
// 0 while the switch is off; else 1 when "Q7-WOLP\J.EXE" and "Q7-WOLP\Persaduk.exe" exist below
// the EXEC folder (tested once).
int QImport_Modeller_Available(void);
int Test_QImport_Modeller(void);
}
