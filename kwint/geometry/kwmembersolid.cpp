#include "kwint/geometry/kwmembersolid.h"

#include "kwint/app/kwmain.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/shell/kwshelldraw.h"

// Every line from its point at 0 to its point at its length. The rotational shell's segments
// become rings of facets; frame members have no solid writer of their own here yet.
void Write_All_Member_Solids(FILE* file) {
    if (!file || Problem_Class() != Class_Rotationsschale) return;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->start || !l->end) continue;
        double a[3], b[3];
        Get_Point_On_Line(l, 0, &a[0], &a[1], &a[2]);
        Get_Point_On_Line(l, Get_Line_Length(l), &b[0], &b[1], &b[2]);
        Write_Shell_Photo_Facets(file, l->shell, a, b);
    }
}
