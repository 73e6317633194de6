// Timber kinds and strength classes of the frame members: the classes of DIN 1052:2008 and
// Eurocode 5 as the design module's table holds them, the lookups, the names and choice lists,
// and the refresh of a section's timber records. State: the choice lists, built on first use. Called by
// the timber records, factors, print tables, calculation record and sheets.
#pragma once

struct Frame_Section;
struct MaterialClass;

// Kinds 0 Nadelholz, 1 Laubholz, 2 BSH (DIN), 3 BSH (EC), 4 FSH Baubuche, 5 Kerto; ec5 picks
// the Eurocode list. The class's record of the design module's strength classes (one table for
// the input and the checks), or none for an other kind or class.
const MaterialClass* Timber_Class_Record(int kind, int cls, int ec5);
// The class's name in the sheets' lists; the empty text for an other kind or class.
const char* Timber_Sheet_Class_Name(int kind, int cls);

// Values in kN/m² (table value x 1000); 1, or 0 with the outputs untouched for an invalid kind or class.
int Get_Timber_Stiffness_Din(int kind, int cls, double* e0mean, double* gmean, double* e005, double* g05);
int Get_Timber_Stiffness_Ec5(int kind, int cls, double* e0mean, double* gmean, double* e005, double* g05);
int Get_Timber_Strengths_Din(int kind, int cls, double* fmk, double* ft0k, double* fc0k, double* fvk);
int Get_Timber_Strengths_Ec5(int kind, int cls, double* fmk, double* ft0k, double* fc0k, double* fvk);
// "Nadelholz: C24" and the like; "nicht definiertes Material" for an invalid kind or class.
const char* Get_Timber_Kind_Name(int kind, int cls);

// A choice entry: colour and text.
struct Timber_Choice {
    int colour;
    const char* text;
};
// Classes of a kind, or the six kinds for kind -1; none for other codes.
const Timber_Choice* Get_Timber_Choice_List(int kind, int* width, int* count);
// Replaces the entries of a sheet string list by the class names of the kind 0..6.
void Fill_Timber_Class_List(int list, int kind);
int Clamp_Timber_Class(int cls, int kind);

void Refresh_Timber_Din_Record(Frame_Section* section);
void Refresh_Timber_Ec5_Record(Frame_Section* section);
