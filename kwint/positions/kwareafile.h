// The area section of the model file: AREAS with the boundary chains and the sub-sections
// AREA_MAT, AREA_BEM, AREA_NCHW and AREA_GEN, and the refresh of the position materials'
// concrete values. State: none of its own. Called by the model file and the save.
#pragma once

#include <cstdio>
#include <vector>

struct Area_Material;

// AREAS and its sub-sections, the areas from the tail of the list to its head with the running
// numbers 1, 2, ... in that order. Answers 1, or 0 when the file took not all of it.
int Write_Areas(FILE* file);
// The section into the (emptied) area list, boundary lines by their running numbers; answers
// the number of areas read. A record that breaks off ends the section and is reported once
// ("Lesefehler"); an unreadable sub-record keeps the area's default and is reported once per
// sub-section. What was read before stays.
int Read_Areas_from_Input_File(FILE* file);
// The concrete values of every position's material from the concrete-grade table (before
// every save). The grades' E-modulus follows the norm of the verifications (Get_Design_Norm):
// positions whose E-modulus this changes are told in one box (Report_E_Modulus_Changes).
void Refresh_Position_Concrete_Data(void);
// A position whose concrete grade took another E-modulus (MN/m2).
struct E_Modulus_Change {
    int position; // external number
    int grade;
    double before, now;
};
// The box "Hinweis 1423": the norm family's name and each position with its grade, its new and
// its former E-modulus.
void Report_E_Modulus_Changes(const std::vector<E_Modulus_Change>& changes, int family);
// The name of a norm family of Get_Design_Norm ("DIN 1045-1", "EN 1992-1-1", ...; none: EC 2's).
const char* Norm_Family_Name(int family);
// Refresh_Area_Material for every area's material (after a model was read).
void Refresh_All_Area_Materials(void);
// Concrete: the grade values anew from the grade table; steel: the grade index clamped and the
// values of its code reloaded; other kinds and none unchanged.
void Refresh_Area_Material(Area_Material* material);
