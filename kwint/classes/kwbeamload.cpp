#include "kwint/classes/kwbeamload.h"

#include "kwint/frame/kwframeimperf.h"

// The drawing of the beam loads and their largest ordinate are not built yet: they answer as for
// a model without beam loads.

void Queue_Draw_Beam_Loads(int) {}
void Split_Imperfections(Model_Line* old_line, Model_Line* new_line) {
    Split_Beam_Imperfections(old_line, new_line);
}
void Replace_Line_Of_Imperfections(Model_Line* old_line, Model_Line* new_line, int reversed) {
    Replace_Beam_In_Imperfections(old_line, new_line, reversed);
}
double Max_Beam_Load_Ordinate(int) {
    return 0;
}
