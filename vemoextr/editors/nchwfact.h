// Factor tables of extremisation rules: the standard table a verification type implies, the
// table for the user's settings, bridge tables from folder codes, table comparison, the
// accidental and earthquake tests of rules and collectives, single psi look-ups and the number
// sorts of the verification editor's lists. State: the quiet and accidental switches and the
// two stored factors of the situation tests. Called by the verification editor, the #NACHWEISE
// writer and the generation of load collectives.
#pragma once

#include "vemoextr/editors/nchwedit.h"

#include <initializer_list>
#include <string>

struct EinwirkungEntry;
struct NadEc1Tables;

// Basis 0: rows of actions, 1: rows of load cases.
EditorExtremierungRow* Nchw_Factor_Rows(int basis, const double* gamma_inf, const double* gamma_sup,
                                        const double* psi_dom, const double* psi_sub, int* count,
                                        int keep_zero);
EditorExtremierungRow* Nchw_Bridge_Factor_Rows(EditorNachweis* item, int* count, int keep);
EditorExtremierungRow* Nchw_Standard_Table(EditorNachweis* item, int* count, int* rule,
                                           int* basis, int* kind, int* ctype);
EditorExtremierungRow* Nchw_User_Table(EditorNachweis* item, int* count, int rule, int basis,
                                       int kind, int ctype, int factor_set);
int Nchw_Tables_Differ(const EditorExtremierungRow* a, int count_a, const EditorExtremierungRow* b,
                       int count_b);
void Nchw_Apply_Nad_Psi(int basis, EditorExtremierungRow* rows, int count);

int Nchw_Rule_Has_Accidental(const EditorExtremierung* rule);
int Nchw_Rule_Has_Earthquake(const EditorExtremierung* rule);
// The kmod stored by the last positive test (accidental, earthquake).
double Nchw_Accidental_Factor(void);
double Nchw_Earthquake_Factor(void);
// 1 when a row's load case belongs to an accidental (kind 99) or earthquake (kind 100) action
// of the transferred tables; 0 for none or an empty table.
int Nchw_Coll_Has_Accidental(const EditorLastkollektiv* collective);
int Nchw_Coll_Has_Earthquake(const EditorLastkollektiv* collective);
// The timber modification factor of a load-duration class (0 to 4; 0.0 outside).
double Lkassist_Kmod_Of_Class(unsigned int kled);

double Nchw_Psi2_Din1055(const EinwirkungEntry* action);
double Nchw_Psi2_Eurocode(const EinwirkungEntry* action);
double Nchw_Psi1_Eurocode(const EinwirkungEntry* action);

void Nchw_Sort_Nachweise(void);
void Nchw_Sort_Extremierungen(EditorNachweis* item);
void Nchw_Sort_Lastkollektive(EditorNachweis* item);

// The fixed Eurocode tables beside the factor file's: gamma (by kind code - 1) of the
// serviceability and earthquake situations and psi2E of the earthquake situation (by sub-kind).
struct NchwFixedTables {
    double sls_sup[6], sls_inf[6], eq_sup[6], eq_inf[6], eq_psi[11];
};
NchwFixedTables& Nchw_Fixed_Tables(void);
void Nchw_Fixed_Tables_Defaults(void);

void Nchw_Set_Quiet(int quiet);
int Nchw_Quiet(void);
// A table of the factor file by its name (the key without its colon), and a DIN 1045 psi
// table ("0", "1", "2") in its snow variant while the snow-table switch is on.
const double* Nchw_Val(const std::string& name);
const double* Nchw_Din_Psi(const char* n);
// 1 when the type number is one of the list.
int Nchw_Id_One_Of(int id, std::initializer_list<int> ids);
// One message box: the title (or none) and its lines.
void Nchw_Message(const char* title, std::initializer_list<const char*> lines);
void Nchw_Set_Accidental(int accidental);

// Services of the bridge combination factors and the national annex, installed by their
// owners; by default the bridge rows take the combination-factor tables, and without an
// annex service the national annex changes nothing.
struct NchwFactorServices {
    void (*bridge_factors)(int type_id, int folder_code, const int* options, double* psi_dom,
                           double* psi_sub, double* gamma_sup, double* gamma_inf);
    void (*set_bridge_situation)(int situation);
    const NadEc1Tables* (*nad_ec1)(void);
};
void Nchw_Set_Factor_Services(const NchwFactorServices& services);
NchwFactorServices Nchw_Factor_Services(void);
