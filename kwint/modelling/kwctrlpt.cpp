#include "kwint/modelling/kwctrlpt.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

void Init_Control_Points(void) {}
void Draw_Control_Points(int) {}

void Renumber_Control_Point_Nodes(int, int, int) {}
void Renumber_Control_Point_Lines(int, int, int) {}
void Reverse_Control_Points_On_Line(int) {}
