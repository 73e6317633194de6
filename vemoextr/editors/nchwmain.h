// The verification editor's services around its main sheet: creating a verification with its
// standard or automatic Eurocode extremisation rules, the automatic rules themselves, the
// warning on the number of load collectives, counting, renumbering objects in the explicit
// object lists, the hosts' extra buttons and switches. State: the extra-button table
// (process-wide, entries never removed). Called by the main sheet and the hosts (launchers,
// national-annex sheets, combination assistant).
#pragma once

#include "vemoextr/editors/nchwedit.h"

// 1 when the verification gets the automatic Eurocode rules: Eurocode family on, an ultimate
// type with the Eurocode combination rule for linear calculations, not one of the types 43, 81,
// 82, 224, and an automatic-rule mask other than 0.
int Nchw_Has_Auto_Extremisation(EditorNachweis* item);
// Replaces the standard extremisation rules of the verification by the automatic ones of the
// mask (persistent, accidental, North German Plain, earthquake), followed by its user-defined
// rules, all renumbered from 1.
void Free_Extr(EditorNachweis* item);

// A new verification at the end of the list (the new-verification dialog's step after OK):
// apostrophes of the name become backquotes, a blank name takes the type's; a number below 1
// is reported and becomes 1. Gets the automatic rules or one standard rule when the type has
// extremisation rules in the current calculation mode.
EditorNachweis* Nchw_Create_Nachweis(int number, const char* name, Nchw_Type* type);
// Highest verification number + 1 (1 for none).
int Nchw_Next_Number(void);

// Counts all collectives (own, of the generation rules, plus 1 per verification) and warns when
// the host's limit is exceeded. Answers the count (0 when no limit is set or no verification
// exists).
int Nchw_Check_Lkom_Limit(void);
void Nchw_Set_Lkom_Limit(int limit, const char* program);

int Count_Active_Nachweise_Of_Type(int type_id);
// Two-phase renumbering of the explicit object lists of one object kind (kind < 0: all).
void Nchw_Renumber_Objects(int old_number, int new_number, int finish, int kind);

struct NchwExtraButton {
    char picture[51];
    char tooltip[88];
    void (*callback)(void);
};
void Nchw_Add_Extra_Button(const char* picture, const char* tooltip, void (*callback)(void));
int Nchw_Extra_Button_Count(void);
const NchwExtraButton* Nchw_Extra_Button(int index);

void Nchw_Set_Extremisation_Mode(int mode);
void Nchw_Set_Families(int families);
void Nchw_Set_Auto_Rule_Mode(int mode);
void Nchw_Get_Timber_Gamma_M(double* persistent, double* earthquake, double* accidental);

// Brings every verification up to date after actions, load cases or settings changed: the
// automatic rules anew or the standard tables rebuilt, the generation rules evaluated, the
// explicit object lists cut to the objects that still exist (in the object table's order).
// Answers 1 when a standard table changed or generation rules were evaluated; 0 without load
// cases.
int Nchw_Refresh_Tree(void);
int Nchw_Refresh(void);
