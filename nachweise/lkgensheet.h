// The sheet "Generierung von Lastkollektiven": the verification, superposition rule, kind and
// combination, the five generation flags and the leading actions ("allgemein"), the load cases'
// ways of acting and their groupings (drag and drop between windows), the factors; then the
// count of the collectives and the take-over dialog "Übernahmemodus": create them now in the
// verification, or store the settings as a generation rule.
// State: the two sheets' positions, the sheet-open and rule-editing flags, the editor's
// no-rule option (process-wide, main thread).
// Called by the verification editor's main sheet and its generation-rule page.
#pragma once

#include "vemoextr/editors/nchwedit.h"

// Runs the sheet for a new generation (none) or to edit the rule.
void Lkgen_Options_Sheet(Lkgen_Rule* rule);

// The editor's option that offers no generation rules (only "Generierung jetzt durchführen").
void Lkgen_Set_No_Rule_Option(int on);
int Lkgen_Sheet_Open(void);

// What the take-over dialog offers for n collectives with the limits of the generation.
struct LkgenTakeOver {
    int now_black;      // "Generierung jetzt durchführen" black (else grey)
    int store_offered;  // "Generierungsvorschrift speichern" offered
    int store_black;
    int choices_active; // both choices and OK usable (else "keine Methode ...")
    int preselected;    // 0 now, 1 store
    char count_text[48]; // "über %d Lastkollektive." / "%d Lastkollektive."
};
LkgenTakeOver Lkgen_Take_Over_State(int n, int editing_rule);

// "Generierung jetzt durchführen": with delete_first the verification's collectives go first;
// an edited rule is given up; the container's collectives join the verification, which owns
// and numbers all of them 1, 2, 3 ... in list order; the container is emptied.
void Lkgen_Take_Over_Now(EditorNachweis* item, int delete_first, Lkgen_Rule* edited);
// "Generierungsvorschrift speichern": the settings into the rule (a new one when none is
// edited); answers the rule.
Lkgen_Rule* Lkgen_Take_Over_Rule(EditorNachweis* item, int delete_first, Lkgen_Rule* edited);

// The sheets' remembered positions forgotten (tests).
void Lkgen_Forget_Sheet_Positions(void);
