#include "kwint/classes/kwbeamload.h"

#include "kwint/frame/kwframeimperf.h"

void Split_Imperfections(Model_Line* old_line, Model_Line* new_line) {
    Split_Beam_Imperfections(old_line, new_line);
}
void Replace_Line_Of_Imperfections(Model_Line* old_line, Model_Line* new_line, int reversed) {
    Replace_Beam_In_Imperfections(old_line, new_line, reversed);
}
