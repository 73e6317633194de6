// Timber rule lines of the #NACHWEISE block and their print tables: kmod groups of the ultimate
// limit state, deflection parts and creep factors (settings-based types 121 to 125, EN 1995
// types 221 to 225 from the active annex's EC5 record), the collectives' value blocks and the
// kmod look-ups. No state of its own; reads the verification editor's transferred tables and
// timber settings. Called by the #NACHWEISE writer and the verification print list.
#pragma once

#include <cstdio>
#include <vector>

struct EditorNachweis;
struct EditorExtremierung;
struct EditorLastkollektiv;
struct EditorLastkollektivRow;
struct EinwirkungEntry;

double Lkassist_Max_Kmod(int row_count, const EditorLastkollektivRow* rows);
double Lkassist_Max_Kmod_EC5(int row_count, const EditorLastkollektivRow* rows);
double Lkassist_Kmod_EC5(const EinwirkungEntry* action);
// The addresses of the timber settings: service class, the two further integers of the "Holz:"
// line, the integer of the "more:" line, gamma_M persistent, earthquake, accidental, the kmod
// array, kdef, the six deflection limits.
void Lkassist_Timber_Settings(void* slots[15]);

// The kmod groups of a rule's rows (ec5: EN 1995 kmod): group per row (0: none) and the groups'
// kmod values, smallest first. A row without action, and one whose kmod is 0.0, takes 0.01.
struct Kmod_Groups {
    std::vector<int> group;     // per row, 1 to G
    std::vector<double> kmod;   // per group
};
Kmod_Groups Lkassist_Kmod_Groups(const EditorExtremierung* rule, int ec5);

void Lkassist_Write_Extr_Kmod_Groups(FILE* f, EditorNachweis* item, void* rule, int flags);
void Lkassist_Write_Extr_Kmod_Groups_EC5(FILE* f, EditorNachweis* item, void* rule, int flags);
void Lkassist_Write_Extr_Deflection(FILE* f, EditorNachweis* item, void* rule, int flags);
void Lkassist_Write_Extr_Creep(FILE* f, EditorNachweis* item, void* rule, int flags);
void Lkassist_Write_Extr_Deflection_EC5(FILE* f, EditorNachweis* item, void* rule, int flags);
void Lkassist_Write_Extr_Fire_EC5(FILE* f, EditorNachweis* item, void* rule, int flags);
void Lkassist_Write_Rule_Two_Factors(FILE* f, EditorNachweis* item, void* collective, int flags);
void Lkassist_Write_Rule_Three_Factors(FILE* f, EditorNachweis* item, void* collective, int flags);
void Lkassist_Write_Rule_Kmod(FILE* f, EditorNachweis* item, void* collective, int flags);

void Lkassist_Print_Kmod_Groups(FILE* f, const EditorExtremierung* rule);
void Lkassist_Print_Kmod_Groups_EC5(FILE* f, const EditorExtremierung* rule);
void Lkassist_Print_Deflection(FILE* f, const EditorExtremierung* rule, int verification);
void Lkassist_Print_Creep(FILE* f, const EditorExtremierung* rule, int verification);
void Lkassist_Print_Deflection_EC5(FILE* f, const EditorExtremierung* rule, int verification,
                                   const int parts[3]);

// The writer of a timber type (which 0: extremisation rule, 1: collective), none for others.
typedef void (*Lkassist_Writer)(FILE* f, EditorNachweis* item, void* record, int flags);
Lkassist_Writer Lkassist_Timber_Writer(int which, int type_id);
