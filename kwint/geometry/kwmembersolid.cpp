#include "kwint/geometry/kwmembersolid.h"

#include "kwint/app/kwmain.h"
#include "kwint/app/kwphoto.h"
#include "kwint/classes/kwphotodata.h"
#include "kwint/frame/kwframeoutl.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/shell/kwshelldraw.h"

// Every line from its point at 0 to its point at its length: the plane frame's beams as their
// sections extruded, the rotational shell's segments as rings of facets.
void Write_All_Member_Solids(FILE* file) {
    const int cls = Problem_Class();
    if (!file || (cls != Class_Rotationsschale && cls != Class_Ebener_Rahmen)) return;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->start || !l->end) continue;
        double a[3], b[3];
        Get_Point_On_Line(l, 0, &a[0], &a[1], &a[2]);
        Get_Point_On_Line(l, Get_Line_Length(l), &b[0], &b[1], &b[2]);
        if (cls == Class_Rotationsschale) {
            Write_Shell_Photo_Facets(file, l->shell, a, b);
            continue;
        }
        Photo_Frame_Section section;
        Frame_Member member;
        if (Fill_Photo_Member(l->section, &section, &member))
            Write_Member_Solid(file, &member, a, b);
    }
}
