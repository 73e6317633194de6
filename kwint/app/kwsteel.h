// The user-defined steel grades of the plane-frame class: the table of ten grades, its section
// UDEF_STGUETEN of the model file, the record #USERDEF_STGUETE of the frame calculation input,
// the print-list table, the material choice list and the sheet "Benutzerdefinierte Stahlgüten".
// State: the table, the sheet's current grade and place (for the run). Called by the lines'
// model-file section, the frame calculation input and print, and the frame material sheet.
#pragma once

#include <cstdio>

constexpr int Udef_Stguete_Count = 10;
constexpr int Udef_Stguete_Name_Length = 12;

struct UserSteelGrade {
    int activated;
    char name[Udef_Stguete_Name_Length + 1]; // always 12 characters, blank padded
    double E, G, alphaT, fyk0, fyk1, t0;
};

// The grade of the index 0 to 9 (the table for the sheet and the tests).
UserSteelGrade& Udef_Stguete(int index);
// Every grade back to its initial values (not activated, blank name, S 235 values).
void Reset_Udef_Stguten(void);

void Write_Udef_Stguten(FILE* file);
// 0 when the section is missing (the table stays as it was), else 1.
int Read_Udef_Stguten(FILE* file);
void Write_Userdef_Stguete_Record(FILE* file);
void Print_Udef_Stguten(FILE* file);
// E, Poisson's ratio E / (2 G) - 1 and the thermal coefficient; an index outside 0..9 takes 0.
void Get_Udef_Stguete_Values(int index, double* E, double* nu, double* alphaT);
// The name of an activated grade, else "unbekannt".
const char* Get_Udef_Stguete_Name(int index);
// Fills the string list of the sheet handle with the grades and corrects the choice.
void Format_Udef_Stguete_Name(int list, int* choice);
int First_Active_Udef_Stguete(int index);
void Edit_Udef_Stguten(void);
// 1 when every activated grade has a name and positive values, else the message and 0.
int Check_Udef_Stguten(void);
