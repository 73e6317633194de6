// The programme-assisted rows of a user-defined load collective: the factor tables that the
// superposition rule, verification kind, combination and the accidental and earthquake
// actions among the ticked load cases imply, the rows computed with them (psi, gamma and
// psi * gamma per ticked load case), and the sheet "Programmgestütze Erzeugung von
// Lastkollektiv-Tabellen" on which the user picks the settings and ticks the load cases.
// State: the sheet's remembered centre, the row services, the generation rule made known to
// the computation, the reason of the last failure.
// Called by the verification editor's collective page and main sheet.
#pragma once

#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"

// The rows of the ticked load cases (and imperfections) with the given tables (the
// computation of one collective from a selection), and the rows by the verification type's
// bridge factors. Installed by their owner; without them no rows can be computed.
struct LkgenRowServices {
    EditorLastkollektivRow* (*selected_rows)(int rule_code, int leading, double gamma_favourable,
                                             const double* gamma_by_kind, const double* psi_leading,
                                             const double* psi_accompanying, int* count,
                                             double scale);
    // By the verification's type and options (the known rule's verification).
    EditorLastkollektivRow* (*selected_rows_by_type)(const EditorNachweis* item, int* count,
                                                     int leading);
};
void Lkgen_Set_Row_Services(const LkgenRowServices& services);

// Why the last computation gave no rows.
enum LkgenFailure {
    LKGEN_OK = 0,
    LKGEN_NOT_IN_PROGRAM, // the type takes no collectives in the current calculation mode
    LKGEN_NO_TABLE,       // no factor table fits the settings
    LKGEN_NOTHING_TICKED, // no load case and no imperfection gave a row
    LKGEN_NO_SERVICE,     // the row computation is not installed
};
LkgenFailure Lkgen_Last_Failure(void);

// The generation rule whose options the bridge rules use (none: the bridge rules give none).
void Lkgen_Set_Known_Rule(const EditorGenerierungsvorschrift* rule);

// New rows (the caller frees them) and their count for the settings; none with count 0 when
// nothing can be generated (Lkgen_Last_Failure says why).
EditorLastkollektivRow* Lkgen_Collective_From_Settings(const Nchw_Type* type, int* count, int rule_code,
                                                       int leading, int kind_code, int combination_code,
                                                       int gamma_choice);
EditorLastkollektivRow* Lkgen_Rows_By_Type_If_Rule(const Nchw_Type* type, int* count, int leading);

// What the sheet's generate button does: the rows are computed first; only when there are
// rows do the settings and the rows replace the collective's (answer 1); otherwise the
// collective stays as it was, a message says why, and 0 is answered.
int Lkgen_Generate_Collective(const Nchw_Type* type, EditorLastkollektiv* collective, int rule_index,
                              int leading_position, int kind_index, int combination_index,
                              int gamma_choice, int main_secondary);

// The sheet; on generate the collective gets the settings and rows.
void Lkgen_Generation_Sheet(const Nchw_Type* type, EditorLastkollektiv* collective);
void Lkgen_Forget_Generation_Sheet_Centre(void);
