// The load collectives of one verification as one matrix (collectives by load cases, each cell
// the total factor with which the load case enters): the read-only overview sheet, and the
// print list, as that matrix or, when it would be too wide, one short list per collective;
// for the timber types with the design situation, kmod and gamma_M of each collective.
// State: the verification in work (the editor's current one unless a caller set another, as
// the generation sheet does for its container), the overview's remembered centre, the kmod
// services of the timber rule writers.
// Called by the verification editor's main sheet and print list and the generation sheet.
#pragma once

#include <cstdio>

#include "vemoextr/editors/nchwedit.h"

// The verification whose collectives the overview shows: the one set (none: the editor's
// current verification).
void Lkgen_Set_Work_Item(EditorNachweis* item);
EditorNachweis* Lkgen_Work_Item(void);

// The greatest kmod of a collective's rows by the settings and by EN 1995 (the timber rule
// writers' look-ups). Without them the print list writes "----" in their place.
struct LkgenKmodServices {
    double (*max_kmod)(int row_count, const EditorLastkollektivRow* rows);
    double (*max_kmod_ec5)(int row_count, const EditorLastkollektivRow* rows);
};
void Lkgen_Set_Kmod_Services(const LkgenKmodServices& services);

// The overview sheet of the verification in work; nothing without one.
void Lkgen_Overview(void);
// Its size for the verification: width and height in pixels.
void Lkgen_Overview_Size(const EditorNachweis* item, int* width, int* height);
// The overview's remembered centre (-1, -1 before its first closing) and forgetting it (tests).
void Lkgen_Overview_Centre(int* x, int* y);
void Lkgen_Forget_Overview_Centre(void);

// The collectives of the verification in the print list (rule: the generation rule whose
// collectives they are, or none). Answers 1.
int Lkgen_Output_List(EditorNachweis* item, const EditorGenerierungsvorschrift* rule, FILE* file);
// "generierte Lastkollektive (zeilenweise)" of the verification in work.
void Lkgen_Generated_Table(FILE* file);
// The short text of a collective's design situation: "SV", "A " or "E ".
const char* Lkgen_Situation_Text(const EditorLastkollektiv* collective);
