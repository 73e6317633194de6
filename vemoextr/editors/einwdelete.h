// Deleting the current object of the actions editor's main sheet and renumbering actions,
// load cases and imperfections in tree order. State: the main sheet's current objects, its
// deletion block, fixed kinds and protected identifiers (one instance, file-level), and the
// remembered centres of the two small sheets. Called by the main sheet (button "Objekt
// löschen", the Del key, the button "Objekte neu durchnumerieren").
#pragma once

#include "vemoextr/editors/einwedit.h"

struct EinwCurrent {
    EditorEinwirkung* action;
    EditorLastfallordner* folder;
    EditorLastfall* load_case;
    EditorImperfektion* imperfection;
    int without_action; // the group "Lastfälle ohne Nachweis" is selected
    int delete_block;   // set by the page shown: deleting is not allowed
    int flags;          // the argument record's flags (0x2, 0x4, 0x8, 0x400 fix a kind)
    int protected_ids[3]; // action, load case, imperfection; -1 none
};

EinwCurrent& Einw_Current(void);
// Clears the current objects, the block, the flags and the protected identifiers.
void Einw_Reset_Current(void);

// What the sheet shows after a deletion or renumbering: kind 0 action, 1 folder, 2 load case,
// 3 imperfection with its record, or -1 the start page.
struct EinwShow {
    int kind;
    void* record;
};

// Deletes the current object after asking; answers 1 when something was deleted and fills
// show with what is to be shown. Nothing while the deletion block holds; deletions that would
// take fixed or protected load cases with them are refused with a message.
int Einw_Delete_Current(EinwShow* show);
// Asks about deleting the current load case (by its load images when the host reports them);
// nonzero to delete.
int Einw_Confirm_Delete_Lastfall(void);

// Numbers the ticked kinds from 1 in tree order and sorts the load cases by number.
void Einw_Renumber(int actions, int load_cases, int imperfections);
// The sheet "Objekte neu durchnumerieren"; answers 1 when it renumbered.
int Einw_Renumber_Sheet(void);
