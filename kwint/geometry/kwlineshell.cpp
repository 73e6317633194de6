/*
 * Writes the lines of the model as text records into a file the caller has opened, and one line's
 * design options as a separate block. The two list writers collect success in a flag and go on
 * after a failed record.
 */
#include "kwint/geometry/kwlineshell.h"

#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/shell/kwshellinput.h"

int Write_Syst_Header(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fputs("\nSYST\n", file));
    // The record's answer must be 0 or 1, since the flag is joined bitwise: an answer of 2 would
    // give 1 & 2 = 0, a failure.
    for (Model_Line* l = First_Line(); l; l = l->next)
        ok &= Write_Shell_Segment_Record(file, l, l->shell, l->number, l->name, l->start_number,
                                         l->end_number, Get_Line_Length(l));
    return Write_Done(file, ok);
}

int Write_Beambem_Props_Frame(FILE* file) {
    if (!file) return 0;
    // The count precedes the records, so the loop below must write one for every line counted;
    // skipping lines there would break the match.
    int ok = Printed_Ok(std::fprintf(file, "\nBEAMBEM_PROPS\n%d\n", Count_Lines()));
    for (Model_Line* l = First_Line(); l; l = l->next)
        ok &= Write_Shell_Design_Record(file, l->shell, l->shell_options, l->number,
                                        l->start_number, l->end_number, Get_Line_Length(l));
    return Write_Done(file, ok);
}

int Write_Line_Shell_Options_As_Position(const Model_Line* line, int number, int ring_flag,
                                         double value, FILE* file) {
    if (!line || !line->shell_options || !file) return 0;
    Faltwerk_BemeOps* copy = Make_Faltwerk_BemeOps();
    if (!copy) return 0;
    *copy = *line->shell_options;
    // Fields not set in the chosen branch keep the line's values, such as Direction_Angle_1 with
    // the ring flag.
    if (ring_flag) {
        copy->Reinforcement_Directions = 1;
        copy->Direction_Param_1 = 0.0;
        copy->Direction_Param_2 = value;
    } else {
        copy->Reinforcement_Directions = 0;
        copy->Direction_Angle_1 = 90.0;
    }
    // The result is held so that the copy is freed after a failed write too.
    const int ok = Write_Faltwerk_BemeOps(copy, number, file);
    Free_Faltwerk_BemeOps(copy);
    return ok;
}
