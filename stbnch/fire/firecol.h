// Simplified fire-resistance verification of reinforced-concrete columns, walls and slabs:
// the tables of minimum dimension and axis distance per fire-resistance class (EN 1992-1-2
// Tables 5.2a, 5.4, 5.8, 5.9, the DIN 4102 tables) and the column formula of EN 1992-1-2
// 5.3.2(4), equation (5.7). Table lengths in mm; class index 0..5 = 30, 60, 90, 120, 180, 240 min.
#pragma once

#include <cstdio>

// The requirements of a table for a load level. 0 when the table applies, 1 when not; fills the
// first count entries (at most 6) of both arrays; 1000 marks a class the table does not allow.
int Fire_Table_Values(int oldCode, int code, int shape, double load, double length, double As,
                      double Ac, int bars, double* dimension, double* axis, int count);
// As Fire_Table_Values after clearing the arrays; a load level below -0.001 does not apply.
int Fire_Table_Requirements(int oldCode, int code, double load, int shape, double length,
                            double As, double Ac, int bars, double* dimension, double* axis,
                            int count);
// The class index reached by an existing dimension and axis distance, or -1; writes the
// requirements of that class (of class 0 on failure) and its name (at least 8 characters).
int Fire_Table_Class(int oldCode, int code, double load, int shape, double length, double As,
                     double Ac, int bars, double dimension, double axis, double* needDimension,
                     double* needAxis, char* className);
// The name of class index k of a code as its table names it (" R 90  ", "F 90-A ", "REI 90 ",
// padded to seven characters; the R names for equation (5.7), code 57), or null for an index or
// code without one.
const char* Fire_Class_Name(int oldCode, int code, int k);
// The largest load level on the scan grid of the code that still reaches the class; -1 none,
// 0 for codes without a grid.
double Fire_Utilisation_By_Table(int oldCode, int code, int shape, double length, double As,
                                 double Ac, int bars, double dimension, double axis,
                                 int requiredClass);
// Fire-resistance time R [min] of a column by equation (5.7), or -1 when the method does not
// apply. Dimensions in cm, As in cm2, strengths in N/mm2; prints the verification with a list.
double ColumnFireResistance(int shape, double b, double h, double a, double l0fi, int bars,
                            double As, double fyd, double fcd, double alphaCC, double muFi,
                            int* classIndex, FILE* list, const char* prefix);
// The largest load level 0.70, 0.69, ... at which equation (5.7) reaches the class; 0.7 for a
// class above 5; -1 when the method does not apply or no level reaches the class.
double Fire_Utilisation_By_Formula(int shape, double b, double h, double a, double l0fi,
                                   int bars, double As, double fyd, double fcd, double alphaCC,
                                   int requiredClass);
