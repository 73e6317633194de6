// The part of the general data of the calculation that the element library reads: the count of
// times the general-data reader chose the constant-strain membrane formulation. The reader of the
// general data owns the value and sets it; the matrix kernels only report it.
#pragma once

extern "C" {
int Fevor_Cst_Count(void);
void Fevor_Set_Cst_Count(int count);
}
