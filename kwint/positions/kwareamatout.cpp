#include "kwint/positions/kwareamatout.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_Material_Header(FILE*) {}
void Write_Orientation_Input(FILE*) {}
void Write_Exzen_Input(FILE*) {}
void Write_Position_Postinfo(FILE*) {}
