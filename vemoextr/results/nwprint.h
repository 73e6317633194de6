// Prints of point results into the detail print (NWDP.TMP, during a verification also the table
// file NWND.TMP) and the control print (NWEP.TMP and EXND.TMP): which stream a point's print goes
// to, when a point is skipped, the headings and the utilisation line the engine writes itself,
// and the verification blocks of a point and node around the check type's printers.
// State: the current print stream of each side and the two table files (main thread only).
// Called by the check types' printers and by the engine's verification callbacks.
#pragma once

#include <cstdio>

struct Extr_Result;
struct Lastkollektiv;
struct Nachweis;
struct Nachweis_Result;
struct Nwdata;

// The table files of the verification being output: NWND.TMP (detail) and EXND.TMP (control).
// Open closes and removes an old one first; Close closes and removes it.
FILE* Open_Print_Table_File(int control);
FILE* Get_Print_Table_File(int control);
void Close_Print_Table_File(int control);
// The stream the check type's printers write the point's current print into; none when off.
FILE* Get_Point_Print_Stream(void);
FILE* Get_Control_Print_Stream(void);
// The verification whose output runs (to tell groups from extremisations in the headings).
void Set_Print_Verification(Nachweis* verification);

// --- detail side ---
int Point_Result_Flags(int point);
int Select_Point_Print(int point, int mask);
void Print_Lastkollektiv_Heading(int point, const Lastkollektiv* collective);
void Print_Extremierung_Heading(int point, int a, int max_flag, void* object);
void Write_Point_Heading(int point, const char* text);
void Write_Utilisation_Line(FILE* stream, const char* prefix, double utilisation);
void Write_Utilisation_Line_2(int point, double utilisation);
void Print_Nachweis_Block(int point, Nwdata* nwdata, Nachweis* v, int a, int b);
void Print_Combination_Table(int point, Nwdata* nwdata, Nachweis* v, int a, int b);
void Print_Point_Extremierung(int point, Nwdata* nwdata, Nachweis* v, Nachweis_Result* r, int a,
                              int b);
void Print_Point_Summary(int point, Nwdata* nwdata, Nachweis* v, Nachweis_Result* r, int a,
                         int b);
void Print_Point_Summary_All(int point, Extr_Result* chunk);
void Print_Node_Nachweis_Block(int node, Nwdata* nwdata, Nachweis* v, int a, int b);
void Print_Node_Extremierung(int node, Nwdata* nwdata, Nachweis* v, Nachweis_Result* node_result,
                             int a, int b);

// --- control side ---
int Control_Point_Result_Flags(int point);
int Select_Control_Point_Print(int point, int mask);
void Print_Control_Lastkollektiv_Heading(int point, const Lastkollektiv* collective);
void Print_Control_Extremierung_Heading(int point, int a, int max_flag, void* object);
void Write_Control_Point_Heading(int point, const char* text);
void Print_Control_Nachweis_Block(int point, Nwdata* nwdata, Nachweis* v, int a, int b);
void Print_Control_Combination_Table(int point, Nwdata* nwdata, Nachweis* v, int a, int b);
void Print_Control_Point_Extremierung(int point, Nwdata* nwdata, Nachweis* v, Nachweis_Result* r,
                                      int a, int b);
void Print_Control_Point_Summary(int point, Nwdata* nwdata, Nachweis* v, Nachweis_Result* r,
                                 int a, int b);
void Print_Control_Point_Summary_All(int point, Extr_Result* chunk);
void Print_Control_Node_Nachweis_Block(int node, Nwdata* nwdata, Nachweis* v, int a, int b);
void Print_Control_Node_Extremierung(int node, Nwdata* nwdata, Nachweis* v,
                                     Nachweis_Result* node_result, int a, int b);
