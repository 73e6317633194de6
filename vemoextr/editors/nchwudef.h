// The sheet "Generierung benutzerdefinierter Extremierungsvorschriften": the user chooses the
// superposition rule, the basis, the kind of verification, the combination type or the set of
// partial safety factors and the actions or load cases that take part; "erzeugen" replaces the
// rule's current settings and rows by the table for them. State: the sheet's remembered centre.
// Called by the extremisation page of the verification editor.
#pragma once

struct EditorNachweis;
struct EditorExtremierung;

void Nchw_User_Extr_Sheet(EditorNachweis* item, EditorExtremierung* rule);

// The sheet's corner on the screen while it runs, and where it was last (tests).
void Nchw_User_Extr_Corner(int* x, int* y);
