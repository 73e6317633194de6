// Aluminium grades: the built-in table of 97 wrought-alloy grades with their EN 1999-1-1 values
// per alloy, temper and thickness range, the default grade for unknown codes, and a process-wide
// growable table of user grades. The aluminium member checks ask here for f0, the moduli, the
// grade name and the buckling class.
#pragma once

#include <cstdint>

// Grade code: bit 15 clear names the built-in row 0..96, bit 15 set a user grade by its low bits.
enum : int32_t { ALU_GRADE_USER = 0x8000, ALU_GRADE_BUILT_IN = 97 };

struct Alu_Grade {
    int32_t code;
    const char* name;
    const char* alloy;
    const char* temper;
    double tFrom, tTo; // thickness range in mm
    double E, G, nu, alphaT;
    double f0, fu, A; // N/mm², N/mm², %
    double f0haz, fuhaz, rho0haz, rhouhaz;
    const char* bucklingClass; // one of the shared texts "A" and "B"
    double np;
};

extern "C" {
int32_t Put_Alu_Grade(const Alu_Grade* grade);
int Delete_Alu_Grade(int32_t code);
void Clear_Alu_Grades(void);
int Count_Alu_Grades(void);
const Alu_Grade* Get_Alu_Grade_At(int position);
const Alu_Grade* Default_Alu_Grade(void);
const Alu_Grade* Get_Alu_Grade_Record(int32_t code);
double Get_Alu_Grade_T_From(int32_t code);
double Get_Alu_Grade_T_To(int32_t code);
double Get_Alu_Grade_F0(int32_t code);
double Get_Alu_Grade_Fu(int32_t code);
double Get_Alu_Grade_E(int32_t code, double* G);
const char* Get_Alu_Grade_Name(int32_t code);
const char* Get_Alu_Grade_Alloy(int32_t code);
const char* Get_Alu_Grade_Temper(int32_t code);
int Is_Alu_Grade_Class_B(int32_t code);
// Room of the user table (for the tests of its growth).
int Capacity_Alu_Grades(void);
}
