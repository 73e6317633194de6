#include "kwint/geometry/kwlineshell.h"

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/shell/kwshellinput.h"

int Write_Syst_Header(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fputs("\nSYST\n", file));
    for (Model_Line* l = First_Line(); l; l = l->next)
        ok &= Write_Shell_Segment_Record(file, l, l->shell, l->number, l->name, l->start_number,
                                         l->end_number, Get_Line_Length(l));
    return Write_Done(file, ok);
}

int Write_Beambem_Props_Frame(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, "\nBEAMBEM_PROPS\n%d\n", Count_Lines()));
    for (Model_Line* l = First_Line(); l; l = l->next)
        ok &= Write_Shell_Design_Record(file, l->shell, l->shell_options, l->number,
                                        l->start_number, l->end_number, Get_Line_Length(l));
    return Write_Done(file, ok);
}
