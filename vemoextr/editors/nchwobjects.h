// The verification editor's object operations behind its pages and new-object sheets: which
// verifications may receive a collective or an extremisation rule in the current calculation
// mode, the default numbers, new collectives and rules with their settings, duplicating a
// collective and completing the rows of a collective's table by the table mode.
// Called by the verification editor's main sheet.
#pragma once

#include "vemoextr/editors/nchwedit.h"

// 1 when bit m (the current calculation mode) of the type's collective modes (what 0) or
// extremisation modes (what 1) is set; the sheets show the others red and refuse them.
int Nchw_Fits(const EditorNachweis* item, int what);
// Highest collective (what 0) or extremisation rule (what 1) number of the verification + 1.
int Nchw_Next_Object_Number(const EditorNachweis* item, int what);
// A new collective without rows, or a new standard rule with the verification's standard
// table; sorted into the verification's objects by number. Null for a verification that does
// not fit.
EditorLastkollektiv* Nchw_Create_Lastkollektiv(EditorNachweis* item, int number, const char* name);
EditorExtremierung* Nchw_Create_Extremierung(EditorNachweis* item, int number, const char* name);
// A copy with the next number, the name "Lastkollektiv %d", the same settings and rows.
EditorLastkollektiv* Nchw_Duplicate_Collective(EditorLastkollektiv* collective);
// Table modes: 0 none, 1 factor = psi * gamma, 2 psi = factor / gamma (gamma 0: gamma 1, psi
// the factor), 3 gamma = factor / psi (psi 0: psi 1, gamma the factor).
void Nchw_Complete_Collective_Row(EditorLastkollektivRow* row, int mode);
