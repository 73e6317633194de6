// Storage of the constant-strain count of the general data.
#include "fevor.h"

static int cst_count = 0;

extern "C" {
int Fevor_Cst_Count(void) {
    return cst_count;
}
void Fevor_Set_Cst_Count(int count) {
    cst_count = count;
}
}
